/*
 * Plays a HID transport and its devices in memory: what the program writes is recorded and
 * answered from the device's scenario, with faults, delays and stray input on request. write()
 * passes a report to answerLocked(), whose answers go through deliverLocked() into the queues of
 * the open handles, at once or from the timer thread, and readTimeout() takes them out. m_lock
 * guards devices, handles and queues; methods ending in Locked expect it held, and signals are
 * emitted without it. Each plug raises a generation number that keeps late answers away from a new
 * connection.
 */
#include "virtualhidbus.h"

#include "protocol/handshake.h"
#include "protocol/bootloader.h"
#include "protocol/identity.h"
#include "protocol/lcd.h"
#include "protocol/lighting.h"
#include "protocol/mousekeydata.h"
#include "protocol/systemsettings.h"
#include "virtualinputreports.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstring>

using Clock = std::chrono::steady_clock;

namespace {

// A failed open has no handle that could carry its error text, so error(nullptr) reads it from
// here. Being per thread, it cannot be overwritten by an open in another thread.
thread_local QString t_openError;

// hidraw keeps at most this many unread reports per open handle.
constexpr size_t kInputQueueLimit = 64;

} // namespace

// The steady clock never jumps, so times of records can be subtracted from each other, but the
// value is no time of day.
qint64 VirtualRecord::clockNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// One open handle, created by openPath() and freed by close(). Unplugging only marks it dead, so
// the caller still has to close it. The bus's m_lock guards its fields.
struct VirtualHandle : HidHandle
{
    struct Input
    {
        std::array<unsigned char, 64> bytes;
        int length;
    };
    VirtualHidDevice *device = nullptr;
    QString path;
    // The device's generation when the handle was opened. deliverLocked() skips a handle whose
    // number is no longer the device's.
    int generation = 0;
    int id = 0;
    // Set by an unplug and never taken back: after a replug the program has to open the path
    // again.
    bool dead = false;
    bool nonBlocking = false;
    bool interrupted = false; // interruptRead: the next wait ends at once
    std::deque<Input> input;
    // Waited on with the bus's m_lock. It is notified on new input, unplug, interruptRead,
    // injected read failures and changes of the read hold.
    std::condition_variable wake;
    QString lastError;
};

// ---- VirtualHidDevice -----------------------------------------------------------

VirtualHidDevice::VirtualHidDevice(VirtualHidBus *bus, int id, const VirtualDeviceScenario &scenario)
    : m_bus(bus), m_id(id), m_scenario(scenario), m_serial(scenario.serial)
{
    // Each device gets its own block of 0x100 nodes: id 1 starts at 0x1a2b0100, id 2 at
    // 0x1a2b0200. A replug on new paths adds 1, so a device can be renumbered 255 times before it
    // reaches its neighbour's first node.
    m_instance = 0x1a2b0000u + unsigned(id) * 0x100u;
    takeAnswerTimingLocked(scenario);
    m_lightState.keyboard = scenario.keyboardLight;
    m_lightState.side = scenario.sideLight;
}

// Adds to the timing already set and removes nothing: a command the new scenario does not name
// keeps its delay or its silence. The counters of the named commands restart, so their n-th answer
// or write is counted from here. An upgrade comes through here as well, by way of setScenario().
void VirtualHidDevice::takeAnswerTimingLocked(const VirtualDeviceScenario &scenario)
{
    for (auto it = scenario.answerDelays.cbegin(); it != scenario.answerDelays.cend(); ++it)
        m_delays[it.key()] = it.value();
    for (auto it = scenario.droppedAnswers.cbegin(); it != scenario.droppedAnswers.cend(); ++it) {
        m_dropAt[it.key()] = it.value();
        m_answersCounted[it.key()] = 0;
    }
    for (auto it = scenario.lostWrites.cbegin(); it != scenario.lostWrites.cend(); ++it) {
        m_lostAt[it.key()] = it.value();
        m_writesCounted[it.key()] = 0;
    }
    for (int cmd : scenario.silent) {
        if (!m_missing.contains(cmd))
            m_missing.append(cmd);
    }
}

// Returns a fresh report each time. answerLocked() marks a sleep acknowledgement or a download
// verdict in its copy, which therefore shows in that one answer only.
QByteArray VirtualHidDevice::statusReportLocked() const
{
    const VirtualDeviceScenario &s = m_scenario;
    return virtualreports::status(s.keyFilter, s.charging, s.battery, s.connectionMode, s.is24GValid, 0,
                                  s.sleepAck);
}

// Takes m_lock, which is not recursive, so it must not be called with the lock held. Interface 0
// of the default keyboard as device 1 contains "vid_0416&pid_b23c&mi_00#7&1a2b0100". An index
// outside the list leaves the interface part empty.
QString VirtualHidDevice::path(int i) const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    const QString iface = m_scenario.interfaces.value(i);
    return QStringLiteral("\\\\?\\hid#vid_%1&pid_%2&%3#7&%4&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}")
        .arg(m_scenario.vid, 4, 16, QLatin1Char('0'))
        .arg(m_scenario.pid, 4, 16, QLatin1Char('0'))
        .arg(iface)
        .arg(m_instance, 8, 16, QLatin1Char('0'));
}

QStringList VirtualHidDevice::paths() const
{
    // The count is fetched in a block of its own so that the lock is free again when path() takes
    // it.
    int n;
    {
        std::lock_guard<std::mutex> g(m_bus->m_lock);
        n = m_scenario.interfaces.size();
    }
    QStringList out;
    for (int i = 0; i < n; ++i)
        out.append(path(i));
    return out;
}

QString VirtualHidDevice::vendorPath() const
{
    int i;
    {
        std::lock_guard<std::mutex> g(m_bus->m_lock);
        i = m_scenario.answeringInterface();
    }
    return path(i);
}

unsigned VirtualHidDevice::node() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_instance;
}

// Handles are matched by their path text, which contains the node. Changing it on a plugged device
// would cut the open handles off from their input, so the call is refused.
void VirtualHidDevice::setNode(unsigned node)
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    if (m_plugged) {
        qWarning("virtual device %d: a plugged device keeps its node", m_id);
        return;
    }
    m_instance = node;
}

// Names the whole device, without an interface, for the arrival and removal signals. The complete
// text is in upper case, unlike the paths of the interfaces.
QString VirtualHidDevice::usbPath() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return QStringLiteral("\\\\?\\USB#VID_%1&PID_%2#%3#{a5dcbf10-6530-11d2-901f-00c04fb951ed}")
        .arg(m_scenario.vid, 4, 16, QLatin1Char('0'))
        .arg(m_scenario.pid, 4, 16, QLatin1Char('0'))
        .arg(m_instance, 8, 16, QLatin1Char('0'))
        .toUpper();
}

bool VirtualHidDevice::isPlugged() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_plugged;
}

VirtualDeviceScenario VirtualHidDevice::scenario() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_scenario;
}

// Takes effect at once, plugged or not, without a signal and without closing handles. The
// scenario's serial replaces one written with a command; bootloaderDone() therefore copies the
// current serial into the scenario before it calls this. Records, on-board data and mouse settings
// stay.
void VirtualHidDevice::setScenario(const VirtualDeviceScenario &scenario)
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_scenario = scenario;
    m_serial = scenario.serial;
    takeAnswerTimingLocked(scenario);
    m_lightState.keyboard = scenario.keyboardLight;
    m_lightState.side = scenario.sideLight;
}

QString VirtualHidDevice::serial() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_serial;
}

