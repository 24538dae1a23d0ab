#pragma once

// MainHidInterFace owns one open HID interface: its handle, a command queue
// and a light queue of 64-byte output reports, and the transport that writes
// the queued reports and reads the device's input reports. Each device link
// creates one, with no parent; the object lives on the GUI thread and only
// the transport runs on threads of its own.
//
// Transport: the QThread's run() is the writing side. It sleeps on a
// condition variable until writeCmdData, writeLightData or closeHid wakes it,
// then writes one report per pass, commands before light reports. A second
// thread started by run() reads input reports; it sleeps in the backend's
// read until a report comes or closeHid interrupts it. Nothing runs while
// the device is idle. closeHid does not wait for a write in progress, which
// the device may hold: the loop closes the handle when it ends.
//
// The light gate: a software light frame is offered report by report
// (writeLightData), lightGateSize + 1 reports a frame. A frame starts with
// its first report, known by its bytes (a keyboard's first key piece,
// protocol::LightFramePacket::startsFrame; every report of a mouse), so the
// gate lines up again at every frame whatever came before. The frame is
// collected apart and joins the light queue whole with its last report; the
// queue holds one frame at a time. A frame whose first report comes while
// the one before is still in the queue is dropped whole, and so are a frame
// being offered when the queue is cleared and one cut short by the next
// frame's start; reports past a frame's length wait for the next start,
// dropped. A frame the writer has begun goes out whole unless light
// synchronisation is switched off (clearLightQueue), so the device never
// gets the rest of a frame without its start, nor two frames mixed.
//
// The same class is the device scanner: an instance named "mainThread" opens
// no device; getHidList enumerates the supported interfaces and asks each new
// one for its information text (command 0x0D).

#include "hidstructinfo.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QThread>

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

class HidBackend;
class HidHandle;
class QTimer;

class MainHidInterFace : public QThread
{
    Q_OBJECT
public:
    // Scan modes of getHidList.
    enum ScanMode { ScanFull = 10, ScanArrival = 11, ScanRemoval = 12 };

    static constexpr int kHandshakeIntervalMs = 700;
    // Longest single wait of the reading side. closeHid interrupts the
    // wait; the limit only keeps a lost interruption from holding it.
    static constexpr int kReadSliceMs = 2000;
    // The information query's wait for the device's answer.
    static constexpr int kInfoWaitMs = 250;
    // Answers to the information query that contain ":" are asked again at
    // most this many times in all.
    static constexpr int kInfoTries = 3;

    MainHidInterFace(int threadIndex, const QString &name, QObject *parent = nullptr);
    ~MainHidInterFace() override;

    // ---- One open device ----------------------------------------------------

    // 0 when the interface is open, -1 when it cannot be opened.
    int openHid(const QString &path);
    // Queues a copy of the 64-byte report; 0 when queued, -1 when the
    // instance is not open or the report cannot be queued. On a "col06"
    // interface byte 0 of the caller's report becomes 6. Any thread.
    int writeCmdData(unsigned char *data, int length);
    // Offers the next report of a software light frame (the light gate
    // above): -1 not open (or not queued), 1 it is dropped (its frame, or a
    // report of no frame being offered), 0 taken (queued with its frame's
    // last report) or dropped because light synchronisation is off. One
    // producer at a time. Any thread.
    int writeLightData(unsigned char *data, int length);
    // Closes the interface and stops the handshake; returns 0. It does not
    // wait for a write in progress (the device may hold it): the transport
    // thread then closes the handle when that write returns, before it ends.
    // The owner then calls quit() and wait(), which waits for that too.
    int closeHid();
    // Waits up to timeoutMs, without an event loop, until every command
    // queued so far has been written (or the loop has stopped); true when
    // none is left. The program calls it before it ends.
    bool waitForCommandsWritten(int timeoutMs);
    // The same for light reports: waits up to timeoutMs until the light
    // queue is empty and the light report taken from it has been written;
    // true when none is left. It ends as soon as nothing more can go out:
    // the loop has stopped, or light synchronisation is off (false while
    // reports wait then). A frame still being offered is not queued and
    // does not hold it.
    bool waitForLightWritten(int timeoutMs);

    void setDriverMode(bool on);
    bool getDriverMode() const { return m_driverMode.load(); }
    void setLightSynchronousStatus(bool on);
    void setDeviceType(int type);
    void setSerialNumber(const QString &serial);
    QString getSerialNumber() const;
    QString getHidName() const;
    bool isLoopRunning() const { return m_running.load(); }
    // The device behind the open handle went (unplugged, its node hung up):
    // nothing more comes from it, and a device back under the same path
    // needs a new transport. A read or write that failed on a device still
    // there does not count. Any thread.
    bool isDeviceGone() const;

    // Drops the queued frame unless the writer has begun it, and the frame
    // being offered, whole (an effect changed: its old frames are stale).
    void requestClearLightQueue();
    // Drops every light report waiting, a begun frame's rest too, and the
    // frame being offered (light synchronisation switched on or off).
    void clearLightQueue();

    // Renames the device of this instance.
    void updateInvalid24G_Hid(const QString &name);

    // ---- The scanner ("mainThread") -----------------------------------------

