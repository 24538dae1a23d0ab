// The main window in processes of their own, on an X display of their own
// (Xvfb): the quit paths end the event loop with status 0 and write the daily
// log's stop line; the frameless window moves and resizes with real pointer
// input; the title row shows its pictures unscaled at 1x and 2x; with a tray
// the window hides into it and comes back; the screenshot driver starts,
// restyles and pictures the window in every theme.
#include "testsessionmanager.h"
#include "waiting.h"
#include "xvfbserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>

#include <X11/Xlib.h>

// How long the test waits for a probe (or the screenshot driver) to start or
// to end: far above any run, however busy the machine (each probe ends
// itself after two minutes); only a hang reaches it.
constexpr int kProbeCeilingMs = 150000;

// A stand-in system tray on an X display: a window that owns the tray
// selection of screen 0, which is what makes the program see a tray. Icons
// that ask to dock are never embedded; the program cannot tell.
class FakeTray
{
public:
    ~FakeTray() { stop(); }
    // The previous case's tray may still be going away in the server when
    // this one asks for the selection, so the request is repeated for a while.
    bool start(const QString &display)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30000) {
            if (takeSelection(display))
                return true;
            stop();
            QTest::qSleep(50);
        }
        return false;
    }
    void stop()
    {
        if (m_display)
            XCloseDisplay(m_display); // the selection goes with the window
        m_display = nullptr;
    }

private:
    bool takeSelection(const QString &display)
    {
        m_display = XOpenDisplay(display.toLatin1().constData());
        if (!m_display)
            return false;
        const Window owner = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
        const Atom selection = XInternAtom(m_display, "_NET_SYSTEM_TRAY_S0", False);
        XSetSelectionOwner(m_display, selection, owner, CurrentTime);
        XSync(m_display, False);
        return XGetSelectionOwner(m_display, selection) == owner;
    }
    Display *m_display = nullptr;
};


// A probe's process, whose quit signals take their default action whatever
// this test inherited (started under nohup, or in the background of a
// script, it has SIGHUP or SIGINT ignored, which a program keeps), but for
// the one a row asks to start ignored.
class ProbeProcess : public QProcess
{
public:
    int ignoredSignal = 0;

protected:
    void setupChildProcess() override
    {
        for (int sig : {SIGHUP, SIGINT, SIGTERM})
            ::signal(sig, sig == ignoredSignal ? SIG_IGN : SIG_DFL);
    }
};

// A probe the test talks with while it runs: the probe says where it is on
// its standard output ("ready", "holding") and hears the test on its
// standard input ("release", "end"). Its waits run the test's event loop,
// so that a session manager of the test answers meanwhile.
class TalkingProbe
{
public:
    // Starts the probe's action in a home of its own whose settings close
    // to the tray.
    bool start(const XvfbServer &xvfb, const QString &action, const QProcessEnvironment &extra)
    {
        if (!m_root.isValid())
            return false;
        m_dataDir = m_root.path() + "/data/mainwindow_probe";
        QDir().mkpath(m_dataDir + "/UserConfig");
        QFile ini(m_dataDir + "/UserConfig/QarvixConfig.ini");
        if (!ini.open(QIODevice::WriteOnly))
            return false;
        ini.write("[CloseToTray]\nisCloseToTray=true\n[AutoStart]\nisAutoStart=false\n");
        ini.close();
        QProcessEnvironment env = xvfb.programEnvironment(m_root.path());
        env.insert("PROBE_ACTION", action);
        env.insert("PROBE_RESULT", resultPath());
        env.insert(extra);
        m_process.setProcessEnvironment(env);
        m_process.setReadChannel(QProcess::StandardOutput);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(PROBE_PATH, QStringList());
        return m_process.waitForStarted(kProbeCeilingMs);
    }
    // Until the probe has said the line (or has ended).
    bool waitToHear(const QByteArray &line, const std::function<bool()> &andAlso = {})
    {
        return testsupport::waitUntil(
                   [&] {
                       m_heard += m_process.readAllStandardOutput();
                       return (m_heard.split('\n').contains(line) && (!andAlso || andAlso()))
                              || m_process.state() == QProcess::NotRunning;
                   },
                   testsupport::kLongWaitMs)
               && m_process.state() == QProcess::Running;
    }
    void tell(const QByteArray &line)
    {
        m_process.write(line + '\n');
        m_process.waitForBytesWritten(5000);
    }
    bool waitForEnd()
    {
        return testsupport::waitUntil([&] { return m_process.state() == QProcess::NotRunning; },
                                      testsupport::kLongWaitMs);
    }
    qint64 pid() const { return m_process.processId(); }
    ProbeProcess &process() { return m_process; }
    QString dataDir() const { return m_dataDir; }
    QString resultPath() const { return m_root.path() + "/result.txt"; }

private:
    QTemporaryDir m_root{"/tmp/qvmw-XXXXXX"};
    QString m_dataDir;
    ProbeProcess m_process;
    QByteArray m_heard;
};

class TestMainWindowProcess : public QObject
{
    Q_OBJECT

    XvfbServer m_xvfb;
    QString m_display;

