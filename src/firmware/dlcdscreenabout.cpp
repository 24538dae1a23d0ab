/*
 * Runs the LCD settings window: it sends speed, brightness and colour to the keyboard, shows what
 * the picture editor hands back, and keeps the window open while a transfer runs. Replies arrive
 * in recvedLcdScreenBackResponse(), which sets flags that the start-up polls through waitFor().
 * That wait keeps handling events, so the window can be closed or deleted inside it, and code that
 * follows a wait has to check its result first. m_bUiUpdating marks values set by the program, so
 * that they are not sent back as if the user had chosen them.
 */
#include "dlcdscreenabout.h"

#include "basiccolorarea.h"
#include "cbnotice.h"
#include "ddatamanager.h"
#include "readablecolor.h"
#include "dfirwareinfoshow.h"
#include "dgifframelistitem.h"
#include "eventwait.h"
#include "firmwarelog.h"
#include "hidreport.h"
#include "lcdinfo.h"
#include "mainhidinterface.h"
#include "protocol/lcd.h"
#include "sharedtexts.h"
#include "slidertoolarea.h"
#include "themecolors.h"
#include "ui_dlcdscreenabout.h"
#include "widgetimageoperate.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QImageReader>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStandardPaths>
#include <QTimer>

#include <cstring>

namespace {

// Top position of both sliders until applyLcdConfig() brings the keyboard's own maxima.
constexpr int kSliderDefaultMax = 4;

// Reads up to the terminating null, in the system's local 8-bit encoding.
QString lcdText(const char *text)
{
    return QString::fromLocal8Bit(text);
}

} // namespace

// The order of the steps matters: initUiState() sets values on both sliders, while
// applyScreenSize() and updateTheme() use the picture editor, so these objects have to exist
// before the calls.
DLcdScreenAbout::DLcdScreenAbout(QWidget *parent) : QDialog(parent), ui(new Ui::DLcdScreenAbout)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool);
    setFixedSize(850, 480);
    // An accepted close deletes the window. Methods that run an event loop therefore hold a
    // QPointer to it and test that before they touch a member again.
    setAttribute(Qt::WA_DeleteOnClose);

    DDataManager *data = DDataManager::getInstance();
    // Queued slots run from the event loop of this window's thread, never inside the emitting
    // call, even when the signal comes from another thread.
    connect(data, &DDataManager::sigLcdImageDownloadRuning, this, &DLcdScreenAbout::onLcdImageDownloadRuning,
            Qt::QueuedConnection);
    connect(data, &DDataManager::sigLcdFirmwareDownloadRuning, this,
            &DLcdScreenAbout::onLcdFirmwareDownloadRuning, Qt::QueuedConnection);
    connect(data, &DDataManager::sigLcdPacketWriteOutcome, this, &DLcdScreenAbout::onLcdPacketWriteOutcome,
            Qt::QueuedConnection);

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(16);
    ui->frame_Right->setFixedWidth(420);
    m_desktopDir = startFolder();
    m_gifFrameDir = data->getUserGifTempDir();

    m_speedSlider = new SliderToolArea(ui->frame_SliderGifSpeed);
    m_speedSlider->setFixedSize(165, 55);
    m_speedSlider->setMaxValue(kSliderDefaultMax);
    // The slot is connected further down, so this value is not sent to the keyboard. initUiState()
    // later changes it to 2 under m_bUiUpdating, which also sends nothing.
    m_speedSlider->setValue(3);
    m_speedSlider->setCaptionTexts(tr("Speed"), tr("Slow"), tr("Fast"));
    ui->frame_SliderGifSpeed->layout()->addWidget(m_speedSlider);
    connect(m_speedSlider, &SliderToolArea::sigValueChanged, this, &DLcdScreenAbout::onSpeedSliderValueChanged);
    m_brightnessSlider = new SliderToolArea(ui->frame_SliderLcdBrightness);
    m_brightnessSlider->setFixedSize(165, 55);
    m_brightnessSlider->setMaxValue(kSliderDefaultMax);
    m_brightnessSlider->setValue(3);
    m_brightnessSlider->setCaptionTexts(tr("Brightness"), tr("Dark"), tr("Bright"));
    ui->frame_SliderLcdBrightness->layout()->addWidget(m_brightnessSlider);
    connect(m_brightnessSlider, &SliderToolArea::sigValueChanged, this,
            &DLcdScreenAbout::onBrightnessSliderValueChanged);

    ui->widget_BasicColor->setColorAreaType(2);
    connect(ui->widget_BasicColor, &BasicColorArea::colorItemSelcSignal, this,
            &DLcdScreenAbout::onColorItemSelcSignal);
    connect(ui->widget_BasicColor, &BasicColorArea::colorItemSelcSignal_LcdDefColor, this,
            &DLcdScreenAbout::onColorItemSelcSignal_LcdDefColor);
    ui->widget_BasicColor->setAddButtonsVisible(false);

    initUiState();

    // The ids are what onCurIndexChangedDownImageSel() stores as the download target: 0 picture, 1
    // background, 2 GIF, 3 boot logo. idClicked follows clicks and not setChecked(), so checking a
    // button from code leaves the target as it is.
    m_downloadGroup = new QButtonGroup(this);
    m_downloadGroup->addButton(ui->radioButton_Picture, 0);
    m_downloadGroup->addButton(ui->radioButton_Background, 1);
    m_downloadGroup->addButton(ui->radioButton_Gif, 2);
    m_downloadGroup->addButton(ui->radioButton_BootLogo, 3);
    ui->radioButton_Picture->setChecked(true);
    connect(m_downloadGroup, &QButtonGroup::idClicked, this, &DLcdScreenAbout::onCurIndexChangedDownImageSel);
    ui->radioButton_Picture->show();
    ui->radioButton_Background->show();
    ui->radioButton_Gif->hide();
    ui->radioButton_BootLogo->hide();

    m_imageEditor = new WidgetImageOperate(ui->frame_ImageView);
    ui->frame_ImageView->layout()->addWidget(m_imageEditor);
    connect(m_imageEditor, &WidgetImageOperate::sigBackDealAfterImage, this,
            &DLcdScreenAbout::onBackDealAfterImage);
    connect(m_imageEditor, &WidgetImageOperate::sigBackDealAfterImageGif, this,
            &DLcdScreenAbout::onBackDealAfterImageGif);
    applyScreenSize();

    // Needs m_gifFrameDir from above, since the call does nothing while that path is empty.
    clearGifFrameFolder();

    // The start-up query needs the interface from setHidInterface(), which can be called only once
    // the constructor has returned. Both timers are bound to this window and do not fire after its
    // deletion.
    QTimer::singleShot(200, this, &DLcdScreenAbout::onUiInitOver);
    QTimer::singleShot(500, this, &DLcdScreenAbout::onInstallEventFilterOpen);
    updateTheme();
}

