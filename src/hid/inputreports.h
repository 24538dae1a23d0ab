#pragma once

// The devices' input reports decoded into typed events: pure functions of a
// 64-byte report, and of the previous state where edges are wanted (previous
// state in, edges out). They keep no state and send nothing.
//   0x01 status         statusOf
//   0x04 key state      keyStateOf, keyStateEdges
//   0x06 consumer keys  consumerGroupByte, consumerEdges
//   0x40 mouse buttons  mouseButtonEdges

#include "hidreport.h"
#include "protocol/handshake.h"
#include "protocol/keyreports.h"

#include <QByteArray>

#include <array>

namespace InputReports {

// A report as the transport hands it over, cut or zero-padded to 64 bytes.
HidReport reportOf(const QByteArray &bytes);

// A list of edges of fixed capacity: decoding allocates nothing.
template<class Edge, int Capacity>
class EdgeList
{
public:
    void append(const Edge &edge) { m_items[size_t(m_count++)] = edge; }
    int size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    const Edge &at(int i) const { return m_items[size_t(i)]; }
    const Edge *begin() const { return m_items.data(); }
    const Edge *end() const { return m_items.data() + m_count; }

private:
    std::array<Edge, Capacity> m_items{};
    int m_count = 0;
};

// ---- 0x01 device status -------------------------------------------------------------

// A report without payload length carries no status (present false).
using Status = protocol::DeviceStatus;
Status statusOf(const HidReport &report);

// ---- 0x04 key states ----------------------------------------------------------------

// A boot-keyboard state: byte 0 modifier bits (bit i = usage 0xE0 + i),
// byte 1 reserved, bytes 2 to 7 key usages (0 an empty slot).
struct KeyState
{
    unsigned char bytes[8] = {};
};
KeyState keyStateOf(const HidReport &report);

struct KeyEdge
{
    int usage = 0;
    bool pressed = false;
};
using KeyEdges = EdgeList<KeyEdge, 2 * (8 + 6)>;
// The edges from one state to the next: modifier releases, usage releases,
// modifier presses, usage presses, each in bit or slot order. Releases come
// first, so that a full keyboard that lets one key go and takes another in
// the same report finds the slot free. A usage listed twice in one state is
// one key, pressed and released once.
KeyEdges keyStateEdges(const KeyState &before, const KeyState &now);

// ---- 0x06 consumer keys -------------------------------------------------------------

constexpr int ConsumerGroupCount = protocol::ConsumerKeysReport::GroupCount;

// The bitmap byte of consumer group 1 to 3.
unsigned char consumerGroupByte(const HidReport &report, int group);
// The key code the assignment of bit i (0 to 7) of a group is stored under.
// Group 1 lists 128 twice (bits 0 and 7).
int consumerKeyCode(int group, int bitIndex);
// The bit of the first position of a key code in a group's table; 0 when
// the group does not list it.
unsigned char consumerBitOfKeyCode(int group, int keyCode);

struct ConsumerEdge
{
    int group = 0;
    unsigned char bit = 0;
    int keyCode = 0;
    bool pressed = false;
};
using ConsumerEdges = EdgeList<ConsumerEdge, 8>;
// The edges of one group's bitmap: presses, then releases, in bit order.
ConsumerEdges consumerEdges(int group, unsigned char before, unsigned char now);

// ---- 0x40 mouse buttons -------------------------------------------------------------

// The positions of the button byte and the wheel: protocol::MouseStateReport.
// Button values 1 to 32 (bits 0 to 5); 32 is the DPI key.
constexpr int MouseButtonCount = 6;
constexpr int DpiKey = 32;

struct ButtonEdge
{
    int button = 0; // value 1, 2, 4, 8, 16 or 32
    bool pressed = false;
};
using ButtonEdges = EdgeList<ButtonEdge, 2 * MouseButtonCount>;
// The edges from one button byte to the next: presses, then releases, in
// bit order; bits 6 and 7 are no buttons.
ButtonEdges mouseButtonEdges(unsigned char before, unsigned char now);

} // namespace InputReports
