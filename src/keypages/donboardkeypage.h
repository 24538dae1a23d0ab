#pragma once

// The base of the key pages offered only on an on-board layer (keyboard
// functions, backlight and side-light actions). The device page feeds them
// with a set of its own: setEventType, setHidAndXml, setKeyInfo,
// setConfigPaths, setDefaultSelection and setImmediateMode with 1, in this
// order. Every option the user picks is stored at once; they read no stored
// record back and store no twin keys.

#include "dkeypage.h"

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

private:
    int m_eventType = -1;
};