    // The program's data folder under root, with settings that close to the
    // tray and leave autostart off; empty when it cannot be written.
    static QString dataDirClosingToTray(const QString &root)
    {
        const QString dataDir = root + "/data/mainwindow_probe";
        QDir().mkpath(dataDir + "/UserConfig");
        QFile ini(dataDir + "/UserConfig/QarvixConfig.ini");
        if (!ini.open(QIODevice::WriteOnly))
            return QString();
        ini.write("[CloseToTray]\nisCloseToTray=true\n[AutoStart]\nisAutoStart=false\n");
        return dataDir;
    }

    // The text of the run's daily log; null unless there is exactly one.
    static QByteArray onlyDailyLog(const QString &dataDir)
    {
        const QStringList logs = QDir(dataDir + "/LogCollect").entryList({"*_Log.txt"}, QDir::Files);
        QFile log(dataDir + "/LogCollect/" + logs.value(0));
        if (logs.size() != 1 || !log.open(QIODevice::ReadOnly))
            return QByteArray();
        return log.readAll();
    }

    // Runs the probe's action (with the extra variables and arguments) in a
    // home of its own; it must end with status 0, else its error output is
    // shown. prepare gets the program's data folder before the start.
    void runProbe(const QString &action, const QProcessEnvironment &extra = QProcessEnvironment(),
                  const QStringList &args = QStringList(),
                  const std::function<void(const QString &)> &prepare = {})
    {
        QTemporaryDir root("/tmp/qvmw-XXXXXX");
        QVERIFY(root.isValid());
        if (prepare)
            prepare(root.path() + "/data/mainwindow_probe");
        runProbeIn(root.path(), action, extra, args);
    }
    // The same in the home under root, which a later run may use again.
    void runProbeIn(const QString &root, const QString &action, const QProcessEnvironment &extra,
                    const QStringList &args = QStringList())
    {
        ProbeProcess p;
        QProcessEnvironment env = m_xvfb.programEnvironment(root);
        env.insert("PROBE_ACTION", action);
        env.insert(extra);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        p.start(PROBE_PATH, args);
        // A ceiling for a probe that hangs: each ends itself long before
        // (within two minutes).
        QVERIFY(p.waitForFinished(kProbeCeilingMs));
        const QByteArray errors = p.readAllStandardError();
        QVERIFY2(p.exitCode() == 0, errors.constData());
    }

