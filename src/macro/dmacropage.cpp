#include "dmacropage.h"

#include "ddatamanager.h"
#include "ui_dmacropage.h"
#include "xmlinterface.h"

#include <cstring>

DMacroPage::DMacroPage(QWidget *parent) : QWidget(parent), ui(new Ui::DMacroPage)
{
    ui->setupUi(this);
    m_macroXmlPath[0] = '\0';
}

DMacroPage::~DMacroPage()
{
    delete ui;
}

void DMacroPage::setMacroFile(const char *path, xmlInterface *xml)
{
    std::strncpy(m_macroXmlPath, path ? path : "", sizeof(m_macroXmlPath) - 1);
    m_macroXmlPath[sizeof(m_macroXmlPath) - 1] = '\0';
    m_xml = xml;
}

void DMacroPage::setPageShowing(bool showing)
{
    m_pageShowing = showing;
}

void DMacroPage::toggleRecord()
{
    m_recording = !m_recording;
}

void DMacroPage::loadKeyboardInfo()
{
    // The key-name table comes with the step editor.
}

void DMacroPage::loadMacroList()
{
    m_macroList.clear();
    if (m_xml && m_macroXmlPath[0])
        m_xml->getMacroList(QString::fromLocal8Bit(m_macroXmlPath), m_macroList);
}

void DMacroPage::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    ui->frame->setStyleSheet(
        QStringLiteral("QFrame#frame{border: 1px solid rgb(%1); background-color: rgb(%2);}")
            .arg(colors.MacroBorderColor, colors.MacroCenterBgColor));
}

void DMacroPage::updataAllUI()
{
    ui->retranslateUi(this);
}
