#include "dmultimediapage.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

DMultimediaPage::DMultimediaPage(QWidget *parent) : DKeyPage(parent)
{
    m_search = new QRadioButton(this);
    m_search->setObjectName(QStringLiteral("radioButton_wwwSearch"));
    m_brightnessUp = new QRadioButton(this);
    m_brightnessUp->setObjectName(QStringLiteral("radioButton_ScreenBrightnessAdd"));
    m_brightnessDown = new QRadioButton(this);
    m_brightnessDown->setObjectName(QStringLiteral("radioButton_ScreenBrightnessLess"));
    for (QRadioButton *entry : {m_search, m_brightnessUp, m_brightnessDown}) {
        m_layout->addWidget(entry);
        entry->setHidden(true);
    }
    m_layout->addStretch();
    updataAllUI();
}

void DMultimediaPage::setHidDeviceType(int hidDeviceType)
{
    m_hidDeviceType = hidDeviceType;
    const bool shown = m_hidDeviceType == 3;
    for (QRadioButton *entry : {m_search, m_brightnessUp, m_brightnessDown})
        entry->setHidden(!shown);
}

void DMultimediaPage::updataAllUI()
{
    m_title->setText(tr("Multimedia"));
    m_search->setText(tr("Search"));
    m_brightnessUp->setText(tr("Screen brightness+"));
    m_brightnessDown->setText(tr("Screen brightness-"));
}
