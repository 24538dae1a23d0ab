#include "dmouseperformanceview.h"

#include <QVBoxLayout>

DMousePerformanceView::DMousePerformanceView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DMousePerformanceView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void DMousePerformanceView::setProfileIndex(int profileIndex)
{
    m_profileIndex = profileIndex;
}

// No controls to restyle or retranslate yet.
void DMousePerformanceView::updateTheme()
{
}

void DMousePerformanceView::updataAllUI()
{
}