void VirtualHidDevice::injectInput(const QByteArray &report, int length, const QString &path)
{
    // Resolved before the lock is taken, since vendorPath() takes it itself.
    const QString target = path.isEmpty() ? vendorPath() : path;
    VirtualHidBus::Report r{};
    // A shorter report is filled up with zeros and a longer one cut at 64 bytes. The length is
    // separate: it is the number of bytes a read returns, so a short read can be played with a
    // full report.
    memcpy(r.data(), report.constData(), std::min<size_t>(r.size(), size_t(report.size())));
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_bus->deliverLocked(this, target, r, std::clamp(length, 1, 64));
}

void VirtualHidDevice::setStatus(int connection, int charging, int level)
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_scenario.connectionMode = connection;
    m_scenario.charging = charging;
    m_scenario.battery = level;
}

void VirtualHidDevice::sendStatus()
{
    QByteArray status;
    {
        std::lock_guard<std::mutex> g(m_bus->m_lock);
        status = statusReportLocked();
    }
    injectInput(status);
}

// Both values are needed for isReceiverAlone(): connection 1 and is24GValid 1. The status then
// goes out unasked, so the program learns of the change without a request.
void VirtualHidDevice::setReceiverKeyboardPresent(bool present)
{
    {
        std::lock_guard<std::mutex> g(m_bus->m_lock);
        m_scenario.is24GValid = present ? 0 : 1;
        m_scenario.connectionMode = 1;
    }
    sendStatus();
}

void VirtualHidDevice::injectGarbage(int count)
{
    for (int i = 0; i < count; ++i) {
        QByteArray junk(64, 0);
        // 16 words of 4 bytes fill the 64-byte report. The command byte is random too, so a junk
        // report can carry a real command number.
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(junk.data()), 16);
        injectInput(junk);
    }
}

void VirtualHidDevice::failOpen(int times)
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_openFailures = times;
}

void VirtualHidDevice::setWriteFails(bool on)
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_writeFails = on;
}

// Reads that already wait are woken, because a pending failure ends their wait. Each failing read
// uses up one of the count.
void VirtualHidDevice::failReads(int times)
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_readFailures = times;
    for (VirtualHandle *h : m_handles)
        h->wake.notify_all();
}

int VirtualHidDevice::readFailuresLeft() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_readFailures;
}

// Letting go also cancels a holdWritesAfter() that has not been reached yet. Held writes wait on
// m_changed, not on a handle's wake.
void VirtualHidDevice::holdWrites(bool on)
{
    {
        std::lock_guard<std::mutex> g(m_bus->m_lock);
        m_holdWrites = on;
        if (!on)
            m_holdAfterCmd = -1;
    }
    m_bus->m_changed.notify_all();
}

// The first n writes of the command pass and the next one is held. With n = 2 the counter goes 2,
// 1, 0 and the third write finds 0. From then on writes of every command are held, until
// holdWrites(false).
void VirtualHidDevice::holdWritesAfter(int cmd, int n)
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_holdAfterCmd = cmd;
    m_holdAfterLeft = n;
}

int VirtualHidDevice::writesHeldNow() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_writesHeld;
}

// Concerns reads with a time limit: while held they do not time out, but input, an unplug or an
// interrupt still ends them. A read whose timed wait has already begun keeps its limit. Letting go
// makes the held reads return 0, as if their time were up.
void VirtualHidDevice::holdReads(bool on)
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_holdReads = on;
    for (VirtualHandle *h : m_handles)
        h->wake.notify_all();
}

// The command -1 holds the answers to all commands. Letting go delivers the kept answers at once
// and in their order, without any delay set for them.
void VirtualHidDevice::holdAnswers(int cmd, bool on)
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_answersHeld.removeAll(cmd);
    if (on) {
        m_answersHeld.append(cmd);
        return;
    }
    // An answer stays kept while another entry still covers it: with 0x19 and -1 both held,
    // releasing 0x19 frees nothing. Answers kept from before a replug are discarded.
    std::vector<KeptAnswer> still;
    for (const KeptAnswer &k : m_keptAnswers) {
        if (m_answersHeld.contains(k.cmd) || m_answersHeld.contains(-1))
            still.push_back(k);
        else if (k.generation == m_generation)
            m_bus->deliverLocked(this, k.path, k.report, 64);
    }
    m_keptAnswers.swap(still);
}

// The command -1 sets the delay of all commands that have none of their own. A delay of 0 for one
// command exempts it from that.
void VirtualHidDevice::setAnswerDelay(int cmd, int ms)
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_delays[cmd] = ms;
}

// Here -1 stands for no group, unlike in the delays and holds: only the exact command is looked
// up. answerLocked() returns before it handles such a request, so what it would have stored, such
// as sleep times or on-board data, is not stored either.
void VirtualHidDevice::setAnswerMissing(int cmd, bool missing)
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_missing.removeAll(cmd);
    if (missing)
        m_missing.append(cmd);
}

// Counting starts with this call, and exactly one answer is lost: with n = 3 the first two arrive,
// the third is lost and the fourth arrives again. 0 switches it off.
void VirtualHidDevice::setAnswerDropped(int cmd, int n)
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_dropAt[cmd] = n;
    m_answersCounted[cmd] = 0;
}

// Like setAnswerDropped(), but the report itself is lost: with n = 2 the second write of the
// command is recorded and reported as written, yet it changes nothing on the device and gets no
// answer.
void VirtualHidDevice::setWriteLost(int cmd, int n)
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_lostAt[cmd] = n;
    m_writesCounted[cmd] = 0;
}

bool VirtualHidDevice::isAnswerMissing(int cmd) const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_missing.contains(cmd);
}

// The stray report goes ahead of each answer to the command until an empty report removes it. A
// request that gets no answer brings no stray either.
void VirtualHidDevice::setStrayBeforeAnswer(int cmd, const QByteArray &report)
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    if (report.isEmpty())
        m_strays.erase(cmd);
    else
        m_strays[cmd] = report;
}

// Off means more than silence: requests are not handled in answerLocked() at all, so even the
// bootloader request is ignored. Light and screen reports are still taken, as write() does that
// itself.
void VirtualHidDevice::setAnswering(bool on)
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_answering = on;
}

VirtualHidDevice::SleepTimes VirtualHidDevice::sleepTimes() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return SleepTimes{m_scenario.lightSleepSeconds, m_scenario.keyboardSleepSeconds, m_scenario.prohibitSleep};
}

int VirtualHidDevice::onboardMode() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_onboardMode;
}

QByteArray VirtualHidDevice::onboardKeyTable(int layer) const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_onboardTables.value(layer);
}

QMap<int, protocol::OnboardMacroSlot> VirtualHidDevice::onboardMacroSlots() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_onboardSlots;
}

// Counts finished downloads, including those whose verdict is 0 and for which no status was sent.
// A resent last part does not raise it.
int VirtualHidDevice::onboardDownloadVerdicts() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_verdictsTold;
}

int VirtualHidDevice::factoryResetCount() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_factoryResets;
}

int VirtualHidDevice::profileResetCount() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_profileResets;
}

VirtualLcdReceiver VirtualHidDevice::lcdReceived() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_lcd;
}

int VirtualHidDevice::lcdReportCount() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_lcdReports;
}

// With the counters back at 0, lcdFailWriteAt, lcdSilentHeader and lcdUnplugAt count from 1 again
// and can strike a second time.
void VirtualHidDevice::clearLcdReceived()
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_lcd.clear();
    m_lcdReports = 0;
    m_lcdHeaders = 0;
}

VirtualHidDevice::MouseSettings VirtualHidDevice::mouseSettings() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_mouseSettings;
}

QList<VirtualRecord> VirtualHidDevice::records() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_records;
}

QList<VirtualRecord> VirtualHidDevice::recordsOf(int cmd) const
{
    QList<VirtualRecord> out;
    // records() returns a copy, so the loop runs without the lock while further writes may come
    // in.
    for (const VirtualRecord &r : records()) {
        if (r.cmd() == cmd)
            out.append(r);
    }
    return out;
}

