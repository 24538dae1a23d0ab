#include "dperformancepage.h"

#include "ddatamanager.h"
#include "keypagestyle.h"
#include "xmlinterface.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

DPerformancePage::DPerformancePage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_lockTitle = new QLabel(this);
    m_lockTitle->setObjectName(QStringLiteral("label_11"));
    layout->addWidget(m_lockTitle);
    static const char *const boxNames[4] = {"checkBox_disableALT_TAB", "checkBox_disableALT_F4",
                                            "checkBox_disableSHIFT_TAB",
                                            "checkBox_disableWindowsKey"};
    for (int n = 0; n < 4; ++n) {
        m_lockBoxes[n] = new QCheckBox(this);
        m_lockBoxes[n]->setObjectName(QString::fromLatin1(boxNames[n]));
        layout->addWidget(m_lockBoxes[n]);
    }

    m_sleepFrame = new QFrame(this);
    m_sleepFrame->setObjectName(QStringLiteral("frame_10"));
    auto *sleepLayout = new QVBoxLayout(m_sleepFrame);
    m_lightSleepLabel = new QLabel(m_sleepFrame);
    m_keyboardSleepLabel = new QLabel(m_sleepFrame);
    sleepLayout->addWidget(m_lightSleepLabel);
    sleepLayout->addWidget(m_keyboardSleepLabel);
    m_sleepFrame->setHidden(true);
    layout->addWidget(m_sleepFrame);
    layout->addStretch();
    updataAllUI();
    updateTheme();
}

void DPerformancePage::setHidAndXmlInterface(MainHidInterFace *hid, xmlInterface *xml)
{
    m_hid = hid;
    m_xml = xml;
}

void DPerformancePage::setXmlPaths(QString macroPath, QString profilePath)
{
    m_macroXmlPath = macroPath;
    m_profileXmlPath = profilePath;
}

void DPerformancePage::setProfileIndex(int profileIndex)
{
    m_profileIndex = profileIndex;
}

void DPerformancePage::setHidDeviceType(int hidDeviceType)
{
    m_sleepFrame->setHidden(hidDeviceType != 3);
}

void DPerformancePage::loadPerformanceInfo()
{
    char features[4][8] = {"0", "0", "0", "0"};
    if (m_xml && !m_profileXmlPath.isEmpty())
        m_xml->getFunctionSetting(m_profileXmlPath, QString::number(m_profileIndex), features[0],
                                  features[1], features[2], features[3]);
    for (int n = 0; n < 4; ++n)
        m_lockBoxes[n]->setChecked(QByteArray(features[n]).toInt() != 0);
}

void DPerformancePage::updateTheme()
{
    setStyleSheet(keyPageStyleSheet(DDataManager::getInstance()->getThemeColors()));
}

void DPerformancePage::updataAllUI()
{
    m_lockTitle->setText(tr("If Win Lock is on:"));
    m_lockBoxes[0]->setText(tr("Disable ALT+TAB"));
    m_lockBoxes[1]->setText(tr("Disable ALT+F4"));
    m_lockBoxes[2]->setText(tr("Disable SHIFT+TAB"));
    m_lockBoxes[3]->setText(tr("Disable Windows key"));
    m_lightSleepLabel->setText(tr("Light enters sleep:"));
    m_keyboardSleepLabel->setText(tr("Keyboard enters sleep:"));
}
