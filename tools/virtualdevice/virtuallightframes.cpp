#include "virtuallightframes.h"

namespace {

constexpr int kKeyPackets = 8;
constexpr int kFullLength = 54;     // 18 LEDs
constexpr int kLastKeyLength = 18;  // LEDs 126..131
constexpr int kMaxSidePackets = 4;  // 60 LEDs at most

} // namespace

void VirtualLightReceiver::receive(const unsigned char *r, qint64 timeNs)
{
    const int cmd = r[1];
    if (cmd == 0x17) {
        ++m_frames.syncCommands;
        const bool on = r[6] != 0;
        if (!on && m_inFrame)
            breakOff();
        m_frames.softwareLight = on;
        m_inStray = false;
        return;
    }
    if (cmd != 0x0F)
        return;

    const int zone = r[2];
    const int packet = r[4];
    const int length = r[5];
    const bool starts = zone == 0 && packet == 0;

    if (!m_frames.softwareLight) {
        if (starts)
            ++m_frames.dropped;
        return;
    }

    const bool expected = m_inFrame && zone == m_zone && packet == m_packet;
    if (!expected) {
        // The rest of a broken frame, or reports whose frame start was lost,
        // count as one partial frame until the next frame starts.
        const bool broken = m_inFrame;
        if (m_inFrame)
            breakOff();
        if (!starts) {
            if (!m_inStray && !broken)
                ++m_frames.partial;
            m_inStray = true;
            return;
        }
        m_inFrame = true;
        m_startNs = timeNs;
        m_keys.clear();
        m_side.clear();
    }
    m_inStray = false;

    const bool lengthOk = zone == 0 ? length == (packet < kKeyPackets - 1 ? kFullLength : kLastKeyLength)
                                    : length > 0 && length <= kFullLength && length % 3 == 0;
    if (!lengthOk) {
        breakOff();
        m_inStray = true;
        return;
    }
    const char *bytes = reinterpret_cast<const char *>(r + 6);
    if (zone == 0) {
        m_keys.append(bytes, length);
        m_zone = packet == kKeyPackets - 1 ? 1 : 0;
        m_packet = packet == kKeyPackets - 1 ? 0 : packet + 1;
        return;
    }
    m_side.append(bytes, length);
    if (length < kFullLength || packet == kMaxSidePackets - 1) {
        ++m_frames.whole;
        m_frames.wholeStartNs.append(m_startNs);
        m_frames.keyColors = m_keys;
        m_frames.sideColors = m_side;
        m_inFrame = false;
        return;
    }
    m_packet = packet + 1;
}

void VirtualLightReceiver::breakOff()
{
    ++m_frames.partial;
    m_inFrame = false;
}

void VirtualLightReceiver::reset()
{
    if (m_inFrame)
        breakOff();
    m_frames.softwareLight = false;
    m_inStray = false;
}

void VirtualLightReceiver::clearCounts()
{
    const bool on = m_frames.softwareLight;
    m_frames = VirtualLightFrames();
    m_frames.softwareLight = on;
    m_inFrame = false;
    m_inStray = false;
}