    // The "key value" lines a probe wrote.
    static QMap<QString, int> readResult(const QString &path)
    {
        QMap<QString, int> result;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return result;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QList<QByteArray> pair = line.split(' ');
            if (pair.size() == 2)
                result.insert(QString::fromLatin1(pair[0]), pair[1].toInt());
        }
        return result;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_xvfb.start(QStringLiteral("1920x1080x24")), "cannot start Xvfb");
        m_display = m_xvfb.display();
    }

    void cleanupTestCase() { m_xvfb.stop(); }

    void quitEndsWithStatusZero_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("close button without tray") << "close";
        QTest::newRow("tray quit") << "trayquit";
        QTest::newRow("tray quit during a modal dialog") << "modalquit";
        QTest::newRow("window manager close without tray") << "wmclose";
    }
    void quitEndsWithStatusZero()
    {
        QFETCH(QString, action);
        QTemporaryDir root("/tmp/qvmw-XXXXXX");
        QVERIFY(root.isValid());
        const QString dataDir = dataDirClosingToTray(root.path());
        QVERIFY(!dataDir.isEmpty());

        ProbeProcess p;
        QProcessEnvironment env = m_xvfb.programEnvironment(root.path());
        env.insert("PROBE_ACTION", action);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(PROBE_PATH, QStringList());
        QVERIFY(p.waitForFinished(kProbeCeilingMs));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);

        const QByteArray text = onlyDailyLog(dataDir);
        QVERIFY(!text.isNull());
        QVERIFY2(text.contains("********************--------------------*** Stop collect log:"), text.constData());
        QVERIFY(text.indexOf("END DMainWidget INIT:") < text.indexOf("*** Stop collect log:"));
        QCOMPARE(text.count("*** Stop collect log:"), 1);
    }

    // The tray's menu is served while the first device scan waits: its quit
    // ends the wait at once, opens no device and shows no window; restore
    // and maximise show the window only once it is built.
    void trayEntriesDuringTheFirstScan_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("quit") << "scanquit";
        QTest::newRow("restore") << "scanrevert";
        QTest::newRow("maximise") << "scanmaximize";
    }
    void trayEntriesDuringTheFirstScan()
    {
        QFETCH(QString, action);
        runProbe(action);
    }

    // The backlight changed on the light tab and not saved, then the end of
    // the program asked for: the save-light question comes first. Save
    // stores the change and sends it to the backlight (0x07, no 0x08) before
    // the program ends; Discard ends it with the profile as it was; the
    // question closed keeps the program running with the change. Only an
    // ending writes the daily log's stop line.
    void quitAsksAboutAnUnsavedLightEdit_data()
    {
        QTest::addColumn<QString>("quit");
        QTest::addColumn<QString>("answer");
        const char *answers[][2] = {{"save", "pushButton_SaveChanged"},
                                    {"discard", "pushButton_Discard"},
                                    {"question closed", "pushButton_Close"}};
        for (const char *quit : {"close", "trayquit"})
            for (const auto &answer : answers)
                QTest::addRow("%s, %s", quit, answer[0]) << quit << answer[1];
        QTest::newRow("window manager close, save") << "wmclose" << "pushButton_SaveChanged";
        // The tray's Quit while the question (asked by leaving the device
        // page) is open: it waits for the answer.
        for (const auto &answer : answers)
            QTest::addRow("tray quit during the question, %s", answer[0]) << "trayduring" << answer[1];
        // The question itself closed by the window manager (WM_DELETE_WINDOW):
        // as its close button, and its mask goes with it.
        QTest::newRow("close, question closed by the window manager") << "close" << "wm";
    }
    void quitAsksAboutAnUnsavedLightEdit()
    {
        QFETCH(QString, quit);
        QFETCH(QString, answer);
        const bool save = answer == "pushButton_SaveChanged";
        const bool stays = answer == "pushButton_Close" || answer == "wm";
        QTemporaryDir root("/tmp/qvmw-XXXXXX");
        QVERIFY(root.isValid());
        const QString dataDir = dataDirClosingToTray(root.path());
        QVERIFY(!dataDir.isEmpty());
        ProbeProcess p;
        QProcessEnvironment env = m_xvfb.programEnvironment(root.path());
        env.insert("PROBE_ACTION", "lightquit");
        env.insert("PROBE_QUIT", quit);
        env.insert("PROBE_ANSWER", answer);
        env.insert("PROBE_RESULT", root.path() + "/result.txt");
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(PROBE_PATH, QStringList());
        QVERIFY(p.waitForFinished(kProbeCeilingMs));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);

        QFile resultFile(root.path() + "/result.txt");
        QVERIFY(resultFile.open(QIODevice::ReadOnly));
        QMap<QString, int> result;
        for (const QByteArray &line : resultFile.readAll().split('\n')) {
            const QList<QByteArray> pair = line.split(' ');
            if (pair.size() == 2)
                result.insert(QString::fromLatin1(pair[0]), pair[1].toInt());
        }
        QCOMPARE(result.value("asked"), 1);
        QCOMPARE(result.value("stayed"), stays ? 1 : 0);
        if (stays)
            QCOMPARE(result.value("masks", -1), 0);
        QVERIFY(result.value("stored") != result.value("edited"));
        QCOMPARE(result.value("storedAtEnd"), save ? result.value("edited") : result.value("stored"));
        QCOMPARE(result.value("0x07"), save ? 1 : 0);
        QCOMPARE(result.value("0x08"), 0);

        const QByteArray text = onlyDailyLog(dataDir);
        QVERIFY(!text.isNull());
        QCOMPARE(text.count("*** Stop collect log:"), stays ? 0 : 1);
    }

    // The tray's Quit, or every window closed, while a firmware image goes
    // to the keyboard's bootloader: the program stays (the upgrade window
    // says why), the image is written to its end and the keyboard, whose
    // upgrade wiped its serial number, comes back at the image's version
    // with its own number; then the tray's Quit ends the program.
    void quitDuringAFirmwareUpgrade_data()
    {
        QTest::addColumn<QString>("quit");
        QTest::newRow("tray quit") << "trayquit";
        QTest::newRow("every window closed") << "session";
    }
    void quitDuringAFirmwareUpgrade()
    {
        QFETCH(QString, quit);
        QTemporaryDir root("/tmp/qvmw-XXXXXX");
        QVERIFY(root.isValid());
        QProcessEnvironment extra;
        extra.insert("PROBE_QUIT", quit);
        extra.insert("PROBE_RESULT", root.path() + "/result.txt");
        runProbe("upgradequit", extra);
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, int> result = readResult(root.path() + "/result.txt");
        QVERIFY(result.value("chunksAtQuit") >= 100);
        QVERIFY(result.value("imageChunks") > result.value("chunksAtQuit"));
        QCOMPARE(result.value("chunks"), result.value("imageChunks"));
        QCOMPARE(result.value("runningAfterQuit"), 1);
        QCOMPARE(result.value("said"), 1);
        QCOMPARE(result.value("back"), 1);
        QCOMPARE(result.value("serialKept"), 1);
    }

    // The tray's Quit the moment the upgrade window says the upgrade
    // succeeded, the keyboard away (pulled out at that moment, without its
    // serial number): nothing is being written, so the program ends through
    // its quit, the number owed to the keyboard kept on disk. At the next
    // start the keyboard, back without a number, gets its own again, and its
    // profiles stay in their one folder.
    void quitAsTheUpgradeSucceeds()
    {
        QTemporaryDir root("/tmp/qvmw-XXXXXX");
        QVERIFY(root.isValid());
        QProcessEnvironment extra;
        extra.insert("PROBE_QUIT", "success");
        extra.insert("PROBE_RESULT", root.path() + "/upgrade.txt");
        runProbeIn(root.path(), "upgradequit", extra);
        if (QTest::currentTestFailed())
            return;
        QMap<QString, int> result = readResult(root.path() + "/upgrade.txt");
        QCOMPARE(result.value("chunks"), result.value("imageChunks"));
        QCOMPARE(result.value("runningAfterQuit", -1), 0);
        QCOMPARE(result.value("owedOnDisk"), 1);
        QCOMPARE(result.value("folders"), 1);
        QVERIFY(onlyDailyLog(root.path() + "/data/mainwindow_probe").contains("*** Stop collect log:"));

        extra.insert("PROBE_RESULT", root.path() + "/return.txt");
        runProbeIn(root.path(), "owedreturn", extra);
        if (QTest::currentTestFailed())
            return;
        result = readResult(root.path() + "/return.txt");
        QCOMPARE(result.value("serialBack"), 1);
        QCOMPARE(result.value("owedLeft", -1), 0);
        QCOMPARE(result.value("folders"), 1);
    }

    // Checks that the probe ended with status 0 through the program's quit:
    // the daily log has its one stop line.
    void endedThroughTheQuit(TalkingProbe &probe)
    {
        QCOMPARE(probe.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.process().exitCode(), 0);
        const QByteArray text = onlyDailyLog(probe.dataDir());
        QVERIFY(!text.isNull());
        QCOMPARE(text.count("*** Stop collect log:"), 1);
    }

    // The result of a quit that waited for an upgrade (asked with the
    // bootloader holding its hundred-and-first chunk): the program ran on
    // and the upgrade window said why; the image went whole, and the
    // keyboard came back at the image's version with its own number.
    static void upgradeWentWholeAfterTheQuit(const QMap<QString, int> &result)
    {
        QVERIFY(result.value("chunksAtQuit") >= 100);
        QVERIFY(result.value("imageChunks") > result.value("chunksAtQuit"));
        QCOMPARE(result.value("chunks"), result.value("imageChunks"));
        QCOMPARE(result.value("runningAfterQuit"), 1);
        QCOMPARE(result.value("said"), 1);
        QCOMPARE(result.value("deviceAt103"), 1);
        QCOMPARE(result.value("serialKept"), 1);
    }

    // The LCD transfer's result: the program ran on after the quit was
    // asked, and the screen took the picture whole.
    static void pictureWentWhole(const QMap<QString, int> &result)
    {
        QCOMPARE(result.value("runningAfterQuit"), 1);
        QCOMPARE(result.value("pictures"), 1);
        QCOMPARE(result.value("faults", -1), 0);
    }

    // Runs the probe's action to its end, which must come through the
    // program's quit; result gets what the probe wrote.
    void runToItsQuit(const QString &action, const QProcessEnvironment &extra, QMap<QString, int> *result)
    {
        TalkingProbe probe;
        QVERIFY(probe.start(m_xvfb, action, extra));
        QVERIFY(probe.waitForEnd());
        endedThroughTheQuit(probe);
        *result = readResult(probe.resultPath());
    }

    // Starts the probe's action as a client of the session manager and
    // waits for it to say the line, and for the session manager to have it
    // registered.
    void startInTheSession(TalkingProbe &probe, TestSessionManager &sm, const QString &action,
                           QProcessEnvironment extra, const QByteArray &line)
    {
        QVERIFY(sm.listen());
        extra.insert("SESSION_MANAGER", sm.address());
        QVERIFY(probe.start(m_xvfb, action, extra));
        QVERIFY(probe.waitToHear(line, [&] { return sm.isClientReady(); }));
    }

    // A session's save, nothing being written, with close-to-tray on: no
    // window is hidden, the tray icon stays, the save is reported done (a
    // logout goes through at the first try), and the session's end then
    // quits through the program's quit.
    void sessionSaveKeepsTheWindowsAndTheTray_data()
    {
        QTest::addColumn<bool>("withTray");
        QTest::addColumn<bool>("logout");
        QTest::newRow("logout, with a tray") << true << true;
        QTest::newRow("checkpoint, with a tray") << true << false;
        QTest::newRow("logout, no tray") << false << true;
    }
    void sessionSaveKeepsTheWindowsAndTheTray()
    {
        QFETCH(bool, withTray);
        QFETCH(bool, logout);
        FakeTray tray;
        if (withTray)
            QVERIFY(tray.start(m_display));
        TestSessionManager sm;
        TalkingProbe probe;
        startInTheSession(probe, sm, "idle", QProcessEnvironment(), "ready");
        if (QTest::currentTestFailed())
            return;

        sm.saveYourself(logout, SmInteractStyleAny);
        QVERIFY(testsupport::waitUntil([&] { return sm.isSaveDone(); }, testsupport::kLongWaitMs));
        QVERIFY2(sm.saveSucceeded(), "the save was reported not done");
        QVERIFY(!sm.cancelledShutdown());
        sm.die();
        QVERIFY(probe.waitForEnd());
        endedThroughTheQuit(probe);
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, int> result = readResult(probe.resultPath());
        QCOMPARE(result.value("hides", -1), 0);
        QCOMPARE(result.value("shownAtQuit"), 1);
        QCOMPARE(result.value("trayAtQuit"), withTray ? 1 : 0);
    }

    // A logout while a device's memory is written: the save is reported
    // not done and the logout cancelled, the window on top says why, no
    // window is hidden and the tray icon stays; the transfer ends whole.
    void logoutDuringAWrite_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("firmware upgrade") << "upgradequit";
        QTest::newRow("LCD picture") << "lcdtransferquit";
    }
    void logoutDuringAWrite()
    {
        QFETCH(QString, action);
        FakeTray tray;
        QVERIFY(tray.start(m_display));
        TestSessionManager sm;
        TalkingProbe probe;
        QProcessEnvironment extra;
        extra.insert("PROBE_QUIT", "logout");
        startInTheSession(probe, sm, action, extra, "holding");
        if (QTest::currentTestFailed())
            return;

        sm.saveYourself(true, SmInteractStyleAny);
        QVERIFY(testsupport::waitUntil([&] { return sm.isSaveDone(); }, testsupport::kLongWaitMs));
        QVERIFY2(!sm.saveSucceeded(), "the save was reported done during the write");
        QVERIFY(sm.cancelledShutdown());
        sm.shutdownCancelled();
        probe.tell("release");
        QVERIFY(probe.waitForEnd());
        endedThroughTheQuit(probe);
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, int> result = readResult(probe.resultPath());
        QCOMPARE(result.value("said"), 1);
        QCOMPARE(result.value("hiddenBefore", -1), 0);
        QCOMPARE(result.value("trayBefore"), 1);
        if (action == QLatin1String("upgradequit")) {
            QCOMPARE(result.value("runningAfterQuit"), 1);
            QCOMPARE(result.value("chunks"), result.value("imageChunks"));
            QCOMPARE(result.value("back"), 1);
            QCOMPARE(result.value("serialKept"), 1);
        } else {
            pictureWentWhole(result);
        }
    }

    // The session manager lost, nothing being written: gone without a word
    // (crashed, killed, or ended before its clients) while the program
    // idles, answers a save, or ends at its Die; or reporting an error fatal
    // to the connection, of the connection's own protocol or of the session
    // protocol. Each is the session's end: the program ends by itself at
    // once through its quit.
    void lostSessionManagerEndsTheProgram_data()
    {
        QTest::addColumn<QString>("loss");
        QTest::newRow("connection closed") << "closed";
        QTest::newRow("connection closed during a save") << "save";
        QTest::newRow("connection closed right after the Die") << "die";
        QTest::newRow("fatal error of the connection's protocol") << "iceerror";
        QTest::newRow("fatal error of the session protocol") << "smerror";
    }
    void lostSessionManagerEndsTheProgram()
    {
        QFETCH(QString, loss);
        TestSessionManager sm;
        TalkingProbe probe;
        startInTheSession(probe, sm, "idle", QProcessEnvironment(), "ready");
        if (QTest::currentTestFailed())
            return;
        if (loss == QLatin1String("iceerror") || loss == QLatin1String("smerror")) {
            sm.reportFatalError(loss == QLatin1String("smerror"));
        } else {
            if (loss == QLatin1String("save"))
                sm.saveYourself(true, SmInteractStyleAny);
            else if (loss == QLatin1String("die"))
                sm.die();
            sm.dropClient();
        }
        QVERIFY(probe.waitForEnd());
        endedThroughTheQuit(probe);
    }

    // The session manager gone while the program joins its session, before
    // it answered the registration: the program runs without a session, as
    // without a session manager, and ends when asked (SIGTERM here) through
    // its quit.
    void sessionManagerLostWhileJoining()
    {
        TestSessionManager sm;
        QVERIFY(sm.listen());
        sm.dropOnRegistration();
        TalkingProbe probe;
        QProcessEnvironment extra;
        extra.insert("SESSION_MANAGER", sm.address());
        QVERIFY(probe.start(m_xvfb, "idle", extra));
        QVERIFY(probe.waitToHear("ready"));
        QVERIFY(sm.isClientGone());
        QCOMPARE(::kill(pid_t(probe.pid()), SIGTERM), 0);
        QVERIFY(probe.waitForEnd());
        endedThroughTheQuit(probe);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(readResult(probe.resultPath()).value("receivedSignals"), 1 << SIGTERM);
    }

    // The session manager gone without a word while the keyboard's
    // bootloader takes the image: the session's end waits for the write,
    // the upgrade window says why, the image is written to its end and the
    // keyboard comes back at the new version with its own number written
    // back, then the program ends by itself through its quit. Meanwhile the
    // dead connection wakes the program no more.
    void lostSessionManagerDuringAnUpgradeWaitsForIt()
    {
        TestSessionManager sm;
        TalkingProbe probe;
        QProcessEnvironment extra;
        extra.insert("PROBE_QUIT", "sessionlost");
        startInTheSession(probe, sm, "upgradequit", extra, "holding");
        if (QTest::currentTestFailed())
            return;
        sm.dropClient();
        QVERIFY(probe.waitForEnd());
        endedThroughTheQuit(probe);
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, int> result = readResult(probe.resultPath());
        upgradeWentWholeAfterTheQuit(result);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(result.value("sessionWakeups", -1), 0);
    }

    // An unsaved light edit at a session's save: asked about while the
    // session manager lets the program ask. Save and Discard let the logout
    // go on and the session's end quits; the question closed keeps the edit
    // and the program, and cancels the logout; without leave to ask (none,
    // or only for errors) the save is reported done, and the session's end
    // quits without a question (nothing saved).
    void sessionSaveAsksAboutAnUnsavedLightEdit_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("interactStyle");
        QTest::newRow("save") << "pushButton_SaveChanged" << int(SmInteractStyleAny);
        QTest::newRow("discard") << "pushButton_Discard" << int(SmInteractStyleAny);
        QTest::newRow("question closed") << "pushButton_Close" << int(SmInteractStyleAny);
        QTest::newRow("no leave to ask") << "pushButton_SaveChanged" << int(SmInteractStyleNone);
        QTest::newRow("leave to ask about errors only") << "pushButton_SaveChanged" << int(SmInteractStyleErrors);
    }
    void sessionSaveAsksAboutAnUnsavedLightEdit()
    {
        QFETCH(QString, answer);
        QFETCH(int, interactStyle);
        const bool asks = interactStyle == SmInteractStyleAny;
        const bool save = asks && answer == "pushButton_SaveChanged";
        const bool goesOn = !asks || answer != "pushButton_Close";
        FakeTray tray;
        QVERIFY(tray.start(m_display));
        TestSessionManager sm;
        TalkingProbe probe;
        QProcessEnvironment extra;
        extra.insert("PROBE_QUIT", "session");
        extra.insert("PROBE_ANSWER", answer);
        startInTheSession(probe, sm, "lightquit", extra, "ready");
        if (QTest::currentTestFailed())
            return;

        sm.saveYourself(true, interactStyle);
        QVERIFY(testsupport::waitUntil([&] { return sm.isSaveDone(); }, testsupport::kLongWaitMs));
        QCOMPARE(sm.saveSucceeded(), goesOn);
        QCOMPARE(sm.cancelledShutdown(), !goesOn);
        if (goesOn) {
            sm.die();
        } else {
            sm.shutdownCancelled();
            probe.tell("end");
        }
        QVERIFY(probe.waitForEnd());
        QCOMPARE(probe.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.process().exitCode(), 0);
        const QMap<QString, int> result = readResult(probe.resultPath());
        QCOMPARE(result.value("asked"), asks ? 1 : 0);
        QCOMPARE(result.value("hides", -1), 0);
        QCOMPARE(result.value("storedAtEnd"), save ? result.value("edited") : result.value("stored"));
        QCOMPARE(result.value("0x07"), save ? 1 : 0);
        if (asks && !goesOn)
            QCOMPARE(result.value("stayed"), 1);
        const QByteArray text = onlyDailyLog(probe.dataDir());
        QCOMPARE(text.count("*** Stop collect log:"), goesOn ? 1 : 0);
    }

    // The session's save while the save-light question is open already
    // (the user left the device page), also once the keyboard shown was
    // pulled out meanwhile: the logout is cancelled, and the question stays
    // for the user, whose answer the program acts on.
    void sessionSaveWhileTheLightQuestionIsOpen_data()
    {
        QTest::addColumn<bool>("gone");
        QTest::newRow("keyboard there") << false;
        QTest::newRow("keyboard pulled out meanwhile") << true;
    }
    void sessionSaveWhileTheLightQuestionIsOpen()
    {
        QFETCH(bool, gone);
        FakeTray tray;
        QVERIFY(tray.start(m_display));
        TestSessionManager sm;
        TalkingProbe probe;
        QProcessEnvironment extra;
        extra.insert("PROBE_QUIT", "sessionopen");
        extra.insert("PROBE_ANSWER", "pushButton_Discard");
        extra.insert("PROBE_GONE", gone ? "1" : "0");
        startInTheSession(probe, sm, "lightquit", extra, "asking");
        if (QTest::currentTestFailed())
            return;

        sm.saveYourself(true, SmInteractStyleAny);
        QVERIFY(testsupport::waitUntil([&] { return sm.isSaveDone(); }, testsupport::kLongWaitMs));
        QVERIFY2(!sm.saveSucceeded(), "the save was reported done with the question open");
        QVERIFY(sm.cancelledShutdown());
        sm.shutdownCancelled();
        probe.tell("answer");
        probe.tell("end");
        QVERIFY(probe.waitForEnd());
        QCOMPARE(probe.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.process().exitCode(), 0);
        const QMap<QString, int> result = readResult(probe.resultPath());
        QCOMPARE(result.value("asked"), 1);
        QCOMPARE(result.value("stayed"), 0);
        QCOMPARE(result.value("storedAtEnd"), result.value("stored"));
        QCOMPARE(result.value("0x07"), 0);
    }

    // SIGTERM, SIGHUP and SIGINT end the program through its quit: status
    // 0 and the daily log's stop line.
    void signalEndsTheProgramThroughItsQuit_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void signalEndsTheProgramThroughItsQuit()
    {
        QFETCH(int, signalNumber);
        TalkingProbe probe;
        QVERIFY(probe.start(m_xvfb, "idle", QProcessEnvironment()));
        QVERIFY(probe.waitToHear("ready"));
        QCOMPARE(::kill(pid_t(probe.pid()), signalNumber), 0);
        QVERIFY(probe.waitForEnd());
        endedThroughTheQuit(probe);
        if (QTest::currentTestFailed())
            return;
    }

    // A quit signal or the session's end (the application asked to quit)
    // while the keyboard's bootloader takes the image: the program runs on
    // and the upgrade window says why; the image is written to its end, the
    // keyboard restarts at the new version without its serial number and
    // the program writes its number back, then ends by itself through its
    // quit.
    void endDuringAnUpgradeWaitsForIt_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("SIGTERM") << "sigterm";
        QTest::newRow("SIGHUP") << "sighup";
        QTest::newRow("SIGINT") << "sigint";
        QTest::newRow("the session's end") << "sessionquit";
    }
    void endDuringAnUpgradeWaitsForIt()
    {
        QFETCH(QString, way);
        QProcessEnvironment extra;
        extra.insert("PROBE_QUIT", way);
        QMap<QString, int> result;
        runToItsQuit("upgradequit", extra, &result);
        if (QTest::currentTestFailed())
            return;
        upgradeWentWholeAfterTheQuit(result);
    }

    // SIGTERM or the session's end while a picture goes to an LCD keyboard's
    // screen: the program runs on and the LCD window says why; the picture
    // reaches the screen whole, then the program ends by itself through its
    // quit.
    void endDuringAnLcdTransferWaitsForIt_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("SIGTERM") << "sigterm";
        QTest::newRow("the session's end") << "sessionquit";
    }
    void endDuringAnLcdTransferWaitsForIt()
    {
        QFETCH(QString, way);
        QProcessEnvironment extra;
        extra.insert("PROBE_QUIT", way);
        QMap<QString, int> result;
        runToItsQuit("lcdtransferquit", extra, &result);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(result.value("said"), 1);
        pictureWentWhole(result);
    }

    // A hang-up or an interrupt the program was started with ignored (under
    // nohup, as a background job of a script) stays ignored; SIGTERM is
    // taken even then. The signal is sent, then SIGTERM: the program ends
    // through its quit having taken only SIGTERM.
    void signalIgnoredAtStartStaysIgnored_data()
    {
        QTest::addColumn<int>("ignored");
        QTest::addColumn<int>("received");
        QTest::newRow("SIGHUP ignored") << int(SIGHUP) << (1 << SIGTERM);
        QTest::newRow("SIGINT ignored") << int(SIGINT) << (1 << SIGTERM);
        QTest::newRow("SIGTERM ignored") << int(SIGTERM) << (1 << SIGTERM);
    }
    void signalIgnoredAtStartStaysIgnored()
    {
        QFETCH(int, ignored);
        QFETCH(int, received);
        TalkingProbe probe;
        // Started with the signal ignored, as under nohup.
        probe.process().ignoredSignal = ignored;
        QVERIFY(probe.start(m_xvfb, "idle", QProcessEnvironment()));
        QVERIFY(probe.waitToHear("ready"));
        QCOMPARE(::kill(pid_t(probe.pid()), ignored), 0);
        QCOMPARE(::kill(pid_t(probe.pid()), SIGTERM), 0);
        QVERIFY(probe.waitForEnd());
        endedThroughTheQuit(probe);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(readResult(probe.resultPath()).value("receivedSignals"), received);
    }

    // SIGTERM while the program starts, before its main window is built:
    // the program ends through its quit, with status 0 and the daily log's
    // stop line.
    void signalDuringStartUp()
    {
        TalkingProbe probe;
        QVERIFY(probe.start(m_xvfb, "startsignal", QProcessEnvironment()));
        QVERIFY(probe.waitForEnd());
        endedThroughTheQuit(probe);
    }

    // The upgrade window opened from the settings window's firmware check,
    // an upgrade running, the tray's Quit: refused, the upgrade window comes
    // up over the settings window and that over the main window (no window
    // manager restacks them), and the settings window stays above the main
    // window and takes a real click once the upgrade window has closed.
    void refusalKeepsTheSettingsWindowOnTop()
    {
        QMap<QString, int> result;
        runToItsQuit("settingsrefuse", QProcessEnvironment(), &result);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(result.value("refused"), 1);
        QCOMPARE(result.value("upgradeAbove"), 1);
        QCOMPARE(result.value("settingsAbove"), 1);
        QCOMPARE(result.value("clickAnswered"), 1);
    }

    // The session's end (QEvent::Quit) with the window hidden in the tray
    // and the on-board download writing the keyboard's tables: the program
    // runs on, the window comes up and says why, the download ends whole,
    // then the program ends by itself through its quit.
    void sessionEndDuringTheOnboardDownloadInTheTray()
    {
        FakeTray tray;
        QVERIFY(tray.start(m_display));
        QMap<QString, int> result;
        runToItsQuit("onboardquit", QProcessEnvironment(), &result);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(result.value("writingAtQuit"), 1);
        QCOMPARE(result.value("runningAfterQuit"), 1);
        QCOMPARE(result.value("shownAfterQuit"), 1);
        QCOMPARE(result.value("said"), 1);
        QCOMPARE(result.value("macroSlots"), 10);
        QCOMPARE(result.value("keyTable"), 1);
    }

    // The gear clicked while the on-board download waits for the keyboard,
    // then SIGTERM: the settings window (whose loop would hold the download
    // until closed) is refused and the window says why; the download ends
    // whole, every macro slot at the keyboard and its verdict, and then the
    // program ends by itself through its quit.
    void settingsAskedDuringTheOnboardDownloadThenSigterm()
    {
        QMap<QString, int> result;
        runToItsQuit("onboardsettings", QProcessEnvironment(), &result);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(result.value("settingsShown", -1), 0);
        QCOMPARE(result.value("said"), 1);
        QCOMPARE(result.value("runningAfterQuit"), 1);
        QCOMPARE(result.value("macroSlots"), 32);
        QCOMPARE(result.value("keyTables"), 3);
        QCOMPARE(result.value("verdicts"), 1);
    }

    // The LCD window open when the program ends: it closes as by hand,
    // telling the main window once, and takes its overlay along.
    void lcdWindowToldOnceAtQuit()
    {
        QTemporaryDir root("/tmp/qvmw-XXXXXX");
        QVERIFY(root.isValid());
        QProcessEnvironment extra;
        extra.insert("PROBE_RESULT", root.path() + "/result.txt");
        runProbe("lcdquit", extra);
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, int> result = readResult(root.path() + "/result.txt");
        QCOMPARE(result.value("told", -1), 1);
        QCOMPARE(result.value("overlays", -1), 0);
    }

    void frameMovesAndResizesOnX11()
    {
        // No window manager runs here, so the window's own move and resize
        // carry the pointer's drag.
        runProbe("x11frame");
    }

    void picturesReachTheScreenUnscaled_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::newRow("1x") << "1";
        QTest::newRow("2x") << "2";
    }
    void picturesReachTheScreenUnscaled()
    {
        QFETCH(QString, scale);
        QProcessEnvironment extra;
        extra.insert("QT_SCALE_FACTOR", scale);
        runProbe("pictures", extra);
    }

    void trayHidesAndRestores()
    {
        FakeTray tray;
        QVERIFY(tray.start(m_display));
        runProbe("tray");
    }

    // The program draws without OpenGL: Qt's X11 OpenGL integration stays
    // unloaded, unless the user chose one.
    void noOpenGLIntegrationOnX11_data()
    {
        QTest::addColumn<QString>("userChoice");
        QTest::newRow("not set") << QString();
        QTest::newRow("set by the user") << "xcb_glx";
    }
    void noOpenGLIntegrationOnX11()
    {
        QFETCH(QString, userChoice);
        QProcessEnvironment extra;
        if (!userChoice.isEmpty()) {
            extra.insert("QT_XCB_GL_INTEGRATION", userChoice);
            extra.insert("PROBE_USER_GL", userChoice);
        }
        runProbe("glstack", extra);
    }

    void windowManagerCloseFollowsCloseButton()
    {
        FakeTray tray;
        QVERIFY(tray.start(m_display));
        runProbe("wmclosetray");
    }

    // An autostarted instance with the option on, a crash note left by the
    // previous run, with or without a tray.
    void autostartedInstance_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("withTray");
        QTest::addColumn<bool>("crashed");
        QTest::newRow("crash notice closed while hidden in the tray") << "crashbox" << true << true;
        QTest::newRow("no tray: the window shows") << "autoupshown" << false << false;
    }
    void autostartedInstance()
    {
        QFETCH(QString, action);
        QFETCH(bool, withTray);
        QFETCH(bool, crashed);
        FakeTray tray;
        if (withTray)
            QVERIFY(tray.start(m_display));
        runProbe(action, QProcessEnvironment(), {"--AutoUp"}, [crashed](const QString &dataDir) {
            QDir().mkpath(dataDir + "/UserConfig");
            QFile ini(dataDir + "/UserConfig/QarvixConfig.ini");
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[AutoStart]\nisAutoStart=true\n[CloseToTray]\nisCloseToTray=true\n");
            if (!crashed)
                return;
            QDir().mkpath(dataDir + "/dump");
            QFile note(dataDir + "/dump/lastCrash.txt");
            QVERIFY(note.open(QIODevice::WriteOnly));
            note.write(QFile::encodeName(dataDir + "/dump/2026_01_01_00_00_00.dmp"));
        });
    }

    void screenshotDriverPicturesEveryTheme()
    {
        QTemporaryDir root("/tmp/qvmw-XXXXXX");
        QVERIFY(root.isValid());
        const QString out = root.path() + "/shots";
        QMap<QString, QImage> homes;
        for (int theme = 0; theme < 5; ++theme) {
            QProcess p;
            QProcessEnvironment env = m_xvfb.programEnvironment(root.path());
            env.insert("QARVIX_SHOT_DIR", out);
            env.insert("QARVIX_SHOT_THEME", QString::number(theme));
            p.setProcessEnvironment(env);
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p.start(SHOT_PATH, QStringList());
            QVERIFY(p.waitForFinished(kProbeCeilingMs));
            QCOMPARE(p.exitCode(), 0);
        }
        const QStringList names = QDir(out).entryList({"*.png"}, QDir::Files, QDir::Name);
        QCOMPARE(names.size(), 30);
        for (const QString &name : names) {
            const QImage image(out + "/" + name);
            QVERIFY2(!image.isNull() && image.width() >= 1280 && image.height() >= 715, qPrintable(name));
            if (name.endsWith("-home.png"))
                homes.insert(name, image);
        }
        // The settings pictures hold the dialog over the dimmed window.
        for (int theme = 0; theme < 5; ++theme) {
            const QStringList pair = QDir(out).entryList({QString("%1-*-home.png").arg(theme),
                                                          QString("%1-*-settings.png").arg(theme)},
                                                         QDir::Files, QDir::Name);
            QCOMPARE(pair.size(), 2);
            QVERIFY2(QImage(out + "/" + pair[0]) != QImage(out + "/" + pair[1]), qPrintable(pair.join(' ')));
            // The About page differs from the General page.
            const QStringList about = QDir(out).entryList({QString("%1-*-settings-about.png").arg(theme)}, QDir::Files);
            QCOMPARE(about.size(), 1);
            QVERIFY(QImage(out + "/" + about[0]) != QImage(out + "/" + pair[1]));
            // So does the General page with the language list dropped down.
            const QStringList languages =
                QDir(out).entryList({QString("%1-*-settings-languages.png").arg(theme)}, QDir::Files);
            QCOMPARE(languages.size(), 1);
            QVERIFY(QImage(out + "/" + languages[0]) != QImage(out + "/" + pair[1]));
        }
        // Each theme looks different.
        const QList<QImage> images = homes.values();
        for (int i = 0; i < images.size(); ++i)
            for (int j = i + 1; j < images.size(); ++j)
                QVERIFY2(images[i] != images[j], qPrintable(homes.keys()[i] + " " + homes.keys()[j]));
    }
};

QTEST_GUILESS_MAIN(TestMainWindowProcess)
#include "test_mainwindow_process.moc"
