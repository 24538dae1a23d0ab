#include "dchangekeypage.h"

#include <QLabel>
#include <QLineEdit>

DChangeKeyPage::DChangeKeyPage(QWidget *parent)
    : DKeyCapturePage(QStringLiteral("lineEdit_changForKey"), parent)
{
    updataAllUI();
}

void DChangeKeyPage::setCapturedKey(int keyDec)
{
    if (keyDec == m_capturedKeyDec)
        return;
    const auto name = m_keyNameMap.constFind(keyDec);
    if (name == m_keyNameMap.constEnd())
        return;
    m_keyEdit->clear();
    m_keyEdit->setMaxLength(name->length());
    m_keyEdit->setText(*name);
    m_capturedKeyDec = keyDec;
}

void DChangeKeyPage::updataAllUI()
{
    m_title->setText(tr("Remap Key"));
    m_keyEdit->setPlaceholderText(tr("Remap with key \uFF1F"));
}