// ui is the plain object setupUi() filled, not a widget. The widgets made in the constructor have
// parents and are deleted with them.
DLcdScreenAbout::~DLcdScreenAbout()
{
    delete ui;
}

void DLcdScreenAbout::initUiState()
{
    ui->radioButton_Picture->setChecked(true);
    // While this is set, the slider and text slots return early. Without it these defaults would
    // go to the keyboard as settings before its own configuration is known.
    m_bUiUpdating = true;
    m_speedSlider->setValue(2);
    m_brightnessSlider->setValue(2);
    showColor(255, 49, 53);
    ui->lineEdit_R->setText(QString::number(255));
    ui->lineEdit_G->setText(QString::number(49));
    ui->lineEdit_B->setText(QString::number(53));
    m_bUiUpdating = false;
    // Accepts 0 to 255, one alternative per range: one digit, two digits, 100 to 199, 200 to 249
    // and 250 to 255. "07" passes as two digits, while "007" and "256" cannot be typed.
    const QRegularExpression range(
        QStringLiteral("^[0-9]$|^[0-9]{2}$|^[1][0-9]{2}$|^[2][0-4][0-9]$|^[2][5][0-5]$"));
    for (QLineEdit *edit : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B})
        edit->setValidator(new QRegularExpressionValidator(range, edit));
    ui->progressBar->setValue(0);
    ui->progressBar_LcdUpgrade->setValue(0);
    ui->label_ProgressNum->setText(QStringLiteral("0%"));
    ui->label_LcdUpgradeProgressNum->setText(QStringLiteral("0%"));
    m_maxProgress = -1;

    m_maskWidget = new QWidget(this);
    // The name has to match the #widget selector below, which keeps the translucent background to
    // this one widget.
    m_maskWidget->setObjectName(QStringLiteral("widget"));
    m_maskWidget->setWindowFlags(Qt::FramelessWindowHint);
    m_maskWidget->setAttribute(Qt::WA_StyledBackground);
    m_maskWidget->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 35);}"));
    m_maskWidget->setGeometry(rect());
    m_maskWidget->hide();
}

