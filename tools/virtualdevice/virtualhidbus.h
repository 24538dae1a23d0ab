#pragma once

// The virtual device: a HID backend whose devices are described by
// scenarios and answer the device protocol themselves.
//
// It behaves like hidraw: several handles may be open on one path and each
// gets its own copy of every input report; one handle may be read on one
// thread and written on another. Paths have the Windows shape
// ("\\?\hid#vid_0416&pid_b23c&mi_02#7&...&0&0000#{...}").
//
// Every report written is recorded with a steady-clock timestamp. Tests
// unplug and replug devices (every call on an unplugged device's handles
// fails, and replugging does not bring old handles back), inject input
// reports, and inject faults.

#include "hidbackend.h"
#include "hidreport.h"
#include "protocol/onboard.h"
#include "virtualbootloader.h"
#include "protocol/mousesettings.h"
#include "virtualdevicescenario.h"
#include "virtuallcdreceiver.h"
#include "virtuallightframes.h"
#include "virtuallightstate.h"

#include <QObject>

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class VirtualHidBus;
struct VirtualHandle;

// One report the device received.
struct VirtualRecord
{
    qint64 timeNs = 0; // when it arrived, on clockNs()
    QString path;
    QByteArray report; // as written (64 bytes)
    int handleId = 0;

    // Now, on the clock of timeNs (steady, in ns).
    static qint64 clockNs();

    unsigned char cmd() const { return byte(HidReport::CmdByte); }
    unsigned char byte(int i) const { return i < report.size() ? uchar(report.at(i)) : 0; }
};

class VirtualHidDevice
{
public:
    // ---- Identity ------------------------------------------------------------
    int id() const { return m_id; }
    QString path(int interfaceIndex) const;
    // The path of the interface that answers the protocol.
    QString vendorPath() const;
    QStringList paths() const;
    // The USB device path a device notification names.
    QString usbPath() const;
    // The node the device's paths are made from. A device not plugged in
    // can be given another one: a node renumbered, or the node of a device
    // unplugged before, handed out again.
    unsigned node() const;
    void setNode(unsigned node);
    bool isPlugged() const;
    VirtualDeviceScenario scenario() const;
    void setScenario(const VirtualDeviceScenario &scenario);
    // The serial number the device holds now (changed by 0x16).
    QString serial() const;

    // ---- Input ---------------------------------------------------------------
    // Puts a report on every open handle of the path (the vendor path when
    // empty); length < 64 gives a short read of its first bytes.
    void injectInput(const QByteArray &report, int length = 64, const QString &path = QString());
    // Random bytes as input reports.
    void injectGarbage(int count);

    // Sets the status bytes the device reports: connection (byte 11: 0 USB,
    // 1 receiver), charging (byte 9: 0, 1 charging, 2 full), level (byte 10).
    void setStatus(int connection, int charging, int level);
    // Puts the scenario's status report (0x01: key filter, charging, level,
    // connection, byte 12, sleep acknowledgement) on the answering interface.
    void sendStatus();
    // A receiver's keyboard goes away (false) or comes back (true): byte 12
    // becomes 1 or 0, the connection 1, and a status report goes out. While
    // the keyboard is away the receiver answers 0x0D as "Dongle".
    void setReceiverKeyboardPresent(bool present);

    // ---- Faults --------------------------------------------------------------
    void failOpen(int times);
    void setWriteFails(bool on);
    // The next `times` reads on the device's handles fail (-1).
    void failReads(int times);
    // The failures of failReads not yet handed out.
    int readFailuresLeft() const;
    // Writes block until released (the report is not recorded before).
    // Off also ends a hold of holdWritesAfter that has not begun.
    void holdWrites(bool on);
    // The next n writes of cmd go through (other writes too); the write of
    // cmd after them and every write after that block as under
    // holdWrites(true) until holdWrites(false).
    void holdWritesAfter(int cmd, int n);
    // The writes on the device's handles that wait now because writes are
    // held.
    int writesHeldNow() const;
    // Reads begun while on that would wait for a while wait past their time
    // instead, until a report comes, the read is interrupted, the device
    // goes or the hold ends (they return 0 then, as at their time-out): a
    // caller that waits on such a read stays held as long as the test says.
    void holdReads(bool on);
    // Answers to cmd (-1: every command) arrive ms later; 0 at once. The
    // scenario's answerDelays are set this way when it is handed in.
    void setAnswerDelay(int cmd, int ms);
    // No answer to cmd (the scenario's silent commands start so).
    void setAnswerMissing(int cmd, bool missing);
    bool isAnswerMissing(int cmd) const;
    // Answers go out (default) or not at all.
    void setAnswering(bool on);
    // Answers to cmd (-1: every command) are kept back while on, delays
    // aside; off sends those kept, in order, at once (none to the handles of
    // a later plugging).
    void holdAnswers(int cmd, bool on);
    // The n-th answer (from 1, counted from now) to cmd is lost; 0: none.
    void setAnswerDropped(int cmd, int n);
    // The n-th report of cmd (from 1, counted from now) the device is
    // written is lost on its way: recorded, neither taken nor answered.
    void setWriteLost(int cmd, int n);
    // Before its answer to cmd the device sends this report (a stray key or
    // status report); an empty report removes it.
    void setStrayBeforeAnswer(int cmd, const QByteArray &report);

