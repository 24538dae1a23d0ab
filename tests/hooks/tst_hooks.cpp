/*
 * Runs a QtTest suite against a private Xvfb server: XInjector presses keys and moves the pointer
 * there, WindowsHookInterface captures the input, and a Recorder turns its signals into lists that
 * the tests compare with expected events. Some tests skip the server and call keyboardHookProc
 * directly, or send Qt events to widgets in this process. The held-key table, the installed state
 * and the registered receiver are static, so they outlive a single hook object; init() and
 * cleanup() therefore build and tear down a hook and its recorder around every test row. Injected
 * input arrives asynchronously, so a test has to wait for the expected number of records before it
 * reads lists or the table.
 */
#include "waiting.h"
#include "windowshookinterface.h"
#include "xinjector.h"
#include "xvfbserver.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// Kernel input codes of the keys the tests press.
enum InputCode {
    // For these keys the same number comes back as the scan value of the event: 30 is 0x1E for A,
    // 46 is 0x2E for C. That does not hold for dedicated keys such as Right, where code 106 gives
    // scan 0x4D.
    kA = 30, kB = 48, kC = 46, kQ = 16, kX = 45,
    kLeftCtrl = 29, kLeftAlt = 56, kNumLock = 69, kKeypad1 = 79,
};

// One keyboard signal, by value. flag is 1 for a press and 0 for a release; hookFlag is a bit word
// in which 1 marks an extended key, 32 that Alt is held and 128 a release. An extended release is
// thus 128 + 1 = 129.
struct KeyEvent
{
    int vk, scan, flag, hookFlag;
    // QCOMPARE needs this operator to compare single events and whole lists of them; all four
    // fields count, so a wrong flag bit fails a test even when the key is right.
    bool operator==(const KeyEvent &o) const
    {
        return vk == o.vk && scan == o.scan && flag == o.flag && hookFlag == o.hookFlag;
    }
};

// QCOMPARE finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// KeyEvent. The string is allocated on the heap and the test framework frees it. A press of A
// prints as {vk 0x41, scan 0x1e, flag 1, hookFlag 0}.
char *toString(const KeyEvent &e)
{
    return QTest::toString(QStringLiteral("{vk 0x%1, scan 0x%2, flag %3, hookFlag %4}")
                               .arg(e.vk, 0, 16).arg(e.scan, 0, 16).arg(e.flag).arg(e.hookFlag));
}

// Holds the fields taken out of an MSLLHOOKSTRUCT rather than a pointer to it, so a record can be
// read after the signal has returned.
struct MouseEvent
{
    int nCode;
    quint32 message;
    QPoint pt;
    quint32 mouseData;
};

// Records what a hook object signals; the mouse record is copied during the
// emission, the only time its address is valid.
class Recorder : public QObject
{
public:
    explicit Recorder(WindowsHookInterface *hook)
    {
        // Passing this as context ends the connection when the recorder is destroyed, so the
        // lambda cannot run on a dead object. It also ties the call to the recorder's thread: with
        // emitter and recorder in one thread the slot runs inside the emission, which the mouse
        // lambda below depends on.
        connect(hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX, this,
                [this](int vk, int scan, int flag, int hookFlag) { keys.append({vk, scan, flag, hookFlag}); });
        connect(hook, &WindowsHookInterface::sigMouseRecviveStream, this,
                [this](int nCode, WPARAM wParam, LPARAM lParam) {
                    const auto *ms = reinterpret_cast<const MSLLHOOKSTRUCT *>(lParam);
                    mouse.append({nCode, quint32(wParam), QPoint(ms->pt.x, ms->pt.y), ms->mouseData});
                });
    }
    // Tests place the pointer with moveTo, which adds WM_MOUSEMOVE records around the clicks;
    // dropping these leaves button and wheel events in their order of arrival.
    QList<MouseEvent> buttons() const
    {
        QList<MouseEvent> out;
        for (const MouseEvent &m : mouse) {
            if (m.message != WM_MOUSEMOVE)
                out.append(m);
        }
        return out;
    }
    void clear()
    {
        keys.clear();
        mouse.clear();
    }

    QList<KeyEvent> keys;
    QList<MouseEvent> mouse;
};

// Records the keys a widget receives.
class KeyProbe : public QWidget
{
public:
    // Qt key codes in order of arrival. The handlers below do not call the base class, so the
    // event stays accepted and is not handed on to a parent widget.
    QList<int> pressed, released;

protected:
    void keyPressEvent(QKeyEvent *e) override { pressed.append(e->key()); }
    void keyReleaseEvent(QKeyEvent *e) override { released.append(e->key()); }
};

