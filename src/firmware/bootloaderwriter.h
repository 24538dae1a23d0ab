#pragma once

// The bootloader transfer: once a device has restarted as its bootloader,
// the image built in for it goes over in 0x0C reports, one status answer
// read after each. BootloaderWriter is one attempt on a worker thread of its
// own; BootloaderUpgrade, on the GUI thread, prepares the transfer, finds and
// opens the bootloader, starts the attempts and decides on a retry.

#include "firmwareimage.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>

class HidBackend;
class HidHandle;
class QThread;

namespace firmware {

// How one attempt ended. The numbers from 100 are the codes of the debug
// line "Upgrade failed ! ErrorCode[n]".
enum AttemptResult : int {
    AttemptSucceeded = 0,
    BootloaderNotFound = 1,
    BootloaderOpenFailed = 2,
    ImageUnreadable = 3,
    WriteFailed = 100,
    StatusReadFailed = 101,
    StatusFailed = 102,
    StatusRejected = 103,
    EndWriteFailed = 104,
};

// What the transfer sends, fixed when the upgrade starts.
struct UpgradeJob
{
    QString imageName; // inside imageFolder; ".hex" (either case) is Intel HEX, anything else raw
    int imageSize = 0; // the chip family's image size; 0: nothing to send
    int dongleMode = 0; // 1: the keyboard is reached through its receiver
    QString imageFolder = QLatin1String(kImageFolder);
    // The status read after each data report waits this long at most.
    int statusTimeoutMs = 3000;

    bool viaReceiver() const { return dongleMode == 1; }
    // The image, imageSize bytes; error set when it cannot be read, or when
    // there is nothing to send.
    LoadedImage load() const;
};

// One attempt: sends the image to an open bootloader and closes the handle.
// Lives on its worker thread; owns the handle and its copy of the job.
class BootloaderWriter : public QObject
{
    Q_OBJECT
public:
    BootloaderWriter(HidBackend *backend, HidHandle *handle, const UpgradeJob &job,
                     std::shared_ptr<std::atomic_bool> cancel);
    ~BootloaderWriter() override;

    // The whole attempt on the calling thread; emits progress per chunk and
    // finished once, after the handle was closed.
    void run();

signals:
    void progress(int total, int done);
    void finished(int result);

private:
    int transfer();

    HidBackend *m_backend;
    HidHandle *m_handle;
    const UpgradeJob m_job;
    std::shared_ptr<std::atomic_bool> m_cancel;
};

// The upgrade of one device, on the GUI thread.
class BootloaderUpgrade : public QObject
{
    Q_OBJECT
public:
    // Attempts after a bootloader arrival.
    static constexpr int kAttempts = 5;
    // From the confirmation to the bootloader's arrival at most.
    static constexpr int kArrivalTimeoutMs = 30000;

    enum State { Idle, Prepared, Running, Finished };

    explicit BootloaderUpgrade(QObject *parent = nullptr);
    // Stops a running attempt and waits for its thread.
    ~BootloaderUpgrade() override;

    // The backend the bootloader is searched on; the program's by default.
    void setBackend(HidBackend *backend) { m_backend = backend; }
    void setArrivalTimeout(int ms) { m_arrivalTimer.setInterval(ms); }
    // kArrivalTimeoutMs unless set: the bootloader's time to arrive, and
    // the upgraded device's to come back after the transfer.
    int arrivalTimeout() const { return m_arrivalTimer.interval(); }

    // The device was asked to enter its bootloader: the transfer will send
    // this job.
    void prepare(const UpgradeJob &job);
    const UpgradeJob &job() const { return m_job; }
    // The device confirmed: it has kArrivalTimeoutMs to come back as a
    // bootloader, or the upgrade fails.
    void awaitBootloader();
    // A bootloader arrived: the attempts begin (only once per prepare).
    void start();
    // The device could not be asked to enter its bootloader: the upgrade
    // fails unless its transfer already runs or ended.
    void abandon();

    State state() const { return m_state; }
    int attemptCount() const { return m_attempt; }

signals:
    void progress(int total, int done);
    void succeeded();
    void failed();
    // One attempt failed (an AttemptResult); a retry or the failure follows.
    void attemptFailed(int result);

private:
    void attempt();
    void onAttemptFinished(int result);
    void finish(bool success);

    HidBackend *m_backend = nullptr;
    UpgradeJob m_job;
    State m_state = Idle;
    int m_attempt = 0;
    QTimer m_arrivalTimer;
    QPointer<QThread> m_thread;
    std::shared_ptr<std::atomic_bool> m_cancel;
};

} // namespace firmware