int VirtualHidDevice::countOf(int cmd) const
{
    return recordsOf(cmd).size();
}

// The totals per command in m_commandCounts go on. An index for waitForRecord() taken before this
// call no longer fits, since the list starts at 0 again.
void VirtualHidDevice::clearRecords()
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_records.clear();
}

std::map<int, long> VirtualHidDevice::commandCounts() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_commandCounts;
}

// Records already there are checked first, from index "from" on, so a write that came before the
// call is not missed. The match function runs with m_lock held and must not call methods of the
// device or the bus that take it.
bool VirtualHidDevice::waitForRecord(const std::function<bool(const VirtualRecord &)> &match,
                                     int timeoutMs, int from) const
{
    std::unique_lock<std::mutex> lk(m_bus->m_lock);
    return m_bus->m_changed.wait_for(lk, std::chrono::milliseconds(timeoutMs), [&] {
        for (int i = std::max(0, from); i < m_records.size(); ++i) {
            if (match(m_records.at(i)))
                return true;
        }
        return false;
    });
}

// Counts all records since the last clearRecords(), not just new ones: to wait for one more, pass
// the present count plus one. Lost writes count as well, as they are recorded.
bool VirtualHidDevice::waitForCommand(int cmd, int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lk(m_bus->m_lock);
    return m_bus->m_changed.wait_for(lk, std::chrono::milliseconds(timeoutMs), [&] {
        int n = 0;
        for (const VirtualRecord &r : m_records)
            n += r.cmd() == cmd ? 1 : 0;
        return n >= count;
    });
}

int VirtualHidDevice::openHandleCount() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return int(m_handles.size());
}

VirtualHidDevice::ReadWaits VirtualHidDevice::readWaits() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_readWaits;
}

int VirtualHidDevice::droppedInputCount() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_droppedInput;
}

VirtualLightFrames VirtualHidDevice::lightFrames() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_light.frames();
}

void VirtualHidDevice::clearLightFrames()
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_light.clearCounts();
}

VirtualLightState VirtualHidDevice::lightState() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_lightState;
}

void VirtualHidDevice::reportKeyboardLight(const protocol::LightConfig &config)
{
    reportLight(HidReport::CmdKeyboardLightConfig, config);
}

void VirtualHidDevice::reportSideLight(const protocol::LightConfig &config)
{
    reportLight(HidReport::CmdSideLightConfig, config);
}

// Plays a device that changes its light by itself. The scenario, which answers later inquiries,
// and the light state change under the same lock that delivers the report, so no inquiry can be
// answered with the old configuration after the report.
void VirtualHidDevice::reportLight(unsigned char cmd, const protocol::LightConfig &config)
{
    VirtualHidBus::Report r{};
    config.encode(r.data(), cmd);
    const QString target = vendorPath();
    const bool side = cmd == HidReport::CmdSideLightConfig;
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    (side ? m_scenario.sideLight : m_scenario.keyboardLight) = config;
    (side ? m_lightState.side : m_lightState.keyboard) = config;
    m_bus->deliverLocked(this, target, r, 64);
}

void VirtualHidDevice::reportCustomLightSlot(int slot)
{
    VirtualHidBus::Report r{};
    protocol::CustomLightIndex{slot}.encode(r.data());
    const QString target = vendorPath();
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_lightState.customSlotShown = slot;
    m_bus->deliverLocked(this, target, r, 64);
}

// ---- VirtualHidBus -----------------------------------------------------------------

VirtualHidBus::VirtualHidBus(QObject *parent) : QObject(parent)
{
    // The queued connection makes the calls run from the event loop of the bus's thread, even when
    // they are posted from that thread. write() posts while it holds m_lock, and a direct call to
    // unplug() would lock it a second time.
    connect(this, &VirtualHidBus::postedCallsWaiting, this, &VirtualHidBus::runPostedCalls, Qt::QueuedConnection);
    m_timer = std::thread([this] { timerLoop(); });
}

// Only the first call put into an empty list raises the signal, since runPostedCalls() takes the
// whole list: three calls posted before the event loop gets there cause one signal. The list has
// its own lock, so posting is possible with m_lock held.
void VirtualHidBus::runOnBusThread(std::function<void()> call)
{
    bool first = false;
    {
        std::lock_guard<std::mutex> g(m_postedLock);
        first = m_posted.empty();
        m_posted.push_back(std::move(call));
    }
    if (first)
        emit postedCallsWaiting();
}

void VirtualHidBus::runPostedCalls()
{
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard<std::mutex> g(m_postedLock);
        // Swapping empties the list under the lock, and the calls run outside it. A call that
        // posts another one finds the list empty and so raises a new signal.
        calls.swap(m_posted);
    }
    for (const std::function<void()> &call : calls)
        call();
}

VirtualHidBus::~VirtualHidBus()
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        // Set under the lock, so that the timer thread cannot check the flag and then fall asleep
        // after the notification. The thread uses the bus's members and must have ended before
        // they go. Answers still waiting for their time are not delivered.
        m_stopping = true;
    }
    m_timerWake.notify_all();
    m_timer.join();
}

// Ids count from 1 in the order of adding. The bus owns the device and the caller gets a plain
// pointer. Plugging follows after the lock is free, because plug() takes it and emits a signal.
VirtualHidDevice *VirtualHidBus::addDevice(const VirtualDeviceScenario &scenario, bool plugged)
{
    VirtualHidDevice *d;
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_devices.emplace_back(new VirtualHidDevice(this, int(m_devices.size()) + 1, scenario));
        d = m_devices.back().get();
    }
    if (plugged)
        plug(d);
    return d;
}

QList<VirtualHidDevice *> VirtualHidBus::devices() const
{
    std::lock_guard<std::mutex> g(m_lock);
    QList<VirtualHidDevice *> out;
    for (const auto &d : m_devices)
        out.append(d.get());
    return out;
}

// Plugging a plugged device does nothing and sends no signal. The new generation shuts out answers
// still under way from the last connection, and the light report may go out once more. The signal
// comes after the unlock, as whoever receives it may enumerate or open at once.
void VirtualHidBus::plug(VirtualHidDevice *d)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (d->m_plugged)
            return;
        d->m_plugged = true;
        d->m_lightReported = false;
        ++d->m_generation;
    }
    emit sigDeviceArrived(d->usbPath());
}

// Waiting reads are woken through their handles, held writes through m_changed, and both then fail
// on the dead handle. The scenario, the serial and the on-board data survive, as in a device that
// keeps its memory without power.
void VirtualHidBus::unplug(VirtualHidDevice *d)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (!d->m_plugged)
            return;
        d->m_plugged = false;
        d->m_light.reset();
        killHandlesLocked(d);
    }
    m_changed.notify_all();
    emit sigDeviceRemoved(d->usbPath());
}

void VirtualHidBus::replug(VirtualHidDevice *d, bool newPaths)
{
    unplug(d);
    if (newPaths) {
        std::lock_guard<std::mutex> g(m_lock);
        // The node changes between unplug and plug, while no live handle depends on the path. The
        // removal signal thus names the old path and the arrival signal the new one.
        d->m_instance += 1;
    }
    plug(d);
}

// The handles are only marked, not freed, because reads may be waiting on them and their callers
// will still close them. Unread input is gone.
void VirtualHidBus::killHandlesLocked(VirtualHidDevice *d)
{
    for (VirtualHandle *h : d->m_handles) {
        h->dead = true;
        h->input.clear();
        h->wake.notify_all();
    }
}

int VirtualHidBus::init()
{
    ++m_initCount;
    return m_initResult;
}

int VirtualHidBus::exit()
{
    ++m_exitCount;
    return 0;
}

