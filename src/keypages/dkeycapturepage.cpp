#include "dkeycapturepage.h"

#include <QEvent>
#include <QLineEdit>
#include <QVBoxLayout>

DKeyCapturePage::DKeyCapturePage(const QString &fieldName, QWidget *parent) : DKeyPage(parent)
{
    m_keyEdit = new QLineEdit(this);
    m_keyEdit->setObjectName(fieldName);
    m_keyEdit->setAlignment(Qt::AlignCenter);
    m_keyEdit->setMinimumHeight(26);
    m_keyEdit->installEventFilter(this);
    m_layout->addWidget(m_keyEdit);
    m_layout->addStretch();
}

void DKeyCapturePage::setKeyNameMap(QMap<int, QString> keyNameMap)
{
    m_keyNameMap = keyNameMap;
}

bool DKeyCapturePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_keyEdit) {
        if (event->type() == QEvent::FocusIn)
            emit sigChangKeyOrCombinationKeyFocusIn(true);
        else if (event->type() == QEvent::FocusOut)
            emit sigChangKeyOrCombinationKeyFocusIn(false);
    }
    return DKeyPage::eventFilter(watched, event);
}
