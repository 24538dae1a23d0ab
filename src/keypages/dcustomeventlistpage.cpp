/*
 * Switches between a scrollable list of assigned keys and a tip shown when there are none. Each
 * refresh destroys the old list widget, creates a new one, connects it and only then loads it,
 * because loading can report an empty profile at once. Row clicks are passed on through this
 * page's own signal.
 */
#include "dcustomeventlistpage.h"
#include "ui_dcustomeventlistpage.h"

#include "dcustomeventlistitem.h"
#include "dcustomeventwidget.h"
#include "ddatamanager.h"
#include "keypagestyle.h"

DCustomEventListPage::DCustomEventListPage(QWidget *parent)
    : QWidget(parent), ui(new Ui::DCustomEventListPage)
{
    ui->setupUi(this);
    setFixedSize(700, 150);
    updateTheme();
}

DCustomEventListPage::~DCustomEventListPage()
{
    delete ui;
}

void DCustomEventListPage::updateCustomEventList(xmlInterface *xml, QString profilePath, int profileIndex,
                                                 QMap<int, QString> keyNameMap)
{
    if (!xml || profilePath.isEmpty())
        return;
    // This must come before the load below: an empty profile switches to page_NoHave during that
    // call, and showing the list afterwards would hide the tip.
    ui->stackedWidget->setCurrentWidget(ui->page_CustomList);

    // Everything before the closing spacer goes; the previous list is among
    // it, and is destroyed once, here.
    m_listLayout = ui->verticalLayout;
    // The last layout entry stays, so after the loop the new list is inserted at count - 1, which
    // is 0 with one entry left, and sits above it.
    while (m_listLayout->count() > 1) {
        // takeAt hands over the layout entry but not its widget, so the two are deleted
        // separately. The widget pointer is read before the entry goes, and m_eventWidget is left
        // for the delete after the loop so that it is not destroyed twice.
        QLayoutItem *entry = m_listLayout->takeAt(0);
        QWidget *widget = entry->widget();
        delete entry;
        if (widget && widget != m_eventWidget)
            delete widget;
    }
    delete m_eventWidget;
    m_eventWidget = nullptr;

    m_eventWidget = new DCustomEventWidget(ui->scrollAreaWidgetContents);
    m_listLayout->insertWidget(m_listLayout->count() - 1, m_eventWidget, 0);
    // Both connections are made before loading, since an empty-list signal sent during the load
    // would otherwise reach nobody.
    connect(m_eventWidget, &DCustomEventWidget::sigCustomEventItemMouseClicked, this,
            &DCustomEventListPage::sigCustomEventItemMouseClicked);
    connect(m_eventWidget, &DCustomEventWidget::sigCustomEventListIsEmpty, this,
            &DCustomEventListPage::onCustomEventListIsEmpty);
    m_eventWidget->loadCustomEventList(xml, profilePath, profileIndex, keyNameMap);
}

void DCustomEventListPage::onCustomEventListIsEmpty()
{
    ui->stackedWidget->setCurrentWidget(ui->page_NoHave);
}

void DCustomEventListPage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DCustomEventListPage::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    // Nearly transparent (alpha 1 of 255): the frame's background shows
    // through. Written as #AARRGGBB: Qt reads the alpha of rgb(0,0,0,1)
    // and rgba(0,0,0,1) as opaque, and the list would be drawn black.
    const QString clear = QColor(0, 0, 0, 1).name(QColor::HexArgb);

    // %1 border, %2 background
    ui->frame->setStyleSheet(
        QStringLiteral("QFrame#frame { border-radius: 8px; border: 0px solid rgb(%1); background-color: rgb(%2); }")
            .arg(colors.DeviceBorderColor, colors.DeviceBottomBgColor));
    ui->page_NoHave->setStyleSheet(
        QStringLiteral("QWidget#page_NoHave { border-radius: 8px; background-color: %1; }").arg(clear));
    ui->label_Tip->setStyleSheet(QStringLiteral("QLabel#label_Tip { color: rgb(%1); }").arg(colors.TextCheckedColor));
    QFont tipFont = DDataManager::getInstance()->getFont(0);
    tipFont.setPointSize(16);
    ui->label_Tip->setFont(tipFont);
    ui->scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea#scrollArea { background-color: %1; }").arg(clear));
    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents { background-color: %1; }").arg(clear));
    ui->widget_4->setStyleSheet(keyPageScrollBarSheet(colors));
    // findChildren searches the whole tree below the page, so rows already on show inside the list
    // widget are recoloured at once.
    for (DCustomEventListItem *item : findChildren<DCustomEventListItem *>())
        item->updateTheme();
}
