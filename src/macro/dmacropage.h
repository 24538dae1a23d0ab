#pragma once

#include "xmlrecords.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class WindowsHookInterface;
class xmlInterface;

namespace Ui {
class DMacroPage;
}

// The page behind the Macro button: the macro list of the macro library,
// the step editor and recording. So far it keeps the macro list and the
// recording state; the editor comes with the page's form.
//
// The page's hook object is the receiver of the program's desktop key
// capture (it is constructed after the device page's key pages). While the
// page is not showing, every key event goes on to the device page as a HID
// usage code through sigHookKeyboardRecviveStream.
class DMacroPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMacroPage(QWidget *parent = nullptr);
    ~DMacroPage() override;

    void setMacroFile(const char *path, xmlInterface *xml);
    // Whether the page is the main window's current page.
    void setPageShowing(bool showing);
    bool isPageShowing() const { return m_pageShowing; }

    bool isRecording() const { return m_recording; }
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
    void loadMacroList();
    QList<IndexNamePair> macroList() const { return m_macroList; }

    void updateTheme();
    void updataAllUI();

public slots:
    // A key event of the desktop capture: keyCode the virtual-key code,
    // scCode the scan code, flag 1 press / 0 release, hookFlag the LLKHF_
    // flags word.
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);

signals:
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);
    // A key event while the page is not showing: dataFrom always 0, keyCode
    // the key's HID usage code (-1 for a key the table lacks), flag 1 press,
    // 0 release.
    void sigHookKeyboardRecviveStream(int dataFrom, int keyCode, int flag);

private:
    Ui::DMacroPage *ui;
    char m_macroXmlPath[256];
    xmlInterface *m_xml = nullptr;
    bool m_pageShowing = false;
    bool m_recording = false;
    QList<IndexNamePair> m_macroList;
    QMap<int, QString> keyNameMap;
    QMap<int, int> keyDecMap;
    WindowsHookInterface *hookInterface = nullptr;
};
