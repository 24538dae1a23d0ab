#include "virtualhidbus.h"

#include "protocol/handshake.h"
#include "protocol/identity.h"
#include "protocol/lcd.h"
#include "protocol/lighting.h"
#include "protocol/mousekeydata.h"
#include "protocol/systemsettings.h"
#include "virtualinputreports.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <cstring>

using Clock = std::chrono::steady_clock;

namespace {

thread_local QString t_openError;

// hidraw keeps at most this many unread reports per open handle.
constexpr size_t kInputQueueLimit = 64;

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

} // namespace

struct VirtualHandle : HidHandle
{
    struct Input
    {
        std::array<unsigned char, 64> bytes;
        int length;
    };
    VirtualHidDevice *device = nullptr;
    QString path;
    int generation = 0;
    int id = 0;
    bool dead = false;
    bool nonBlocking = false;
    bool interrupted = false; // interruptRead: the next wait ends at once
    std::deque<Input> input;
    std::condition_variable wake;
    QString lastError;
};

// ---- VirtualHidDevice -----------------------------------------------------------

VirtualHidDevice::VirtualHidDevice(VirtualHidBus *bus, int id, const VirtualDeviceScenario &scenario)
    : m_bus(bus), m_id(id), m_scenario(scenario), m_serial(scenario.serial)
{
    m_instance = 0x1a2b0000u + unsigned(id) * 0x100u;
    takeAnswerTimingLocked(scenario);
    m_lightState.keyboard = scenario.keyboardLight;
    m_lightState.side = scenario.sideLight;
}

void VirtualHidDevice::takeAnswerTimingLocked(const VirtualDeviceScenario &scenario)
{
    for (auto it = scenario.answerDelays.cbegin(); it != scenario.answerDelays.cend(); ++it)
        m_delays[it.key()] = it.value();
    for (int cmd : scenario.silent) {
        if (!m_missing.contains(cmd))
            m_missing.append(cmd);
    }
}

QByteArray VirtualHidDevice::statusReportLocked() const
{
    const VirtualDeviceScenario &s = m_scenario;
    return virtualreports::status(s.keyFilter, s.charging, s.battery, s.connectionMode, s.is24GValid, 0,
                                  s.sleepAck);
}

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
    const QString target = path.isEmpty() ? vendorPath() : path;
    VirtualHidBus::Report r{};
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

void VirtualHidDevice::failReads(int times)
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_readFailures = times;
    for (VirtualHandle *h : m_handles)
        h->wake.notify_all();
}

void VirtualHidDevice::holdWrites(bool on)
{
    {
        std::lock_guard<std::mutex> g(m_bus->m_lock);
        m_holdWrites = on;
    }
    m_bus->m_changed.notify_all();
}

void VirtualHidDevice::setAnswerDelay(int cmd, int ms)
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_delays[cmd] = ms;
}

void VirtualHidDevice::setAnswerMissing(int cmd, bool missing)
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_missing.removeAll(cmd);
    if (missing)
        m_missing.append(cmd);
}

bool VirtualHidDevice::isAnswerMissing(int cmd) const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_missing.contains(cmd);
}

void VirtualHidDevice::setStrayBeforeAnswer(int cmd, const QByteArray &report)
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    if (report.isEmpty())
        m_strays.erase(cmd);
    else
        m_strays[cmd] = report;
}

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

int VirtualHidDevice::profileResetCount() const
{
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    return m_profileResets;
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
    VirtualHidBus::Report r{};
    config.encode(r.data(), HidReport::CmdKeyboardLightConfig);
    const QString target = vendorPath();
    std::lock_guard<std::mutex> g(m_bus->m_lock);
    m_scenario.keyboardLight = config;
    m_lightState.keyboard = config;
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
    m_timer = std::thread([this] { timerLoop(); });
}

VirtualHidBus::~VirtualHidBus()
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_stopping = true;
    }
    m_timerWake.notify_all();
    m_timer.join();
}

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
        d->m_instance += 1;
    }
    plug(d);
}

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

QList<HidDeviceEntry> VirtualHidBus::enumerate(unsigned short vendorId, unsigned short productId)
{
    static const QRegularExpression mi(QStringLiteral("mi_(\\d\\d)"));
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
            e.interfaceNumber = m.hasMatch() ? m.captured(1).toInt() : -1;
            out.append(e);
        }
    }
    return out;
}

