// Small services of the device page that the main window and the page's own
// handlers call: the save question, the upgrade and LCD hooks, the toast
// position, the content margins, the stacking of key view and picture and
// the getters.

#include "ddevicepage.h"
#include "ddevicepage_operation.h"

#include "cbnotice.h"
#include "colorwheeltool.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "devicepagelog.h"
#include "dialoghost.h"
#include "dtipinfodia.h"
#include "keyboardbutcustom.h"
#include "keyboardimagepage.h"
#include "keyboardpage.h"
#include "lightdealmain.h"
#include "mainhidinterface.h"
#include "owedserials.h"
#include "ui_ddevicepage.h"

#include <algorithm>
#include <cstring>

void DDevicePage::saveLightEffect()
{
    // The device went while the question was open: there is nothing to
    // save to, and the user is told so rather than shown a success.
    if (isShownDeviceGone()) {
        qCDebug(lcDevicePage) << "unsaved light edit not saved: its device is gone";
        m_notice->showNotice(tr("Device not connected"), noticePosition());
        return;
    }
    // The edit was dropped meanwhile (the device changed its effect
    // itself): the panel shows what the device has, nothing is left to save.
    if (!m_isLightConfigChanged)
        return;
    m_colorWheelTool->saveLightEffect();
}

int DDevicePage::askSaveLightEffect()
{
    // Asked again while the question runs: its last showing may have hidden
    // (the window manager's close, a session's end closing every window)
    // with its exec() not yet returned, and a click or the main window's
    // close handled meanwhile asks again. A second exec() would be refused
    // at once and leave a mask with no question over the window: the
    // running one's answer stands for both.
    if (m_isAskingSaveLight)
        return m_tipInfoDia->getResult();
    // A write waits on this thread, which the question's loop would hold:
    // not asked, the edit is kept and the asker stays where it is.
    if (DialogHost::refuseWhileWriting(this))
        return LightEditKept;

    QWidget *host = m_mainWidget ? m_mainWidget : window();
    // One translucent mask over the main window, reused by every question.
    if (!m_maskWidget || m_maskWidget->parentWidget() != host) {
        delete m_maskWidget;
        m_maskWidget = new QWidget(host, Qt::FramelessWindowHint);
        m_maskWidget->setObjectName(QStringLiteral("widget"));
        m_maskWidget->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 120);}"));
    }
    m_maskWidget->resize(host->size());
    m_maskWidget->show();

    m_tipInfoDia->updateTheme();
    m_tipInfoDia->move(host->x() + (host->width() - m_tipInfoDia->width()) / 2,
                       host->y() + (host->height() - m_tipInfoDia->height()) / 2);
    m_tipInfoDia->setWindowModality(Qt::WindowModal);
    m_tipInfoDia->clearResult();
    // The answer (save) is about the device shown now.
    HeldDeviceChanges held(this);
    m_tipInfoDia->activateWindow();
    m_tipInfoDia->setFocus();
    m_isAskingSaveLight = true;
    m_tipInfoDia->exec();
    m_isAskingSaveLight = false;
    // The question has ended, however it was told: its mask goes with it.
    m_maskWidget->hide();
    return m_tipInfoDia->getResult();
}

int DDevicePage::resolveLightEdit()
{
    if (!m_isLightConfigChanged)
        return LightEditNotAsked;
    if (isShownDeviceGone()) {
        qCDebug(lcDevicePage) << "unsaved light edit dropped: its device is gone";
        clearLightConfigChanged();
        return LightEditNotAsked;
    }
    // The panel still holds the zone edited: the answer is about that zone.
    const int zone = m_colorWheelTool->ledSelMode();
    // The first asker's answer is told once it is acted on; one asked
    // again while the question runs gets that answer so far and tells
    // nothing.
    const bool first = !m_isAskingSaveLight;
    const int answer = askSaveLightEffect();
    if (answer != LightEditSaved && answer != LightEditDiscarded) {
        if (first)
            emit sigLightEditResolved(LightEditKept);
        return LightEditKept;
    }
    // The device changed its light itself while the question was open (or
    // another asker acted on the same answer): the edit is gone and the
    // panel shows what the profile holds, which neither answer may touch
    // (Save says so itself when the device went).
    const bool dropped = !m_isLightConfigChanged;
    if (answer == LightEditSaved)
        saveLightEffect();
    else if (zone >= 0 && !dropped)
        onLightCancelSettings(zone);
    clearLightConfigChanged();
    if (first)
        emit sigLightEditResolved(answer);
    return answer;
}