// Drives the keyboard procedure directly, as the capture does.
LRESULT sendKey(quint32 vk, quint32 flags, quint32 scan = 0)
{
    // Time and extra info stay zero. The structure lives on the stack, so its address is good just
    // for the duration of the call.
    KBDLLHOOKSTRUCT kb{vk, scan, flags, 0, 0};
    // The message follows from the up bit alone: flags 33 goes in as WM_KEYDOWN, flags 160 as
    // WM_KEYUP. The result is the procedure's verdict, 1 for a key kept back and 0 for one let
    // through.
    return keyboardHookProc(HC_ACTION, (flags & LLKHF_UP) ? WM_KEYUP : WM_KEYDOWN,
                            reinterpret_cast<LPARAM>(&kb));
}

// Builds the expected content of the held-key table, one byte per key. Codes above 0x7F, such as
// 0xA2, may become negative as char, but the bit pattern is the same and the comparison holds.
QByteArray bytes(std::initializer_list<int> codes)
{
    QByteArray out;
    for (int c : codes)
        out.append(char(c));
    return out;
}

} // namespace

// QtTest runs the private slots in the order of their declaration and calls init() and cleanup()
// around each data row. A slot ending in _data is not a test itself but supplies the rows for the
// slot of the same name.
class TestHooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void withoutDisplayNothingStarts_data();
    void withoutDisplayNothingStarts();
    void keysAreTranslated_data();
    void keysAreTranslated();
    void altHeldSetsTheAltBit();
    void keypadFollowsNumLock_data();
    void keypadFollowsNumLock();
    void pressesAndReleasesKeepTheirOrder();
    void repeatOfHeldKeyIsNotSignalled();
    void releaseOfKeyPressedBeforeStart();
    void modeFourKeepsHeldKeys();
    void mouseButtonsAndWheel_data();
    void mouseButtonsAndWheel();
    void mouseMovesAreSignalledOneByOne();
    void lastConstructedObjectReceives();
    void restartDeliversOnlyCurrentEvents();
    void pressOrReleaseByFlagsWord_data();
    void pressOrReleaseByFlagsWord();
    void onlyPassKeysReachWidgets_data();
    void onlyPassKeysReachWidgets();
    void shortcutsAndTypingAreHeldBack();
    void heldKeyTableIsBounded();

private:
    // Presses and releases a key, waiting until both are signalled.
    void tap(Recorder &rec, int code);
    // A start in any mode but 4 empties the held-key table.
    void clearHeldKeys();

    XvfbServer m_xvfb;
    // Kept so that DISPLAY can be put back after a test has unset it or pointed it elsewhere.
    QByteArray m_display;
    XInjector m_inject;
    std::unique_ptr<WindowsHookInterface> m_hook;
    std::unique_ptr<Recorder> m_rec;
};

void TestHooks::initTestCase()
{
    // -terminate ends the server when the last client (this test) goes away.
    QVERIFY2(m_xvfb.start(QStringLiteral("1024x768x24"), {QStringLiteral("-terminate")}), "cannot start Xvfb");
    m_display = m_xvfb.display().toLatin1();
    // A failed check in initTestCase() keeps the test functions from running, so they can rely on
    // an open injector.
    QVERIFY(m_inject.open(m_display));
    // Held keys repeat only where a test asks for it.
    m_inject.setAutoRepeat(false);
    // QTEST_MAIN has created the QApplication before this point, so the new value matters for
    // later readers of DISPLAY, such as startHook(), and does not move the application to another
    // display.
    qputenv("DISPLAY", m_display);
}

void TestHooks::cleanupTestCase()
{
    // cleanup() normally leaves m_hook empty already. The order matters: the hook goes first, then
    // the injector's connection, and the server they depend on last.
    m_hook.reset();
    m_inject.close();
    m_xvfb.stop();
}

void TestHooks::init()
{
    qputenv("DISPLAY", m_display);
    // Constructing a hook object also registers it as the receiver of events, so each test begins
    // with its own object in that role. The recorder must follow, since it connects to this
    // object.
    m_hook = std::make_unique<WindowsHookInterface>();
    m_rec = std::make_unique<Recorder>(m_hook.get());
}

void TestHooks::cleanup()
{
    // A test may have stopped the capture itself; a second stop is allowed and again returns 1.
    // Stopping here also covers a test that left early on a failed check.
    if (m_hook)
        m_hook->stopHook();
    m_rec.reset();
    m_hook.reset();
    // The installed state is static and can be asked for without an object, so a capture left over
    // from one test shows up here instead of in the next one.
    QVERIFY(!WindowsHookInterface::isInstalled());
}

void TestHooks::tap(Recorder &rec, int code)
{
    // Counting from the current size lets a test tap several keys in a row. The key must not be in
    // the held-key table and no other key may be in flight: a press of a held key is not
    // signalled, and the wait for two more records would then time out.
    const int before = rec.keys.size();
    m_inject.key(code, true);
    m_inject.key(code, false);
    QTRY_COMPARE(rec.keys.size(), before + 2);
}

void TestHooks::clearHeldKeys()
{
    // The table is static and may carry keys over from earlier tests. The capture is stopped again
    // at once, so the caller can feed keyboardHookProc by hand without real input mixing in.
    QCOMPARE(m_hook->startHook(1), 1);
    m_hook->stopHook();
    QCOMPARE(WindowsHookInterface::heldKeys(), QByteArray());
}

