#include "mainhidinterface.h"

#include "hidbackend.h"
#include "hidhost.h"
#include "hidlog.h"
#include "hidreport.h"
#include "hidtsan.h"
#include "modeltraits.h"
#include "protocol/handshake.h"
#include "protocol/lcd.h"
#include "protocol/lighting.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <new>
#include <thread>

namespace {

const char kScannerName[] = "mainThread";

// After a failed read (the device is gone or broken) the reading side waits
// before it tries again, so a dead handle never spins: first this long, then
// twice as long after each further failure, up to the limit.
constexpr int kReadErrorPauseMs = 100;
constexpr int kReadErrorPauseMaxMs = 1600;

void registerTypes()
{
    static const bool done = [] {
        qRegisterMetaType<hidStructInfo>("hidStructInfo");
        qRegisterMetaType<HidDeviceInfo>("HidDeviceInfo");
        return true;
    }();
    Q_UNUSED(done)
}

} // namespace

MainHidInterFace::MainHidInterFace(int threadIndex, const QString &name, QObject *parent)
    : QThread(parent), m_threadIndex(threadIndex)
{
    registerTypes();
    m_backend = HidBackend::current();
    m_initOk = m_backend->init() == 0;
    if (!m_initOk)
        return;
    setHidNameLocked(name);
    m_isScanner = name == QLatin1String(kScannerName);
    if (!m_isScanner) {
        m_handshakeTimer = new QTimer(this);
        m_handshakeTimer->setInterval(kHandshakeIntervalMs);
        connect(m_handshakeTimer, SIGNAL(timeout()), this, SLOT(onShakeHandsRuning()));
    }
}

MainHidInterFace::~MainHidInterFace()
{
    qCDebug(lcHid) << "________________________ MainHidInterFace::~MainHidInterFace() ........";
    closeHid();
    quit();
    wait();
    QARVIX_TSAN_ACQUIRE(this); // run() has ended: its last release
}

int MainHidInterFace::openHid(const QString &path)
{
    {
        std::lock_guard<std::mutex> g(m_textLock);
        m_path = path;
        m_col06 = HidReport::isCol06Path(path);
    }
    qCDebug(lcHid) << "________________________ MainHidInterFace hidOpenPath:" << path;
    HidHandle *handle = nullptr;
    if (m_initOk && !m_isScanner && !m_handle) {
        const QByteArray latin = path.toLatin1();
        handle = m_backend->openPath(latin.constData());
    }
    if (!handle) {
        qCDebug(lcHid) << "Unable to open device\n";
        m_running = false;
        return -1;
    }
    qCDebug(lcHid) << "Open device success\n";
    {
        // Both pass locks: the handle is published before the loop starts.
        std::lock_guard<std::mutex> w(m_writePassLock);
        std::lock_guard<std::mutex> r(m_readPassLock);
        std::lock_guard<std::mutex> h(m_handleLock);
        m_handle = handle;
    }
    {
        // A frame offered to an earlier opening is not carried over.
        std::lock_guard<std::mutex> g(m_queueLock);
        m_offered = 0;
        m_offerFrame.clear();
    }
    m_running = true;

    HidReport inquiry;
    protocol::encodeInquiry(inquiry.data(), HidReport::CmdSerialNumber);
    if (writeCmdData(inquiry.data(), HidReport::Size) == 0)
        qCDebug(lcHid) << "----------------------------------------- *** Inquire [Device SN  0x15] "
                          "Successful *** ---------- ";
    else
        qCDebug(lcHid) << "---------- *** Inquire [Device SN] Failed *** ----------";

    m_serialSeen = false;
    m_handshakeTimer->start(kHandshakeIntervalMs);
    m_backend->setNonBlocking(handle, 1);
    emit sigOpenHidSuccessful();
    return 0;
}

int MainHidInterFace::writeCmdData(unsigned char *data, int length)
{
    Q_UNUSED(length)
    if (!m_running || !data)
        return -1;
    bool col06;
    {
        std::lock_guard<std::mutex> g(m_textLock);
        col06 = m_col06;
    }
    if (col06)
        data[HidReport::IdByte] = HidReport::ReportIdCol06;
    Report report;
    memcpy(report.data(), data, report.size());
    {
        std::lock_guard<std::mutex> g(m_queueLock);
        try {
            m_cmdQueue.push_back(report);
        } catch (const std::bad_alloc &) {
            return -1;
        }
    }
    m_queueWake.notify_one();
    return 0;
}

int MainHidInterFace::lightGateSize(int deviceType, const QString &hidName)
{
    // A mouse frame is one report: it goes out as soon as it is offered.
    // (Holding it for a second frame sent the mouse its frames in pairs,
    // 60 ms apart, half the rate of its light.)
    if (deviceType == 1)
        return 0;
    return modelTraits(hidName).lightGate;
}

