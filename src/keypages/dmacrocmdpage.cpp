#include "dmacrocmdpage.h"

#include "ddatamanager.h"
#include "keypagestyle.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

DMacroCmdPage::DMacroCmdPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label_Title"));
    layout->addWidget(m_title);
    // The play modes; one parent, so they exclude each other.
    m_playMany = new QRadioButton(this);
    m_playMany->setObjectName(QStringLiteral("radioButton_playMany"));
    m_playToggle = new QRadioButton(this);
    m_playToggle->setObjectName(QStringLiteral("radioButton_playKeyPressRelStop"));
    m_playWhileHeld = new QRadioButton(this);
    m_playWhileHeld->setObjectName(QStringLiteral("radioButton_playWhellKeyPress"));
    layout->addWidget(m_playMany);
    layout->addWidget(m_playToggle);
    layout->addWidget(m_playWhileHeld);
    layout->addStretch();
    updataAllUI();
    updateTheme();
}

void DMacroCmdPage::updateTheme()
{
    setStyleSheet(keyPageStyleSheet(DDataManager::getInstance()->getThemeColors()));
}

void DMacroCmdPage::updataAllUI()
{
    m_title->setText(tr("Assign Macro"));
    // The captions may be cut short on the narrow page; the tool tips hold them in full.
    const QString many = tr("Play multiple times");
    const QString toggle = tr("Continous playback on/off");
    const QString whileHeld = tr("Play while assigned key is pressed");
    m_playMany->setText(many);
    m_playMany->setToolTip(many);
    m_playToggle->setText(toggle);
    m_playToggle->setToolTip(toggle);
    m_playWhileHeld->setText(whileHeld);
    m_playWhileHeld->setToolTip(whileHeld);
}
