// The settings dialog opened by the real main window on virtual devices:
// a language switch retranslates the window and its pages, the close-to-
// tray choice reaches the window's close button, the firmware check shows
// the toast or opens the upgrade window, the title logo lists the devices,
// and a close by the window manager takes the overlay away. A language
// switch leaves every page's colours as the theme made them, and every
// window carries a translated title.
#include "appservices.h"
#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "deviceload.h"
#include "dfirwareinfoitem.h"
#include "dfirwareinfoshow.h"
#include "dialogends.h"
#include "dlcdscreenabout.h"
#include "dsetingspecialkeymodedia.h"
#include "dtipinfodia.h"
#include "dupdatefirmwaredia.h"
#include "dhomepage.h"
#include "dmacropage.h"
#include "dmainwidget.h"
#include "dresetdefaultpage.h"
#include "dsettingsdia.h"
#include "hidtestsupport.h"
#include "mainhidinterface.h"
#include "mainwindowonbus.h"
#include "qtlinguist.h"
#include "tsfile.h"
#include "usersettings.h"
#include "waiting.h"
#include "whenshown.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

#include <functional>
#include <memory>

using namespace hidtest;
using testsupport::mainWindowOn;
using testsupport::WhenShown;

namespace {

// The virtual mouse with the n-th serial number.
VirtualDeviceScenario mouseWithSerial(int n)
{
    VirtualDeviceScenario mouse = VirtualDeviceScenario::mouse();
    mouse.serial = QStringLiteral("%1").arg(n, 32, 10, QLatin1Char('0'));
    return mouse;
}

QAbstractButton *button(QWidget *w, const char *name)
{
    return w->findChild<QAbstractButton *>(QLatin1String(name));
}

// The texts a user reads on the shown widgets under top: captions, tool tips,
// place-holders and list entries, each with the widget's name.
QList<QPair<QString, QString>> shownTexts(QWidget *top)
{
    QList<QPair<QString, QString>> texts;
    for (QWidget *w : top->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(top))
            continue;
        const QString name = w->objectName();
        QStringList own{w->toolTip()};
        if (auto *label = qobject_cast<QLabel *>(w))
            own << label->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            own << b->text();
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            own << edit->placeholderText();
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                own << combo->itemText(i);
        for (const QString &t : own)
            if (!t.isEmpty())
                texts.append({name, t});
    }
    return texts;
}

// The colours every widget under root paints with, by the names of the
// widget and its ancestors: its own style sheet and the colours of its
// palette once the style sheets in force are applied. Widgets under skip
// (pages looked at on their own) are left out.
QMap<QString, QStringList> colours(QWidget *root, const QList<QWidget *> &skip = {})
{
    QMap<QString, QStringList> found;
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        QStringList path;
        bool skipped = false;
        for (QWidget *up = w; up && up != root->parentWidget(); up = up->parentWidget()) {
            skipped = skipped || skip.contains(up);
            path.prepend(up->objectName().isEmpty() ? QString::fromLatin1(up->metaObject()->className())
                                                    : up->objectName());
        }
        if (skipped)
            continue;
        w->ensurePolished();
        const QPalette p = w->palette();
        QStringList roles;
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                         QPalette::Button, QPalette::ButtonText, QPalette::Highlight,
                                         QPalette::HighlightedText})
            roles << p.color(role).name(QColor::HexArgb);
        found[path.join(QLatin1Char('/'))] << w->styleSheet() + QLatin1Char('|') + roles.join(QLatin1Char(' '));
    }
    for (QStringList &list : found)
        list.sort();
    return found;
}

QStringList changedColours(const QMap<QString, QStringList> &before, const QMap<QString, QStringList> &after)
{
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (after.contains(it.key()) && after.value(it.key()) != it.value())
            changed << QStringLiteral("%1: %2 -> %3")
                           .arg(it.key(), it.value().first().left(160), after.value(it.key()).first().left(160));
    return changed;
}

