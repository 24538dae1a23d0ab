/*
 * Composes the daily log's fixed texts and passes them to DDataManager::writeLog, whose lock lets
 * device threads report here as well. Milestones share writeMilestone, which adds the marker and
 * the time; the other functions write plain lines. No state is kept between calls.
 */
#include "dailylog.h"

#include "ddatamanager.h"

#include <QDateTime>
#include <QString>

namespace dailylog {
namespace {

// The marker, the milestone's text and the local date and time.
void writeMilestone(DDataManager &data, const char *what)
{
    static const char kMilestone[] = "********************--------------------";
    // The time follows the text directly, without a space.
    data.writeLog(QLatin1String(kMilestone) + QLatin1String(what)
                  + QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss ddd")));
}

} // namespace

void startCollecting(DDataManager &data)
{
    writeMilestone(data, "Start collect log:");
}

void mainWindowInitStart(DDataManager &data)
{
    writeMilestone(data, "Into DMainWidget INIT:");
}

void mainWindowInitEnd(DDataManager &data)
{
    writeMilestone(data, "END DMainWidget INIT:");
}

void stopCollecting(DDataManager &data)
{
    writeMilestone(data, "*** Stop collect log:");
}

void hidOpenFailed(DDataManager &data, const QString &path, const QString &why)
{
    data.writeLog(QStringLiteral("Get hid device info start: [Open_path - Unable to open Hid]"));
    // This is a separate writeLog call, so a line from another thread can land between the two.
    if (!why.isEmpty())
        data.writeLog(QStringLiteral("Get hid device info: %1 [%2]").arg(path, why));
}

void hidInfoRetry(DDataManager &data)
{
    data.writeLog(QStringLiteral("Get hid device info start: [ReadFile 0x0d - Read_InfoError goto Loop]"));
}

void keyboardPictureMissing(DDataManager &data, const QString &path)
{
    data.writeLog(QStringLiteral("Keyboard picture missing: ") + path);
}

} // namespace dailylog
