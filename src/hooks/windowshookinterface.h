#pragma once

#include "winhooktypes.h"

#include <QByteArray>
#include <QObject>

// Every keyboard and mouse event of the desktop, for as long as a page needs
// them (macro recording, key capture).
//
// The capture is process-wide: however many objects exist, there is one
// capture and one receiver, the object constructed last. Events are observed
// on the X display through the RECORD extension on a thread of its own and
// reach the receiver on the GUI thread. Nothing is grabbed, so other
// applications still receive every key; within this program, while the
// capture is installed, every key except Caps Lock, Num Lock, Scroll Lock and
// the two Ctrl keys is kept away from the widgets and arrives only through
// sigKeyboardRecviveStreamEX.
//
// All operations belong to the GUI thread.
class WindowsHookInterface : public QObject
{
    Q_OBJECT
public:
    // Registers this object as the receiver of all events, replacing the
    // one registered before.
    explicit WindowsHookInterface(QObject *parent = nullptr);
    // Unregisters the object if it is still the receiver; the capture itself
    // stays as it is.
    ~WindowsHookInterface() override;

    // Empties the held-key table unless mode is 4, then installs the
    // capture. Returns 1 when it runs, 0 when it cannot start.
    int startHook(int mode);
    // Removes the capture; always 1.
    int stopHook();
    // Returns 1 at once when the capture runs already; otherwise starts it
    // and returns 1, or writes "Set keyboard Hook error, error code=<n>" to
    // the debug output and returns 0 (nothing stays installed then).
    int installHook();
    // Removes the capture when installed; always 1. The held-key table is
    // left as it is.
    int uninstallHook();

    static constexpr int kHeldKeyCapacity = 128;

    // Where installHook takes its events from. Desktop: the X display's
    // RECORD extension. Injected: no X connection; the capture counts as
    // installed and events come only through keyboardHookProc and
    // mouseHookProc (tests, benchmarks). Unavailable: installing fails, as on
    // a display without RECORD.
    enum class CaptureSource { Desktop, Injected, Unavailable };
    static void setCaptureSource(CaptureSource source);

    // The time stamp (milliseconds, wrapping at 32 bits) of the key event
    // being delivered through sigKeyboardRecviveStreamEX: the time the
    // event happened, not when the receiver runs.
    static quint32 deliveredKeyTime();

    // The held-key table: the virtual-key codes of the keys down, in the
    // order they went down.
    static QByteArray heldKeys();
    // The object that receives the events (null when none is registered).
    static QObject *registeredReceiver();
    static bool isInstalled();

signals:
    // Declared for the pages written against it; never emitted.
    void sigKeyboardRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);
    // A key press (flag 1) or release (flag 0); repeats of a held key are
    // not reported. hookFlag is the LLKHF_ flags word of the event.
    void sigKeyboardRecviveStreamEX(int keyCode, int scCode, int flag, int hookFlag);
    // Every mouse event: nCode is HC_ACTION, wParam the WM_ message, lParam
    // the address of an MSLLHOOKSTRUCT valid only during the emission.
    void sigMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);
};

// The procedures every captured event goes through on the GUI thread.
// lParam is the address of a KBDLLHOOKSTRUCT or an MSLLHOOKSTRUCT. The
// keyboard procedure updates the held-key table, signals the receiver and
// returns 1 when the key is one the program keeps from its widgets, 0 when
// it passes (the five pass keys, repeats of a held key, nCode other than
// HC_ACTION). The mouse procedure signals and returns 0.
LRESULT keyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam);
LRESULT mouseHookProc(int nCode, WPARAM wParam, LPARAM lParam);