// An id of 0 matches any device. The result has one entry per interface, so one keyboard with
// three interfaces gives three entries with the same ids and serial.
QList<HidDeviceEntry> VirtualHidBus::enumerate(unsigned short vendorId, unsigned short productId)
{
    static const QRegularExpression mi(QStringLiteral("mi_(\\d\\d)"));
    // The devices are collected under the lock and read after it, since scenario(), serial() and
    // path() each take it themselves.
    QList<VirtualHidDevice *> plugged;
    {
        std::lock_guard<std::mutex> g(m_lock);
        for (const auto &d : m_devices) {
            if (d->m_plugged && (!vendorId || d->m_scenario.vid == vendorId)
                && (!productId || d->m_scenario.pid == productId))
                plugged.append(d.get());
        }
    }
    QList<HidDeviceEntry> out;
    if (VirtualBootloader *boot = bootloader())
        out += boot->enumerate(vendorId, productId);
    for (VirtualHidDevice *d : plugged) {
        const VirtualDeviceScenario s = d->scenario();
        const QString serial = d->serial();
        for (int i = 0; i < s.interfaces.size(); ++i) {
            HidDeviceEntry e;
            e.path = d->path(i);
            e.vendorId = s.vid;
            e.productId = s.pid;
            e.serialNumber = serial;
            e.manufacturer = s.manufacturer;
            e.product = s.product;
            const QRegularExpressionMatch m = mi.match(s.interfaces.at(i));
            // "mi_01&col06" gives 1; an interface without "mi_" and two digits gives -1.
            e.interfaceNumber = m.hasMatch() ? m.captured(1).toInt() : -1;
            out.append(e);
        }
    }
    return out;
}

// Returns nullptr on failure and leaves the reason for error(nullptr) in the same thread. A null
// path is treated as empty text. The bootloader is asked first; its handles are of another kind
// and have to be noted as its own.
HidHandle *VirtualHidBus::openPath(const char *path)
{
    const QString p = QString::fromLatin1(path ? path : "");
    if (VirtualBootloader *boot = bootloader(); boot && p == boot->path()) {
        ++m_openCount;
        HidHandle *h = boot->openPath(path);
        if (h) {
            std::lock_guard<std::mutex> g(m_lock);
            // With this entry bootOf() leads all later calls on the handle to the bootloader.
            // Without it they would treat the handle as a VirtualHandle.
            m_bootHandles[h] = boot;
        }
        return h;
    }
    VirtualHidDevice *found = nullptr;
    for (VirtualHidDevice *d : devices()) {
        if (d->isPlugged() && d->paths().contains(p)) {
            found = d;
            break;
        }
    }
    ++m_openCount;
    std::lock_guard<std::mutex> g(m_lock);
    // The device may have been unplugged between the search and this lock, so its state is checked
    // again before the handle joins its list.
    if (!found || !found->m_plugged) {
        t_openError = QStringLiteral("no device at %1").arg(p);
        return nullptr;
    }
    if (found->m_openFailures > 0) {
        --found->m_openFailures;
        t_openError = QStringLiteral("open failed (injected)");
        return nullptr;
    }
    auto *h = new VirtualHandle;
    h->device = found;
    h->path = p;
    h->generation = found->m_generation;
    h->id = m_nextHandleId++;
    found->m_handles.push_back(h);
    t_openError.clear();
    return h;
}

// Matters for read() only, which then polls; readTimeout() goes by its own limit.
int VirtualHidBus::setNonBlocking(HidHandle *handle, int nonblock)
{
    if (VirtualBootloader *boot = bootOf(handle))
        return boot->setNonBlocking(handle, nonblock);
    std::lock_guard<std::mutex> g(m_lock);
    auto *h = static_cast<VirtualHandle *>(handle);
    if (!h || h->dead)
        return -1;
    h->nonBlocking = nonblock != 0;
    return 0;
}

int VirtualHidBus::read(HidHandle *handle, unsigned char *data, size_t length)
{
    bool nonBlocking;
    {
        std::lock_guard<std::mutex> g(m_lock);
        nonBlocking = handle && static_cast<VirtualHandle *>(handle)->nonBlocking;
    }
    return readTimeout(handle, data, length, nonBlocking ? 0 : -1);
}

// Waits without limit below 0, only looks at 0, and otherwise waits that many milliseconds.
// Returns the number of bytes, 0 for no report or an interrupt, and -1 for a failure. No other
// thread may close the handle during the wait, as close() frees it.
int VirtualHidBus::readTimeout(HidHandle *handle, unsigned char *data, size_t length,
                               int milliseconds)
{
    ++m_readCount;
    // A read with limit 0 cannot wait and is not noted.
    if (milliseconds != 0 && onWatchedThread())
        noteWaitingCall(milliseconds < 0 ? QStringLiteral("read without limit")
                                         : QStringLiteral("read %1 ms").arg(milliseconds));
    if (VirtualBootloader *boot = bootOf(handle))
        return boot->readTimeout(handle, data, length, milliseconds);
    auto *h = static_cast<VirtualHandle *>(handle);
    if (!h || !data)
        return -1;
    std::unique_lock<std::mutex> lk(m_lock);
    VirtualHidDevice *d = h->device;
    // limitsMs adds up the limits asked for, not the time really spent: two reads of 100 ms that
    // return at once still count as 200.
    if (milliseconds != 0) {
        ++d->m_readWaits.reads;
        if (milliseconds < 0)
            ++d->m_readWaits.unlimited;
        else
            d->m_readWaits.limitsMs += milliseconds;
    }
    // One condition for all the waits below: what ends a read is the same with a limit, without
    // one and while held.
    auto ready = [h, d] {
        return h->dead || h->interrupted || d->m_readFailures > 0 || !h->input.empty();
    };
    if (!ready()) {
        if (milliseconds == 0)
            return 0;
        if (milliseconds < 0) {
            h->wake.wait(lk, ready);
        } else if (d->m_holdReads) {
            // Counted while it waits, so that readWaits() can tell that a read has really reached
            // the hold.
            ++d->m_readWaits.heldNow;
            h->wake.wait(lk, [&ready, d] { return ready() || !d->m_holdReads; });
            --d->m_readWaits.heldNow;
            if (!ready())
                return 0;
        } else if (!h->wake.wait_for(lk, std::chrono::milliseconds(milliseconds), ready)) {
            return 0;
        }
    }
    // The interrupt comes first and is used up by one read; a queued report stays for the next. If
    // no read is waiting, the next one returns 0 at once. After that an unplug goes before an
    // injected failure, and that before input.
    if (h->interrupted) {
        h->interrupted = false;
        return 0;
    }
    if (h->dead) {
        h->lastError = QStringLiteral("device disconnected");
        return -1;
    }
    if (d->m_readFailures > 0) {
        --d->m_readFailures;
        h->lastError = QStringLiteral("read failed (injected)");
        return -1;
    }
    const VirtualHandle::Input in = h->input.front();
    h->input.pop_front();
    // The report has already left the queue, so what does not fit is lost: a buffer of 8 bytes
    // gets the first 8 of 64, and the next read begins with the next report.
    const size_t n = std::min(length, size_t(in.length));
    memcpy(data, in.bytes.data(), n);
    return int(n);
}

// Has no effect on a bootloader's handle.
void VirtualHidBus::interruptRead(HidHandle *handle)
{
    if (bootOf(handle))
        return;
    auto *h = static_cast<VirtualHandle *>(handle);
    if (!h)
        return;
    std::lock_guard<std::mutex> g(m_lock);
    h->interrupted = true;
    h->wake.notify_all();
}

bool VirtualHidBus::isGone(HidHandle *handle)
{
    if (VirtualBootloader *boot = bootOf(handle))
        return boot->isGone(handle);
    auto *h = static_cast<VirtualHandle *>(handle);
    if (!h)
        return false;
    std::lock_guard<std::mutex> g(m_lock);
    return h->dead;
}

