#pragma once

#include "themecolors.h"
#include "winhooktypes.h"
#include "xmlrecords.h"

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include <functional>

class CbNotice;
class DCatchKeyAndMouseItem;
class DMacroListItem;
class QButtonGroup;
class QVBoxLayout;
class WindowsHookInterface;
class xmlInterface;

namespace Ui {
class DMacroPage;
}

// The page behind the Macro button, in three columns: the macro library
// (list, add, delete, rename, clear, export, import) with the delay settings
// and the Record control, the steps of the current macro with their total
// time, and the panels that insert and edit steps.
//
// The page's hook object is the receiver of the program's desktop key
// capture (it is constructed after the device page's key pages). While the
// page is not showing, every key event goes on to the device page as a HID
// usage code through sigHookKeyboardRecviveStream.
class DMacroPage : public QWidget
{
    Q_OBJECT
public:
    // Asks the user for a folder: (parent, caption, start folder) to the
    // chosen folder, empty when cancelled.
    using FolderChooser = std::function<QString(QWidget *, const QString &, const QString &)>;
    // Asks the user for a file: (parent, caption, start folder, filter) to
    // the chosen path, empty when cancelled.
    using FileChooser = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;

    explicit DMacroPage(QWidget *parent = nullptr);
    ~DMacroPage() override;

    // The library path as the program's 8-bit text.
    void setMacroFile(const char *path, xmlInterface *xml);
    // Replace the export folder and import file dialogs (null: the toolkit's
    // modal dialogs).
    void setFolderChooser(FolderChooser chooser);
    void setFileChooser(FileChooser chooser);

    // Whether the page is the main window's current page.
    void setPageShowing(bool showing);
    bool isPageShowing() const { return pageShowing; }

    bool isRecording() const { return recording; }
    // Starts a recording when none runs, otherwise stops the running one.
    void toggleRecord();

    // Fills the key-name table from the built-in layout file of the macro
    // editor, once: nothing happens while the table holds entries. When the
    // file cannot be read the table stays empty.
    void loadKeyboardInfo();
    // Adds the keys of a layout file's text (rows 1 to 6; numbers may carry
    // leading zeros), then the fixed entries of the Japanese keys. Returns
    // false, adding nothing, when the text is not a JSON object.
    bool parseKeyboardInfo(const QByteArray &json);
    // Program key code -> label and -> HID usage code.
    const QMap<int, QString> &keyNameTable() const { return keyNameMap; }
    const QMap<int, int> &keyDecTable() const { return keyDecMap; }

    // Rebuilds the macro rows from the library and selects the macro with
    // the lowest index.
    void loadMacroList();
    // The current macro's index and name; empty when there is none.
    QString currentMacroIndex() const { return macroIndex; }
    QString currentMacroName() const { return macroName; }

    void updateTheme();
    void updataAllUI();

    // A new step mark: 16 lower-case hexadecimal characters of a random
    // UUID.
    static QString createMark();

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // A key event of the desktop capture: keyCode the virtual-key code,
    // scCode the scan code, flag 1 press / 0 release, hookFlag the LLKHF_
    // flags word.
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    // A mouse event of the desktop capture: wParam the WM_ message, lParam
    // the address of its MSLLHOOKSTRUCT (valid during the call only).
    void onMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);

    // A step row was pressed (the row is the sender).
    void onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                QString operateExplain);
    // A step row's delete button (the row is the sender).
    void onDeleteKeyAndMouseEvent();

    void onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName);
    void onModifyMacroItemNameIsEmpty();
    void onModifyMacroItemNameIsNumber();
    void onModifyMacroItemNameSuccess();
    void onExportMacroChildList(QString strMacroIndex, QString strMacroName);
    void onDeleteMacro(QString strMacroIndex, QString strMacroName);
    // Puts the kept scroll-bar sheet on the macro list column.
    void onScrollSheetSet();

signals:
    // The steps of that macro changed in the library.
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);
    // Macros were added to, removed from or renamed in the library.
    void sigMacroLibraryChanged();
    // A key event while the page is not showing: dataFrom always 0, keyCode
    // the key's HID usage code (-1 for a key the table lacks), flag 1 press,
    // 0 release.
    void sigHookKeyboardRecviveStream(int dataFrom, int keyCode, int flag);

