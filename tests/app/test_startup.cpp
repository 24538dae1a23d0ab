// Start-up of real program processes: single instance (per user, stale or
// held segments, non-blocking hand-over), restart, crash reports and the
// hidden start under autostart.
#include "instancescope.h"
#include "waiting.h"

#include <QLocalSocket>
#include <QProcess>
#include <QSharedMemory>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

// How long a wait for a program to start, answer or end may take before it
// counts as never: far above any start, however busy the machine (the whole
// test suite may start at once on two cores); only a hang reaches it.
constexpr int kCeilingMs = 60000;

class TestStartup : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;

    QString out() const { return m_root->path() + "/out"; }
    QString dataDir() const { return m_root->path() + "/data/qarvix_probe"; }

    // The environment of one user: home, data and runtime folders under
    // userRoot (the test's root folder unless given).
    QProcessEnvironment env(const QString &action, const QString &userRoot = QString()) const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        const QString root = userRoot.isEmpty() ? m_root->path() : userRoot;
        e.insert("HOME", root);
        e.insert("XDG_DATA_HOME", root + "/data");
        e.insert("XDG_CONFIG_HOME", root + "/config");
        e.insert("XDG_RUNTIME_DIR", root);
        e.insert("QT_QPA_PLATFORM", "offscreen");
        e.insert("PROBE_OUT", out());
        e.insert("PROBE_ACTION", action);
        return e;
    }

    std::unique_ptr<QProcess> start(const QString &action, const QStringList &args = {},
                                    const QProcessEnvironment &environment = QProcessEnvironment())
    {
        std::unique_ptr<QProcess> p(new QProcess);
        p->setProcessEnvironment(environment.isEmpty() ? env(action) : environment);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(PROBE_PATH, args);
        return p;
    }

    QString startedFile(const QProcess &p) const
    {
        return out() + QString("/started-%1").arg(p.processId());
    }

    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void quitAll(QProcess &p)
    {
        QFile(out() + "/quit").open(QIODevice::WriteOnly);
        QVERIFY(p.waitForFinished(kCeilingMs));
        QFile::remove(out() + "/quit");
    }

