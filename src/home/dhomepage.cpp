#include "dhomepage.h"
#include "ui_dhomepage.h"

#include "arrowwidget.h"
#include "ddatamanager.h"
#include "dhomedevicelistwidget.h"
#include "qrcodeshowtool.h"
#include "usersettings.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// The page's fixed width while it shows the cards.
constexpr int kDeviceListPageWidth = 1000;
// Gap between two link buttons.
constexpr int kLinkButtonGap = 60;

// The QR bubble: its size, and the left edge of its pointer, whose tip is
// then at the bubble's middle.
constexpr int kQrBubbleSize = 200;
constexpr int kQrBubbleArrowX = 93;

const char kWeChatQr[] = ":/images/LoadImages/WeChatQR.png";
const char kWeiBoQr[] = ":/images/LoadImages/WeiBoQR.png";

QString scrollBarStyle(const QString &pageColor)
{
    return QStringLiteral(
               "QScrollBar:vertical{ background: transparent; width: 3px; margin: 3px 0px 3px 0px;}"
               "QScrollBar::handle:vertical{ background: rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px;}"
               "QScrollBar::handle:vertical:hover{ background: rgba(0, 0, 0, 30%);}"
               "QScrollBar::add-line:vertical{ height: 0px;}"
               "QScrollBar::sub-line:vertical{ height: 0px;}"
               "QScrollBar::add-page:vertical, QScrollBar:sub-page:vertical{ background: rgb(%1); border-radius: 3px;}")
        .arg(pageColor);
}

} // namespace

DHomePage::DHomePage(QWidget *parent) : DHomePage(DefaultSettings(), parent)
{
}

DHomePage::DHomePage(const DefaultSettings &defaults, QWidget *parent) : QWidget(parent), ui(new Ui::DHomePage)
{
    ui->setupUi(this);
    // The page's frames only lay it out and draw no panel of their own
    // (frame_Link draws its edge from its sheet). Set on each frame: a sheet
    // rule would not reach the frames of the list page, which is not
    // polished before it first shows.
    for (QFrame *frame : {ui->frame, ui->frame_Device, ui->frame_3, ui->frame_Top, ui->frame_2, ui->frame_Left,
                          ui->frame_Right, ui->frame_Bottom, ui->frame_28, ui->frame_29, ui->frame_30, ui->frame_4,
                          ui->frame_Link})
        frame->setFrameShape(QFrame::NoFrame);

    for (QPushButton *button : {ui->pushButton_Qarvix, ui->pushButton_JD, ui->pushButton_TaoBao,
                                ui->pushButton_WeChatPublic, ui->pushButton_WeiBo})
        button->setCursor(Qt::PointingHandCursor);
    ui->page_DeviceListShow->setFixedWidth(kDeviceListPageWidth);
    ui->gridLayout->setVerticalSpacing(kLinkButtonGap);

    m_deviceListWidget = new DHomeDeviceListWidget(ui->scrollAreaWidgetContents);
    ui->scrollAreaWidgetContents->layout()->addWidget(m_deviceListWidget);
    connect(m_deviceListWidget, &DHomeDeviceListWidget::sigHidStructInfoListWidget, this, &DHomePage::sigHomePage);
    connect(this, &DHomePage::sigHidDeviceListUpdateHome, this, &DHomePage::onHidDeviceListUpdateHome);

    m_webUrl = defaults.webUrl();
    m_jdUrl = defaults.jdUrl();
    m_taoBaoUrl = defaults.taoBaoUrl();
    ui->frame_Link->setVisible(defaults.homeLinkFrameShown());

    connect(ui->label_CompanyLink, &QLabel::linkActivated, this, &DHomePage::onLickActivited, Qt::DirectConnection);
    connect(ui->label_CompanyLink_EN, &QLabel::linkActivated, this, &DHomePage::onLickActivited_EN,
            Qt::DirectConnection);
    // The company link is the program's own text: the only rich text here.
    ui->label_CompanyLink->setTextFormat(Qt::RichText);
    ui->label_CompanyLink_EN->setTextFormat(Qt::RichText);
    if (defaults.companyLinkFrameShown()) {
        m_companyUrl = defaults.companyLink();
        m_companyUrlEn = defaults.companyLinkEn();
        updateCompanyLinkTexts();
        ui->frame_4->show();
    } else {
        // The line stays hidden; its addresses keep the built-in one.
        m_companyUrl = DefaultSettings::builtInCompanyLink();
        m_companyUrlEn = m_companyUrl;
        ui->frame_4->hide();
    }
    // Only the first company label is ever shown.
    ui->label_CompanyLink_EN->hide();
}

DHomePage::~DHomePage()
{
    delete ui;
}

int DHomePage::deviceCount(const QList<hidStructInfo> &list)
{
    int devices = 0;
    for (const hidStructInfo &info : list) {
        if (!isReceiverAlone(info))
            ++devices;
    }
    return devices;
}