void TestHooks::withoutDisplayNothingStarts_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<int>("errorCode");
    QTest::newRow("DISPLAY unset") << QByteArray() << 1;
    QTest::newRow("no server at the display") << QByteArray(":4987") << 1;
}

void TestHooks::withoutDisplayNothingStarts()
{
    QFETCH(QByteArray, display);
    QFETCH(int, errorCode);
    // The row with an empty name stands for a variable that does not exist, which differs from one
    // set to an empty value, hence the separate branch.
    if (display.isEmpty())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", display);

    // Both expectations must be set before the start that logs them. They are checks as well:
    // QtTest fails the test if an expected message does not appear.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Set keyboard Hook error, error code=%1").arg(errorCode)));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Input capture: ")));
    QCOMPARE(m_hook->startHook(1), 0);
    QVERIFY(!WindowsHookInterface::isInstalled());

    // A failure leaves nothing behind: once the display is there, the next
    // start really starts.
    qputenv("DISPLAY", m_display);
    QCOMPARE(m_hook->startHook(1), 1);
    QVERIFY(WindowsHookInterface::isInstalled());
    tap(*m_rec, kA);
    QCOMPARE(m_hook->stopHook(), 1);
    // Stopping with nothing installed reports success too, so callers need not track the state.
    QCOMPARE(m_hook->stopHook(), 1);
    QVERIFY(!WindowsHookInterface::isInstalled());
}

void TestHooks::keysAreTranslated_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("vk");
    QTest::addColumn<int>("scan");
    QTest::addColumn<int>("pressFlags");
    QTest::addColumn<int>("releaseFlags");

    QTest::newRow("A") << 30 << 0x41 << 0x1E << 0 << 128;
    QTest::newRow("1") << 2 << 0x31 << 0x02 << 0 << 128;
    QTest::newRow("Escape") << 1 << 0x1B << 0x01 << 0 << 128;
    QTest::newRow("Enter") << 28 << 0x0D << 0x1C << 0 << 128;
    // Shares vk 0x0D and scan 0x1C with the main Enter key; the extended bit is the one
    // difference, 1 against 0 on the press and 129 against 128 on the release.
    QTest::newRow("keypad Enter") << 96 << 0x0D << 0x1C << 1 << 129;
    QTest::newRow("keypad /") << 98 << 0x6F << 0x35 << 1 << 129;
    QTest::newRow("Right") << 106 << 0x27 << 0x4D << 1 << 129;
    QTest::newRow("Delete") << 111 << 0x2E << 0x53 << 1 << 129;
    QTest::newRow("Print Screen") << 99 << 0x2C << 0x37 << 1 << 129;
    // Pause and Num Lock both report scan 0x45. They are told apart by the virtual key, 0x13 or
    // 0x90, and by the extended bit, which Num Lock carries and Pause does not.
    QTest::newRow("Pause") << 119 << 0x13 << 0x45 << 0 << 128;
    QTest::newRow("Caps Lock") << 58 << 0x14 << 0x3A << 0 << 128;
    QTest::newRow("Num Lock") << 69 << 0x90 << 0x45 << 1 << 129;
    QTest::newRow("Scroll Lock") << 70 << 0x91 << 0x46 << 0 << 128;
    QTest::newRow("left Shift") << 42 << 0xA0 << 0x2A << 0 << 128;
    QTest::newRow("right Shift") << 54 << 0xA1 << 0x36 << 0 << 128;
    QTest::newRow("left Ctrl") << 29 << 0xA2 << 0x1D << 0 << 128;
    QTest::newRow("right Ctrl") << 97 << 0xA3 << 0x1D << 1 << 129;
    // Alt counts as held during its own press but no longer at its release: 32, then 128. The
    // right key adds the extended bit to both: 32 + 1 = 33, then 128 + 1 = 129.
    QTest::newRow("left Alt") << 56 << 0xA4 << 0x38 << 32 << 128;
    QTest::newRow("right Alt") << 100 << 0xA5 << 0x38 << 33 << 129;
    QTest::newRow("left Windows") << 125 << 0x5B << 0x5B << 1 << 129;
    QTest::newRow("Menu") << 127 << 0x5D << 0x5D << 1 << 129;
    QTest::newRow("F12") << 88 << 0x7B << 0x58 << 0 << 128;
    QTest::newRow("ISO key left of Z") << 86 << 0xE2 << 0x56 << 0 << 128;
    // Several keys share vk 0xFF, so the scan value has to identify them: 0x7D here, 0x79 and 0x70
    // in the next two rows. The last row of the table has no scan value either and reports 0.
    QTest::newRow("Yen") << 124 << 0xFF << 0x7D << 0 << 128;
    QTest::newRow("Henkan") << 92 << 0xFF << 0x79 << 0 << 128;
    QTest::newRow("Katakana/Hiragana") << 93 << 0xFF << 0x70 << 0 << 128;
    QTest::newRow("Muhenkan") << 94 << 0xEB << 0x7B << 0 << 128;
    QTest::newRow("Ro") << 89 << 0xC1 << 0x73 << 0 << 128;
    QTest::newRow("Volume up") << 115 << 0xAF << 0x30 << 1 << 129;
    QTest::newRow("key without a code") << 240 << 0xFF << 0 << 0 << 128;
}

