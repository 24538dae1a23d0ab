#include "dmouseconfigview.h"

#include <QVBoxLayout>

DmouseConfigView::DmouseConfigView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DmouseConfigView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void DmouseConfigView::setXmlInfo(QString profilePath, xmlInterface *store)
{
    m_profilePath = std::move(profilePath);
    m_store = store;
}

void DmouseConfigView::setProfileIndex(int profileIndex)
{
    m_profileIndex = profileIndex;
}

// No controls to restyle or retranslate yet.
void DmouseConfigView::updateTheme()
{
}

void DmouseConfigView::updataAllUI()
{
}