private slots:
    void init()
    {
        // Short root: the local server's socket path must fit in sun_path.
        m_root.reset(new QTemporaryDir("/tmp/qvst-XXXXXX"));
        QDir().mkpath(out());
    }

    void secondStartHandsOverAndReturnsOne_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no argument") << QStringList{};
        QTest::newRow("several arguments") << QStringList{"a", "b", "last"};
    }
    void secondStartHandsOverAndReturnsOne()
    {
        QFETCH(QStringList, args);
        auto first = start("tray");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(startedFile(*first)), kCeilingMs);
        QCOMPARE(read(out() + "/visible-" + QString::number(first->processId())), QByteArray("1"));

        // The second start shares the first one's runtime folder (so it finds
        // its server) but has a data folder of its own, to show that it
        // creates nothing: no data manager, no log, no main window, no device.
        QProcessEnvironment secondEnv = env("idle");
        const QString secondData = m_root->path() + "/second-data";
        secondEnv.insert("XDG_DATA_HOME", secondData);
        auto second = start("idle", args, secondEnv);
        QVERIFY(second->waitForFinished(kCeilingMs));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 1);
        // It built no window: its start-up hook never ran.
        QVERIFY(!QFile::exists(startedFile(*second)));
        QVERIFY2(!QFileInfo::exists(secondData), "the second start created its data folder");
        // The first instance brings its hidden window back.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out() + "/activated"), kCeilingMs);
        quitAll(*first);
        QCOMPARE(first->exitCode(), 0);
    }

    void killedInstanceDoesNotBlockNextStart()
    {
        auto first = start("idle");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(startedFile(*first)), kCeilingMs);
        ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
        QVERIFY(first->waitForFinished(kCeilingMs));

        auto next = start("idle");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(startedFile(*next)) || next->state() == QProcess::NotRunning,
                                 kCeilingMs);
        QVERIFY2(QFile::exists(startedFile(*next)), "the next start took the dead instance for a running one");
        quitAll(*next);
    }

    // The shared-memory segment is held (here by the test itself, as by an
    // instance that hangs or by another program) but no server answers: the
    // start goes on normally instead of waiting invisibly for ever, and then
    // serves later starts itself.
    void heldSegmentWithoutServerStartsNormally()
    {
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_root->path()));
        const QString key = InstanceScope::sharedMemoryKey("TALOSYNStrivolta1.0", "qarvix_probe");
        if (saved.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", saved);
        QSharedMemory held(key);
        QVERIFY2(held.create(1), qPrintable(held.errorString()));

        auto first = start("idle");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(startedFile(*first)) || first->state() == QProcess::NotRunning,
                                 kCeilingMs);
        QVERIFY2(QFile::exists(startedFile(*first)), "a held segment without a server blocked the start");
        QCOMPARE(read(out() + "/visible-" + QString::number(first->processId())), QByteArray("1"));
        // The segment outlives the start: the probe did not remove what
        // another process holds.
        QSharedMemory probe(key);
        QVERIFY(probe.attach());
        probe.detach();

        auto second = start("idle");
        QVERIFY(second->waitForFinished(kCeilingMs));
        QCOMPARE(second->exitCode(), 1);
        quitAll(*first);
    }

    // Key and server name belong to one user: in the user's runtime folder,
    // or with the user id in the name when there is none.
    void instanceScopeIsPerUser()
    {
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_root->path()));
        QCOMPARE(InstanceScope::localServerName("qarvix"), m_root->path() + "/qarvix");
        QVERIFY(InstanceScope::sharedMemoryKey("K", "qarvix").contains(m_root->path() + "/qarvix"));
        qunsetenv("XDG_RUNTIME_DIR");
        const QString uid = QString::number(getuid());
        QCOMPARE(InstanceScope::localServerName("qarvix"), QDir::tempPath() + "/qarvix-" + uid);
        QVERIFY(InstanceScope::sharedMemoryKey("K", "qarvix").endsWith("/qarvix-" + uid));
        if (saved.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", saved);
    }

    // An instance of another user (its own home, data and runtime folders)
    // does not keep ours from starting, nor ours it.
    void otherUsersInstanceDoesNotBlock()
    {
        const QString otherRoot = m_root->path() + "/other";
        QVERIFY(QDir().mkpath(otherRoot));
        QFile::setPermissions(otherRoot, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment otherEnv = env("idle", otherRoot);
        auto theirs = start("idle", {}, otherEnv);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(startedFile(*theirs)), kCeilingMs);

        auto ours = start("idle");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(startedFile(*ours)) || ours->state() == QProcess::NotRunning,
                                 kCeilingMs);
        QVERIFY2(QFile::exists(startedFile(*ours)), "another user's instance blocked ours");
        QFile(out() + "/quit").open(QIODevice::WriteOnly);
        QVERIFY(theirs->waitForFinished(kCeilingMs));
        QVERIFY(ours->waitForFinished(kCeilingMs));
    }

    // Peers that connect and never send (or never close) do not hold up the
    // first instance's GUI thread: while ten of them are connected its event
    // loop keeps running (a blocking read would stall it for up to a second
    // per connection). Each silent peer is dropped after that second.
    void handOverDoesNotBlockTheFirstInstance()
    {
        auto first = start("idle");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(startedFile(*first)), kCeilingMs);
        const QString stallFile = out() + "/stall-" + QString::number(first->processId());
        QFile(out() + "/measure").open(QIODevice::WriteOnly);

        std::vector<std::unique_ptr<QLocalSocket>> silent;
        for (int i = 0; i < 10; ++i) {
            silent.emplace_back(new QLocalSocket);
            silent.back()->connectToServer(m_root->path() + "/qarvix_probe");
            QVERIFY(silent.back()->waitForConnected(kCeilingMs));
        }
        // Every silent peer is dropped by the first instance.
        for (auto &peer : silent)
            QTRY_COMPARE_WITH_TIMEOUT(peer->state(), QLocalSocket::UnconnectedState, kCeilingMs);
        QFile(out() + "/quit").open(QIODevice::WriteOnly);
        QVERIFY(first->waitForFinished(kCeilingMs));
        QCOMPARE(first->exitCode(), 0);
        QVERIFY(QFile::exists(stallFile));
        const qint64 stall = read(stallFile).toLongLong();
        QVERIFY2(stall >= 0, "the probe did not measure");
        QVERIFY2(stall < 700, qPrintable(QString("the event loop stalled for %1 ms").arg(stall)));
    }

    void exitCode123RestartsWithReopen()
    {
        auto first = start("restart");
        QVERIFY(first->waitForFinished(kCeilingMs));
        QCOMPARE(first->exitCode(), 123);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out() + "/reopened"), kCeilingMs);
        QCOMPARE(read(out() + "/reopened"), QByteArray("reopen"));
    }

    void crashWritesReportAndNextStartTells_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("SIGSEGV on the GUI thread") << "crash" << int(SIGSEGV) << QByteArray("SIGSEGV");
        QTest::newRow("abort() on a worker thread") << "abort" << int(SIGABRT) << QByteArray("SIGABRT");
        QTest::newRow("SIGFPE") << "fpe" << int(SIGFPE) << QByteArray("SIGFPE");
    }
    void crashWritesReportAndNextStartTells()
    {
        QFETCH(QString, action);
        QFETCH(int, signal);
        QFETCH(QByteArray, name);
        // No data folder yet: the handler creates the folders it writes to.
        QVERIFY(!QFileInfo::exists(dataDir()));
        auto crashing = start(action);
        QVERIFY(crashing->waitForFinished(kCeilingMs));
        QCOMPARE(crashing->exitStatus(), QProcess::CrashExit);
        // The process ends with the original signal, by its default action.
        QCOMPARE(crashing->exitCode(), signal);

        const QStringList dumps = QDir(dataDir() + "/dump").entryList({"*.dmp"}, QDir::Files);
        QCOMPARE(dumps.size(), 1);
        QVERIFY(QRegularExpression("^\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d\\.dmp$").match(dumps[0]).hasMatch());
        const QByteArray report = read(dataDir() + "/dump/" + dumps[0]);
        QVERIFY(report.contains("signal: " + QByteArray::number(signal) + " (" + name + ")\n"));
        QVERIFY(report.contains("backtrace:\n"));
        QVERIFY(report.count('\n') > 6); // frames follow
        const QString note = dataDir() + "/dump/lastCrash.txt";
        QCOMPARE(read(note), (dataDir() + "/dump/" + dumps[0]).toLocal8Bit());

        // The next start picks the note up (it shows it to the user) and clears it.
        auto next = start("idle");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(startedFile(*next)), kCeilingMs);
        QVERIFY(!QFile::exists(note));
        quitAll(*next);
    }

    void hiddenStartUnderAutostart_data()
    {
        QTest::addColumn<bool>("autoStart");
        QTest::addColumn<QString>("arg");
        QTest::addColumn<bool>("visible");
        // No tray on this platform: the window shows rather than hiding
        // into nothing (the hidden start into a tray is a case of
        // test_mainwindow_process).
        QTest::newRow("autostart on, --AutoUp, no tray") << true << "--AutoUp" << true;
        QTest::newRow("autostart on, other case") << true << "--autoup" << true;
        QTest::newRow("autostart off, --AutoUp") << false << "--AutoUp" << true;
        QTest::newRow("autostart on, no argument") << true << "" << true;
    }
    void hiddenStartUnderAutostart()
    {
        QFETCH(bool, autoStart);
        QFETCH(QString, arg);
        QFETCH(bool, visible);
        QDir().mkpath(dataDir() + "/UserConfig");
        QSettings(dataDir() + "/UserConfig/QarvixConfig.ini", QSettings::IniFormat)
            .setValue("AutoStart/isAutoStart", autoStart);
        auto p = start("idle", arg.isEmpty() ? QStringList{} : QStringList{arg});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(startedFile(*p)), kCeilingMs);
        QCOMPARE(read(out() + "/visible-" + QString::number(p->processId())), QByteArray(visible ? "1" : "0"));
        quitAll(*p);
    }

    // The first start of the real program registers it to start with the
    // session; qarvix-virtual, the program on virtual devices, never does.
    void onlyTheRealProgramRegistersAutostart_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("registers");
        QTest::newRow("real program") << PROBE_PATH << true;
        QTest::newRow("qarvix-virtual") << VIRTUAL_PATH << false;
    }
    void onlyTheRealProgramRegistersAutostart()
    {
        QFETCH(QString, program);
        QFETCH(bool, registers);
        const QString name = QFileInfo(program).fileName();
        QProcess p;
        p.setProcessEnvironment(env("idle"));
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(program, QStringList());
        // The first-run settings are in the file once the event loop runs.
        const QString ini = m_root->path() + "/data/" + name + "/UserConfig/QarvixConfig.ini";
        QTRY_VERIFY_WITH_TIMEOUT(read(ini).contains("isCloseToTray"), kCeilingMs);
        p.terminate();
        QVERIFY(p.waitForFinished(kCeilingMs));
        QCOMPARE(QFile::exists(m_root->path() + "/config/autostart/" + name + ".desktop"), registers);
    }

    void firstStartWritesLanguage()
    {
        auto p = start("idle");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(startedFile(*p)), kCeilingMs);
        quitAll(*p);
        QSettings ini(dataDir() + "/UserConfig/QarvixConfig.ini", QSettings::IniFormat);
        QVERIFY(ini.contains("Language/selectLanguageIndex"));

        // A stored language outside the table is kept as it is.
        ini.setValue("Language/selectLanguageIndex", 42);
        ini.sync();
        auto again = start("idle");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(startedFile(*again)), kCeilingMs);
        quitAll(*again);
        ini.sync();
        QCOMPARE(ini.value("Language/selectLanguageIndex").toInt(), 42);
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
