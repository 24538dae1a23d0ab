// The settings dialog opened by the real main window on virtual devices:
// a language switch retranslates the window and its pages, the close-to-
// tray choice reaches the window's close button, the firmware check shows
// the toast or opens the upgrade window, the title logo lists the devices,
// and a close by the window manager takes the overlay away.
#include "appservices.h"
#include "cbnotice.h"
#include "ddevicepage.h"
#include "dfirwareinfoitem.h"
#include "dfirwareinfoshow.h"
#include "dhomepage.h"
#include "dmacropage.h"
#include "dmainwidget.h"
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
#include <QSettings>
#include <QStandardPaths>

#include <functional>
#include <memory>

using namespace hidtest;
using testsupport::mainWindowOn;
using testsupport::WhenShown;

namespace {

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
            QCloseEvent wmClose;
            QCoreApplication::sendEvent(d->windowHandle(), &wmClose);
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
        VirtualDeviceScenario mouse = VirtualDeviceScenario::mouse();
        mouse.serial = QStringLiteral("%1").arg(2, 32, 10, QLatin1Char('0'));
        scope.bus->addDevice(mouse);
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
        VirtualDeviceScenario mouse = VirtualDeviceScenario::mouse();
        mouse.serial = QStringLiteral("%1").arg(2, 32, 10, QLatin1Char('0'));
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