// Apart from the wait of a held write, the lock stays held from here to the end, so writes to all
// devices are handled one after another. Writes that fail are not recorded, lost ones are. Light
// and screen reports are taken before answerLocked(), so the answer already reflects them.
int VirtualHidBus::write(HidHandle *handle, const unsigned char *data, size_t length)
{
    ++m_writeCount;
    if (onWatchedThread())
        noteWaitingCall(QStringLiteral("write 0x%1")
                            .arg(data && length > HidReport::CmdByte ? data[HidReport::CmdByte] : 0, 2, 16,
                                 QLatin1Char('0')));
    if (VirtualBootloader *boot = bootOf(handle))
        return boot->write(handle, data, length);
    auto *h = static_cast<VirtualHandle *>(handle);
    if (!h || !data)
        return -1;
    std::unique_lock<std::mutex> lk(m_lock);
    VirtualHidDevice *d = h->device;
    // Stands before the hold below, so that the write which uses up the count is itself the first
    // one held.
    if (d->m_holdAfterCmd >= 0 && length > HidReport::CmdByte && data[HidReport::CmdByte] == d->m_holdAfterCmd
        && d->m_holdAfterLeft-- == 0) {
        d->m_holdAfterCmd = -1;
        d->m_holdWrites = true;
    }
    if (!h->dead && d->m_holdWrites) {
        ++d->m_writesHeld;
        // The wait gives the lock free, so reads and other calls go on meanwhile. An unplug ends
        // it too, and the write then fails below.
        m_changed.wait(lk, [h, d] { return h->dead || !d->m_holdWrites; });
        --d->m_writesHeld;
    }
    if (h->dead) {
        h->lastError = QStringLiteral("device disconnected");
        return -1;
    }
    if (d->m_writeFails) {
        h->lastError = QStringLiteral("write failed (injected)");
        return -1;
    }
    const bool lcdTransfer = length > HidReport::CmdByte
                             && (data[HidReport::CmdByte] == HidReport::CmdLcdImage
                                 || data[HidReport::CmdByte] == HidReport::CmdLcdFirmware);
    // The failing report counts as well: with lcdFailWriteAt = 3 the third one fails and the
    // fourth passes. The count is at least 1 here, so 0 never matches.
    if (lcdTransfer && ++d->m_lcdReports == d->m_scenario.lcdFailWriteAt) {
        h->lastError = QStringLiteral("write failed (injected)");
        return -1;
    }
    // A short write is filled up with zeros and a long one cut to the report's size, while the
    // return value is the length the caller gave.
    Report request{};
    memcpy(request.data(), data, std::min(length, request.size()));
    VirtualRecord rec;
    rec.timeNs = VirtualRecord::clockNs();
    rec.path = h->path;
    rec.report = QByteArray(reinterpret_cast<const char *>(request.data()), int(request.size()));
    rec.handleId = h->id;
    d->m_records.append(rec);
    ++d->m_commandCounts[request[HidReport::CmdByte]];
    // Lost on its way: the device neither takes nor answers it.
    const auto lost = d->m_lostAt.find(request[HidReport::CmdByte]);
    if (lost != d->m_lostAt.end() && lost->second > 0
        && ++d->m_writesCounted[request[HidReport::CmdByte]] == lost->second) {
        m_changed.notify_all();
        return int(length);
    }
    d->m_light.receive(request.data(), rec.timeNs);
    if (d->m_lightState.receive(request.data())) {
        // The written configuration is what the device reports from now on.
        if (request[HidReport::CmdByte] == HidReport::CmdKeyboardLightConfig
            && request[HidReport::SubByte] == protocol::LightConfig::SubWrite)
            d->m_scenario.keyboardLight = d->m_lightState.keyboard;
        else if (request[HidReport::CmdByte] == HidReport::CmdSideLightConfig
                 && request[HidReport::SubByte] == protocol::LightConfig::SubWrite)
            d->m_scenario.sideLight = d->m_lightState.side;
    }
    if (lcdTransfer) {
        // Headers are counted before the answer is made, so that lcdSilentHeader = 1 silences the
        // first one.
        if (d->m_lcd.receive(request.data()))
            ++d->m_lcdHeaders;
        if (request[HidReport::CmdByte] == HidReport::CmdLcdFirmware && protocol::LcdTransfer::isEnd(request.data())) {
            // The screen runs the new firmware: its information says so.
            const QByteArray version = d->m_lcd.upgradedVersion();
            if (!version.isEmpty()) {
                // The version is the sixth section of the text. Missing sections are filled in
                // empty, so "A,B" with version V1.06 becomes "A,B,,,,V1.06". Status 0 makes the
                // screen answer with this text, even if it had asked for firmware before.
                QList<QByteArray> sections = d->m_scenario.lcdInfoText.toLatin1().split(',');
                while (sections.size() < 6)
                    sections.append(QByteArray());
                sections[5] = version;
                d->m_scenario.lcdInfoText = QString::fromLatin1(sections.join(','));
                d->m_scenario.lcdInfoStatus = 0;
            }
        }
        // Posted, because unplug() needs the lock this write holds. The write itself therefore
        // still succeeds, and the device goes when the bus's thread gets to the call.
        if (d->m_lcdReports == d->m_scenario.lcdUnplugAt)
            runOnBusThread([this, d] { unplug(d); });
    }
    answerLocked(d, h->path, request);
    // Waiters get the lock only when this method returns. Whoever sees the record thus also finds
    // the changed state and, without a delay, the answer in the queue.
    m_changed.notify_all();
    return int(length);
}

QString VirtualHidBus::error(HidHandle *handle)
{
    if (!handle)
        return t_openError;
    if (VirtualBootloader *boot = bootOf(handle))
        return boot->error(handle);
    std::lock_guard<std::mutex> g(m_lock);
    return static_cast<VirtualHandle *>(handle)->lastError;
}

void VirtualHidBus::close(HidHandle *handle)
{
    if (VirtualBootloader *boot = bootOf(handle)) {
        {
            std::lock_guard<std::mutex> g(m_lock);
            // Removed before the bootloader closes the handle: afterwards its address may be used
            // again, and a device's new handle would be taken for the bootloader's.
            m_bootHandles.erase(handle);
        }
        boot->close(handle);
        return;
    }
    auto *h = static_cast<VirtualHandle *>(handle);
    if (!h)
        return;
    std::lock_guard<std::mutex> g(m_lock);
    auto &list = h->device->m_handles;
    list.erase(std::remove(list.begin(), list.end(), h), list.end());
    delete h;
}

// Puts a copy into each live handle open on exactly this path. Without such a handle the report is
// gone, as nothing is kept for a later open. A full queue loses its oldest report, which
// droppedInputCount() tells.
void VirtualHidBus::deliverLocked(VirtualHidDevice *d, const QString &path, const Report &report,
                                  int length)
{
    if (!d->m_plugged)
        return;
    for (VirtualHandle *h : d->m_handles) {
        if (h->dead || h->path != path || h->generation != d->m_generation)
            continue;
        if (h->input.size() >= kInputQueueLimit) {
            h->input.pop_front();
            ++d->m_droppedInput;
        }
        h->input.push_back({report, length});
        h->wake.notify_all();
    }
}

