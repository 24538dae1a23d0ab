// The first start on a fresh account: HOME is an empty folder and no XDG
// folder is set, so nothing of ~/.local/share exists yet. The real start-up
// runs in the probe program.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// How long a wait for the program to start or end may take before it counts
// as never: far above any start, however busy the machine; only a hang
// reaches it.
constexpr int kCeilingMs = 60000;

class TestFirstStart : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;

    QString home() const { return m_root->path() + "/home"; }
    QString out() const { return m_root->path() + "/out"; }
    QString dataDir() const { return home() + "/.local/share/qarvix_probe"; }

    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Starts the probe on the empty home, waits until its window is up and
    // asks it to quit; returns its pid, or 0 when it did not start.
    qint64 startAndQuit()
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            e.remove(name);
        e.insert("HOME", home());
        // The instance socket needs a short path of its own.
        e.insert("XDG_RUNTIME_DIR", m_root->path());
        e.insert("QT_QPA_PLATFORM", "offscreen");
        e.insert("PROBE_OUT", out());
        e.insert("PROBE_ACTION", "idle");
        QProcess p;
        p.setProcessEnvironment(e);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(PROBE_PATH, QStringList());
        if (!p.waitForStarted(kCeilingMs))
            return 0;
        const QString started = out() + QString("/started-%1").arg(p.processId());
        const bool up = QTest::qWaitFor([&] { return QFile::exists(started) || p.state() == QProcess::NotRunning; },
                                        kCeilingMs);
        const qint64 pid = up && QFile::exists(started) ? p.processId() : 0;
        QFile(out() + "/quit").open(QIODevice::WriteOnly);
        p.waitForFinished(kCeilingMs);
        QFile::remove(out() + "/quit");
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return 0;
        return pid;
    }

    QString todaysLog() const
    {
        const QDate d = QDate::currentDate();
        return dataDir() + QString("/LogCollect/%1-%2-%3_Log.txt").arg(d.year()).arg(d.month()).arg(d.day());
    }

private slots:
    void init()
    {
        // Short root: the local server's socket path must fit in sun_path.
        m_root.reset(new QTemporaryDir("/tmp/qvfs-XXXXXX"));
        QVERIFY(QDir().mkpath(home()));
        QVERIFY(QDir().mkpath(out()));
    }

    // The first start leaves every data folder and today's log, with the
    // start's lines in it; nothing is reported to the user.
    void emptyHomeGetsFoldersAndLog()
    {
        QVERIFY(QDir(home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        const qint64 pid = startAndQuit();
        QVERIFY2(pid, "the probe did not start and quit cleanly");
        for (const char *folder :
             {"UserConfig", "UserGifTempDir", "UserDownloadingTempDir", "UserLastDownloadTempDir", "LogCollect"})
            QVERIFY2(QFileInfo(dataDir() + "/" + folder).isDir(), folder);
        QVERIFY(QFileInfo(dataDir() + "/UserConfig/QarvixConfig.ini").isFile());
        const QByteArray log = read(todaysLog());
        QVERIFY2(log.contains("Start collect log:"), qPrintable(todaysLog()));
        QVERIFY(log.contains("END DMainWidget INIT:"));
        QCOMPARE(read(out() + QString("/notice-%1").arg(pid)), QByteArray());
    }

    // A data folder that cannot be made (a file holds its name) does not
    // keep the others or the log from being made, and the window tells the
    // user by a toast when it shows.
    void folderThatCannotBeMadeIsShown()
    {
        QVERIFY(QDir().mkpath(dataDir()));
        const QString blocked = dataDir() + "/UserGifTempDir";
        QVERIFY(QFile(blocked).open(QIODevice::WriteOnly));
        const qint64 pid = startAndQuit();
        QVERIFY2(pid, "the probe did not start and quit cleanly");
        QVERIFY(QFileInfo(dataDir() + "/UserConfig").isDir());
        QVERIFY(QFileInfo(todaysLog()).size() > 0);
        const QByteArray notice = read(out() + QString("/notice-%1").arg(pid));
        QVERIFY2(notice.contains(blocked.toUtf8()), notice.constData());
    }
};

QTEST_GUILESS_MAIN(TestFirstStart)
#include "test_firststart.moc"
