/*
 * Checks what the data manager makes of its application-data folder: the folders and settings of a
 * first start, the stored version and theme index, and then colours, fonts and language numbers.
 * Before each case init() points XDG_DATA_HOME at a new scratch folder; a case may seed the
 * settings file there and only then calls make(), because the manager reads the file while it is
 * constructed. What it stored is read back through a separate QSettings, and theme colours are
 * compared with the included tables.
 */
#include "ddatamanager.h"
#include "scratch.h"

#include <QFontMetrics>
#include <QSettings>
#include <QtTest>

#include <memory>

#include "theme_expected.inc"

// Builds data managers on fresh application-data folders; the program keeps
// one for the whole run, the test makes one per case.
class TestDataManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<testsupport::ScratchDir> m_home;

    QString appData() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    QString userIni() const { return appData() + "/UserConfig/QarvixConfig.ini"; }

    // Like the program's one, a data manager is never deleted (it owns its
    // log for the rest of the process): each case gets a new one and the
    // old ones are kept, unused, until the test ends.
    static void retire(DDataManager *d)
    {
        static auto *retired = new QList<DDataManager *>;
        retired->append(d);
    }
    using Ptr = std::unique_ptr<DDataManager, void (*)(DDataManager *)>;
    // The deleter only puts the manager into the retired list, so its destructor does not run when
    // the pointer goes out of scope, nor when a caller drops the result at once.
    Ptr make() { return Ptr(new DDataManager(), &TestDataManager::retire); }

    void writeUserIni(const QMap<QString, QVariant> &values)
    {
        QDir().mkpath(appData() + "/UserConfig");
        // The values reach the disk at the latest when this object is destroyed at the end of the
        // function, so a manager made afterwards sees them. Keys not in the map keep their values.
        QSettings ini(userIni(), QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            ini.setValue(it.key(), it.value());
    }

    static QString expectedColor(const char *fileValue, bool bgImage)
    {
        QString v = QString::fromUtf8(fileValue).replace('.', ',');
        if (!bgImage && v.count(',') == 3)
            v = v.left(v.lastIndexOf(','));
        return v;
    }

private slots:
    void init()
    {
        // Every case starts without application data.
        m_home.reset(new testsupport::ScratchDir(QStringLiteral("data")));
        // Must be set before a case writes settings or makes a manager, since QStandardPaths takes
        // the data folder from this variable.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->path()));
    }

    void firstStartCreatesFoldersAndUserIni()
    {
        auto dm = make();
        for (const char *sub : {"UserConfig", "UserGifTempDir", "UserDownloadingTempDir",
                                "UserLastDownloadTempDir", "LogCollect"})
            QVERIFY2(QFileInfo(appData() + "/" + sub).isDir(), sub);
        QCOMPARE(dm->getUserConfigDir(), appData() + "/UserConfig");
        QCOMPARE(dm->getUserGifTempDir(), appData() + "/UserGifTempDir");

        QSettings ini(userIni(), QSettings::IniFormat);
        QCOMPARE(ini.value("Theme/selectThemeIndex").toString(), QString("0"));
        QCOMPARE(ini.value("ThemeBgImage/BgImageIsUsing").toString(), QString("false"));
        QCOMPARE(ini.value("oldVersion/VersionInfo").toString(), QString("V_1.06.04"));
        // No version was stored before this start, and that counts as a change too.
        QVERIFY(dm->getVersionChanged());

        // The shipped default settings.
        QVERIFY(!dm->getMyselfConfig());
        QVERIFY(!dm->getIsSynchronize());
        QCOMPARE(dm->getCurrentAppIndexNum(), 62);
        QVERIFY(!dm->getIsSupportAnimation());

        // The start milestone is the log's first line.
        QDir logDir(appData() + "/LogCollect");
        const QStringList logs = logDir.entryList(QDir::Files);
        QCOMPARE(logs.size(), 1);
        QFile log(logDir.filePath(logs.first()));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The manager is still alive here, so the line is found only if it was written out without
        // waiting for a destructor.
        QVERIFY(QString::fromLocal8Bit(log.readLine())
                    .contains("__********************--------------------Start collect log:"));
    }

    void versionChangeIsReportedOnce()
    {
        make();
        const QDateTime written = QFileInfo(userIni()).lastModified();
        QTest::qWait(50); // a rewrite would show in the modification time
        auto second = make();
        QVERIFY(!second->getVersionChanged());
        // A start that finds its own version stored must not write the file at all.
        QCOMPARE(QFileInfo(userIni()).lastModified(), written);

        writeUserIni({{"oldVersion/VersionInfo", "V_0.99.00"}});
        auto third = make();
        QVERIFY(third->getVersionChanged());
        QCOMPARE(QSettings(userIni(), QSettings::IniFormat).value("oldVersion/VersionInfo").toString(),
                 QString("V_1.06.04"));
    }

    void storedThemeIndex_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("loadedLike");
        QTest::addColumn<int>("storedAfter");
        QTest::newRow("light") << 1 << 1 << 1;
        // Index 4 needs the user's own configuration; without one, theme 0 is loaded and 0 is
        // written back. Index 9 in the next row has no theme: theme 0 is loaded as well, but the
        // file keeps the 9.
        QTest::newRow("other without own config falls back and is rewritten") << 4 << 0 << 0;
        QTest::newRow("out of range loads the first, file keeps it") << 9 << 0 << 9;
    }
    void storedThemeIndex()
    {
        QFETCH(int, stored);
        QFETCH(int, loadedLike);
        QFETCH(int, storedAfter);
        writeUserIni({{"Theme/selectThemeIndex", stored}});
        auto dm = make();
        QCOMPARE(dm->getThemeColors().MainWidgetBgColor,
                 expectedColor(kThemeFileValues[loadedLike][5], false));
        QCOMPARE(QSettings(userIni(), QSettings::IniFormat).value("Theme/selectThemeIndex").toInt(),
                 storedAfter);
    }

    void themesLoadExactly_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<bool>("bgImage");
        const char *names[] = {"black", "light", "blue", "pink", "other"};
        for (int t = 0; t < 5; ++t) {
            QTest::newRow(qPrintable(QString("%1").arg(names[t]))) << t << false;
            QTest::newRow(qPrintable(QString("%1 with picture").arg(names[t]))) << t << true;
        }
    }
    void themesLoadExactly()
    {
        QFETCH(int, theme);
        QFETCH(bool, bgImage);
        auto dm = make();
        // Set before the load, because loading a theme is what applies the option to the colours.
        dm->setBgImageIsUsing(bgImage);
        dm->loadThemeColors(theme);
        const ThemeColors colors = dm->getThemeColors();
        for (int i = 0; i < ThemeColors::colorCount; ++i) {
            QCOMPARE(QString(ThemeColors::fieldName(i)), QString(kThemeFieldNames[i]));
            QCOMPARE(colors.field(i), expectedColor(kThemeFileValues[theme][i], bgImage));
        }
        QCOMPARE(colors.TextFont, QString("Microsoft YaHei"));
        QCOMPARE(dm->getFont(0).family(), QString("Microsoft YaHei"));
    }

    void alphaFollowsBackgroundOption()
    {
        auto dm = make();
        QCOMPARE(dm->getThemeColors().MainWidgetBgColor, QString("30,30,30"));
        dm->setBgImageIsUsing(true);
        dm->loadThemeColors(0);
        QCOMPARE(dm->getThemeColors().MainWidgetBgColor, QString("30,30,30,128"));

        // Only a value of exactly four parts is ever changed, and only while no picture is in use;
        // two or five parts pass through as they are.
        QCOMPARE(dm->normalizeColor("1,2,3,4,5"), QString("1,2,3,4,5"));
        dm->setBgImageIsUsing(false);
        QCOMPARE(dm->normalizeColor("1,2,3,4,5"), QString("1,2,3,4,5"));
        QCOMPARE(dm->normalizeColor("1,2"), QString("1,2"));
        QCOMPARE(dm->normalizeColor("1,2,3,4"), QString("1,2,3"));
    }

    void otherThemeFromMissingOwnConfigIsEmpty()
    {
        auto dm = make();
        // Set directly, as the fresh folder holds no own configuration. With the flag off,
        // loadThemeColors(4) takes the shipped values; with it on, nothing replaces the missing
        // file and the fields stay empty.
        dm->userConfig = true;
        dm->loadThemeColors(4);
        const ThemeColors colors = dm->getThemeColors();
        for (int i = 0; i < ThemeColors::fieldCount; ++i)
            QVERIFY2(colors.field(i).isEmpty(), ThemeColors::fieldName(i));
    }

    void fonts()
    {
        auto dm = make();
        QCOMPARE(dm->getFont(0), dm->getFont(7)); // switch off: always the default font
        QCOMPARE(dm->getFont(0).family(), QString("Microsoft YaHei"));
        dm->setUseFontStatus(true);
        const QFont title = dm->getFont(0), text = dm->getFont(1);
        QCOMPARE(title.pointSize(), 10);
        // On the weight scale of Qt 5, 75 is bold and 50 is normal.
        QCOMPARE(title.weight(), 75);
        QCOMPARE(text.weight(), 50);
        // Indexes 2 and -1 must share one font, which is not the title font, so a negative index
        // is allowed.
        QCOMPARE(dm->getFont(2), dm->getFont(-1));
        QVERIFY(dm->getFont(2) != title);
    }

    void elideText()
    {
        QFont font;
        const QString text = "A somewhat long device name";
        const int width = QFontMetrics(font).horizontalAdvance(text);
        // The text must be narrower than the room given: with one pixel to spare it stays whole,
        // at exactly its own width it is already shortened.
        QCOMPARE(DDataManager::elideText(font, text, width + 1), text);
        QVERIFY(DDataManager::elideText(font, text, width) != text);
    }

    void languageNumIsExactLookup()
    {
        auto dm = make();
        HidListItem item;
        item.LanguageNum = 97;
        dm->setHidListMap({{"BalmunRGB", item}});
        QCOMPARE(dm->getLanguageNum("BalmunRGB"), 97);
        // Upper and lower case count in the lookup, and a name that is not in the map gives 31,
        // not an error.
        QCOMPARE(dm->getLanguageNum("balmunrgb"), 31);
        QCOMPARE(dm->getLanguageNum("Unknown"), 31);
    }
};

// Fonts and QFontMetrics need a GUI application object, which the guiless main does not make.
QTEST_MAIN(TestDataManager)
#include "test_datamanager.moc"