// The switch stores what the request carries and collects the answers; the steps after it decide
// whether, when and with what in front they go out. Requests without an answer leave there early
// and so do not count towards a dropped answer. The caller holds m_lock, so anything that plugs or
// unplugs has to be posted.
void VirtualHidBus::answerLocked(VirtualHidDevice *d, const QString &path, const Report &request)
{
    const int cmd = request[HidReport::CmdByte];
    const int sub = request[HidReport::SubByte];
    if (!d->m_answering || d->m_missing.contains(cmd))
        return;
    // A reference on purpose: sleep times and screen settings written below become the device's
    // own and appear in later answers.
    VirtualDeviceScenario &s = d->m_scenario;
    // Every answer goes out with the report id of the request.
    std::vector<Report> out;
    int sleepAckDelay = -1; // a sleep report's own answer delay
    auto answer = [&out, &request](const auto &encode) {
        Report r;
        encode(r.data());
        r[HidReport::IdByte] = request[HidReport::IdByte];
        out.push_back(r);
    };
    switch (cmd) {
    case HidReport::CmdHandshake: {
        QByteArray status = d->statusReportLocked();
        // A keyboard, or a receiver's keyboard behind it, runs in the mode
        // the handshake says.
        const bool keyboard = s.kind == VirtualDeviceScenario::Keyboard
                              || (s.kind == VirtualDeviceScenario::Receiver && !s.isReceiverAlone());
        // Mode 1 is the on-board mode, in which a finished download gets its verdict. A sleep
        // report has the same command but says nothing about the mode.
        if (sub == 0 && keyboard && !protocol::StatusSleepTimes::isSleepReport(request.data()))
            d->m_onboardMode = protocol::Handshake::decode(request.data()).driverMode ? 0 : 1;
        if (protocol::StatusSleepTimes::isSleepReport(request.data())) {
            // The keyboard keeps the times and acknowledges them in its
            // status, at once, late or never.
            const protocol::StatusSleepTimes times = protocol::StatusSleepTimes::decode(request.data());
            s.lightSleepSeconds = times.lightSeconds;
            s.keyboardSleepSeconds = times.keyboardSeconds;
            // With sleepAckDelayMs 500 the acknowledging status goes out after 500 ms, and with 0
            // at once, even if the command has another delay. With -1 the status goes out
            // unacknowledged, with the command's usual delay.
            if (s.sleepAckDelayMs >= 0) {
                status[protocol::DeviceStatus::SleepTimeSetByte] = 1;
                sleepAckDelay = s.sleepAckDelayMs;
            }
        }
        answer([&status](unsigned char *r) { memcpy(r, status.constData(), HidReport::Size); });
        // A keyboard tells its light configuration once it is talked to.
        if (s.lightReportOnConnect && s.kind == VirtualDeviceScenario::Keyboard && !d->m_lightReported) {
            // Marked when the report is made, not when it arrives: if this answer is dropped, the
            // light report is not repeated before the next plug. Both reports belong to one answer
            // and are held or delayed together.
            d->m_lightReported = true;
            answer([&s](unsigned char *r) { s.keyboardLight.encode(r, HidReport::CmdKeyboardLightConfig); });
        }
        break;
    }
    case HidReport::CmdSystemSetting:
        // A mouse's reset of its current profile has the factory reset's
        // bytes; a keyboard's factory reset is counted apart.
        if (protocol::FactoryReset::isFactoryReset(request.data()) && s.kind != VirtualDeviceScenario::Mouse) {
            // Resets are counted only; they change no settings and get no answer.
            ++d->m_factoryResets;
        } else if (protocol::ResetProfile::isReset(request.data())) {
            ++d->m_profileResets;
        } else if (sub == protocol::SubSleepTimesSet) {
            const protocol::SleepTimes times = protocol::SleepTimes::decode(request.data());
            s.lightSleepSeconds = times.lightSeconds;
            s.keyboardSleepSeconds = times.keyboardSeconds;
            s.prohibitSleep = times.prohibitSleep;
            answer([](unsigned char *r) {
                protocol::beginReport(r, HidReport::CmdSystemSetting, protocol::SubSleepTimesSet);
            });
        } else if (sub == protocol::SubSleepTimes) {
            answer([&s](unsigned char *r) {
                protocol::SleepTimes{s.lightSleepSeconds, s.keyboardSleepSeconds, s.prohibitSleep}.encode(
                    r, protocol::SubSleepTimes);
            });
        }
        break;
    case HidReport::CmdSerialNumber:
        // Back from an upgrade and about to drop off the bus again: silent.
        if (d->m_dropPending)
            break;
        answer([d](unsigned char *r) {
            protocol::SerialNumber{d->m_serial.toLatin1()}.encode(r, HidReport::CmdSerialNumber);
        });
        break;
    case HidReport::CmdWriteSerialNumber:
        // The new serial goes into m_serial alone, which both this device's serial answer and
        // enumerate() read. The scenario keeps its old text.
        d->m_serial = QString::fromLatin1(protocol::SerialNumber::decode(request.data()).serial);
        answer([](unsigned char *r) { protocol::beginReport(r, HidReport::CmdWriteSerialNumber); });
        break;
    case HidReport::CmdDeviceInfo:
        // Two reports for one request, the information text first. Without a date text there is
        // just the one.
        answer([&s](unsigned char *r) { protocol::DeviceInfoText{s.informationText().toLatin1()}.encode(r); });
        if (!s.dateText.isEmpty())
            answer([&s](unsigned char *r) { protocol::DeviceInfoText{s.dateText.toLatin1()}.encode(r); });
        break;
    case HidReport::CmdKeyboardLightConfig:
    case HidReport::CmdSideLightConfig:
        // A write gets no answer; write() has already taken its configuration into the scenario.
        if (sub == protocol::LightConfig::SubInquiry) {
            const protocol::LightConfig &c =
                cmd == HidReport::CmdKeyboardLightConfig ? s.keyboardLight : s.sideLight;
            answer([&c, cmd](unsigned char *r) { c.encode(r, static_cast<unsigned char>(cmd)); });
        }
        break;
    case HidReport::CmdLightModeList:
        answer([&s](unsigned char *r) {
            protocol::EffectListReport{{s.effects, s.speedMax, s.brightnessMax}}.encode(
                r, HidReport::CmdLightModeList);
        });
        break;
    case HidReport::CmdSideLightModeList:
        answer([&s](unsigned char *r) {
            protocol::EffectListReport{{s.sideEffects, s.sideSpeedMax, s.sideBrightnessMax}}.encode(
                r, HidReport::CmdSideLightModeList);
        });
        break;
    case HidReport::CmdMouseLightModeList:
        answer([&s](unsigned char *r) {
            protocol::MouseEffectListsReport{{s.mouseAroundEffects, s.mouseSpeedMax, s.mouseBrightnessMax},
                                             {s.mouseScrollEffects, s.mouseSpeedMax, s.mouseBrightnessMax},
                                             {s.mouseLogoEffects, s.mouseSpeedMax, s.mouseBrightnessMax}}
                .encode(r);
        });
        break;
    case HidReport::CmdLcdConfig:
        answer([&s](unsigned char *r) { s.lcdConfig.encode(r); });
        break;
    case HidReport::CmdLcdTransfer20: {
        const protocol::LcdSetting setting = protocol::LcdSetting::decode(request.data());
        if (setting.selector == protocol::LcdSetting::Brightness) {
            s.lcdConfig.brightness = setting.value;
        } else if (setting.selector == protocol::LcdSetting::ThemeColor) {
            s.lcdConfig.red = setting.value;
            s.lcdConfig.green = setting.green;
            s.lcdConfig.blue = setting.blue;
        } else if (setting.selector == protocol::LcdSetting::Speed) {
            s.lcdConfig.speed = setting.value;
        }
        // Answered for every selector, also for one that changed nothing above.
        answer([](unsigned char *r) { protocol::beginReport(r, HidReport::CmdLcdTransfer20, 0); });
        break;
    }
    case HidReport::CmdLcdProductInfo:
        if (sub == protocol::LcdProductText::SubInformation) {
            if (s.lcdInfoStatus != 0) {
                const auto status = static_cast<unsigned char>(s.lcdInfoStatus);
                answer([status](unsigned char *r) { protocol::beginReport(r, HidReport::CmdLcdProductInfo, status); });
            } else {
                answer([&s](unsigned char *r) {
                    protocol::LcdProductText{protocol::LcdProductText::SubInformation, s.lcdInfoText.toLatin1()}
                        .encode(r);
                });
            }
        } else if (sub == protocol::LcdProductText::SubBuildDate && !s.lcdDateText.isEmpty()) {
            answer([&s](unsigned char *r) {
                protocol::LcdProductText{protocol::LcdProductText::SubBuildDate, s.lcdDateText.toLatin1()}.encode(r);
            });
        }
        break;
    case HidReport::CmdLcdImage:
    case HidReport::CmdLcdFirmware: {
        const int ack = cmd == HidReport::CmdLcdImage ? s.lcdImageAck : s.lcdFirmwareAck;
        // Only headers are answered; the data reports between them pass in silence. The header
        // count already includes this one and runs over pictures and firmware together.
        if (protocol::LcdTransfer::isHeader(request.data()) && ack >= 0 && d->m_lcdHeaders != s.lcdSilentHeader) {
            answer([cmd, ack](unsigned char *r) {
                protocol::beginReport(r, static_cast<unsigned char>(cmd), static_cast<unsigned char>(ack));
            });
        }
        break;
    }
    case HidReport::CmdLcdTransfer22:
        if (s.lcdUpgradeStartStatus >= 0) {
            const int status = s.lcdUpgradeStartStatus;
            answer([status](unsigned char *r) {
                protocol::beginReport(r, HidReport::CmdLcdTransfer22, static_cast<unsigned char>(status));
            });
        }
        break;
    case HidReport::CmdWirelessModule:
        if (sub == protocol::EnterBootloader::SubRequest && s.enterBootloaderAnswer >= 0) {
            const int value = s.enterBootloaderAnswer;
            answer([value](unsigned char *r) {
                protocol::beginReport(r, HidReport::CmdWirelessModule, static_cast<unsigned char>(value));
            });
        } else if (sub == protocol::EnterBootloader::SubConfirm) {
            // The confirmation gets no answer. The restart is posted because it unplugs the
            // device, which needs the lock held here.
            runOnBusThread([this, d] { enterBootloader(d); });
        }
        break;
    case HidReport::CmdDpiStages:
        d->m_mouseSettings.dpi = protocol::DpiStagesReport::decode(request.data());
        d->m_mouseSettings.dpiReceived = true;
        break;
    case HidReport::CmdReportRate:
        d->m_mouseSettings.reportIntervalMs = protocol::ReportRate::decode(request.data()).intervalMs;
        break;
    case HidReport::CmdMouseKeyData: {
        // Each key-data report, packet or end of macro, is acknowledged with
        // the button number.
        const int button = protocol::MouseKeyDataReport::decode(request.data()).button;
        answer([button](unsigned char *r) { protocol::MouseKeyDataReport{button, 0, 0, {}}.encode(r); });
        break;
    }
    case HidReport::CmdOnboardData: {
        // The key table of a layer: packet 0 starts it again.
        const protocol::OnboardKeyData data = protocol::OnboardKeyData::decode(request.data());
        QByteArray &table = d->m_onboardTables[data.layer];
        if (data.packet == 0)
            table.clear();
        // Entries are appended in the order the packets arrive.
        table.append(data.entries);
        answer([](unsigned char *r) { protocol::beginReport(r, HidReport::CmdOnboardData); });
        break;
    }
    case HidReport::CmdOnboardMacroList: {
        // Each part is answered; a slot counts once its five parts came in
        // order (a resent part is taken again).
        const int part = request[protocol::OnboardMacroData::PartByte];
        const int slot = request[protocol::OnboardMacroData::SlotByte];
        // Worked out before take() changes partsTaken. After part 4 of a slot partsTaken is 5, so
        // part 4 once more is a resent part. Part 0 never counts as resent.
        const bool resent = part > 0 && slot == d->m_onboardSlotInTransit.slot
                            && part == d->m_onboardSlotInTransit.partsTaken - 1;
        if (d->m_onboardSlotInTransit.take(request.data()))
            d->m_onboardSlots.insert(d->m_onboardSlotInTransit.slot, d->m_onboardSlotInTransit);
        answer([slot](unsigned char *r) { protocol::beginReport(r, HidReport::CmdOnboardMacroList, slot); });
        // Slots and parts count from 0, hence the - 1. Only this one report finishes a download.
        const bool lastSlot = slot == protocol::OnboardMacroData::SlotsWithVerdict - 1
                              && part == protocol::OnboardMacroData::Parts - 1;
        if (lastSlot && d->m_onboardMode == 1 && !s.downloadVerdicts.isEmpty()) {
            // The last part sent again (its answer came late or was lost)
            // is the same download: its verdict is told again.
            if (!resent || d->m_verdictsTold == 0)
                ++d->m_verdictsTold;
            // The counter is at least 1 here. With verdicts 2, 1 the first download gets 2, the
            // second 1, and each later one the last entry, 1, again.
            const int verdict = s.downloadVerdicts.value(d->m_verdictsTold - 1, s.downloadVerdicts.last());
            if (verdict != 0) {
                QByteArray status = d->statusReportLocked();
                status[protocol::DeviceStatus::DownloadStatusByte] = char(verdict);
                // Goes out as a second report after the slot's own answer and shares its delay,
                // hold or loss.
                answer([&status](unsigned char *r) { memcpy(r, status.constData(), HidReport::Size); });
            }
        }
        break;
    }
    default:
        break; // recorded only (0x25 clock, writes of settings, key reports)
    }
    if (out.empty())
        return;
    // The whole answer is lost with all its reports, for example both texts of the device
    // information. What the request changed on the device stays changed.
    auto drop = d->m_dropAt.find(cmd);
    if (drop != d->m_dropAt.end() && drop->second > 0 && ++d->m_answersCounted[cmd] == drop->second)
        return;
    auto stray = d->m_strays.find(cmd);
    // Placed first, so the program reads it before the real answer. It keeps its own report id and
    // is filled up with zeros to 64 bytes.
    if (stray != d->m_strays.end()) {
        Report r{};
        memcpy(r.data(), stray->second.constData(), std::min<size_t>(r.size(), size_t(stray->second.size())));
        out.insert(out.begin(), r);
    }

    // The generation is kept with the answer, so that holdAnswers() can discard it after a replug.
    // Held answers ignore any delay.
    if (d->m_answersHeld.contains(cmd) || d->m_answersHeld.contains(-1)) {
        for (const Report &r : out)
            d->m_keptAnswers.push_back({cmd, d->m_generation, path, r});
        return;
    }

    int delay = 0;
    auto it = d->m_delays.find(cmd);
    // A sleep report's own delay goes first, then the command's, then that of -1. With 800 for
    // 0x15 and 50 for -1, the serial number comes after 800 ms and the device information after
    // 50.
    if (sleepAckDelay >= 0)
        delay = sleepAckDelay;
    else if (it != d->m_delays.end())
        delay = it->second;
    else if ((it = d->m_delays.find(-1)) != d->m_delays.end())
        delay = it->second;
    if (delay <= 0) {
        for (const Report &r : out)
            deliverLocked(d, path, r, 64);
        return;
    }
    // Taken once, so all reports of the answer fall due together. The timer thread is woken
    // because this answer may be due before the one it is waiting for.
    const auto due = Clock::now() + std::chrono::milliseconds(delay);
    for (const Report &r : out)
        m_timed.emplace(due, Timed{d, d->m_generation, path, r});
    m_timerWake.notify_all();
}

