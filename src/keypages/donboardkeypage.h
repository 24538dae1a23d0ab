#pragma once

// The base of the key pages offered only on an on-board layer (keyboard
// functions, backlight and side-light actions). The device page feeds them
// with a set of its own: setEventType, setHidAndXml, setKeyInfo,
// setConfigPaths, setDefaultSelection and setImmediateMode with 1, in this
// order. Every option the user picks is stored at once; they read no stored
// record back and store no twin keys.

#include "dkeypage.h"

#include <QVector>

class QRadioButton;

// One option of such a page: a radio button that stands for one stored
// (operateType, mode, Value).
struct OnboardOption
{
    QRadioButton *button = nullptr;
    int operateType = -1;
    int mode = 1;
    int value = 0;
};

class DOnboardKeyPage : public DKeyPage
{
    Q_OBJECT
public:
    explicit DOnboardKeyPage(QWidget *parent = nullptr);

    // The function family the page edits (19, 20 or 30).
    void setEventType(int eventType) { m_eventType = eventType; }
    int eventType() const { return m_eventType; }
    void setHidAndXml(MainHidInterFace *hid, xmlInterface *xml) { setHidAndXmlInterface(hid, xml); }
    void setKeyInfo(int keyDec, QString keyName) { setCurrentKey(keyDec, keyName); }
    void setConfigPaths(const char *macroXmlPath, const char *layerXmlPath) { setXmlPaths(macroXmlPath, layerXmlPath); }
    // Checks the page's first option.
    virtual void setDefaultSelection() {}
    void setImmediateMode(int immediate) { setOnboardMode(immediate); }

protected:
    // The page's options; a click on one calls optionClicked with its row.
    void setOptions(const QVector<OnboardOption> &options);
    // Remembers the chosen option (its operateType becomes the event type)
    // and, in immediate mode, stores it at once.
    virtual void optionClicked(int row);
    // OK: stores the chosen option; nothing before a choice.
    void storeChosenOption();

    QVector<OnboardOption> m_options;
    int m_chosen = -1;

private:
    int m_eventType = -1;
};
