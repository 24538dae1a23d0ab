// The device status: battery, charging and connection of the current device,
// a receiver losing or regaining its keyboard, the sleep-time acknowledgement.

#include "ddevicepage.h"
#include "ddevicepage_operation.h"

#include "batteryitem.h"
#include "ddevicekeyboardlink.h"
#include "ddevicelistitem.h"
#include "devicepagelog.h"
#include "hidreport.h"
#include "mainhidinterface.h"
#include "ui_ddevicepage.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {

// The pause between the serial-number query and the information query
// after a receiver's keyboard came back.
constexpr int kInfoQueryDelayMs = 250;

bool textIs(const char *field, const char *text)
{
    return std::strcmp(field, text) == 0;
}

// The records of the listed devices, in list order.
QList<hidStructInfo> recordsInListOrder(const QList<QString> &paths, const QMap<QString, hidStructInfo> &records)
{
    QList<hidStructInfo> list;
    for (const QString &path : paths) {
        auto it = records.constFind(path);
        if (it != records.constEnd())
            list.append(it.value());
    }
    return list;
}

} // namespace

void queueDeviceQuery(MainHidInterFace *hid, unsigned char cmd)
{
    HidReport report(cmd);
    hid->writeCmdData(report.data(), HidReport::Size);
}

void DDevicePage::onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName)
{
    if (strHidName.isEmpty())
        return;
    auto record = m_hidInfoMap.find(strCurrentHidPath);
    if (record == m_hidInfoMap.end())
        return;
    qCDebug(lcDevicePage).noquote() << "------------------------------------------ ****************************** "
                                       "[ onWaitForDataReturn_0x0d ] ****************************** "
                                       "-------------------------------------------- 01234";

    setReceiverName(*record, strCurrentHidPath, strHidName.toUtf8());
    const hidStructInfo info = *record;
    if (DDeviceKeyboardLink *link = m_linkMap.value(strCurrentHidPath)) {
        link->setHidInfo(info);
        link->startTimeSynchronize();
        if (MainHidInterFace *hid = link->getHidInterface())
            hid->updateInvalid24G_Hid(strHidName);
    }
    emit sig24GDongleIsInvalid(strCurrentHidPath, strHidName);

    // The receiver answered for itself: its keyboard went again before the
    // answer. Its row stays hidden.
    if (isReceiverAlone(info))
        return;
    DDeviceListItem *row = m_deviceItemMap.value(strCurrentHidPath);
    if (!row || !row->isHidden())
        return;
    row->setDeviceInfo(info.vid, info.pid, strCurrentHidPath, QString::fromLatin1(info.manufacturer),
                       QString::fromLatin1(info.product), QString::fromUtf8(info.hidName), info.type,
                       QString::fromLatin1(info.identity));
    row->show();
    m_isDeviceListBuilt = true;
    m_hidDeviceList = recordsInListOrder(m_hidPathList, m_hidInfoMap);
    emit sigHidDeviceListUpdate(m_hidDeviceList);
    followReceiverReport(strCurrentHidPath, true);
}

void DDevicePage::onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                                     int is24GValid, QString strCurrentSN)
{
    // A receiver without its keyboard has nothing to report.
    if (KeyboardMode == 1 && is24GValid == 1)
        return;
    // The gauge shows the current device only.
    if (strCurrentSN != m_currentDeviceSnInfo)
        return;

    BatteryItem *gauge = ui->label_ElectricityNum;
    if (ChargingStatus == 1 || ChargingStatus == 2) {
        ui->label_State->show();
        gauge->setShowPercent(false);
        if (ChargingStatus == 1) {
            // The animation runs on; only a new charge starts it from empty.
            if (!m_batteryTimer->isActive()) {
                m_batteryAnimationNum = 0;
                m_batteryTimer->start();
            }
        } else {
            m_batteryTimer->stop();
            gauge->setShowPercent(true);
            gauge->setElectricityNum(100);
        }
    } else {
        ui->label_State->hide();
        gauge->setShowPercent(true);
        m_batteryTimer->stop();
        gauge->setElectricityNum(Electricity);
    }

    ui->label_Mode->setText(KeyboardMode == 0 ? QStringLiteral("USB") : QStringLiteral("2.4G"));
    m_keyboardMode = KeyboardMode;
}

