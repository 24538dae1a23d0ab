// The device topic: the device list and its rows, hot-plug, the links of
// the devices, the current device's views and switching between devices.
//
// Opening a device waits up to 1500 ms for its first answers, with the
// event loop running (user input held back). A device list that arrives in
// such a wait is queued and replayed once the page is done; a device switch
// asked for in a wait is ignored. A receiver's report of its keyboard gone
// or back is held instead, and decided after the wait
// (ddevicepage_status.cpp). A device whose serial number comes after its
// wait is opened when it comes (onLinkSerialNumberArrived); effect lists
// that come after it are taken then (onLinkEffectListsArrived).

#include "ddevicepage.h"
#include "ddevicepage_operation.h"

#include "cbnotice.h"
#include "colorwheeltool.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "dcustomlightlistitem.h"
#include "ddevicelistitem.h"
#include "devicepagelog.h"
#include "eventwait.h"
#include "dkeypage.h"
#include "dmouseconfigview.h"
#include "dmouselightpage.h"
#include "dmousepage.h"
#include "donboardpage.h"
#include "dperformancepage.h"
#include "hidreport.h"
#include "dchangekeypage.h"
#include "dmacrocmdpage.h"
#include "dkeycombinationpage.h"
#include "keyboardbutcustom.h"
#include "keyboardimagepage.h"
#include "keyboardpage.h"
#include "lightdealmain.h"
#include "mainhidinterface.h"
#include "mouselightdealmain.h"
#include "owedserials.h"
#include "pathsafetext.h"
#include "ui_ddevicepage.h"
#include "xmlinterface.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTimer>

#include <algorithm>
#include <utility>


namespace {
const char kInsertBanner[] = "------------------------------------------ ****************************** "
                             "Keyboard [ Insert ] ****************************** "
                             "--------------------------------------------";
const char kOutputBanner[] = "------------------------------------------ ****************************** "
                             "Keyboard [ OutPut ] ****************************** "
                             "--------------------------------------------";
// A device shown without its serial number is asked again this many times,
// this far apart (the first time at once).
constexpr int kSerialAsks = 5;
constexpr int kSerialAskIntervalMs = 1000;

// The link keeps the profile path in a fixed buffer of this many bytes.
constexpr int kProfilePathBytes = 256;

// How long the end of the program waits for a device's last commands.
constexpr int kLastWritesWaitMs = 500;

QString pathOf(const hidStructInfo &info)
{
    return QString::fromLatin1(info.hidPath);
}

QString nameOf(const hidStructInfo &info)
{
    return QString::fromUtf8(info.hidName);
}

QString firstPathMissingFrom(const QList<QString> &paths, const QList<QString> &others)
{
    for (const QString &path : paths) {
        if (!others.contains(path))
            return path;
    }
    return QString();
}

void logBanner(const char *suffix)
{
    qCDebug(lcDevicePage).noquote() << kOutputBanner << suffix;
}
} // namespace

QList<hidStructInfo> DDevicePage::getHidStructInfoList() const
{
    return m_hidDeviceList;
}

QString DDevicePage::currentHidPath() const
{
    return QString::fromLatin1(m_currentHidInfo.hidPath);
}

bool DDevicePage::isListChangeQueued() const
{
    return m_isWaitingForDevice || (!m_pendingListChanges.isEmpty() && !m_isReplayingListChanges);
}

bool DDevicePage::isShownDeviceGone() const
{
    if (!m_currentHid || !m_currentHid->isLoopRunning() || m_currentHid->isDeviceGone())
        return true;
    const QString path = currentHidPath();
    // A receiver whose keyboard went has nothing behind it to take a
    // setting (the switch to another device may be held meanwhile).
    const auto record = m_hidInfoMap.constFind(path);
    if (record != m_hidInfoMap.constEnd() && isReceiverAlone(*record))
        return true;
    // A removal that came while a question was open waits in the lists
    // held back.
    return isGoneFromHeldList(path);
}

bool DDevicePage::isGoneFromHeldList(const QString &path) const
{
    return std::any_of(m_pendingListChanges.cbegin(), m_pendingListChanges.cend(), [&](const PendingListChange &held) {
        return std::none_of(held.list.cbegin(), held.list.cend(),
                            [&](const hidStructInfo &info) { return pathOf(info) == path; });
    });
}

bool DDevicePage::hasGoneHandle(const QString &path) const
{
    const DDeviceKeyboardLink *link = m_linkMap.value(path);
    const MainHidInterFace *hid = link ? link->getHidInterface() : nullptr;
    return hid && hid->isDeviceGone();
}

bool DDevicePage::isStillShown(const QPointer<DDeviceKeyboardLink> &link, const QPointer<MainHidInterFace> &hid) const
{
    return link && hid && link == m_currentLink && hid == m_currentHid && !isShownDeviceGone();
}

bool DDevicePage::hasHeldChanges() const
{
    return !m_pendingListChanges.isEmpty() || m_heldProfileSwitch >= 0 || !m_heldReceiverReports.isEmpty()
           || m_isLateSerialHeld || !m_linkWithHeldLists.isNull();
}

bool DDevicePage::holdsDeviceChanges() const
{
    return m_isWaitingForDevice || m_deviceOperationDepth > 0 || m_isReplayingListChanges;
}

bool DDevicePage::hasHeldOperation() const
{
    return m_isWaitingForDevice || m_isOnboardDownloading || m_isMouse0x47Sending;
}

void DDevicePage::heldOperationEnded()
{
    if (!hasHeldOperation())
        emit sigHeldOperationsEnded();
}

void DDevicePage::replayPendingListChanges()
{
    if (holdsDeviceChanges())
        return;
    m_isReplayingListChanges = true;
    // A list is the scanner's whole picture at its moment: only the newest
    // one held counts (an older one would open a device that is gone
    // since). Its rows follow it when an arrival or removal was told with
    // any of them. What opening a device lets in meanwhile is held again
    // and taken on the next pass.
    while (!m_pendingListChanges.isEmpty()) {
        bool changed = false;
        for (const PendingListChange &held : qAsConst(m_pendingListChanges))
            changed = changed || !held.changes.isEmpty();
        const bool userChose = m_pendingListChanges.constFirst().userChoices != m_userDeviceChoices;
        QList<hidStructInfo> list = m_pendingListChanges.constLast().list;
        m_pendingListChanges.clear();
        keepReceiverReportsSince(list);
        m_arrivalsKeepShown = userChose;
        if (!updateHidDeviceList(list) && changed)
            followListedPaths();
        m_arrivalsKeepShown = false;
    }
    m_isReplayingListChanges = false;
    // The device shown whose serial number came meanwhile is opened, unless
    // the lists took the page elsewhere.
    if (std::exchange(m_isLateSerialHeld, false))
        openDeviceWithLateSerial();
    // The effect lists of the device shown that came meanwhile, while it is
    // still the device shown and loaded on that link (a load of it since
    // has read them).
    const QPointer<DDeviceKeyboardLink> listsLink = std::exchange(m_linkWithHeldLists, nullptr);
    if (listsLink && isLoadedOnLink(listsLink))
        takeLateEffectLists();
    // Then what the devices asked for meanwhile: the profile switch of the
    // device shown (dropped when that device is no longer listed and shown,
    // or is a receiver whose keyboard went), then the receivers' reports.
    if (m_heldProfileSwitch >= 0) {
        const int profileIndex = std::exchange(m_heldProfileSwitch, -1);
        const QPointer<QObject> link = std::exchange(m_heldProfileSwitchLink, nullptr);
        const QString shown = shownDevicePath();
        const auto record = m_hidInfoMap.constFind(shown);
        if (link && link == static_cast<QObject *>(m_currentLink) && record != m_hidInfoMap.constEnd()
            && !isReceiverAlone(*record) && static_cast<QObject *>(m_linkMap.value(shown)) == link)
            switchProfileFromDevice(profileIndex);
        else
            qCDebug(lcDevicePage) << "held profile switch to" << profileIndex << "dropped: its device is not shown";
    }
    // A report may open a device, with a wait or a question in which more
    // comes: what came then is replayed before the reports left. The
    // receiver that came back last is opened: one that came back before it
    // is not opened only to give way.
    while (!m_heldReceiverReports.isEmpty() && m_pendingListChanges.isEmpty() && m_heldProfileSwitch < 0) {
        const HeldReceiverReport report = m_heldReceiverReports.takeFirst();
        if (!report.keyboardBack || !isFollowedReturnHeld())
            actOnReceiverReport(report);
    }
}