    // ---- What the device received -------------------------------------------
    QList<VirtualRecord> records() const;
    QList<VirtualRecord> recordsOf(int cmd) const;
    int countOf(int cmd) const;
    void clearRecords();
    // Reports received per command since the device was made (clearRecords
    // leaves these alone).
    std::map<int, long> commandCounts() const;
    // Blocks the calling thread until a record matches or the time is up;
    // match runs under the bus lock and must not call back into the bus.
    bool waitForRecord(const std::function<bool(const VirtualRecord &)> &match, int timeoutMs,
                       int from = 0) const;
    // Blocks until the device has received count reports of cmd.
    bool waitForCommand(int cmd, int count, int timeoutMs) const;
    int openHandleCount() const;
    // The reads on the device's handles that could wait (a time limit above
    // 0, or none) since the device was made: how many, their time limits
    // added up, and how many had none; and how many wait now past their time
    // (holdReads).
    struct ReadWaits
    {
        int reads = 0;
        qint64 limitsMs = 0;
        int unlimited = 0;
        int heldNow = 0;
    };
    ReadWaits readWaits() const;
    // Input reports the device's handles threw away unread because their
    // reader was 64 reports behind (as hidraw does), since the device was
    // made.
    int droppedInputCount() const;
    // Software light frames put together from 0x17 and 0x0F
    // (virtuallightframes.h); clearRecords leaves them alone.
    VirtualLightFrames lightFrames() const;
    void clearLightFrames();
    // What the light writes set (0x07, 0x08, 0x09, 0x42); a 0x07 or 0x08
    // write is also what the device answers to the inquiry from then on.
    VirtualLightState lightState() const;
    // The sleep times the keyboard holds (the scenario's, then the last
    // 0x14 sub 1 or 0x01 sleep report) and how often it was asked to reset
    // its current profile (0x14 sub 0 with the reset byte; a knob-mode
    // report is no reset).
    struct SleepTimes
    {
        int lightSeconds = 0;
        int keyboardSeconds = 0;
        int prohibitSleep = 0;
    };
    SleepTimes sleepTimes() const;
    int profileResetCount() const;
    // The keyboard's own tables as the 0x18 reports left them: per layer
    // four bytes a key in view order; the macro slots the 0x19 reports
    // filled whole; the factory resets asked for (0x14, no length, byte 6 = 1).
    QByteArray onboardKeyTable(int layer) const;
    QMap<int, protocol::OnboardMacroSlot> onboardMacroSlots() const;
    int onboardDownloadVerdicts() const;
    int factoryResetCount() const;
    // The mode of the last handshake: 1 the keyboard runs its own table
    // (on-board), 0 the program does (APP mode); -1 before any. A receiver
    // takes it for its keyboard while that is behind it; a mouse never.
    int onboardMode() const;

    // The last image the device's bootloader took whole: its chunks and the
    // sum of its bytes (0 before one).
    int upgradeChunks() const;
    quint32 upgradeChecksum() const;

    // What the screen took of the picture and firmware transfers, and how
    // many 0x23 and 0x24 reports arrived (the fault counters count these).
    VirtualLcdReceiver lcdReceived() const;
    int lcdReportCount() const;
    void clearLcdReceived();
    // What a mouse keeps of its settings writes: the last 0x41 (current
    // stage, each stage's enable byte, codes and colour; no stages before
    // the first) and the report interval of the last 0x46 (0 before it).
    struct MouseSettings
    {
        protocol::DpiStagesReport dpi;
        bool dpiReceived = false;
        int reportIntervalMs = 0;
    };
    MouseSettings mouseSettings() const;

