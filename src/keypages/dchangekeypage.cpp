#include "dchangekeypage.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

DChangeKeyPage::DChangeKeyPage(QWidget *parent) : DKeyPage(parent)
{
    m_keyEdit = new QLineEdit(this);
    m_keyEdit->setObjectName(QStringLiteral("lineEdit_changForKey"));
    m_keyEdit->setAlignment(Qt::AlignCenter);
    m_keyEdit->setMinimumHeight(26);
    m_keyEdit->installEventFilter(this);
    m_layout->addWidget(m_keyEdit);
    m_layout->addStretch();
    updataAllUI();
}

void DChangeKeyPage::setKeyNameMap(QMap<int, QString> keyNameMap)
{
    m_keyNameMap = keyNameMap;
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

bool DChangeKeyPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_keyEdit) {
        if (event->type() == QEvent::FocusIn)
            emit sigChangKeyOrCombinationKeyFocusIn(true);
        else if (event->type() == QEvent::FocusOut)
            emit sigChangKeyOrCombinationKeyFocusIn(false);
    }
    return QWidget::eventFilter(watched, event);
}

void DChangeKeyPage::updataAllUI()
{
    m_title->setText(tr("Remap Key"));
    m_keyEdit->setPlaceholderText(tr("Remap with key \uFF1F"));
}
