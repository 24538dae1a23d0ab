#include "dkeypage.h"

#include "ddatamanager.h"
#include "keypagestyle.h"

#include <QLabel>
#include <QVBoxLayout>

DKeyPage::DKeyPage(QWidget *parent) : QWidget(parent)
{
    m_layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label_Title"));
    m_layout->addWidget(m_title);
    updateTheme();
}

void DKeyPage::updateTheme()
{
    setStyleSheet(keyPageStyleSheet(DDataManager::getInstance()->getThemeColors()));
}