    // ---- The keyboard's own light changes ----------------------------------------
    // The keyboard switched its effect itself (its light keys): it keeps the
    // configuration and reports it (0x07 in).
    void reportKeyboardLight(const protocol::LightConfig &config);
    // The same for its side light (0x08 in).
    void reportSideLight(const protocol::LightConfig &config);
    // The keyboard switched to its other custom-light slot: a 0x09 report
    // with the slot.
    void reportCustomLightSlot(int slot);

private:
    friend class VirtualHidBus;
    VirtualHidDevice(VirtualHidBus *bus, int id, const VirtualDeviceScenario &scenario);
    void takeAnswerTimingLocked(const VirtualDeviceScenario &scenario);
    // Keeps a light configuration of its own (0x07 backlight, 0x08 side
    // light) and reports it.
    void reportLight(unsigned char cmd, const protocol::LightConfig &config);
    QByteArray statusReportLocked() const;

    VirtualHidBus *m_bus;
    const int m_id;
    VirtualDeviceScenario m_scenario;
    QString m_serial;
    bool m_plugged = false;
    int m_generation = 0;
    unsigned m_instance = 0;
    std::vector<VirtualHandle *> m_handles;
    QList<VirtualRecord> m_records;
    std::map<int, long> m_commandCounts;
    int m_profileResets = 0;
    int m_factoryResets = 0;
    QMap<int, QByteArray> m_onboardTables;
    QMap<int, protocol::OnboardMacroSlot> m_onboardSlots;
    protocol::OnboardMacroSlot m_onboardSlotInTransit;
    int m_verdictsTold = 0;
    std::map<int, int> m_dropAt; // cmd -> answer number lost
    std::map<int, int> m_answersCounted;
    std::map<int, int> m_lostAt; // cmd -> report number lost on its way
    std::map<int, int> m_writesCounted;
    // Back from an upgrade that drops it once more: no 0x15 answer until.
    bool m_dropPending = false;
    MouseSettings m_mouseSettings;
    VirtualLightReceiver m_light;
    VirtualLightState m_lightState;
    // The keyboard's own 0x07 report went out since it was plugged in.
    bool m_lightReported = false;
    int m_upgradeChunks = 0;
    quint32 m_upgradeChecksum = 0;
    int m_onboardMode = -1;
    VirtualLcdReceiver m_lcd;
    int m_lcdReports = 0;
    int m_lcdHeaders = 0;
    int m_openFailures = 0;
    int m_readFailures = 0;
    int m_droppedInput = 0;
    bool m_writeFails = false;
    bool m_holdWrites = false;
    int m_holdAfterCmd = -1; // holdWritesAfter: the command counted, -1 none
    int m_holdAfterLeft = 0; // its writes still let through
    int m_writesHeld = 0;    // writes blocked in a hold now
    bool m_holdReads = false;
    ReadWaits m_readWaits;
    bool m_answering = true;
    // Answers kept back by holdAnswers, with the plugging they were for.
    struct KeptAnswer
    {
        int cmd;
        int generation;
        QString path;
        std::array<unsigned char, 64> report;
    };
    QList<int> m_answersHeld;
    std::vector<KeptAnswer> m_keptAnswers;
    std::map<int, int> m_delays;
    std::map<int, QByteArray> m_strays;
    QList<int> m_missing;
};

class VirtualHidBus : public QObject, public HidBackend
{
    Q_OBJECT
public:
    explicit VirtualHidBus(QObject *parent = nullptr);
    ~VirtualHidBus() override;

    // The device is owned by the bus; plugged in unless said otherwise.
    VirtualHidDevice *addDevice(const VirtualDeviceScenario &scenario, bool plugged = true);
    QList<VirtualHidDevice *> devices() const;
    void plug(VirtualHidDevice *device);
    void unplug(VirtualHidDevice *device);
    // Unplug and plug again; with newPaths the device comes back on other
    // paths (as after a move to another port, or as hidraw renumbers).
    void replug(VirtualHidDevice *device, bool newPaths = false);

