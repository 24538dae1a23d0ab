// The typed accessors of the user settings file and of the shipped defaults:
// each reaches its own key in the file (the keys other programs and older
// versions read), with the value type and the value assumed when missing.
#include "usersettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

Q_DECLARE_METATYPE(std::function<void(UserSettings &)>)
Q_DECLARE_METATYPE(std::function<QVariant(const UserSettings &)>)
Q_DECLARE_METATYPE(std::function<bool(const UserSettings &)>)

class TestUserSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

    QByteArray fileText() const
    {
        QFile f(m_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("QarvixConfig.ini"));
        QFile::remove(m_path);
    }

    // Each accessor: the value it reads with the key missing, the text its
    // setter leaves in the file, and the value it reads back from a file
    // written by key name.
    void accessors_data()
    {
        using Write = std::function<void(UserSettings &)>;
        using Read = std::function<QVariant(const UserSettings &)>;
        using Has = std::function<bool(const UserSettings &)>;
        QTest::addColumn<Write>("write");
        QTest::addColumn<Read>("read");
        QTest::addColumn<Has>("has");
        QTest::addColumn<QVariant>("missing");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");

        const Has noHas;
        QTest::newRow("language") << Write([](UserSettings &s) { s.setLanguageIndex(13); })
                                  << Read([](const UserSettings &s) { return s.languageIndex(); }) << noHas
                                  << QVariant(-1) << QByteArray("[Language]\nselectLanguageIndex=13\n")
                                  << "Language/selectLanguageIndex" << QVariant(4);
        QTest::newRow("autostart") << Write([](UserSettings &s) { s.setAutoStart(true); })
                                   << Read([](const UserSettings &s) { return s.autoStart(); })
                                   << Has([](const UserSettings &s) { return s.hasAutoStart(); }) << QVariant(false)
                                   << QByteArray("[AutoStart]\nisAutoStart=true\n") << "AutoStart/isAutoStart"
                                   << QVariant(true);
        QTest::newRow("minimise to tray")
            << Write([](UserSettings &s) { s.setMinimizeToTray(true); })
            << Read([](const UserSettings &s) { return s.minimizeToTray(); })
            << Has([](const UserSettings &s) { return s.hasMinimizeToTray(); }) << QVariant(false)
            << QByteArray("[MinimizeToTray]\nisMinimizeToTray=true\n") << "MinimizeToTray/isMinimizeToTray"
            << QVariant(true);
        QTest::newRow("close to tray") << Write([](UserSettings &s) { s.setCloseToTray(false); })
                                       << Read([](const UserSettings &s) { return s.closeToTray(); })
                                       << Has([](const UserSettings &s) { return s.hasCloseToTray(); })
                                       << QVariant(false) << QByteArray("[CloseToTray]\nisCloseToTray=false\n")
                                       << "CloseToTray/isCloseToTray" << QVariant(true);
        QTest::newRow("window id") << Write([](UserSettings &s) { s.setMainWindowId(4194310); }) << Read()
                                   << noHas << QVariant() << QByteArray("[MainWinID]\nMainWinIdNum=4194310\n")
                                   << QString() << QVariant();
        QTest::newRow("theme") << Write([](UserSettings &s) { s.setThemeIndex(2); })
                               << Read([](const UserSettings &s) { return s.themeIndex(); })
                               << Has([](const UserSettings &s) { return s.hasThemeIndex(); }) << QVariant(0)
                               << QByteArray("[Theme]\nselectThemeIndex=2\n") << "Theme/selectThemeIndex"
                               << QVariant(3);
        QTest::newRow("background pictures")
            << Write([](UserSettings &s) { s.setBgImageIsUsing(false); })
            << Read([](const UserSettings &s) { return s.bgImageIsUsing(); })
            << Has([](const UserSettings &s) { return s.hasBgImageIsUsing(); }) << QVariant(false)
            << QByteArray("[ThemeBgImage]\nBgImageIsUsing=false\n") << "ThemeBgImage/BgImageIsUsing"
            << QVariant(true);
        QTest::newRow("version") << Write([](UserSettings &s) { s.setVersionInfo(QStringLiteral("V_1.06.04")); })
                                 << Read([](const UserSettings &s) { return s.versionInfo(); })
                                 << Has([](const UserSettings &s) { return s.hasVersionInfo(); })
                                 << QVariant(QString()) << QByteArray("[oldVersion]\nVersionInfo=V_1.06.04\n")
                                 << "oldVersion/VersionInfo" << QVariant(QStringLiteral("V_0.99.01"));
    }
    void accessors()
    {
        using Write = std::function<void(UserSettings &)>;
        using Read = std::function<QVariant(const UserSettings &)>;
        using Has = std::function<bool(const UserSettings &)>;
        QFETCH(Write, write);
        QFETCH(Read, read);
        QFETCH(Has, has);
        QFETCH(QVariant, missing);
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);

        UserSettings settings(m_path);
        if (read)
            QCOMPARE(read(settings), missing);
        if (has)
            QVERIFY(!has(settings));

        write(settings);
        settings.sync();
        QCOMPARE(fileText(), text);
        if (has)
            QVERIFY(has(settings));

        if (read) {
            QSettings(m_path, QSettings::IniFormat).setValue(key, stored);
            QCOMPARE(read(settings).toString(), stored.toString());
        }
    }

    // Several keys in one file: another accessor sees each value at once,
    // and the last copy to go writes them all.
    void keysShareTheFile()
    {
        {
            UserSettings settings(m_path);
            const UserSettings copy = settings;
            settings.setAutoStart(true);
            settings.setMinimizeToTray(true);
            const UserSettings other(m_path);
            QVERIFY(other.autoStart());
            QVERIFY(other.minimizeToTray());
            QVERIFY(!other.hasCloseToTray());
            settings.setCloseToTray(true);
            settings.setThemeIndex(1);
            QVERIFY(copy.closeToTray());
        }
        const QByteArray text = fileText();
        for (const char *line : {"isAutoStart=true", "isMinimizeToTray=true", "isCloseToTray=true", "selectThemeIndex=1"})
            QVERIFY2(text.contains(line), text.constData());
    }

    // A theme index the file holds but no theme has (edited by hand, left
    // by another version) is read as the default theme, and the file keeps
    // what it holds.
    void themeIndexOutsideTheThemes_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("first theme") << QByteArray("0") << 0;
        QTest::newRow("last theme") << QByteArray("4") << 4;
        QTest::newRow("one past the last") << QByteArray("5") << 0;
        QTest::newRow("far out") << QByteArray("7") << 0;
        QTest::newRow("negative") << QByteArray("-1") << 0;
        QTest::newRow("not a number") << QByteArray("Blue") << 0;
        QTest::newRow("empty") << QByteArray("") << 0;
    }
    void themeIndexOutsideTheThemes()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, read);
        // A file of its own per row: the settings cache would take a file of
        // the same size written in the same second for the one it read.
        m_path = m_dir.filePath(QStringLiteral("theme %1.ini").arg(QLatin1String(QTest::currentDataTag())));
        {
            QFile f(m_path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Theme]\nselectThemeIndex=" + stored + "\n");
        }
        {
            const UserSettings settings(m_path);
            QVERIFY(settings.hasThemeIndex());
            QCOMPARE(settings.themeIndex(), read);
        }
        QVERIFY(fileText().contains("selectThemeIndex=" + stored + "\n"));
    }

    // The shipped defaults, as the resource file holds them.
    void shippedDefaults()
    {
        QVERIFY(QFile::exists(DefaultSettings::path()));
        const DefaultSettings defaults;
        QCOMPARE(defaults.companyName(), QStringLiteral("Qarvix"));
        QCOMPARE(defaults.appVersion(), QStringLiteral("V_1.06.04"));
        QCOMPARE(defaults.currentAppIndexNum(), 62);
        QVERIFY(!defaults.myselfConfig());
        QVERIFY(!defaults.lightSynchronize());
        QVERIFY(!defaults.supportAnimation());
        // Not in the shipped file: the value for a missing key.
        QVERIFY(!defaults.useLocalFont());
    }
};

QTEST_GUILESS_MAIN(TestUserSettings)
#include "test_usersettings.moc"
