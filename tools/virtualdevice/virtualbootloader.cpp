/*
 * Plays the receiving end of a firmware transfer for a program that uses the HID backend
 * interface. Opening a handle starts an attempt; each data report written is checked, stored and,
 * if the script says so, answered through a queue that the read calls empty. One mutex guards the
 * transfer state, and one condition variable wakes both waiting readers and held writers. A
 * generation counter ties handles to one stay on the bus, so a handle opened before a departure
 * keeps failing after the bootloader returns.
 */
#include "virtualbootloader.h"

#include "protocol/bootloader.h"

#include <chrono>
#include <cstring>

struct VirtualBootloader::Handle : HidHandle
{
    // The value of m_generation at opening. Opened at 0, the handle sees 1 after setPresent(false)
    // and still 1 after setPresent(true), so it stays dead and the path must be opened again.
    int generation = 0;
};

VirtualBootloader::VirtualBootloader(unsigned short vid, unsigned short pid)
    : m_vid(vid), m_pid(pid), m_image(0x80000, '\0')
{
}

VirtualBootloader::~VirtualBootloader() = default;

QString VirtualBootloader::path() const
{
    // Ids are padded to four lower-case hex digits: 0x0416 and 0x3F00 give vid_0416&pid_3f00.
    // openPath compares the whole string exactly, so callers should pass on what enumerate
    // returned.
    return QStringLiteral("\\\\?\\hid#vid_%1&pid_%2#7&boot&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}")
        .arg(m_vid, 4, 16, QLatin1Char('0'))
        .arg(m_pid, 4, 16, QLatin1Char('0'));
}

void VirtualBootloader::setPresent(bool present)
{
    std::lock_guard<std::mutex> g(m_lock);
    // Only the step from present to absent counts; a repeated setPresent(false) leaves the
    // generation alone.
    if (m_present && !present)
        ++m_generation;
    m_present = present;
    m_wake.notify_all();
}

void VirtualBootloader::setStatuses(const QList<int> &statuses)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_statuses = statuses;
}

void VirtualBootloader::failWriteAt(int chunk)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_failWriteAt = chunk;
}

void VirtualBootloader::setFaultAttempts(int n)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_faultAttempts = n;
}

void VirtualBootloader::failEndWrite(bool on)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_failEnd = on;
}

void VirtualBootloader::leaveAt(int chunk)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_leaveAt = chunk;
}

void VirtualBootloader::holdFrom(int chunk)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_holdFrom = chunk;
    m_wake.notify_all();
}

bool VirtualBootloader::isHolding() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_heldWrites > 0;
}

QByteArray VirtualBootloader::image() const
{
    std::lock_guard<std::mutex> g(m_lock);
    // m_highest is the end of the furthest chunk stored and is not reset by openPath. A gap left
    // by a skipped chunk reads as zeros unless an earlier attempt filled it.
    return m_image.left(m_highest);
}

int VirtualBootloader::chunksReceived() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_chunks;
}

int VirtualBootloader::endReports() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_ends;
}

int VirtualBootloader::opens() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_opens;
}

int VirtualBootloader::openHandles() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_openHandles;
}

QStringList VirtualBootloader::faults() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_faults;
}

quint32 VirtualBootloader::checksum() const
{
    // image() takes the lock itself, so this method must not hold it: std::mutex is not recursive.
    // The cast below makes a byte 0xFF add 255 whether or not char is signed.
    const QByteArray bytes = image();
    quint32 sum = 0;
    for (char c : bytes)
        sum += static_cast<unsigned char>(c);
    return sum;
}

QList<HidDeviceEntry> VirtualBootloader::enumerate(unsigned short vendorId, unsigned short productId)
{
    std::lock_guard<std::mutex> g(m_lock);
    // A zero id matches any device, as in hidapi.
    if (!m_present || (vendorId && vendorId != m_vid) || (productId && productId != m_pid))
        return {};
    HidDeviceEntry e;
    e.path = path();
    e.vendorId = m_vid;
    e.productId = m_pid;
    e.product = QStringLiteral("Bootloader");
    return {e};
}

