/*
 * Splits raw device reports into typed values and works out which keys or buttons changed between
 * two states. A byte array first goes through reportOf, and the decoders then read its fixed-size
 * result. The edge functions compare old and new state by bit or by membership and append to lists
 * sized for the largest possible change. The caller has to keep the last state and pass it back in
 * as the next call's "before".
 */
#include "inputreports.h"

#include "protocol/keyusages.h"

#include <algorithm>
#include <cstring>

namespace InputReports {

namespace {

// Bit i of a consumer group's bitmap byte: the key code its assignment is
// stored under.
const int kConsumerKeyCodes[ConsumerGroupCount][8] = {
    {128, 129, 127, 153, 154, 155, 64, 128},
    {1, 2, 4, 8, 16, 32, 64, 128},
    {1, 2, 215, 8, 16, 32, 64, 128},
};

// Slots are bytes 2 to 7, the end being exclusive; the modifier byte is left out so that its
// bitmap cannot pass for a usage.
constexpr int kFirstSlot = 2;
constexpr int kSlotEnd = 8;

// True when usage u is in the usage slots of state s before slot `end`.
bool slotsHold(const KeyState &s, unsigned char u, int end = kSlotEnd)
{
    for (int i = kFirstSlot; i < end; ++i) {
        if (s.bytes[i] == u)
            return true;
    }
    return false;
}

} // namespace

HidReport reportOf(const QByteArray &bytes)
{
    HidReport report;
    // The smaller length bounds the copy: 70 bytes give 64, 10 bytes give 10, an empty array none.
    memcpy(report.bytes, bytes.constData(), size_t(std::min<int>(bytes.size(), HidReport::Size)));
    return report;
}

Status statusOf(const HidReport &r)
{
    return Status::decode(r.data());
}

KeyState keyStateOf(const HidReport &report)
{
    static_assert(sizeof(KeyState::bytes) == protocol::KeyStateReport::StateLength, "one key state");
    KeyState s;
    memcpy(s.bytes, protocol::KeyStateReport::decode(report.data()).state, sizeof s.bytes);
    return s;
}

KeyEdges keyStateEdges(const KeyState &before, const KeyState &now)
{
    KeyEdges edges;
    const unsigned char was = before.bytes[0];
    const unsigned char is = now.bytes[0];
    for (int bit = 0; bit < 8; ++bit) {
        if (!(is & (1 << bit)) && (was & (1 << bit)))
            edges.append({KeyUsage::FirstModifier + bit, false});
    }
    // Slots are compared by membership, not position: {4, 5} to {5} releases only 4, although 5
    // has moved. The check of earlier slots drops repeats, so {4, 4} to {} gives one release.
    for (int i = kFirstSlot; i < kSlotEnd; ++i) {
        const unsigned char u = before.bytes[i];
        if (u != 0 && !slotsHold(now, u) && !slotsHold(before, u, i))
            edges.append({u, false});
    }
    for (int bit = 0; bit < 8; ++bit) {
        if ((is & (1 << bit)) && !(was & (1 << bit)))
            edges.append({KeyUsage::FirstModifier + bit, true});
    }
    for (int i = kFirstSlot; i < kSlotEnd; ++i) {
        const unsigned char u = now.bytes[i];
        if (u != 0 && !slotsHold(before, u) && !slotsHold(now, u, i))
            edges.append({u, true});
    }
    return edges;
}

unsigned char consumerGroupByte(const HidReport &report, int group)
{
    return group >= 1 && group <= ConsumerGroupCount
               ? report[protocol::ConsumerKeysReport::FirstGroupByte + group - 1]
               : 0;
}

int consumerKeyCode(int group, int bitIndex)
{
    // -1 cannot be mistaken for a table entry, as these are all positive.
    if (group < 1 || group > ConsumerGroupCount || bitIndex < 0 || bitIndex > 7)
        return -1;
    return kConsumerKeyCodes[group - 1][bitIndex];
}

unsigned char consumerBitOfKeyCode(int group, int keyCode)
{
    for (int i = 0; i < 8; ++i) {
        if (consumerKeyCode(group, i) == keyCode)
            return static_cast<unsigned char>(1 << i);
    }
    return 0;
}

ConsumerEdges consumerEdges(int group, unsigned char before, unsigned char now)
{
    ConsumerEdges edges;
    if (group < 1 || group > ConsumerGroupCount || now == before)
        return edges;
    // The first round collects presses, the second releases: 0x01 to 0x06 gives bits 1 and 2
    // pressed, then bit 0 released. A bit changes at most once, so eight entries suffice.
    for (int pressed = 1; pressed >= 0; --pressed) {
        for (int i = 0; i < 8; ++i) {
            const unsigned char bit = static_cast<unsigned char>(1 << i);
            const bool edge = pressed ? (now & bit) && !(before & bit) : !(now & bit) && (before & bit);
            if (edge)
                edges.append({group, bit, kConsumerKeyCodes[group - 1][i], pressed != 0});
        }
    }
    return edges;
}

ButtonEdges mouseButtonEdges(unsigned char before, unsigned char now)
{
    ButtonEdges edges;
    for (int pressed = 1; pressed >= 0; --pressed) {
        for (int i = 0; i < MouseButtonCount; ++i) {
            const int value = 1 << i;
            const bool edge = pressed ? (now & value) && !(before & value) : !(now & value) && (before & value);
            if (edge)
                edges.append({value, pressed != 0});
        }
    }
    return edges;
}

} // namespace InputReports