int MainHidInterFace::writeLightData(unsigned char *data, int length)
{
    Q_UNUSED(length)
    if (!m_running || !data)
        return -1;
    int frameLength;
    {
        std::lock_guard<std::mutex> g(m_textLock);
        if (m_col06)
            data[HidReport::IdByte] = HidReport::ReportIdCol06;
        frameLength = m_lightGate + 1;
    }
    Report report;
    memcpy(report.data(), data, report.size());
    // A mouse's frame is one report; a keyboard's is known by its first.
    const bool starts = frameLength == 1 || protocol::LightFramePacket::startsFrame(report.data());
    {
        std::lock_guard<std::mutex> g(m_queueLock);
        if (starts) {
            // A frame's first report decides for the whole frame: it is taken
            // only when the frame before has left the queue. A frame still
            // being offered came short: it is dropped, nothing of it queued.
            m_offered = 0;
            m_offerLength = frameLength;
            m_offerFrame.clear();
            if (!m_lightSync)
                m_offerFate = Offer::Ignored;
            else if (!m_lightQueue.empty())
                m_offerFate = Offer::Dropped;
            else
                m_offerFate = Offer::Taken;
        } else if (m_offered == 0) {
            // No frame is being offered: a report past the length of its
            // frame, or the rest of one whose start went before a clear or
            // the opening. It waits for the next frame's start, dropped.
            return m_lightSync ? 1 : 0;
        }
        if (!m_lightSync && m_offerFate == Offer::Taken) {
            // Switched off while the frame was offered: it cannot go out.
            m_offerFrame.clear();
            m_offerFate = Offer::Ignored;
        }
        const bool last = ++m_offered == m_offerLength;
        if (last)
            m_offered = 0;
        if (m_offerFate == Offer::Ignored)
            return 0;
        if (m_offerFate == Offer::Dropped)
            return 1;
        try {
            m_offerFrame.push_back(report);
            if (last) {
                // The queue is still empty, as it was at the frame's start:
                // only the producer fills it.
                m_lightQueue.insert(m_lightQueue.end(), m_offerFrame.cbegin(), m_offerFrame.cend());
                m_lightFrameBegun = false;
                m_offerFrame.clear();
            }
        } catch (const std::bad_alloc &) {
            if (last)
                m_lightQueue.clear();
            dropOfferedFrameLocked();
            return -1;
        }
        if (!last)
            return 0;
    }
    m_queueWake.notify_one();
    return 0;
}

void MainHidInterFace::dropOfferedFrameLocked()
{
    m_offerFrame.clear();
    if (m_offered > 0 && m_offerFate == Offer::Taken)
        m_offerFate = Offer::Dropped;
}

int MainHidInterFace::closeHid()
{
    bool open;
    {
        std::lock_guard<std::mutex> h(m_handleLock);
        open = m_handle != nullptr;
    }
    if (m_running || open) {
        // Each flag change is made visible under the lock its waiter uses,
        // so neither side can miss the wake-up.
        {
            std::lock_guard<std::mutex> g(m_queueLock);
            m_running = false;
        }
        m_queueWake.notify_all();
        m_commandsWritten.notify_all();
        m_lightWritten.notify_all();
        {
            std::lock_guard<std::mutex> g(m_stopLock);
        }
        m_stopWake.notify_all();
        {
            // The reader may sleep in the backend's read: end that wait (or
            // the next one) before taking the read-pass lock. Under the
            // handle lock, since the loop may close the handle meanwhile.
            std::lock_guard<std::mutex> h(m_handleLock);
            if (m_handle)
                m_backend->interruptRead(m_handle);
        }
        // A write in progress is not waited for: the device may hold it (a
        // real one up to its own time-out), and this is the GUI thread's
        // call. The loop then closes the handle when the write returns and
        // it ends; a write pass begun after this sees the loop stopped.
        // Without a running loop nobody holds the pass: take it.
        std::unique_lock<std::mutex> w(m_writePassLock, std::defer_lock);
        if (isRunning())
            w.try_lock();
        else
            w.lock();
        if (w.owns_lock())
            closeHandle();
        m_serialSeen = false;
        // hid_exit is left to the end of the program: other devices stay open.
    }
    if (m_handshakeTimer && m_handshakeTimer->isActive())
        m_handshakeTimer->stop();
    return 0;
}

void MainHidInterFace::closeHandle()
{
    std::lock_guard<std::mutex> r(m_readPassLock);
    std::lock_guard<std::mutex> h(m_handleLock);
    if (m_handle)
        m_backend->close(m_handle);
    m_handle = nullptr;
}

