// The device topic: the device list and its rows, hot-plug, the current
// device, the links' and the status slots, the main tabs and the language
// refresh.
//
// So far the page keeps the device records and paths, shows a row per
// device and the device area or the no-device picture; opening a device
// (links, views, engines) comes with the device's initialisation.

#include "ddevicepage.h"

#include "ddevicelistitem.h"
#include "devicepagelog.h"
#include "lightdealmain.h"
#include "mouselightdealmain.h"
#include "ui_ddevicepage.h"

#include <cstring>

namespace {
const char kDongle[] = "Dongle";
const char kInsertBanner[] = "------------------------------------------ ****************************** "
                             "Keyboard [ Insert ] ****************************** "
                             "--------------------------------------------";
const char kOutputBanner[] = "------------------------------------------ ****************************** "
                             "Keyboard [ OutPut ] ****************************** "
                             "--------------------------------------------";

bool isDongle(const hidStructInfo &info)
{
    return std::strcmp(info.hidName, kDongle) == 0;
}

QString pathOf(const hidStructInfo &info)
{
    return QString::fromLatin1(info.hidPath);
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

bool DDevicePage::updateHidDeviceList(QList<hidStructInfo> list)
{
    m_hidDeviceList = list;
    m_hidInfoMap.clear();
    m_hidPathList.clear();
    for (const hidStructInfo &info : list) {
        m_hidInfoMap.insert(pathOf(info), info);
        m_hidPathList.append(pathOf(info));
    }

    bool built = false;
    if (!m_isDeviceListBuilt) {
        m_isDeviceListBuilt = !list.isEmpty();
        m_knownHidPaths = m_hidPathList;
        m_currentHidInfo = hidStructInfo();
        for (const hidStructInfo &info : list) {
            if (!isDongle(info)) {
                m_currentHidInfo = info;
                break;
            }
        }
        clearDeviceRows();
        for (const hidStructInfo &info : list)
            addDeviceRow(info);
        markCurrentDeviceRow();
        loadCurrentDevice();
        built = true;
    } else {
        // A receiver's row shows while its keyboard is there.
        for (const hidStructInfo &info : list)
            if (DDeviceListItem *row = m_deviceItemMap.value(pathOf(info)))
                row->setVisible(!isDongle(info));
    }

    emit sigHidDeviceListUpdate(list);

    bool hasDevice = false;
    for (const hidStructInfo &info : list)
        hasDevice = hasDevice || !isDongle(info);
    showKeyboardArea(hasDevice);
    return built;
}

void DDevicePage::hidDeviceConnectChanged(bool isInsert, QString hidPath)
{
    Q_UNUSED(hidPath)
    if (isInsert) {
        qCDebug(lcDevicePage).noquote() << kInsertBanner;
        QString path;
        for (const QString &p : qAsConst(m_hidPathList)) {
            if (!m_knownHidPaths.contains(p)) {
                path = p;
                break;
            }
        }
        if (path.isEmpty())
            return;
        m_knownHidPaths.append(path);
        addDeviceRow(m_hidInfoMap.value(path));
        if (currentHidPath().isEmpty())
            onHomePageDeviceItemClicked(path);
        return;
    }

    qCDebug(lcDevicePage).noquote() << kOutputBanner;
    QString path;
    for (const QString &p : qAsConst(m_knownHidPaths)) {
        if (!m_hidPathList.contains(p)) {
            path = p;
            break;
        }
    }
    if (path.isEmpty())
        return;
    m_knownHidPaths.removeAll(path);
    if (DDeviceListItem *row = m_deviceItemMap.take(path)) {
        m_deviceItemList.removeAll(row);
        if (m_oldDeviceItem == row)
            m_oldDeviceItem = nullptr;
        row->deleteLater();
    }
    if (m_knownHidPaths.isEmpty())
        m_isDeviceListBuilt = false;
    if (path != currentHidPath())
        return;

    emit sigUsbHidConnectIsInvalid();
    m_currentHidInfo = hidStructInfo();
    m_currentHid = nullptr;
    m_currentLink = nullptr;
    for (const QString &p : qAsConst(m_hidPathList)) {
        if (!isDongle(m_hidInfoMap.value(p))) {
            onHomePageDeviceItemClicked(p);
            break;
        }
    }
    if (m_hidPathList.isEmpty())
        m_hidDeviceList.clear();
    showKeyboardArea(!currentHidPath().isEmpty());
}

void DDevicePage::loadCurrentDevice()
{
    showKeyboardArea(!currentHidPath().isEmpty());
}

void DDevicePage::stopAllDevices()
{
    m_lightDealMain->stopAllThreads();
    m_mouseLightDealMain->stopAllThreads();
}

void DDevicePage::clearDeviceRows()
{
    for (DDeviceListItem *row : qAsConst(m_deviceItemList))
        delete row;
    m_deviceItemList.clear();
    m_deviceItemMap.clear();
    m_oldDeviceItem = nullptr;
}

void DDevicePage::addDeviceRow(const hidStructInfo &info)
{
    const QString path = pathOf(info);
    if (path.isEmpty() || m_deviceItemMap.contains(path))
        return;
    auto *row = new DDeviceListItem(ui->scrollAreaWidgetContents);
    row->setDeviceInfo(info.vid, info.pid, path, QString::fromLatin1(info.manufacturer),
                       QString::fromLatin1(info.product), QString::fromLatin1(info.hidName), info.type,
                       QString::fromLatin1(info.identity));
    row->updateTheme();
    // A receiver without its keyboard has a row but cannot be chosen.
    row->setVisible(!isDongle(info));
    connect(row, &DDeviceListItem::sigDeviceItemPressed, this, &DDevicePage::onDeviceItemPressed);
    m_deviceListLayout->insertWidget(m_deviceListLayout->count() - 1, row);
    m_deviceItemList.append(row);
    m_deviceItemMap.insert(path, row);
}

void DDevicePage::markCurrentDeviceRow()
{
    m_oldDeviceItem = m_deviceItemMap.value(currentHidPath());
    for (DDeviceListItem *row : qAsConst(m_deviceItemList))
        row->setSelected(row == m_oldDeviceItem);
}

void DDevicePage::showKeyboardArea(bool hasDevice)
{
    ui->stackedWidget_KeyboardArea->setCurrentWidget(hasDevice ? ui->page_KeyboardShow : ui->page_TipShow);
}

void DDevicePage::onDeviceItemPressed()
{
    auto *row = qobject_cast<DDeviceListItem *>(sender());
    if (row)
        onHomePageDeviceItemClicked(row->getHidPath());
}

void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    if (!m_hidInfoMap.contains(hidPath))
        return;
    m_currentHidInfo = m_hidInfoMap.value(hidPath);
    markCurrentDeviceRow();
    showKeyboardArea(true);
}

void DDevicePage::onKeyboardAlreadyLoad_Over()
{
    m_isKeyboardLoadOver = true;
}

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    qCDebug(lcDevicePage) << "macro changed" << strMacroIndex << strMacroName;
}

void DDevicePage::onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag)
{
    Q_UNUSED(dataFrom)
    Q_UNUSED(keyCode)
    Q_UNUSED(flag)
}

void DDevicePage::onIntoOnboardDelay500MS()
{
}

void DDevicePage::onUpdateCustomLight()
{
}

