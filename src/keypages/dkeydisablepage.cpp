#include "dkeydisablepage.h"

#include "keyformstyles.h"
#include "ui_dkeydisablepage.h"

DKeyDisablePage::DKeyDisablePage(QWidget *parent) : DKeyPage(parent), ui(new Ui::DKeyDisablePage)
{
    KeyFormStyles::dropDefaultColumn(m_layout, m_title);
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
    ui->retranslateUi(this);
    ui->label_KeyChar->setText(keyName);
}

void DKeyDisablePage::updateTheme()
{
    const ThemeColors colors = KeyFormStyles::currentTheme();
    ui->label_3->setStyleSheet(KeyFormStyles::captionSheet(colors));
    ui->label_KeyChar->setStyleSheet(KeyFormStyles::keyNameSheet(colors));
    ui->frame->setStyleSheet(KeyFormStyles::buttonSheet(colors));
}