// The sizes that follow the screen's proportions: the preview, the editor's
// host and the editor's crop frame.
void DLcdScreenAbout::applyScreenSize()
{
    // Both sides are cast first, as an integer division would lose the proportions. A 240 x 135
    // screen gives 1.777, so the preview becomes 199 wide and the editor's host 266 x 150. The
    // height must not be 0, which applyLcdConfig() ensures for sizes it takes over.
    m_lcdRatio = static_cast<float>(m_lcdWidth) / static_cast<float>(m_lcdHeight);
    ui->frame_DealImageView->setFixedWidth(static_cast<int>(112.0f * m_lcdRatio));
    ui->stackedWidget->setCurrentWidget(ui->page_Picture);
    ui->frame_ImageView->setFixedSize(static_cast<int>(150.0f * m_lcdRatio), 150);
    m_imageEditor->setCutFrameRatio(m_lcdRatio);
}

// ---- Replies of the keyboard ----------------------------------------------------------

void DLcdScreenAbout::recvedLcdScreenBackResponse(int cmd, int backStatus)
{
    // Turns a reply into a toast, new control values or a flag. A command without a case of its
    // own is ignored.
    switch (cmd) {
    case HidReport::CmdLcdTransfer20:
        showToast(tr("Set config success"));
        break;
    case HidReport::CmdLcdConfig:
        applyLcdConfig();
        break;
    case HidReport::CmdLcdTransfer22:
        // Ends a wait for a reply, whatever the status is. Status 2 also asks for the start-up to
        // run again.
        m_bReplyReceived = true;
        if (backStatus == 2) {
            // Running the start-up inside a wait or a transfer would let its
            // question close the window under them: it runs once they end.
            if (isBusy()) {
                m_bStartupPending = true;
            } else {
                // The start-up waits for replies and may open a question, so it is queued to run
                // after this handler has returned.
                QTimer::singleShot(0, this, &DLcdScreenAbout::onUiInitOver);
            }
        }
        break;
    // Statuses 0 and 3 acknowledge the header. Another status for the awaited command sets the
    // flag back to false, even if it was true.
    case HidReport::CmdLcdFirmware:
    case HidReport::CmdLcdImage:
        // Only the awaited header's command acknowledges it: a late reply
        // to a picture header must not release a firmware header.
        if (cmd == m_awaitedAckCmd)
            m_bAckReceived = backStatus == 0 || backStatus == 3;
        break;
    case HidReport::CmdLcdProductInfo:
        // Status 2 makes onUiInitOver() ask for a firmware upgrade; a later reply with another
        // status takes that back.
        m_bNeedLcdFirmware = backStatus == 2;
        m_bReplyReceived = true;
        break;
    default:
        break;
    }
}

// Shows the configuration held by the data manager, then adopts its screen size if that is usable.
// The controls keep their new values even when the size is refused.
void DLcdScreenAbout::applyLcdConfig()
{
    const LcdConfigInfo config = DDataManager::getInstance()->getLcdConfig();
    m_bUiUpdating = true;
    ui->widget_BasicColor->setLcdDefaultColor(config.defaultRed, config.defaultGreen, config.defaultBlue);
    // Each maximum goes in before its value, so that a speed above the earlier maximum is set
    // within the range it belongs to.
    m_speedSlider->setMaxValue(config.speedMax);
    m_brightnessSlider->setMaxValue(config.brightnessMax);
    m_speedSlider->setValue(config.speed);
    m_brightnessSlider->setValue(config.brightness);
    showColor(config.red, config.green, config.blue);
    ui->lineEdit_R->setText(QString::number(config.red));
    ui->lineEdit_G->setText(QString::number(config.green));
    ui->lineEdit_B->setText(QString::number(config.blue));
    m_bUiUpdating = false;

    // A size of 0 has no proportions, and a picture of a larger screen would
    // not fit the transfer buffer: such a size is not taken.
    const int width = config.screenWidth;
    const int height = config.screenHeight;
    // The product counts three bytes per pixel, so 320 x 240 needs 230400. It is widened to qint64
    // before multiplying because two large int values could overflow and slip past the limit.
    if (width <= 0 || height <= 0 || qint64(width) * height * 3 > kImageBufferBytes) {
        qCWarning(lcFirmware) << "LCD configuration with an unusable screen size" << width << "x" << height
                              << "; keeping" << m_lcdWidth << "x" << m_lcdHeight;
        return;
    }
    m_lcdWidth = width;
    m_lcdHeight = height;
    applyScreenSize();
}

