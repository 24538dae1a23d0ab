// The main window in processes of their own: the quit paths end the event
// loop with status 0 and write the daily log's stop line; the screenshot
// driver starts, restyles and pictures the window in every theme.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestMainWindowProcess : public QObject
{
    Q_OBJECT

private slots:
    static QProcessEnvironment isolated(const QString &root)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", root);
        env.insert("XDG_DATA_HOME", root + "/data");
        env.insert("XDG_CONFIG_HOME", root + "/config");
        env.insert("XDG_RUNTIME_DIR", root);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    void quitEndsWithStatusZero_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("close button without tray") << "close";
        QTest::newRow("tray quit") << "trayquit";
        QTest::newRow("tray quit during a modal dialog") << "modalquit";
    }
    void quitEndsWithStatusZero()
    {
        QFETCH(QString, action);
        QTemporaryDir root("/tmp/qvmw-XXXXXX");
        QVERIFY(root.isValid());
        const QString dataDir = root.path() + "/data/mainwindow_probe";
        QDir().mkpath(dataDir + "/UserConfig");
        {
            QFile ini(dataDir + "/UserConfig/QarvixConfig.ini");
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[CloseToTray]\nisCloseToTray=true\n[AutoStart]\nisAutoStart=false\n");
        }

        QProcess p;
        QProcessEnvironment env = isolated(root.path());
        env.insert("PROBE_ACTION", action);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(PROBE_PATH, QStringList());
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);

        const QStringList logs = QDir(dataDir + "/LogCollect").entryList({"*_Log.txt"}, QDir::Files);
        QCOMPARE(logs.size(), 1);
        QFile log(dataDir + "/LogCollect/" + logs[0]);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        QVERIFY2(text.contains("********************--------------------*** Stop collect log:"), text.constData());
        QVERIFY(text.indexOf("END DMainWidget INIT:") < text.indexOf("*** Stop collect log:"));
        QCOMPARE(text.count("*** Stop collect log:"), 1);
    }

    void screenshotDriverPicturesEveryTheme()
    {
        QTemporaryDir root("/tmp/qvmw-XXXXXX");
        QVERIFY(root.isValid());
        const QString out = root.path() + "/shots";
        QMap<QString, QImage> homes;
        for (int theme = 0; theme < 5; ++theme) {
            QProcess p;
            QProcessEnvironment env = isolated(root.path());
            env.insert("QARVIX_SHOT_DIR", out);
            env.insert("QARVIX_SHOT_THEME", QString::number(theme));
            p.setProcessEnvironment(env);
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p.start(SHOT_PATH, QStringList());
            QVERIFY(p.waitForFinished(30000));
            QCOMPARE(p.exitCode(), 0);
        }
        const QStringList names = QDir(out).entryList({"*.png"}, QDir::Files, QDir::Name);
        QCOMPARE(names.size(), 20);
        for (const QString &name : names) {
            const QImage image(out + "/" + name);
            QVERIFY2(!image.isNull() && image.width() >= 1280 && image.height() >= 715, qPrintable(name));
            if (name.endsWith("-home.png"))
                homes.insert(name, image);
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
