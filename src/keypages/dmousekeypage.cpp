#include "dmousekeypage.h"

#include "ddatamanager.h"
#include "keypagestyle.h"

#include <QLabel>
#include <QVBoxLayout>

DMouseKeyPage::DMouseKeyPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label_Title"));
    layout->addWidget(m_title);
    layout->addStretch();
    updataAllUI();
    updateTheme();
}

void DMouseKeyPage::updateTheme()
{
    setStyleSheet(keyPageStyleSheet(DDataManager::getInstance()->getThemeColors()));
}

void DMouseKeyPage::updataAllUI()
{
    m_title->setText(tr("Mouse"));
}
