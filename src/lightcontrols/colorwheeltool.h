#pragma once

// The light-effect panel beside the device picture: it edits one effect of
// one light zone of the current device in the current profile and tells the
// device page through signals what happened. Zones: keyboard 0 backlight,
// 1 side light; mouse 0 Around, 1 Scroll, 2 Logo.
//
// Every change the user makes is kept in the panel's record and announced
// with sigLightConfigHaveChanged for the preview; OK stores the item in the
// profile (adding it when missing), asks the device page to send it, makes
// the effect the zone's one in use and reports success. So the profile holds
// what the device was sent: a change left without OK is not stored.

#include "colorbuilduptoolarea.h"
#include "xmlrecords.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class BasicColorArea;
class QButtonGroup;
class QLineEdit;
class SliderToolArea;
class SVColorArea;
class xmlInterface;

namespace Ui {
class ColorWheelTool;
}

class ColorWheelTool : public QWidget
{
    Q_OBJECT
public:
    explicit ColorWheelTool(QWidget *parent = nullptr);
    ~ColorWheelTool() override;

    // The profile the panel edits; selects zone 0 and reloads the user
    // swatches.
    void setProfile(const QString &profilePath, xmlInterface *store, int profileIndex);
    // 0 keyboard, 1 mouse.
    void setDeviceType(int deviceType);
    // Whether the device page shows its side-light tab (keyboards).
    void setSideLightSelected(bool selected);
    // Speed and brightness maxima: keyboard backlight, keyboard side light
    // (then also sigSendKeyboardAndSideLightSpeedAndBrightness), mouse zones.
    void setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setSideLightSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);
    void setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax);

    // Selects a zone and the effect it uses and loads it. A zone the device
    // does not have only records the arguments.
    void setLedSelMode(int ledSelMode, int ledType, int ledOpenOrClose);
    // The zone being edited takes its maxima as they stand now (the device
    // reported its lists after the zone was loaded): the sliders get the new
    // ranges, and the speed and brightness edited stay, a value outside its
    // new range clamped. Nothing is previewed, announced or written.
    void takeZoneMaxima();
    // Selects another effect of the current zone, adding its default item
    // to the profile when there is none, and loads it.
    void setLedType(int ledType, int ledOpenOrClose);
    // Loads the zone's item of the current effect into the controls. Nothing
    // is previewed or written while loading.
    void loadLightConfig(int ledSelMode);
    // Live update after a change (0 colour, 1 full colour, 2 brightness,
    // 3 speed, 4 direction): rebuilds the record and announces it; the
    // profile is written only by OK.
    void updateLightConfig(int lightConfigChangedFrom);
    // Builds the record and stores it in the profile, updating or adding.
    void saveLightConfig();
    // The OK action.
    void saveLightEffect();

    colorInfoData getColorInfoData() const { return m_colorData; }
    void setColorInfoData(const colorInfoData &data);
    void resetUserColors();

    void updataAllUI();
    void updateTheme();

    // What the panel shows, for the device page and tests.
    int ledSelMode() const { return m_ledSelMode; }
    int ledType() const { return m_ledType; }
    int colorTarget() const { return m_colorTarget; }
    QColor topColor() const { return QColor(m_ledModeR, m_ledModeG, m_ledModeB); }
    QColor bottomColor() const { return QColor(m_ledBgR, m_ledBgG, m_ledBgB); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void sigSendUpdataColorBuildUp(QList<double> positions, QList<QColor> colors);
    void sigInitColorOver();
    void sigSendSetKeyboardColorData();
    void sigSendSetSideColorData();
    void sigLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode);
    void sigSelectKeyboardLightType(int ledType);
    void sigSelectSideLightType(int ledType);
    void sigLightOpenOrCloseType(int lightOpenOrClose);
    void sigSetLightEffectSuccessful();
    void sigLightCancelSettings(int ledSelMode);
    void sigSendKeyboardAndSideLightSpeedAndBrightness(int keyboardSpeedMax, int keyboardBrightnessMax,
                                                        int sideSpeedMax, int sideBrightnessMax);
    void sigSelectightTypeMouseAround(int ledType);
    void sigSelectightTypeMouseScroll(int ledType);
    void sigSelectightTypeMouseLogo(int ledType);
    void sigSendSetMouseColorData(int ledSelMode);