void TestHooks::keysAreTranslated()
{
    QFETCH(int, code);
    QFETCH(int, vk);
    QFETCH(int, scan);
    QFETCH(int, pressFlags);
    QFETCH(int, releaseFlags);

    // Each row starts from the same lock state. The Num Lock row changes that state by its own
    // tap, which is why it is set again at the end, after the capture has stopped.
    m_inject.setNumLock(false);
    QCOMPARE(m_hook->startHook(1), 1);
    tap(*m_rec, code);
    const QList<KeyEvent> expected{{vk, scan, 1, pressFlags}, {vk, scan, 0, releaseFlags}};
    QCOMPARE(m_rec->keys, expected);
    QCOMPARE(WindowsHookInterface::heldKeys(), QByteArray());
    m_hook->stopHook();
    m_inject.setNumLock(false);
}

void TestHooks::altHeldSetsTheAltBit()
{
    QCOMPARE(m_hook->startHook(1), 1);
    m_inject.key(kLeftAlt, true);
    m_inject.key(kX, true);
    m_inject.key(kX, false);
    m_inject.key(kLeftAlt, false);
    QTRY_COMPARE(m_rec->keys.size(), 4);
    // X is code 45, scan 0x2D. While Alt is down its press carries 32 and its release 128 + 32 =
    // 160; the release of Alt itself is back to 128.
    const QList<KeyEvent> expected{
        {0xA4, 0x38, 1, 32}, {0x58, 0x2D, 1, 32}, {0x58, 0x2D, 0, 160}, {0xA4, 0x38, 0, 128}};
    QCOMPARE(m_rec->keys, expected);
}

void TestHooks::keypadFollowsNumLock_data()
{
    QTest::addColumn<bool>("numLock");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("vk");
    QTest::addColumn<int>("scan");

    // The lock state changes the virtual key and not the scan value: code 79 is scan 0x4F in both
    // rows, but vk 0x61 as a digit and 0x23 as End.
    QTest::newRow("1, Num Lock on") << true << int(kKeypad1) << 0x61 << 0x4F;
    QTest::newRow("1, Num Lock off: End") << false << int(kKeypad1) << 0x23 << 0x4F;
    QTest::newRow("0, Num Lock on") << true << 82 << 0x60 << 0x52;
    QTest::newRow("0, Num Lock off: Insert") << false << 82 << 0x2D << 0x52;
    QTest::newRow("., Num Lock on") << true << 83 << 0x6E << 0x53;
    QTest::newRow("., Num Lock off: Delete") << false << 83 << 0x2E << 0x53;
    QTest::newRow("5, Num Lock off: Clear") << false << 76 << 0x0C << 0x4C;
    QTest::newRow("+ either way") << true << 78 << 0x6B << 0x4E;
}

void TestHooks::keypadFollowsNumLock()
{
    QFETCH(bool, numLock);
    QFETCH(int, code);
    QFETCH(int, vk);
    QFETCH(int, scan);

    // Set before the capture starts, so that the recorded list holds just the two events of the
    // tapped key. The next check confirms that the server has taken the state over.
    m_inject.setNumLock(numLock);
    QCOMPARE(m_inject.numLockOn(), numLock);
    QCOMPARE(m_hook->startHook(1), 1);
    tap(*m_rec, code);
    // Keypad keys are not extended, unlike the dedicated keys.
    const QList<KeyEvent> expected{{vk, scan, 1, 0}, {vk, scan, 0, 128}};
    QCOMPARE(m_rec->keys, expected);
    m_hook->stopHook();
    m_inject.setNumLock(false);
}

void TestHooks::pressesAndReleasesKeepTheirOrder()
{
    // Ctrl+C, with Ctrl let go first: the table keeps the order in which
    // the keys went down and closes the gap of a released key.
    QCOMPARE(m_hook->startHook(1), 1);
    m_inject.key(kLeftCtrl, true);
    m_inject.key(kC, true);
    // The table changes as events are processed, not when they are injected, so it may be read
    // only once the matching signals have arrived.
    QTRY_COMPARE(m_rec->keys.size(), 2);
    QCOMPARE(WindowsHookInterface::heldKeys(), bytes({0xA2, 0x43}));
    m_inject.key(kLeftCtrl, false);
    QTRY_COMPARE(m_rec->keys.size(), 3);
    QCOMPARE(WindowsHookInterface::heldKeys(), bytes({0x43}));
    m_inject.key(kC, false);
    QTRY_COMPARE(m_rec->keys.size(), 4);
    QCOMPARE(WindowsHookInterface::heldKeys(), QByteArray());

    const QList<KeyEvent> expected{
        {0xA2, 0x1D, 1, 0}, {0x43, 0x2E, 1, 0}, {0xA2, 0x1D, 0, 128}, {0x43, 0x2E, 0, 128}};
    QCOMPARE(m_rec->keys, expected);
}