// ---- Start-up -------------------------------------------------------------------------

bool DLcdScreenAbout::waitFor(int timeoutMs, const std::function<bool()> &done)
{
    // Handles events until done() holds, the time is up, the window is closing or gone, or the
    // interface has vanished. True means only that window and interface are still usable: a
    // timeout returns true as well, so the caller has to test its own flag. After false the caller
    // must return without using members, as the window may no longer exist.
    QPointer<DLcdScreenAbout> self(this);
    QPointer<MainHidInterFace> hid = m_hidInterface;
    // A wait that starts without an interface is not cut short for lacking one; only losing an
    // interface that was there ends it.
    const bool hadHid = !hid.isNull();
    ++m_waitDepth;
    // A timer of its own: the window may be gone when the wait returns.
    QElapsedTimer timer;
    processEventsUntil(timer, timeoutMs, QEventLoop::AllEvents, [&] {
        // self is tested first, because m_bClosing and the callers' done() read members that are
        // gone once the window is deleted.
        return !self || m_bClosing || (hadHid && !hid) || done();
    });
    // m_waitDepth is a member too, so it is counted down only when the window still exists.
    if (!self)
        return false;
    m_waitTimer = timer;
    --m_waitDepth;
    if (m_bClosing || (hadHid && !hid))
        return false;
    // A start-up that was put off during the wait is queued and not called here, so that the
    // caller of this wait can go on with its own step first.
    if (m_bStartupPending && !isBusy())
        QTimer::singleShot(0, this, &DLcdScreenAbout::runPendingStartup);
    return true;
}

// Tests the conditions again, since a new wait, a transfer or a close may have begun between the
// queueing and this call. If the window is merely busy, the flag stays set for a later attempt.
void DLcdScreenAbout::runPendingStartup()
{
    if (!m_bStartupPending || isBusy() || m_bClosing)
        return;
    // Cleared before the call, so that a request made while the start-up runs is not lost.
    m_bStartupPending = false;
    onUiInitOver();
}

// Returns what the interface returns, or -1 when there is none; the callers take a negative result
// as not sent.
int DLcdScreenAbout::sendProductQuery(int sub)
{
    if (!m_hidInterface)
        return -1;
    unsigned char report[HidReport::Size] = {};
    protocol::encodeInquiry(report, protocol::LcdProductText::Command, static_cast<unsigned char>(sub));
    return m_hidInterface->writeCmdData(report, HidReport::Size);
}

// Start-up in three steps: ask for the product information, offer the upgrade if the reply calls
// for one, and otherwise reopen the last download and ask for the build date. It can run again
// when a status 2 reply arrives, so each step has to stand being repeated.
void DLcdScreenAbout::onUiInitOver()
{
    if (m_bClosing)
        return;
    if (isBusy()) {
        m_bStartupPending = true;
        return;
    }
    emit sigInitUiIsOver_LCD();

    // Cleared before sending, so that a reply to an earlier query does not count as the answer to
    // this one.
    m_bReplyReceived = false;
    if (sendProductQuery(protocol::LcdProductText::SubInformation) < 0) {
        qCDebug(lcFirmware) << "---------- *** Inquire [LCD Product Info] Failed *** ----------";
        return;
    }
    if (!waitFor(m_replyWaitMs, [this] { return m_bReplyReceived; }))
        return;

    // The flag is tested again because the wait also returns true on a timeout. Without a reply
    // the start-up goes on as if no upgrade were needed.
    if (m_bReplyReceived && m_bNeedLcdFirmware) {
        QMessageBox box(QMessageBox::Question, tr("Tip"), tr("Please upgrade firmware first"), QMessageBox::NoButton,
                        this);
        QPushButton *yes = box.addButton(tr("Yes"), QMessageBox::YesRole);
        box.addButton(tr("No"), QMessageBox::NoRole);
        // exec() runs an event loop of its own, in which the window can be closed and deleted
        // while the question is open.
        QPointer<DLcdScreenAbout> self(this);
        box.exec();
        if (!self || m_bClosing)
            return;
        // Dismissing the question without pressing a button counts as No.
        if (box.clickedButton() == yes) {
            on_pushButton_LcdFirmwareUpgrade_clicked();
        } else {
            // As Escape: a transfer that started meanwhile ends first.
            reject();
        }
        return;
    }

    reopenLastDownload();

    m_bReplyReceived = false;
    // The result of this wait can be ignored, as nothing after it uses a member of the window.
    if (sendProductQuery(protocol::LcdProductText::SubBuildDate) >= 0)
        waitFor(m_replyWaitMs, [this] { return m_bReplyReceived; });
    qCDebug(lcFirmware) << "--------------- *** Get lcd product info struct *** ------------------";
}

