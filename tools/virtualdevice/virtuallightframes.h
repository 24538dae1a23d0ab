#pragma once

// Software light as the virtual keyboard sees it.
//
// 0x17 switches software light on or off (protocol::LightSync). While it is
// on, the 0x0F reports (protocol::LightFramePacket) are put together into
// frames: zone 0 packets 0 to 7 with 54 bytes of colour each and 18 in the
// last, then zone 1 packets 0, 1, ... of 54 bytes up to the first shorter one
// (a side frame has at most 60 LEDs, so at most four packets).
//
// - whole: every report of a frame arrived, in order, with its length.
// - partial: a frame that broke off (a report missing, out of order or of the
//   wrong length), and runs of reports that belong to no frame because the
//   frame's start was lost; each counts once.
// - dropped: frames that arrived while software light was off (counted by
//   their first report); the keyboard ignores them.
//
// A mouse takes its whole frame in one 0x48 report
// (protocol::MouseLightFramePacket, 18 LEDs): one with all 54 values counts
// as a whole mouse frame, one with another count as a partial one, and one
// while software light is off as dropped.

#include <QByteArray>
#include <QVector>

struct VirtualLightFrames
{
    bool softwareLight = false; // the last 0x17 switched it on
    int syncCommands = 0;       // 0x17 reports received
    int whole = 0;
    int partial = 0;
    int dropped = 0;
    // Arrival time (steady clock, ns) of each whole frame's first report.
    QVector<qint64> wholeStartNs;
    // The colours the keyboard shows: red, green, blue per LED of the last
    // whole frame (132 keys, row * 22 + column; the side LEDs it carried).
    QByteArray keyColors;
    QByteArray sideColors;

    // Mouse frames (0x48) and the colours of the last whole one: red, green,
    // blue per LED slot 0..17.
    int mouseWhole = 0;
    int mousePartial = 0;
    int mouseDropped = 0;
    QVector<qint64> mouseWholeNs;
    QByteArray mouseColors;

    // Whole mouse frames per second between the first and the last one; 0
    // with fewer than two.
    double mouseFramesPerSecond() const;
};

class VirtualLightReceiver
{
public:
    // One report the device received (any command; others are ignored).
    void receive(const unsigned char *report, qint64 timeNs);
    // Power lost: software light off, a frame in progress broken off.
    void reset();
    // Counts and colours start again; software light keeps its state.
    void clearCounts();
    const VirtualLightFrames &frames() const { return m_frames; }

private:
    void breakOff();
    void receiveMouseFrame(const unsigned char *report, qint64 timeNs);

    VirtualLightFrames m_frames;
    // The frame being put together: the reports so far, the next one wanted.
    bool m_inFrame = false;
    bool m_inStray = false;
    int m_zone = 0;
    int m_packet = 0;
    qint64 m_startNs = 0;
    QByteArray m_keys;
    QByteArray m_side;
};
