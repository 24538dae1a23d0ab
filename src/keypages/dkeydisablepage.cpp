/*
 * Shows the name of the key being assigned and, on OK, replaces the key's record with a disable
 * record through the base class. Loading a key clears the hidden check box, then ticks it when the
 * stored record is of this page's function.
 */
#include "dkeydisablepage.h"

#include "keypagestyle.h"
#include "ui_dkeydisablepage.h"

DKeyDisablePage::DKeyDisablePage(QWidget *parent) : DKeyPage(parent), ui(new Ui::DKeyDisablePage)
{
    // A widget holds one layout at a time, so the base class's column goes before setupUi brings
    // the form's own.
    dropDefaultColumn();
    ui->setupUi(this);
    // The check box mirrors the stored record but is never shown.
    ui->frame_2->hide();
    setOkCancelFrame(ui->frame);
    updateTheme();
}

DKeyDisablePage::~DKeyDisablePage()
{
    delete ui;
}

void DKeyDisablePage::setCurrentKey(int keyDec, QString keyName)
{
    DKeyPage::setCurrentKey(keyDec, keyName);
    ui->label_KeyChar->setText(keyName);
}

void DKeyDisablePage::showDefaults()
{
    ui->checkBox_keyDisable->setChecked(false);
}

void DKeyDisablePage::showCustomKeyInfo(const CustomKeyInfo &info)
{
    Q_UNUSED(info)
    ui->checkBox_keyDisable->setChecked(true);
}

void DKeyDisablePage::on_pushButton_OK_clicked()
{
    saveCustomKeyInfo(Disable, "-1");
}

void DKeyDisablePage::on_pushButton_Cancel_clicked()
{
    clickCancel();
}

void DKeyDisablePage::updataAllUI()
{
    // The form's design text stands in the key label until a key is set.
    const QString keyName = ui->label_KeyChar->text();
    // Overwrites the label, hence the name kept above and put back below.
    ui->retranslateUi(this);
    ui->label_KeyChar->setText(keyName);
}

void DKeyDisablePage::updateTheme()
{
    const ThemeColors colors = keyPageTheme();
    ui->label_3->setStyleSheet(keyPageCaptionSheet(colors));
    ui->label_KeyChar->setStyleSheet(keyPageKeyNameSheet(colors));
    ui->frame->setStyleSheet(keyPageButtonSheet(colors));
}
