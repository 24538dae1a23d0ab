#pragma once

// What the device link needs from the program around it: the list of
// supported devices, the daily log, a place for the LCD state the keyboards
// report, and word of LCD transfers in progress. The program installs one
// host at start-up (the data manager); until then, and in tests and tools
// that install none, a host that knows no devices and keeps nothing serves.
//
// Threads: each method says which thread calls it. An implementation must be
// safe for that thread: the scanner and the transport call in from their own
// threads while the GUI thread may change the same data.

#include "lcdinfo.h"
#include "xmlrecords.h"

#include <QList>
#include <QString>

class HidHost
{
public:
    virtual ~HidHost() = default;

    // The scanner's worker thread (and the GUI thread): a copy of the
    // devices the scanner looks for.
    virtual QList<SupportedHidInfo> supportedDevices() const = 0;
    // Any thread (scanner worker, GUI): the daily log's lines of the device
    // information query. It could not open the device (why: the backend's
    // reason, may be empty) ...
    virtual void deviceOpenFailed(const QString &path, const QString &why) = 0;
    // ... or it got an unusable answer and asks again.
    virtual void deviceInfoRetry() = 0;

    // GUI thread, from a keyboard link's input reports: the LCD screen's
    // settings (0x21), its product information and build date (0x26), and
    // whether the keyboard prohibits sleep (0x14).
    virtual void setLcdConfig(const LcdConfigInfo &info) = 0;
    virtual void setLcdProductInfo(const LcdProductInfo &info) = 0;
    virtual void setLcdProductDate(const QString &date) = 0;
    virtual void setProhibitSleepStatus(int status) = 0;

    // Transport thread, just before it writes a packet of an LCD image
    // (0x24) or of LCD firmware (0x23, with the packet number's two bytes).
    // Whoever shows the progress must take it to its own thread (a queued
    // signal).
    virtual void lcdImagePacketSending() = 0;
    virtual void lcdFirmwarePacketSending(int packetHigh, int packetLow) = 0;
    // Transport thread, just after it tried to write such a packet (cmd 0x24
    // or 0x23), when the write failed or the packet was an end packet
    // (number 0xFF 0xFF): whether it was written. A failed packet means that
    // its transfer cannot succeed; a transfer has succeeded only once its
    // last packet, an end packet, is told written.
    virtual void lcdPacketWriteOutcome(int cmd, bool endPacket, bool written) = 0;

    // The installed host, or the one that keeps nothing; never null. Any
    // thread.
    static HidHost *instance();
    // Installs the host (null: back to the one that keeps nothing). Done on
    // the GUI thread before any scanner or transport runs; the host must
    // outlive them.
    static void install(HidHost *host);
};

// Knows no devices and keeps nothing: the host until one is installed. A
// test's host derives from it to keep only what it looks at.
class NullHidHost : public HidHost
{
public:
    QList<SupportedHidInfo> supportedDevices() const override { return {}; }
    void deviceOpenFailed(const QString &, const QString &) override {}
    void deviceInfoRetry() override {}
    void setLcdConfig(const LcdConfigInfo &) override {}
    void setLcdProductInfo(const LcdProductInfo &) override {}
    void setLcdProductDate(const QString &) override {}
    void setProhibitSleepStatus(int) override {}
    void lcdImagePacketSending() override {}
    void lcdFirmwarePacketSending(int, int) override {}
    void lcdPacketWriteOutcome(int, bool, bool) override {}
};
