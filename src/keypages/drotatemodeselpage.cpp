/*
 * Lets the user choose between the voice and brightness modes of the knob, stores the choice as a
 * KnobMode record and then sends it to the device. OK drives both steps, through saveCustomKeyInfo
 * and sendRotateMode; a click on a radio button alone neither stores nor sends.
 */
#include "drotatemodeselpage.h"

#include "ddatamanager.h"
#include "hidreport.h"
#include "keypagestyle.h"
#include "keypageslog.h"
#include "mainhidinterface.h"
#include "protocol/systemsettings.h"
#include "textnumber.h"
#include "ui_drotatemodeselpage.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// These numbers serve both as the record's Value and as the mode given to the report encoder.
constexpr int kVoiceMode = 1;
constexpr int kBrightnessMode = 2;

} // namespace

DRotateModeSelPage::DRotateModeSelPage(QWidget *parent) : DKeyPage(parent), ui(new Ui::DRotateModeSelPage)
{
    // The form brings its own column.
    dropDefaultColumn();
    ui->setupUi(this);
    m_appliesTwinKeyRule = false;
    // The frame is shown in every mode: the page opens in software mode only.
    m_hidesOkCancelOnboard = false;
    setOkCancelFrame(ui->frame);
    ui->radioButton_RotateVoice->setChecked(true);
    updataAllUI();
    updateTheme();
}

DRotateModeSelPage::~DRotateModeSelPage()
{
    delete ui;
}

int DRotateModeSelPage::selectedMode() const
{
    // Any state but a checked brightness button counts as voice, so OK needs no test for an empty
    // selection.
    return ui->radioButton_RotateBrightness->isChecked() ? kBrightnessMode : kVoiceMode;
}

void DRotateModeSelPage::showDefaults()
{
    ui->radioButton_RotateVoice->setChecked(true);
}

void DRotateModeSelPage::showCustomKeyInfo(const CustomKeyInfo &info)
{
    const int mode = textToInt(info.Value);
    // A Value other than 1 or 2 leaves the buttons as they are.
    if (mode == kVoiceMode)
        ui->radioButton_RotateVoice->setChecked(true);
    else if (mode == kBrightnessMode)
        ui->radioButton_RotateBrightness->setChecked(true);
}

void DRotateModeSelPage::on_pushButton_OK_clicked()
{
    const int mode = selectedMode();
    // The record comes first: when saving fails, the device is not told of a mode the
    // configuration does not hold.
    if (saveCustomKeyInfo(KnobMode, QByteArray::number(mode)))
        sendRotateMode(mode);
}

void DRotateModeSelPage::on_pushButton_Cancel_clicked()
{
    clickCancel();
}

void DRotateModeSelPage::sendRotateMode(int mode)
{
    unsigned char report[HidReport::Size];
    protocol::KnobMode::encode(report, mode);
    MainHidInterFace *hid = hidInterface();
    // Without a transport the write is skipped and the same warning is logged. A failed send is
    // not reported to the caller, and the record just saved stays.
    if (!hid || hid->writeCmdData(report, HidReport::Size) < 0)
        qCWarning(lcKeyPages) << "USB serial port [Write 0x14 Mode] Failed ...";
}

void DRotateModeSelPage::updataAllUI()
{
    ui->retranslateUi(this);
    setCaptionToolTips(this);
}

void DRotateModeSelPage::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    setStyleSheet(keyPageOptionSheet(colors));
    ui->frame->setStyleSheet(keyPageButtonSheet(colors));
}
