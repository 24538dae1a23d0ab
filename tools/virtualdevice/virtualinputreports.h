#pragma once

// The input reports a keyboard or mouse sends on its own (key and button
// states, status), built for VirtualHidDevice::injectInput, and the output
// reports the link sends back, built for comparing with the device's
// records. Every report is 64 bytes with report id 1 (the transport writes 6
// on "col06" interfaces; use withReportId for those).

#include <QByteArray>

#include <initializer_list>

namespace virtualreports {

// A report with command, sub-command and payload (byte 5 = payload size).
inline QByteArray report(int cmd, int sub, const QByteArray &payload)
{
    QByteArray r(64, 0);
    r[0] = 1;
    r[1] = char(cmd);
    r[2] = char(sub);
    const int n = qMin(int(payload.size()), 58);
    r[5] = char(n);
    r.replace(6, n, payload.left(n));
    return r;
}

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// 0x04 key state: modifier bits, a reserved byte, up to six usages.
inline QByteArray keyState(int modifiers, std::initializer_list<int> usages)
{
    QByteArray p(8, 0);
    p[0] = char(modifiers);
    int slot = 2;
    for (int u : usages) {
        if (slot < 8)
            p[slot++] = char(u);
    }
    return report(0x04, 0, p);
}

// The 0x04 report the link sends back: the same layout, payload length 9.
inline QByteArray sixKeyOut(int modifiers, std::initializer_list<int> usages)
{
    QByteArray r = keyState(modifiers, usages);
    r[5] = 9;
    return r;
}

// 0x06 consumer state: the three group bitmaps and byte 9; the link's
// answer has the same bytes with payload length 4.
inline QByteArray consumerState(int group1, int group2 = 0, int group3 = 0, int extra = 0)
{
    return report(0x06, 0, bytes({group1, group2, group3, extra}));
}

// 0x40 mouse buttons (bit i = button value 2^i), bytes 7 to 10 and the wheel
// (1 up, 0xFF down).
inline QByteArray mouseButtons(int buttons, int wheel = 0, std::initializer_list<int> motion = {})
{
    QByteArray p(6, 0);
    p[0] = char(buttons);
    int i = 1;
    for (int m : motion) {
        if (i < 5)
            p[i++] = char(m);
    }
    p[5] = char(wheel);
    return report(0x40, 0, p);
}

// 0x01 status: key filter, charging, battery, connection mode (1 through
// the receiver), receiver link, on-board download status, sleep-time
// acknowledgement.
inline QByteArray status(int keyFilter, int charging = 0, int battery = 100, int connection = 0,
                         int link24G = 0, int download = 0, int sleepAck = 0)
{
    QByteArray p(12, 0);
    p[0] = char(keyFilter);
    p[3] = char(charging);
    p[4] = char(battery);
    p[5] = char(connection);
    p[6] = char(link24G);
    p[7] = char(download);
    p[11] = char(sleepAck);
    return report(0x01, 0, p);
}

inline QByteArray withReportId(QByteArray r, int id)
{
    r[0] = char(id);
    return r;
}

} // namespace virtualreports
