#pragma once

#include <QObject>

// Follows the machine going to sleep and waking up, from logind's
// PrepareForSleep signal on the system bus, and writes a debug line for each.
class SleepWatcher : public QObject
{
    Q_OBJECT
public:
    explicit SleepWatcher(QObject *parent = nullptr);

    // Subscribes to logind on the system bus. Without a system bus this says
    // once in the log that sleep is not followed and returns false; the
    // program goes on without it.
    bool start();

    bool isAsleep() const { return m_asleep; }

public slots:
    // logind's PrepareForSleep: true just before the machine sleeps, false
    // once it has woken.
    void onPrepareForSleep(bool goingToSleep);

signals:
    void sleepChanged(bool asleep);

private:
    bool m_asleep = false;
};