// ---- Settings -------------------------------------------------------------------------

void DLcdScreenAbout::sendSetting(int selector, int value, int green, int blue)
{
    // Without an interface the setting is dropped and the control still shows the new value.
    if (!m_hidInterface)
        return;
    // For the speed and the brightness only value matters to the callers; for the theme colour
    // value carries red, beside green and blue. The report starts zeroed, so bytes the encoder
    // leaves alone go out as 0.
    unsigned char report[HidReport::Size] = {};
    protocol::LcdSetting{selector, value, green, blue}.encode(report);
    m_hidInterface->writeCmdData(report, HidReport::Size);
}

void DLcdScreenAbout::onSpeedSliderValueChanged(int valueSpeed)
{
    // Without this test the values that applyLcdConfig() sets would be sent straight back to the
    // keyboard.
    if (m_bUiUpdating)
        return;
    qCDebug(lcFirmware) << "------------------- valueSpeed:" << valueSpeed;
    sendSetting(protocol::LcdSetting::Speed, valueSpeed);
}

void DLcdScreenAbout::onBrightnessSliderValueChanged(int valueBrightness)
{
    if (m_bUiUpdating)
        return;
    qCDebug(lcFirmware) << "------------------- valueBrightness:" << valueBrightness;
    sendSetting(protocol::LcdSetting::Brightness, valueBrightness);
}

void DLcdScreenAbout::sendThemeColor(int r, int g, int b)
{
    qCDebug(lcFirmware).nospace() << "---------------------------- *** [Send hid cmd] *** ---------------------------- R:"
                                  << r << " G:" << g << " B:" << b;
    sendSetting(protocol::LcdSetting::ThemeColor, r, g, b);
}

void DLcdScreenAbout::showColor(int r, int g, int b)
{
    ui->label_ColorShow->setStyleSheet(
        QStringLiteral("QLabel{background-color: rgb(%1, %2, %3);border-radius:4px;}").arg(r).arg(g).arg(b));
}

void DLcdScreenAbout::onColorItemSelcSignal(QColor color)
{
    showColor(color.red(), color.green(), color.blue());
    // Each setText() that changes a field triggers its textChanged slot. With the flag set those
    // slots stay quiet, and one report with the complete colour goes out at the end instead of up
    // to three with mixed channels.
    m_bUiUpdating = true;
    ui->lineEdit_R->setText(QString::number(color.red()));
    ui->lineEdit_G->setText(QString::number(color.green()));
    ui->lineEdit_B->setText(QString::number(color.blue()));
    m_bUiUpdating = false;
    sendThemeColor(color.red(), color.green(), color.blue());
}

void DLcdScreenAbout::onColorItemSelcSignal_LcdDefColor(QColor color)
{
    // The default colour is sent like one picked by hand, as a theme colour with its three
    // channels.
    onColorItemSelcSignal(color);
}

// Runs on each edit and not at the end of typing: entering 128 in an emptied field sends three
// colours, with 1, 12 and then 128 in that channel.
void DLcdScreenAbout::applyColorFromEdits()
{
    // An emptied field counts as 0.
    const int r = ui->lineEdit_R->text().toInt();
    const int g = ui->lineEdit_G->text().toInt();
    const int b = ui->lineEdit_B->text().toInt();
    showColor(r, g, b);
    sendThemeColor(r, g, b);
}

void DLcdScreenAbout::on_lineEdit_R_textChanged(QString arg1)
{
    Q_UNUSED(arg1)
    if (!m_bUiUpdating)
        applyColorFromEdits();
}

