/*
 * Keeps one device's light synchronisation switch and sends its report, at once when the switch is
 * set and again on each timer timeout while it is on.
 */
#include "lightsynckeeper.h"

#include "lightframereports.h"
#include "lightlog.h"
#include "mainhidinterface.h"

#include <QTimer>

LightSyncKeeper::LightSyncKeeper(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &LightSyncKeeper::send);
}

void LightSyncKeeper::setOn(bool on)
{
    m_on = on;
    if (on)
        m_timer->start(LightSynchronizeIntervalMs);
    else
        m_timer->stop();
    // Sent for off as well, after the timer has stopped, so the device is told once.
    send();
}

bool LightSyncKeeper::isRepeating() const
{
    return m_timer->isActive();
}

int LightSyncKeeper::intervalMs() const
{
    return m_timer->interval();
}

void LightSyncKeeper::send()
{
    if (!m_hid)
        return;
    LightReport report;
    buildLightSyncReport(m_on, report);
    if (m_hid->writeCmdData(report.data(), int(report.size())) < 0)
        qCDebug(lcLight) << "USB serial port [ Into Light Synchronous ] Failed ...";
}