private slots:
    void onGetRGB(int r, int g, int b);
    void onMoveingStatus(int valueRotate, int degRotate);
    void onSVColorAreaMouseIsPress(bool isMousePress);
    void onCurIndexChanged_LedDirection(int selIndex);
    void onBrightnessSliderValueChanged(int valueBrightness);
    void onSpeedSliderValueChanged(int valueSpeed);
    void onCurIndexChanged_LedBeforeOrAfterColor(int selIndex);
    void onColorItemSelcSignal(QColor color);
    void onAddColor(int addIndex);
    void onDeleteColor(int delIndex);
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();
    void on_checkBox_FullColorMode_clicked();
    void on_lineEdit_R_textChanged(const QString &text);
    void on_lineEdit_G_textChanged(const QString &text);
    void on_lineEdit_B_textChanged(const QString &text);
    void onRedValueChangedSlot(int redNum);
    void onGreenValueChangedSlot(int greenNum);
    void onBlueValueChangedSlot(int blueNum);

private:
    QByteArray profileKey() const;
    bool hasProfile() const;
    // The zone exists on the current device: keyboard 0 and 1, mouse 0 to 2.
    bool isZoneOfDevice(int zone) const;
    // The zone's maxima; false for a zone the device does not have.
    bool zoneMaxima(int zone, int &speedMax, int &brightnessMax) const;
    void emitSelectSignal(int zone, int ledType);
    void buildRecord();
    // The panel's fields into the record, as they stand.
    void copyFieldsToRecord();
    void loadDefaults();
    void applyKeyboardControls(int zone, int ledType);
    void applyMouseControls(int zone, int ledType, bool fullColorOnly);
    void setFullColorControlsVisible(bool visible);
    void setColorRowsVisible(bool visible);
    // Brings a stored record into range for showing it.
    colorInfoData clampedRecord(const colorInfoData &stored, int zone) const;
    void applyColor(const QColor &color);
    void handleEditText(QLineEdit *edit, const QString &text, void (ColorWheelTool::*channelSlot)(int));
    // The three edits show the colour; the panel's own writes run no edit
    // slot.
    void writeEdits(const QColor &color);
    int editNumber(const QLineEdit *edit) const;
    void restyleTopSwatch();
    void restyleBottomSwatch();
    QColor editTarget() const;
    void setEditTarget(const QColor &color);
    void restyleTargetSwatch();
    void reloadUserColors();

    Ui::ColorWheelTool *ui;
    int m_deviceType = 0;
    QList<ColorBuildUpStop> m_buildUpStops;
    SVColorArea *m_svColorArea = nullptr;
    ColorBuildUpToolArea *m_colorBuildUpArea = nullptr;
    SliderToolArea *m_brightnessSlider = nullptr;
    SliderToolArea *m_speedSlider = nullptr;
    QButtonGroup *m_directionGroup = nullptr;
    QButtonGroup *m_colorTargetGroup = nullptr;
    QColor m_baseColor{0, 0, 0};
    bool m_isWheelPressed = false;
    QString m_profilePath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
    int m_lastEditValue = 0;
    int m_keyboardSpeedMax = 0, m_keyboardBrightnessMax = 0;
    int m_sideSpeedMax = 0, m_sideBrightnessMax = 0;
    int m_mouseAroundSpeedMax = 0, m_mouseAroundBrightnessMax = 0;
    int m_mouseScrollSpeedMax = 0, m_mouseScrollBrightnessMax = 0;
    int m_mouseLogoSpeedMax = 0, m_mouseLogoBrightnessMax = 0;
    colorInfoData m_colorData;
    int m_ledType = 0;
    int m_ledBrightness = 0;
    int m_ledSpeed = 0;
    int m_ledModeR = 255, m_ledModeG = 0, m_ledModeB = 0;
    int m_ledBgR = 0, m_ledBgG = 0, m_ledBgB = 0;
    int m_ledDirection = 0;
    int m_ledModeType = 1;
    int m_ledOpenOrClose = 0;
    int m_ledUpdate = 0;
    int m_colorTarget = 0;
    int m_ledSelMode = -1;
    int m_lightOpenOrClose = 0;
    bool m_isFromNumberEdits = false;
    bool m_isSideLightSelected = false;
    bool m_isSliderReady = false;
    QString m_themeColor;
    // A zone's effect was loaded, so OK has a record to apply.
    bool m_effectPending = false;
    // A load is filling the controls: their slots preview and write nothing.
    bool m_isLoading = false;
    // The ring position last acted on; a repaint at the same position
    // changes nothing.
    int m_lastRingValue = 0;
};
