#pragma once

// The light-effect panel beside the device picture: it edits one effect of
// one light zone of the current device in the current profile and tells the
// device page through signals what happened. Zones: keyboard 0 backlight,
// 1 side light; mouse 0 Around, 1 Scroll, 2 Logo.

#include "xmlrecords.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class xmlInterface;

class ColorWheelTool : public QWidget
{
    Q_OBJECT
public:
    explicit ColorWheelTool(QWidget *parent = nullptr);

    // The record as last loaded or applied.
    colorInfoData getColorInfoData() const { return m_colorData; }
    // Replaces the record (nothing is sent or stored).
    void setColorInfoData(colorInfoData data);
    // Selects another effect of the current zone: writes the effect's default
    // item when the profile has none, then loads it.
    void setLedType(int ledType, int ledOpenOrClose);
    // Loads the zone's stored item of the current effect and announces it.
    void loadLightConfig(int ledSelMode);
    // Stores the record in the profile (update, else add).
    void saveLightConfig();
    void setSideLightSelected(bool selected);
    void setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    // Also announces all four keyboard maxima.
    void setSideLightSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void resetUserColors();
    // Applies the selected effect as the panel's OK does: stores the record
    // in the profile, asks the device page to send it, makes it the zone's
    // effect in use and reports success. Without a selected effect nothing
    // happens.
    void saveLightEffect();
    // 0 keyboard, 1 mouse.
    void setDeviceType(int deviceType);
    // Selects the zone and the effect it uses and loads the zone's stored
    // values of that effect from the profile.
    void setLedSelMode(int ledSelMode, int ledType, int ledOpenOrClose);
    void setProfile(QString profilePath, xmlInterface *store, int profileIndex);
    void updateTheme();
    void updataAllUI();

signals:
    void sigSendUpdataColorBuildUp(QList<double> positions, QList<QColor> colors);
    void sigInitColorOver();
    void sigSendSetKeyboardColorData();
    void sigSendSetSideColorData();
    void sigSelectKeyboardLightType(int ledType);
    void sigSelectSideLightType(int ledType);
    void sigLightOpenOrCloseType(int lightOpenOrClose);
    void sigSetLightEffectSuccessful();
    void sigLightCancelSettings(int ledSelMode);
    void sigLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode);
    void sigSendKeyboardAndSideLightSpeedAndBrightness(int keyboardSpeedMax, int keyboardBrightnessMax,
                                                        int sideSpeedMax, int sideBrightnessMax);
    void sigSelectightTypeMouseAround(int ledType);
    void sigSelectightTypeMouseScroll(int ledType);
    void sigSelectightTypeMouseLogo(int ledType);
    void sigSendSetMouseColorData(int ledSelMode);

private:
    int m_deviceType = 0;
    QString m_profilePath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
    int m_ledSelMode = -1;
    int m_ledType = 0;
    int m_lightOpenOrClose = 0;
    // An effect of a zone is selected, so OK has something to apply.
    bool m_effectPending = false;
    bool m_isSideLightSelected = false;
    int m_keyboardSpeedMax = 0;
    int m_keyboardBrightnessMax = 0;
    int m_sideSpeedMax = 0;
    int m_sideBrightnessMax = 0;
    int m_mouseSpeedMax[3] = {};
    int m_mouseBrightnessMax[3] = {};
    colorInfoData m_colorData;
};
