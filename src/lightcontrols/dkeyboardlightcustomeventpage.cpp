/*
 * Ties the radio buttons of a backlight key page to the operateType, mode and Value they stand
 * for, and passes OK and Cancel on to the base page. The constructor builds the form first, since
 * the option table, the captions and the styles need its widgets. Language and theme changes go
 * through updataAllUI and updateTheme, which the constructor also calls to give the page its first
 * texts and colours.
 */
#include "dkeyboardlightcustomeventpage.h"

#include "ddatamanager.h"
#include "keypagestyle.h"
#include "themecolors.h"
#include "ui_dkeyboardlightcustomeventpage.h"

#include <QLabel>
#include <QVBoxLayout>

DKeyboardLightCustomEventPage::DKeyboardLightCustomEventPage(QWidget *parent)
    : DOnboardKeyPage(parent), ui(new Ui::DKeyboardLightCustomEventPage)
{
    dropDefaultColumn();
    ui->setupUi(this);
    // A row reads button, operateType, mode, Value: radioButton_SpeedLessen stands for 22, 1, 1.
    setOptions({
        {ui->radioButton_OverallLightList, 20, 1, 0},   {ui->radioButton_InteractionLightList, 20, 1, 1},
        {ui->radioButton_AllLightList, 20, 1, 2},       {ui->radioButton_StaticMode, 20, 1, 3},
        {ui->radioButton_BrightnessUp, 21, 1, 0},       {ui->radioButton_BrightnessDown, 21, 1, 1},
        {ui->radioButton_SpeedAdd, 22, 1, 0},           {ui->radioButton_SpeedLessen, 22, 1, 1},
        {ui->radioButton_DirectionAddOne, 23, 1, 0},    {ui->radioButton_DirectionLessenOne, 23, 1, 1},
        {ui->radioButton_DirectionLoop, 23, 1, 2},      {ui->radioButton_FullColor, 24, 1, 0},
        {ui->radioButton_TopColor, 24, 1, 1},           {ui->radioButton_BottomColor, 24, 1, 2},
        {ui->radioButton_IntoCustomLight01, 25, 1, 0},  {ui->radioButton_IntoCustomLight02, 25, 1, 1},
        {ui->radioButton_CloseAll, 26, 0, 0},           {ui->radioButton_CloseBackLight, 26, 0, 1},
        {ui->radioButton_StopBackLight, 26, 1, 0},      {ui->radioButton_LightRecording, 27, 1, 0},
    });
    setOkCancelFrame(ui->frame);
    setDefaultSelection();
    updataAllUI();
    updateTheme();
}

DKeyboardLightCustomEventPage::~DKeyboardLightCustomEventPage()
{
    delete ui;
}

// setChecked emits toggled but not clicked, so preselecting an option does not pass for a user's
// click.
void DKeyboardLightCustomEventPage::setDefaultSelection()
{
    ui->radioButton_OverallLightList->setChecked(true);
}

void DKeyboardLightCustomEventPage::on_pushButton_OK_clicked()
{
    storeChosenOption();
}

void DKeyboardLightCustomEventPage::on_pushButton_Cancel_clicked()
{
    clickCancel();
}

void DKeyboardLightCustomEventPage::updataAllUI()
{
    // The captions are renewed first so that the tool tips are set against the new language.
    ui->retranslateUi(this);
    setCaptionToolTips(this);
}

void DKeyboardLightCustomEventPage::updateTheme()
{
    styleScrolledOptionPage(this, ui->widget_4, ui->scrollArea, ui->scrollAreaWidgetContents, ui->frame,
                            DDataManager::getInstance()->getThemeColors());
}
