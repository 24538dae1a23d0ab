#include "dkeyconfigfunctionpage.h"

#include "ddatamanager.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Option texts; the checked option and its indicator in the accent colour.
const char kPageSheet[] =
    "QRadioButton{color: rgb(%1); font: 75 10pt \"%3\";}"
    "QRadioButton:checked{color: rgb(%2);}"
    "QRadioButton::indicator:checked{border-radius: 6px; border: 2px solid rgb(255, 255, 255);"
    " background: rgb(%2);}";

} // namespace

DKeyConfigFunctionPage::DKeyConfigFunctionPage(QWidget *parent) : DOnboardKeyPage(parent)
{
    setObjectName(QStringLiteral("DKeyConfigFunctionPage"));
    m_logoAllLight = new QRadioButton(this);
    m_logoAllLight->setObjectName(QStringLiteral("radioButton_LogoAllLight"));
    m_layout->addWidget(m_logoAllLight);
    m_layout->addStretch();
    updataAllUI();
    updateTheme();
}

void DKeyConfigFunctionPage::updateTheme()
{
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    DKeyPage::updateTheme();
    setStyleSheet(styleSheet() + QString::fromLatin1(kPageSheet)
                      .arg(theme.TextDefaultColor)
                      .arg(theme.TextCheckedColor)
                      .arg(theme.TextFont));
}

void DKeyConfigFunctionPage::updataAllUI()
{
    // "Logo" is a name and stays as it is; only the light's name is translated.
    m_logoAllLight->setText(QStringLiteral("Logo ") + tr("Overall light"));
}