void DDevicePage::keepReceiverReportsSince(QList<hidStructInfo> &list)
{
    // The list was scanned before these receivers reported their keyboard
    // gone or back: their records keep what they reported.
    for (hidStructInfo &info : list) {
        const auto reported = m_receiverNamesSinceList.constFind(pathOf(info));
        if (reported != m_receiverNamesSinceList.constEnd())
            setFixedText(info.hidName, reported->constData());
    }
    m_receiverNamesSinceList.clear();
}

void DDevicePage::setReceiverName(hidStructInfo &record, const QString &path, const QByteArray &name)
{
    setFixedText(record.hidName, name.constData());
    if (!m_pendingListChanges.isEmpty())
        m_receiverNamesSinceList.insert(path, name);
}

void DDevicePage::followListedPaths()
{
    // Removals first, then arrivals, each as the main window tells one.
    QString path;
    while (!(path = firstPathMissingFrom(m_knownHidPaths, m_hidPathList)).isEmpty()) {
        const int known = m_knownHidPaths.size();
        deviceRemoved(path);
        if (m_knownHidPaths.size() == known)
            break;
    }
    while (!(path = firstPathMissingFrom(m_hidPathList, m_knownHidPaths)).isEmpty()) {
        const int known = m_knownHidPaths.size();
        deviceArrived(path);
        if (m_knownHidPaths.size() == known)
            break;
    }
}

bool DDevicePage::updateHidDeviceList(QList<hidStructInfo> list)
{
    if (isListChangeQueued()) {
        qCDebug(lcDevicePage) << "device list queued while a device is being opened";
        m_pendingListChanges.append({list, {}, m_userDeviceChoices});
        // Receivers that report from now on are reported after this list.
        m_receiverNamesSinceList.clear();
        // The rows stay as they are until the list is replayed.
        return false;
    }
    DeviceOperation operation(this);
    QSet<QString> waitingReceivers;
    for (auto it = m_hidInfoMap.constBegin(); it != m_hidInfoMap.constEnd(); ++it)
        if (isWaitingForInformation(it.value()))
            waitingReceivers.insert(it.key());
    m_hidDeviceList = list;
    m_hidInfoMap.clear();

    bool built = false;
    if (m_isDeviceListBuilt) {
        m_hidPathList.clear();
        for (hidStructInfo info : list) {
            // A receiver waiting for its keyboard's information stays so: the
            // main window's list names it "Dongle" until the answer.
            if (waitingReceivers.contains(pathOf(info)) && isReceiverAlone(info))
                setFixedText(info.hidName, kReceiverWaitName);
            m_hidInfoMap.insert(pathOf(info), info);
            m_hidPathList.append(pathOf(info));
        }
        reopenLostDevices();
    } else {
        m_deviceItemList.clear();
        m_deviceItemMap.clear();
        m_hidPathList.clear();
        m_oldDeviceItem = nullptr;
        clearDeviceList();
        for (const hidStructInfo &info : list) {
            const QString path = pathOf(info);
            DDeviceListItem *row = addDeviceRow(info);
            row->setVisible(!isReceiverAlone(info));
            createDeviceLink(info);
            m_deviceItemMap.insert(path, row);
            m_hidInfoMap.insert(path, info);
            m_hidPathList.append(path);
            m_isDeviceListBuilt = true;
            m_knownHidPaths = m_hidPathList;
        }

        const QString first = deviceToShow();
        if (!first.isEmpty())
            m_deviceItemMap.value(first)->updateTheme();
        loadCurrentDevice();
        // The page ends on the first device of the other kind, when one can
        // be shown.
        if (m_oldDeviceItem) {
            const int currentKind = m_oldDeviceItem->getDeviceType();
            const QString other = deviceToShow(1 - currentKind);
            if (!other.isEmpty() && m_hidInfoMap.value(other).type != currentKind)
                switchToDevice(other, SwitchCause::Page);
        }
        built = true;
    }

    emit sigHidDeviceListUpdate(list);

    // The key area shows the current device while it can be shown; with no
    // device to show, the tip page. (Rows follow a refreshed list only
    // through the arrivals and removals told after it.)
    if (deviceToShow().isEmpty())
        showTipPage();
    else if (m_oldDeviceItem && canShowDevice(m_oldDeviceItem->getHidPath()))
        ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
    return built;
}

void DDevicePage::reopenLostDevices()
{
    // A device pulled out and put back between two scans keeps its path, so
    // the lists show no change; its old link only has a dead handle. It is
    // removed and added again, and gets a new link. Until then it cannot be
    // shown: the removal of one does not choose another on its dead handle.
    QList<QString> lost;
    for (const QString &path : qAsConst(m_hidPathList))
        if (hasGoneHandle(path) && m_knownHidPaths.contains(path))
            lost.append(path);
    for (const QString &path : qAsConst(lost)) {
        qCDebug(lcDevicePage) << "device back under the same path:" << path;
        const hidStructInfo info = m_hidInfoMap.value(path);
        deviceRemoved(path);
        m_hidInfoMap.insert(path, info);
        deviceArrived(path);
    }
}

void DDevicePage::hidDeviceConnectChanged(bool isInsert, QString hidPath)
{
    Q_UNUSED(hidPath)
    if (isListChangeQueued()) {
        if (m_pendingListChanges.isEmpty())
            m_pendingListChanges.append({m_hidDeviceList, {}, m_userDeviceChoices});
        m_pendingListChanges.last().changes.append(isInsert);
        return;
    }
    DeviceOperation operation(this);
    if (isInsert)
        deviceArrived();
    else
        deviceRemoved();
}