bool DDevicePage::settleLightEdit()
{
    return resolveLightEdit() != LightEditKept;
}

bool DDevicePage::setHidUpgradeStatus(bool upgrading, QString hidPath, QString strSN, QString newVersion)
{
    // The device leaves for its bootloader and may come back without its
    // number: from now on the number is owed to it, kept on disk with what
    // identifies it, and the upgrade lasts until it has it again.
    OwedSerial awaited;
    if (upgrading) {
        const hidStructInfo record = m_hidInfoMap.value(hidPath);
        awaited = {QString::fromUtf8(record.hidName), strSN, hidPath,
                   std::strcmp(record.product, kReceiverAloneName) == 0, newVersion};
        // A number not kept on disk would be lost with a quit before the
        // device is back: the upgrade does not begin.
        if (awaited.isValid() && !OwedSerials::instance()->owe(awaited)) {
            qCWarning(lcDevicePage) << "upgrade of" << hidPath << "not begun: its serial number cannot be stored";
            return false;
        }
    }
    m_upgradeAwaited = awaited;
    OwedSerials::instance()->setAwaited(m_upgradeAwaited);
    m_upgradeLinksBefore = m_linkCounter;
    m_upgradedLink = nullptr;
    m_upgradeReturnTimer->stop();
    m_isAwaitingUpgradedDevice = upgrading;
    return true;
}

void DDevicePage::upgradeTransferEnded(bool succeeded, int returnLimitMs)
{
    if (!m_isAwaitingUpgradedDevice)
        return;
    // A failed transfer leaves the device in its bootloader: nothing comes
    // back to wait for (a device that does is still given its number). A
    // device that never left (it did not confirm, or its bootloader never
    // came) still holds its number: it is owed nothing.
    if (!succeeded) {
        for (const DDeviceKeyboardLink *link : qAsConst(m_linkMap)) {
            const MainHidInterFace *hid = link ? link->getHidInterface() : nullptr;
            if (hid && hid->isLoopRunning() && !hid->isDeviceGone() && !link->isSerialWritePending()
                && QString::fromUtf8(link->hidInfo().hidName) == m_upgradeAwaited.model
                && link->getCurrentSN() == m_upgradeAwaited.serial)
                OwedSerials::instance()->settle(m_upgradeAwaited.model, m_upgradeAwaited.serial);
        }
        endUpgradeHandOver(UpgradeTransferFailed);
        return;
    }
    // Already back and being given its number: the link's own bound holds.
    if (!m_upgradedLink || !m_upgradedLink->isSerialWritePending())
        m_upgradeReturnTimer->start(returnLimitMs);
}

bool DDevicePage::isUpgradedDeviceRecord(const hidStructInfo &info) const
{
    return QString::fromUtf8(info.hidName) == m_upgradeAwaited.model
           && OwedSerials::isSameVersion(QString::fromLatin1(info.firmwareVersion), m_upgradeAwaited.version);
}

bool DDevicePage::isUpgradedDeviceWithoutNumber(const hidStructInfo &info) const
{
    if (!isUpgradedDeviceRecord(info))
        return false;
    const DDeviceKeyboardLink *link = m_linkMap.value(QString::fromLatin1(info.hidPath));
    const MainHidInterFace *hid = link ? link->getHidInterface() : nullptr;
    // Listed, not yet opened (or only a closed link of the device that was
    // at that path): its number is still to be asked.
    if (!hid || !hid->isLoopRunning() || hid->isDeviceGone())
        return true;
    if (link == m_upgradedLink)
        return true;
    // Opened since the upgrade began and not yet told its number. A link
    // made before (the device itself before it left, or a twin of its
    // model that never told one) is not the device back.
    return link->linkIndex() > m_upgradeLinksBefore && link->getCurrentSN().isEmpty();
}

