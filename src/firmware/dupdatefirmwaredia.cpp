#include "dupdatefirmwaredia.h"

#include "cbnotice.h"
#include "ddatamanager.h"
#include "readablecolor.h"
#include "sharedtexts.h"
#include "themecolors.h"
#include "ddevicekeyboardlink.h"
#include "firmwarelog.h"
#include "textmovewidget.h"
#include "ui_dupdatefirmwaredia.h"
#include "updatefirmwareinfoitem.h"

#include <QCloseEvent>
#include <QShowEvent>

#include <utility>

DUpdateFirmwareDia::DUpdateFirmwareDia(QWidget *parent) : QDialog(parent), ui(new Ui::DUpdateFirmwareDia)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(730, 460);
    if (parent)
        move((parent->width() - width()) / 2, (parent->height() - height()) / 2);
    m_rowsLayout = ui->verticalLayout_17;
    // The rows take the scroll area's width; they never scroll sideways.
    ui->scrollAreaWidgetContents_2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    m_notice = new CbNotice(this);
    applyTheme();

    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareSuc, this, &DUpdateFirmwareDia::onUpgradeFirmwareSuc,
            Qt::QueuedConnection);
    connect(this, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, this, &DUpdateFirmwareDia::onUpgradeFirmwareFailed,
            Qt::QueuedConnection);
    connect(this, &DUpdateFirmwareDia::sigUpgradeProgress, this, &DUpdateFirmwareDia::onUpgradeProgress,
            Qt::QueuedConnection);
    connect(&m_upgrade, &firmware::BootloaderUpgrade::progress, this, &DUpdateFirmwareDia::reportUpgradeProgress);
    connect(&m_upgrade, &firmware::BootloaderUpgrade::succeeded, this, &DUpdateFirmwareDia::reportUpgradeSuccess);
    connect(&m_upgrade, &firmware::BootloaderUpgrade::failed, this, &DUpdateFirmwareDia::reportUpgradeFailure);
}

DUpdateFirmwareDia::~DUpdateFirmwareDia()
{
    delete ui;
}

void DUpdateFirmwareDia::applyTheme()
{
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    ui->frame_Bg->setStyleSheet(QStringLiteral("QFrame#frame_Bg{background-color: rgb(%1); border: 1px solid rgb(%2);}")
                                    .arg(c.UpgradeBgColor, c.MainWidgetBorderColor));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color: rgb(%1); border: none; border-bottom: 2px solid rgb(%2);}"
                       "QLabel#label_Title{color: rgb(%3); font: 75 13pt \"%4\";}")
            .arg(c.UpgradeBgColor, c.UpgradeBorderColor, ReadableColor::readableRgb(c.TextCheckedColor, c.UpgradeBgColor),
                 c.TextFont));
    ui->pushButton_Close->setStyleSheet(
        QStringLiteral("QPushButton{border: none; border-image: url(:/images/mainpage/closeWindowDef.png);}"
                       "QPushButton:hover{border-image: url(:/images/mainpage/closeWindowSel.png);}"));
    ui->widget_4->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{width: 3px; background: transparent; margin: 0px; border: none;}"
                       "QScrollBar::handle:vertical{background: rgba(0, 0, 0, 20%);}"
                       "QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 30%);}"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(%1);}"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}")
            .arg(c.HomeScrollBarBgColor));
    // A nearly transparent black: the style sheets read an alpha of 1 as
    // whole (opaque), so it is given as a share.
    const QString clear = QStringLiteral("0,0,0,1%");
    ui->scrollArea_2->setStyleSheet(QStringLiteral("QScrollArea#scrollArea_2{background-color: rgba(%1); border: none;}").arg(clear));
    ui->scrollAreaWidgetContents_2->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents_2{background-color: rgba(%1);}").arg(clear));

    m_notice->setBackgroundColor(themeColor(c.AllBgColor, 200));
    m_notice->setTextColor(ReadableColor::readableOn(themeColor(c.TextCheckedColor), themeColor(c.AllBgColor)));
    m_notice->setFontPixelSize(16);
    QFont noticeFont(c.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setNoticeFont(noticeFont);

    ui->widget_Tip->setTextFont(QStringLiteral("Microsoft Yahei"), 14);
    // The window's own colour, opaque: the marquee then scrolls its text
    // by moving pixels instead of painting the window under it each tick.
    ui->widget_Tip->setBackground(themeColor(c.UpgradeBgColor));
    ui->widget_Tip->setForeground(QColor(255, 200, 0, 255));
    ui->widget_Tip->setText(tr("If the firmware is being upgraded, do not unplug the device!"));
}

