#pragma once

// The HID keyboard usages (usage page 7) the program itself presses or
// recognises: the eight modifiers, in the order of the modifier byte of a
// boot-keyboard state, and the keys of the shortcuts, the pasted text and
// the key filter.

namespace KeyUsage {

// Modifiers: usage LeftCtrl + i is bit i of the modifier byte.
constexpr int LeftCtrl = 0xE0;
constexpr int LeftShift = 0xE1;
constexpr int LeftAlt = 0xE2;
constexpr int LeftGui = 0xE3;
constexpr int RightCtrl = 0xE4;
constexpr int RightShift = 0xE5;
constexpr int RightAlt = 0xE6;
constexpr int RightGui = 0xE7;
constexpr int FirstModifier = LeftCtrl;
constexpr int LastModifier = RightGui;
constexpr int ModifierCount = 8;

constexpr bool isModifier(int usage)
{
    return usage >= FirstModifier && usage <= LastModifier;
}
// The bit of a modifier usage in the modifier byte.
constexpr unsigned char modifierBit(int usage)
{
    return static_cast<unsigned char>(1 << (usage - FirstModifier));
}
// Both GUI keys in the modifier byte.
constexpr unsigned char GuiBits = modifierBit(LeftGui) | modifierBit(RightGui);

// Letters and other keys.
constexpr int C = 0x06;
constexpr int D = 0x07;
constexpr int E = 0x08;
constexpr int F = 0x09;
constexpr int L = 0x0F;
constexpr int N = 0x11;
constexpr int P = 0x13;
constexpr int S = 0x16;
constexpr int V = 0x19;
constexpr int X = 0x1B;
constexpr int Tab = 0x2B;
constexpr int F4 = 0x3D;

} // namespace KeyUsage
