/*
 * Offers the multimedia functions as radio buttons and stores the checked one's code for the key.
 * The index in m_options is the code in both directions: showCustomKeyInfo checks the button at
 * the stored index, selectedCode searches for the checked one. The device type changes which
 * buttons are visible, not which codes can be shown or saved. In immediate mode a click stores at
 * once, otherwise OK does.
 */
#include "dmultimediapage.h"

#include "ddatamanager.h"
#include "keypagestyle.h"
#include "textnumber.h"
#include "ui_dmultimediapage.h"

#include <QLabel>
#include <QVBoxLayout>

DMultimediaPage::DMultimediaPage(QWidget *parent) : DKeyPage(parent), ui(new Ui::DMultimediaPage)
{
    dropDefaultColumn();
    ui->setupUi(this);
    // The null entry holds place 7, so that the player stays at index 8 and search at 15. Code
    // that walks or indexes the list has to test for null.
    m_options = {ui->radioButton_volAdd,   ui->radioButton_volLower,   ui->radioButton_mute,
                 ui->radioButton_playOrPause, ui->radioButton_next,    ui->radioButton_previous,
                 ui->radioButton_videoStop, nullptr,                   ui->radioButton_Player,
                 ui->radioButton_Calculator, ui->radioButton_Computer, ui->radioButton_Browser,
                 ui->radioButton_Email,     ui->radioButton_ScreenBrightnessAdd,
                 ui->radioButton_ScreenBrightnessLess, ui->radioButton_wwwSearch};
    for (QRadioButton *option : qAsConst(m_options))
        if (option)
            connect(option, &QRadioButton::clicked, this, &DMultimediaPage::optionClicked);
    setOkCancelFrame(ui->frame);
    // Applies the initial type 1, which hides the three extra entries until a device of type 3 is
    // set.
    setHidDeviceType(m_hidDeviceType);
    ui->radioButton_playOrPause->setChecked(true);
    updataAllUI();
    updateTheme();
}

DMultimediaPage::~DMultimediaPage()
{
    delete ui;
}

void DMultimediaPage::setHidDeviceType(int hidDeviceType)
{
    m_hidDeviceType = hidDeviceType;
    const bool shown = m_hidDeviceType == 3;
    for (QRadioButton *entry :
         {ui->radioButton_wwwSearch, ui->radioButton_ScreenBrightnessAdd, ui->radioButton_ScreenBrightnessLess})
        entry->setVisible(shown);
}

int DMultimediaPage::selectedCode() const
{
    for (int code = 0; code < m_options.size(); ++code)
        if (m_options[code] && m_options[code]->isChecked())
            return code;
    return -1;
}

void DMultimediaPage::showDefaults()
{
    setHidDeviceType(m_hidDeviceType);
    ui->radioButton_playOrPause->setChecked(true);
}

void DMultimediaPage::showCustomKeyInfo(const CustomKeyInfo &info)
{
    // A code the device type does not offer is still shown on its hidden
    // button, so that OK keeps it.
    const int code = textToInt(info.Value);
    // Value 7 is in range but meets the null entry, and 16 is past the end; both leave the
    // selection unchanged.
    if (code >= 0 && code < m_options.size() && m_options[code])
        m_options[code]->setChecked(true);
}

void DMultimediaPage::optionClicked()
{
    if (isImmediate())
        on_pushButton_OK_clicked();
}

void DMultimediaPage::on_pushButton_OK_clicked()
{
    const int code = selectedCode();
    if (code >= 0)
        saveCustomKeyInfo(Multimedia, QByteArray::number(code));
}

void DMultimediaPage::on_pushButton_Cancel_clicked()
{
    clickCancel();
}

void DMultimediaPage::updataAllUI()
{
    ui->retranslateUi(this);
    setCaptionToolTips(this);
}

void DMultimediaPage::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    setStyleSheet(keyPageOptionSheet(colors));
    ui->frame->setStyleSheet(keyPageButtonSheet(colors));
}