void MainHidInterFace::setDriverMode(bool on)
{
    m_driverMode = on;
}

void MainHidInterFace::setLightSynchronousStatus(bool on)
{
    {
        std::lock_guard<std::mutex> g(m_queueLock);
        m_lightSync = on;
    }
    m_queueWake.notify_one();
    // Switched off, nothing more goes out: a wait for the light ends.
    m_lightWritten.notify_all();
}

void MainHidInterFace::setDeviceType(int type)
{
    std::lock_guard<std::mutex> g(m_textLock);
    m_deviceType = type;
    m_lightGate = lightGateSize(type, m_strHidName);
}

void MainHidInterFace::setHidNameLocked(const QString &name)
{
    m_strHidName = name;
    m_lightGate = lightGateSize(m_deviceType, name);
}

void MainHidInterFace::setSerialNumber(const QString &serial)
{
    std::lock_guard<std::mutex> g(m_textLock);
    m_serialNumber = serial;
}

QString MainHidInterFace::getSerialNumber() const
{
    std::lock_guard<std::mutex> g(m_textLock);
    return m_serialNumber;
}

QString MainHidInterFace::getHidName() const
{
    std::lock_guard<std::mutex> g(m_textLock);
    return m_strHidName;
}

void MainHidInterFace::requestClearLightQueue()
{
    {
        std::lock_guard<std::mutex> g(m_queueLock);
        if (!m_lightFrameBegun)
            m_lightQueue.clear();
        dropOfferedFrameLocked();
    }
    m_lightWritten.notify_all();
}

void MainHidInterFace::clearLightQueue()
{
    {
        std::lock_guard<std::mutex> g(m_queueLock);
        m_lightQueue.clear();
        m_lightFrameBegun = false;
        dropOfferedFrameLocked();
    }
    m_lightWritten.notify_all();
}

void MainHidInterFace::updateInvalid24G_Hid(const QString &name)
{
    {
        std::lock_guard<std::mutex> g(m_textLock);
        setHidNameLocked(name);
    }
    qCDebug(lcHid) << "---------- *** [updateInvalid24G_Hid] AAA *** ---------- m_threadIndex:"
                   << m_threadIndex << "  m_strHidName:" << name;
}

void MainHidInterFace::onShakeHandsRuning()
{
    HidReport report;
    protocol::Handshake{m_driverMode.load()}.encode(report.data());
    if (writeCmdData(report.data(), HidReport::Size) != 0)
        qCDebug(lcHid) << "---------- *** ShakeHands Failed [MainHidInterFace] *** ---------- m_strHidName:"
                       << getHidName() << "  Stop_m_ShakeHandsRunNum:" << 0;
}

bool MainHidInterFace::takeNextReport(Report &out, bool &isLight)
{
    std::unique_lock<std::mutex> lk(m_queueLock);
    m_queueWake.wait(lk, [this] {
        return !m_running || !m_cmdQueue.empty() || (m_lightSync && !m_lightQueue.empty());
    });
    if (!m_running)
        return false;
    if (!m_cmdQueue.empty()) {
        out = m_cmdQueue.front();
        m_cmdQueue.pop_front();
        m_commandInFlight = true;
        isLight = false;
    } else {
        out = m_lightQueue.front();
        m_lightQueue.pop_front();
        m_lightFrameBegun = !m_lightQueue.empty();
        m_lightInFlight = true;
        isLight = true;
    }
    return true;
}