HidHandle *VirtualBootloader::openPath(const char *p)
{
    const bool match = QString::fromLocal8Bit(p) == path();
    std::lock_guard<std::mutex> g(m_lock);
    if (!m_present || !match)
        return nullptr;
    ++m_opens;
    ++m_openHandles;
    // Numbering, chunk count and unread answers belong to one attempt. Faults, end reports and the
    // image run on across attempts.
    m_chunks = 0;
    m_expected = 0;
    m_answers.clear();
    // m_opens already includes this open. With setFaultAttempts(1) the first open keeps the script
    // (1 > 1 is false) and the second clears it. leaveAt and holdFrom are not cleared here.
    if (m_opens > m_faultAttempts) {
        m_failWriteAt = -1;
        m_failEnd = false;
        m_statuses.clear();
    }
    auto *h = new Handle;
    h->generation = m_generation;
    return h;
}

int VirtualBootloader::read(HidHandle *handle, unsigned char *data, size_t length)
{
    return readTimeout(handle, data, length, -1);
}

int VirtualBootloader::readTimeout(HidHandle *handle, unsigned char *data, size_t length, int milliseconds)
{
    auto *h = static_cast<Handle *>(handle);
    std::unique_lock<std::mutex> lk(m_lock);
    // A departure also ends the wait, so a read without a time limit returns when the bootloader
    // goes.
    auto ready = [this, h] { return !m_present || h->generation != m_generation || !m_answers.empty(); };
    if (milliseconds < 0)
        m_wake.wait(lk, ready);
    else if (!m_wake.wait_for(lk, std::chrono::milliseconds(milliseconds), ready))
        return 0;
    // Being gone comes before queued answers: those still waiting are not delivered to a dead
    // handle.
    if (!m_present || h->generation != m_generation)
        return -1;
    const QByteArray answer = m_answers.front();
    m_answers.pop_front();
    // The report has left the queue already, so bytes beyond a short buffer are dropped, not kept
    // for the next read.
    const size_t n = std::min(length, size_t(answer.size()));
    memcpy(data, answer.constData(), n);
    return int(n);
}

bool VirtualBootloader::isGone(HidHandle *handle)
{
    auto *h = static_cast<Handle *>(handle);
    std::lock_guard<std::mutex> g(m_lock);
    return h && (!m_present || h->generation != m_generation);
}

int VirtualBootloader::write(HidHandle *handle, const unsigned char *data, size_t length)
{
    // State is compared before and after writeReport, which has released the lock by the time the
    // callbacks run, so they may call locking methods. If the end callback calls
    // setPresent(false), the leave callback follows in the same write.
    const int ends = endReports();
    const bool present = isPresentNow();
    const int result = writeReport(handle, data, length);
    if (endReports() != ends && m_onEnd)
        m_onEnd();
    if (present && !isPresentNow() && m_onLeave)
        m_onLeave();
    return result;
}

bool VirtualBootloader::isPresentNow() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_present;
}

