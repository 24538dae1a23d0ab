/*
 * Lets the user pick one of two radio buttons and reports the pick as a number through
 * sigModeSelection, leaving any further action to the receiver.
 */
#include "dsetingspecialkeymodedia.h"

#include "ui_dsetingspecialkeymodedia.h"

DSetingSpecialKeyModeDia::DSetingSpecialKeyModeDia(QWidget *parent)
    : QDialog(parent), ui(new Ui::DSetingSpecialKeyModeDia)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool);
    setFixedSize(440, 210);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->radioButton_Voice->setChecked(true);
    ui->radioButton_Brightness->setChecked(false);
}

DSetingSpecialKeyModeDia::~DSetingSpecialKeyModeDia()
{
    delete ui;
}

void DSetingSpecialKeyModeDia::on_pushButton_Submit_clicked()
{
    // Brightness must be checked and Voice unchecked to give 2; every other state gives 1.
    const bool brightness = !ui->radioButton_Voice->isChecked() && ui->radioButton_Brightness->isChecked();
    emit sigModeSelection(brightness ? 2 : 1);
}

void DSetingSpecialKeyModeDia::on_pushButton_Close_clicked()
{
    close();
}
