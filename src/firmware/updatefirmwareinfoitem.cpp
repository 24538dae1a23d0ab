/*
 * Shows one device's versions and upgrade progress, and runs the two-step request that sends it to
 * its bootloader. A click marks the row started, announces it and writes the request. The device's
 * answer, passed in through setQN9080Recv0x0bCmd, then triggers the confirmation, and signals
 * report either outcome. m_started blocks a second start and m_awaitingAnswer lets one answer
 * through. Progress and completion are set from outside, and completing or calling off the upgrade
 * clears both flags.
 */
#include "updatefirmwareinfoitem.h"

#include "ddatamanager.h"
#include "readablecolor.h"
#include "firmwarelog.h"
#include "mainhidinterface.h"
#include "protocol/bootloader.h"
#include "ui_updatefirmwareinfoitem.h"

#include <cstring>

UpdateFirmwareInfoItem::UpdateFirmwareInfoItem(QWidget *parent) : QWidget(parent), ui(new Ui::UpdateFirmwareInfoItem)
{
    // Also connects the button to on_pushButton_Update_clicked by name, so renaming either one
    // breaks the link without a compile error.
    ui->setupUi(this);
    setFixedHeight(70);
    ui->progressBar->setRange(0, 100);
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    setUpgradeProgress(0);
    applyTheme();
}

UpdateFirmwareInfoItem::~UpdateFirmwareInfoItem()
{
    delete ui;
}

void UpdateFirmwareInfoItem::applyTheme()
{
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    // The colours go inside rgb() and rgba(), so each must be a bare "r,g,b" text.
    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{border: none; border-bottom: 2px solid rgb(%1);}"
                       "QLabel{color: rgb(%2); font: 75 12pt \"%3\";}")
            .arg(c.UpgradeItemBorderColor, ReadableColor::readableRgb(c.TextCheckedColor, c.UpgradeBgColor),
                 c.TextFont));
    ui->progressBar->setStyleSheet(
        QStringLiteral("QProgressBar{background-color: rgb(%1); border: none; border-radius: 6px;}"
                       "QProgressBar::chunk{background-color: rgb(%2); border-radius: 6px;}")
            .arg(c.UpgradeProgressBarTopColor, c.UpgradeProgressBarBottomColor));
    ui->pushButton_Update->setStyleSheet(
        QStringLiteral("QPushButton{border-radius: 8px; border: 1px solid rgb(%1); background-color: rgb(%2);"
                       " color: rgb(%3); font: 75 10pt \"%4\";}"
                       "QPushButton:hover{background-color: rgba(%5,130); border: 1px solid rgb(%6);}"
                       "QPushButton:pressed{background-color: rgb(%5); color: rgb(%6); border: 1px solid rgb(%6);}"
                       // A button that cannot be used (upgrades held, or its own failed) looks it.
                       "QPushButton:disabled{background-color: rgba(%2,60); color: rgba(%3,90);"
                       " border: 1px dashed rgba(%1,90);}")
            .arg(c.DeviceBorderColor, c.DeviceControlDefaultColor, c.TextDefaultColor, c.TextFont,
                 c.DeviceControlHoverColor, c.TextCheckedColor));
}

void UpdateFirmwareInfoItem::setDeviceInfo(const HidDeviceInfo &info, MainHidInterFace *hid,
                                           const QString &serialNumber)
{
    m_hid = hid;
    // The whole record is kept because isSameDevice later compares identities against it.
    m_info = info;
    m_hidPath = QString::fromLatin1(info.hidPath);
    m_serialNumber = serialNumber;
    m_hidName = QString::fromLatin1(info.model);
    m_newVersion = QString::fromLatin1(info.newVersion);
    const DDataManager *data = DDataManager::getInstance();
    // A model missing from a map gives an empty text. Without a product name the other name stands
    // alone, with no leading space.
    const QString product = data->getProductNameMap().value(m_hidName);
    const QString like = data->getLikeNameMap().value(m_hidName);
    // The name asks for the room of its whole text; a name longer than the
    // row leaves it is cut, with the whole name as its tip.
    ui->label_HidLikeName->setText(product.isEmpty() ? like : product + QLatin1Char(' ') + like);
    ui->label_OldVer->setText(QString::fromLatin1(info.firmwareVersion));
    ui->label_NewVer->setText(m_newVersion);
    ui->stackedWidget->setCurrentWidget(ui->page_1);
    setUpgradeProgress(0);
}

int UpdateFirmwareInfoItem::nameWidth() const
{
    return ui->label_HidLikeName->textWidth();
}