int VirtualBootloader::writeReport(HidHandle *handle, const unsigned char *data, size_t length)
{
    auto *h = static_cast<Handle *>(handle);
    std::unique_lock<std::mutex> g(m_lock);
    if (!m_present || h->generation != m_generation || length < size_t(HidReport::Size))
        return -1;
    if (data[HidReport::CmdByte] == HidReport::CmdBootloaderData) {
        const int number = protocol::BootloaderData::decode(data).number;
        // End reports are exempt, so a hold set in mid-transfer stops data chunks only.
        auto held = [this, h, number] {
            return m_present && h->generation == m_generation && m_holdFrom >= 0 && number >= m_holdFrom
                   && number != protocol::BootloaderData::EndNumber;
        };
        if (held()) {
            ++m_heldWrites;
            // The wait gives up the lock, letting other threads call isHolding, holdFrom or
            // setPresent meanwhile. A departure ends it too, hence the second check of the handle
            // below.
            m_wake.wait(g, [&held] { return !held(); });
            --m_heldWrites;
            if (!m_present || h->generation != m_generation)
                return -1;
        }
    }
    // A foreign command is noted as a fault, but the write still succeeds and gets no answer.
    if (data[HidReport::CmdByte] != HidReport::CmdBootloaderData) {
        m_faults.append(QStringLiteral("command 0x%1").arg(data[HidReport::CmdByte], 2, 16, QLatin1Char('0')));
        return int(length);
    }
    const protocol::BootloaderData chunk = protocol::BootloaderData::decode(data);
    if (chunk.viaReceiver != m_expectViaReceiver || data[HidReport::SubByte] > 1)
        m_faults.append(QStringLiteral("byte 2 is %1").arg(data[HidReport::SubByte]));
    if (chunk.isEnd()) {
        // Fails before m_ends is raised, so the end callback does not run either.
        if (m_failEnd)
            return -1;
        if (data[HidReport::LengthByte] != protocol::BootloaderData::EndLength)
            m_faults.append(QStringLiteral("end report length %1").arg(data[HidReport::LengthByte]));
        ++m_ends;
        return int(length);
    }
    // Nothing is stored and m_expected stays, so sending the same chunk again is still in order.
    if (chunk.number == m_failWriteAt)
        return -1;
    // Repeats the steps of setPresent(false) in place, since calling it with the lock held would
    // deadlock.
    if (chunk.number == m_leaveAt) {
        m_present = false;
        ++m_generation;
        m_wake.notify_all();
        return -1;
    }
    // A wrong number is noted, yet the chunk is taken and counting goes on from it: 0, 1, 3, 4
    // gives one fault, "chunk 3 after 1".
    if (chunk.number != m_expected)
        m_faults.append(QStringLiteral("chunk %1 after %2").arg(chunk.number).arg(m_expected - 1));
    m_expected = chunk.number + 1;
    // The length byte counts two bytes more than the data. A value of 2 means no data and is a
    // fault; the message adds the 2 back to show the byte as sent.
    const int n = data[HidReport::LengthByte] - 2;
    if (n < 1 || n > protocol::BootloaderData::ChunkSize)
        m_faults.append(QStringLiteral("chunk %1 length %2").arg(chunk.number).arg(n + 2));
    for (unsigned char f : chunk.filler) {
        if (f < 1 || f > 200)
            m_faults.append(QStringLiteral("chunk %1 filler %2").arg(chunk.number).arg(f));
    }
    const int start = chunk.number * protocol::BootloaderData::ChunkSize;
    // A chunk that would pass the end of the fixed-size image is not stored, but it is still
    // counted and answered.
    if (start + chunk.data.size() <= m_image.size()) {
        memcpy(m_image.data() + start, chunk.data.constData(), size_t(chunk.data.size()));
        m_highest = std::max(m_highest, start + int(chunk.data.size()));
    }
    // Indexed by the chunks taken in this attempt, not by the chunk's number, so a repeated chunk
    // moves on in the script. With statuses 0, 0, 5 the third chunk and every later one get 5.
    const int status = m_statuses.isEmpty() ? 0 : m_statuses.value(m_chunks, m_statuses.last());
    ++m_chunks;
    if (status != NoAnswer) {
        QByteArray answer(HidReport::Size, '\0');
        protocol::BootloaderStatus{status}.encode(reinterpret_cast<unsigned char *>(answer.data()));
        m_answers.push_back(answer);
        m_wake.notify_all();
    }
    return int(length);
}

void VirtualBootloader::close(HidHandle *handle)
{
    std::lock_guard<std::mutex> g(m_lock);
    --m_openHandles;
    delete static_cast<Handle *>(handle);
}