// From now on reads that may wait and all writes made by the calling thread are noted, so a caller
// can check that a thread such as the window's never waits for a device. Calling it again starts
// an empty list and moves the watch to the new caller.
void VirtualHidBus::watchCallingThread()
{
    std::lock_guard<std::mutex> g(m_watchLock);
    m_watchedCalls.clear();
    m_watchedThread = QThread::currentThreadId();
}

QStringList VirtualHidBus::waitingCallsOfWatchedThread() const
{
    std::lock_guard<std::mutex> g(m_watchLock);
    return m_watchedCalls;
}

bool VirtualHidBus::onWatchedThread() const
{
    return QThread::currentThreadId() == m_watchedThread.load();
}

void VirtualHidBus::noteWaitingCall(const QString &call)
{
    std::lock_guard<std::mutex> g(m_watchLock);
    m_watchedCalls.append(call);
}

// Starts over after every wake-up and looks at the earliest entry again, since an earlier one may
// have been added or the bus may be stopping. The lock is free while it waits and held while it
// delivers.
void VirtualHidBus::timerLoop()
{
    std::unique_lock<std::mutex> lk(m_lock);
    while (!m_stopping) {
        if (m_timed.empty()) {
            m_timerWake.wait(lk);
            continue;
        }
        const auto due = m_timed.begin()->first;
        if (Clock::now() < due) {
            m_timerWake.wait_until(lk, due);
            continue;
        }
        const Timed t = m_timed.begin()->second;
        m_timed.erase(m_timed.begin());
        // An answer from before an unplug is dropped, even if the device is plugged in again by
        // the time it is due.
        if (t.device->m_generation == t.generation)
            deliverLocked(t.device, t.path, t.report, 64);
    }
}