void TestHooks::repeatOfHeldKeyIsNotSignalled()
{
    // The server repeats a held key every 10 ms: only its first press and
    // its release are reported, and the table holds it once.
    m_inject.setAutoRepeat(true, 30, 10);
    QCOMPARE(m_hook->startHook(1), 1);
    m_inject.key(kA, true);
    // With a delay of 30 ms and a period of 10 ms this leaves time for roughly (300 - 30) / 10 =
    // 27 repeats, far more than a stray one.
    QTest::qWait(300);
    m_inject.key(kA, false);
    m_inject.setAutoRepeat(false);
    QTRY_COMPARE(m_rec->keys.size(), 2);
    // Events keep their order, so a surplus event of A would be recorded ahead of those of B and
    // spoil the comparison below.
    tap(*m_rec, kB);

    const QList<KeyEvent> expected{
        {0x41, 0x1E, 1, 0}, {0x41, 0x1E, 0, 128}, {0x42, 0x30, 1, 0}, {0x42, 0x30, 0, 128}};
    QCOMPARE(m_rec->keys, expected);
    QCOMPARE(WindowsHookInterface::heldKeys(), QByteArray());
}

void TestHooks::releaseOfKeyPressedBeforeStart()
{
    // This press happens with no capture installed, so Q never enters the table. Its release must
    // be signalled all the same, and must not disturb the empty table.
    m_inject.key(kQ, true);
    QCOMPARE(m_hook->startHook(1), 1);
    m_inject.key(kQ, false);
    QTRY_COMPARE(m_rec->keys.size(), 1);
    QCOMPARE(m_rec->keys.first(), (KeyEvent{0x51, 0x10, 0, 128}));
    QCOMPARE(WindowsHookInterface::heldKeys(), QByteArray());
    tap(*m_rec, kB);
}

void TestHooks::modeFourKeepsHeldKeys()
{
    QCOMPARE(m_hook->startHook(1), 1);
    m_inject.key(kA, true);
    QTRY_COMPARE(m_rec->keys.size(), 1);
    m_hook->stopHook();
    m_inject.key(kA, false); // unobserved

    // Mode 4 keeps the table: A still counts as held, so its next press
    // passes unreported; its release is reported and clears the entry.
    QCOMPARE(m_hook->startHook(4), 1);
    QCOMPARE(WindowsHookInterface::heldKeys(), bytes({0x41}));
    m_inject.key(kA, true);
    // B shows that A's second press was swallowed: the list goes from A's first press at index 0
    // straight to B's press at index 1, followed by A's release at index 2.
    m_inject.key(kB, true);
    m_inject.key(kA, false);
    QTRY_COMPARE(m_rec->keys.size(), 3);
    QCOMPARE(m_rec->keys[1], (KeyEvent{0x42, 0x30, 1, 0}));
    QCOMPARE(m_rec->keys[2], (KeyEvent{0x41, 0x1E, 0, 128}));
    QCOMPARE(WindowsHookInterface::heldKeys(), bytes({0x42}));
    m_hook->stopHook();
    m_inject.key(kB, false);

    // Any other mode starts afresh.
    m_inject.key(kA, true);
    QCOMPARE(m_hook->startHook(2), 1);
    QCOMPARE(WindowsHookInterface::heldKeys(), QByteArray());
    m_inject.key(kA, false);
    m_inject.key(kA, true);
    m_inject.key(kA, false);
    // Three records come from the two earlier captures, and B's release fell between captures and
    // left none. The three events of A after this start make six, and mid(3) picks them out.
    QTRY_COMPARE(m_rec->keys.size(), 6);
    const QList<KeyEvent> tail{{0x41, 0x1E, 0, 128}, {0x41, 0x1E, 1, 0}, {0x41, 0x1E, 0, 128}};
    QCOMPARE(m_rec->keys.mid(3), tail);
    QCOMPARE(WindowsHookInterface::heldKeys(), QByteArray());
}