void DLcdScreenAbout::on_lineEdit_G_textChanged(QString arg1)
{
    Q_UNUSED(arg1)
    if (!m_bUiUpdating)
        applyColorFromEdits();
}

void DLcdScreenAbout::on_lineEdit_B_textChanged(QString arg1)
{
    Q_UNUSED(arg1)
    if (!m_bUiUpdating)
        applyColorFromEdits();
}

void DLcdScreenAbout::onCurIndexChangedDownImageSel(int selIndex)
{
    m_downloadTarget = selIndex;
}

// ---- Picture editor results -----------------------------------------------------------

void DLcdScreenAbout::onBackDealAfterImage(QPixmap pixmap)
{
    // Kept apart from the label, which only stretches the picture for display.
    m_dealPixmap = pixmap;
    ui->label_DealImageShow->setScaledContents(true);
    ui->label_DealImageShow->setPixmap(pixmap);
}

void DLcdScreenAbout::onBackDealAfterImageGif(QList<QPixmap> pixmapList)
{
    QHBoxLayout *strip = ui->horizontalLayout_24;
    // The last layout entry stays, as the new thumbnails are inserted in front of it. An empty
    // list therefore just clears the strip.
    while (strip->count() > 1) {
        QLayoutItem *item = strip->takeAt(0);
        if (QWidget *widget = item->widget()) {
            // Takes the old thumbnail off the strip at once; deleteLater() alone would leave it
            // there until the event loop runs again.
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    m_gifFramePixmaps = pixmapList;
    strip->setSpacing(1);
    for (int i = 0; i < pixmapList.size(); ++i) {
        auto *item = new DGifFrameListItem(ui->scrollAreaWidgetContents);
        item->setWidthRatio(m_lcdRatio);
        // Names count from 1 while the list counts from 0, so the first pixmap becomes "Frame 1".
        item->setFrameImage(pixmapList.at(i), QStringLiteral("Frame %1").arg(i + 1));
        strip->insertWidget(strip->count() - 1, item);
    }
}

// ---- Firmware information -------------------------------------------------------------

void DLcdScreenAbout::onInstallEventFilterOpen()
{
    // Until this has run, double clicks on the frame do not reach eventFilter().
    ui->frame_LogoSet->installEventFilter(this);
}

bool DLcdScreenAbout::eventFilter(QObject *watched, QEvent *event)
{
    // The type is tested before the cast, since only a mouse event may be read as a QMouseEvent. A
    // matching double click is consumed here; everything else goes on to the base class.
    if (watched == ui->frame_LogoSet && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        showLcdFirmwareInfo();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DLcdScreenAbout::showLcdFirmwareInfo()
{
    DDataManager *data = DDataManager::getInstance();
    const LcdProductInfo info = data->getLcdProductInfo();
    QMap<QString, QString> map;
    // The row shows only what follows the first dash of this key. Sections "AB", "-1", "2", "3"
    // and "X" give "AB-123,X", shown as "123,X".
    const QString key = lcdText(info.section0) + lcdText(info.section1) + lcdText(info.section2)
                        + lcdText(info.section3) + QLatin1Char(',') + lcdText(info.section4);
    map.insert(key, lcdText(info.section5) + QStringLiteral("---") + data->getLcdProductDate());
    // If this window is deleted while exec() runs, the dialog goes with it as its child. The
    // QPointer is then null and the delete below does nothing, where a plain pointer would be
    // deleted twice.
    QPointer<DFirwareInfoShow> dialog = new DFirwareInfoShow(this);
    dialog->setFirmwareInfo(map);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->exec();
    delete dialog;
}

// ---- Closing --------------------------------------------------------------------------

void DLcdScreenAbout::lockForTransfer(bool locked)
{
    // The casts give the braced list a single element type, which the loop needs because buttons
    // and frames differ.
    for (QWidget *control : {static_cast<QWidget *>(ui->pushButton_Close), static_cast<QWidget *>(ui->frame_ImageShow),
                             static_cast<QWidget *>(ui->frame_2), static_cast<QWidget *>(ui->frame_3),
                             static_cast<QWidget *>(ui->pushButton_DownloadImage), static_cast<QWidget *>(ui->frame_5),
                             static_cast<QWidget *>(ui->frame_6), static_cast<QWidget *>(ui->frame_7),
                             static_cast<QWidget *>(ui->frame_11), static_cast<QWidget *>(ui->frame_13)})
        control->setEnabled(!locked);
    if (locked) {
        // The mask takes the window's present size and is raised above its siblings, so clicks
        // land on it instead of on controls that are not in the list above.
        m_maskWidget->setGeometry(rect());
        m_maskWidget->show();
        m_maskWidget->raise();
    } else {
        m_maskWidget->hide();
    }
}

void DLcdScreenAbout::closeOnDeviceLost()
{
    m_bAckReceived = false;
    m_bTransferOk = false;
    // The device page waits for the final status to resume its clock and
    // light: it comes before the window goes.
    if (m_bTransferRunning) {
        // Read before the kind is reset below: 1 stands for a firmware transfer, 2 for the other
        // kinds.
        const int status = m_transferKind == FirmwareTransfer ? 1 : 2;
        // Cleared before the signal, so that its receivers find no transfer running. It also lets
        // the close below go through, which would otherwise only be noted in m_bCloseRequested.
        m_bTransferRunning = false;
        m_transferKind = NoTransfer;
        emit sigCurrentFileDownloadStatus_LCD(status);
    }
    lockForTransfer(false);
    on_pushButton_Close_clicked();
}

void DLcdScreenAbout::on_pushButton_Close_clicked()
{
    // Once a close has been accepted, further requests do nothing.
    if (m_bClosing)
        return;
    // A screen left half written: as Escape, the end of the transfer closes.
    if (m_bTransferRunning) {
        m_bCloseRequested = true;
        return;
    }
    close();
}

// The base class would end the dialog without a close event, skipping the folder clean-up and the
// signal in closeEvent(). This way Escape takes the same path as the close button.
void DLcdScreenAbout::reject()
{
    if (m_bTransferRunning) {
        m_bCloseRequested = true;
        return;
    }
    on_pushButton_Close_clicked();
}

void DLcdScreenAbout::closeEvent(QCloseEvent *event)
{
    qCDebug(lcFirmware) << "------------------------- *** closeEvent [DLcdScreenAbout] *** -------------------------";
    // Every close ends here: the close button's, the window manager's
    // (Alt+F4) and the program's. While a transfer runs the window stays,
    // as its disabled close button does, and says why.
    if (m_bTransferRunning) {
        event->ignore();
        showToast(sharedtexts::deviceBeingWritten());
        return;
    }
    // The clean-up and the signal happen once, even if another close event follows. The flag is
    // set before the signal, so a wait still running further up the call stack ends, and its
    // caller stops.
    if (!m_bClosing) {
        m_bClosing = true;
        m_maskWidget->hide();
        clearGifFrameFolder();
        emit sigSettingsWindowClose();
    }
    event->accept();
}

// Builds the style sheets anew from the current theme, so it can be called again after a theme
// change. It needs m_notice and m_imageEditor to exist.
void DLcdScreenAbout::updateTheme()
{
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    const QString font = c.TextFont;
    // The window's captions in the checked colour, kept readable on its
    // background and on its title bar.
    const QString checkedText = ReadableColor::readableRgb(c.TextCheckedColor, c.UpgradeBgColor);
    const QString titleText = ReadableColor::readableRgb(c.TextCheckedColor, c.SettingsTitleColorStart);
    m_notice->setBackgroundColor(themeColor(c.AllBgColor, 200));
    m_notice->setTextColor(ReadableColor::readableOn(themeColor(c.TextCheckedColor), themeColor(c.AllBgColor)));
    QFont noticeFont(font);
    noticeFont.setPixelSize(14);
    m_notice->setNoticeFont(noticeFont);
    m_imageEditor->setFrameColor(themeColor(c.TextCheckedColor));

    // All values go into one arg() call, which replaces the markers in a single pass: a percent
    // sign inside a font name is not taken for a marker, and a marker such as %7 can be used
    // several times.
    ui->frame_16->setStyleSheet(
        QStringLiteral("QFrame#frame_16{border:1px solid rgb(%1);}"
                       "QPushButton{border-radius:6px;border:1px solid rgb(%2);background-color:rgb(%3);"
                       "color:rgb(%4);font:10pt \"%5\";}"
                       "QPushButton:hover{background-color:rgba(%6, 130);border:1px solid rgb(%7);}"
                       "QPushButton:pressed{color:rgb(%7);border:1px solid rgb(%7);background-color:rgb(%6);}"
                       "QProgressBar{border:none;border-radius:6px;background-color:rgb(%8);}"
                       "QProgressBar::chunk{border-radius:6px;background-color:rgb(%9);}")
            .arg(c.MainWidgetBorderColor, c.SettingsControlBorderColor, c.SettingsControlDefaultColor,
                 c.TextDefaultColor, font, c.SettingsControlHoverBgColor, c.TextCheckedColor,
                 c.UpgradeProgressBarTopColor, c.UpgradeProgressBarBottomColor));
    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{background-color:rgb(%1);}QLabel{color:rgb(%2);font:13pt \"%3\";}")
            .arg(c.UpgradeBgColor, checkedText, font));
    ui->frame_Left->setStyleSheet(
        QStringLiteral("QFrame#frame_Left{border-right:1px solid rgb(%1);}").arg(c.UpgradeBorderColor));
    ui->frame_Right->setStyleSheet(
        QStringLiteral("QFrame#frame_Right{border-left:1px solid rgb(%1);}"
                       "QLineEdit{color:rgb(%2);border:1px solid rgb(%2);background-color:rgb(%3);font:8pt \"%5\";}"
                       "QLineEdit:hover{border:1px solid rgb(%4);}QLineEdit:focus{border:1px solid rgb(%4);}")
            .arg(c.UpgradeBorderColor, c.TextDefaultColor, c.DeviceRightBgColor, c.TextCheckedColor, font));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color:rgb(%1);border-bottom:3px solid rgb(%2);}")
            .arg(c.SettingsTitleColorStart, c.SettingsBorderColor));
    ui->label_Title->setStyleSheet(
        QStringLiteral("QLabel#label_Title{color:rgb(%1);font:13pt \"%2\";}").arg(titleText, font));
    const QString bigLabel = QStringLiteral("QLabel{color:rgb(%1);font:13pt \"%2\";}").arg(checkedText, font);
    ui->label_DealImageShow->setStyleSheet(bigLabel);
    ui->label_GifAnalysisLoading->setStyleSheet(bigLabel);
    // On the buttons themselves: the main window's sheet would win over
    // their frame's.
    const QString radio =
        QStringLiteral("QRadioButton{color:rgb(%1);font:10pt \"%3\";}QRadioButton:checked{color:rgb(%2);}"
                       "QRadioButton::indicator{width:10px;height:10px;border-radius:6px;border:1px solid rgb(%1);}"
                       "QRadioButton::indicator:checked{background-color:rgb(%2);border:1px solid rgb(%2);}")
            .arg(c.TextDefaultColor, checkedText, font);
    ui->frame_3->setStyleSheet(QString());
    for (QRadioButton *button :
         {ui->radioButton_Picture, ui->radioButton_Gif, ui->radioButton_Background, ui->radioButton_BootLogo})
        button->setStyleSheet(radio);
    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{background-color:rgb(%1);}").arg(c.UpgradeBgColor));
    ui->frame_ImagesListShow->setStyleSheet(
        QStringLiteral("QScrollBar:horizontal{height:5px;background:rgb(%1);}"
                       "QScrollBar::handle:horizontal{background:rgb(%2);border-radius:2px;min-width:150px;}"
                       "QScrollBar::handle:horizontal:hover{background:rgb(%3);}"
                       "QScrollBar::add-line:horizontal,QScrollBar::sub-line:horizontal{width:0px;}")
            .arg(c.TextDefaultColor, c.TextHoverColor, c.TextCheckedColor));
}

void DLcdScreenAbout::clearGifFrameFolder()
{
    // A QDir with an empty path means the current directory, so without this test the loop would
    // delete the files there. Subfolders are left alone.
    if (m_gifFrameDir.isEmpty())
        return;
    QDir dir(m_gifFrameDir);
    for (const QString &name : dir.entryList(QDir::Files))
        dir.remove(name);
}

void DLcdScreenAbout::showToast(const QString &text)
{
    // The centre is in the window's own coordinates: 850 x 480 gives (424, 239).
    m_notice->showNotice(text, rect().center());
}

// Null is accepted: the model name becomes empty, and queries and settings are then not sent. The
// destructor does not delete the interface, so it stays the caller's.
void DLcdScreenAbout::setHidInterface(MainHidInterFace *hid)
{
    m_hidInterface = hid;
    m_strModelName = hid ? hid->getHidName() : QString();
}

void DLcdScreenAbout::setKeyboardMode(int mode)
{
    m_keyboardMode = mode;
}
