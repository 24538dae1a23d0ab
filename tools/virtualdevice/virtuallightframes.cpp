/*
 * Turns a stream of raw reports into counts of whole, partial and dropped light frames, plus the
 * colours last shown. receive() sorts each report by its command byte: the light switch sets the
 * gate both frame kinds depend on, a mouse report is complete in itself, and a keyboard piece must
 * match the zone and packet wanted next. Colours gather in private buffers and reach the published
 * frames only with the last side packet, so a broken frame never shows.
 */
#include "virtuallightframes.h"

#include "protocol/lighting.h"
#include "protocol/mouselight.h"

namespace {

using protocol::LightFramePacket;

constexpr int kKeyPackets = 8;
constexpr int kFullLength = LightFramePacket::MaxLength; // 18 LEDs
constexpr int kLastKeyLength = 18;  // LEDs 126..131
constexpr int kMaxSidePackets = 4;  // 60 LEDs at most

} // namespace

void VirtualLightReceiver::receive(const unsigned char *r, qint64 timeNs)
{
    const int cmd = r[HidReport::CmdByte];
    if (cmd == protocol::LightSync::Command) {
        ++m_frames.syncCommands;
        const bool on = protocol::LightSync::decode(r).on;
        // A frame cut off by the switch counts as partial, not dropped, since its first report
        // came while the light was on.
        if (!on && m_inFrame)
            breakOff();
        m_frames.softwareLight = on;
        m_inStray = false;
        return;
    }
    if (cmd == protocol::MouseLightFramePacket::Command) {
        receiveMouseFrame(r, timeNs);
        return;
    }
    if (cmd != LightFramePacket::Command)
        return;

    const LightFramePacket piece = LightFramePacket::decode(r);
    const int zone = piece.zone;
    const int packet = piece.packet;
    const int length = piece.length;
    const bool starts = LightFramePacket::startsFrame(r);

    if (!m_frames.softwareLight) {
        if (starts)
            ++m_frames.dropped;
        return;
    }

    // Example: packets 0 to 2 arrive, 3 is lost, then 4 comes. breakOff() counts one partial,
    // m_inStray is set, and 5 onwards add no further count.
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

    // Key packets 0 to 6 carry 54 bytes and packet 7 carries 18: 7 * 54 + 18 = 396 = 132 keys * 3.
    // Side pieces must hold whole LEDs, hence the multiple of 3.
    const bool lengthOk = zone == LightFramePacket::KeyZone
                              ? length == (packet < kKeyPackets - 1 ? kFullLength : kLastKeyLength)
                              : length > 0 && length <= kFullLength && length % 3 == 0;
    if (!lengthOk) {
        breakOff();
        m_inStray = true;
        return;
    }
    // The length is checked: at most 54 colour bytes follow.
    const char *bytes = reinterpret_cast<const char *>(piece.colours);
    if (zone == LightFramePacket::KeyZone) {
        m_keys.append(bytes, length);
        m_zone = packet == kKeyPackets - 1 ? 1 : 0;
        m_packet = packet == kKeyPackets - 1 ? 0 : packet + 1;
        return;
    }
    m_side.append(bytes, length);
    // A side light of 20 LEDs sends 54 bytes and then 6; the short piece ends the frame. The
    // fourth packet ends it whatever its length.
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

void VirtualLightReceiver::receiveMouseFrame(const unsigned char *r, qint64 timeNs)
{
    using protocol::MouseLightFramePacket;
    if (!m_frames.softwareLight) {
        ++m_frames.mouseDropped;
        return;
    }
    const MouseLightFramePacket frame = MouseLightFramePacket::decode(r);
    if (frame.count != MouseLightFramePacket::Values || frame.packetIndex != 0) {
        ++m_frames.mousePartial;
        return;
    }
    ++m_frames.mouseWhole;
    m_frames.mouseWholeNs.append(timeNs);
    m_frames.mouseColors = QByteArray(reinterpret_cast<const char *>(frame.values), MouseLightFramePacket::Values);
}

double VirtualLightFrames::mouseFramesPerSecond() const
{
    if (mouseWholeNs.size() < 2)
        return 0.0;
    const qint64 spanNs = mouseWholeNs.last() - mouseWholeNs.first();
    // n frames span n - 1 intervals: 31 frames over one second give 30. Equal arrival times would
    // divide by zero, so they give 0.
    return spanNs > 0 ? (mouseWholeNs.size() - 1) * 1e9 / double(spanNs) : 0.0;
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
    // The open frame is forgotten without a count; if more of its reports follow, they count as
    // one partial in the new counts.
    m_inFrame = false;
    m_inStray = false;
}
