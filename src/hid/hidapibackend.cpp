/*
 * Enumerates, opens, reads and writes hidraw nodes through path keys, several of which can name
 * one node. openPath turns a key back into its node, opens that twice and adds an eventfd: writes
 * go through hidapi, reads through poll on the second descriptor. A read passes from read to
 * readTimeout, then readOwnReport, which filters by report id, then pollRead, which fetches one
 * report. m_lock covers hidapi's global calls and m_keys. Errors without a handle are kept per
 * thread, the others in the handle.
 */
#include "hidapibackend.h"

#include "hidreportdescriptor.h"

#include <QFile>
#include <QFileInfo>

#include <hidapi/hidapi.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// Per thread, so that a failure on another thread cannot replace the text between a failed open
// and error(nullptr).
thread_local QString t_lastError;

QString fromWide(const wchar_t *text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

// For a node /dev/hidraw3 this reads /sys/class/hidraw/hidraw3/device/report_descriptor; a file
// that does not open gives an empty array, which callers pass on to the parser.
QByteArray readDescriptor(const QString &node)
{
    const QString name = QFileInfo(node).fileName();
    QFile f(QStringLiteral("/sys/class/hidraw/%1/device/report_descriptor").arg(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

struct HidapiHandle : HidHandle
{
    // Null in a handle from handleOnDescriptors; write and close test for that.
    hid_device *writer = nullptr;
    int readFd = -1;
    int wakeFd = -1;
    QList<int> inputReportIds;
    bool filtered = false;
    // Only read looks at this; readTimeout goes by its own argument.
    bool nonBlocking = false;
    // A read found the node hung up.
    std::atomic<bool> gone{false};
    std::mutex errorLock;
    QString lastError;

    void setError(const QString &text)
    {
        std::lock_guard<std::mutex> g(errorLock);
        lastError = text;
    }
};

// Unchecked: the handle must come from this backend. Null stays null, so callers may test after
// the cast.
HidapiHandle *cast(HidHandle *handle)
{
    return static_cast<HidapiHandle *>(handle);
}

void exitAtEnd()
{
    hid_exit();
}

} // namespace

int HidapiBackend::init()
{
    // The first result is kept, so a failed hid_init is not tried again. m_lock is taken inside
    // and is not recursive: calling init with it held would deadlock.
    std::call_once(m_initOnce, [this] {
        std::lock_guard<std::mutex> g(m_lock);
        m_initResult = hid_init();
        if (m_initResult == 0)
            std::atexit(exitAtEnd);
    });
    return m_initResult;
}

int HidapiBackend::exit()
{
    std::lock_guard<std::mutex> g(m_lock);
    return hid_exit();
}

QList<HidDeviceEntry> HidapiBackend::enumerate(unsigned short vendorId, unsigned short productId)
{
    QList<HidDeviceEntry> out;
    std::lock_guard<std::mutex> g(m_lock);
    hid_device_info *list = hid_enumerate(vendorId, productId);
    if (!list)
        t_lastError = fromWide(hid_error(nullptr));
    QStringList seen;
    for (hid_device_info *it = list; it; it = it->next) {
        const QString node = QString::fromLocal8Bit(it->path);
        if (seen.contains(node))
            continue; // hidapi lists a node once per top-level usage
        seen.append(node);
        const HidDescriptorInfo info = parseHidReportDescriptor(readDescriptor(node));
        const QList<HidPathKey> keys =
            hidrawPathKeys(node, it->vendor_id, it->product_id, it->interface_number, info);
        for (const HidPathKey &k : keys) {
            HidDeviceEntry e;
            e.path = k.key;
            e.vendorId = it->vendor_id;
            e.productId = it->product_id;
            e.serialNumber = fromWide(it->serial_number);
            e.manufacturer = fromWide(it->manufacturer_string);
            e.product = fromWide(it->product_string);
            e.interfaceNumber = it->interface_number;
            // A key without a usage page takes both values from hidapi, so page and usage come
            // from the same source.
            e.usagePage = k.usagePage ? k.usagePage : it->usage_page;
            e.usage = k.usagePage ? k.usage : it->usage;
            out.append(e);
            // Enumerating again replaces the entry of a known key.
            m_keys.insert(k.key, KeyInfo{k.inputReportIds, k.filtered});
        }
    }
    hid_free_enumeration(list);
    return out;
}

HidapiBackend::KeyInfo HidapiBackend::keyInfo(const QString &key)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        auto it = m_keys.constFind(key);
        if (it != m_keys.constEnd())
            return it.value();
    }
    const QString node = hidrawNodeOfKey(key);
    const HidDescriptorInfo info = parseHidReportDescriptor(readDescriptor(node));
    // Ids and interface do not change which collection a colNN names.
    for (const HidPathKey &k : hidrawPathKeys(node, 0, 0, -1, info)) {
        // The ids passed above are placeholders, so whole keys would not compare equal; only the
        // tail from "&col" on is matched. A key without such a tail falls through to the
        // unfiltered default.
        const int col = k.key.indexOf(QLatin1String("&col"));
        if (col >= 0 && key.endsWith(k.key.mid(col)))
            return KeyInfo{k.inputReportIds, k.filtered};
    }
    return KeyInfo{};
}

HidHandle *HidapiBackend::openPath(const char *path)
{
    if (init() != 0) {
        t_lastError = QStringLiteral("hid_init failed");
        return nullptr;
    }
    const QString key = QString::fromLatin1(path ? path : "");
    const QString node = hidrawNodeOfKey(key);
    const QByteArray nodePath = node.toLocal8Bit();
    // Tested before hidapi opens the node, because errno tells a missing permission from other
    // failures and so picks the message.
    if (::access(nodePath.constData(), R_OK | W_OK) != 0) {
        const int err = errno;
        if (err == EACCES || err == EPERM) {
            t_lastError = QStringLiteral("Permission denied on %1: the udev rule %2 gives the "
                                         "logged-in user access to supported devices")
                              .arg(node, QLatin1String(udevRuleName()));
        } else {
            t_lastError = QStringLiteral("%1: %2").arg(node, QString::fromLocal8Bit(strerror(err)));
        }
        return nullptr;
    }
    // keyInfo locks m_lock itself, so it has to run before the lock below.
    const KeyInfo info = keyInfo(key);

    std::lock_guard<std::mutex> g(m_lock);
    hid_device *writer = hid_open_path(nodePath.constData());
    if (!writer) {
        t_lastError = QStringLiteral("%1: %2").arg(node, fromWide(hid_error(nullptr)));
        return nullptr;
    }
    // Non-blocking, so that a read after poll returns EAGAIN instead of hanging when no report is
    // there after all; the waiting is done in poll.
    const int readFd = ::open(nodePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int readErr = errno;
    const int wakeFd = readFd >= 0 ? ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC) : -1;
    if (readFd < 0 || wakeFd < 0) {
        t_lastError = QStringLiteral("%1: %2").arg(node, QString::fromLocal8Bit(strerror(readFd < 0 ? readErr : errno)));
        // wakeFd is -1 whenever this branch runs, so only the read descriptor and the writer need
        // closing.
        if (readFd >= 0)
            ::close(readFd);
        hid_close(writer);
        return nullptr;
    }
    auto *h = new HidapiHandle;
    h->writer = writer;
    h->readFd = readFd;
    h->wakeFd = wakeFd;
    h->inputReportIds = info.inputReportIds;
    h->filtered = info.filtered;
    t_lastError.clear();
    return h;
}

HidHandle *HidapiBackend::handleOnDescriptors(int fd, int wakeFd)
{
    auto *h = new HidapiHandle;
    h->readFd = fd;
    h->wakeFd = wakeFd;
    return h;
}

int HidapiBackend::setNonBlocking(HidHandle *handle, int nonblock)
{
    if (!handle)
        return -1;
    cast(handle)->nonBlocking = nonblock != 0;
    return 0;
}

int HidapiBackend::read(HidHandle *handle, unsigned char *data, size_t length)
{
    if (!handle)
        return -1;
    return readTimeout(handle, data, length, cast(handle)->nonBlocking ? 0 : -1);
}

int HidapiBackend::readTimeout(HidHandle *handle, unsigned char *data, size_t length,
                               int milliseconds)
{
    HidapiHandle *h = cast(handle);
    if (!h || !data || length == 0)
        return -1;
    const int n = readOwnReport(h->readFd, h->wakeFd, h->filtered, h->inputReportIds, data, length,
                                milliseconds);
    if (n < 0) {
        // hidraw fails a read with EIO once its device is gone, and the
        // poll says so with a hang-up (ENODEV, from pollRead).
        const bool hungUp = errno == ENODEV || errno == EIO;
        if (hungUp)
            h->gone = true;
        h->setError(hungUp ? QStringLiteral("device disconnected") : QString::fromLocal8Bit(strerror(errno)));
    }
    return n;
}

bool HidapiBackend::isGone(HidHandle *handle)
{
    HidapiHandle *h = cast(handle);
    if (!h)
        return false;
    // Once set, the flag stays set and the node is not probed again.
    if (!h->gone && isHungUp(h->readFd))
        h->gone = true;
    return h->gone;
}

bool HidapiBackend::isHungUp(int fd)
{
    // hidraw's poll reports a hang-up and an error as soon as the device
    // goes, before any read; nothing is read here.
    pollfd probe{fd, 0, 0};
    // No events are requested, since poll reports POLLHUP and POLLERR unasked; the zero time-out
    // makes it return at once.
    int ready;
    while ((ready = ::poll(&probe, 1, 0)) < 0 && errno == EINTR) {
    }
    return ready > 0 && (probe.revents & (POLLHUP | POLLERR));
}

int HidapiBackend::readOwnReport(int fd, int wakeFd, bool filtered, const QList<int> &reportIds,
                                 unsigned char *data, size_t length, int milliseconds)
{
    using Clock = std::chrono::steady_clock;
    // With no limit the deadline is just the present moment and is never consulted.
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds < 0 ? 0 : milliseconds);
    int wait = milliseconds;
    for (;;) {
        const int n = pollRead(fd, wakeFd, data, length, wait);
        // The test of n comes first: data[0] holds a report id only when something was read.
        if (n <= 0 || !filtered || reportIds.contains(data[0]))
            return n;
        // A report of another collection of this interface: not ours.
        memset(data, 0, length);
        // Skipped reports use up the caller's time: of 100 ms, one arriving after 30 leaves a wait
        // of 70. Past the deadline the wait is 0, which still takes reports already queued.
        if (milliseconds >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - Clock::now());
            wait = left.count() > 0 ? int(left.count()) : 0;
        }
    }
}

