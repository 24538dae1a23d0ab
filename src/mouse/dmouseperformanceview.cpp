/*
 * Offers a slider for the mouse rate, a button that asks for a profile restore and a button that
 * opens the desktop's mouse settings. The view applies nothing itself: a slider move and the
 * restore button go out as signals, and only the settings button acts directly, through the
 * launcher. The rate is handled as a slider position, not as a rate value, and the slider is the
 * only place it is kept.
 */
#include "dmouseperformanceview.h"

#include "ddatamanager.h"
#include "desktopsettingslauncher.h"
#include "mouselog.h"
#include "themecolors.h"
#include "ui_dmouseperformanceview.h"

DMousePerformanceView::DMousePerformanceView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMousePerformanceView)
{
    ui->setupUi(this);
    setFixedSize(700, 150);
    QSlider *slider = ui->horizontalSlider_RateReturn;
    slider->setOrientation(Qt::Horizontal);
    slider->setMinimum(0);
    slider->setPageStep(1);
    // Connected after the minimum is set, so a value corrected by setMinimum() is not reported as
    // a change.
    connect(slider, &QSlider::valueChanged, this, &DMousePerformanceView::onValueChanged);
    connect(slider, &QSlider::sliderPressed, this, &DMousePerformanceView::onSliderPressed);
    connect(slider, &QSlider::sliderReleased, this, &DMousePerformanceView::onSliderReleased);
    // The view is the launcher's parent and deletes it. It has to exist, with its commands set,
    // before updateButtonsVisible asks whether it is available.
    m_launcher = new DesktopSettingsLauncher(QStringLiteral("mouse"), this);
    m_launcher->setCommands(DesktopSettingsLauncher::mouseCommands());
    updateButtonsVisible();
    updateTheme();
}

DMousePerformanceView::~DMousePerformanceView()
{
    delete ui;
}

void DMousePerformanceView::setProfileIndex(int profileIndex)
{
    m_profileIndex = profileIndex;
}

void DMousePerformanceView::setRateIndex(int index)
{
    // The slider limits the index to its range. A value that differs from the current one runs
    // onValueChanged, so setting the rate from code emits the same signal as a move by the user;
    // an equal value emits nothing.
    ui->horizontalSlider_RateReturn->setValue(index);
}

int DMousePerformanceView::rateIndex() const
{
    return ui->horizontalSlider_RateReturn->value();
}

void DMousePerformanceView::updateButtonsVisible()
{
    ui->pushButton_MouseProperties->setVisible(m_launcher->isAvailable());
}

void DMousePerformanceView::on_pushButton_MouseProfileRestore_clicked()
{
    emit sigResetoreMouseCurrentProfile();
}

void DMousePerformanceView::on_pushButton_MouseProperties_clicked()
{
    m_launcher->launch();
}

// Runs for each new position while the handle is dragged, not just on release, if the slider has
// tracking on, which is Qt's default.
void DMousePerformanceView::onValueChanged(int valueNum)
{
    emit sigCurIndexChanged_MouseRateNumIndex(valueNum);
    qCDebug(lcMouse) << "-----------------------ui->horizontalSlider_RateReturn->value[Change]:" << valueNum;
}

void DMousePerformanceView::onSliderPressed()
{
    qCDebug(lcMouse) << "-----------------------ui->horizontalSlider_RateReturn->value[Press]:"
                     << ui->horizontalSlider_RateReturn->value();
}

void DMousePerformanceView::onSliderReleased()
{
    qCDebug(lcMouse) << "-----------------------ui->horizontalSlider_RateReturn->value[Release]:"
                     << ui->horizontalSlider_RateReturn->value();
}

void DMousePerformanceView::updataAllUI()
{
    // Renews only the texts that come from the form; slider position and style sheets stay.
    ui->retranslateUi(this);
}

void DMousePerformanceView::updateTheme()
{
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    // The arg() overload with several strings replaces the markers in one pass, so a "%" in a font
    // name is not taken for a marker.
    setStyleSheet(QStringLiteral("QLabel { color: rgb(%1); font-weight: bold; font-size: 10pt; font-family: \"%2\"; }")
                      .arg(c.TextDefaultColor, c.TextFont));
    ui->frame->setStyleSheet(
        QStringLiteral("#frame { border-radius: 8px; border: 0px solid rgb(%1); background-color: rgb(%2); }")
            .arg(c.DeviceBorderColor, c.DeviceBottomBgColor));
    ui->frame_4->setStyleSheet(
        QStringLiteral("#frame_4 { border: none; border-right: 1px solid rgb(%1); }").arg(c.DeviceControlDefaultColor));
    // For a horizontal slider sub-page is the part left of the handle and add-page the part right
    // of it.
    ui->frame_RateReturn->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal { background: transparent; height: 8px; border-radius: 4px; }"
                       "QSlider::add-page:horizontal { background: rgb(%1); height: 8px; border-radius: 4px; }"
                       "QSlider::sub-page:horizontal { background: rgb(%2); height: 8px; border-radius: 4px; }"
                       "QSlider::handle:horizontal { width: 20px; height: 16px; margin: -8 0px;"
                       " border-image: url(:/images/deviceLed/sliderDef.png); }")
            .arg(c.DeviceColorToolSliderTopColor, c.DeviceColorToolSliderBottomColor));
    // %5 is used in rgb() and in rgba() with 130 as alpha, so it has to be three bare numbers:
    // "60, 60, 60" becomes rgba(60, 60, 60, 130).
    ui->frame_5->setStyleSheet(
        QStringLiteral("QPushButton { border-radius: 8px; border: 1px solid rgb(%1); background-color: rgb(%2);"
                       " color: rgb(%3); font-weight: bold; font-size: 10pt; font-family: \"%4\"; }"
                       "QPushButton:hover { background-color: rgba(%5, 130); border: 1px solid rgb(%6); }"
                       "QPushButton:pressed { color: rgb(%6); background-color: rgb(%5); border: 1px solid rgb(%6); }")
            .arg(c.DeviceBorderColor, c.DeviceControlDefaultColor, c.TextDefaultColor, c.TextFont,
                 c.DeviceControlHoverColor, c.TextCheckedColor));
}
