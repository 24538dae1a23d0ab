// The macro player, end to end: a key assigned a macro is pressed at the
// virtual keyboard, the macro thread plays the profile's bound copy, and the
// reports the keyboard receives are compared. Where a test needs a macro to
// be still playing, or a stop to cut a wait short, the step waits an hour:
// longer than any test may run, so nothing the test does comes too late, and
// a stop that waited the step out would never return.

#include "keyscript.h"
#include "playmacrothread.h"

#include <sys/resource.h>

using namespace keyscript;
using testsupport::waitUntil;

Q_DECLARE_METATYPE(QList<MacroStepInfo>)

namespace {

const char *const kNone = "K0000000000000000";
const char *const kB = "K00000b0000000000"; // usage 0x0B pressed
const char *const kBB = "K00000b0b00000000"; // pressed by two macros at once
const char *const kMouseNone = "M0000";
constexpr int kMacroKey = 4;
constexpr int kMacro = 7;
constexpr int kHourMs = 60 * 60 * 1000;

double cpuSeconds()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

} // namespace

class TestMacroPlayer : public QObject
{
    Q_OBJECT

    void assignMacro(KeyboardRig &rig, int mode, int repeat, int key = kMacroKey, int macro = kMacro)
    {
        rig.assign({key, 1, QByteArray::number(macro), mode, repeat});
    }
    static bool allGone(KeyboardRig &rig)
    {
        return waitUntil([&] { return rig.link->liveMacroThreadCount() == 0; });
    }

private slots:
    void stepDecoding_data()
    {
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("keyCode");
        QTest::addColumn<QString>("explain");
        QTest::addColumn<int>("wait");
        QTest::addColumn<int>("sendType");
        QTest::addColumn<int>("keyDec");
        QTest::addColumn<int>("keyFlags");
        QTest::newRow("key down, delay 0 waits 10") << "0" << "key" << "30" << "down" << 10 << 0 << 30 << 1;
        QTest::newRow("delay 5 waits 10") << "5" << "key" << "30" << "up" << 10 << 0 << 30 << 0;
        QTest::newRow("delay 6 waits 6") << "6" << "key" << "30" << "up" << 6 << 0 << 30 << 0;
        QTest::newRow("unreadable delay") << "soon" << "key" << "30" << "down" << 10 << 0 << 30 << 1;
        QTest::newRow("anything but down releases") << "200" << "key" << "4" << "Down" << 200 << 0 << 4 << 0;
        QTest::newRow("type containing key") << "50" << "keyboard" << "4" << "down" << 50 << 0 << 4 << 1;
        QTest::newRow("left down") << "7" << "mouse" << "513" << "down" << 7 << 1 << 1 << 1;
        QTest::newRow("left up") << "7" << "mouse" << "514" << "up" << 7 << 1 << 1 << 0;
        QTest::newRow("right down") << "7" << "mouse" << "516" << "down" << 7 << 1 << 2 << 1;
        QTest::newRow("right up") << "7" << "mouse" << "517" << "up" << 7 << 1 << 2 << 0;
        QTest::newRow("middle down") << "7" << "mouse" << "519" << "down" << 7 << 1 << 4 << 1;
        QTest::newRow("middle up") << "7" << "mouse" << "520" << "x" << 7 << 1 << 4 << 0;
        QTest::newRow("515 emits nothing") << "7" << "mouse" << "515" << "down" << 7 << -1 << 0 << 0;
        QTest::newRow("up code with down emits nothing") << "7" << "mouse" << "514" << "down" << 7 << -1 << 0 << 0;
        QTest::newRow("other type") << "7" << "wheel" << "4" << "down" << 7 << -1 << 0 << 0;
        QTest::newRow("type is case-sensitive") << "7" << "Key" << "4" << "down" << 7 << -1 << 0 << 0;
    }
    void stepDecoding()
    {
        QFETCH(QString, delay);
        QFETCH(QString, type);
        QFETCH(QString, keyCode);
        QFETCH(QString, explain);
        QFETCH(int, wait);
        QFETCH(int, sendType);
        QFETCH(int, keyDec);
        QFETCH(int, keyFlags);
        MacroStepInfo s;
        setFixedText(s.delay, delay.toLatin1().constData());
        setFixedText(s.type, type.toLatin1().constData());
        setFixedText(s.keyCode, keyCode.toLatin1().constData());
        setFixedText(s.operateExplain, explain.toLatin1().constData());
        QCOMPARE(playMacroThread::delayOfStep(s), wait);
        const playMacroThread::StepEdge e = playMacroThread::edgeOfStep(s);
        QCOMPARE(e.sendType, sendType);
        if (sendType >= 0) {
            QCOMPARE(e.keyDec, keyDec);
            QCOMPARE(e.keyFlags, keyFlags);
        }
    }