void DHomePage::updateDeviceList(QList<hidStructInfo> list)
{
    const int devices = deviceCount(list);
    if (devices < 1) {
        // The cards stay as they were, out of sight.
        ui->stackedWidget->setCurrentWidget(ui->page_TipShow);
        return;
    }
    // One card is centred both ways, a row of two vertically; more fill the
    // scroll area from the top.
    ui->frame_Top->setVisible(devices <= 2);
    ui->frame_Bottom->setVisible(devices <= 2);
    ui->frame_Left->setVisible(devices == 1);
    ui->frame_Right->setVisible(devices == 1);
    ui->stackedWidget->setCurrentWidget(ui->page_DeviceListShow);
    m_deviceListWidget->updateDeviceList(list);
}

bool DHomePage::isShowingTip() const
{
    return ui->stackedWidget->currentWidget() == ui->page_TipShow;
}

ArrowWidget *DHomePage::qrBubble() const
{
    return m_qrBubble.data();
}

void DHomePage::onHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList)
{
    m_hidStructInfoList = hidStructInfoList;
    updateDeviceList(hidStructInfoList);
}

void DHomePage::openAddress(const QString &address)
{
    // Nothing to tell the user when no browser takes it.
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void DHomePage::on_pushButton_Qarvix_clicked()
{
    openAddress(m_webUrl);
}

void DHomePage::on_pushButton_JD_clicked()
{
    openAddress(m_jdUrl);
}

void DHomePage::on_pushButton_TaoBao_clicked()
{
    openAddress(m_taoBaoUrl);
}

void DHomePage::on_pushButton_WeChatPublic_clicked()
{
    showQrBubble(ui->pushButton_WeChatPublic, QLatin1String(kWeChatQr));
}

void DHomePage::on_pushButton_WeiBo_clicked()
{
    showQrBubble(ui->pushButton_WeiBo, QLatin1String(kWeiBoQr));
}

void DHomePage::onLickActivited(QString str)
{
    Q_UNUSED(str)
    openAddress(m_companyUrl);
}

void DHomePage::onLickActivited_EN(QString str)
{
    Q_UNUSED(str)
    openAddress(m_companyUrlEn);
}

void DHomePage::showQrBubble(QPushButton *button, const QString &picture)
{
    // Nothing shows an older bubble again.
    delete m_qrBubble;

    auto *tool = new QRcodeShowTool(this);
    tool->setImage(picture);
    m_qrBubble = new ArrowWidget(1, this);
    m_qrBubble->setWidgetSize(kQrBubbleSize, kQrBubbleSize);
    m_qrBubble->setArrowPos(kQrBubbleArrowX);
    m_qrBubble->setCenterWidget(tool);

    // The pointer's tip at the button's middle, the bubble's bottom edge on
    // the button's top edge.
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 5));
    m_qrBubble->move(anchor - QPoint(kQrBubbleSize / 2, button->height() + kQrBubbleSize - 5));
    m_qrBubble->show();
    m_qrBubble->activateWindow();
}

void DHomePage::updateCompanyLinkTexts()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    const QString text = QStringLiteral("<span style=\"font-family:\"%3\";font-size:14pt; color:#ff6666;\"></span>"
                            "<a href=\"Company|%1|\"><span style=\"font-size:14pt; text-decoration:underline; "
                            "color:rgb(%2);\">%1</span>");
    const auto fill = [&](QLabel *label, const QString &address) {
        label->setText(text.arg(address.toHtmlEscaped(), colors.TextCheckedColor, colors.TextFont.toHtmlEscaped()));
        label->setAlignment(Qt::AlignCenter);
    };
    fill(ui->label_CompanyLink, m_companyUrl);
    fill(ui->label_CompanyLink_EN, m_companyUrlEn);
}

void DHomePage::updataAllUI()
{
    ui->retranslateUi(this);
    updateCompanyLinkTexts();
}

void DHomePage::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    // The cards are rebuilt below in the new theme: out of the way first, so
    // that the new sheets do not restyle them in vain.
    if (deviceCount(m_hidStructInfoList) > 0)
        m_deviceListWidget->clearDeviceList();
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{ background-color: rgb(%1);}").arg(colors.HomeBgColor));
    ui->widget_4->setStyleSheet(scrollBarStyle(colors.HomeScrollBarBgColor));
    ui->scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea#scrollArea{ background-color: rgb(%1);}").arg(colors.HomeBgColor));
    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{ background-color: rgb(%1);}").arg(colors.HomeBgColor));
    ui->frame_Link->setStyleSheet(
        QStringLiteral("QFrame#frame_Link{ border: none; border-left: 3px solid rgb(%1);}")
            .arg(colors.HomeScrollBarBgColor));
    ui->label_Tip->setStyleSheet(QStringLiteral("QLabel#label_Tip { color:rgb(%1);}").arg(colors.TextCheckedColor));

    onHidDeviceListUpdateHome(m_hidStructInfoList);

    QFont font = DDataManager::getInstance()->getFont(0);
    font.setPointSize(22);
    ui->label_Tip->setFont(font);
    updateCompanyLinkTexts();
}

void DHomePage::mouseMoveEvent(QMouseEvent *event)
{
    // Empty by design: the move is accepted here, so the main window's
    // window moving and edge resizing never see moves over the page.
    Q_UNUSED(event)
}
