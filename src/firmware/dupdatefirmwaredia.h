#pragma once

#include "bootloaderwriter.h"
#include "hidstructinfo.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>

class CbNotice;
class DDeviceKeyboardLink;
class MainHidInterFace;
class QVBoxLayout;
class UpdateFirmwareInfoItem;

namespace Ui {
class DUpdateFirmwareDia;
}

// The firmware upgrade window: one row per device with a newer built-in
// image. A row's Upgrade button asks its device to restart as its
// bootloader (0x0B, answered through the main window); once the bootloader
// arrives the transfer (firmware::BootloaderUpgrade, owned by the window)
// sends the image and the window shows the progress and the result. The
// window cannot be closed while an upgrade runs.
class DUpdateFirmwareDia : public QDialog
{
    Q_OBJECT
public:
    explicit DUpdateFirmwareDia(QWidget *parent = nullptr);
    ~DUpdateFirmwareDia() override;

    // One row per record that has a link in the map, in list order.
    void setDeviceList(const QList<HidDeviceInfo> &list, const QMap<QString, DDeviceKeyboardLink *> &links);
    // The devices the scanner lists now: each row shows the firmware
    // version its device reports. A row whose device left its path (it
    // restarted after an upgrade) follows a device of the same identity on
    // a path that was not listed before and that no other row shows; the
    // row upgraded last chooses first.
    void updateDevices(const QList<HidDeviceInfo> &devices);
    // How rows find their device's transport when they write (by default
    // the one the row was listed with).
    void setTransportLookup(std::function<MainHidInterFace *(const QString &)> lookup);
    void clearDeviceRows();

    // A device's 0x0B answer, for the row being upgraded.
    void setQN9080Recv0x0bCmd(int recvNum);
    // The transport of the device being upgraded; null when none.
    MainHidInterFace *getUpgradeHidInterface() const;
    // The row being upgraded; null when none has started.
    UpdateFirmwareInfoItem *currentRow() const;
    QList<UpdateFirmwareInfoItem *> rows() const { return m_rows; }
    // False from a row's Upgrade click until its upgrade ends: the window
    // then refuses every close and says why.
    bool isClosable() const { return m_closable.load(); }
    // While held, no row's upgrade can start (their buttons are disabled):
    // the device upgraded last is being awaited back with its serial
    // number, one hand-over at a time.
    void setUpgradesHeld(bool held);
    // A toast in the middle of the window.
    void showNotice(const QString &text);
    // The upgrade whose start is being told (sigStartHidUpgrade) does not
    // begin: the device's serial number could not be stored. Nothing is
    // sent to the device, the rows are as before the click, and the window
    // says why.
    void callOffUpgrade();
    // The transfer of the current row.
    firmware::BootloaderUpgrade *bootloaderUpgrade() { return &m_upgrade; }

    // The transfer's results.
    void reportUpgradeProgress(int total, int done);
    void reportUpgradeSuccess();
    void reportUpgradeFailure();

signals:
    void sigUpdateFirmwareWindowClose();
    void sigStartHidUpgrade(QString strHidPath, QString strSn, QString strHidName);
    void sigUpgradeFirmwareSuc();
    void sigUpgradeFirmwareFailed();
    void sigUpgradeProgress(int ProgressNum);

public slots:
    void onStartUpgradeing();
    void onUpgradeFirmwareSuc();
    void onUpgradeFirmwareFailed();
    void onUpgradeProgress(int ProgressNum);
    void on_pushButton_Close_clicked();
    // Escape acts as Close.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void applyTheme();
    // While no upgrade runs: every row's Upgrade button usable unless the
    // upgrades are held or the row's upgrade failed.
    void enableIdleRows();

    Ui::DUpdateFirmwareDia *ui;
    QVBoxLayout *m_rowsLayout = nullptr;
    QList<UpdateFirmwareInfoItem *> m_rows;
    // The paths of the devices at the last listing.
    QStringList m_listedPaths;
    QPointer<UpdateFirmwareInfoItem> m_currentRow;
    std::function<MainHidInterFace *(const QString &)> m_lookup;
    CbNotice *m_notice = nullptr;
    std::atomic_bool m_closable{true};
    bool m_upgradesHeld = false;
    // Set by callOffUpgrade while the start is being told.
    bool m_calledOff = false;
    std::atomic_int m_lastProgress{-1};
    // Set while a close event ends the dialog, so that the reject() it
    // makes ends it rather than closing again.
    bool m_closing = false;
    // sigUpdateFirmwareWindowClose went out for the current showing.
    bool m_closeTold = false;
    firmware::BootloaderUpgrade m_upgrade;
};
