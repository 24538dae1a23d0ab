#pragma once

// Shared pieces of the HID tests: the daily log, the supported-device list,
// a virtual bus installed as the backend, a catcher of debug lines, and a
// receiver that keeps copies of the transport's reports.

#include "ddatamanager.h"
#include "hidstructinfo.h"
#include "hidbackend.h"
#include "hidreport.h"
#include "mainhidinterface.h"
#include "virtualhidbus.h"
#include "waiting.h"
#include "xmlrecords.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QtTest>

#include <memory>
#include <mutex>

namespace hidtest {

// Everything the daily log holds so far.
inline QString dailyLogText()
{
    const QDir dir(DDataManager::getInstance()->getAppDataDir() + QStringLiteral("/LogCollect"));
    QString text;
    for (const QString &name : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            text += QString::fromLocal8Bit(f.readAll());
    }
    return text;
}

inline SupportedHidInfo supported(const char *vid, const char *pid, int type)
{
    SupportedHidInfo s;
    setFixedText(s.hidType, type ? "mouse" : "keyboard");
    setFixedText(s.Vid, vid);
    setFixedText(s.Pid, pid);
    s.type = type;
    setFixedText(s.nucName, "test");
    return s;
}

// The ids the tests use: a keyboard, a mouse written in lower case, and a
// receiver.
inline void setSupportedList()
{
    DDataManager::getInstance()->setSupportHidList(
        {supported("0416", "B23C", 0), supported("0416", "C345", 0), supported("0c45", "a21c", 1),
         supported("1FC9", "E8D8", 0), supported("0C45", "B23C", 0)});
}

// Collects debug and warning lines (any thread) while it lives.
class LogCatcher
{
public:
    LogCatcher()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCatcher::handler);
    }
    ~LogCatcher()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList lines() const
    {
        std::lock_guard<std::mutex> l(m_lock);
        return m_lines;
    }
    int count(const QString &part) const
    {
        int n = 0;
        for (const QString &line : lines())
            n += line.contains(part) ? 1 : 0;
        return n;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &msg)
    {
        if (LogCatcher *c = s_current) {
            std::lock_guard<std::mutex> l(c->m_lock);
            c->m_lines.append(msg);
        }
    }
    static inline LogCatcher *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable std::mutex m_lock; // std::mutex: visible to ThreadSanitizer
    QStringList m_lines;
};

// Takes the transport's signals and keeps the reports.
class ReportSink : public QObject
{
public:
    struct Arrived
    {
        QByteArray bytes; // 64
        int length;
        int threadIndex;
    };
    QList<Arrived> arrived;
    QList<QByteArray> serialReplies;
    QStringList serialNames;
    QList<void *> serialHandles;
    QStringList writeErrors;

    void attach(MainHidInterFace *hid)
    {
        connect(hid, &MainHidInterFace::sigHidDataArrived, this, &ReportSink::onData);
        connect(hid, &MainHidInterFace::sigHidSnGetOver, this, &ReportSink::onSerial);
        connect(hid, &MainHidInterFace::sigHidWriteErrorInfo, this, &ReportSink::onError);
    }
    int countOf(int cmd) const
    {
        int n = 0;
        for (const Arrived &a : arrived)
            n += uchar(a.bytes.at(1)) == cmd ? 1 : 0;
        return n;
    }

    void onData(const QByteArray &report, int length, int threadIndex)
    {
        arrived.append({report, length, threadIndex});
    }
    void onSerial(void *handle, const QByteArray &report, QString name)
    {
        serialReplies.append(report);
        serialNames.append(name);
        serialHandles.append(handle);
    }
    void onError(QString text) { writeErrors.append(text); }
};

// A fresh virtual bus installed as the program's backend for one test.
struct BusScope
{
    std::unique_ptr<VirtualHidBus> bus{new VirtualHidBus};
    BusScope() { HidBackend::install(bus.get()); }
    ~BusScope() { HidBackend::install(nullptr); }
};

// A whole serial number: n in 32 digits.
inline QString serialOf(int n)
{
    return QStringLiteral("%1").arg(n, 32, 10, QLatin1Char('0'));
}

// A keyboard of the model whose serial number is n in 32 digits.
inline VirtualDeviceScenario keyboardWithSerial(const QString &model, int n)
{
    VirtualDeviceScenario s = VirtualDeviceScenario::keyboard(model);
    s.serial = serialOf(n);
    return s;
}

inline QByteArray report(std::initializer_list<int> head)
{
    QByteArray r(64, 0);
    int i = 0;
    for (int b : head)
        r[i++] = char(b);
    return r;
}

// The reports of a command a device received, each with report id 1 (a
// mouse's interface gets them with id 6).
inline QList<QByteArray> reportsOf(VirtualHidDevice *d, int cmd)
{
    QList<QByteArray> out;
    for (const VirtualRecord &r : d->recordsOf(cmd)) {
        QByteArray report = r.report;
        report[0] = 1;
        out.append(report);
    }
    return out;
}

// Waits, running the event loop, until the device has received count
// reports of cmd.
inline bool waitForCmd(VirtualHidDevice *d, int cmd, int count = 1, int timeoutMs = testsupport::kDefaultWaitMs)
{
    return testsupport::waitUntil([=] { return d->countOf(cmd) >= count; }, timeoutMs);
}

// Waits until every report queued so far on the transport has reached the
// device: the transport writes in queue order, and a marker report of a
// command no device knows goes in last.
inline bool waitUntilQueuedArrived(MainHidInterFace *hid, VirtualHidDevice *d)
{
    constexpr int Marker = 0x7E;
    const int before = d->countOf(Marker);
    unsigned char marker[HidReport::Size] = {1, Marker};
    return hid && hid->writeCmdData(marker, HidReport::Size) >= 0 && waitForCmd(d, Marker, before + 1);
}

// The record the device list holds for a virtual device's vendor interface;
// type 0 keyboard, 1 mouse.
inline hidStructInfo recordOf(VirtualHidDevice *d, const char *name, int type)
{
    hidStructInfo info;
    info.vid = d->scenario().vid;
    info.pid = d->scenario().pid;
    setFixedText(info.hidPath, d->vendorPath().toLatin1().constData());
    setFixedText(info.hidName, name);
    info.type = type;
    return info;
}

// The commands of a device's records, without the periodic handshake.
inline QList<int> commandsWithoutHandshake(const VirtualHidDevice *d)
{
    QList<int> out;
    for (const VirtualRecord &r : d->records()) {
        if (r.cmd() != HidReport::CmdHandshake)
            out.append(r.cmd());
    }
    return out;
}

} // namespace hidtest