void DDevicePage::onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName)
{
    // The device on show is told by its path: several receivers may carry
    // keyboards of the same model.
    Q_UNUSED(strCurrentHidName)
    if (!m_hidPathList.contains(strCurrentHidPath))
        return;
    auto record = m_hidInfoMap.find(strCurrentHidPath);
    if (record == m_hidInfoMap.end() || !textIs(record->product, kReceiverAloneName))
        return;
    DDeviceKeyboardLink *link = m_linkMap.value(strCurrentHidPath);

    if (is24GValid != 1) {
        // The keyboard is back: ask for its light configuration, serial
        // number and, a moment later, its information; the answer to the
        // last one shows the receiver again.
        if (!isReceiverAlone(*record) || !link)
            return;
        // The page's transport stays as the last opening left it: the
        // receiver's is taken when the receiver is opened, after its
        // keyboard's information. (Taken now, the tip page would have a
        // transport, and settings would go to a device whose profile is not
        // loaded.)
        MainHidInterFace *receiverHid = link->getHidInterface();
        if (receiverHid)
            receiverHid->setDriverMode(true);
        // The page's mode is the shown device's: a receiver in the
        // background leaves it alone.
        if (isReceiverShownOrNothing(strCurrentHidPath))
            m_onboardMode = 0;
        link->setOnboardMode(0);
        if (MainHidInterFace *hid = receiverHid) {
            link->inquireLightConfig();
            queueDeviceQuery(hid, HidReport::CmdSerialNumber);
            const QPointer<DDeviceKeyboardLink> guardedLink(link);
            const QPointer<MainHidInterFace> guardedHid(hid);
            QTimer::singleShot(kInfoQueryDelayMs, this, [this, guardedLink, guardedHid, strCurrentHidPath] {
                // The receiver may have gone, or got another link, meanwhile.
                if (!guardedLink || !guardedHid || !m_hidPathList.contains(strCurrentHidPath)
                    || m_linkMap.value(strCurrentHidPath) != guardedLink
                    || guardedLink->getHidInterface() != guardedHid)
                    return;
                queueDeviceQuery(guardedHid, HidReport::CmdDeviceInfo);
            });
        }
        setReceiverName(*record, strCurrentHidPath, kReceiverWaitName);
        return;
    }

    // The keyboard behind the receiver is gone: an opening of the receiver
    // before this no longer holds (isOpenAsRecorded).
    ++m_keyboardLosses[strCurrentHidPath];
    setReceiverName(*record, strCurrentHidPath, kReceiverAloneName);
    const hidStructInfo info = *record;
    DDeviceListItem *row = m_deviceItemMap.value(strCurrentHidPath);
    if (!row || row->isHidden())
        return;

    if (link) {
        link->setHidInfo(info);
        if (MainHidInterFace *hid = link->getHidInterface())
            hid->setDriverMode(true);
        link->setOnboardMode(0);
    }
    if (isReceiverShownOrNothing(strCurrentHidPath))
        m_onboardMode = 0;

    emit sig24GDongleIsInvalid(strCurrentHidPath, QString::fromLatin1(kReceiverAloneName));
    row->hide();
    m_hidDeviceList = recordsInListOrder(m_hidPathList, m_hidInfoMap);
    emit sigHidDeviceListUpdate(m_hidDeviceList);

    // The page stops what it streams to the keyboard that went; whether
    // another device takes its place is decided from what is true then.
    if (currentHidPath() == strCurrentHidPath) {
        stopLightSync();
        if (link) {
            link->stopAllMacroThreads();
            link->stopTimeSynchronize();
        }
    }
    followReceiverReport(strCurrentHidPath, false);
}

void DDevicePage::followReceiverReport(const QString &receiverPath, bool keyboardBack)
{
    const HeldReceiverReport report{receiverPath, keyboardBack, m_userDeviceChoices};
    // A question, a file dialog or a wait holds the device changes: the
    // operation goes on with the device it began with, and the report is
    // decided after it. A receiver's newest report stands for its state.
    if (m_isWaitingForDevice) {
        qCDebug(lcDevicePage) << "receiver report held until the page's question or wait is over:" << receiverPath
                              << (keyboardBack ? "keyboard back" : "keyboard gone");
        auto sameReceiver = [&receiverPath](const HeldReceiverReport &held) {
            return held.receiverPath == receiverPath;
        };
        m_heldReceiverReports.erase(
            std::remove_if(m_heldReceiverReports.begin(), m_heldReceiverReports.end(), sameReceiver),
            m_heldReceiverReports.end());
        m_heldReceiverReports.append(report);
        return;
    }
    actOnReceiverReport(report);
}

