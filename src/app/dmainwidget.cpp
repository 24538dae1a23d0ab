#include "dmainwidget.h"

#include "ddatamanager.h"

#include <QDateTime>

namespace {
QString milestone(const char *label)
{
    return QStringLiteral("********************--------------------") + QLatin1String(label)
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss ddd"));
}
} // namespace

DMainWidget::DMainWidget(QWidget *parent) : QWidget(parent)
{
    DDataManager *data = DDataManager::getInstance();
    data->writeLog(milestone("Into DMainWidget INIT:"));
    setObjectName(QStringLiteral("DMainWidget"));
    resize(1280, 800);
    data->writeLog(milestone("END DMainWidget INIT:"));
}

void DMainWidget::updateResizeRegion(int globalX, int globalY)
{
    Q_UNUSED(globalX)
    Q_UNUSED(globalY)
}
