#pragma once

#include <QByteArray>
#include <QPoint>

// Synthetic input on an X display through XTest, on a connection of its own.
// Key codes are kernel input codes (the X key code minus 8).
class XInjector
{
public:
    ~XInjector();

    bool open(const QByteArray &displayName);
    void close();

    void key(int inputCode, bool down);
    void button(int button, bool down);
    void moveTo(int x, int y);
    QPoint pointer() const;

    // Server key repeat: off, or on with the given delay and interval (ms).
    void setAutoRepeat(bool on, int delayMs = 0, int intervalMs = 0);

    bool numLockOn() const;
    // Toggles Num Lock with a press and release when it is not as wanted.
    void setNumLock(bool on);

private:
    void *m_display = nullptr;
};