void UpdateFirmwareInfoItem::setNameColumnWidth(int width)
{
    ui->label_HidLikeName->setWidthHint(width);
}

MainHidInterFace *UpdateFirmwareInfoItem::getHidInterface() const
{
    // Once a lookup is set, its result counts even when it is null. There is no falling back to
    // the transport from listing time, and the lookup gets the current path, which followDevice
    // may have changed.
    if (m_lookup)
        return m_lookup(m_hidPath);
    return m_hid;
}

bool UpdateFirmwareInfoItem::sendEnterBootloader(int sub)
{
    MainHidInterFace *hid = getHidInterface();
    unsigned char report[HidReport::Size];
    protocol::EnterBootloader{sub}.encode(report);
    // A missing transport and a negative result both count as refused. The callers turn that into
    // sigEnterBootloaderRefused.
    const bool queued = hid && hid->writeCmdData(report, HidReport::Size) >= 0;
    qCDebug(lcFirmware).noquote() << (queued ? "USB serial port [Into firmware] Successful ..."
                                             : "USB serial port [Into firmware] Failed ...");
    return queued;
}

void UpdateFirmwareInfoItem::on_pushButton_Update_clicked()
{
    if (m_started)
        return;
    // Set before the signal, because a directly connected slot may call callOffStart during the
    // emit and clear it again. The check after the emit relies on this order.
    m_started = true;
    emit sigStartUpgradeing();
    // Called off (its serial number could not be stored): nothing is sent.
    if (!m_started)
        return;
    // If the write is refused, m_started stays set and further clicks are ignored until
    // callOffStart or showUpgradeComplete clears it.
    m_awaitingAnswer = sendEnterBootloader(protocol::EnterBootloader::SubRequest);
    if (!m_awaitingAnswer)
        emit sigEnterBootloaderRefused();
}

void UpdateFirmwareInfoItem::setQN9080Recv0x0bCmd(int recvNum)
{
    if (!m_started || !m_awaitingAnswer || recvNum != protocol::EnterBootloader::Ready)
        return;
    // Cleared before the confirmation is written, so a repeated answer cannot send a second one.
    m_awaitingAnswer = false;
    if (sendEnterBootloader(protocol::EnterBootloader::SubConfirm))
        emit sigBootloaderConfirmed();
    else
        emit sigEnterBootloaderRefused();
}

void UpdateFirmwareInfoItem::setUpgradeButtonEnabled(bool enabled)
{
    ui->pushButton_Update->setEnabled(enabled);
}

void UpdateFirmwareInfoItem::setUpgradeProgress(int value)
{
    // The bar ignores a value outside its range of 0 to 100, but the label would still print it,
    // so callers must keep to the range.
    ui->progressBar->setValue(value);
    ui->label_ProgressNum->setText(QString::number(value) + QLatin1Char('%'));
}

void UpdateFirmwareInfoItem::showUpgradeComplete()
{
    // The row stays on this page until setDeviceInfo switches back to page_1 and resets the
    // progress.
    ui->stackedWidget->setCurrentWidget(ui->page_2);
    m_started = false;
    m_awaitingAnswer = false;
}

void UpdateFirmwareInfoItem::callOffStart()
{
    m_started = false;
    m_awaitingAnswer = false;
}

void UpdateFirmwareInfoItem::followDevice(const HidDeviceInfo &info)
{
    m_hidPath = QString::fromLatin1(info.hidPath);
    // Only the path and the current version are taken over. The identity fields and the offered
    // new version stay as setDeviceInfo stored them. Both sides are the same struct type, so the
    // sizes match.
    std::memcpy(m_info.hidPath, info.hidPath, sizeof m_info.hidPath);
    std::memcpy(m_info.firmwareVersion, info.firmwareVersion, sizeof m_info.firmwareVersion);
    ui->label_OldVer->setText(QString::fromLatin1(info.firmwareVersion));
}

bool UpdateFirmwareInfoItem::isSameDevice(const HidDeviceInfo &info) const
{
    // Compares up to the first NUL, so leftover bytes behind the text do not matter, and case
    // does. Both fields must be NUL-terminated.
    auto same = [](const char *a, const char *b) { return QByteArray(a) == QByteArray(b); };
    return same(info.chipFamily, m_info.chipFamily) && same(info.identity1, m_info.identity1)
           && same(info.identity2, m_info.identity2) && same(info.identity3, m_info.identity3)
           && same(info.model, m_info.model);
}
