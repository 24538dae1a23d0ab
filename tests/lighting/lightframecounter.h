#pragma once

// Reassembles software light frames from the 0x0F reports a device received:
// a frame is zone 0 packets 0..7 followed by zone 1 packets 0..sideReports-1.
// A run that starts a frame and breaks off, or a report that belongs to no
// frame, counts as one partial frame.

#include <QByteArray>
#include <QList>
#include <QVector>

struct LightFrameCount
{
    int whole = 0;
    int partial = 0;
    // Each whole frame's reports, in order.
    QList<QVector<QByteArray>> frames;
    // Arrival time of each whole frame's first report.
    QVector<qint64> startNs;
};

// reports: the 0x0F reports in arrival order, with their arrival times.
inline LightFrameCount countLightFrames(const QList<QByteArray> &reports, const QVector<qint64> &timesNs,
                                        int sideReports)
{
    LightFrameCount out;
    const int total = 8 + sideReports;
    QVector<QByteArray> current;
    qint64 start = 0;
    bool stray = false;
    auto expected = [](int index, int &zone, int &packet) {
        zone = index < 8 ? 0 : 1;
        packet = index < 8 ? index : index - 8;
    };
    for (int i = 0; i < reports.size(); ++i) {
        const QByteArray &r = reports[i];
        const int zone = r.size() > 4 ? uchar(r[2]) : -1;
        const int packet = r.size() > 4 ? uchar(r[4]) : -1;
        int wantZone;
        int wantPacket;
        expected(current.size(), wantZone, wantPacket);
        if (zone == wantZone && packet == wantPacket) {
            if (current.isEmpty())
                start = timesNs.value(i);
            current.append(r);
            stray = false;
            if (current.size() == total) {
                ++out.whole;
                out.frames.append(current);
                out.startNs.append(start);
                current.clear();
            }
            continue;
        }
        // The run breaks here.
        if (!current.isEmpty()) {
            ++out.partial;
            current.clear();
        }
        if (zone == 0 && packet == 0) {
            start = timesNs.value(i);
            current.append(r);
            stray = false;
        } else if (!stray) {
            ++out.partial;
            stray = true;
        }
    }
    if (!current.isEmpty())
        ++out.partial;
    return out;
}