bool DDevicePage::isFollowedReturn(const HeldReceiverReport &report) const
{
    // The receiver still has its keyboard and its row, and the user chose
    // no device after the report (a switch the page made itself meanwhile
    // does not count).
    return report.keyboardBack && canShowDevice(report.receiverPath)
           && !m_deviceItemMap.value(report.receiverPath)->isHidden() && report.userChoices == m_userDeviceChoices;
}

bool DDevicePage::isFollowedReturnHeld() const
{
    return std::any_of(m_heldReceiverReports.cbegin(), m_heldReceiverReports.cend(),
                       [this](const HeldReceiverReport &held) { return isFollowedReturn(held); });
}

bool DDevicePage::isReceiverShownOrNothing(const QString &receiverPath) const
{
    const QString shown = shownDevicePath();
    return shown.isEmpty() || shown == receiverPath;
}

bool DDevicePage::canShowDevice(const QString &path) const
{
    const auto record = m_hidInfoMap.constFind(path);
    return record != m_hidInfoMap.constEnd() && m_deviceItemMap.value(path) && !isReceiverAlone(*record)
           && !isWaitingForInformation(*record) && !hasGoneHandle(path) && !isGoneFromHeldList(path);
}

QString DDevicePage::deviceToShow(int preferredKind) const
{
    QString first;
    for (const QString &path : qAsConst(m_hidPathList)) {
        if (!canShowDevice(path))
            continue;
        if (preferredKind < 0 || m_hidInfoMap.value(path).type == preferredKind)
            return path;
        if (first.isEmpty())
            first = path;
    }
    return first;
}

void DDevicePage::showTipPage()
{
    // An unsaved light edit has no device to go to any more.
    clearLightConfigChanged();
    // No device shown: none is asked for its serial number.
    stopAskingSerial();
    m_isDeviceUnloaded = false;
    ui->label_currentProfileName->setText(tr("Profile 1"));
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_TipShow);
    on_pushButton_CloseKeyCustom_clicked();
    ui->pushButton_Custom->setChecked(true);
    m_currentHid = nullptr;
    ui->pushButton_PerformanceChang->hide();
}

void DDevicePage::actOnReceiverReport(const HeldReceiverReport &report)
{
    const QString &receiverPath = report.receiverPath;
    // A receiver unplugged meanwhile: its removal chose what is shown.
    const auto record = m_hidInfoMap.constFind(receiverPath);
    if (record == m_hidInfoMap.constEnd())
        return;

    if (report.keyboardBack) {
        if (!isFollowedReturn(report))
            return;
        // The loss put the receiver's link and transport in software mode
        // and stopped its light: it is opened afresh, also when it is still
        // the current row, unless it was opened since (by a removal, say).
        switchToDevice(receiverPath, SwitchCause::DeviceReport);
        return;
    }

    // Only the device on show (or nothing shown) is replaced, and only
    // while the receiver is still without its keyboard; a receiver in the
    // background losing its keyboard leaves the page where it is.
    if (!isReceiverAlone(*record) || !isReceiverShownOrNothing(receiverPath))
        return;
    const QString next = deviceToShow();
    if (next.isEmpty()) {
        showTipPage();
        return;
    }
    qCDebug(lcDevicePage).noquote() << "------------------------------------------ ****************************** "
                                       "[ m_oldDeviceItem = NULL  =>  0x01 2.4G] ****************************** "
                                       "-------------------------------------------- 6666";
    switchToDevice(next, SwitchCause::DeviceReport);
}

void DDevicePage::onSleepTimeSetSuccessful()
{
    // Only the current device's confirmation counts.
    if (sender() && sender() != m_currentLink)
        return;
    m_isSleepTimeSetSuccessful = true;
}

void DDevicePage::onTimerChangingBatteryNum()
{
    ui->label_ElectricityNum->setElectricityNum(m_batteryAnimationNum);
    ++m_batteryAnimationNum;
    if (m_batteryAnimationNum >= 100)
        m_batteryAnimationNum = 0;
}
