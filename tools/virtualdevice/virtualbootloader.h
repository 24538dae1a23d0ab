#pragma once

// A device's bootloader on its own HID backend: one interface that takes
// 0x0C data and end reports, checks them (numbering, lengths, the receiver
// byte, fillers), keeps the image un-inverted and answers one status report
// per data report from a script. It can fail a write or leave the bus in the
// middle of a transfer.

#include "hidbackend.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

class VirtualBootloader : public HidBackend
{
public:
    // Status script values besides the status byte itself.
    enum : int { NoAnswer = -1 };

    explicit VirtualBootloader(unsigned short vid = 0x0416, unsigned short pid = 0x3F00);
    ~VirtualBootloader() override;

    QString path() const;
    void setPresent(bool present);
    // The status answered to chunk n: statuses[n], the last entry for later
    // chunks; 0 when empty. Each attempt starts again at its chunk 0.
    void setStatuses(const QList<int> &statuses);
    // Writes of the chunk with this number fail (-1: none).
    void failWriteAt(int chunk);
    // The faults (status script, failing writes) hold for the first n
    // opens; later ones get a healthy bootloader.
    void setFaultAttempts(int n);
    // Fails the end report's write.
    void failEndWrite(bool on);
    // The bootloader leaves the bus when this chunk arrives (-1: never).
    void leaveAt(int chunk);
    // The writes of chunks from this number on (-1: none) wait, before the
    // chunk is taken, until the hold ends (holdFrom(-1)) or the bootloader
    // leaves; isHolding tells that a write waits now.
    void holdFrom(int chunk);
    bool isHolding() const;
    // Called on the writing thread, without the bootloader's lock: the end
    // report arrived; the bootloader left the bus.
    void setOnEnd(std::function<void()> f) { m_onEnd = std::move(f); }
    void setOnLeave(std::function<void()> f) { m_onLeave = std::move(f); }
    unsigned short vendorId() const { return m_vid; }
    unsigned short productId() const { return m_pid; }
    // Whether data reports should carry byte 2 = 1.
    void expectViaReceiver(bool on) { m_expectViaReceiver = on; }

    // What arrived.
    QByteArray image() const; // as received, un-inverted, up to the last byte written
    int chunksReceived() const; // in the last attempt
    int endReports() const;
    int opens() const;
    int openHandles() const;
    // Reports that broke the layout (wrong number, length, byte 2, filler).
    QStringList faults() const;
    quint32 checksum() const; // sum of the image bytes received

    // HidBackend
    int init() override { return 0; }
    int exit() override { return 0; }
    QList<HidDeviceEntry> enumerate(unsigned short vendorId, unsigned short productId) override;
    HidHandle *openPath(const char *path) override;
    int setNonBlocking(HidHandle *, int) override { return 0; }
    int read(HidHandle *handle, unsigned char *data, size_t length) override;
    int readTimeout(HidHandle *handle, unsigned char *data, size_t length, int milliseconds) override;
    bool isGone(HidHandle *handle) override;
    int write(HidHandle *handle, const unsigned char *data, size_t length) override;
    QString error(HidHandle *) override { return QString(); }
    void close(HidHandle *handle) override;

    bool isPresentNow() const;

private:
    struct Handle;
    int writeReport(HidHandle *handle, const unsigned char *data, size_t length);

    const unsigned short m_vid;
    const unsigned short m_pid;
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_present = true;
    int m_generation = 0;
    QList<int> m_statuses;
    int m_failWriteAt = -1;
    int m_faultAttempts = 1 << 30;
    bool m_failEnd = false;
    int m_leaveAt = -1;
    int m_holdFrom = -1;
    int m_heldWrites = 0;
    bool m_expectViaReceiver = false;
    QByteArray m_image;
    int m_highest = 0;
    int m_chunks = 0;
    int m_expected = 0;
    int m_ends = 0;
    int m_opens = 0;
    int m_openHandles = 0;
    QStringList m_faults;
    std::deque<QByteArray> m_answers;
    std::function<void()> m_onEnd;
    std::function<void()> m_onLeave;
};