bool DDevicePage::isGivingUpgradedDeviceItsNumber() const
{
    if (!m_isAwaitingUpgradedDevice)
        return false;
    // Its own link, made for its path or known by the number owed to it,
    // while it is listed.
    if (m_upgradedLink && m_linkMap.value(QString::fromLatin1(m_upgradedLink->hidInfo().hidPath)) == m_upgradedLink)
        return true;
    return anyHeldRecord([this](const hidStructInfo &info) { return isUpgradedDeviceWithoutNumber(info); });
}

bool DDevicePage::anyHeldRecord(const std::function<bool(const hidStructInfo &)> &test) const
{
    auto inList = [&test](const QList<hidStructInfo> &list) { return std::any_of(list.cbegin(), list.cend(), test); };
    return inList(m_hidDeviceList)
           || std::any_of(m_pendingListChanges.cbegin(), m_pendingListChanges.cend(),
                          [&inList](const PendingListChange &held) { return inList(held.list); });
}

bool DDevicePage::holdsRecord(const hidStructInfo &info) const
{
    return anyHeldRecord([&info](const hidStructInfo &held) {
        return std::strcmp(held.hidPath, info.hidPath) == 0 && std::strcmp(held.hidName, info.hidName) == 0
               && std::strcmp(held.firmwareVersion, info.firmwareVersion) == 0;
    });
}

bool DDevicePage::isUpgradedDeviceListedIn(const QList<hidStructInfo> &records) const
{
    if (!m_isAwaitingUpgradedDevice)
        return false;
    return std::any_of(records.cbegin(), records.cend(), [this](const hidStructInfo &info) {
        return isUpgradedDeviceWithoutNumber(info) && !holdsRecord(info);
    });
}

int DDevicePage::upgradeReturnRemainingMs() const
{
    return m_upgradeReturnTimer->isActive() ? m_upgradeReturnTimer->remainingTime() : -1;
}

void DDevicePage::followUpgradedDevice(DDeviceKeyboardLink *link)
{
    if (!m_isAwaitingUpgradedDevice || !link || link->getCurrentSN().isEmpty())
        return;
    // The upgraded device's own link: the one made for it at its path, or
    // one whose device holds (or is being given) the number owed to it.
    const QString path = QString::fromLatin1(link->hidInfo().hidPath);
    const bool owedHere = QString::fromLatin1(link->hidInfo().hidName) == m_upgradeAwaited.model
                          && link->getCurrentSN() == m_upgradeAwaited.serial;
    if (m_linkMap.value(path) != link)
        return;
    if (link == m_upgradedLink && !owedHere && OwedSerials::isWholeNumber(m_upgradeAwaited.serial)) {
        // A device of its model at its path that holds a number of its own
        // is another one: the upgraded device is still awaited.
        m_upgradedLink = nullptr;
        return;
    }
    if (link != m_upgradedLink && !owedHere)
        return;
    m_upgradedLink = link;
    if (link->isSerialWritePending()) {
        // The number is on its way: the link checks it and tells when the
        // device holds it, or that it did not take it.
        m_upgradeReturnTimer->stop();
        return;
    }
    endUpgradeHandOver(SerialInPlace);
}

void DDevicePage::endUpgradeHandOver(UpgradeHandOverEnd how)
{
    if (!m_isAwaitingUpgradedDevice)
        return;
    if (how == UpgradeOutOfTime)
        qCWarning(lcDevicePage) << "upgraded device" << m_upgradeAwaited.path
                                << "not back with its serial number in time; it gets it when it comes";
    m_isAwaitingUpgradedDevice = false;
    m_upgradedLink = nullptr;
    m_upgradeReturnTimer->stop();
    // What is still owed goes by its path and model from now on.
    OwedSerials::instance()->setAwaited(OwedSerial());
    emit sigUpgradedDeviceSettled(how);
}

