#include "donboardpage.h"

#include "ddatamanager.h"

#include <QFrame>
#include <QVBoxLayout>

DOnboardPage::DOnboardPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    layout->addWidget(m_frame);
    updateTheme();
}

void DOnboardPage::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    m_frame->setStyleSheet(
        QStringLiteral("QFrame#frame { border-radius: 8px; background-color: rgb(%1); }")
            .arg(colors.DeviceOnboardBgColor));
}

void DOnboardPage::updataAllUI()
{
    // The page shows no texts of its own yet.
}