void DDevicePage::deviceArrived(const QString &knownPath)
{
    qCDebug(lcDevicePage).noquote() << kInsertBanner;
    if (!m_isDeviceListBuilt) {
        // The last row went in the same scan (an unplug and replug on a new
        // path): the rows are built again from the latest list, or the
        // device would have no row and never open.
        updateHidDeviceList(m_hidDeviceList);
        return;
    }
    if (m_hidPathList.size() == 1 && m_deviceItemMap.contains(m_hidPathList.first())) {
        m_isLightTabShown = false;
        const hidStructInfo info = m_hidInfoMap.value(m_hidPathList.first());
        createDeviceLink(info);
        switchToDevice(pathOf(info), SwitchCause::Page);
        return;
    }

    // The new device: the first listed path the page did not know.
    const QString path = knownPath.isEmpty() ? firstPathMissingFrom(m_hidPathList, m_knownHidPaths) : knownPath;
    if (path.isEmpty())
        return;
    m_knownHidPaths.append(path);
    qCDebug(lcDevicePage).noquote() << "------------------------------------------ Insert---HidPath FindHidPath:"
                                    << path;

    const hidStructInfo info = m_hidInfoMap.value(path);
    DDeviceListItem *row = addDeviceRow(info);
    row->updateTheme();
    // A receiver without its keyboard has a hidden row, as in the first
    // list: its keyboard's return shows it.
    row->setVisible(!isReceiverAlone(info));
    createDeviceLink(info);
    m_deviceItemMap.insert(path, row);

    // A device the user chose while the arrival was held stays shown.
    if (!m_oldDeviceItem || m_oldDeviceItem->isHidden()
        || (!m_arrivalsKeepShown && m_oldDeviceItem->getDeviceType() != info.type))
        switchToDevice(path, SwitchCause::Page);
}

void DDevicePage::deviceRemoved(const QString &knownPath)
{
    qCDebug(lcDevicePage).noquote() << kOutputBanner;
    // The device gone: the first known path no longer listed.
    const QString path = knownPath.isEmpty() ? firstPathMissingFrom(m_knownHidPaths, m_hidPathList) : knownPath;
    if (path.isEmpty())
        return;
    m_knownHidPaths.removeAll(path);
    qCDebug(lcDevicePage).noquote() << "------------------------------------------OutPut---HidPath FindHidPath:"
                                    << path;

    if (m_keyboardPage)
        m_keyboardPage->closeKeyTool();
    DDeviceKeyboardLink *link = m_linkMap.value(path);
    if (link) {
        link->stopTimeSynchronize();
        if (MainHidInterFace *hid = link->getHidInterface()) {
            hid->closeHid();
            hid->quit();
        }
        if (m_currentHid == link->getHidInterface())
            m_currentHid = nullptr;
    }
    logBanner(" AAAA");

    DDeviceListItem *row = m_deviceItemMap.value(path);
    const int removedKind = row ? row->getDeviceType() : m_hidInfoMap.value(path).type;
    if (m_oldDeviceItem && m_oldDeviceItem->getHidPath() == path) {
        emit sigUsbHidConnectIsInvalid();
        logBanner(" BBBB");
        if (m_selectedKeyButton) {
            m_selectedKeyButton->setSelected(false, true);
            m_selectedKeyButton = nullptr;
        }
        m_isLightTabShown = false;
        // An unsaved light edit has no device to go to any more.
        clearLightConfigChanged();
        m_onboardMode = 0;
        on_pushButton_CloseKeyCustom_clicked();
        on_pushButton_CloseLedCustom_clicked();
        stopLightSync();
        if (link)
            link->stopAllMacroThreads();
        m_oldDeviceItem = nullptr;
        removeDeviceRow(path);
        logBanner(" CCCC");

        // A device of the same kind, else the first that can be shown; with
        // none, the tip page (a receiver without its keyboard, or one still
        // waiting for its information, cannot be shown).
        const QString next = deviceToShow(removedKind);
        if (!next.isEmpty())
            switchToDevice(next, SwitchCause::Page);
        if (!m_oldDeviceItem) {
            if (m_hidPathList.isEmpty()) {
                m_currentLink = nullptr;
                m_hidDeviceList.clear();
            }
            showTipPage();
        }
        logBanner(" DDDD");
        return;
    }

    logBanner(" EEEE");
    removeDeviceRow(path);
    logBanner(" FFF");
    bool kindRemains = false;
    for (const QString &p : qAsConst(m_hidPathList))
        kindRemains = kindRemains || m_hidInfoMap.value(p).type == removedKind;
    logBanner(" GGG");
    if (!kindRemains) {
        if (removedKind == 0) {
            m_lightDealMain->stopAllThreads();
            m_lightDealMain->setMusicRhythmEnabled(false);
            m_lightDealMain->setLightSynchronize(false);
        } else {
            m_mouseLightDealMain->stopAllThreads();
            m_mouseLightDealMain->setLightSynchronize(false);
        }
    }
    logBanner(" HHHH");
}

void DDevicePage::removeDeviceRow(const QString &path)
{
    DDeviceListItem *row = m_deviceItemMap.value(path);
    if (row) {
        m_deviceItemList.removeAll(row);
        if (m_oldDeviceItem == row)
            m_oldDeviceItem = nullptr;
        for (int i = m_deviceListLayout->count() - 1; i >= 0; --i) {
            if (m_deviceListLayout->itemAt(i)->widget() == row) {
                delete m_deviceListLayout->takeAt(i);
                break;
            }
        }
        row->setParent(nullptr);
        delete row;
    }
    m_deviceItemMap.remove(path);
    m_hidInfoMap.remove(path);
    // The upgraded device went again before its number was written back.
    if (m_isAwaitingUpgradedDevice && m_upgradedLink && m_linkMap.value(path) == m_upgradedLink)
        endUpgradeHandOver(UpgradedDeviceGone);
    // The link stays alive (closed): queued reports may still name it.
    m_linkMap.remove(path);
    if (m_deviceItemMap.isEmpty()) {
        m_isDeviceListBuilt = false;
        m_isCurrentDeviceLoaded = false;
    }
}

void DDevicePage::loadCurrentDevice()
{
    if (m_hidDeviceList.isEmpty()) {
        showTipPage();
        return;
    }
    if (m_isCurrentDeviceLoaded)
        return;
    if (m_isWaitingForDevice) {
        qCDebug(lcDevicePage) << "device load ignored while a device is being opened";
        return;
    }
    DeviceOperation operation(this);
    m_oldDeviceItem = m_deviceItemMap.value(deviceToShow());
    if (!m_oldDeviceItem) {
        showTipPage();
        return;
    }
    m_isCurrentDeviceLoaded = m_isCurrentDeviceShown = true;
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
    for (DDeviceListItem *row : qAsConst(m_deviceItemList))
        row->setSelected(row == m_oldDeviceItem);

    deleteKeyboardViews();
    deleteMouseViews();
    const QString path = m_oldDeviceItem->getHidPath();
    const hidStructInfo info = m_hidInfoMap.value(path);
    if (info.type == 0)
        buildKeyboardViews(info);
    else
        buildMouseViews(info);

    ui->pushButton_Custom->setChecked(true);
    ui->label_ProductName->setText(m_oldDeviceItem->getProductName());
    ui->label_DeviceName->setText(m_oldDeviceItem->getLikeName());
    m_currentHidInfo = info;
    m_currentLink = m_linkMap.value(path);
    m_currentHid = m_currentLink ? m_currentLink->getHidInterface() : nullptr;

    onInitLoadHid(nameOf(info), 0);
    noteDeviceOpened();
    handProfileToKeyboardView();
    on_pushButton_CloseKeyCustom_clicked();
}

