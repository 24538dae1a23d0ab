/*
 * Sends fake key, button and motion events to an X server and reads pointer and lock state back.
 * Apart from close(), the calls use the connection unchecked, so open() must have returned true
 * first. Those that change something end in XSync, so the server has handled the request by the
 * time they return, though other clients may not have seen the event yet.
 */
#include "xinjector.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

namespace {
Display *dpy(void *p) { return static_cast<Display *>(p); }
constexpr int kKeycodeOffset = 8;
constexpr int kNumLockCode = 69;
} // namespace

XInjector::~XInjector()
{
    close();
}

bool XInjector::open(const QByteArray &displayName)
{
    close();
    m_display = XOpenDisplay(displayName.constData());
    int event = 0, error = 0, major = 0, minor = 0;
    // Without the XTest extension the connection is dropped again, and the null pointer makes
    // open() return false.
    if (m_display && !XTestQueryExtension(dpy(m_display), &event, &error, &major, &minor))
        close();
    return m_display != nullptr;
}

void XInjector::close()
{
    if (m_display)
        XCloseDisplay(dpy(m_display));
    // Lets the destructor or a second close() run without closing the display twice.
    m_display = nullptr;
}

void XInjector::key(int inputCode, bool down)
{
    // Num Lock's input code 69, for example, goes out as X key code 77.
    XTestFakeKeyEvent(dpy(m_display), inputCode + kKeycodeOffset, down, CurrentTime);
    XSync(dpy(m_display), False);
}

void XInjector::button(int button, bool down)
{
    XTestFakeButtonEvent(dpy(m_display), button, down, CurrentTime);
    XSync(dpy(m_display), False);
}

void XInjector::moveTo(int x, int y)
{
    // Screen -1 means the screen the pointer is on.
    XTestFakeMotionEvent(dpy(m_display), -1, x, y, CurrentTime);
    XSync(dpy(m_display), False);
}

QPoint XInjector::pointer() const
{
    Window root, child;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned mask = 0;
    XQueryPointer(dpy(m_display), DefaultRootWindow(dpy(m_display)), &root, &child, &rootX, &rootY,
                  &winX, &winY, &mask);
    return QPoint(rootX, rootY);
}

void XInjector::setAutoRepeat(bool on, int delayMs, int intervalMs)
{
    if (on) {
        XkbSetAutoRepeatRate(dpy(m_display), XkbUseCoreKbd, unsigned(delayMs), unsigned(intervalMs));
        XAutoRepeatOn(dpy(m_display));
    } else {
        XAutoRepeatOff(dpy(m_display));
    }
    XSync(dpy(m_display), False);
}

bool XInjector::numLockOn() const
{
    XkbStateRec state;
    XkbGetState(dpy(m_display), XkbUseCoreKbd, &state);
    // The keymap decides which modifier bit Num Lock has; with none the mask is 0 and the result
    // false.
    const unsigned mask = XkbKeysymToModifiers(dpy(m_display), XK_Num_Lock);
    return (state.locked_mods & mask) != 0;
}

void XInjector::setNumLock(bool on)
{
    // The key toggles, so pressing it in the wanted state would undo that state.
    if (numLockOn() == on)
        return;
    key(kNumLockCode, true);
    key(kNumLockCode, false);
}
