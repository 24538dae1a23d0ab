#include "dresetdefaultpage.h"

#include "keypagestyle.h"
#include "keypageslog.h"
#include "mainhidinterface.h"
#include "textnumber.h"
#include "ui_dresetdefaultpage.h"
#include "xmlinterface.h"

DResetDefaultPage::DResetDefaultPage(QWidget *parent) : DKeyPage(parent), ui(new Ui::DResetDefaultPage)
{
    dropDefaultColumn();
    ui->setupUi(this);
    // The reset is confirmed with OK on an on-board layer too.
    m_hidesOkCancelOnboard = false;
    setOkCancelFrame(ui->frame);
    updateTheme();
}

DResetDefaultPage::~DResetDefaultPage()
{
    delete ui;
}

void DResetDefaultPage::setCurrentKey(int keyDec, QString keyName)
{
    DKeyPage::setCurrentKey(keyDec, keyName);
    ui->label_KeyChar->setText(keyName);
}

void DResetDefaultPage::resetKey(int keyDec)
{
    const QString path = QString::fromLocal8Bit(targetXmlPath());
    const QByteArray configuration = QByteArray::number(profileIndex());
    const CustomKeyInfo info = readCustomKeyInfo(keyDec);
    if (textToInt(info.keyCode) != -1 && textToInt(info.operateType) == Macro) {
        // Each pass counts the users as the file stands: with a key and its
        // twin on one macro the first pass keeps the copy, the second
        // removes it.
        const QByteArray macroIndex = QByteArray::number(textToInt(info.Value));
        if (xmlStore()->getMacroBindingCount(path, configuration, macroIndex) == 1)
            xmlStore()->removeBindMacro(path, configuration, macroIndex);
    }
    xmlStore()->removeCustomKeyInfo(path, configuration, QByteArray::number(keyDec));
    emit sigShoudUpdateKeyboard(keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
}

void DResetDefaultPage::on_pushButton_OK_clicked()
{
    qCDebug(lcKeyPages) << "--------------- keyDefault -----------------";
    const int keyDec = currentKeyDec();
    if (!canStore("reset"))
        return;
    // Both keys are taken before the first signal: the device page may feed
    // the page anew from its slots.
    QList<int> keys{keyDec};
    if (hidInterface() && hasTwinKeys(hidInterface()->getHidName()))
        keys.append(twinKeyOf(keyDec));
    for (int key : keys)
        resetKey(key);
}

void DResetDefaultPage::on_pushButton_Cancel_clicked()
{
    clickCancel();
}

void DResetDefaultPage::updataAllUI()
{
    const QString keyName = ui->label_KeyChar->text();
    ui->retranslateUi(this);
    ui->label_KeyChar->setText(keyName);
}

void DResetDefaultPage::updateTheme()
{
    const ThemeColors colors = keyPageTheme();
    ui->label_3->setStyleSheet(keyPageCaptionSheet(colors));
    ui->label_KeyChar->setStyleSheet(keyPageKeyNameSheet(colors));
    ui->frame->setStyleSheet(keyPageButtonSheet(colors));
}