void TestHooks::mouseButtonsAndWheel_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<quint32>("downMessage");
    QTest::addColumn<quint32>("upMessage"); // 0: the release is not reported
    QTest::addColumn<quint32>("mouseData");

    QTest::newRow("left") << 1 << quint32(WM_LBUTTONDOWN) << quint32(WM_LBUTTONUP) << 0u;
    QTest::newRow("middle") << 2 << quint32(WM_MBUTTONDOWN) << quint32(WM_MBUTTONUP) << 0u;
    QTest::newRow("right") << 3 << quint32(WM_RBUTTONDOWN) << quint32(WM_RBUTTONUP) << 0u;
    // For the extra buttons the high word of mouseData names the button: 1 for back, 2 for
    // forward. It is the same on press and release.
    QTest::newRow("back") << 8 << quint32(WM_XBUTTONDOWN) << quint32(WM_XBUTTONUP) << 0x00010000u;
    QTest::newRow("forward") << 9 << quint32(WM_XBUTTONDOWN) << quint32(WM_XBUTTONUP) << 0x00020000u;
    // For wheel messages the high word is a signed distance: 0x0078 is 120, one notch up or to the
    // right, and 0xFF88 is -120, one notch down or to the left.
    QTest::newRow("wheel up") << 4 << quint32(WM_MOUSEWHEEL) << 0u << 0x00780000u;
    QTest::newRow("wheel down") << 5 << quint32(WM_MOUSEWHEEL) << 0u << 0xFF880000u;
    QTest::newRow("wheel left") << 6 << quint32(WM_MOUSEHWHEEL) << 0u << 0xFF880000u;
    QTest::newRow("wheel right") << 7 << quint32(WM_MOUSEHWHEEL) << 0u << 0x00780000u;
}

void TestHooks::mouseButtonsAndWheel()
{
    QFETCH(int, button);
    QFETCH(quint32, downMessage);
    QFETCH(quint32, upMessage);
    QFETCH(quint32, mouseData);

    // Each button gets its own position, (41, 70) for the left one and (49, 70) for forward, so a
    // position left from another row cannot match.
    const QPoint at(40 + button, 70);
    m_inject.moveTo(at.x(), at.y());
    QCOMPARE(m_hook->startHook(1), 1);
    m_inject.button(button, true);
    m_inject.button(button, false);
    m_inject.moveTo(500, 500); // marks the end
    // The final move was injected last, so once it is recorded the button events before it have
    // arrived as well. This makes the absence of a wheel release provable without a fixed delay.
    QTRY_VERIFY(!m_rec->mouse.isEmpty() && m_rec->mouse.last().pt == QPoint(500, 500));

    const QList<MouseEvent> got = m_rec->buttons();
    QCOMPARE(got.size(), upMessage ? 2 : 1);
    QCOMPARE(got[0].nCode, HC_ACTION);
    QCOMPARE(got[0].message, downMessage);
    QCOMPARE(got[0].pt, at);
    QCOMPARE(got[0].mouseData, mouseData);
    if (upMessage) {
        QCOMPARE(got[1].message, upMessage);
        QCOMPARE(got[1].mouseData, mouseData);
    }
    // Mouse events never touch the key table.
    QVERIFY(m_rec->keys.isEmpty());
}

void TestHooks::mouseMovesAreSignalledOneByOne()
{
    m_inject.moveTo(10, 10);
    QCOMPARE(m_hook->startHook(3), 1);
    // The second step is a single pixel to the right. Merging it with a neighbour would leave
    // fewer than three records and fail the size check.
    const QList<QPoint> path{{100, 200}, {101, 200}, {300, 400}};
    for (const QPoint &p : path)
        m_inject.moveTo(p.x(), p.y());
    QTRY_COMPARE(m_rec->mouse.size(), path.size());
    for (int i = 0; i < path.size(); ++i) {
        QCOMPARE(m_rec->mouse[i].message, quint32(WM_MOUSEMOVE));
        QCOMPARE(m_rec->mouse[i].pt, path[i]);
    }
    // Observed, not taken: the pointer still moved.
    QCOMPARE(m_inject.pointer(), path.last());
}

void TestHooks::lastConstructedObjectReceives()
{
    // init() has already built m_hook, so this object is the later one and takes over as receiver.
    auto second = std::make_unique<WindowsHookInterface>();
    Recorder secondRec(second.get());
    QCOMPARE(WindowsHookInterface::registeredReceiver(), second.get());

    // The first object installs; the second, constructed later, receives.
    QCOMPARE(m_hook->startHook(1), 1);
    tap(secondRec, kA);
    QVERIFY(m_rec->keys.isEmpty());

    // A destroyed receiver is forgotten: events then reach nobody, and the
    // table still follows them.
    second.reset();
    QCOMPARE(WindowsHookInterface::registeredReceiver(), nullptr);
    m_inject.key(kB, true);
    // With no receiver there is no signal to wait for; the static table is the visible trace that
    // the capture still works.
    QTRY_COMPARE(WindowsHookInterface::heldKeys(), bytes({0x42}));
    m_inject.key(kB, false);
    QTRY_COMPARE(WindowsHookInterface::heldKeys(), QByteArray());

    // Created while the capture installed by m_hook is running. It receives events without a
    // startHook() of its own, since installing and receiving are separate roles.
    WindowsHookInterface third;
    Recorder thirdRec(&third);
    tap(thirdRec, kC);
    QCOMPARE(thirdRec.keys.first().vk, 0x43);
    QVERIFY(m_rec->keys.isEmpty());
    m_hook->stopHook();
}