void DDevicePage::restoreMainPageButtons()
{
    if (m_stopPageIndexp == 0) {
        ui->pushButton_Custom->setChecked(true);
        ui->pushButton_Led->setChecked(false);
        ui->pushButton_PerformanceChang->setChecked(false);
    } else if (m_stopPageIndexp == 1) {
        ui->pushButton_Led->setChecked(true);
        ui->pushButton_Custom->setChecked(false);
        ui->pushButton_PerformanceChang->setChecked(false);
    }
}

void DDevicePage::inquireLcdConfig()
{
    if (!m_currentLink) {
        qCWarning(lcDevicePage) << "LCD configuration asked without a current device";
        return;
    }
    m_currentLink->inquireLcdConfig();
}

void DDevicePage::setLcdDownloadStatus(int downloadStatus)
{
    if (!m_currentLink || !m_currentHid) {
        qCWarning(lcDevicePage) << "LCD transfer status" << downloadStatus << "without a current device";
        return;
    }
    // While a picture goes to the screen the link sends no clock report.
    m_currentLink->setTimeSynchronizeStatus(downloadStatus);
    if (!ui->checkBox_LightSynchronize->isChecked())
        return;

    if (downloadStatus == 0) {
        // The transfer needs the link to itself: pause the software light.
        m_currentHid->setLightSynchronousStatus(false);
        m_lightDealMain->setHidSendThreadRunning(false);
        m_lightDealMain->setLightSynchronize(false);
        m_currentHid->clearLightQueue();
    } else {
        m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
        m_currentHid->setLightSynchronousStatus(true);
        m_lightDealMain->setLightSynchronize(true);
        m_lightDealMain->setHidSendThreadRunning(true);
    }
}

QPoint DDevicePage::noticePosition() const
{
    const int customWidth = ui->frame_Custom->isHidden() ? 0 : ui->frame_Custom->width();
    const int centre = rect().center().x();
    return QPoint(centre + ui->frame->width() / 2 + customWidth / 2, 125);
}

void DDevicePage::updateContentMargins()
{
    // The two bars under the keyboard area start 380 px left of its centre.
    const int left = ui->stackedWidget_KeyboardArea->width() / 2 - 380;
    ui->horizontalLayout_32->setContentsMargins(left, 0, 9, 0);
    ui->horizontalLayout_35->setContentsMargins(left, 0, 36, 0);
}

void DDevicePage::raiseKeyboardLayer(int ledType)
{
    if (!m_keyboardPage || !m_keyboardImagePage) {
        qCWarning(lcDevicePage) << "keyboard layer chosen without a keyboard view";
        return;
    }
    const QString model = QString::fromLatin1(m_currentHidInfo.hidName);
    const HidListItem item = DDataManager::getInstance()->getHidListMap().value(model);
    // A model whose picture carries its own lit look covers the keys, except
    // while the per-key custom effect is edited. Only the stacking order
    // changes: window-stay hints would turn the child widgets into windows.
    const bool keysOnTop = item.transparentImg != 1 || ledType == 10;
    if (keysOnTop) {
        m_keyboardImagePage->lower();
        m_keyboardPage->raise();
    } else {
        m_keyboardPage->lower();
        m_keyboardImagePage->raise();
    }
}

void DDevicePage::setKeyButtonsAssigned(bool on)
{
    if (!m_keyboardPage)
        return;
    const QMap<int, keyboardButCustom *> buttons = m_keyboardPage->getKeyButtonMap();
    for (keyboardButCustom *button : buttons)
        if (button)
            button->setAssigned(on);
}

void DDevicePage::clearLightConfigChanged()
{
    m_isLightConfigChanged = false;
}

bool DDevicePage::getLightConfigChanged() const
{
    return m_isLightConfigChanged;
}

MainHidInterFace *DDevicePage::getCurrentHidInterface() const
{
    return m_currentHid;
}

QMap<QString, DDeviceKeyboardLink *> DDevicePage::getDeviceLinkMap() const
{
    return m_linkMap;
}

int DDevicePage::getKeyboardMode() const
{
    return m_keyboardMode;
}