void DDevicePage::clearDeviceList()
{
    m_deviceListLayout = ui->horizontalLayout_24;
    const int n = m_deviceListLayout->count() - 1;
    for (int i = 0; i < n; ++i) {
        QLayoutItem *item = m_deviceListLayout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

void DDevicePage::stopLightSync()
{
    ui->checkBox_LightSynchronize->setChecked(false);
    m_lightDealMain->stopAllThreads();
    m_lightDealMain->setMusicRhythmEnabled(false);
    m_mouseLightDealMain->stopAllThreads();
    if (m_currentHidInfo.type == 0)
        m_lightDealMain->setLightSynchronize(false);
    else if (m_currentHidInfo.type == 1)
        m_mouseLightDealMain->setLightSynchronize(false);
}

void DDevicePage::stopAllDevices()
{
    m_lightDealMain->stopAllThreads();
    m_mouseLightDealMain->stopAllThreads();
    detachViewsFromEngines();
    for (DDeviceKeyboardLink *link : qAsConst(m_linkMap)) {
        link->stopTimeSynchronize();
        // What was sent last (a light effect saved on the way out) reaches
        // the device before the program ends.
        if (MainHidInterFace *hid = link->getHidInterface())
            hid->waitForCommandsWritten(kLastWritesWaitMs);
    }
}

DDeviceListItem *DDevicePage::addDeviceRow(const hidStructInfo &info)
{
    auto *row = new DDeviceListItem(ui->scrollAreaWidgetContents);
    row->setDeviceInfo(info.vid, info.pid, pathOf(info), QString::fromLatin1(info.manufacturer),
                       QString::fromLatin1(info.product), nameOf(info), info.type,
                       QString::fromLatin1(info.identity));
    m_deviceListLayout = ui->horizontalLayout_24;
    m_deviceListLayout->insertWidget(m_deviceListLayout->count() - 1, row);
    connect(row, &DDeviceListItem::sigDeviceItemPressed, this, &DDevicePage::onDeviceItemPressed);
    m_deviceItemList.append(row);
    return row;
}

// ---- Links ---------------------------------------------------------------

QString DDevicePage::profilePathFor(const QString &model, const QString &serial) const
{
    // A device without a model name or serial number has no file of its
    // own: it would share one with every other such device.
    if (model.isEmpty() || serial.isEmpty())
        return QString();
    const QString path = DDataManager::getInstance()->getUserConfigDir() + QLatin1Char('/') + pathSafeText(model)
                         + QLatin1Char('/') + pathSafeText(serial) + QStringLiteral("/qarvixProFile.xml");
    if (path.toLocal8Bit().size() >= kProfilePathBytes) {
        qCWarning(lcDevicePage) << "profile path too long for the device link:" << path;
        return QString();
    }
    return path;
}

DDevicePage::LinkWaitEnd DDevicePage::waitForLink(DDeviceKeyboardLink *link)
{
    if (!link)
        return LinkWaitEnd::OutOfTime;
    const QString path = m_linkMap.key(link);
    QPointer<DDeviceKeyboardLink> guarded(link);
    auto answered = [&guarded] { return guarded && guarded->isLightTypeListReceived(); };
    // A device unplugged (before or during the wait) will not answer: its
    // handle says so, and so does the main window's scan, held back by the
    // wait. A failed read does not: the device may answer the next one.
    auto unplugged = [&] {
        const MainHidInterFace *hid = guarded ? guarded->getHidInterface() : nullptr;
        return !guarded || (hid && hid->isDeviceGone()) || (!path.isEmpty() && isGoneFromHeldList(path));
    };
    if (!answered() && !unplugged() && !m_unansweredLinks.contains(link)) {
        DeviceChangesHold hold(this);
        processEventsUntil(m_elapsedTimer, m_linkWaitMs, QEventLoop::ExcludeUserInputEvents,
                           [&] { return answered() || unplugged(); });
    }
    // A device unplugged after it answered is gone all the same.
    LinkWaitEnd end = LinkWaitEnd::OutOfTime;
    if (unplugged()) {
        end = LinkWaitEnd::Unplugged;
        qCDebug(lcDevicePage) << "device unplugged while it was waited for:" << path;
    } else if (answered()) {
        end = LinkWaitEnd::Answered;
    } else if (!m_unansweredLinks.contains(link)) {
        qCDebug(lcDevicePage) << "device did not answer within" << m_linkWaitMs << "ms";
        m_unansweredLinks.append(link);
    }
    if (guarded)
        m_linkWaitEnds.insert(link, end);
    return end;
}

void DDevicePage::onLinkSerialNumberArrived(DDeviceKeyboardLink *link)
{
    // A device opened beside the one shown whose number came after its
    // wait gets its profile file now: its key functions and its own light
    // reports follow its profile, not only once it is shown.
    const QString path = pathOf(link->hidInfo());
    if (link->profileFile().isEmpty() && !link->getCurrentSN().isEmpty() && m_linkMap.value(path) == link
        && m_hidInfoMap.contains(path))
        giveLinkItsProfile(link, m_hidInfoMap.value(path));
    if (link != m_linkAwaitingSerial || link->getCurrentSN().isEmpty())
        return;
    // A question, a file dialog or a wait goes on with the device it began
    // with: the device is opened once it is over.
    if (holdsDeviceChanges()) {
        qCDebug(lcDevicePage) << "late serial number held until the page's question or wait is over";
        m_isLateSerialHeld = true;
        return;
    }
    openDeviceWithLateSerial();
}

void DDevicePage::onLinkEffectListsArrived(DDeviceKeyboardLink *link)
{
    if (!isLoadedOnLink(link))
        return;
    // A question, a file dialog or a wait goes on with what it began with:
    // the lists are taken once it is over.
    if (holdsDeviceChanges()) {
        qCDebug(lcDevicePage) << "effect lists held until the page's question or wait is over";
        m_linkWithHeldLists = link;
        return;
    }
    takeLateEffectLists();
}

bool DDevicePage::isLoadedOnLink(const DDeviceKeyboardLink *link) const
{
    const QString path = shownDevicePath();
    return link && link == m_currentLink && m_currentHid && link->getHidInterface() == m_currentHid
           && !m_isDeviceUnloaded && !path.isEmpty() && path == currentHidPath() && m_linkMap.value(path) == link;
}

void DDevicePage::openDeviceWithLateSerial()
{
    const QPointer<DDeviceKeyboardLink> link = std::exchange(m_linkAwaitingSerial, nullptr);
    const QString path = shownDevicePath();
    if (!link || link != m_currentLink || m_currentHid || path.isEmpty() || path != currentHidPath()
        || m_linkMap.value(path) != link || !canShowDevice(path))
        return;
    qCDebug(lcDevicePage) << "serial number came after the wait; opening the device:" << path;
    switchToDevice(path, SwitchCause::Page);
}

void DDevicePage::showDeviceNotLoaded()
{
    m_isDeviceUnloaded = true;
    // The device loaded before keeps its files to itself: the page and its
    // sub-pages hold no profile, on-board or custom-light file of it, no
    // transport, key or assignment of it.
    m_profileXmlPath.clear();
    m_customKeyCodeList.clear();
    m_mouseKeyMap.clear();
    m_selectKeyDec = -1;
    m_selectKeyChar.clear();
    m_onboardMode = 0;
    delete m_onboardPage;
    m_onboardPage = nullptr;
    m_onboardListPath.clear();
    for (QString &path : m_onboardXmlPath)
        path.clear();
    m_onboardListMap.clear();
    m_onboardSelectKeyDec = -1;
    {
        const QSignalBlocker blocker(ui->comboBox_OnboardProfile);
        ui->comboBox_OnboardProfile->clear();
    }
    clearCustomLightList();
    m_customLightItems.clear();
    m_selectedCustomLight = nullptr;
    const QByteArray macros = m_macroXmlPath.toLocal8Bit();
    for (int id : kKeyPageFunctionIds) {
        DKeyPage *page = keyPageOfFunction(id);
        page->setHidAndXmlInterface(nullptr, m_xml);
        page->setXmlPaths(macros.constData(), "");
    }
    m_performancePage->setHidAndXmlInterface(nullptr, m_xml);
    m_performancePage->setXmlPaths(m_macroXmlPath, QString());
    m_colorWheelTool->setProfile(QString(), m_xml, m_currentProfileIndex);
    m_mouseConfigView->setXmlInfo(QString(), m_xml);
    if (m_mousePage)
        m_mousePage->setXmlPath(QString());
    if (m_mouseLightPage)
        m_mouseLightPage->setXmlInfo(QString(), m_xml);
    if (m_keyboardPage)
        m_keyboardPage->setProfileContext("", macros.constData(), m_xml);

    // Nothing to edit is shown: the panels, the mode and on-board frames,
    // the tools and the status of the device loaded before go until this
    // one is loaded; the tabs and the profile name say why.
    m_isLightTabShown = false;
    m_stopPageIndexp = 0;
    for (QWidget *area : {static_cast<QWidget *>(ui->frame_Custom), static_cast<QWidget *>(ui->frame_HidDeviceTypeChang),
                          static_cast<QWidget *>(ui->stackedWidget_Onboard),
                          static_cast<QWidget *>(ui->frame_OnboardProfile),
                          static_cast<QWidget *>(ui->frame_OnboardDownload), static_cast<QWidget *>(ui->lightOperateFrame),
                          static_cast<QWidget *>(ui->frame_6), static_cast<QWidget *>(ui->frame_StatusShow)})
        area->hide();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    ui->pushButton_AppMode->setChecked(true);
    ui->pushButton_Custom->setChecked(true);
    showCurrentProfileName(unloadedDeviceText());
}

void DDevicePage::startAskingSerial()
{
    m_linkAwaitingSerial = m_currentLink;
    m_serialAsksLeft = kSerialAsks;
    m_serialAskTimer->start(0);
}

void DDevicePage::stopAskingSerial()
{
    m_linkAwaitingSerial = nullptr;
    m_serialAskTimer->stop();
}

void DDevicePage::askSerialAgain()
{
    const QPointer<DDeviceKeyboardLink> link = m_linkAwaitingSerial;
    // Asked no more: the device is no longer the one shown, or is loaded.
    if (!link || link != m_currentLink || m_currentHid || !m_isDeviceUnloaded
        || shownDevicePath() != currentHidPath())
        return;
    // Its number came: the page opens it (now or after its question).
    if (!link->getCurrentSN().isEmpty())
        return;
    MainHidInterFace *hid = link->getHidInterface();
    // A device gone is removed by the next device list.
    if (!hid || hid->isDeviceGone())
        return;
    // A question, a dialog or a wait goes on with what it began with.
    if (holdsDeviceChanges()) {
        m_serialAskTimer->start(kSerialAskIntervalMs);
        return;
    }
    if (m_serialAsksLeft > 0 && hid->isLoopRunning()) {
        --m_serialAsksLeft;
        qCDebug(lcDevicePage) << "device shown has no serial number; asked again:" << shownDevicePath();
        // Its transport passes on the first answer after the lost one. A
        // link that asks again itself (its model is owed a number) is not
        // asked twice.
        if (!link->isAskingSerial())
            queueDeviceQuery(hid, HidReport::CmdSerialNumber);
        m_serialAskTimer->start(kSerialAskIntervalMs);
        return;
    }
    qCWarning(lcDevicePage) << "device shown does not answer; not loaded:" << shownDevicePath();
    showCurrentProfileName(unloadedDeviceText());
    m_notice->showNotice(unloadedDeviceText(), noticePosition());
}

bool DDevicePage::refuseUnloadedDevice()
{
    if (!m_isDeviceUnloaded)
        return false;
    qCDebug(lcDevicePage) << "refused: the device shown is not loaded";
    m_notice->showNotice(unloadedDeviceText(), noticePosition());
    return true;
}

QString DDevicePage::unloadedDeviceText() const
{
    return m_serialAskTimer->isActive() ? tr("Loading...") : tr("The device does not answer, please plug it in again");
}

void DDevicePage::createDeviceLink(hidStructInfo info)
{
    const QString path = pathOf(info);
    DDeviceKeyboardLink *link = m_linkMap.value(path);
    const bool made = !link;
    if (made) {
        ++m_linkCounter;
        link = new DDeviceKeyboardLink(m_linkCounter, nullptr);
        m_allLinks.append(link);
        // What a keyboard does to its own light and profile concerns the
        // page only while that keyboard is the one shown: another device's
        // report would act on the shown device's profile and edits.
        connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this, [this, link](int profileIndex) {
            if (link == m_currentLink)
                onCustomEventChangProfile(profileIndex);
        });
        connect(link, &DDeviceKeyboardLink::sigMouseTriggeredDPIkey, this, &DDevicePage::onMouseTriggeredDPIkey);
        connect(link, &DDeviceKeyboardLink::sigMouseActivatesSniperKey, this,
                &DDevicePage::onMouseActivatesSniperKey);
        connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, this, &DDevicePage::onRuningOnboard0x19Cmd);
        connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, this, &DDevicePage::onRuningOnboard0x18Cmd);
        connect(link, &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd, this, &DDevicePage::onQN9080Recv0x0bCmd);
        connect(link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus, this,
                &DDevicePage::onRuningOnboardDownloadStatus);
        connect(link, &DDeviceKeyboardLink::sigRuningMouse0x47Cmd, this, &DDevicePage::onRuningMouse0x47Cmd);
        connect(link, &DDeviceKeyboardLink::sigCloseWindowForThis, this,
                &DDevicePage::sigCloseWindowForThis_DevicePage);
        connect(link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity, this,
                &DDevicePage::onSendChargingStatusAndElectricity);
        connect(link, &DDeviceKeyboardLink::sigDongleStatus, this, &DDevicePage::onDongleStatus);
        connect(link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d, this, &DDevicePage::onWaitForDataReturn_0x0d);
        connect(link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful, this, &DDevicePage::onSleepTimeSetSuccessful);
        connect(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, this,
                [this, link](int hidType, int ledType) {
                    if (link == m_currentLink)
                        onLightConfigHaveChanged_HidSend(hidType, ledType);
                });
        connect(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09, this,
                [this, link](int hidType, int ledType, int usingCustomIndex) {
                    if (link == m_currentLink)
                        onCustomLight_ConfigHaveChanged_HidSend0x09(hidType, ledType, usingCustomIndex);
                });
        connect(link, &DDeviceKeyboardLink::sigRecveSleepTimeAndUpdatePerformancePage, this,
                &DDevicePage::onRecveSleepTimeAndUpdatePerformancePage);
        connect(link, &DDeviceKeyboardLink::sigRecvedLcdScreenBack_Response01, this,
                &DDevicePage::onRecvedLcdScreenBack_Response01);
        connect(link, &DDeviceKeyboardLink::sigSerialNumberArrived, this, [this, link] {
            followUpgradedDevice(link);
            onLinkSerialNumberArrived(link);
        });
        connect(link, &DDeviceKeyboardLink::sigSerialNumberWritten, this, [this, link] { followUpgradedDevice(link); });
        connect(link, &DDeviceKeyboardLink::sigEffectListsArrived, this,
                [this, link] { onLinkEffectListsArrived(link); });
        connect(link, &DDeviceKeyboardLink::sigSerialNumberLost, this, [this, link] {
            if (m_isAwaitingUpgradedDevice && link == m_upgradedLink)
                endUpgradeHandOver(UpgradeOutOfTime);
        });
        m_linkMap.insert(path, link);
    }

    // The upgraded device back at its own path: this is its link (at
    // another path its number tells, followUpgradedDevice). Another model,
    // or its model at another firmware version, come to that path is
    // another device: the hand-over goes on.
    if (made && m_isAwaitingUpgradedDevice && !m_upgradedLink && path == m_upgradeAwaited.path
        && isUpgradedDeviceRecord(info))
        m_upgradedLink = link;
    link->openHidDevice(info);
    waitForLink(link);

    giveLinkItsProfile(link, info);
    // A device of a model that is owed a number (an upgraded one, back
    // perhaps) is asked again for its number whether shown or not: its
    // transport passes on only the first answer, which may have been lost.
    if (link->getCurrentSN().isEmpty() && !isReceiverAlone(info)
        && OwedSerials::instance()->isOwedTo(nameOf(info)))
        link->askSerialAgain(kSerialAsks, kSerialAskIntervalMs);
}

