/*
 * Shows the mouse functions as radio buttons and turns the checked one into a key record. A
 * button's position in m_options is its code, so loading, selecting and saving all go through that
 * list. OK stores the code with saveCustomKeyInfo; in immediate mode a click on an option takes
 * the same path.
 */
#include "dmousekeypage.h"

#include "ddatamanager.h"
#include "keypagestyle.h"
#include "textnumber.h"
#include "ui_dmousekeypage.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// The highest code and so the last index of m_options. showCustomKeyInfo uses it as its upper
// bound, so a function added to the list needs this raised too.
constexpr int kSniperKeyCode = 7;

} // namespace

DMouseKeyPage::DMouseKeyPage(QWidget *parent) : DKeyPage(parent), ui(new Ui::DMouseKeyPage)
{
    dropDefaultColumn();
    ui->setupUi(this);
    // In code order; the form lists them in another.
    m_options = {ui->radioButton_mouseLeft,      ui->radioButton_mouseCenter,    ui->radioButton_mouseRight,
                 ui->radioButton_mouseWheelUp,   ui->radioButton_mouseWheelDown, ui->radioButton_Going,
                 ui->radioButton_Return,         ui->radioButton_SniperKey};
    for (QRadioButton *option : qAsConst(m_options))
        connect(option, &QRadioButton::clicked, this, &DMouseKeyPage::optionClicked);
    setOkCancelFrame(ui->frame);
    ui->radioButton_SniperKey->hide();
    ui->radioButton_mouseLeft->setChecked(true);
    updataAllUI();
    updateTheme();
}

DMouseKeyPage::~DMouseKeyPage()
{
    delete ui;
}

void DMouseKeyPage::setHidType(int hidType)
{
    m_hidType = hidType;
    // Hiding leaves the check mark alone: a checked sniper key still makes selectedCode return 7.
    ui->radioButton_SniperKey->setVisible(hidType == 1);
}

int DMouseKeyPage::selectedCode() const
{
    for (int code = 0; code < m_options.size(); ++code)
        if (m_options[code]->isChecked())
            return code;
    return -1;
}

void DMouseKeyPage::showDefaults()
{
    ui->radioButton_mouseLeft->setChecked(true);
}

void DMouseKeyPage::showCustomKeyInfo(const CustomKeyInfo &info)
{
    // A stored sniper key is shown on its (perhaps hidden) button, so that
    // OK keeps it.
    const int code = textToInt(info.Value);
    // Value 7 checks the sniper button; 8 is outside the list and leaves the selection as it was.
    // setChecked emits no clicked signal, so showing a record does not store it again in immediate
    // mode.
    if (code >= 0 && code <= kSniperKeyCode)
        m_options[code]->setChecked(true);
}

void DMouseKeyPage::optionClicked()
{
    if (isImmediate())
        on_pushButton_OK_clicked();
}

void DMouseKeyPage::on_pushButton_OK_clicked()
{
    const int code = selectedCode();
    if (code >= 0)
        saveCustomKeyInfo(MouseFunction, QByteArray::number(code));
}

void DMouseKeyPage::on_pushButton_Cancel_clicked()
{
    clickCancel();
}

void DMouseKeyPage::updataAllUI()
{
    ui->retranslateUi(this);
    setCaptionToolTips(this);
}

void DMouseKeyPage::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    setStyleSheet(keyPageOptionSheet(colors));
    ui->frame->setStyleSheet(keyPageButtonSheet(colors));
}