    // Enumerates and rebuilds the lists for the mode; emits
    // sigGetHidListSuccessful() at its end, on the thread that ran it.
    void getHidList(int mode);
    // The information query on one path: the model name, "Keyboard Name"
    // when no usable answer came, "Open error" when the path cannot be opened.
    QString getHidDeviceInfo(const QString &path);
    // Renames a listed interface.
    void updateInvalid24G_Hid(const QString &path, const QString &name);
    void setHidNameList(const QStringList &names);
    QList<hidStructInfo> getHidStructInfoList() const;
    QList<HidDeviceInfo> getDeviceInfoList() const;
    QMap<QString, QString> getDeviceInfoMap() const;
    bool isScanning() const { return m_scanning.load(); }
    // Raises the scanning flag on the caller's thread before a worker runs
    // getHidList; false when a scan already runs.
    bool beginScan();

    // The light gate's group size for a device type and model name.
    static int lightGateSize(int deviceType, const QString &hidName);

signals:
    void sigOpenHidSuccessful();
    // One input report of 64 bytes (length: the bytes read), a value of its
    // own for each receiver; emitted on the reading thread.
    void sigHidDataArrived(const QByteArray &report, int length, int threadIndex);
    void sigHidWriteErrorInfo(QString errorInfo);
    void sigGetHidListSuccessful();
    // The first serial-number answer (0x15) after an open; handle is this
    // transport, for the receiver to compare only.
    void sigHidSnGetOver(void *handle, const QByteArray &report, QString strHidName);
    void sigClickButton();

public slots:
    void onShakeHandsRuning();

protected:
    void run() override;

private:
    using Report = std::array<unsigned char, 64>;

    void readLoop();
    // Closes the handle; under the write-pass lock, which the caller holds.
    void closeHandle();
    // At the loop's end: closes what closeHid had to leave open.
    void closeHandleAfterLoop();
    void waitAfterReadError(int milliseconds);
    bool takeNextReport(Report &out, bool &isLight);
    // Under m_queueLock: forgets the frame being offered; its reports still
    // to come are dropped.
    void dropOfferedFrameLocked();

    // Scanner helpers.
    struct VersionEntry
    {
        char key[128] = {};
        char value[128] = {};
    };
    bool readAnswer(HidHandle *handle, unsigned char *buf, int waitMs);
    void storeDeviceInfo(const QString &path, const QString &text);
    void storeVersionEntry(const QString &path, const QString &numbered, const QString &name,
                           const QByteArray &dateText);
    void removePath(const QString &path);
    void rebuildLists();
    static QString identityOfKey(const QString &key);

    HidBackend *m_backend = nullptr;
    bool m_initOk = false;
    bool m_isScanner = false;
    const int m_threadIndex;

    // Device state.
    HidHandle *m_handle = nullptr;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_serialSeen{false};
    std::atomic<bool> m_lightSync{false};
    std::atomic<bool> m_driverMode{true};
    std::atomic<int> m_deviceType{0};
    QTimer *m_handshakeTimer = nullptr;

    mutable std::mutex m_textLock; // path, name, serial
    QString m_path;
    bool m_col06 = false;
    QString m_strHidName;
    // The light gate of the device's model and kind, kept with the name so
    // that a light write does not look the model up (under m_textLock).
    int m_lightGate = 9;
    void setHidNameLocked(const QString &name);
    QString m_serialNumber;

    std::mutex m_queueLock; // both queues and the gate
    std::condition_variable m_queueWake;
    std::deque<Report> m_cmdQueue;
    // One whole frame, or the rest of the frame being written.
    std::deque<Report> m_lightQueue;
    // The writer has taken the first report of the frame in m_lightQueue.
    bool m_lightFrameBegun = false;
    // The frame being offered: its length, how many of its reports came (0:
    // none is being offered, until a frame's first report comes), whether
    // it is taken (else its reports are dropped, with 1, or ignored
    // while light synchronisation is off, with 0), and those collected.
    enum class Offer { Taken, Dropped, Ignored };
    int m_offerLength = 1;
    int m_offered = 0;
    Offer m_offerFate = Offer::Ignored;
    std::vector<Report> m_offerFrame;
    // A command taken from its queue and not yet written.
    bool m_commandInFlight = false;
    std::condition_variable m_commandsWritten;
    // The same for a light report.
    bool m_lightInFlight = false;
    std::condition_variable m_lightWritten;

    std::mutex m_writePassLock;
    std::mutex m_readPassLock;
    // Guards m_handle for isDeviceGone, which does not wait for a pass;
    // taken after both pass locks where they are held. The backend keeps
    // whether a handle's device went.
    mutable std::mutex m_handleLock;
    std::mutex m_stopLock;
    std::condition_variable m_stopWake;

    // Scanner state.
    mutable std::mutex m_scanLock;
    QMap<QString, hidStructInfo> m_foundMap;
    QList<hidStructInfo> m_foundList;
    QMap<QString, HidDeviceInfo> m_infoMap;
    QList<HidDeviceInfo> m_infoList;
    QMap<QString, VersionEntry> m_versionMap;
    QMap<QString, QString> m_deviceVersionMap;
    QStringList m_prevPaths;
    int m_queryCounter = 0;
    QStringList m_hidNameList;
    std::atomic<bool> m_scanning{false};
};