void DDevicePage::giveLinkItsProfile(DDeviceKeyboardLink *link, const hidStructInfo &info)
{
    const QString serial = link->getCurrentSN();
    if (isReceiverAlone(info))
        return;
    const QString profilePath = profilePathFor(nameOf(info), serial);
    if (profilePath.isEmpty()) {
        qCWarning(lcDevicePage) << "no profile file for" << nameOf(info) << "serial" << serial;
        return;
    }
    // The page's own profile path stays the current device's: a device
    // opened beside it must not take its edits.
    link->setProfileStore(m_xml, profilePath.toLocal8Bit().constData());
}

void DDevicePage::loadDevice(hidStructInfo info)
{
    if (isReceiverAlone(info))
        return;
    if (m_oldDeviceItem) {
        if (m_keyboardPage)
            detachViewsFromEngines();
        qDeleteAll(m_customLightItems);
        m_customLightItems.clear();
        m_selectedCustomLight = nullptr;
        const bool keyboard = info.type == 0;
        if (info.type != m_oldDeviceItem->getDeviceType()) {
            if (keyboard) {
                m_lightDealMain->setLightSynchronize(false);
                deleteMouseViews();
                m_lightDealMain->setUiRefreshEnabled(true);
                m_mouseLightDealMain->setUiRefreshEnabled(false);
            } else {
                m_mouseLightDealMain->setLightSynchronize(false);
                deleteKeyboardViews();
                m_lightDealMain->setUiRefreshEnabled(false);
                m_mouseLightDealMain->setUiRefreshEnabled(true);
            }
        } else if (keyboard) {
            m_lightDealMain->setLightSynchronize(false);
            deleteKeyboardViews();
        } else {
            m_mouseLightDealMain->setLightSynchronize(false);
            deleteMouseViews();
        }
    } else {
        deleteKeyboardViews();
        deleteMouseViews();
    }
    delete m_keyboardContainer;
    m_keyboardContainer = nullptr;

    if (info.type == 0) {
        buildKeyboardViews(info);
        if (!m_oldDeviceItem) {
            m_lightDealMain->setUiRefreshEnabled(true);
            m_mouseLightDealMain->setUiRefreshEnabled(false);
        }
    } else {
        buildMouseViews(info);
        if (!m_oldDeviceItem) {
            m_lightDealMain->setUiRefreshEnabled(false);
            m_mouseLightDealMain->setUiRefreshEnabled(true);
        }
    }

    m_currentHidInfo = info;
    m_currentLink = m_linkMap.value(pathOf(info));
    m_currentHid = m_currentLink ? m_currentLink->getHidInterface() : nullptr;
    if (m_currentHid)
        m_currentHid->setDeviceType(info.type);
    for (DDeviceKeyboardLink *link : qAsConst(m_linkMap)) {
        link->setOnboardMode(0);
        if (MainHidInterFace *hid = link->getHidInterface())
            hid->setDriverMode(1);
    }
}