// Puts every translatable text in brackets: a text shown without them never
// went through the translator.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return source && *source ? QStringLiteral("[%1]").arg(QString::fromUtf8(source)) : QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestSettingsMainWindow : public QObject
{
    Q_OBJECT

    QtLinguist m_linguist;

    static bool settled(DMainWidget *w, int n)
    {
        return testsupport::waitUntil([&] {
            return !w->scanner()->isScanning() && w->scanner()->getDeviceInfoList().size() == n
                && w->devicePage()->getDeviceLinkMap().size() == n;
        });
    }

    std::unique_ptr<DMainWidget> open(VirtualHidBus &bus, int devices)
    {
        auto w = mainWindowOn(bus);
        w->setLanguageSwitch([this](int language) {
            const QString file = QStringLiteral(FIXTURE_QM_DIR "/") + m_linguist.fileNameOf(language);
            return QFile::exists(file) && m_linguist.loadTranslationFile(language, file);
        });
        w->resize(1300, 760);
        w->show();
        if (!settled(w.get(), devices))
            return nullptr;
        return w;
    }

private slots:
    void initTestCase()
    {
        // The settings of an earlier run of this version: no delayed checks.
        QSettings ini(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                          + QStringLiteral("/UserConfig/QarvixConfig.ini"),
                      QSettings::IniFormat);
        ini.setValue(QStringLiteral("oldVersion/VersionInfo"), DefaultSettings().appVersion());
        ini.sync();
        setSupportedList();
    }

    void cleanup() { m_linguist.loadTranslationFile(0, QStringLiteral("/nonexistent.qm")); }

    // German from the dialog: the main window, the device page, the macro
    // page and the home page come back translated; the dialog's close by
    // the window manager removes the overlay. Close to tray reaches the
    // window at once.
    void languageAndTrayThroughTheWindow()
    {
        BusScope scope;
        scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        auto w = open(*scope.bus, 1);
        QVERIFY(w);
        const bool trayBefore = w->services().settings().closeToTray();
        int closedSignals = 0;
        WhenShown<DSettingsDia> inDialog([&](DSettingsDia *d) {
            connect(d, &DSettingsDia::sigSettingsWindowClose, [&] { ++closedSignals; });
            d->findChild<QComboBox *>(QStringLiteral("comboBox_Language"))->setCurrentIndex(8);
            d->findChild<QCheckBox *>(QStringLiteral("checkBox_Close"))->click();
            testsupport::closeAsWindowManager(d);
        });
        button(w.get(), "pushButton_Setting")->click();
        QVERIFY(inDialog.ran);
        QCOMPARE(closedSignals, 1);
        QVERIFY(w->overlay() && !w->overlay()->isVisible());

        QCOMPARE(button(w.get(), "pushButton_Home")->text(), QStringLiteral("START"));
        QCOMPARE(button(w->devicePage(), "toolButton_RestoreFactorySettings")->text(),
                 QStringLiteral("Werkseinstellungen"));
        QCOMPARE(w->macroPage()->findChild<QLabel *>(QStringLiteral("label_10"))->text(), QStringLiteral("Verzoegerung"));
        QCOMPARE(w->homePage()->findChild<QLabel *>(QStringLiteral("label_Tip"))->text(), QStringLiteral("Kein Geraet"));
        QCOMPARE(w->services().settings().languageIndex(), 10);

        // The window's close button reads the new choice.
        QCOMPARE(w->services().settings().closeToTray(), !trayBefore);
        QCOMPARE(w->closeHidesToTray(), !trayBefore && w->canHideToTray());
        w->devicePage()->stopAllDevices();
    }

    // German chosen in the dialog: no page that was open keeps an English
    // text that German translates (the keys and light tabs of a keyboard,
    // a mouse's page, the macro and home pages).
    void shownTextsFollowTheLanguage()
    {
        BusScope scope;
        scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        scope.bus->addDevice(mouseWithSerial(2));
        auto w = open(*scope.bus, 2);
        QVERIFY(w);
        w->setLanguageSwitch([this](int language) {
            return m_linguist.loadTranslationFile(language, QStringLiteral(QM_DIR "/") + m_linguist.fileNameOf(language));
        });
        QString error;
        QHash<QString, QString> german; // English text -> its German, where they differ
        for (const testsupport::TsMessage &m : testsupport::readTs(QStringLiteral(TRANSLATIONS_DIR "/German.ts"), &error))
            if (m.finished && m.translation != m.source)
                german.insert(m.source, m.translation);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        DDevicePage *page = w->devicePage();
        const QList<VirtualHidDevice *> devices = scope.bus->devices();
        // Each view is opened before the switch and looked at after it.
        const QList<std::function<void()>> views{
            [&] { button(w.get(), "pushButton_Home")->click(); },
            [&] {
                button(w.get(), "pushButton_Device")->click();
                page->onHomePageDeviceItemClicked(devices.at(0)->vendorPath());
                button(page, "pushButton_Custom")->click();
            },
            [&] { button(page, "pushButton_Led")->click(); },
            [&] { page->onHomePageDeviceItemClicked(devices.at(1)->vendorPath()); },
            [&] { button(w.get(), "pushButton_Macro")->click(); },
        };
        for (const auto &view : views) {
            view();
            QTest::qWait(50);
        }
        WhenShown<DSettingsDia> inDialog([](DSettingsDia *d) {
            auto *languages = d->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
            languages->setCurrentIndex(1); // English first: an earlier test may have left German
            languages->setCurrentIndex(8);
            d->reject();
        });
        button(w.get(), "pushButton_Setting")->click();
        QVERIFY(inDialog.ran);
        QCOMPARE(button(w.get(), "pushButton_Home")->text(), german.value(QStringLiteral("HOME")));

        QStringList stale;
        for (const auto &view : views) {
            view();
            QTest::qWait(50);
            for (const auto &shown : shownTexts(w.get()))
                if (german.contains(shown.second))
                    stale << QStringLiteral("%1: \"%2\"").arg(shown.first, shown.second);
        }
        stale.removeDuplicates();
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QLatin1Char('\n'))));
        page->stopAllDevices();
    }

    // Names the device page sets itself are translated: the profile caption
    // shown without a device (none at start, or the last one unplugged),
    // and the chosen mouse button on the key pages after a language switch.
    void pageNamesAreTranslated_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no device at start") << "start" << "label_currentProfileName" << "[Profile 1]";
        QTest::newRow("last device unplugged") << "unplug" << "label_currentProfileName" << "[Profile 1]";
        QTest::newRow("mouse button, then a switch") << "switch" << "label_KeyChar" << "[Right Click]";
    }
    void pageNamesAreTranslated()
    {
        QFETCH(QString, when);
        QFETCH(QString, widget);
        QFETCH(QString, expected);
        BusScope scope;
        VirtualHidDevice *mouse = nullptr;
        if (when != QLatin1String("start")) {
            mouse = scope.bus->addDevice(mouseWithSerial(2));
        }
        MarkingTranslator marking;
        if (when == QLatin1String("start"))
            QCoreApplication::installTranslator(&marking);
        auto w = open(*scope.bus, mouse ? 1 : 0);
        QVERIFY(w);
        DDevicePage *page = w->devicePage();
        button(w.get(), "pushButton_Device")->click();
        if (when == QLatin1String("unplug")) {
            QCoreApplication::installTranslator(&marking);
            scope.bus->unplug(mouse);
            QTRY_VERIFY(page->getDeviceLinkMap().isEmpty());
        } else if (when == QLatin1String("switch")) {
            page->onHomePageDeviceItemClicked(mouse->vendorPath());
            QVERIFY(testsupport::waitUntilDeviceLoaded(*page, mouse));
            page->onMouseButtonClicked(4); // the right button, no function of its own: the Standard panel
            QCOMPARE(page->findChild<DResetDefaultPage *>()->findChild<QLabel *>(widget)->text(),
                     QStringLiteral("Right Click"));
            QCoreApplication::installTranslator(&marking);
            w->omUpdataAllUI();
        }
        QWidget *panel = when == QLatin1String("switch") ? static_cast<QWidget *>(page->findChild<DResetDefaultPage *>())
                                                         : static_cast<QWidget *>(page);
        const QString shown = panel->findChild<QLabel *>(widget)->text();
        QCoreApplication::removeTranslator(&marking);
        QCOMPARE(shown, expected);
        page->stopAllDevices();
    }

    // A language switch changes texts, never colours: every page keeps the
    // style sheets and palette colours the theme gave it (the macro lists
    // once lost theirs to the form's empty sheets).
    void languageSwitchKeepsThemeColours_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("language");
        for (int theme : {0, 1})
            for (int language : {int(QtLinguist::German), int(QtLinguist::Zh_SM)})
                QTest::newRow(qPrintable(QStringLiteral("theme %1, language %2").arg(theme).arg(language)))
                    << theme << language;
    }
    void languageSwitchKeepsThemeColours()
    {
        QFETCH(int, theme);
        QFETCH(int, language);
        BusScope scope;
        scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 1));
        scope.bus->addDevice(mouseWithSerial(2));
        auto w = open(*scope.bus, 2);
        QVERIFY(w);
        DDataManager::getInstance()->loadThemeColors(theme);
        w->onChangAppTheme(theme);
        // A page restyles when it is next shown: each is shown once. The
        // macro list takes its scroll-bar sheet a moment after the others.
        for (const char *name : {"pushButton_Device", "pushButton_Home", "pushButton_Macro"}) {
            button(w.get(), name)->click();
            QTest::qWait(50);
        }
        auto sheetOf = [&](const char *name) {
            return w->macroPage()->findChild<QWidget *>(QLatin1String(name))->styleSheet();
        };
        QTRY_COMPARE(sheetOf("widget_4"), sheetOf("widget_5"));

        const QList<QPair<QString, QWidget *>> pages{{QStringLiteral("home"), w->homePage()},
                                                     {QStringLiteral("device"), w->devicePage()},
                                                     {QStringLiteral("macro"), w->macroPage()}};
        QList<QWidget *> pageWidgets;
        for (const auto &page : pages)
            pageWidgets << page.second;
        auto snapshot = [&] {
            // Rows a restyle or retranslation replaced are gone first.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QMap<QString, QMap<QString, QStringList>> all;
            for (const auto &page : pages)
                all.insert(page.first, colours(page.second));
            all.insert(QStringLiteral("main window"), colours(w.get(), pageWidgets));
            return all;
        };
        const auto before = snapshot();
        QVERIFY(before.value(QStringLiteral("macro")).size() > 50);
        QVERIFY(m_linguist.loadTranslationFile(language, QStringLiteral(QM_DIR "/") + m_linguist.fileNameOf(language)));
        w->omUpdataAllUI();
        QTest::qWait(50);
        const auto after = snapshot();

        QStringList changed;
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            for (const QString &line : changedColours(it.value(), after.value(it.key())))
                changed << it.key() + QStringLiteral(" page, ") + line;
        QVERIFY2(changed.isEmpty(), qPrintable(changed.mid(0, 12).join(QLatin1Char('\n'))));
        w->devicePage()->stopAllDevices();
        DDataManager::getInstance()->loadThemeColors(0);
    }

    // Every window the desktop lists (task bar, window switcher) has a
    // title a person reads, in the language in force: the heading the
    // window shows, not the name of its form.
    void windowTitlesAreTranslated_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("language");
        const struct
        {
            const char *window, *context, *source;
        } windows[] = {{"settings", "DSettingsDia", "Settings"},
                       {"upgrade", "DUpdateFirmwareDia", "Upgrade Firmware"},
                       {"LCD screen", "DLcdScreenAbout", "Lcd config"},
                       {"firmware information", "DFirwareInfoShow", "Firmware Info"},
                       {"save question", "DTipInfoDia", "Tip"},
                       {"knob mode", "DSetingSpecialKeyModeDia", "Mode"}};
        const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
        for (const auto &w : windows)
            for (int i = 0; i < languages.keyCount(); ++i)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(w.window),
                                                                      QLatin1String(languages.key(i)))))
                    << QString::fromLatin1(w.window) << QString::fromLatin1(w.context)
                    << QString::fromLatin1(w.source) << languages.value(i);
    }
    void windowTitlesAreTranslated()
    {
        QFETCH(QString, window);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(int, language);
        QString error;
        QString expected = source;
        const QString ts = QStringLiteral(TRANSLATIONS_DIR "/%1").arg(m_linguist.fileNameOf(language)).replace(
            QStringLiteral(".qm"), QStringLiteral(".ts"));
        for (const testsupport::TsMessage &m : testsupport::readTs(ts, &error))
            if (m.context == context && m.source == source && m.finished)
                expected = m.translation;
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(m_linguist.loadTranslationFile(language, QStringLiteral(QM_DIR "/") + m_linguist.fileNameOf(language)));

        std::unique_ptr<QWidget> shown;
        if (window == QLatin1String("settings"))
            shown = std::make_unique<DSettingsDia>();
        else if (window == QLatin1String("upgrade"))
            shown = std::make_unique<DUpdateFirmwareDia>();
        else if (window == QLatin1String("LCD screen"))
            shown = std::make_unique<DLcdScreenAbout>();
        else if (window == QLatin1String("firmware information"))
            shown = std::make_unique<DFirwareInfoShow>();
        else if (window == QLatin1String("save question"))
            shown = std::make_unique<DTipInfoDia>();
        else
            shown = std::make_unique<DSetingSpecialKeyModeDia>();
        shown->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(shown->isWindow());
        QCOMPARE(shown->windowTitle(), expected);
        QVERIFY(shown->windowTitle() != shown->objectName());
        if (auto *heading = shown->findChild<QLabel *>(QStringLiteral("label_Title")))
            QCOMPARE(shown->windowTitle(), heading->text());
    }

    // The firmware check from the dialog: an older device opens the upgrade
    // window, an up-to-date one gives the toast; the logo lists the devices
    // the window knew at opening.
    void firmwareCheckAndLogo_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("found");
        QTest::newRow("older device") << "V1.02" << true;
        QTest::newRow("up to date") << "V9.99" << false;
    }
    void firmwareCheckAndLogo()
    {
        QFETCH(QString, version);
        QFETCH(bool, found);
        BusScope scope;
        VirtualDeviceScenario kb = keyboardWithSerial(QStringLiteral("BalmunRGB"), 1);
        kb.firmwareVersion = version;
        scope.bus->addDevice(kb);
        VirtualDeviceScenario mouse = mouseWithSerial(2);
        mouse.firmwareVersion = QStringLiteral("V9.99");
        scope.bus->addDevice(mouse);
        auto w = open(*scope.bus, 2);
        QVERIFY(w);

        bool toast = false;
        QString toastText;
        int rows = -1;
        bool infoOpened = false;
        WhenShown<DSettingsDia> inDialog([&](DSettingsDia *d) {
            button(d, "pushButton_UpgradeCheck")->click();
            toast = d->notice()->isVisible();
            toastText = d->notice()->text();
            WhenShown<DFirwareInfoShow> info([&](DFirwareInfoShow *i) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                rows = i->findChildren<DFirwareInfoItem *>().size();
                i->reject();
            });
            QWidget *logo = d->findChild<QWidget *>(QStringLiteral("frame_LogoSet"));
            infoOpened = QTest::qWaitFor([&] {
                QTest::mouseDClick(logo, Qt::LeftButton);
                return info.ran;
            }, 5000);
            d->reject();
        });
        button(w.get(), "pushButton_Setting")->click();
        QVERIFY(inDialog.ran);
        QVERIFY(infoOpened);
        QCOMPARE(w->upgradeWindowOpenCount(), found ? 1 : 0);
        QCOMPARE(toast, !found);
        if (!found)
            QCOMPARE(toastText, QStringLiteral("No upgradeable devices found"));
        QCOMPARE(rows, w->scanner()->getDeviceInfoMap().size());
        QCOMPARE(rows, 2);
        w->devicePage()->stopAllDevices();
    }
};

QTEST_MAIN(TestSettingsMainWindow)
#include "tst_settingsmainwindow.moc"
