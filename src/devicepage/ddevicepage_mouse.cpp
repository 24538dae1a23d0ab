// The mouse topic: sniper key, DPI stages, DPI key, report rate and the
// mouse profile reset.

#include "ddevicepage.h"

#include "ddevicekeyboardlink.h"
#include "devicepagelog.h"
#include "devicepagetables.h"
#include "dmouseconfigview.h"
#include "dmousepage.h"
#include "hidreport.h"
#include "mainhidinterface.h"
#include "protocol/mousesettings.h"
#include "protocol/systemsettings.h"
#include "xmlinterface.h"

#include <QFileInfo>
#include <QPointer>

void DDevicePage::onMouseActivatesSniperKey(bool set)
{
    m_isSniperActive = set;
    // A press or release of another device's key does not steer this one.
    m_sniperLink = sender() ? sender() : static_cast<QObject *>(m_currentLink);
    // A mouse not loaded has no stages to send.
    if (!m_isDeviceUnloaded)
        onMouseDpiInfoSet();
}

void DDevicePage::onMouseTriggeredDPIkey()
{
    // Only the shown mouse's own key steps its stages.
    if (sender() && sender() != static_cast<QObject *>(m_currentLink))
        return;
    if (m_isDeviceUnloaded)
        return;
    if (m_mouseConfigView)
        m_mouseConfigView->switchNextDpiStage();
}

void DDevicePage::onMouseDpiInfoSet()
{
    if (refuseUnloadedDevice())
        return;
    if (!m_xml || m_profileXmlPath.isEmpty())
        return;
    // The flag belongs to the device whose key set it: once that device is
    // no longer current (or gone) a lost release must not hold stage 6.
    if (m_isSniperActive && (!m_sniperLink || m_sniperLink != static_cast<QObject *>(m_currentLink))) {
        qCDebug(lcDevicePage) << "sniper key: its device is no longer current; the flag is cleared";
        m_isSniperActive = false;
        m_sniperLink = nullptr;
    }
    const QByteArray idx = QByteArray::number(m_currentProfileIndex);
    QList<DpiConfigInfo> stages;
    m_xml->getDpiItemList(m_profileXmlPath, idx, stages);
    if (stages.isEmpty()) {
        qCWarning(lcDevicePage) << "USB serial port [Write DPI] not sent: profile" << m_currentProfileIndex
                                << "holds no DPI stage";
        return;
    }
    int usingIndex = m_isSniperActive ? 6 : m_xml->getDpiUsingIndex(m_profileXmlPath, idx);
    if (usingIndex < 1 || usingIndex > 6) {
        qCWarning(lcDevicePage) << "DPI report: current stage" << usingIndex << "is no stage; stage 1 is sent";
        usingIndex = 1;
    }
    protocol::DpiStagesReport dpi;
    dpi.current = usingIndex - 1;
    if (stages.size() > protocol::DpiStagesReport::MaxStages)
        qCWarning(lcDevicePage) << "DPI report: only the first" << protocol::DpiStagesReport::MaxStages << "of"
                                << stages.size() << "stages are sent";
    for (const DpiConfigInfo &s : qAsConst(stages))
        dpi.stages.append({s.selectStatus, DevicePageTables::dpiCodeOf(m_dpiValueMap, s.dpiX),
                           DevicePageTables::dpiCodeOf(m_dpiValueMap, s.dpiY), s.dpiColorR, s.dpiColorG,
                           s.dpiColorB});
    HidReport report;
    dpi.encode(report.data());
    if (!m_currentHid || m_currentHid->writeCmdData(report.data(), HidReport::Size) < 0) {
        qCWarning(lcDevicePage) << "USB serial port [Write DPI] Failed ...";
        return;
    }
    qCDebug(lcDevicePage) << "USB serial port [Write DPI] Successful ...";
}

void DDevicePage::onCurIndexChanged_MouseRateNumIndex(int selIndex)
{
    if (refuseUnloadedDevice())
        return;
    // Saved only when it changes: every load of a mouse sends the stored
    // rate through here.
    const QByteArray idx = QByteArray::number(m_currentProfileIndex);
    if (m_xml && !m_profileXmlPath.isEmpty() && m_xml->getFunctionFeature(m_profileXmlPath, idx, 0) != selIndex)
        m_xml->setFunctionFeature(m_profileXmlPath, idx, 0, selIndex);
    if (!protocol::ReportRate::isRateIndex(selIndex))
        qCWarning(lcDevicePage) << "report rate: choice" << selIndex << "is no rate; 125 Hz is sent";
    HidReport report;
    protocol::ReportRate{protocol::ReportRate::intervalOfRateIndex(selIndex)}.encode(report.data());
    if (!m_currentHid || m_currentHid->writeCmdData(report.data(), HidReport::Size) < 0) {
        qCWarning(lcDevicePage) << "USB serial port [Mouse RateReturn] Failed ...";
        return;
    }
    qCDebug(lcDevicePage) << "USB serial port [Mouse RateReturn] Successful ...";
}

void DDevicePage::onResetoreMouseCurrentProfile()
{
    if (refuseUnloadedDevice())
        return;
    if (!m_xml || m_profileXmlPath.isEmpty() || !QFileInfo(m_profileXmlPath).isFile())
        return;
    QString path;
    int profileIndex = 0;
    QPointer<MainHidInterFace> hid;
    if (!askAboutShownProfile(tr("Whether to reset the current profile?"), &path, &profileIndex, &hid))
        return;
    qCDebug(lcDevicePage) << "--------------------------- Reset Mouse Profile ----------------------------";
    const QByteArray idx = QByteArray::number(profileIndex);
    ProfileInfo info;
    m_xml->getConfigInfo(path, idx, info);
    // The defaults take the profile's place in one save; program and icon
    // are cleared, index, name and place stay.
    if (!appendDefaultProfile(profileIndex, QByteArray(info.name), 2, false, true)) {
        qCWarning(lcDevicePage) << "mouse profile" << profileIndex << "not reset in" << path;
        showProfileNotice(tr("Reset the current profile failed"));
        return;
    }
    loadMouseProfile(profileIndex);
    onCurIndexChanged_Key(0);
    if (m_mousePage)
        m_mousePage->setDefaultButtonTexts();
    HidReport report;
    protocol::FactoryReset::encode(report.data());
    if (!hid || hid->writeCmdData(report.data(), HidReport::Size) < 0)
        qCWarning(lcDevicePage) << "---------- *** [Reset] Failed *** ----------";
    else
        qCDebug(lcDevicePage) << "---------- *** [Reset] Successful *** ---------- ";
    showProfileNotice(tr("Reset the current profile successful"));
}
