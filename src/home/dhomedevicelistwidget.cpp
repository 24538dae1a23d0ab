/*
 * Turns a device list into clickable cards: an update discards the old cards, then builds, fills
 * and lays out one per entry, and a card's press is passed on as this widget's own signal.
 */
#include "dhomedevicelistwidget.h"
#include "ui_dhomedevicelistwidget.h"

#include "dhomedevicelistitem.h"
#include "flowlayout.h"

namespace {

constexpr int kCardWidth = 460;
constexpr int kCardHeight = 210;

} // namespace

DHomeDeviceListWidget::DHomeDeviceListWidget(QWidget *parent) : QWidget(parent), ui(new Ui::DHomeDeviceListWidget)
{
    ui->setupUi(this);
    m_flowLayout = new FlowLayout(this, -1, -1, -1);
    m_flowLayout->setContentsMargins(5, 0, 0, 0);
}

DHomeDeviceListWidget::~DHomeDeviceListWidget()
{
    delete ui;
}

void DHomeDeviceListWidget::updateDeviceList(QList<hidStructInfo> list)
{
    clearDeviceList();
    for (const hidStructInfo &info : qAsConst(list)) {
        auto *card = new DHomeDeviceListItem(this);
        // The path, manufacturer and product are 8-bit texts as the scanner
        // wrote them; the path must match the device page's key exactly.
        card->setDeviceInfo(info.vid, info.pid, QString::fromLatin1(info.hidPath),
                            QString::fromLatin1(info.manufacturer), QString::fromLatin1(info.product),
                            QString::fromUtf8(info.hidName), info.type);
        connect(card, &DHomeDeviceListItem::sigHomeDeviceListItemMouseClicked, this,
                &DHomeDeviceListWidget::sigHidStructInfoListWidget);
        card->setFixedSize(kCardWidth, kCardHeight);
        m_flowLayout->addWidget(card);
        if (isReceiverAlone(info))
            card->hide();
    }
}

void DHomeDeviceListWidget::clearDeviceList()
{
    // Read once, because taking an item shrinks the layout: with four cards, a loop testing the
    // live count would stop after two.
    const int count = m_flowLayout->count();
    for (int i = 0; i < count; ++i) {
        QLayoutItem *item = m_flowLayout->takeAt(0);
        if (!item)
            break;
        if (QWidget *card = item->widget()) {
            // Unparenting takes the card out of view at once; the deferred deletion keeps it alive
            // if this runs inside its own press signal.
            card->setParent(nullptr);
            card->deleteLater();
        }
        // A taken item belongs to the caller, and deleting it leaves its widget alone.
        delete item;
    }
}