int HidapiBackend::pollRead(int fd, int wakeFd, unsigned char *data, size_t length,
                            int milliseconds)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds < 0 ? 0 : milliseconds);
    for (;;) {
        // 0 and -1 go to poll unchanged; a positive limit is worked out anew each round, so
        // signals do not prolong it.
        int wait = milliseconds;
        if (milliseconds > 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            wait = left.count() > 0 ? int(left.count()) : 0;
        }
        pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        const int ready = ::poll(fds, wakeFd >= 0 ? 2 : 1, wait);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (ready == 0)
            return 0;
        // The wake-up goes before a waiting report, which stays queued for the next call.
        if (wakeFd >= 0 && (fds[1].revents & POLLIN)) {
            uint64_t count;
            // Reading an eventfd resets its counter: three interruptRead calls before this point
            // end one wait, not three. Left unread, it would end every later wait too.
            if (::read(wakeFd, &count, sizeof count) < 0) {
                // Nothing to take: another reader took it.
            }
            return 0;
        }
        // Looked at before the hang-up, so input still readable is handed out first.
        if (fds[0].revents & POLLIN) {
            const ssize_t n = ::read(fd, data, length);
            if (n > 0)
                return int(n);
            if (n == 0) {
                // End of file: no report is ever empty, so the node is gone.
                errno = ENODEV;
                return -1;
            }
            if (errno == EAGAIN || errno == EINTR)
                continue;
            return -1;
        }
        // poll itself succeeded, so errno is set here for readTimeout to recognise.
        if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
            // hidraw says so once the device is gone.
            errno = ENODEV;
            return -1;
        }
    }
}