// ---- The bootloader a device restarts as -------------------------------------------------

VirtualBootloader *VirtualHidBus::bootloader() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_boot;
}

// This and the checksum are those of the last upgrade that reached its end report; one that broke
// off leaves them as they were.
int VirtualHidDevice::upgradeChunks() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_upgradeChunks;
}

quint32 VirtualHidDevice::upgradeChecksum() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_upgradeChecksum;
}

// Gives nullptr for a device's handle and for a null one. It takes m_lock, so callers ask before
// they lock, and only after a nullptr may they treat the handle as a VirtualHandle.
VirtualBootloader *VirtualHidBus::bootOf(HidHandle *handle) const
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_bootHandles.find(handle);
    return it == m_bootHandles.end() ? nullptr : it->second;
}

QString VirtualHidBus::bootloaderUsbPath(const VirtualBootloader *boot)
{
    return QStringLiteral("\\\\?\\USB#VID_%1&PID_%2#BOOT#{a5dcbf10-6530-11d2-901f-00c04fb951ed}")
        .arg(boot->vendorId(), 4, 16, QLatin1Char('0'))
        .arg(boot->productId(), 4, 16, QLatin1Char('0'))
        .toUpper();
}

// Runs on the bus's thread. Until the delay is over neither the device nor its bootloader is on
// the bus; with bootloaderDelayMs -1 no bootloader comes and the device stays away until it is
// plugged in again.
void VirtualHidBus::enterBootloader(VirtualHidDevice *d)
{
    if (!d->isPlugged())
        return;
    const VirtualDeviceScenario s = d->scenario();
    unplug(d);
    if (s.bootloaderDelayMs >= 0)
        QTimer::singleShot(s.bootloaderDelayMs, this, [this, d] { plugBootloader(d); });
}

void VirtualHidBus::plugBootloader(VirtualHidDevice *d)
{
    const VirtualDeviceScenario s = d->scenario();
    auto boot = std::make_unique<VirtualBootloader>(s.bootloaderVid, s.bootloaderPid);
    VirtualBootloader *b = boot.get();
    b->setStatuses(s.bootloaderStatuses);
    b->leaveAt(s.bootloaderLeaveAt);
    b->holdFrom(s.bootloaderHoldFrom);
    b->expectViaReceiver(s.connectionMode == 1);
    // Both callbacks are posted, so the bus acts on them from its own event loop and not within
    // the bootloader's call that raised them.
    b->setOnEnd([this, d, b] { runOnBusThread([this, d, b] { bootloaderDone(d, b); }); });
    b->setOnLeave([this, b] { runOnBusThread([this, b] { bootloaderLeft(b); }); });
    {
        std::lock_guard<std::mutex> g(m_lock);
        // The object stays in m_boots when it leaves the bus, since open handles and posted calls
        // still point to it. Only m_boot tells which bootloader is present.
        m_boots.push_back(std::move(boot));
        m_boot = b;
    }
    emit sigDeviceArrived(bootloaderUsbPath(b));
}

void VirtualHidBus::bootloaderLeft(VirtualBootloader *boot)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        // Reached both when the bootloader leaves by itself and at the end of an upgrade. The
        // check makes sure that only the first sends a removal signal and that a later bootloader
        // is not taken away.
        if (m_boot != boot)
            return;
        m_boot = nullptr;
    }
    emit sigDeviceRemoved(bootloaderUsbPath(boot));
}

// Ends an upgrade: takes the results from the bootloader, removes it from the bus, gives the
// device its new version and plugs it in again. The program thus sees the bootloader go before the
// device arrives.
void VirtualHidBus::bootloaderDone(VirtualHidDevice *d, VirtualBootloader *boot)
{
    const QByteArray image = boot->image();
    {
        std::lock_guard<std::mutex> g(m_lock);
        d->m_upgradeChunks = boot->chunksReceived();
        d->m_upgradeChecksum = boot->checksum();
    }
    boot->setPresent(false);
    bootloaderLeft(boot);

    // The device restarts with the image's version: the last section of
    // the identity text "family,identity1,identity2,identity3,model,version".
    VirtualDeviceScenario s = d->scenario();
    // setScenario() takes the serial from the scenario, so a serial written by command has to be
    // carried over here or it would be lost.
    s.serial = d->serial();
    const QByteArray prefix = QStringLiteral("%1,%2,%3,%4,").arg(s.chipFamily, s.identity1, s.identity2, s.identity3).toLatin1();
    // With the default sections the text searched for is "NUC121,TA,K87,R1,". If the image holds
    // "NUC121,TA,K87,R1,BalmunRGB,V1.03" up to a zero byte, section 5 gives V1.03. An image
    // without the text, or with fewer than six sections, leaves the version as it was.
    const int at = image.indexOf(prefix);
    if (at >= 0) {
        const int end = image.indexOf('\0', at);
        const QList<QByteArray> sections = image.mid(at, end < 0 ? -1 : end - at).split(',');
        if (sections.size() >= 6)
            s.firmwareVersion = QString::fromLatin1(sections.at(5));
    }
    // A receiver may come back before its keyboard is back on the air.
    if (s.kind == VirtualDeviceScenario::Receiver && s.keyboardAwayAfterUpgrade) {
        s.connectionMode = 1;
        s.is24GValid = 1;
    }
    d->setScenario(s);
    {
        std::lock_guard<std::mutex> g(m_lock);
        // Has to follow setScenario(), which has just filled m_serial again.
        if (s.wipeSerialOnUpgrade)
            d->m_serial.clear();
        if (s.newPathsAfterUpgrade)
            d->m_instance += 1;
        // Set before plug(), so that the very first serial number request after the return already
        // meets silence.
        d->m_dropPending = s.backAfterUpgrade && s.dropAfterUpgradeMs >= 0;
    }
    if (!s.backAfterUpgrade)
        return;
    plug(d);
    if (s.dropAfterUpgradeMs >= 0) {
        // Off the bus once more right after its restart, and back.
        QTimer::singleShot(s.dropAfterUpgradeMs, this, [this, d] {
            {
                std::lock_guard<std::mutex> g(m_lock);
                // Cleared before the replug, so the device answers the serial number request when
                // it is back for good. The inner block frees the lock, which replug() takes
                // itself.
                d->m_dropPending = false;
                if (!d->m_plugged)
                    return; // pulled out meanwhile: it stays out
            }
            replug(d);
        });
    }
}
