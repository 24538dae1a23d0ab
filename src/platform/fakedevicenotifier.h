/*
 * Emits the arrival and removal signals on direct calls, with no device behind them. Set
 * startResult before start() to choose its outcome; started records the call even when it reports
 * failure.
 */
#pragma once

// A notifier that tests drive by hand.

#include "devicenotifier.h"

class FakeDeviceNotifier : public DeviceNotifier
{
    Q_OBJECT
public:
    explicit FakeDeviceNotifier(QObject *parent = nullptr) : DeviceNotifier(parent) {}

    bool start() override
    {
        started = true;
        return startResult;
    }
    QString errorString() const override { return startResult ? QString() : QStringLiteral("fake"); }

    void arrive(const QString &path) { emit sigDeviceArrived(path); }
    void remove(const QString &path) { emit sigDeviceRemoved(path); }

    bool startResult = true;
    bool started = false;
};