void MainHidInterFace::run()
{
    if (!m_running) {
        closeHandleAfterLoop();
        return;
    }
    std::thread reader([this] { readLoop(); });

    Report report;
    bool isLight = false;
    while (takeNextReport(report, isLight)) {
        int written = 0;
        bool attempted = false;
        QString error;
        {
            std::lock_guard<std::mutex> pass(m_writePassLock);
            if (m_running && m_handle) {
                if (!isLight) {
                    const unsigned char cmd = report[HidReport::CmdByte];
                    if (cmd == HidReport::CmdLcdImage)
                        HidHost::instance()->lcdImagePacketSending();
                    else if (cmd == HidReport::CmdLcdFirmware)
                        HidHost::instance()->lcdFirmwarePacketSending(
                            report[HidReport::PacketHighByte], report[HidReport::PacketLowByte]);
                }
                written = m_backend->write(m_handle, report.data(), report.size());
                attempted = true;
                if (written < 0)
                    error = m_backend->error(m_handle);
            }
        }
        if (isLight) {
            {
                std::lock_guard<std::mutex> g(m_queueLock);
                m_lightInFlight = false;
            }
            m_lightWritten.notify_all();
        } else {
            {
                std::lock_guard<std::mutex> g(m_queueLock);
                m_commandInFlight = false;
            }
            m_commandsWritten.notify_all();
        }
        if (attempted && !isLight) {
            // An LCD transfer learns of every failed packet, and of how the
            // write of each end packet went: the announcement before the
            // write cannot tell whether its transfer's last packet got out.
            const unsigned char cmd = report[HidReport::CmdByte];
            if (cmd == HidReport::CmdLcdImage || cmd == HidReport::CmdLcdFirmware) {
                const bool endPacket = protocol::LcdTransfer::isEnd(report.data());
                if (written < 0 || endPacket)
                    HidHost::instance()->lcdPacketWriteOutcome(cmd, endPacket, written >= 0);
            }
        }
        if (attempted && written < 0) {
            if (isLight) {
                const QString text =
                    QStringLiteral("hid_write lightData ERROR:[%1] %2").arg(written).arg(error);
                QARVIX_TSAN_RELEASE(this);
                emit sigHidWriteErrorInfo(text);
            } else {
                qCDebug(lcHid).noquote() << QStringLiteral("USB serial port [Write 0x%1] Failed ... %2")
                                                .arg(report[HidReport::CmdByte], 2, 16, QLatin1Char('0'))
                                                .arg(error);
            }
        }
    }
    {
        std::lock_guard<std::mutex> g(m_queueLock);
        m_commandInFlight = false;
        m_lightInFlight = false;
    }
    m_commandsWritten.notify_all();
    m_lightWritten.notify_all();
    reader.join();
    closeHandleAfterLoop();
    QARVIX_TSAN_RELEASE(this);
}

void MainHidInterFace::closeHandleAfterLoop()
{
    // What closeHid left open while a write was in progress.
    std::lock_guard<std::mutex> w(m_writePassLock);
    closeHandle();
}

bool MainHidInterFace::waitForCommandsWritten(int timeoutMs)
{
    std::unique_lock<std::mutex> lk(m_queueLock);
    return m_commandsWritten.wait_for(lk, std::chrono::milliseconds(timeoutMs), [this] {
        return !m_running || (m_cmdQueue.empty() && !m_commandInFlight);
    }) && m_cmdQueue.empty();
}

bool MainHidInterFace::waitForLightWritten(int timeoutMs)
{
    std::unique_lock<std::mutex> lk(m_queueLock);
    return m_lightWritten.wait_for(lk, std::chrono::milliseconds(timeoutMs), [this] {
        return !m_running || (!m_lightInFlight && (m_lightQueue.empty() || !m_lightSync));
    }) && m_lightQueue.empty();
}

void MainHidInterFace::readLoop()
{
    unsigned char buf[HidReport::Size];
    int errorPauseMs = kReadErrorPauseMs;
    while (m_running) {
        memset(buf, 0, sizeof buf);
        int n;
        {
            std::lock_guard<std::mutex> pass(m_readPassLock);
            if (!m_running || !m_handle)
                break;
            n = m_backend->readTimeout(m_handle, buf, sizeof buf, kReadSliceMs);
        }
        // A failed read is tried again after a pause; whether the device
        // went is the backend's to say (isDeviceGone).
        if (n < 0) {
            waitAfterReadError(errorPauseMs);
            errorPauseMs = std::min(errorPauseMs * 2, kReadErrorPauseMaxMs);
            continue;
        }
        errorPauseMs = kReadErrorPauseMs;
        if (n == 0)
            continue;
        // The report travels as a value: each queued receiver gets its own
        // reference, released with it.
        const QByteArray report(reinterpret_cast<const char *>(buf), HidReport::Size);
        if (buf[HidReport::CmdByte] == HidReport::CmdSerialNumber && !m_serialSeen.exchange(true)) {
            qCDebug(lcHid) << "------------------------------------ *** [hid_read  Read  0x15] *** "
                              "------------------------------------";
            emit sigHidSnGetOver(this, report, getHidName());
        }
        emit sigHidDataArrived(report, n, m_threadIndex);
    }
}

void MainHidInterFace::waitAfterReadError(int milliseconds)
{
    std::unique_lock<std::mutex> lk(m_stopLock);
    m_stopWake.wait_for(lk, std::chrono::milliseconds(milliseconds), [this] { return !m_running; });
}

bool MainHidInterFace::isDeviceGone() const
{
    // The backend knows at once, before the reader tries the handle again.
    // A handle that closeHid left to the loop counts as closed already.
    std::lock_guard<std::mutex> h(m_handleLock);
    return m_running && m_handle && m_backend->isGone(m_handle);
}

bool MainHidInterFace::beginScan()
{
    bool expected = false;
    return m_scanning.compare_exchange_strong(expected, true);
}