void DUpdateFirmwareDia::clearDeviceRows()
{
    const int n = m_rowsLayout->count() - 1;
    for (int i = 0; i < n; ++i) {
        QLayoutItem *item = m_rowsLayout->takeAt(0);
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
    m_rows.clear();
    m_currentRow = nullptr;
}

void DUpdateFirmwareDia::setTransportLookup(std::function<MainHidInterFace *(const QString &)> lookup)
{
    m_lookup = std::move(lookup);
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows))
        row->setTransportLookup(m_lookup);
}

void DUpdateFirmwareDia::setDeviceList(const QList<HidDeviceInfo> &list,
                                       const QMap<QString, DDeviceKeyboardLink *> &links)
{
    clearDeviceRows();
    m_listedPaths = links.keys();
    for (const HidDeviceInfo &info : list) {
        DDeviceKeyboardLink *link = links.value(QString::fromLatin1(info.hidPath));
        if (!link)
            continue;
        auto *row = new UpdateFirmwareInfoItem(ui->scrollAreaWidgetContents_2);
        row->setDeviceInfo(info, link->getHidInterface(), link->getCurrentSN());
        if (m_lookup)
            row->setTransportLookup(m_lookup);
        connect(row, &UpdateFirmwareInfoItem::sigStartUpgradeing, this, &DUpdateFirmwareDia::onStartUpgradeing);
        connect(row, &UpdateFirmwareInfoItem::sigBootloaderConfirmed, &m_upgrade,
                &firmware::BootloaderUpgrade::awaitBootloader);
        connect(row, &UpdateFirmwareInfoItem::sigEnterBootloaderRefused, &m_upgrade,
                &firmware::BootloaderUpgrade::abandon);
        m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, row);
        m_rows.append(row);
    }
    int nameColumn = 0;
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows))
        nameColumn = qMax(nameColumn, row->nameWidth());
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows))
        row->setNameColumnWidth(nameColumn);
}

void DUpdateFirmwareDia::updateDevices(const QList<HidDeviceInfo> &devices)
{
    QStringList rowPaths;
    for (const UpdateFirmwareInfoItem *row : qAsConst(m_rows))
        rowPaths.append(row->getHidPath());
    QStringList paths;
    for (const HidDeviceInfo &info : devices)
        paths.append(QString::fromLatin1(info.hidPath));
    // The row upgraded last chooses first: of two devices of one identity,
    // the one back at a new path is most likely the one just upgraded.
    QList<UpdateFirmwareInfoItem *> order = m_rows;
    if (m_currentRow && order.removeOne(m_currentRow))
        order.prepend(m_currentRow);
    for (UpdateFirmwareInfoItem *row : qAsConst(order)) {
        const int here = paths.indexOf(row->getHidPath());
        if (here >= 0) {
            row->followDevice(devices.at(here));
            continue;
        }
        for (int i = 0; i < devices.size(); ++i) {
            const QString &path = paths.at(i);
            if (m_listedPaths.contains(path) || rowPaths.contains(path) || !row->isSameDevice(devices.at(i)))
                continue;
            rowPaths.append(path);
            row->followDevice(devices.at(i));
            break;
        }
    }
    m_listedPaths = paths;
}

UpdateFirmwareInfoItem *DUpdateFirmwareDia::currentRow() const
{
    return m_currentRow && m_currentRow->isStarted() ? m_currentRow.data() : nullptr;
}

MainHidInterFace *DUpdateFirmwareDia::getUpgradeHidInterface() const
{
    return m_currentRow ? m_currentRow->getHidInterface() : nullptr;
}

void DUpdateFirmwareDia::setQN9080Recv0x0bCmd(int recvNum)
{
    if (m_currentRow)
        m_currentRow->setQN9080Recv0x0bCmd(recvNum);
}

