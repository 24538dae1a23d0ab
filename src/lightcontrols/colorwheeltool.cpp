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

void ColorWheelTool::setLedSelMode(int ledSelMode, int ledType, int ledOpenOrClose)
{
    m_ledSelMode = ledSelMode;
    m_ledType = ledType;
    m_lightOpenOrClose = ledOpenOrClose;

    colorInfoData stored;
    const QByteArray profileKey = QByteArray::number(m_profileIndex);
    if (m_xml && m_xml->getLightItem(m_profilePath, profileKey, ledSelMode, ledType, stored)) {
        m_colorData = stored;
    } else {
        // No item of this effect yet: a fresh record of the zone and effect.
        m_colorData = colorInfoData();
        m_colorData.ledKeyboardOrSide = ledSelMode;
        m_colorData.ledType = ledType;
        m_colorData.ledOpenOrClose = ledOpenOrClose;
    }
    m_effectPending = true;
}

void ColorWheelTool::saveLightEffect()
{
    if (!m_effectPending) {
        qCDebug(lcLightControls) << "light panel: no effect selected, nothing to apply";
        return;
    }
    const QByteArray profileKey = QByteArray::number(m_profileIndex);
    if (m_xml) {
        if (m_xml->hasLightItem(m_profilePath, profileKey, m_ledSelMode, m_ledType))
            m_xml->updateLightItem(m_profilePath, profileKey, m_ledSelMode, m_ledType, m_colorData);
        else
            m_xml->addLightItem(m_profilePath, profileKey, m_colorData);
    }
    if (m_deviceType == 0) {
        if (m_ledSelMode == 0)
            emit sigSendSetKeyboardColorData();
        else
            emit sigSendSetSideColorData();
    } else if (m_deviceType == 1) {
        emit sigSendSetMouseColorData(m_ledSelMode);
    }
    if (m_xml)
        m_xml->setLightUsingIndex(m_profilePath, profileKey, m_ledSelMode, m_colorData.ledType);
    emit sigSetLightEffectSuccessful();
}

// The panel has no controls yet: nothing to restyle or retranslate.
void ColorWheelTool::updateTheme()
{
}

void ColorWheelTool::updataAllUI()
{
}
