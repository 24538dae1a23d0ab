/*
 * Captures the target of a remap: setCapturedKey shows the key's name and holds its code, and the
 * OK handler saves that code. m_capturedKeyDec carries it between the two, with -1 for nothing to
 * save. On an immediate page the capture calls the OK handler itself.
 */
#include "dchangekeypage.h"

#include "keypagestyle.h"
#include "textnumber.h"
#include "ui_dchangekeypage.h"

DChangeKeyPage::DChangeKeyPage(QWidget *parent) : DKeyCapturePage(parent), ui(new Ui::DChangeKeyPage)
{
    dropDefaultColumn();
    // Creates the widgets that the calls below use, so it must run before them.
    ui->setupUi(this);
    adoptKeyEdit(ui->lineEdit_changForKey);
    setOkCancelFrame(ui->frame);
    updateTheme();
}

DChangeKeyPage::~DChangeKeyPage()
{
    delete ui;
}

void DChangeKeyPage::showKeyName(const QString &name)
{
    m_keyEdit->clear();
    // The limit goes first because setText cuts to it: after "A" the limit is 1, and "Enter" would
    // end up as "E".
    m_keyEdit->setMaxLength(qMax(1, name.length()));
    m_keyEdit->setText(name);
}

void DChangeKeyPage::setCapturedKey(int keyDec)
{
    // A key pressed twice in a row counts once.
    if (keyDec == m_capturedKeyDec)
        return;
    const auto name = m_keyNameMap.constFind(keyDec);
    if (name == m_keyNameMap.constEnd())
        return;
    showKeyName(*name);
    // Set before the immediate save, which reads it.
    m_capturedKeyDec = keyDec;
    if (isImmediate())
        on_pushButton_OK_clicked();
}

void DChangeKeyPage::showDefaults()
{
    m_capturedKeyDec = -1;
    m_keyEdit->clear();
}

void DChangeKeyPage::showCustomKeyInfo(const CustomKeyInfo &info)
{
    // Shown only: OK stores nothing until a key is captured.
    const auto name = m_keyNameMap.constFind(textToInt(info.Value));
    if (name != m_keyNameMap.constEnd())
        showKeyName(*name);
    m_keyEdit->setFocus();
}

void DChangeKeyPage::on_pushButton_OK_clicked()
{
    if (m_capturedKeyDec == -1)
        return;
    saveCustomKeyInfo(Remap, QByteArray::number(m_capturedKeyDec));
    // Another OK without a new capture then saves nothing.
    m_capturedKeyDec = -1;
}

void DChangeKeyPage::on_pushButton_Cancel_clicked()
{
    clickCancel();
}

void DChangeKeyPage::updataAllUI()
{
    ui->retranslateUi(this);
}

void DChangeKeyPage::updateTheme()
{
    const ThemeColors colors = keyPageTheme();
    setStyleSheet(keyPageLabelSheet(colors) + keyPageLineEditSheet(colors, colors.DeviceRightBgColor));
    ui->frame->setStyleSheet(keyPageButtonSheet(colors));
}
