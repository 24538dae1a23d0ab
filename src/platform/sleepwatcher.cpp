/*
 * Hands logind's sleep signal on to the program: start() subscribes on the system bus, and from
 * then on D-Bus calls onPrepareForSleep(), which logs the change, stores it and emits
 * sleepChanged().
 */
#include "sleepwatcher.h"

#include "platformlog.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDebug>

namespace {
const char kService[] = "org.freedesktop.login1";
const char kPath[] = "/org/freedesktop/login1";
const char kInterface[] = "org.freedesktop.login1.Manager";
} // namespace

SleepWatcher::SleepWatcher(QObject *parent) : QObject(parent)
{
}

bool SleepWatcher::start()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    // The slot is found by its text signature at run time, so a renamed slot still compiles and
    // fails only here.
    if (bus.isConnected()
        && bus.connect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
                       QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool))))
        return true;
    static bool told = false;
    if (!told) {
        told = true;
        qCDebug(lcPlatform).noquote() << "---------- no system bus: sleep and resume are not followed"
                                      << bus.lastError().message();
    }
    return false;
}

void SleepWatcher::onPrepareForSleep(bool goingToSleep)
{
    if (goingToSleep)
        qCDebug(lcPlatform) << "------------------------ Computer is sleep -------------------------";
    else
        qCDebug(lcPlatform) << "------------------------ Computer is regain consciousness -------------------------";
    // Stored before the signal goes out, so that a listener asking isAsleep() gets the new state.
    m_asleep = goingToSleep;
    emit sleepChanged(goingToSleep);
}
