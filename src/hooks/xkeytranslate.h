#pragma once

#include <QtGlobal>

// Translation of X11 input events into the codes of the low-level hook
// interface: virtual-key codes, set-1 scan codes and LLKHF_ flag words for
// keys, WM_ messages and wheel/X-button data for the mouse.
//
// Keys are translated by position: the X key code (the kernel's input code
// plus 8, as every evdev/libinput server and Xvfb use them) selects the key
// of a US layout, whatever keymap the X server has loaded. The stored
// assignments and macros name physical keys, so the position is what counts.
namespace XKeyTranslate {

struct Key
{
    quint32 vk = 0;
    quint32 scan = 0;
    quint32 flags = 0;
};

// keycode: the X key code; press: KeyPress rather than KeyRelease;
// numLock: Num Lock is on (keypad keys then give the digit codes);
// altHeld: an Alt key was down before this event.
// A key without a virtual-key code gives 0xFF and scan code 0.
Key translateKey(int keycode, bool press, bool numLock, bool altHeld);

// True for the key codes of the two Alt keys.
bool isAltKeycode(int keycode);

struct Mouse
{
    quint32 message = 0;
    quint32 mouseData = 0;
};

// X pointer button (1 left, 2 middle, 3 right, 4/5 wheel up/down, 6/7 wheel
// left/right, 8/9 back/forward). Returns false for events without a message:
// the releases of the wheel "buttons" and buttons above 9.
bool translateButton(int button, bool press, Mouse *out);

} // namespace XKeyTranslate