    // Modes 1 and 2: the key is pressed, the macro plays to its end, the
    // key is released.
    void playsToTheEnd_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<QList<MacroStepInfo>>("steps");
        QTest::addColumn<QStringList>("expected");
        const QStringList end{kNone, kMouseNone}; // the thread ends
        QTest::newRow("once") << 1 << 0 << tap(0x0B, 6) << (QStringList{kNone, kB, kNone} + end + QStringList{kNone});
        QTest::newRow("three times")
            << 2 << 3 << tap(0x0B, 6)
            << (QStringList{kNone, kB, kNone, kB, kNone, kB, kNone} + end + QStringList{kNone});
        QTest::newRow("mouse steps; an up of a button not down changes nothing")
            << 1 << 0
            << QList<MacroStepInfo>{step(6, "mouse", 513, "down"), step(6, "mouse", 514, "up"),
                                    step(6, "mouse", 517, "up"), step(6, "mouse", 515, "down"),
                                    step(6, "mouse", 516, "down")}
            << (QStringList{kNone, "M0100", "M0000", "M0000", "M0200"} + QStringList{kNone, kMouseNone, kNone});
        QTest::newRow("a key left down is let go at the end")
            << 1 << 0 << QList<MacroStepInfo>{step(6, "key", 0x0B, "down"), step(6, "key", 0xE1, "down")}
            << (QStringList{kNone, kB, "K02000b0000000000"} + end + QStringList{kNone});
        QTest::newRow("macro without steps") << 1 << 0 << QList<MacroStepInfo>{}
                                             << (QStringList{kNone} + end + QStringList{kNone});
    }
    void playsToTheEnd()
    {
        QFETCH(int, mode);
        QFETCH(int, repeat);
        QFETCH(QList<MacroStepInfo>, steps);
        QFETCH(QStringList, expected);
        KeyboardRig rig;
        assignMacro(rig, mode, repeat);
        rig.addMacro(kMacro, steps);
        QVERIFY(rig.open());
        QVERIFY(rig.keys(0, {kMacroKey}));
        QVERIFY(allGone(rig));
        QCOMPARE(rig.link->playingMacroCount(), 0);
        QTest::qWait(10);
        QVERIFY(rig.keys(0));
        QTest::qWait(20);
        QCOMPARE(rig.received(), expected);
    }

    // When a macro ends it lets go of what it pressed, not of the keys the
    // user still holds.
    void macroEndKeepsTheUsersKeys()
    {
        KeyboardRig rig;
        assignMacro(rig, 1, 0);
        rig.addMacro(kMacro, tap(0x0B, 6));
        QVERIFY(rig.open());
        QVERIFY(rig.keys(0x02, {kMacroKey})); // left Shift held with the macro key
        QVERIFY(allGone(rig));
        QVERIFY(rig.keys(0));
        QTest::qWait(20);
        QCOMPARE(rig.received(), (QStringList{"K0200000000000000", "K02000b0000000000", "K0200000000000000",
                                              "K0200000000000000", kMouseNone, kNone}));
    }

    void toggleMode()
    {
        KeyboardRig rig;
        assignMacro(rig, 3, 0);
        rig.addMacro(kMacro, tap(0x0B, 15));
        QVERIFY(rig.open());
        QVERIFY(rig.keys(0, {kMacroKey}));
        QVERIFY(rig.keys(0)); // the release does nothing
        QVERIFY(waitUntil([&] { return rig.received().count(kB) >= 3; }));
        QCOMPARE(rig.link->playingMacroCount(), 1);
        QVERIFY(rig.keys(0, {kMacroKey})); // the second press stops it
        QCOMPARE(rig.link->playingMacroCount(), 0);
        QVERIFY(allGone(rig));
        QVERIFY(rig.keys(0));
        QTest::qWait(60);
        const QStringList got = rig.received();
        QCOMPARE(got.mid(got.size() - 3), (QStringList{kNone, kMouseNone, kNone}));
        QTest::qWait(60);
        QCOMPARE(rig.received(), got); // nothing more plays
    }

    void holdMode()
    {
        KeyboardRig rig;
        assignMacro(rig, 4, 0);
        rig.addMacro(kMacro, tap(0x0B, 15));
        QVERIFY(rig.open());
        QVERIFY(rig.keys(0, {kMacroKey}));
        QVERIFY(waitUntil([&] { return rig.received().count(kB) >= 3; }));
        QVERIFY(rig.keys(0));
        QCOMPARE(rig.link->playingMacroCount(), 0);
        QVERIFY(allGone(rig));
        // The macro's end lets go of its key: written before the link is
        // idle again.
        QVERIFY(rig.waitUntilIdle());
        const QStringList got = rig.received();
        // Released: whatever the step was, the key ends up let go.
        QCOMPARE(got.mid(got.size() - 2), (QStringList{kNone, kMouseNone}));
        QTest::qWait(60);
        QCOMPARE(rig.received(), got);
    }

    // The release stops a held macro even when the key's assignment changed
    // while it was held.
    void holdModeStopsAfterAssignmentChange()
    {
        KeyboardRig rig;
        assignMacro(rig, 4, 0);
        rig.addMacro(kMacro, tap(0x0B, 15));
        QVERIFY(rig.open());
        QVERIFY(rig.keys(0, {kMacroKey}));
        rig.assign({kMacroKey, 5, "0"});
        QVERIFY(rig.keys(0));
        QCOMPARE(rig.link->playingMacroCount(), 0);
        QVERIFY(allGone(rig));
    }

    // Stopping cuts a step's delay short: the GUI thread is not held for the
    // whole delay (an hour: a stop that waited it out would not return), and
    // the cut step does not play.
    void stopDuringALongDelay_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("stopAll");
        QTest::newRow("toggle, second press") << 3 << false;
        QTest::newRow("hold, release") << 4 << false;
        QTest::newRow("once, stop all") << 1 << true;
        QTest::newRow("toggle, stop all") << 3 << true;
        QTest::newRow("hold, stop all") << 4 << true;
    }
    void stopDuringALongDelay()
    {
        QFETCH(int, mode);
        QFETCH(bool, stopAll);
        KeyboardRig rig;
        assignMacro(rig, mode, 0);
        rig.addMacro(kMacro, tap(0x0B, kHourMs));
        QVERIFY(rig.open());
        QVERIFY(rig.keys(0, {kMacroKey}));
        if (mode == 3)
            QVERIFY(rig.keys(0));
        QTest::qWait(50); // the thread is in its step's wait by then, as a rule
        if (stopAll)
            rig.link->stopAllMacroThreads();
        else if (mode == 3)
            QVERIFY(rig.keys(0, {kMacroKey}));
        else
            QVERIFY(rig.keys(0));
        QCOMPARE(rig.link->playingMacroCount(), 0);
        QVERIFY(allGone(rig));
        QVERIFY(!rig.received().contains(kB));
    }

    // A macro without steps in modes 3 and 4 idles between passes.
    void emptyMacroDoesNotSpin_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("toggle") << 3;
        QTest::newRow("hold") << 4;
    }
    void emptyMacroDoesNotSpin()
    {
        QFETCH(int, mode);
        KeyboardRig rig;
        assignMacro(rig, mode, 0, kMacroKey, 9); // macro 9 is not bound
        QVERIFY(rig.open());
        QVERIFY(rig.keys(0, {kMacroKey}));
        const double cpu0 = cpuSeconds();
        QElapsedTimer t;
        t.start();
        QTest::qWait(400);
        const double cpu = cpuSeconds() - cpu0;
        const double wall = t.elapsed() / 1000.0;
        // A spinning thread would use about one whole core.
        QVERIFY2(cpu < 0.5 * wall, qPrintable(QStringLiteral("cpu %1 s in %2 s").arg(cpu).arg(wall)));
        QCOMPARE(rig.link->playingMacroCount(), 1);
        if (mode == 3)
            QVERIFY(rig.keys(0));
        QVERIFY(rig.keys(0, mode == 3 ? std::initializer_list<int>{kMacroKey} : std::initializer_list<int>{}));
        QCOMPARE(rig.link->playingMacroCount(), 0);
        QVERIFY(allGone(rig));
    }

    // Pressed again while it plays, a macro plays a second time alongside:
    // the second thread presses the key while the first holds it, and the
    // second's end lets go of its own press only. The first thread holds the
    // key for an hour, so the second press comes while it holds however late
    // it is handled; the second plays the macro as edited meanwhile, which
    // lets go after 10 ms.
    void twoPressesTwoThreads()
    {
        KeyboardRig rig;
        assignMacro(rig, 1, 0);
        rig.addMacro(kMacro, {step(10, "key", 0x0B, "down"), step(kHourMs, "key", 0x0B, "up")});
        QVERIFY(rig.open());
        QVERIFY(rig.keys(0, {kMacroKey}));
        QVERIFY(rig.keys(0));
        QVERIFY(waitUntil([&] { return rig.received().contains(kB); })); // the first holds the key
        rig.addMacro(kMacro, tap(0x0B, 10));
        QVERIFY(rig.keys(0, {kMacroKey})); // held until the end
        QVERIFY(waitUntil([&] { return rig.link->liveMacroThreadCount() == 1; })); // the second ended
        QCOMPARE(rig.link->playingMacroCount(), 1);
        QVERIFY(rig.waitUntilIdle()); // what its end let go of is written
        const QStringList got = rig.received();
        QCOMPARE(got.count(kBB), 1);
        // The second's release and its end leave the first's press down.
        QCOMPARE(got.mid(got.indexOf(kBB)), (QStringList{kBB, kB, kB, kMouseNone}));

        rig.link->stopAllMacroThreads();
        QVERIFY(allGone(rig));
        QVERIFY(rig.keys(0));
        QVERIFY(rig.waitUntilIdle());
        QCOMPARE(rig.received().last(), kNone);
    }

    // A macro is read afresh at each pass: an edit shows while it plays.
    void editsShowAtTheNextPass()
    {
        KeyboardRig rig;
        assignMacro(rig, 4, 0);
        rig.addMacro(kMacro, tap(0x0B, 10));
        QVERIFY(rig.open());
        QVERIFY(rig.keys(0, {kMacroKey}));
        QVERIFY(waitUntil([&] { return rig.received().contains(kB); }));
        rig.addMacro(kMacro, tap(0x0C, 10));
        QVERIFY(waitUntil([&] { return rig.received().contains(QStringLiteral("K00000c0000000000")); }));
        QVERIFY(rig.keys(0));
        QVERIFY(allGone(rig));
    }

    // Destroying the link stops and deletes the threads still playing, each
    // in its step's wait of an hour: a destruction that waited one out would
    // not return.
    void linkDestroyedWhilePlaying()
    {
        KeyboardRig rig;
        assignMacro(rig, 3, 0, 4);
        assignMacro(rig, 4, 0, 5);
        assignMacro(rig, 1, 0, 6);
        rig.addMacro(kMacro, tap(0x0B, kHourMs));
        QVERIFY(rig.open());
        QVERIFY(rig.keys(0, {4, 5, 6}));
        QCOMPARE(rig.link->liveMacroThreadCount(), 3);
        QPointer<QThread> one = rig.link->findChild<QThread *>();
        QVERIFY(!one); // the threads have no parent
        rig.link.reset();
    }
};

QTEST_MAIN(TestMacroPlayer)
#include "tst_macroplayer.moc"
