#pragma once

// The light synchronisation switch of one device, shared by the keyboard and
// the mouse engines: the 0x17 report that hands the device's light to the
// program's frames (or gives it back), repeated every LightSynchronizeIntervalMs
// while on so that the device keeps taking the frames.

#include <QObject>

// How often the report is repeated while synchronisation is on.
constexpr int LightSynchronizeIntervalMs = 3000;

class MainHidInterFace;
class QTimer;

class LightSyncKeeper : public QObject
{
    Q_OBJECT
public:
    explicit LightSyncKeeper(QObject *parent = nullptr);

    // May be null: then nothing is sent.
    void setHidInterface(MainHidInterFace *hid) { m_hid = hid; }
    // Sends the report at once; while on, repeats it.
    void setOn(bool on);
    bool isOn() const { return m_on; }
    bool isRepeating() const;
    int intervalMs() const;

public slots:
    // One report with the current state.
    void send();

private:
    MainHidInterFace *m_hid = nullptr;
    QTimer *m_timer = nullptr;
    bool m_on = false;
};