void HidapiBackend::interruptRead(HidHandle *handle)
{
    HidapiHandle *h = cast(handle);
    if (!h)
        return;
    const uint64_t one = 1;
    // An eventfd takes 8-byte writes and adds them to its counter, so the wake-up lasts until a
    // pollRead takes it.
    if (::write(h->wakeFd, &one, sizeof one) < 0) {
        // The counter is full: a wake-up is pending anyway.
    }
}

int HidapiBackend::write(HidHandle *handle, const unsigned char *data, size_t length)
{
    HidapiHandle *h = cast(handle);
    if (!h || !h->writer)
        return -1;
    const int n = hid_write(h->writer, data, length);
    if (n < 0)
        h->setError(fromWide(hid_error(h->writer)));
    return n;
}

QString HidapiBackend::error(HidHandle *handle)
{
    if (!handle)
        return t_lastError;
    HidapiHandle *h = cast(handle);
    // The returned copy is made while the lock is still held, as a reader or writer may be setting
    // the text.
    std::lock_guard<std::mutex> g(h->errorLock);
    return h->lastError;
}

void HidapiBackend::close(HidHandle *handle)
{
    HidapiHandle *h = cast(handle);
    if (!h)
        return;
    if (h->writer) {
        // Only hid_close needs the lock; the two descriptors belong to this handle alone.
        std::lock_guard<std::mutex> g(m_lock);
        hid_close(h->writer);
    }
    ::close(h->readFd);
    ::close(h->wakeFd);
    delete h;
}