void TestHooks::restartDeliversOnlyCurrentEvents()
{
    QCOMPARE(m_hook->startHook(1), 1);
    tap(*m_rec, kA);
    m_hook->stopHook();
    m_rec->clear();
    m_inject.key(kB, true); // not observed: nothing is installed
    m_inject.key(kB, false);

    // Quick restarts with keys in flight neither hang nor leave keys
    // behind. Events captured but not yet delivered when the capture is
    // removed are dropped: after the stop, and in the next capture.
    auto restarts = [this] {
        // Nothing here waits between injecting and stopping, so each round can leave captured
        // events undelivered. The lambda must return void, because a failed QCOMPARE leaves it by
        // a bare return.
        for (int i = 0; i < 15; ++i) {
            QCOMPARE(m_hook->startHook(1), 1);
            m_inject.key(kX, true);
            m_inject.key(kX, false);
            QCOMPARE(m_hook->stopHook(), 1);
        }
    };
    restarts();
    // Runs the event loop, giving a late delivery from the stopped captures the chance to show up
    // before the list is checked.
    QTest::qWait(100);
    QVERIFY(m_rec->keys.isEmpty());

    restarts();
    // This capture stays installed, so a leftover X from the rounds before would now find a
    // receiver and appear in the list or in the table.
    QCOMPARE(m_hook->startHook(1), 1);
    QTest::qWait(100);
    QVERIFY(m_rec->keys.isEmpty());
    QCOMPARE(WindowsHookInterface::heldKeys(), QByteArray());

    tap(*m_rec, kC);
    const QList<KeyEvent> expected{{0x43, 0x2E, 1, 0}, {0x43, 0x2E, 0, 128}};
    QCOMPARE(m_rec->keys, expected);
}

void TestHooks::pressOrReleaseByFlagsWord_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<int>("flag");

    QTest::newRow("plain press") << 0u << 1;
    QTest::newRow("extended press") << 1u << 1;
    QTest::newRow("Alt held") << 32u << 1;
    QTest::newRow("Alt held, extended") << 33u << 1;
    QTest::newRow("injected press") << 16u << 1;
    QTest::newRow("injected extended press") << 17u << 1;
    // Bits combine freely: 48 is 32 for Alt plus 16 for injected, and the next row's 18 is 16 plus
    // 2. None of them includes 128, so both are presses.
    QTest::newRow("injected press, Alt held") << 48u << 1;
    QTest::newRow("lower-integrity injected press") << 18u << 1;
    QTest::newRow("plain release") << 128u << 0;
    QTest::newRow("extended release") << 129u << 0;
    QTest::newRow("injected release") << 144u << 0;
    QTest::newRow("release, Alt held") << 160u << 0;
}

void TestHooks::pressOrReleaseByFlagsWord()
{
    // The up bit alone tells a release; an injected press is a press.
    QFETCH(quint32, flags);
    QFETCH(int, flag);
    clearHeldKeys();
    QSignalSpy spy(m_hook.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX);

    sendKey(0x41, flags, 0x1E);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0], (QVariantList{0x41, 0x1E, flag, int(flags)}));
    QCOMPARE(WindowsHookInterface::heldKeys(), flag ? bytes({0x41}) : QByteArray());
    // For a press row this releases the held key. For a release row nothing is held, yet the event
    // is signalled too, so the spy stands at two in both cases when it is checked below.
    sendKey(0x41, LLKHF_UP);
    QCOMPARE(WindowsHookInterface::heldKeys(), QByteArray());

    // Anything but HC_ACTION is not an event to look at.
    KBDLLHOOKSTRUCT kb{0x42, 0x30, 0, 0, 0};
    QCOMPARE(keyboardHookProc(1, WM_KEYDOWN, reinterpret_cast<LPARAM>(&kb)), LRESULT(0));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(WindowsHookInterface::heldKeys(), QByteArray());
}

void TestHooks::onlyPassKeysReachWidgets_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<quint32>("vk");
    QTest::addColumn<bool>("passes");

    QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << 0x14u << true;
    QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << 0x90u << true;
    QTest::newRow("Scroll Lock") << int(Qt::Key_ScrollLock) << 0x91u << true;
    QTest::newRow("left Ctrl") << int(Qt::Key_Control) << 0xA2u << true;
    QTest::newRow("right Ctrl") << int(Qt::Key_Control) << 0xA3u << true;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << 0xA0u << false;
    QTest::newRow("Alt") << int(Qt::Key_Alt) << 0xA4u << false;
    QTest::newRow("Windows key") << int(Qt::Key_Meta) << 0x5Bu << false;
    QTest::newRow("A") << int(Qt::Key_A) << 0x41u << false;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0x09u << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0x1Bu << false;
}

