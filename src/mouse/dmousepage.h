#pragma once

// The mouse picture page of the key tab: the mouse's top view with eight
// caption buttons around it, each joined to its button by a two-segment
// connector drawn from the model's layout file and showing what its button
// is assigned to. A click on a caption makes that button the current key.

#include "mouselayoutfile.h"
#include "xmlrecords.h"

#include <QColor>
#include <QImage>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QPushButton;
class xmlInterface;

namespace Ui {
class DMousePage;
}

class DMousePage : public QWidget
{
    Q_OBJECT
public:
    explicit DMousePage(QString model, QWidget *parent = nullptr);
    ~DMousePage() override;

    void setKeyNameMap(QMap<int, QString> keyNames);
    void setXmlInterface(xmlInterface *store);
    // The current profile file; its profile names describe profile switches.
    void setXmlPath(QString path);
    // Reads the model's layout file and applies it (parseMouseInfo). Without
    // a readable file the page stays not loaded: nothing is drawn or placed
    // and no signal is emitted.
    void loadMouseInfo(QString model);
    // Applies a layout text: caption size, supportEnableXY, the connectors;
    // shows the captions of buttons 0 to 7 and emits sigMouseInfoAlreadyLoad.
    // A text that is not a JSON object leaves the page not loaded.
    void parseMouseInfo(const QByteArray &text);
    bool isLoaded() const { return m_loaded; }
    // The eight translated default captions on the buttons (buttons 1 to 7
    // also as tool tips).
    void setDefaultButtonTexts();
    // Describes the assignment by its kind and shows it, elided to 110
    // pixels, on the button with that key code (full text as tool tip on
    // buttons 1 to 7). A key code of no button changes nothing.
    void setMouseKeyInfo(int keyCode, CustomKeyInfo info);
    // Shows the text as it is (not elided, "&" is no shortcut mark) on the
    // button with that key code; its tool tip stays. A key code of no
    // button changes nothing.
    void setButtonText(int keyCode, QString text);
    // Gives the button with that key code its translated default caption
    // (buttons 1 to 7 also as tool tip, as setDefaultButtonTexts does) and
    // returns its number; -1 for a key code of no button.
    int setButtonDefaultText(int keyCode);
    // "supportEnableXY" of the "Mouse" object of the model's layout file:
    // 1 offers separate X and Y DPI values. 1 until a layout file says
    // otherwise.
    int getSupportEnableXY() const;
    void updateTheme();

    // The key codes of the eight buttons, by button number.
    static QList<int> buttonKeyCodes();

signals:
    void sigMouseButtonClicked(int selIndex);
    void sigMouseInfoAlreadyLoad();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onCurMouseIndexChanged(int selIndex);
    void placeButtons();
    void loadPicture();
    QStringList defaultCaptions() const;
    QString assignmentText(const CustomKeyInfo &info) const;

    Ui::DMousePage *ui;
    QString m_model;
    QString m_picturePath;
    QImage m_picture; // kept loaded; null when the file is missing
    QString m_profilePath;
    xmlInterface *m_store = nullptr;
    QMap<int, QString> m_keyNames;
    CustomKeyInfo m_keyInfo;
    QList<QPushButton *> m_buttons;
    QButtonGroup *m_group = nullptr;
    bool m_loaded = false;
    bool m_selected = false;
    // The layout entries in file order, by Index (a later one replaces an
    // earlier one) and the one of the clicked caption.
    QList<MouseKeyLayoutInfo> m_entries;
    QMap<int, MouseKeyLayoutInfo> m_entryByIndex;
    MouseKeyLayoutInfo m_selectedEntry;
    int m_captionWidth = 110;
    int m_captionHeight = 20;
    int m_supportEnableXY = 1;
    // Drawing colours from the theme.
    QColor m_backgroundColor;
    QColor m_lineColor{160, 160, 160, 255};
    QColor m_dotColor{200, 200, 200, 255};
    QColor m_leftLineColor{160, 160, 160, 255};
    QColor m_leftDotColor{200, 200, 200, 255};
    QColor m_selectionColor{193, 255, 1, 255};
};
