/*
 * Offers the side-light actions for a key: the constructor ties each radio button to the numbers
 * it stands for, and OK has the base page store the option chosen. Texts and colours are set apart
 * from this, so they can be renewed without touching the choice.
 */
#include "dsidelightcustomeventpage.h"

#include "ddatamanager.h"
#include "keypagestyle.h"
#include "themecolors.h"
#include "ui_dsidelightcustomeventpage.h"

#include <QLabel>
#include <QVBoxLayout>

DSideLightCustomEventPage::DSideLightCustomEventPage(QWidget *parent)
    : DOnboardKeyPage(parent), ui(new Ui::DSideLightCustomEventPage)
{
    dropDefaultColumn();
    ui->setupUi(this);
    // A row reads button, operateType, mode, Value: radioButton_BottomColor stands for 33, 1, 2.
    setOptions({
        {ui->radioButton_OverallLightList, 30, 1, 0}, {ui->radioButton_InteractionLightList, 30, 1, 1},
        {ui->radioButton_AllLightList, 30, 1, 2},     {ui->radioButton_BrightnessUp, 31, 1, 0},
        {ui->radioButton_BrightnessDown, 31, 1, 1},   {ui->radioButton_SpeedAdd, 32, 1, 0},
        {ui->radioButton_SpeedLessen, 32, 1, 1},      {ui->radioButton_FullColor, 33, 1, 0},
        {ui->radioButton_TopColor, 33, 1, 1},         {ui->radioButton_BottomColor, 33, 1, 2},
        {ui->radioButton_CloseSideLight, 34, 0, 2},   {ui->radioButton_StopSideLight, 34, 1, 0},
    });
    setOkCancelFrame(ui->frame);
    setDefaultSelection();
    updataAllUI();
    updateTheme();
}

DSideLightCustomEventPage::~DSideLightCustomEventPage()
{
    delete ui;
}

void DSideLightCustomEventPage::setDefaultSelection()
{
    // Emits no clicked signal, so the preselected option does not count as a user's choice.
    ui->radioButton_OverallLightList->setChecked(true);
}

void DSideLightCustomEventPage::on_pushButton_OK_clicked()
{
    storeChosenOption();
}

void DSideLightCustomEventPage::on_pushButton_Cancel_clicked()
{
    clickCancel();
}

void DSideLightCustomEventPage::updataAllUI()
{
    ui->retranslateUi(this);
    setCaptionToolTips(this);
}

void DSideLightCustomEventPage::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    setStyleSheet(keyPageOptionSheet(colors));
    // The frame's own sheet takes precedence over the page's for the buttons inside it.
    ui->frame->setStyleSheet(keyPageButtonSheet(colors));
}
