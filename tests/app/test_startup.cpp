// Start-up of real program processes: single instance, hand-over, restart,
// crash reports and the hidden start under autostart.
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

class TestStartup : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;

    QString out() const { return m_root->path() + "/out"; }
    QString dataDir() const { return m_root->path() + "/data/qarvix_probe"; }

    QProcessEnvironment env(const QString &action) const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        const QString root = m_root->path();
        e.insert("HOME", root);
        e.insert("XDG_DATA_HOME", root + "/data");
        e.insert("XDG_CONFIG_HOME", root + "/config");
        e.insert("XDG_RUNTIME_DIR", root);
        e.insert("QT_QPA_PLATFORM", "offscreen");
        e.insert("PROBE_OUT", out());
        e.insert("PROBE_ACTION", action);
        return e;
    }

    std::unique_ptr<QProcess> start(const QString &action, const QStringList &args = {})
    {
        std::unique_ptr<QProcess> p(new QProcess);
        p->setProcessEnvironment(env(action));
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
        QVERIFY(p.waitForFinished(10000));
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
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(startedFile(*first)), 10000);
        QCOMPARE(read(out() + "/visible-" + QString::number(first->processId())), QByteArray("1"));

        auto second = start("idle", args);
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 1);
        // It built no window: its start-up hook never ran.
        QVERIFY(!QFile::exists(startedFile(*second)));
        // The first instance brings its hidden window back.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out() + "/activated"), 10000);
        quitAll(*first);
        QCOMPARE(first->exitCode(), 0);
    }

    void killedInstanceDoesNotBlockNextStart()
    {
        auto first = start("idle");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(startedFile(*first)), 10000);
        ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
        QVERIFY(first->waitForFinished(5000));

        auto next = start("idle");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(startedFile(*next)) || next->state() == QProcess::NotRunning,
                                 10000);
        QVERIFY2(QFile::exists(startedFile(*next)), "the next start took the dead instance for a running one");
        quitAll(*next);
    }

    void exitCode123RestartsWithReopen()
    {
        auto first = start("restart");
        QVERIFY(first->waitForFinished(10000));
        QCOMPARE(first->exitCode(), 123);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out() + "/reopened"), 10000);
        QCOMPARE(read(out() + "/reopened"), QByteArray("reopen"));
    }

    void crashWritesReportAndNextStartTells()
    {
        auto crashing = start("crash");
        QVERIFY(crashing->waitForFinished(10000));
        QCOMPARE(crashing->exitStatus(), QProcess::CrashExit);

        const QStringList dumps = QDir(dataDir() + "/dump").entryList({"*.dmp"}, QDir::Files);
        QCOMPARE(dumps.size(), 1);
        QVERIFY(QRegularExpression("^\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d\\.dmp$").match(dumps[0]).hasMatch());
        const QByteArray report = read(dataDir() + "/dump/" + dumps[0]);
        QVERIFY(report.contains("signal: 11 (SIGSEGV)"));
        QVERIFY(report.contains("backtrace:\n"));
        QVERIFY(report.count('\n') > 6); // frames follow
        const QString note = dataDir() + "/dump/lastCrash.txt";
        QCOMPARE(read(note), (dataDir() + "/dump/" + dumps[0]).toLocal8Bit());

        // The next start picks the note up (it shows it to the user) and clears it.
        auto next = start("idle");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(startedFile(*next)), 10000);
        QVERIFY(!QFile::exists(note));
        quitAll(*next);
    }

    void hiddenStartUnderAutostart_data()
    {
        QTest::addColumn<bool>("autoStart");
        QTest::addColumn<QString>("arg");
        QTest::addColumn<bool>("visible");
        QTest::newRow("autostart on, --AutoUp") << true << "--AutoUp" << false;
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
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(startedFile(*p)), 10000);
        QCOMPARE(read(out() + "/visible-" + QString::number(p->processId())), QByteArray(visible ? "1" : "0"));
        quitAll(*p);
    }

    void firstStartWritesLanguage()
    {
        auto p = start("idle");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(startedFile(*p)), 10000);
        quitAll(*p);
        QSettings ini(dataDir() + "/UserConfig/QarvixConfig.ini", QSettings::IniFormat);
        QVERIFY(ini.contains("Language/selectLanguageIndex"));

        // A stored language outside the table is kept as it is.
        ini.setValue("Language/selectLanguageIndex", 42);
        ini.sync();
        auto again = start("idle");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(startedFile(*again)), 10000);
        quitAll(*again);
        ini.sync();
        QCOMPARE(ini.value("Language/selectLanguageIndex").toInt(), 42);
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
