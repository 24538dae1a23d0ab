#pragma once

// What a virtual LCD keyboard makes of the transfers to its screen: the
// pictures (0x24) joined un-inverted per target and image index, and the
// screen firmware (0x23) joined per phase. It checks the numbering, the
// lengths and the count and index bytes of the headers; every deviation is
// kept as a fault text.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class VirtualLcdReceiver
{
public:
    // One report of a transfer (byte 1 0x23 or 0x24). Returns true for a
    // header (the keyboard answers it).
    bool receive(const unsigned char *report);

    // Pictures taken whole (end report after all data), by (target, index).
    QMap<QPair<int, int>, QByteArray> images;
    // The image count of the last picture header.
    int imageCount = 0;
    int imagesDone = 0;
    // Firmware: the first part (phase 0) and the main part (phase 1), block
    // after block; blocks taken whole per phase.
    QByteArray firmware[2];
    int firmwareBlocks[2] = {0, 0};
    int firmwareBlockCount[2] = {0, 0}; // as announced in byte 56
    QStringList faults;

    // The version section 5 of the first part's version text, once phase 0
    // and all blocks of phase 1 arrived; empty before.
    QByteArray upgradedVersion() const;
    void clear() { *this = VirtualLcdReceiver(); }

private:
    struct Open
    {
        bool active = false;
        int sub = 0;
        int count = 0;
        int index = 0;
        int expect = 1; // next data report number
        bool shortSeen = false;
        QByteArray bytes;
    };
    Open m_open[2]; // 0: picture, 1: firmware
};
