#pragma once

#include "hidstructinfo.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class MainHidInterFace;

namespace Ui {
class UpdateFirmwareInfoItem;
}

// One row of the upgrade window: a device with its current and new firmware
// version, the transfer's progress and the Upgrade button, which asks the
// device (0x0B) to restart as its bootloader.
class UpdateFirmwareInfoItem : public QWidget
{
    Q_OBJECT
public:
    // Finds the transport of the device at a HID path when the row writes;
    // null when the device has no link (any more).
    using TransportLookup = std::function<MainHidInterFace *(const QString &hidPath)>;

    explicit UpdateFirmwareInfoItem(QWidget *parent = nullptr);
    ~UpdateFirmwareInfoItem() override;

    // The device, its transport when it was listed and its serial number.
    void setDeviceInfo(const HidDeviceInfo &info, MainHidInterFace *hid, const QString &serialNumber);
    void setTransportLookup(TransportLookup lookup) { m_lookup = std::move(lookup); }

    // The device's answer to the request: 3 lets the confirmation go out;
    // anything else, or an answer to a row that has not asked, is ignored.
    void setQN9080Recv0x0bCmd(int recvNum);

    // The width the device's name needs, and the width all rows' names ask
    // for, so that the window's rows line up.
    int nameWidth() const;
    void setNameColumnWidth(int width);

    void setUpgradeButtonEnabled(bool enabled);
    // 0 to 100.
    void setUpgradeProgress(int value);
    // "Complete" in place of the button; the row can be started again.
    void showUpgradeComplete();
    // The upgrade just started is called off before anything was sent to
    // the device: the row is ready again.
    void callOffStart();
    // The device as the scanner reports it now (after an upgrade: back with
    // its new firmware, perhaps on another path): its path and "Current
    // version".
    void followDevice(const HidDeviceInfo &info);
    // Whether a record is this row's device by its identity (chip family,
    // identity sections and model), whatever its path and version.
    bool isSameDevice(const HidDeviceInfo &info) const;

    MainHidInterFace *getHidInterface() const;
    QString getHidPath() const { return m_hidPath; }
    QString getSerialNumber() const { return m_serialNumber; }
    QString getHidName() const { return m_hidName; }
    // The version of the image the row upgrades the device to.
    QString getNewVersion() const { return m_newVersion; }
    bool isStarted() const { return m_started; }

signals:
    void sigStartUpgradeing();
    // The confirmation went out: the device restarts as its bootloader.
    void sigBootloaderConfirmed();
    // The request or the confirmation could not be written: the device has
    // no link, or its transport is not running.
    void sigEnterBootloaderRefused();

public slots:
    void on_pushButton_Update_clicked();

private:
    // Writes a 0x0B report to the device; false when it was refused.
    bool sendEnterBootloader(int sub);
    void applyTheme();

    Ui::UpdateFirmwareInfoItem *ui;
    QPointer<MainHidInterFace> m_hid;
    TransportLookup m_lookup;
    QString m_hidPath;
    QString m_serialNumber;
    QString m_hidName;
    QString m_newVersion;
    HidDeviceInfo m_info;
    bool m_started = false;
    // The request went out and no answer has confirmed it yet.
    bool m_awaitingAnswer = false;
};