    // The bootloader a device restarted as after its 0x0B confirmation;
    // null while none is on the bus.
    VirtualBootloader *bootloader() const;
    // Counters of backend calls.
    int initCount() const { return m_initCount; }
    int exitCount() const { return m_exitCount; }
    int openCount() const { return m_openCount; }
    long readCount() const { return m_readCount; }
    long writeCount() const { return m_writeCount; }
    void setInitResult(int result) { m_initResult = result; }
    // The calls that can wait on a device (a write; a read with a time limit
    // above 0, or none) made on one thread: watchCallingThread() starts a
    // list of them for the thread that calls it (the GUI thread, say), and
    // waitingCallsOfWatchedThread() returns it ("write 0x0d", "read 250 ms",
    // "read without limit"). Opening, closing and interrupting are not
    // listed: they do not wait for the device.
    void watchCallingThread();
    QStringList waitingCallsOfWatchedThread() const;

    // HidBackend
    int init() override;
    int exit() override;
    QList<HidDeviceEntry> enumerate(unsigned short vendorId, unsigned short productId) override;
    HidHandle *openPath(const char *path) override;
    int setNonBlocking(HidHandle *handle, int nonblock) override;
    int read(HidHandle *handle, unsigned char *data, size_t length) override;
    int readTimeout(HidHandle *handle, unsigned char *data, size_t length,
                    int milliseconds) override;
    void interruptRead(HidHandle *handle) override;
    bool isGone(HidHandle *handle) override;
    int write(HidHandle *handle, const unsigned char *data, size_t length) override;
    QString error(HidHandle *handle) override;
    void close(HidHandle *handle) override;

signals:
    // Emitted on the thread that plugs or unplugs, with the USB device path.
    void sigDeviceArrived(const QString &usbPath);
    void sigDeviceRemoved(const QString &usbPath);
    // Calls are waiting in the queue of runOnBusThread (queued to the bus).
    void postedCallsWaiting();

private:
    friend class VirtualHidDevice;
    using Report = std::array<unsigned char, 64>;
    struct Timed
    {
        VirtualHidDevice *device;
        int generation;
        QString path;
        Report report;
    };

    void answerLocked(VirtualHidDevice *d, const QString &path, const Report &request);
    // Runs a call on the bus's thread later, from any thread. The call waits
    // in a queue of the bus's own under a lock, so the hand-over is one a
    // thread checker sees (a functor posted through Qt's event queue is
    // built and run on two threads with only Qt's futexes between them).
    void runOnBusThread(std::function<void()> call);
    void runPostedCalls();
    // The bootloader side, on the bus's thread.
    void enterBootloader(VirtualHidDevice *d);
    void plugBootloader(VirtualHidDevice *d);
    void bootloaderDone(VirtualHidDevice *d, VirtualBootloader *boot);
    void bootloaderLeft(VirtualBootloader *boot);
    static QString bootloaderUsbPath(const VirtualBootloader *boot);
    // The bootloader a handle belongs to, or null.
    VirtualBootloader *bootOf(HidHandle *handle) const;
    void deliverLocked(VirtualHidDevice *d, const QString &path, const Report &report, int length);
    void killHandlesLocked(VirtualHidDevice *d);
    void timerLoop();
    // Whether the calling thread is the one watchCallingThread named; the
    // calls it makes that can wait are listed by noteWaitingCall.
    bool onWatchedThread() const;
    void noteWaitingCall(const QString &call);

    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed; // records, holds, input
    std::mutex m_postedLock;
    std::vector<std::function<void()>> m_posted;
    std::vector<std::unique_ptr<VirtualHidDevice>> m_devices;
    int m_nextHandleId = 1;
    std::atomic<int> m_initCount{0};
    std::atomic<int> m_exitCount{0};
    std::atomic<int> m_openCount{0};
    std::atomic<long> m_readCount{0};
    std::atomic<long> m_writeCount{0};
    int m_initResult = 0;
    std::atomic<Qt::HANDLE> m_watchedThread{nullptr};
    mutable std::mutex m_watchLock;
    QStringList m_watchedCalls; // under m_watchLock

    std::multimap<std::chrono::steady_clock::time_point, Timed> m_timed;
    std::condition_variable m_timerWake;
    std::thread m_timer;
    bool m_stopping = false;

    // Every bootloader that was on the bus (kept until the bus goes, since
    // a writer may still hold a handle on one that left), the present one,
    // and the open handles on them.
    std::vector<std::unique_ptr<VirtualBootloader>> m_boots;
    VirtualBootloader *m_boot = nullptr;
    std::map<HidHandle *, VirtualBootloader *> m_bootHandles;

};