void DUpdateFirmwareDia::onStartUpgradeing()
{
    auto *row = qobject_cast<UpdateFirmwareInfoItem *>(sender());
    if (!row)
        return;
    m_closable = false;
    m_lastProgress = -1;
    m_currentRow = row;
    m_calledOff = false;
    emit sigStartHidUpgrade(row->getHidPath(), row->getSerialNumber(), row->getHidName());
    if (std::exchange(m_calledOff, false)) {
        row->callOffStart();
        m_currentRow = nullptr;
        m_closable = true;
        enableIdleRows();
        showNotice(tr("Upgrade not started: the serial number cannot be saved"));
        return;
    }
    // Until the device confirms, the same time limit as after it.
    m_upgrade.awaitBootloader();
    for (UpdateFirmwareInfoItem *other : qAsConst(m_rows))
        other->setUpgradeButtonEnabled(other == row);
}

void DUpdateFirmwareDia::callOffUpgrade()
{
    m_calledOff = true;
}

void DUpdateFirmwareDia::reportUpgradeProgress(int total, int done)
{
    if (total <= 0)
        return;
    const int percent = static_cast<int>(static_cast<float>(done) / static_cast<float>(total) * 100.0f);
    int last = m_lastProgress.load();
    while (percent > last) {
        if (m_lastProgress.compare_exchange_weak(last, percent)) {
            emit sigUpgradeProgress(percent);
            break;
        }
    }
}

void DUpdateFirmwareDia::reportUpgradeSuccess()
{
    emit sigUpgradeFirmwareSuc();
    m_closable = true;
}

void DUpdateFirmwareDia::reportUpgradeFailure()
{
    // Nothing is written any more: the window is closable before it tells,
    // so that the hold its owner lifts on the failure reaches the rows.
    m_closable = true;
    emit sigUpgradeFirmwareFailed();
}

void DUpdateFirmwareDia::onUpgradeProgress(int ProgressNum)
{
    if (m_currentRow)
        m_currentRow->setUpgradeProgress(ProgressNum);
}

void DUpdateFirmwareDia::onUpgradeFirmwareSuc()
{
    if (m_currentRow)
        m_currentRow->showUpgradeComplete();
    enableIdleRows();
    showNotice(tr("Upgrade successful"));
}

void DUpdateFirmwareDia::setUpgradesHeld(bool held)
{
    m_upgradesHeld = held;
    // A running upgrade keeps its own rows' state until it ends.
    if (!m_closable)
        return;
    enableIdleRows();
}

void DUpdateFirmwareDia::enableIdleRows()
{
    // A row that failed stays started: its button cannot be used again.
    for (UpdateFirmwareInfoItem *row : qAsConst(m_rows))
        row->setUpgradeButtonEnabled(!m_upgradesHeld && !row->isStarted());
}

void DUpdateFirmwareDia::showNotice(const QString &text)
{
    m_notice->showNotice(text, rect().center());
}

void DUpdateFirmwareDia::onUpgradeFirmwareFailed()
{
    // The other rows can be upgraded at once.
    enableIdleRows();
    showNotice(tr("Upgrade failed"));
}

void DUpdateFirmwareDia::on_pushButton_Close_clicked()
{
    close();
}

void DUpdateFirmwareDia::reject()
{
    // Inside a close, the dialog's own end; otherwise (Escape) as Close.
    if (m_closing) {
        QDialog::reject();
        return;
    }
    close();
}

void DUpdateFirmwareDia::showEvent(QShowEvent *event)
{
    m_closeTold = false;
    QDialog::showEvent(event);
}

void DUpdateFirmwareDia::closeEvent(QCloseEvent *event)
{
    // Every close ends here: the Close button's, Escape's, the window
    // manager's (Alt+F4) and the program's. While an upgrade runs the
    // window stays and says why. The owner is told once per showing: a
    // second close (a window manager's close queued behind the first, the
    // program's close() of the hidden window) tells nothing.
    if (!m_closable) {
        event->ignore();
        showNotice(sharedtexts::deviceBeingWritten());
        return;
    }
    if (!m_closeTold) {
        m_closeTold = true;
        emit sigUpdateFirmwareWindowClose();
    }
    m_closing = true;
    QDialog::closeEvent(event); // rejects, which ends the dialog
    m_closing = false;
}
