#include "dsidelightcustomeventpage.h"

#include "ddatamanager.h"
#include "keypageformstyle.h"
#include "themecolors.h"
#include "ui_dsidelightcustomeventpage.h"

#include <QLabel>
#include <QVBoxLayout>

DSideLightCustomEventPage::DSideLightCustomEventPage(QWidget *parent)
    : DOnboardKeyPage(parent), ui(new Ui::DSideLightCustomEventPage)
{
    delete m_layout;
    m_layout = nullptr;
    delete m_title;
    m_title = nullptr;
    ui->setupUi(this);
    m_options = {
        {ui->radioButton_OverallLightList, 30, 1, 0}, {ui->radioButton_InteractionLightList, 30, 1, 1},
        {ui->radioButton_AllLightList, 30, 1, 2},     {ui->radioButton_BrightnessUp, 31, 1, 0},
        {ui->radioButton_BrightnessDown, 31, 1, 1},   {ui->radioButton_SpeedAdd, 32, 1, 0},
        {ui->radioButton_SpeedLessen, 32, 1, 1},      {ui->radioButton_FullColor, 33, 1, 0},
        {ui->radioButton_TopColor, 33, 1, 1},         {ui->radioButton_BottomColor, 33, 1, 2},
        {ui->radioButton_CloseSideLight, 34, 0, 2},   {ui->radioButton_StopSideLight, 34, 1, 0},
    };
    for (int row = 0; row < m_options.size(); ++row)
        connect(m_options[row].button, &QRadioButton::clicked, this, [this, row] { optionClicked(row); });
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
    ui->radioButton_OverallLightList->setChecked(true);
}

void DSideLightCustomEventPage::optionClicked(int row)
{
    m_chosen = row;
    setEventType(m_options[row].operateType);
    if (isImmediate())
        on_pushButton_OK_clicked();
}

void DSideLightCustomEventPage::on_pushButton_OK_clicked()
{
    if (m_chosen < 0)
        return;
    const OnboardOption &option = m_options[m_chosen];
    saveCustomKeyInfo(option.operateType, QByteArray::number(option.value), "1", QByteArray::number(option.mode));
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
    ui->frame->setStyleSheet(keyPageButtonSheet(colors));
}
