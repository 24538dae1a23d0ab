// The lighting topic on a mouse: the zone being edited, the links of the
// Scroll and Logo zones, the 0x42 zone reports and the DPI stage colours.

#include "ddevicepage.h"

#include "colorwheeltool.h"
#include "ddevicekeyboardlink.h"
#include "dmouselightpage.h"
#include "devicepagebuttons.h"
#include "devicepagelight.h"
#include "devicepagelog.h"
#include "devicepagetables.h"
#include "mainhidinterface.h"
#include "mouselightdealmain.h"
#include "protocol/mouselight.h"
#include "ui_ddevicepage.h"
#include "xmlinterface.h"

using namespace DevicePageLight;

// Moves mouse lighting between the stored profile, the colour panel and the device. Selecting a
// zone loads its stored effect type into the panel and applies the panel's record through
// m_mouseLightDealMain; picking an effect changes the panel first and then applies it; a confirmed
// edit or a changed link encodes one zone record and writes it to the device. Zones are 0 for
// Around, 1 for Scroll and 2 for Logo. A linked Scroll or Logo follows Around, so the link flags
// decide both which page opens and what the zone report says.
void DDevicePage::onSelectMouseLightType(int selLightType)
{
    if (refuseUnloadedDevice())
        return;
    // Loading a zone replaces what the panel holds: an unsaved edit is
    // settled first, and a closed question leaves the zone edited shown.
    if (!settleLightEdit()) {
        // m_mouseLightZone still names the zone being edited, because it is only replaced once the
        // edit is settled.
        if (m_mouseLightPage)
            m_mouseLightPage->showZone(m_mouseLightZone);
        // The panel's mode picks the page, not the zone: a linked Scroll has m_mouseLightZone 1
        // while the panel works in mode 0, which belongs to the Around page.
        ui->stackedWidget->setCurrentWidget(m_colorWheelTool->ledSelMode() == 0 ? ui->page_KeyboardLed
                                                                                : ui->page_MouseScrollAndLogo);
        return;
    }
    m_mouseLightZone = selLightType;
    const QByteArray idx = QByteArray::number(m_currentProfileIndex);
    if (m_xml && !m_profileXmlPath.isEmpty()) {
        m_mouseAroundLedType = m_xml->getLightUsingIndex(m_profileXmlPath, idx, 0);
        m_mouseScrollLedType = m_xml->getLightUsingIndex(m_profileXmlPath, idx, 1);
        m_mouseLogoLedType = m_xml->getLightUsingIndex(m_profileXmlPath, idx, 2);
    }
    // Zone 2 with m_isLogoLink set gives true and opens the Around page, though m_mouseLightZone
    // stays 2; without the link it goes on to the Scroll and Logo page.
    const bool editsAround =
        selLightType == 0 || (selLightType == 1 && m_isScrollLink) || (selLightType == 2 && m_isLogoLink);
    if (editsAround) {
        // A linked zone follows Around, so Around is what is edited.
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
        // The panel is switched before getColorInfoData is called; read earlier, the record would
        // be that of the zone just left.
        m_colorWheelTool->setLedSelMode(0, m_mouseAroundLedType, m_ledOpenOrClose);
        m_mouseLightDealMain->applyAroundLightEffect(
            clampedLight(m_colorWheelTool->getColorInfoData(), lightSpeedMax(0), lightBrightnessMax(0)));
        return;
    }
    if (selLightType != 1 && selLightType != 2)
        return;
    ui->stackedWidget->setCurrentWidget(ui->page_MouseScrollAndLogo);
    m_colorWheelTool->setLedSelMode(selLightType, selLightType == 1 ? m_mouseScrollLedType : m_mouseLogoLedType,
                                     m_ledOpenOrClose);
    const colorInfoData rec = clampedLight(m_colorWheelTool->getColorInfoData(), lightSpeedMax(selLightType),
                                           lightBrightnessMax(selLightType));
    if (selLightType == 1)
        m_mouseLightDealMain->applyScrollLightEffect(rec);
    else
        m_mouseLightDealMain->applyLogoLightEffect(rec);
}

void DDevicePage::onScrollLinkStatus(int status)
{
    if (refuseUnloadedDevice())
        return;
    // Any status other than 1 counts as unlinked. The flag is set before the send below, which
    // reads it to fill ownEffect.
    m_isScrollLink = status == 1;
    m_mouseLightDealMain->setScrollLinkStatus(m_isScrollLink);
    if (m_isScrollLink)
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
    // The link state is kept even while the device is still loading; just the report is held back.
    if (!m_isCurrentDeviceLoaded || !m_xml || m_profileXmlPath.isEmpty())
        return;
    const QByteArray idx = QByteArray::number(m_currentProfileIndex);
    m_mouseScrollLedType = m_xml->getLightUsingIndex(m_profileXmlPath, idx, 1);
    colorInfoData item;
    // The stored record is sent, not the panel's, since the panel may be showing another zone. A
    // profile without this item sends nothing.
    if (m_xml->getLightItem(m_profileXmlPath, idx, 1, m_mouseScrollLedType, item))
        setMouseLightConfigLinkChanged(1, item);
}

