#include "dmouselightpage.h"

#include "ddatamanager.h"
#include "mouselightbuttoncustom.h"
#include "xmlinterface.h"

#include <QHBoxLayout>

namespace {

constexpr int StripLeds = 18;

} // namespace

DMouseLightPage::DMouseLightPage(const QString &model, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    loadMouseInfo(model);
}

void DMouseLightPage::loadMouseInfo(const QString &model)
{
    m_model = model;
    qDeleteAll(m_buttons);
    m_buttons.clear();
    for (int i = 0; i < StripLeds; ++i) {
        auto *button = new mouseLightButtonCustom(i, this);
        button->setValidStatus(1);
        layout()->addWidget(button);
        m_buttons.append(button);
    }
}

void DMouseLightPage::updateTheme()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DMouseLightPage"));
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    setStyleSheet(QStringLiteral("QWidget#DMouseLightPage{ background-color: rgb(%1); }").arg(colors.DeviceMouseBgColor));
}

void DMouseLightPage::setXmlInfo(const QString &profilePath, xmlInterface *store)
{
    m_profilePath = profilePath;
    m_store = store;
}

void DMouseLightPage::loadLinkStatus()
{
    if (!m_store || m_profilePath.isEmpty())
        return;
    const QByteArray key = QByteArray::number(m_profileIndex);
    m_scrollLinked = m_store->getLightLinkStatus(m_profilePath, key, 1) == 1;
    m_logoLinked = m_store->getLightLinkStatus(m_profilePath, key, 2) == 1;
}

void DMouseLightPage::updataAllUI()
{
}
