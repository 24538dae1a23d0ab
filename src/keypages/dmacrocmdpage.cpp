#include "dmacrocmdpage.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

DMacroCmdPage::DMacroCmdPage(QWidget *parent) : DKeyPage(parent)
{
    // The play modes; one parent, so they exclude each other.
    m_playMany = new QRadioButton(this);
    m_playMany->setObjectName(QStringLiteral("radioButton_playMany"));
    m_playToggle = new QRadioButton(this);
    m_playToggle->setObjectName(QStringLiteral("radioButton_playKeyPressRelStop"));
    m_playWhileHeld = new QRadioButton(this);
    m_playWhileHeld->setObjectName(QStringLiteral("radioButton_playWhellKeyPress"));
    m_layout->addWidget(m_playMany);
    m_layout->addWidget(m_playToggle);
    m_layout->addWidget(m_playWhileHeld);
    m_layout->addStretch();
    updataAllUI();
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