void DDevicePage::onLogoLinkStatus(int status)
{
    // Works as onScrollLinkStatus does, with zone 2 and the Logo flag.
    if (refuseUnloadedDevice())
        return;
    m_isLogoLink = status == 1;
    m_mouseLightDealMain->setLogoLinkStatus(m_isLogoLink);
    if (m_isLogoLink)
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
    if (!m_isCurrentDeviceLoaded || !m_xml || m_profileXmlPath.isEmpty())
        return;
    const QByteArray idx = QByteArray::number(m_currentProfileIndex);
    m_mouseLogoLedType = m_xml->getLightUsingIndex(m_profileXmlPath, idx, 2);
    colorInfoData item;
    if (m_xml->getLightItem(m_profileXmlPath, idx, 2, m_mouseLogoLedType, item))
        setMouseLightConfigLinkChanged(2, item);
}

void DDevicePage::onCurIndexChanged_ScrollAndLogoLed(int selIndex)
{
    if (refuseUnloadedDevice())
        return;
    // A choice is noted as a change only while m_stopPageIndexp is 1; at other times the effect is
    // applied without setting the flag.
    if (m_stopPageIndexp == 1)
        m_isLightConfigChanged = true;
    m_selectScrollAndLogoLedIndex = selIndex;
    resetScrollAndLogoLedButtons();
    // The buttons are reset before this test, so an index such as -1 marks no button and leaves
    // the panel as it was.
    if (selIndex < 0 || selIndex > 3)
        return;
    mouseScrollOrLogoLedType(selIndex);
    markSelected(panelButton(this, DevicePageTables::scrollLogoEffectButtons(), selIndex));
}

void DDevicePage::mouseScrollOrLogoLedType(int ledType)
{
    // Effect 3 works with the DPI stage colours, so they are handed over before the effect is
    // applied.
    if (ledType == 3)
        sendDpiColorsToMouseLight();
    m_colorWheelTool->setLedType(ledType, m_ledOpenOrClose);
    if (m_currentHid)
        m_currentHid->requestClearLightQueue();
    const colorInfoData rec = clampedLight(m_colorWheelTool->getColorInfoData(), lightSpeedMax(m_mouseLightZone),
                                           lightBrightnessMax(m_mouseLightZone));
    // Zone 0 matches neither branch: the panel's effect type changes, but no zone effect is
    // applied.
    if (m_mouseLightZone == 1) {
        if (m_currentLink)
            m_currentLink->setMouseScrollLedType(ledType);
        m_mouseLightDealMain->applyScrollLightEffect(rec);
    } else if (m_mouseLightZone == 2) {
        if (m_currentLink)
            m_currentLink->setMouseLogoLedType(ledType);
        m_mouseLightDealMain->applyLogoLightEffect(rec);
    }
}

void DDevicePage::onSendSetMouseColorData(int ligetType)
{
    setMouseLightConfig(ligetType);
}

void DDevicePage::onSendSetMouse_AroundColorData()
{
    setMouseLightConfig(0);
}

void DDevicePage::onSendSetMouse_ScrollColorData()
{
    setMouseLightConfig(1);
}

void DDevicePage::onSendSetMouse_LogoColorData()
{
    setMouseLightConfig(2);
}

void DDevicePage::setMouseLightConfig(int ligetType)
{
    // Takes the record the panel holds now; the link slots pass a stored one to the same sender.
    setMouseLightConfigLinkChanged(ligetType, m_colorWheelTool->getColorInfoData());
}

void DDevicePage::setMouseLightConfigLinkChanged(int ligetType, colorInfoData colorData)
{
    // The panel's OK: its success slot says why nothing went.
    if (m_isDeviceUnloaded)
        return;
    if (ligetType < 0 || ligetType > 2)
        return;
    colorInfoData rec = clampedLight(colorData, lightSpeedMax(ligetType), lightBrightnessMax(ligetType));
    protocol::MouseLightZoneConfig config;
    config.zone = ligetType;
    if (ligetType != 0) {
        // Scroll and Logo carry no direction and no switch of their own.
        rec.ledDirection = 0;
        rec.ledOpenOrClose = 0;
        // A linked Logo sends 0 and an unlinked one 1; for zone 0 the field keeps its initial
        // value.
        config.ownEffect = (ligetType == 1 ? m_isScrollLink : m_isLogoLink) ? 0 : 1;
    }
    config.config = protocol::LightConfig::fromColorInfo(rec);
    HidReport report;
    config.encode(report.data());
    if (!m_currentHid || m_currentHid->writeCmdData(report.data(), HidReport::Size) < 0) {
        qCWarning(lcDevicePage) << "USB serial port [Write Mouse Light] Failed ...";
        return;
    }
    qCDebug(lcDevicePage) << QStringLiteral("USB serial port [Write Mouse Light] Successful ... ledType:%1")
                                 .arg(rec.ledType);
}

void DDevicePage::sendDpiColorsToMouseLight()
{
    if (!m_xml || m_profileXmlPath.isEmpty())
        return;
    const QByteArray idx = QByteArray::number(m_currentProfileIndex);
    QList<DpiConfigInfo> stages;
    m_xml->getDpiItemList(m_profileXmlPath, idx, stages);
    if (stages.isEmpty())
        return;
    QList<QColor> colors;
    // Channels are clamped because QColor turns invalid outside 0 to 255: a stored 300 becomes 255
    // and -5 becomes 0.
    for (const DpiConfigInfo &stage : qAsConst(stages))
        colors.append(QColor(qBound(0, stage.dpiColorR, 255), qBound(0, stage.dpiColorG, 255),
                             qBound(0, stage.dpiColorB, 255), 255));
    m_mouseLightDealMain->setDpiColorList(colors, m_xml->getDpiUsingIndex(m_profileXmlPath, idx));
}