// ---- Views ---------------------------------------------------------------

void DDevicePage::detachViewsFromEngines()
{
    // The engines must not keep buttons of a view that goes (the links
    // keep key positions only).
    m_lightDealMain->clearKeyButtons();
    m_mouseLightDealMain->clearLightButtons();
}

void DDevicePage::deleteKeyboardViews()
{
    if (m_keyboardPage || m_keyboardImagePage)
        detachViewsFromEngines();
    m_selectedKeyButton = nullptr;
    delete m_keyboardPage;
    m_keyboardPage = nullptr;
    delete m_keyboardImagePage;
    m_keyboardImagePage = nullptr;
}

void DDevicePage::deleteMouseViews()
{
    if (m_mouseLightPage)
        m_mouseLightDealMain->clearLightButtons();
    delete m_mousePage;
    m_mousePage = nullptr;
    delete m_mouseLightPage;
    m_mouseLightPage = nullptr;
}

void DDevicePage::buildKeyboardViews(const hidStructInfo &info)
{
    delete m_keyboardContainer;
    m_keyboardContainer = nullptr;
    const QString model = nameOf(info);
    const HidListItem item = DDataManager::getInstance()->getHidListMap().value(model);
    m_keyboardContainer = new QWidget(ui->hidDeviceShowFrame);
    m_keyboardContainer->setFixedSize(item.SizeWidth + 20, item.SizeHeight + 20);
    m_keyboardImagePage = new keyboardImagePage(m_keyboardContainer);
    m_keyboardPage = new keyboardPage(m_keyboardContainer);
    connect(m_keyboardPage, &keyboardPage::sigKeyboardAlreadyLoad, this, &DDevicePage::onKeyboardAlreadyLoad_Over);
    connect(m_keyboardPage, &keyboardPage::sigUpdateCustomLight, this, &DDevicePage::onUpdateCustomLight);
    connect(m_keyboardPage, &keyboardPage::sigKeyboardClicked, this, &DDevicePage::onKeyboardClicked);
    connect(m_keyboardPage, &keyboardPage::sigKeyboardClicked_Special, this,
            &DDevicePage::onKeyboardClicked_Special);

    auto *stack = new QStackedLayout;
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(m_keyboardImagePage);
    stack->addWidget(m_keyboardPage);
    m_keyboardContainer->setLayout(stack);
    ui->hidDeviceShowFrame->layout()->addWidget(m_keyboardContainer);
    // The keys lie over the picture.
    m_keyboardPage->raise();
    m_keyboardImagePage->lower();

    const int keyCount = DDataManager::getInstance()->getKeyNumMap().value(model);
    m_keyboardImagePage->setDeviceModel(model, keyCount);
    m_keyboardPage->setDeviceModel(model, keyCount);
}

