/*
 * Offers a set of radio buttons, one per system shortcut, and stores the code of the checked one
 * as the key's Shortcut value. radioOfCode is the single link between codes and buttons: showing a
 * record, clearing the set and reading the choice all go through it.
 */
#include "dhotkeypage.h"

#include "keypagestyle.h"
#include "textnumber.h"
#include "ui_dhotkeypage.h"

namespace {
// Exclusive upper bound of the code loops, so they try 0 to 11. A further shortcut needs both a
// higher bound and a case in radioOfCode.
constexpr int kShortcutCodes = 12;
}

DHotKeyPage::DHotKeyPage(QWidget *parent) : DKeyPage(parent), ui(new Ui::DHotKeyPage)
{
    dropDefaultColumn();
    ui->setupUi(this);
    setOkCancelFrame(ui->frame);
    updateTheme();
}

DHotKeyPage::~DHotKeyPage()
{
    delete ui;
}

QRadioButton *DHotKeyPage::radioOfCode(int code) const
{
    switch (code) {
    case 0: return ui->radioButton_CloseWindow;
    case 2: return ui->radioButton_ShowDesktop;
    case 3: return ui->radioButton_OpenMyComputer;
    case 4: return ui->radioButton_LockingComputer;
    case 5: return ui->radioButton_Copy;
    case 6: return ui->radioButton_Cut;
    case 7: return ui->radioButton_Paste;
    case 8: return ui->radioButton_Find;
    case 9: return ui->radioButton_CreateNew;
    case 10: return ui->radioButton_Print;
    case 11: return ui->radioButton_Save;
    default: return nullptr;
    }
}

QList<QRadioButton *> DHotKeyPage::radios() const
{
    QList<QRadioButton *> list;
    for (int code = 0; code < kShortcutCodes; ++code) {
        // Code 1 gives null and is left out, so twelve codes yield eleven buttons.
        if (QRadioButton *radio = radioOfCode(code))
            list.append(radio);
    }
    return list;
}

int DHotKeyPage::checkedCode() const
{
    for (int code = 0; code < kShortcutCodes; ++code) {
        const QRadioButton *radio = radioOfCode(code);
        if (radio && radio->isChecked())
            return code;
    }
    return -1;
}

void DHotKeyPage::showDefaults()
{
    // The buttons form one exclusive set: unchecking one of them directly
    // does nothing, so the set is opened for the moment.
    for (QRadioButton *radio : radios()) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
    // With the defaults showing, checkedCode returns 2, so OK stores that code if nothing else is
    // picked.
    ui->radioButton_ShowDesktop->setChecked(true);
}

void DHotKeyPage::showCustomKeyInfo(const CustomKeyInfo &info)
{
    // Everything is cleared first because the stored code may have no button. With Value "1" no
    // button ends up checked, checkedCode returns -1 and OK stores nothing.
    for (QRadioButton *radio : radios()) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
    if (QRadioButton *radio = radioOfCode(textToInt(info.Value)))
        radio->setChecked(true);
}

void DHotKeyPage::saveCustomKeyInfo(int code)
{
    DKeyPage::saveCustomKeyInfo(Shortcut, QByteArray::number(code));
}

void DHotKeyPage::on_pushButton_OK_clicked()
{
    const int code = checkedCode();
    if (code < 0)
        return;
    saveCustomKeyInfo(code);
}

void DHotKeyPage::on_pushButton_Cancel_clicked()
{
    clickCancel();
}

void DHotKeyPage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DHotKeyPage::updateTheme()
{
    const ThemeColors colors = keyPageTheme();
    setStyleSheet(keyPageOptionSheet(colors));
    ui->frame->setStyleSheet(keyPageButtonSheet(colors));
}