HidHandle *VirtualHidBus::openPath(const char *path)
{
    const QString p = QString::fromLatin1(path ? path : "");
    VirtualHidDevice *found = nullptr;
    for (VirtualHidDevice *d : devices()) {
        if (d->isPlugged() && d->paths().contains(p)) {
            found = d;
            break;
        }
    }
    ++m_openCount;
    std::lock_guard<std::mutex> g(m_lock);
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

int VirtualHidBus::setNonBlocking(HidHandle *handle, int nonblock)
{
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

int VirtualHidBus::readTimeout(HidHandle *handle, unsigned char *data, size_t length,
                               int milliseconds)
{
    ++m_readCount;
    auto *h = static_cast<VirtualHandle *>(handle);
    if (!h || !data)
        return -1;
    std::unique_lock<std::mutex> lk(m_lock);
    VirtualHidDevice *d = h->device;
    auto ready = [h, d] {
        return h->dead || h->interrupted || d->m_readFailures > 0 || !h->input.empty();
    };
    if (!ready()) {
        if (milliseconds == 0)
            return 0;
        if (milliseconds < 0)
            h->wake.wait(lk, ready);
        else if (!h->wake.wait_for(lk, std::chrono::milliseconds(milliseconds), ready))
            return 0;
    }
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
    const size_t n = std::min(length, size_t(in.length));
    memcpy(data, in.bytes.data(), n);
    return int(n);
}

void VirtualHidBus::interruptRead(HidHandle *handle)
{
    auto *h = static_cast<VirtualHandle *>(handle);
    if (!h)
        return;
    std::lock_guard<std::mutex> g(m_lock);
    h->interrupted = true;
    h->wake.notify_all();
}

int VirtualHidBus::write(HidHandle *handle, const unsigned char *data, size_t length)
{
    ++m_writeCount;
    auto *h = static_cast<VirtualHandle *>(handle);
    if (!h || !data)
        return -1;
    std::unique_lock<std::mutex> lk(m_lock);
    VirtualHidDevice *d = h->device;
    m_changed.wait(lk, [h, d] { return h->dead || !d->m_holdWrites; });
    if (h->dead) {
        h->lastError = QStringLiteral("device disconnected");
        return -1;
    }
    if (d->m_writeFails) {
        h->lastError = QStringLiteral("write failed (injected)");
        return -1;
    }
    Report request{};
    memcpy(request.data(), data, std::min(length, request.size()));
    VirtualRecord rec;
    rec.timeNs = nowNs();
    rec.path = h->path;
    rec.report = QByteArray(reinterpret_cast<const char *>(request.data()), int(request.size()));
    rec.handleId = h->id;
    d->m_records.append(rec);
    ++d->m_commandCounts[request[HidReport::CmdByte]];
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
    answerLocked(d, h->path, request);
    m_changed.notify_all();
    return int(length);
}

QString VirtualHidBus::error(HidHandle *handle)
{
    if (!handle)
        return t_openError;
    std::lock_guard<std::mutex> g(m_lock);
    return static_cast<VirtualHandle *>(handle)->lastError;
}

void VirtualHidBus::close(HidHandle *handle)
{
    auto *h = static_cast<VirtualHandle *>(handle);
    if (!h)
        return;
    std::lock_guard<std::mutex> g(m_lock);
    auto &list = h->device->m_handles;
    list.erase(std::remove(list.begin(), list.end(), h), list.end());
    delete h;
}

void VirtualHidBus::deliverLocked(VirtualHidDevice *d, const QString &path, const Report &report,
                                  int length)
{
    if (!d->m_plugged)
        return;
    for (VirtualHandle *h : d->m_handles) {
        if (h->dead || h->path != path || h->generation != d->m_generation)
            continue;
        if (h->input.size() >= kInputQueueLimit)
            h->input.pop_front();
        h->input.push_back({report, length});
        h->wake.notify_all();
    }
}

void VirtualHidBus::answerLocked(VirtualHidDevice *d, const QString &path, const Report &request)
{
    const int cmd = request[HidReport::CmdByte];
    const int sub = request[HidReport::SubByte];
    if (!d->m_answering || d->m_missing.contains(cmd))
        return;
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
        if (protocol::StatusSleepTimes::isSleepReport(request.data())) {
            // The keyboard keeps the times and acknowledges them in its
            // status, at once, late or never.
            const protocol::StatusSleepTimes times = protocol::StatusSleepTimes::decode(request.data());
            s.lightSleepSeconds = times.lightSeconds;
            s.keyboardSleepSeconds = times.keyboardSeconds;
            if (s.sleepAckDelayMs >= 0) {
                status[protocol::DeviceStatus::SleepTimeSetByte] = 1;
                sleepAckDelay = s.sleepAckDelayMs;
            }
        }
        answer([&status](unsigned char *r) { memcpy(r, status.constData(), HidReport::Size); });
        // A keyboard tells its light configuration once it is talked to.
        if (s.lightReportOnConnect && s.kind == VirtualDeviceScenario::Keyboard && !d->m_lightReported) {
            d->m_lightReported = true;
            answer([&s](unsigned char *r) { s.keyboardLight.encode(r, HidReport::CmdKeyboardLightConfig); });
        }
        break;
    }
    case HidReport::CmdSystemSetting:
        if (protocol::ResetProfile::isReset(request.data())) {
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
        answer([d](unsigned char *r) {
            protocol::SerialNumber{d->m_serial.toLatin1()}.encode(r, HidReport::CmdSerialNumber);
        });
        break;
    case HidReport::CmdWriteSerialNumber:
        d->m_serial = QString::fromLatin1(protocol::SerialNumber::decode(request.data()).serial);
        answer([](unsigned char *r) { protocol::beginReport(r, HidReport::CmdWriteSerialNumber); });
        break;
    case HidReport::CmdDeviceInfo:
        answer([&s](unsigned char *r) { protocol::DeviceInfoText{s.informationText().toLatin1()}.encode(r); });
        if (!s.dateText.isEmpty())
            answer([&s](unsigned char *r) { protocol::DeviceInfoText{s.dateText.toLatin1()}.encode(r); });
        break;
    case HidReport::CmdKeyboardLightConfig:
    case HidReport::CmdSideLightConfig:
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
    default:
        break; // recorded only (0x25 clock, writes of settings, key reports)
    }
    if (out.empty())
        return;
    auto stray = d->m_strays.find(cmd);
    if (stray != d->m_strays.end()) {
        Report r{};
        memcpy(r.data(), stray->second.constData(), std::min<size_t>(r.size(), size_t(stray->second.size())));
        out.insert(out.begin(), r);
    }

    int delay = 0;
    auto it = d->m_delays.find(cmd);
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
    const auto due = Clock::now() + std::chrono::milliseconds(delay);
    for (const Report &r : out)
        m_timed.emplace(due, Timed{d, d->m_generation, path, r});
    m_timerWake.notify_all();
}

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
        if (t.device->m_generation == t.generation)
            deliverLocked(t.device, t.path, t.report, 64);
    }
}
