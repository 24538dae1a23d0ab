#pragma once

// The mouse picture page of the key tab: eight caption buttons, one per mouse
// button, each showing what its button is assigned to. A click on a caption
// makes that button the current key.

#include "xmlrecords.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QFrame;
class QPushButton;
class xmlInterface;

class DMousePage : public QWidget
{
    Q_OBJECT
public:
    explicit DMousePage(QString model, QWidget *parent = nullptr);

    void setKeyNameMap(QMap<int, QString> keyNames);
    void setXmlInterface(xmlInterface *store);
    // The current profile file; its profile names describe profile switches.
    void setXmlPath(QString path);
    // Places and shows the eight caption buttons, reads supportEnableXY
    // from the model's layout file, then emits sigMouseInfoAlreadyLoad.
    void loadMouseInfo(QString model);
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
    // "supportEnableXY" of the "Mouse" object of the model's layout file
    // ("mouseInfo_<model>.config" of the resource configuration folder), as loadMouseInfo
    // read it: 1 offers separate X and Y DPI values. 0 before loadMouseInfo
    // and when the model has no readable layout file; 1 when the file has no
    // such value.
    int getSupportEnableXY() const;
    void updateTheme();

    // The key codes of the eight buttons, by button number.
    static QList<int> buttonKeyCodes();

signals:
    void sigMouseButtonClicked(int selIndex);
    void sigMouseInfoAlreadyLoad();

private:
    void onCurMouseIndexChanged(int selIndex);
    QStringList defaultCaptions() const;
    QString assignmentText(const CustomKeyInfo &info) const;

    QString m_model;
    QString m_profilePath;
    xmlInterface *m_store = nullptr;
    QMap<int, QString> m_keyNames;
    CustomKeyInfo m_keyInfo;
    QFrame *m_frame = nullptr;
    QList<QPushButton *> m_buttons;
    QButtonGroup *m_group = nullptr;
    bool m_loaded = false;
    int m_supportEnableXY = 0;
};