void DDevicePage::buildMouseViews(const hidStructInfo &info)
{
    const QString model = nameOf(info);
    m_mousePage = new DMousePage(model, ui->hidDeviceShowFrame);
    connect(m_mousePage, &DMousePage::sigMouseButtonClicked, this, &DDevicePage::onMouseButtonClicked);
    connect(m_mousePage, &DMousePage::sigMouseInfoAlreadyLoad, this, &DDevicePage::onMouseInfoAlreadyLoad);
    ui->hidDeviceShowFrame->layout()->addWidget(m_mousePage);
    m_mousePage->setKeyNameMap(m_keyNameMap);
    m_mousePage->setXmlInterface(m_xml);
    m_mousePage->loadMouseInfo(model);

    m_mouseLightPage = new DMouseLightPage(model, ui->mouseLightFrame);
    connect(m_mouseLightPage, &DMouseLightPage::sigScrollLinkStatus, this, &DDevicePage::onScrollLinkStatus);
    connect(m_mouseLightPage, &DMouseLightPage::sigLogoLinkStatus, this, &DDevicePage::onLogoLinkStatus);
    connect(m_mouseLightPage, &DMouseLightPage::sigSelectMouseLightType, this, &DDevicePage::onSelectMouseLightType);
    ui->mouseLightFrame->layout()->addWidget(m_mouseLightPage);
    m_mouseLightPage->loadMouseInfo(model);
}

void DDevicePage::handProfileToKeyboardView()
{
    if (!m_oldDeviceItem || m_oldDeviceItem->getDeviceType() != 0 || !m_keyboardPage)
        return;
    m_keyboardPage->setProfileContext(m_profileXmlPath.toLocal8Bit().constData(),
                                      m_macroXmlPath.toLocal8Bit().constData(), m_xml);
    m_keyboardPage->setCurrentProfileIndex(m_currentProfileIndex);
    m_keyboardPage->setKeyCaptionMap(m_keyNameMap);
}

// ---- Switching devices ---------------------------------------------------

void DDevicePage::onDeviceItemPressed()
{
    auto *row = qobject_cast<DDeviceListItem *>(sender());
    if (row)
        switchToDevice(row->getHidPath(), SwitchCause::Row);
}

void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    switchToDevice(hidPath, SwitchCause::Card);
}

void DDevicePage::switchToDevice(const QString &hidPath, SwitchCause cause)
{
    const bool usersChoice = cause == SwitchCause::Row || cause == SwitchCause::Card;
    // The user's press on the current row changes nothing; the page and the
    // devices open a device unless it is open as its records say.
    auto nothingToOpen = [&](const DDeviceListItem *row) {
        return !row || (usersChoice ? row == m_oldDeviceItem : isOpenAsRecorded(hidPath));
    };
    DDeviceListItem *row = m_deviceItemMap.value(hidPath);
    if (nothingToOpen(row))
        return;
    // A receiver without its keyboard (or still waiting for its keyboard's
    // information) cannot be opened: its record says so (a card goes by the
    // name its row was built or last shown with, too).
    if ((cause == SwitchCause::Card && row->getHidName() == QLatin1String(kReceiverAloneName))
        || !canShowDevice(hidPath))
        return;
    if (m_isWaitingForDevice) {
        qCDebug(lcDevicePage) << "device switch ignored while a device is being opened:" << hidPath;
        return;
    }
    // The page's own choice while it replays held lists gives way to a
    // receiver's return held with them, which is opened right after.
    if (cause == SwitchCause::Page && m_isReplayingListChanges && isFollowedReturnHeld()) {
        qCDebug(lcDevicePage) << "device switch gives way to a receiver's return:" << hidPath;
        return;
    }
    // A transfer to the current device waits in place (the on-board
    // download, a mouse button's data): a card clicked or a device plugged
    // in meanwhile does not take the page from it. Its removal does, and so
    // does a device's report that replaces the current row.
    const bool replacesCurrentRow = cause == SwitchCause::DeviceReport;
    if ((m_isOnboardDownloading || m_isMouse0x47Sending) && m_oldDeviceItem && !replacesCurrentRow) {
        qCDebug(lcDevicePage) << "device switch ignored while a transfer runs:" << hidPath;
        return;
    }
    if (usersChoice) {
        // The shown device's unsaved light edit is settled before another
        // device takes the panel; a closed question keeps the device.
        if (!settleLightEdit())
            return;
        // The question let the devices in: the row may have gone, or its
        // receiver lost its keyboard.
        row = m_deviceItemMap.value(hidPath);
        if (nothingToOpen(row) || !canShowDevice(hidPath))
            return;
    } else if (m_isLightConfigChanged) {
        // A change from the devices never asks. The edit the user kept on
        // a device still there holds the page; the device shown itself is
        // brought back in place. An edit whose device is gone has nowhere
        // to go.
        if (!isShownDeviceGone()) {
            if (shownDevicePath() == hidPath)
                resumeShownDevice();
            else
                qCDebug(lcDevicePage) << "device switch left: the user keeps a light edit:" << hidPath;
            return;
        }
        qCDebug(lcDevicePage) << "unsaved light edit dropped: its device is gone";
        clearLightConfigChanged();
    }
    DeviceOperation operation(this);
    // The switch goes ahead: only now is the current row forgotten.
    if (replacesCurrentRow || row == m_oldDeviceItem)
        m_oldDeviceItem = nullptr;
    if (usersChoice)
        ++m_userDeviceChoices;
    const int connectFrom = connectFromOf(cause);
    if (connectFrom == 1) {
        m_isLightTabShown = false;
        if (!m_isCurrentDeviceShown) {
            m_oldDeviceItem = nullptr;
            m_isCurrentDeviceShown = true;
            m_isCurrentDeviceLoaded = true;
        }
    }
    const bool keyboard = row->getDeviceType() == 0;
    if (keyboard)
        m_lightDealMain->setUiRefreshEnabled(false);
    else
        m_mouseLightDealMain->setUiRefreshEnabled(false);
    if (connectFrom == 2)
        m_isLightTabShown = false;
    for (DDeviceListItem *other : qAsConst(m_deviceItemList))
        other->setSelected(other == row);
    if (m_selectedKeyButton) {
        m_selectedKeyButton->setSelected(false, true);
        m_selectedKeyButton = nullptr;
    }

    // The row may go while the device is opened (an unplug in the wait).
    QPointer<DDeviceListItem> guardedRow(row);
    loadDevice(m_hidInfoMap.value(hidPath));
    m_oldDeviceItem = row;
    onInitLoadHid(row->getHidName(), connectFrom);
    if (!guardedRow) {
        if (m_oldDeviceItem == row)
            m_oldDeviceItem = nullptr;
        return;
    }
    // The key area shows the device opened (a removal before may have left
    // the tip page).
    ui->stackedWidget_KeyboardArea->setCurrentWidget(ui->page_KeyboardShow);
    noteDeviceOpened();
    handProfileToKeyboardView();
    on_pushButton_CloseKeyCustom_clicked();
    ui->pushButton_Custom->setChecked(true);
    ui->label_ProductName->setText(row->getProductName());
    ui->label_DeviceName->setText(row->getLikeName());
    if (keyboard)
        m_lightDealMain->setUiRefreshEnabled(true);
    else
        m_mouseLightDealMain->setUiRefreshEnabled(true);
}

