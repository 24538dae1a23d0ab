#include "colorwheeltool.h"

#include "lightcontrolslog.h"
#include "xmlinterface.h"

#include <QVBoxLayout>

ColorWheelTool::ColorWheelTool(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ColorWheelTool"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    emit sigInitColorOver();
}

void ColorWheelTool::setDeviceType(int deviceType)
{
    m_deviceType = deviceType;
}

void ColorWheelTool::setProfile(QString profilePath, xmlInterface *store, int profileIndex)
{
    m_profilePath = std::move(profilePath);
    m_xml = store;
    m_profileIndex = profileIndex;
    m_ledSelMode = 0;
}

void ColorWheelTool::setColorInfoData(colorInfoData data)
{
    m_colorData = data;
}

void ColorWheelTool::setSideLightSelected(bool selected)
{
    m_isSideLightSelected = selected;
}

void ColorWheelTool::setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_keyboardSpeedMax = speedMax;
    m_keyboardBrightnessMax = brightnessMax;
}

void ColorWheelTool::setSideLightSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_sideSpeedMax = speedMax;
    m_sideBrightnessMax = brightnessMax;
    emit sigSendKeyboardAndSideLightSpeedAndBrightness(m_keyboardSpeedMax, m_keyboardBrightnessMax, speedMax,
                                                       brightnessMax);
}

void ColorWheelTool::setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_mouseSpeedMax[0] = speedMax;
    m_mouseBrightnessMax[0] = brightnessMax;
}

void ColorWheelTool::setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_mouseSpeedMax[1] = speedMax;
    m_mouseBrightnessMax[1] = brightnessMax;
}

void ColorWheelTool::setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_mouseSpeedMax[2] = speedMax;
    m_mouseBrightnessMax[2] = brightnessMax;
}

void ColorWheelTool::resetUserColors()
{
}

void ColorWheelTool::setLedSelMode(int ledSelMode, int ledType, int ledOpenOrClose)
{
    m_ledSelMode = ledSelMode;
    m_ledType = ledType;
    m_lightOpenOrClose = ledOpenOrClose;
    m_effectPending = true;
    loadLightConfig(ledSelMode);
}

void ColorWheelTool::setLedType(int ledType, int ledOpenOrClose)
{
    m_ledType = ledType;
    m_lightOpenOrClose = ledOpenOrClose;
    m_effectPending = m_ledSelMode >= 0;
    const QByteArray profileKey = QByteArray::number(m_profileIndex);
    if (m_xml && m_ledSelMode >= 0 && !m_xml->hasLightItem(m_profilePath, profileKey, m_ledSelMode, ledType)) {
        colorInfoData item;
        item.ledKeyboardOrSide = m_ledSelMode;
        item.ledType = ledType;
        item.ledBrightness = 3;
        item.ledSpeed = 3;
        const bool sideClose = ledType == 5 && m_ledSelMode == 1;
        item.ledModeR = sideClose ? 0 : 255;
        item.ledModeG = 0;
        item.ledModeB = 0;
        item.ledBgR = item.ledBgG = item.ledBgB = 0;
        int direction = 0;
        if (m_deviceType != 1) {
            switch (ledType) {
            case 4: case 5: case 15: direction = 6; break;
            case 7: case 8: case 14: case 16: direction = 4; break;
            case 12: case 100: direction = 2; break;
            default: direction = 0; break;
            }
        }
        item.ledDirection = direction;
        item.ledModeType = 1;
        item.ledOpenOrClose = 0;
        item.ledUpdate = 0;
        m_xml->addLightItem(m_profilePath, profileKey, item);
    }
    loadLightConfig(m_ledSelMode);
}

void ColorWheelTool::loadLightConfig(int ledSelMode)
{
    colorInfoData stored;
    const QByteArray profileKey = QByteArray::number(m_profileIndex);
    const bool found = m_xml && m_xml->getLightItem(m_profilePath, profileKey, ledSelMode, m_ledType, stored);
    int shown = 2;
    if (found) {
        m_colorData = stored;
        m_ledSelMode = ledSelMode;
        shown = stored.ledType;
    } else {
        m_colorData = colorInfoData();
        m_colorData.ledKeyboardOrSide = ledSelMode;
        m_colorData.ledType = m_ledType;
        m_colorData.ledOpenOrClose = m_lightOpenOrClose;
    }
    if (m_deviceType == 0) {
        if (ledSelMode == 0)
            emit sigSelectKeyboardLightType(shown);
        else if (ledSelMode == 1)
            emit sigSelectSideLightType(shown);
    } else if (m_deviceType == 1) {
        if (ledSelMode == 0)
            emit sigSelectightTypeMouseAround(shown);
        else if (ledSelMode == 1)
            emit sigSelectightTypeMouseScroll(shown);
        else if (ledSelMode == 2)
            emit sigSelectightTypeMouseLogo(shown);
    }
    if (found)
        emit sigLightOpenOrCloseType(m_lightOpenOrClose);
}

void ColorWheelTool::saveLightConfig()
{
    if (!m_xml || m_ledSelMode < 0)
        return;
    const QByteArray profileKey = QByteArray::number(m_profileIndex);
    if (m_xml->hasLightItem(m_profilePath, profileKey, m_ledSelMode, m_colorData.ledType))
        m_xml->updateLightItem(m_profilePath, profileKey, m_ledSelMode, m_colorData.ledType, m_colorData);
    else
        m_xml->addLightItem(m_profilePath, profileKey, m_colorData);
}

void ColorWheelTool::saveLightEffect()
{
    if (!m_effectPending || m_ledSelMode < 0) {
        qCDebug(lcLightControls) << "light panel: no effect selected, nothing to apply";
        return;
    }
    saveLightConfig();
    if (m_deviceType == 0) {
        if (m_ledSelMode == 0)
            emit sigSendSetKeyboardColorData();
        else
            emit sigSendSetSideColorData();
    } else if (m_deviceType == 1) {
        emit sigSendSetMouseColorData(m_ledSelMode);
    }
    if (m_xml)
        m_xml->setLightUsingIndex(m_profilePath, QByteArray::number(m_profileIndex), m_ledSelMode,
                                  m_colorData.ledType);
    emit sigSetLightEffectSuccessful();
}

// The panel has no controls yet: nothing to restyle or retranslate.
void ColorWheelTool::updateTheme()
{
}

void ColorWheelTool::updataAllUI()
{
}