void TestHooks::onlyPassKeysReachWidgets()
{
    QFETCH(int, qtKey);
    QFETCH(quint32, vk);
    QFETCH(bool, passes);
    clearHeldKeys();

    // The keyboard procedure's verdict: 1 keeps the key back.
    const LRESULT kept = passes ? 0 : 1;
    // For A the three calls give 1, 0, 1: press kept back, repeat let through, release kept back.
    // For Caps Lock the result is 0 throughout.
    QCOMPARE(sendKey(vk, 0), kept);
    QCOMPARE(sendKey(vk, 0), LRESULT(0)); // a repeat always passes
    QCOMPARE(sendKey(vk, LLKHF_UP), kept);

    // The program's own widgets see the same.
    KeyProbe probe;
    probe.setFocusPolicy(Qt::StrongFocus);
    probe.show();
    probe.activateWindow();
    // The key events below go to the probe through Qt rather than the X server, and the window is
    // made active first so that focus matches normal use.
    QVERIFY(QTest::qWaitForWindowActive(&probe));
    probe.setFocus();

    QCOMPARE(m_hook->startHook(2), 1);
    QTest::keyPress(&probe, Qt::Key(qtKey));
    QTest::keyRelease(&probe, Qt::Key(qtKey));
    QCOMPARE(probe.pressed, passes ? QList<int>{qtKey} : QList<int>{});
    QCOMPARE(probe.released, passes ? QList<int>{qtKey} : QList<int>{});

    m_hook->stopHook();
    probe.pressed.clear();
    // The same press now arrives whichever row is tested, which shows that the capture, not the
    // probe's focus or setup, kept it away before.
    QTest::keyPress(&probe, Qt::Key(qtKey));
    QCOMPARE(probe.pressed, QList<int>{qtKey});
}

void TestHooks::shortcutsAndTypingAreHeldBack()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QLineEdit(QStringLiteral("abc"));
    layout->addWidget(edit);
    QAction action(&window);
    action.setShortcut(QKeySequence(Qt::CTRL + Qt::Key_K));
    window.addAction(&action);
    QSignalSpy triggered(&action, &QAction::triggered);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();

    QCOMPARE(m_hook->startHook(3), 1);
    QTest::keyClicks(edit, QStringLiteral("xy"));
    // Control may pass, but K is held back, so the shortcut never completes. The Backspace that
    // follows would shorten the text to "ab" if it got through.
    QTest::keyClick(edit, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("abc"));
    QCOMPARE(triggered.count(), 0);

    m_hook->stopHook();
    QTest::keyClicks(edit, QStringLiteral("xy"));
    QTest::keyClick(edit, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("abcxy"));
    QCOMPARE(triggered.count(), 1);
}

void TestHooks::heldKeyTableIsBounded()
{
    clearHeldKeys();
    QSignalSpy spy(m_hook.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX);

    QByteArray full;
    // Distinct codes fill the table in ascending order. The capacity has to stay below 0xC8, or
    // the extra key used next would already be in the table and count as a repeat.
    for (int vk = 1; vk <= WindowsHookInterface::kHeldKeyCapacity; ++vk) {
        sendKey(quint32(vk), 0);
        full.append(char(vk));
    }
    QCOMPARE(WindowsHookInterface::heldKeys(), full);
    spy.clear();

    // No room: the press is still reported and kept back, only not
    // remembered; its release is reported and the table stays whole.
    QCOMPARE(sendKey(0xC8, 0), LRESULT(1));
    QCOMPARE(sendKey(0xC8, 0), LRESULT(1)); // not remembered, so not a repeat
    QCOMPARE(sendKey(0xC8, LLKHF_UP), LRESULT(1));
    // Two presses and one release give three signals. Index 2 of a signal's arguments is flag, so
    // 1 and 0 confirm that the first was a press and the last a release.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy[0][2].toInt(), 1);
    QCOMPARE(spy[2][2].toInt(), 0);
    QCOMPARE(WindowsHookInterface::heldKeys(), full);

    // A code beyond a byte is never stored, so it can never stay behind.
    for (quint32 flags : {0u, 0u, LLKHF_UP})
        sendKey(0x1C8, flags);
    // Three more signals arrive although nothing is stored. The low byte of 0x1C8 is 0xC8, so
    // cutting the code down to a byte would confuse it with a different key.
    QCOMPARE(spy.count(), 6);
    QCOMPARE(WindowsHookInterface::heldKeys(), full);

    // Releasing frees the entries again; nothing is left over.
    for (int vk = WindowsHookInterface::kHeldKeyCapacity; vk >= 1; --vk)
        sendKey(quint32(vk), LLKHF_UP);
    QCOMPARE(WindowsHookInterface::heldKeys(), QByteArray());
    // The key that found no room before is stored now, so the released entries can be used again.
    sendKey(0xC8, 0);
    QCOMPARE(WindowsHookInterface::heldKeys(), bytes({0xC8}));
    sendKey(0xC8, LLKHF_UP);
    QCOMPARE(WindowsHookInterface::heldKeys(), QByteArray());
}

// Creates the QApplication that the widgets need and then runs the slots. The moc output is
// included afterwards because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestHooks)
#include "tst_hooks.moc"
