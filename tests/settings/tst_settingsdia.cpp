// The settings dialog on its own: construction and the hidden controls, the
// tray and autostart choices with their failure paths, every way of closing,
// the title logo, the About page, the language and theme rows and the
// restyle.
#include "autostart.h"
#include "cbnotice.h"
#include "ddatamanager.h"
#include "dfirwareinfoitem.h"
#include "dfirwareinfoshow.h"
#include "dialogends.h"
#include "dsettingsdia.h"
#include "qtlinguist.h"
#include "readablecolor.h"
#include "scratch.h"
#include "usersettings.h"
#include "waiting.h"
#include "whenshown.h"
#include "widgetpixels.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QCheckBox>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

QString iniPath()
{
    return DDataManager::getInstance()->getUserIniPath();
}

QByteArray iniText()
{
    QFile f(iniPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeIni(const QByteArray &text)
{
    QFile::remove(iniPath());
    QFile f(iniPath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

template <typename T> T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    if (!c)
        qWarning() << "no child" << name;
    return c;
}

// Notes the rows of the information window once it shows, and closes it.
struct InfoWatch
{
    int rows = -1;
    testsupport::WhenShown<DFirwareInfoShow> shown{[this](DFirwareInfoShow *info) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        rows = info->findChildren<DFirwareInfoItem *>().size();
        info->reject();
    }};
    bool ran() const { return shown.ran; }
};

// Catches the addresses the dialog opens.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
    UrlCatcher()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

class TestSettingsDia : public QObject
{
    Q_OBJECT

    QtLinguist m_linguist;

    // Loads the fixture's translation of a language; Czech has none.
    bool switchLanguage(int language)
    {
        const QString file = QStringLiteral(FIXTURE_QM_DIR "/") + m_linguist.fileNameOf(language);
        return QFile::exists(file) && m_linguist.loadTranslationFile(language, file);
    }

    std::unique_ptr<DSettingsDia> make()
    {
        auto d = std::make_unique<DSettingsDia>();
        d->setLanguageSwitch([this](int language) { return switchLanguage(language); });
        d->setAttribute(Qt::WA_DeleteOnClose, false);
        return d;
    }

private slots:
    void init()
    {
        QFile::remove(iniPath());
        QDir().mkpath(DDataManager::getInstance()->getUserConfigDir());
        DDataManager::getInstance()->setBgImageIsUsing(false);
        DDataManager::getInstance()->loadThemeColors(0);
    }

    void cleanup()
    {
        // Back to the source texts: a failed load empties the translator.
        m_linguist.loadTranslationFile(0, QStringLiteral("/nonexistent.qm"));
    }

    // The six hidden controls, the fixed size, the General page, the check
    // states from a file without the keys and with them.
    void construction_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("autoStart");
        QTest::addColumn<bool>("minimize");
        QTest::addColumn<bool>("closeToTray");
        QTest::newRow("no keys") << QByteArray() << false << false << false;
        QTest::newRow("all true")
            << QByteArray("[AutoStart]\nisAutoStart=true\n[MinimizeToTray]\nisMinimizeToTray=true\n"
                          "[CloseToTray]\nisCloseToTray=true\n")
            << true << true << true;
        QTest::newRow("mixed") << QByteArray("[AutoStart]\nisAutoStart=false\n[CloseToTray]\nisCloseToTray=true\n")
                               << false << false << true;
    }
    void construction()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, autoStart);
        QFETCH(bool, minimize);
        QFETCH(bool, closeToTray);
        if (!ini.isEmpty())
            writeIni(ini);
        QPointer<DSettingsDia> d = new DSettingsDia;
        d->show();
        QCOMPARE(d->size(), QSize(700, 460));
        QVERIFY(d->windowFlags() & Qt::FramelessWindowHint);
        for (const char *name : {"frame_15", "checkBox_Minimize", "frame_18", "frame_19", "checkBox_UsingBgImage",
                                 "frame_6"})
            QVERIFY2(child<QWidget>(d, name) && !child<QWidget>(d, name)->isVisibleTo(d), name);
        for (const char *name : {"frame_5", "frame_7", "checkBox_AutoStart", "checkBox_Close", "frame_11"})
            QVERIFY2(child<QWidget>(d, name)->isVisibleTo(d), name);
        QCOMPARE(child<QCheckBox>(d, "checkBox_AutoStart")->isChecked(), autoStart);
        QCOMPARE(child<QCheckBox>(d, "checkBox_Minimize")->isChecked(), minimize);
        QCOMPARE(child<QCheckBox>(d, "checkBox_Close")->isChecked(), closeToTray);
        QCOMPARE(child<QStackedWidget>(d, "stackedWidget")->currentWidget()->objectName(), QStringLiteral("page_Settings"));
        QVERIFY(child<QPushButton>(d, "pushButton_General")->isChecked());
        // Opening writes nothing.
        QCOMPARE(iniText(), ini);

        d->close();
        QTRY_VERIFY(d.isNull());
    }

    // A click stores "true" or "false" and shows the toast; the autostart
    // box also writes or removes the session entry when the program
    // registers one, and only the key when it does not.
    void checkBoxesWriteAndToast_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("writesEntry");
        QTest::newRow("close to tray") << "checkBox_Close" << "isCloseToTray" << true;
        QTest::newRow("minimize (hidden)") << "checkBox_Minimize" << "isMinimizeToTray" << true;
        QTest::newRow("autostart with entry") << "checkBox_AutoStart" << "isAutoStart" << true;
        QTest::newRow("autostart, key only") << "checkBox_AutoStart" << "isAutoStart" << false;
    }
    void checkBoxesWriteAndToast()
    {
        QFETCH(QString, box);
        QFETCH(QString, key);
        QFETCH(bool, writesEntry);
        testsupport::ScratchDir xdg(QStringLiteral("xdg"));
        qputenv("XDG_CONFIG_HOME", xdg.path().toLocal8Bit());
        const bool isAutoStart = key == QLatin1String("isAutoStart");

        auto d = make();
        d->setWritesAutoStartEntry(writesEntry);
        d->show();
        auto *check = d->findChild<QCheckBox *>(box);
        check->setVisible(true);
        QVERIFY(!check->isChecked());
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
        QVERIFY(check->isChecked());
        QVERIFY2(iniText().contains(key.toLatin1() + "=true"), iniText());
        QVERIFY(d->notice()->isVisible());
        QCOMPARE(d->notice()->text(), QStringLiteral("Set config success"));
        QCOMPARE(QFile::exists(AutoStart::entryPath()), isAutoStart && writesEntry);

        check->click();
        QVERIFY(!check->isChecked());
        QVERIFY2(iniText().contains(key.toLatin1() + "=false"), iniText());
        QCOMPARE(d->notice()->text(), QStringLiteral("Set config success"));
        QVERIFY(!QFile::exists(AutoStart::entryPath()));
        qunsetenv("XDG_CONFIG_HOME");
    }

    // A settings file that cannot be written, or an autostart entry that
    // cannot be, give the failure toast and put the box and the stored
    // value back.
    void failedWriteRestores_data()
    {
        QTest::addColumn<bool>("iniFails");
        QTest::newRow("settings file not writable") << true;
        QTest::newRow("autostart entry not writable") << false;
    }
    void failedWriteRestores()
    {
        QFETCH(bool, iniFails);
        testsupport::ScratchDir scratch(QStringLiteral("fail"));
        // A plain file where the autostart folder's parent should be.
        const QString blocker = scratch.path() + QStringLiteral("/blocker");
        QFile(blocker).open(QIODevice::WriteOnly);
        qputenv("XDG_CONFIG_HOME", (iniFails ? scratch.path() : blocker).toLocal8Bit());
        if (iniFails) {
            QFile::remove(iniPath());
            QVERIFY(QDir().mkpath(iniPath())); // a folder where the file belongs
        }

        auto d = make();
        d->setWritesAutoStartEntry(true);
        d->show();
        auto *check = child<QCheckBox>(d.get(), "checkBox_AutoStart");
        check->click();
        QVERIFY(!check->isChecked());
        QCOMPARE(d->notice()->text(), QStringLiteral("Set config failed"));
        QVERIFY(!QFile::exists(AutoStart::entryPath()));
        QVERIFY(!DDataManager::getInstance()->userSettings().autoStart());
        if (iniFails) {
            // The close-to-tray box fails the same way.
            auto *closeBox = child<QCheckBox>(d.get(), "checkBox_Close");
            closeBox->click();
            QVERIFY(!closeBox->isChecked());
            QCOMPARE(d->notice()->text(), QStringLiteral("Set config failed"));
            d.reset();
            QDir(iniPath()).removeRecursively();
        } else {
            QVERIFY2(!iniText().contains("isAutoStart=true"), iniText());
        }
        qunsetenv("XDG_CONFIG_HOME");
    }

    // The close button, Escape and a close by the window manager each tell
    // the main window exactly once, and the dialog goes.
    void everyCloseSignalsOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close button") << "button";
        QTest::newRow("escape") << "escape";
        QTest::newRow("window manager") << "wm";
    }
    void everyCloseSignalsOnce()
    {
        QFETCH(QString, how);
        QPointer<DSettingsDia> d = new DSettingsDia;
        QSignalSpy closed(d.data(), &DSettingsDia::sigSettingsWindowClose);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        if (how == QLatin1String("button"))
            child<QPushButton>(d, "pushButton_Close")->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(d, Qt::Key_Escape);
        else
            testsupport::closeAsWindowManager(d);
        QTRY_VERIFY(d.isNull());
        QCOMPARE(closed.count(), 1);
    }

    // The title logo: a double-click before the filter is armed does
    // nothing; once armed it opens the information window with one row per
    // device of the map taken at opening. A press on the About logo is
    // swallowed.
    void logoDoubleClick()
    {
        auto d = make();
        QMap<QString, QString> map;
        map.insert(QStringLiteral("a-BalmunRGB"), QStringLiteral("V1.02---20260101"));
        map.insert(QStringLiteral("b-MalvenRGB"), QStringLiteral("V1.01---20260102"));
        map.insert(QStringLiteral("c-Mouse"), QStringLiteral("V1.00---20260103"));
        d->setHidDeviceMap(map);
        d->show();
        auto *logo = child<QWidget>(d.get(), "frame_LogoSet");
        {
            InfoWatch watch;
            QTest::mouseDClick(logo, Qt::LeftButton);
            QVERIFY(!watch.ran());
        }
        map.insert(QStringLiteral("d-Later"), QStringLiteral("V9"));
        InfoWatch watch;
        QVERIFY(QTest::qWaitFor(
            [&] {
                QTest::mouseDClick(logo, Qt::LeftButton);
                return watch.ran();
            },
            5000));
        QCOMPARE(watch.rows, 3);

        auto *about = child<QWidget>(d.get(), "frame_CompanyLogo");
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QObject *filter = d.get();
        QVERIFY(filter->eventFilter(about, &press));
        QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QVERIFY(!filter->eventFilter(about, &right));
    }

    // A device-list refresh while the information window shows (a device
    // came back with new firmware): the window shows the new map at once.
    void informationFollowsTheDeviceMap()
    {
        auto d = make();
        QMap<QString, QString> map;
        map.insert(QStringLiteral("a-BalmunRGB"), QStringLiteral("V1.02---20260101"));
        map.insert(QStringLiteral("b-MalvenRGB"), QStringLiteral("V1.02---20260102"));
        d->setHidDeviceMap(map);
        d->show();
        QMap<QString, QString> upgraded = map;
        upgraded.insert(QStringLiteral("a-BalmunRGB"), QStringLiteral("V1.03---20260301"));
        auto versions = [](DFirwareInfoShow *info) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QStringList out;
            for (const DFirwareInfoItem *row : info->findChildren<DFirwareInfoItem *>())
                out << row->hidInfoText() + QLatin1Char(' ') + row->dateTimeText();
            out.sort();
            return out;
        };
        QStringList before;
        QStringList after;
        testsupport::WhenShown<DFirwareInfoShow> watch{[&](DFirwareInfoShow *info) {
            before = versions(info);
            d->setHidDeviceMap(upgraded);
            after = versions(info);
            info->reject();
        }};
        auto *logo = child<QWidget>(d.get(), "frame_LogoSet");
        QVERIFY(QTest::qWaitFor(
            [&] {
                QTest::mouseDClick(logo, Qt::LeftButton);
                return watch.ran;
            },
            5000));
        QCOMPARE(before, (QStringList{"BalmunRGB V1.02---20260101", "MalvenRGB V1.02---20260102"}));
        QCOMPARE(after, (QStringList{"BalmunRGB V1.03---20260301", "MalvenRGB V1.02---20260102"}));
        QCOMPARE(d->hidDeviceMap(), upgraded);
    }

    // The About page from the defaults file: values or the start values of
    // missing keys and a missing file, asterisks as commas, the link shown
    // only when the file says so.
    void aboutPage_data()
    {
        QTest::addColumn<QByteArray>("ini"); // empty: no file at all
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("copyright");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("linkShown");
        QTest::newRow("missing file") << QByteArray() << "V_1.00.00" << "CompanyName" << "Copyright"
                                      << QString::fromLatin1(DSettingsDia::kDefaultCompanyLink) << false;
        QTest::newRow("no keys") << QByteArray("[Other]\nx=1\n") << "V_1.00.00" << "CompanyName" << "Copyright"
                                 << QString::fromLatin1(DSettingsDia::kDefaultCompanyLink) << false;
        QTest::newRow("all keys")
            << QByteArray("[AppVersion]\nVersion=V_3.01\n[CompanyName]\nComName=Acme\n[Copyright]\n"
                          "CopyrightStr=(C) 2026 Acme* Inc* all\n[CompanyLink]\nComLink=https://acme.example.org/\n"
                          "[CompanyLinkFrame]\nshowStatus=true\n")
            << "V_3.01" << "Acme" << "(C) 2026 Acme, Inc, all" << "https://acme.example.org/" << true;
        QTest::newRow("empty values") << QByteArray("[CompanyName]\nComName=\n[Copyright]\nCopyrightStr=\n")
                                      << "V_1.00.00" << "" << ""
                                      << QString::fromLatin1(DSettingsDia::kDefaultCompanyLink) << false;
    }
    void aboutPage()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, version);
        QFETCH(QString, company);
        QFETCH(QString, copyright);
        QFETCH(QString, link);
        QFETCH(bool, linkShown);
        testsupport::ScratchDir dir(QStringLiteral("about"));
        const QString path = dir.path() + QStringLiteral("/defaults.ini");
        if (!ini.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(ini);
        }
        auto d = make();
        d->setAboutSource(path);
        d->show();
        child<QPushButton>(d.get(), "pushButton_About")->click();
        QCOMPARE(child<QStackedWidget>(d.get(), "stackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("page_TipInfo"));
        QCOMPARE(child<QLabel>(d.get(), "label_AppVersion")->text(), version);
        QCOMPARE(child<QLabel>(d.get(), "label_AppName")->text(), company);
        QCOMPARE(child<QLabel>(d.get(), "label_Copyright")->text(), copyright);
        QCOMPARE(d->companyLink(), link);
        auto *label = child<QLabel>(d.get(), "label_Link");
        QCOMPARE(label->isVisible(), linkShown);
        const QString colour = DDataManager::getInstance()->getThemeColors().TextCheckedColor;
        QVERIFY2(label->text().contains(QStringLiteral("color:rgb(%1);\">%2</span>").arg(colour, company)), qPrintable(label->text()));

        // The click opens the stored address whatever the link says.
        UrlCatcher urls;
        emit label->linkActivated(QStringLiteral("https://elsewhere.example.net/"));
        QCOMPARE(urls.urls, QList<QUrl>{QUrl(link)});

        // Back to General and About again: read afresh.
        child<QPushButton>(d.get(), "pushButton_General")->click();
        QCOMPARE(child<QStackedWidget>(d.get(), "stackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("page_Settings"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[AppVersion]\nVersion=V_9.99\n");
        f.close();
        child<QPushButton>(d.get(), "pushButton_About")->click();
        QCOMPARE(child<QLabel>(d.get(), "label_AppVersion")->text(), QStringLiteral("V_9.99"));
    }

    // The shipped defaults: version, company, the copyright with its comma,
    // the link hidden.
    void aboutFromShippedDefaults()
    {
        auto d = make();
        d->show();
        d->onCurIndexChanged(1);
        QCOMPARE(child<QLabel>(d.get(), "label_AppVersion")->text(), QStringLiteral("V_1.06.04"));
        QCOMPARE(child<QLabel>(d.get(), "label_AppName")->text(), QStringLiteral("Qarvix"));
        QVERIFY(!child<QLabel>(d.get(), "label_Copyright")->text().contains(QLatin1Char('*')));
        QVERIFY(!child<QLabel>(d.get(), "label_Link")->isVisible());
        QVERIFY(QUrl(d->companyLink()).host().endsWith(QLatin1String("example.com")));
    }

    // The hidden buttons: each opens its own address; "Check Update" only
    // asks the main window.
    void hiddenButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("url");
        QTest::newRow("shop") << "pushButton_feedbock" << DSettingsDia::kShopLink;
        QTest::newRow("download") << "pushButton_support" << DSettingsDia::kDownloadLink;
        QTest::newRow("feedback") << "pushButton_feedbock02" << DSettingsDia::kFeedbackLink;
        QTest::newRow("support") << "pushButton_support02" << DSettingsDia::kSupportLink;
        QTest::newRow("check update") << "pushButton_CheckUpdate" << QString();
    }
    void hiddenButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, url);
        auto d = make();
        QSignalSpy update(d.get(), &DSettingsDia::sigUpdateApp);
        UrlCatcher urls;
        d->findChild<QPushButton *>(button)->click();
        QCOMPARE(urls.urls, url.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(url)});
        QCOMPARE(update.count(), url.isEmpty() ? 1 : 0);
    }

    // The fifteen names in combo order with their values, and recognition
    // in its own order.
    void languageTable()
    {
        auto d = make();
        auto *combo = child<QComboBox>(d.get(), "comboBox_Language");
        const QStringList names = {QStringLiteral("简体中文"), QStringLiteral("English"), QStringLiteral("繁體中文"),
                                   QStringLiteral("한국어"), QStringLiteral("Русский"), QStringLiteral("日本語"),
                                   QStringLiteral("Español"), QStringLiteral("Português"), QStringLiteral("Deutsch"),
                                   QStringLiteral("Italiano"), QStringLiteral("Polski"), QStringLiteral("Français"),
                                   QString(QChar(0x00A0)) + QStringLiteral("عربي ") + QChar(0x060C),
                                   QStringLiteral("Україна"), QStringLiteral("Čeština")};
        const QList<int> values = {1, 3, 2, 5, 6, 4, 8, 9, 10, 11, 12, 13, 7, 14, 15};
        QCOMPARE(combo->count(), 15);
        for (int i = 0; i < 15; ++i) {
            QCOMPARE(combo->itemText(i), names[i]);
            QCOMPARE(DSettingsDia::languageValueOf(names[i]), values[i]);
            QCOMPARE(int(combo->itemData(i).isValid()), 0);
        }
        // The first name in recognition order wins; no name gives 1.
        QCOMPARE(DSettingsDia::languageValueOf(QStringLiteral("Deutsch English")), 3);
        QCOMPARE(DSettingsDia::languageValueOf(QStringLiteral("Čeština / Polski")), 12);
        QCOMPARE(DSettingsDia::languageValueOf(QStringLiteral("عربي")), 1); // without its marks
        QCOMPARE(DSettingsDia::languageValueOf(QStringLiteral("Klingon")), 1);
    }

    // The stored value selects its entry; anything outside 1 to 15 selects
    // the first; opening writes nothing.
    void languageFromIni_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("current");
        QTest::newRow("arabic") << QByteArray("[Language]\nselectLanguageIndex=7\n") << 12;
        QTest::newRow("english") << QByteArray("[Language]\nselectLanguageIndex=3\n") << 1;
        QTest::newRow("czech") << QByteArray("[Language]\nselectLanguageIndex=15\n") << 14;
        QTest::newRow("0") << QByteArray("[Language]\nselectLanguageIndex=0\n") << 0;
        QTest::newRow("16") << QByteArray("[Language]\nselectLanguageIndex=16\n") << 0;
        QTest::newRow("text") << QByteArray("[Language]\nselectLanguageIndex=abc\n") << 0;
        QTest::newRow("absent") << QByteArray() << 0;
    }
    void languageFromIni()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, current);
        if (!ini.isEmpty())
            writeIni(ini);
        auto d = make();
        QSignalSpy all(d.get(), &DSettingsDia::sigUpdataAllUI);
        QCOMPARE(child<QComboBox>(d.get(), "comboBox_Language")->currentIndex(), current);
        d.reset();
        QCOMPARE(iniText(), ini);
        QCOMPARE(all.count(), 0);
    }

    // A loadable language stores its value, retranslates the dialog, refills
    // the theme names from the kept index without writing it and tells the
    // main window once; the current entry again does nothing; a missing file
    // stores the value and nothing else.
    void languageSwitch()
    {
        writeIni("[Theme]\nselectThemeIndex=1\n");
        auto d = make();
        QSignalSpy all(d.get(), &DSettingsDia::sigUpdataAllUI);
        QSignalSpy theme(d.get(), &DSettingsDia::sigChangAppTheme);
        auto *combo = child<QComboBox>(d.get(), "comboBox_Language");
        auto *themes = child<QComboBox>(d.get(), "comboBox_Theme");
        QCOMPARE(themes->currentText(), QStringLiteral("Light"));

        combo->setCurrentIndex(8); // Deutsch
        QCOMPARE(all.count(), 1);
        QCOMPARE(DDataManager::getInstance()->userSettings().languageIndex(), 10);
        QCOMPARE(child<QLabel>(d.get(), "label_Title")->text(), QStringLiteral("Einstellungen"));
        QCOMPARE(child<QPushButton>(d.get(), "pushButton_General")->text(), QStringLiteral("Allgemein"));
        QCOMPARE(themes->itemText(0), QStringLiteral("Dunkel"));
        QCOMPARE(themes->currentText(), QStringLiteral("Hell"));
        QCOMPARE(d->themeIndex(), 1);
        QCOMPARE(theme.count(), 0);
        QVERIFY(iniText().contains("selectThemeIndex=1"));

        combo->setCurrentIndex(8);
        QCOMPARE(all.count(), 1);

        combo->setCurrentIndex(14); // Čeština: no file
        QCOMPARE(all.count(), 1);
        QCOMPARE(DDataManager::getInstance()->userSettings().languageIndex(), 15);
        QCOMPARE(child<QLabel>(d.get(), "label_Title")->text(), QStringLiteral("Einstellungen"));
    }

    // Theme 3 is not offered: "Dark" shows while the index stays 3; a
    // choice stores, reloads and tells the main window.
    void themeRow()
    {
        writeIni("[Theme]\nselectThemeIndex=3\n");
        auto d = make();
        QSignalSpy theme(d.get(), &DSettingsDia::sigChangAppTheme);
        auto *themes = child<QComboBox>(d.get(), "comboBox_Theme");
        QCOMPARE(themes->currentText(), QStringLiteral("Dark"));
        QCOMPARE(d->themeIndex(), 3);
        QCOMPARE(theme.count(), 0);

        themes->setCurrentIndex(1);
        QCOMPARE(theme.count(), 1);
        QCOMPARE(theme.at(0).at(0).toInt(), 1);
        QCOMPARE(d->themeIndex(), 1);
        QVERIFY(iniText().contains("selectThemeIndex=1"));
        QCOMPARE(child<QWidget>(d.get(), "frame_Bg")->styleSheet(),
                 QStringLiteral("QFrame#frame_Bg{background-color: rgb(%1);}")
                     .arg(DDataManager::getInstance()->getThemeColors().SettingsBgColor));
    }

    // The background-image box stores the flag, reloads the colours with
    // their alpha, restyles and re-sends the unchanged theme index; the
    // toast keeps three numbers.
    void backgroundImage()
    {
        writeIni("[Theme]\nselectThemeIndex=4\n");
        auto d = make();
        QSignalSpy theme(d.get(), &DSettingsDia::sigChangAppTheme);
        auto *box = child<QCheckBox>(d.get(), "checkBox_UsingBgImage");
        box->setVisible(true);
        box->click();
        QCOMPARE(theme.count(), 1);
        QCOMPARE(theme.at(0).at(0).toInt(), 4);
        QVERIFY(iniText().contains("BgImageIsUsing=true"));
        QVERIFY(DDataManager::getInstance()->getBgImageIsUsing());
        QVERIFY(!d->notice()->isVisible());

        const QString bg = child<QWidget>(d.get(), "frame_Bg")->styleSheet();
        QVERIFY2(bg.contains(QStringLiteral("rgb(%1)").arg(DDataManager::getInstance()->getThemeColors().SettingsBgColor)),
                 qPrintable(bg));

        // Colours with an alpha part go into the sheets whole; the toast
        // reads only the first three numbers.
        ThemeColors &colors = DDataManager::getInstance()->themeColors;
        colors.SettingsBgColor = QStringLiteral("10,20,30,40");
        colors.AllBgColor = QStringLiteral("50,60,70,80");
        colors.TextCheckedColor = QStringLiteral("90,100,110,120");
        d->updateTheme();
        QCOMPARE(child<QWidget>(d.get(), "frame_Bg")->styleSheet(),
                 QStringLiteral("QFrame#frame_Bg{background-color: rgb(10,20,30,40);}"));
        QVERIFY(child<QWidget>(d.get(), "frame_Title")->styleSheet().contains(QLatin1String("rgb(90,100,110,120)")));
        QCOMPARE(d->notice()->backgroundColor(), QColor(50, 60, 70, 200));
        QCOMPARE(d->notice()->textColor(), QColor(90, 100, 110, 255));

        box->click();
        QVERIFY(iniText().contains("BgImageIsUsing=false"));
        QVERIFY(!DDataManager::getInstance()->getBgImageIsUsing());
        QVERIFY(DDataManager::getInstance()->getThemeColors().SettingsBgColor.count(QLatin1Char(',')) == 2);
    }

    // The language list drops down in a window of its own: what it draws of
    // its entries, and of the selected one (the current language when it
    // opens, then the one under the mouse), reads at 4.5:1 in every theme.
    void languageListReadable_data()
    {
        QTest::addColumn<int>("themeIndex");
        for (int theme = 0; theme < 5; ++theme)
            QTest::newRow(qPrintable(QStringLiteral("theme %1").arg(theme))) << theme;
    }
    void languageListReadable()
    {
        QFETCH(int, themeIndex);
        DDataManager::getInstance()->loadThemeColors(themeIndex);
        auto d = make();
        d->show();
        auto *languages = child<QComboBox>(d.get(), "comboBox_Language");
        languages->showPopup();
        QAbstractItemView *list = languages->view();
        QTRY_VERIFY(list->isVisible());
        // "日本語": the pointer moves the selection as it passes over the list.
        for (int selected : {languages->currentIndex(), 5}) {
            list->setCurrentIndex(languages->model()->index(selected, 0));
            const QImage shown = list->viewport()->grab().toImage();
            for (int row = 0; row < languages->count(); ++row) {
                // Inside the entry, clear of its edges, where the list's own
                // background may show.
                const QRect entry = list->visualRect(languages->model()->index(row, 0))
                                        .intersected(list->viewport()->rect())
                                        .adjusted(2, 2, -2, -2);
                const testsupport::DrawnText drawn = testsupport::drawnText(shown, {entry}, 3);
                const double ratio = ReadableColor::contrastRatio(drawn.text, drawn.background);
                const QString what = QStringLiteral("%1 \"%2\": %3 on %4, %5:1")
                                         .arg(row == selected ? "selected" : "entry", languages->itemText(row),
                                              drawn.text.name(), drawn.background.name())
                                         .arg(ratio, 0, 'f', 2);
                QVERIFY2(drawn.pixels > 0, qPrintable(what));
                // Within what rounding to whole colour steps leaves.
                QVERIFY2(ratio >= ReadableColor::MinTextContrast - 0.05, qPrintable(what));
            }
        }
        languages->hidePopup();
    }

    // Representative style sheets in two themes, and the About link in the
    // new theme's colour after a change; the close button keeps its icons.
    void restyleFollowsTheme_data()
    {
        QTest::addColumn<int>("themeIndex");
        QTest::newRow("dark") << 0;
        QTest::newRow("light") << 1;
    }
    void restyleFollowsTheme()
    {
        QFETCH(int, themeIndex);
        DDataManager::getInstance()->loadThemeColors(themeIndex);
        const ThemeColors c = DDataManager::getInstance()->getThemeColors();
        auto d = make();
        d->updateTheme();
        QCOMPARE(child<QWidget>(d.get(), "frame_16")->styleSheet(),
                 QStringLiteral("QFrame#frame_16{border: none; border: 1px solid rgb(%1);}").arg(c.MainWidgetBorderColor));
        const QString title = child<QWidget>(d.get(), "frame_Title")->styleSheet();
        QVERIFY(title.contains(QStringLiteral("background-color: rgb(%1)").arg(c.SettingsTitleColorStart)));
        QVERIFY(title.contains(QStringLiteral("border-bottom: 3px solid rgb(%1)").arg(c.SettingsBorderColor)));
        QVERIFY(title.contains(QStringLiteral("font-family: \"%1\"").arg(c.TextFont)));
        const QString buttons = child<QWidget>(d.get(), "frame_4")->styleSheet();
        QVERIFY(buttons.contains(QStringLiteral("QPushButton:hover{background-color: rgb(%1);}").arg(c.SettingsControlHoverBgColor)));
        QVERIFY(buttons.contains(QStringLiteral("background-color: rgb(%1);}").arg(c.SettingsControlSelectedBgColor)));
        const QString upgrade = child<QWidget>(d.get(), "pushButton_UpgradeCheck")->styleSheet();
        QVERIFY(upgrade.contains(QStringLiteral("rgba(%1, 130)").arg(c.SettingsControlHoverBgColor)));
        QCOMPARE(upgrade, child<QWidget>(d.get(), "pushButton_support02")->styleSheet());
        const QString checks = child<QWidget>(d.get(), "frame_7")->styleSheet();
        QVERIFY(checks.contains(QStringLiteral("QCheckBox:checked{color: rgb(%1);}").arg(c.TextCheckedColor)));
        QVERIFY(checks.contains(QLatin1String(":/images/publicIco/checkBoxSel.png")));
        QVERIFY(child<QLabel>(d.get(), "label_Link")->text().contains(QStringLiteral("rgb(%1)").arg(c.TextCheckedColor)));
        QVERIFY(child<QWidget>(d.get(), "pushButton_Close")->styleSheet().contains(
            QLatin1String(":/images/mainpage/closeWindowDef.png")));
        QCOMPARE(child<QLabel>(d.get(), "label_AppVersion")->font().pointSize(), 12);
    }
};

QTEST_MAIN(TestSettingsDia)
#include "tst_settingsdia.moc"