bool DDevicePage::isOpenAsRecorded(const QString &path) const
{
    const DDeviceKeyboardLink *link = m_openedDevice.link;
    return !path.isEmpty() && shownDevicePath() == path && m_openedDevice.path == path && link
           && link == m_linkMap.value(path) && link == m_currentLink && m_currentHid
           && m_currentHid == link->getHidInterface()
           && m_openedDevice.keyboardLosses == m_keyboardLosses.value(path);
}

void DDevicePage::noteDeviceOpened()
{
    const QString path = m_oldDeviceItem ? m_oldDeviceItem->getHidPath() : QString();
    if (path.isEmpty() || !m_currentHid) {
        m_openedDevice = OpenedDevice();
        return;
    }
    m_openedDevice = {path, m_linkMap.value(path), m_keyboardLosses.value(path)};
}

void DDevicePage::resumeShownDevice()
{
    DDeviceKeyboardLink *link = m_linkMap.value(shownDevicePath());
    if (!link || link != m_currentLink)
        return;
    qCDebug(lcDevicePage) << "device shown resumed in place: the user keeps a light edit";
    m_currentHid = link->getHidInterface();
    link->setOnboardMode(0);
    if (m_currentHid)
        m_currentHid->setDriverMode(true);
    // Its light as the profile has it; the edit's preview runs on.
    if (m_xml && !m_profileXmlPath.isEmpty()) {
        const QByteArray idx = QByteArray::number(m_currentProfileIndex);
        m_synchronizeStatus = m_xml->getSynchronizeStatus(m_profileXmlPath, idx);
        ui->checkBox_LightSynchronize->setChecked(m_synchronizeStatus == 1);
        on_checkBox_LightSynchronize_clicked();
    }
    if (m_currentHidInfo.type == 0) {
        m_lightDealMain->setMusicRhythmEnabled(m_lightDealMain->effectState().keyboard.stored.ledType
                                               == LightEffectMusic);
        m_lightDealMain->startKeyThreads();
        m_lightDealMain->startUiThread();
    }
    noteDeviceOpened();
}

QString DDevicePage::shownDevicePath() const
{
    if (!m_oldDeviceItem || ui->stackedWidget_KeyboardArea->currentWidget() != ui->page_KeyboardShow)
        return QString();
    return m_oldDeviceItem->getHidPath();
}

// ---- View, macro and hook slots -----------------------------------------

void DDevicePage::onKeyboardAlreadyLoad_Over()
{
    m_isKeyboardLoadOver = true;
    if (m_keyboardPage)
        m_keyboardPage->closeKeyTool();
}

void DDevicePage::onUpdateCustomLight()
{
    if (m_keyboardPage)
        m_lightDealMain->setCustomLightKeys(m_keyboardPage->getSelectedKeys());
}

void DDevicePage::onMacroLibraryChanged()
{
    if (m_macroCmdPage)
        m_macroCmdPage->followMacroLibrary();
}

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    qCDebug(lcDevicePage).noquote() << "---------------onMacroListHaveChangedSendToDevice  strMacroIndex:"
                                    << strMacroIndex << " strMacroName:" << strMacroName;
    // A device not loaded has no profile in the page to rebind, and the
    // file of the device loaded before is not its own.
    if (!m_xml || m_isDeviceUnloaded)
        return;
    const QByteArray index = strMacroIndex.toUtf8();
    // The steps are read first: a macro the library no longer holds leaves
    // the bound copies as they are.
    if (!m_xml->findElementByIndex(m_macroXmlPath, index)) {
        qCWarning(lcDevicePage) << "changed macro" << strMacroIndex << "is not in the library; bound copies kept";
        return;
    }
    QList<MacroStepInfo> steps;
    m_xml->getMacroItems(m_macroXmlPath, index, steps);
    // Every configuration of the file that binds the macro gets the new
    // steps, not only the one shown: a later switch plays them too.
    if (m_onboardMode == 1) {
        for (const QString &layerFile : m_onboardXmlPath) {
            if (!layerFile.isEmpty())
                m_xml->rebindMacro(layerFile, index, strMacroName.toUtf8(), steps);
        }
    } else {
        if (!m_profileXmlPath.isEmpty())
            m_xml->rebindMacro(m_profileXmlPath, index, strMacroName.toUtf8(), steps);
        // A mouse keeps its own copy of each button's macro.
        if (m_currentHidInfo.type == 1)
            resendMouseButtonsBoundTo(index);
    }
}

void DDevicePage::onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag)
{
    Q_UNUSED(dataFrom)
    qCDebug(lcDevicePage) << "------------------------- *** onHookKeyboardRecviveStreamToDevice ABS *** "
                             "-------------------------keyCode:"
                          << keyCode << "  flag:" << flag << " m_stopPageIndexp:" << m_stopPageIndexp
                          << " m_isChangKeyOrCombinationKeyFocusIn:" << m_isChangKeyOrCombinationKeyFocusIn
                          << " m_selectPage:" << m_selectPage;
    if (m_stopPageIndexp != 0 && m_stopPageIndexp != 2)
        return;
    if (flag == 0)
        return;
    const bool running = m_currentHid && m_currentHid->isLoopRunning();
    if (!m_isChangKeyOrCombinationKeyFocusIn || !running)
        return;
    if (m_selectPage == 1)
        m_changeKeyPage->setCapturedKey(keyCode);
    else if (m_selectPage == 2)
        m_keyCombinationPage->captureKey(keyCode);
}

void DDevicePage::onIntoOnboardDelay500MS()
{
    if (refuseUnloadedDevice())
        return;
    ui->pushButton_AppMode->hide();
    ui->pushButton_OnboardMode->setChecked(true);
    ui->pushButton_OnboardMode->setEnabled(false);
    onCurIndexChangedSelMode(1);
}