private slots:
    void on_pushButton_Add_clicked();
    void on_pushButton_Import_clicked();
    void on_pushButton_ClearMacroLst_clicked();
    void on_pushButton_InsertMacro_clicked();
    void on_pushButton_ModifyMacro_clicked();
    void on_pushButton_MoveUp_clicked();
    void on_pushButton_MoveDown_clicked();
    void on_radioButton_Key_clicked();
    void on_radioButton_Mouse_clicked();
    void on_radioButton_KeyboardEvent_clicked();
    void on_radioButton_MouseEvent_clicked();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class TestMacroPage;
    friend class TestMacroEndToEnd;
    friend class TestMacroRecordX11;
    friend class TestMacroRecord;

    // The restyle of updateTheme with the given colours.
    void applyTheme(const ThemeColors &c);
    void initPageState();
    void clearMacroListItems();
    void clearCatchItems();
    // The row's selection and the steps of the macro (index, name).
    void selectMacro(DMacroListItem *row, const QString &index, const QString &name);
    // No current macro: nothing selected, no steps, "Record is empty".
    void forgetCurrentMacro();
    // No step rows, no total, no recording state of the shown steps.
    void clearShownSteps();
    void showTotalTime();
    void notify(const QString &text);
    void notifyMacroChanged();
    QString chooseFolder(const QString &caption);
    QString chooseFile(const QString &caption, const QString &filter);

    // Recording: the steps of one key or button, timed by the events' own
    // time stamps.
    // A key event (program key code) while the page shows: recorded or
    // captured into a key field.
    void handleShownKey(int code, int flag, quint32 time);
    void keyBoardPress(const QString &name, int dec, quint32 time);
    void keyBoardRelease(quint32 time);
    void mousePress(const QString &text, int message, quint32 time);
    void mouseRelease(const QString &text, int message, quint32 time);
    // The time since the previous recorded event (0 for the first).
    int takeStepDelay(quint32 time);
    // Whether a press may be recorded: its release needs a row too.
    bool roomForPress();
    void addCatchItem(const QString &mark, int delay, const QString &type, int keyCode, const QString &codeName,
                      const QString &operateExplain);
    void saveRecordedSteps();
    void applyRecordLook();
    // Step rows shown (the layout's items without the spacer).
    int shownStepCount() const;
    // The most step rows a macro shows; recording and Insert stop there.
    static constexpr int MaxShownSteps = 40;

    // Editing.
    DCatchKeyAndMouseItem *newStepRow(const QString &mark, int delay, const QString &type, int keyCode,
                                      const QString &codeName, const QString &operateExplain);
    void insertCatchItem(const QString &mark, int delay, const QString &type, int keyCode, const QString &codeName,
                         const QString &operateExplain, int position);
    void rewriteCurrentMacro();
    // The other half of the row's pair, null when it has none.
    DCatchKeyAndMouseItem *partnerOf(DCatchKeyAndMouseItem *row) const;
    // 0 when the row is the first row with its mark, 1 when the second...
    int markOrdinal(DCatchKeyAndMouseItem *row) const;
    void moveSelectedStep(int offset);
    void showStepHighlight(DCatchKeyAndMouseItem *clicked);

    Ui::DMacroPage *ui;
    QString fileDialogDir;
    QVBoxLayout *macroListLayout = nullptr;
    QVBoxLayout *stepListLayout = nullptr;
    bool recording = false;
    CbNotice *notice = nullptr;
    QString macroFilePath;
    xmlInterface *xmlStore = nullptr;
    WindowsHookInterface *hookInterface = nullptr;
    QMap<int, QString> keyNameMap;
    QMap<int, int> keyDecMap;
    QList<MacroStepInfo> m_macroInfoList;
    int stepDelay = 0;
    quint32 m_dwStart = 0;
    int totalTime = 0;
    int m_recordMacroListDownOperateNum = 0;
    QList<DCatchKeyAndMouseItem *> m_CatchKeyAndMouseItemList;
    DMacroListItem *currentMacroItem = nullptr;
    QList<DMacroListItem *> macroListItems;
    QString macroIndex;
    QString macroName;
    bool selectFirstMacro = false;
    bool stepSelected = false;
    int selectedStepIndex = 0;
    bool pageShowing = false;
    QString scrollBarStyle;
    QFont recordCaptionFont;
    QButtonGroup *delayGroup = nullptr;
    FolderChooser folderChooser;
    FileChooser fileChooser;

    // Recording and key capture.
    bool ignoreMouseHook = false;
    // Whether m_dwStart holds the time of a recorded event.
    bool hasPreviousEvent = false;
    int lastKeyDec = -1;
    QString lastKeyName;
    QString currentMark;
    // Usage code of a key whose press was recorded -> the press's mark.
    QMap<int, QString> pressedKeyMarks;
    // Message of a button press recorded -> its mark.
    QMap<int, QString> pressedButtonMarks;
    // The key captured into each key field, name and code together: the
    // Insert field (lineEdit_EnterKey) and the step's Press Key field
    // (lineEdit_PressKey).
    QString captureKeyName;
    int captureKeyDec = -1;
    QString pressKeyName;
    int pressKeyDec = -1;
    // A key was captured into the press-key field since the last step click.
    bool pressKeyCaptured = false;

    // Step editing.
    DCatchKeyAndMouseItem *selectedStepItem = nullptr;
    QString selectedMark;
    int selectedHalf = 0;
};
