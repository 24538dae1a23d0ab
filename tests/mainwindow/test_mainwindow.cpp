// The main window in this process: first-run settings and the autostart
// entry, the minimum size, navigation with the unsaved-light question, the
// tray, the overlay behind modal windows, the frame's hit test, drag and
// resize, and the theme and language cascades with their style sheets.
#include "appservices.h"
#include "cbnotice.h"
#include "colorwheeltool.h"
#include "autostart.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "deviceload.h"
#include "dhomepage.h"
#include "dialogends.h"
#include "dlcdscreenabout.h"
#include "ddevicekeyboardlink.h"
#include "hidtestsupport.h"
#include "lightdealmain.h"
#include "lightedit.h"
#include "mainwindowonbus.h"
#include "mouselightdealmain.h"
#include "protocol/lighting.h"
#include "sharedtexts.h"
#include "slidertoolarea.h"
#include "virtualhidbus.h"
#include "dialoghost.h"
#include "dkeywithapppage.h"
#include "dmacropage.h"
#include "dlinkagepage.h"
#include "dmainwidget.h"
#include "fakedevicenotifier.h"
#include "hidscanscheduler.h"
#include "mainhidinterface.h"
#include "scratch.h"
#include "waiting.h"
#include "windowshookinterface.h"
#include "windowframe.h"
#include "xmlinterface.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTextEdit>
#include <QMenu>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

// Records the translation contexts in the order the texts are asked for,
// and translates a few tray texts so the test can see them replaced.
class RecordingTranslator : public QTranslator
{
public:
    QStringList contexts;
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        const QString ctx = QString::fromLatin1(context);
        auto *self = const_cast<RecordingTranslator *>(this);
        if (self->contexts.isEmpty() || self->contexts.last() != ctx)
            self->contexts.append(ctx);
        if (ctx == QLatin1String("DMainWidget") && qstrcmp(sourceText, "Revert(&R)") == 0)
            return QStringLiteral("Restore-translated");
        if (ctx == QLatin1String("DMainWidget") && qstrcmp(sourceText, "HOME") == 0)
            return QStringLiteral("HOME-translated");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

class TestMainWindow : public QObject
{
    Q_OBJECT

    static QString userIni() { return DDataManager::getInstance()->getUserIniPath(); }

    // A window as at a later start: the first-run keys exist (as true).
    std::unique_ptr<DMainWidget> make()
    {
        auto w = std::make_unique<DMainWidget>();
        w->show();
        return w;
    }

    template<typename T>
    static T *child(QWidget *w, const char *name)
    {
        T *c = w->findChild<T *>(QLatin1String(name));
        if (!c)
            qFatal("no child %s", name);
        return c;
    }

    static QStackedWidget *stack(DMainWidget *w) { return child<QStackedWidget>(w, "stackedWidget_Main"); }
    static QAbstractButton *nav(DMainWidget *w, const char *name) { return child<QAbstractButton>(w, name); }

    // Runs action once a modal dialog is visible, polling from the nested
    // loop the dialog runs; stops polling when it goes out of scope.
    struct ModalWatch
    {
        QTimer timer;
        bool ran = false;
        std::function<void(QDialog *)> action;
        explicit ModalWatch(std::function<void(QDialog *)> a) : action(std::move(a))
        {
            timer.setInterval(10);
            QObject::connect(&timer, &QTimer::timeout, [this] {
                for (QWidget *top : QApplication::topLevelWidgets()) {
                    auto *dlg = qobject_cast<QDialog *>(top);
                    if (dlg && dlg->isVisible()) {
                        timer.stop();
                        ran = true;
                        action(dlg);
                        return;
                    }
                }
            });
            timer.start();
        }
    };
    static std::unique_ptr<ModalWatch> whenModal(std::function<void(QDialog *)> action)
    {
        return std::make_unique<ModalWatch>(std::move(action));
    }

    // What became of a window asked for during a write: the class of one
    // that showed all the same (with a loop of its own it holds the write
    // until it closes), and whether the write ended while it was open.
    struct WindowDuringWrite
    {
        QString shown;
        bool writeEndedWhileShown = false;
        QByteArray text() const
        {
            return QStringLiteral("%1 shown; the write ended meanwhile: %2")
                .arg(shown)
                .arg(writeEndedWhileShown)
                .toLocal8Bit();
        }
    };

    // Clicks the named button; a dialog without it is rejected, so that a
    // missing button fails the test instead of leaving the dialog open.
    static void clickInDialog(QDialog *dlg, const char *buttonName)
    {
        if (auto *b = dlg->findChild<QAbstractButton *>(QLatin1String(buttonName)))
            b->click();
        else
            dlg->reject();
    }

    static void setLightChanged(DMainWidget *w, bool on) { w->devicePage()->m_isLightConfigChanged = on; }

    static void sendMouse(QWidget *w, QEvent::Type type, const QPoint &global, Qt::MouseButton button,
                          Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, w->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(DDataManager::getInstance()->getUserConfigDir().startsWith(testsupport::scratchBase()));
    }

    // ---- First start ----------------------------------------------------------

    void firstStartWritesTrayKeysAndAutostart_data()
    {
        QTest::addColumn<QVariantMap>("before");
        QTest::addColumn<bool>("entryWritten");
        QTest::newRow("first start") << QVariantMap() << true;
        QTest::newRow("later start keeps false values")
            << QVariantMap{{"AutoStart/isAutoStart", false},
                           {"MinimizeToTray/isMinimizeToTray", false},
                           {"CloseToTray/isCloseToTray", false}}
            << false;
        QTest::newRow("only autostart missing")
            << QVariantMap{{"MinimizeToTray/isMinimizeToTray", false}, {"CloseToTray/isCloseToTray", false}}
            << true;
    }
    void firstStartWritesTrayKeysAndAutostart()
    {
        QFETCH(QVariantMap, before);
        QFETCH(bool, entryWritten);
        QFile::remove(userIni());
        QFile::remove(AutoStart::entryPath());
        {
            QSettings ini(userIni(), QSettings::IniFormat);
            for (auto it = before.begin(); it != before.end(); ++it)
                ini.setValue(it.key(), it.value());
        }

        auto w = make();
        QSettings ini(userIni(), QSettings::IniFormat);
        for (const char *key : {"AutoStart/isAutoStart", "MinimizeToTray/isMinimizeToTray", "CloseToTray/isCloseToTray"})
            QCOMPARE(ini.value(key).toBool(), before.contains(key) ? before.value(key).toBool() : true);
        QCOMPARE(ini.value("MainWinID/MainWinIdNum").toULongLong(), static_cast<qulonglong>(w->winId()));

        QCOMPARE(QFile::exists(AutoStart::entryPath()), entryWritten);
        if (entryWritten) {
            QFile entry(AutoStart::entryPath());
            QVERIFY(entry.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(entry.readAll());
            QVERIFY2(text.contains("Exec=" + AutoStart::execLine(QCoreApplication::applicationFilePath()) + "\n"),
                     qPrintable(text));
            QVERIFY(text.contains(" --AutoUp"));
        }
    }

    // The window's construction is long: timers (the devices' answers
    // too) run between its steps, so that no step holds the GUI thread for
    // long. Each step is told by what exists when a timer runs: no device
    // page yet; the page's form but not its sub-pages; the whole page but
    // not the home page. The end of the first scan posts an event that
    // must be handled before the construction returns.
    void constructionLetsTimersRunBetweenItsSteps()
    {
        enum Step { BeforePage, AfterForm, AfterPage, AfterScan, StepCount };
        const char *const names[StepCount] = {"before the device page", "after the page's form",
                                              "after the page", "after the first scan"};
        int passes[StepCount] = {};
        AppServices services;
        QTimer tick;
        tick.setInterval(0);
        connect(&tick, &QTimer::timeout, [&] {
            bool window = false;
            bool home = false;
            DDevicePage *page = nullptr;
            for (QWidget *widget : QApplication::allWidgets()) {
                window = window || qobject_cast<DMainWidget *>(widget);
                home = home || qobject_cast<DHomePage *>(widget);
                if (auto *p = qobject_cast<DDevicePage *>(widget))
                    page = p;
            }
            if (!window)
                return;
            if (!page)
                ++passes[BeforePage];
            else if (!page->findChild<ColorWheelTool *>())
                ++passes[AfterForm];
            else if (!home && page->parentWidget()->layout()->indexOf(page) >= 0)
                ++passes[AfterPage];
        });
        QObject scanWatch;
        connect(services.scanScheduler(), &HidScanScheduler::sigScanFinished, &scanWatch, [&](int mode) {
            if (mode == MainHidInterFace::ScanFull)
                QMetaObject::invokeMethod(&scanWatch, [&] { ++passes[AfterScan]; }, Qt::QueuedConnection);
        });
        tick.start();
        DMainWidget w(services);
        tick.stop();
        for (int step = 0; step < StepCount; ++step)
            QVERIFY2(passes[step] >= 1, names[step]);
    }

    void secondStartNeverRewritesTheEntry()
    {
        QFile::remove(userIni());
        QFile::remove(AutoStart::entryPath());
        make();
        QVERIFY(QFile::exists(AutoStart::entryPath()));
        // The user turned autostart off outside the program: a later start
        // leaves it off.
        QFile::remove(AutoStart::entryPath());
        make();
        QVERIFY(!QFile::exists(AutoStart::entryPath()));
    }

    // The application builds the services once and hands them to the
    // window: the window scans with their scanner and hears their notifier,
    // and the services outlive it.
    void windowRunsOnTheServicesItIsGiven()
    {
        FakeDeviceNotifier *fake = nullptr;
        DeviceNotifier::installFactory([&fake](QObject *parent) {
            fake = new FakeDeviceNotifier(parent);
            return fake;
        });
        AppServices services;
        DeviceNotifier::installFactory({});
        QVERIFY(fake && fake->started);
        QVERIFY(QFileInfo(services.macroLibraryPath()).isFile());
        QVERIFY(!DDataManager::getInstance()->getSupportHidList().isEmpty());
        QPointer<FakeDeviceNotifier> notifier = fake;
        {
            DMainWidget w(services);
            QCOMPARE(&w.services(), &services);
            QCOMPARE(w.scanner(), services.scanner());
            QSignalSpy into(&w, &DMainWidget::sigHidDeviceConnectChanging_Into);
            fake->arrive("/dev/hidraw5#vid_0c45&pid_a21c&mi_02");
            QTRY_COMPARE(into.count(), 1);
            QTRY_VERIFY(services.scanScheduler() && !services.scanScheduler()->isBusy());
        }
        QVERIFY(notifier);
        QVERIFY(services.scanScheduler());
    }

    // A macro library that no longer parses is set aside whole and a fresh
    // one is started; a good library is left as it is.
    void damagedMacroLibraryIsSetAside()
    {
        const QString dir = DDataManager::getInstance()->getUserConfigDir();
        const QString path = dir + QStringLiteral("/qarvixMacro.xml");
        for (const QString &f : QDir(dir).entryList({QStringLiteral("qarvixMacro.xml.corrupt-*")}))
            QFile::remove(dir + QLatin1Char('/') + f);
        const QByteArray damaged = "<?xml version=\"1.0\"?><Parameters profileIndex=\"1\"><macro";
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(damaged);
        }
        auto first = make();
        const QStringList aside = QDir(dir).entryList({QStringLiteral("qarvixMacro.xml.corrupt-*")});
        QCOMPARE(aside.size(), 1);
        // The user is told by a toast on the window, naming the copy.
        QVERIFY(first->startupNotice());
        QVERIFY(first->startupNotice()->isVisible());
        QVERIFY2(first->startupNoticeText().contains(dir + QLatin1Char('/') + aside.first()),
                 qPrintable(first->startupNoticeText()));
        first.reset();
        QFile kept(dir + QLatin1Char('/') + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), damaged);
        QFile fresh(path);
        QVERIFY(fresh.open(QIODevice::ReadOnly));
        const QByteArray good = fresh.readAll();
        QVERIFY2(good.contains("<Parameters"), good.constData());

        auto second = make();
        QVERIFY(!second->startupNotice());
        QCOMPARE(QDir(dir).entryList({QStringLiteral("qarvixMacro.xml.corrupt-*")}).size(), 1);
        QFile again(path);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), good);
    }

    // ---- Size and form --------------------------------------------------------

    void minimumSizeRule_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("minimum");
        QTest::newRow("exactly 1920x1080") << QSize(1920, 1080) << QSize(1280, 715);
        QTest::newRow("one wider") << QSize(1921, 1080) << QSize(1550, 850);
        QTest::newRow("one higher") << QSize(1920, 1081) << QSize(1550, 850);
        QTest::newRow("small screen") << QSize(1366, 728) << QSize(1280, 715);
        QTest::newRow("large screen") << QSize(2560, 1400) << QSize(1550, 850);
    }
    void minimumSizeRule()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, minimum);
        QCOMPARE(WindowFrame::minimumSizeFor(available), minimum);
    }

    void constructedWindow()
    {
        auto w = make();
        QCOMPARE(w->minimumSize(),
                 WindowFrame::minimumSizeFor(QGuiApplication::primaryScreen()->availableGeometry().size()));
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w->windowTitle(), w->companyName());
        QCOMPARE(child<QLabel>(w.get(), "label_AppName")->text(), w->companyName());
        // The title area shows the logo button page, the navigation starts
        // on Home and the Linkage button stays hidden although its page exists.
        QCOMPARE(child<QStackedWidget>(w.get(), "stackedWidget")->currentWidget()->objectName(),
                 QString("page_TitleMode02"));
        QVERIFY(nav(w.get(), "pushButton_Home")->isChecked());
        QCOMPARE(stack(w.get())->currentWidget()->objectName(), QString("page_Home"));
        QCOMPARE(w->currentNavigationId(), 10);
        QVERIFY(nav(w.get(), "pushButton_Linkage")->isHidden());
        QVERIFY(w->linkagePage());
        QVERIFY(child<QWidget>(w.get(), "page_Linkage")->isAncestorOf(w->linkagePage()));
        // No device here: the home page shows its tip.
        QVERIFY(w->homePage()->isShowingTip());
    }

    void formLayout()
    {
        auto w = make();
        // Fixed sizes: minimum and maximum of the fixed dimension.
        struct Fixed { const char *name; int width; int height; };
        for (const Fixed &f : {Fixed{"frame_Title", -1, 45}, Fixed{"stackedWidget", 250, -1},
                               Fixed{"frame_3", 250, -1}, Fixed{"appLogo", 30, 30}, Fixed{"pushButton", 200, 30},
                               Fixed{"pushButton_Setting", 18, -1}, Fixed{"pushButton_Min", 18, -1},
                               Fixed{"pushButton_Max", 18, -1}, Fixed{"pushButton_Close", 18, -1}}) {
            QWidget *c = child<QWidget>(w.get(), f.name);
            if (f.width >= 0) {
                QCOMPARE(c->minimumWidth(), f.width);
                QCOMPARE(c->maximumWidth(), f.width);
            }
            if (f.height >= 0) {
                QCOMPARE(c->minimumHeight(), f.height);
                QCOMPARE(c->maximumHeight(), f.height);
            }
        }
        for (const char *b : {"pushButton_Setting", "pushButton_Min", "pushButton_Max", "pushButton_Close"}) {
            QCOMPARE(child<QWidget>(w.get(), b)->minimumHeight(), 18);
            QCOMPARE(child<QWidget>(w.get(), b)->focusPolicy(), Qt::NoFocus);
        }
        for (const char *b : {"pushButton_Home", "pushButton_Device", "pushButton_Macro", "pushButton_Linkage"}) {
            auto *button = nav(w.get(), b);
            QCOMPARE(button->minimumHeight(), 33);
            QVERIFY(button->isCheckable());
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        }

        // Spacing and margins (left, top, right, bottom) of the layouts the
        // title row's alignment depends on; -1 where the style decides.
        struct Box { const char *name; int spacing; int left, top, right, bottom; };
        for (const Box &b : {Box{"verticalLayout", 0, 0, 0, 0, 0}, Box{"verticalLayout_2", 0, 0, 0, 0, 0},
                             Box{"horizontalLayout_2", 10, 6, 5, 6, 0}, Box{"horizontalLayout_12", 6, 2, 0, 0, 0},
                             Box{"horizontalLayout", 40, -1, 0, -1, 6}, Box{"horizontalLayout_3", 25, -1, 4, 5, -1},
                             Box{"horizontalLayout_4", 0, 9, 0, 9, 6}, Box{"verticalLayout_4", 0, 0, 2, 0, 0}}) {
            auto *layout = w->findChild<QBoxLayout *>(QLatin1String(b.name));
            QVERIFY2(layout, b.name);
            QCOMPARE(layout->spacing(), b.spacing);
            const QMargins m = layout->contentsMargins();
            const int got[] = {m.left(), m.top(), m.right(), m.bottom()};
            const int want[] = {b.left, b.top, b.right, b.bottom};
            for (int i = 0; i < 4; ++i)
                if (want[i] >= 0)
                    QCOMPARE(got[i], want[i]);
        }

        // The page stack's order, and the navigation group over it.
        QStackedWidget *pages = stack(w.get());
        QStringList order;
        for (int i = 0; i < pages->count(); ++i)
            order << pages->widget(i)->objectName();
        QCOMPARE(order, (QStringList{"page_Home", "page_Device", "page_Macro", "page_Linkage"}));
        QButtonGroup *group = nav(w.get(), "pushButton_Home")->group();
        QVERIFY(group && group->exclusive());
        QCOMPARE(group->id(nav(w.get(), "pushButton_Home")), 10);
        QCOMPARE(group->id(nav(w.get(), "pushButton_Device")), 11);
        QCOMPARE(group->id(nav(w.get(), "pushButton_Macro")), 12);
        QCOMPARE(group->id(nav(w.get(), "pushButton_Linkage")), 13);
    }

    void linkagePageForm()
    {
        DLinkagePage page;
        QCOMPARE(page.objectName(), QString("DLinkagePage"));
        QCOMPARE(page.windowTitle(), QString("Form"));
        auto *frame = child<QFrame>(&page, "frame");
        QCOMPARE(frame->styleSheet(), QString("background-color: rgb(35, 35, 35);"));
        QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
        QCOMPARE(frame->frameShadow(), QFrame::Raised);
        auto *label = child<QLabel>(&page, "label_4");
        QCOMPARE(label->text(), QString("Linkage"));
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QCOMPARE(label->font().family(), QString::fromUtf8("微软雅黑"));
        QCOMPARE(label->font().pointSize(), 22);
        QVERIFY(label->font().bold());
        QCOMPARE(label->styleSheet(), QString("color: rgb(216, 226, 209);"));
        auto *layout = page.findChild<QHBoxLayout *>("horizontalLayout");
        QVERIFY(layout);
        QCOMPARE(layout->contentsMargins().left(), 0);
        QCOMPARE(layout->contentsMargins().right(), 0);
    }

    // ---- Navigation -----------------------------------------------------------

    void navigationSwitchesPages()
    {
        auto w = make();
        nav(w.get(), "pushButton_Macro")->click();
        QCOMPARE(stack(w.get())->currentWidget()->objectName(), QString("page_Macro"));
        QCOMPARE(w->currentNavigationId(), 12);
        QVERIFY(w->macroPage()->isPageShowing());

        nav(w.get(), "pushButton_Device")->click();
        QCOMPARE(stack(w.get())->currentWidget()->objectName(), QString("page_Device"));
        QCOMPARE(w->currentNavigationId(), 11);
        QVERIFY(!w->macroPage()->isPageShowing());

        nav(w.get(), "pushButton_Home")->click();
        QCOMPARE(stack(w.get())->currentWidget()->objectName(), QString("page_Home"));
        QCOMPARE(w->currentNavigationId(), 10);
    }

    void switchingStopsRecordingButActiveButtonDoesNothing()
    {
        // A macro to record into, and a capture that needs no X server.
        WindowsHookInterface::setCaptureSource(WindowsHookInterface::CaptureSource::Injected);
        auto w = make();
        nav(w.get(), "pushButton_Macro")->click();
        w->macroPage()->findChild<QPushButton *>(QStringLiteral("pushButton_Add"))->click();
        nav(w.get(), "pushButton_Home")->click();
        w->macroPage()->toggleRecord();
        QVERIFY(w->macroPage()->isRecording());
        QVERIFY(WindowsHookInterface::isInstalled());
        // The active button: nothing happens, the recording goes on.
        nav(w.get(), "pushButton_Home")->click();
        QVERIFY(w->macroPage()->isRecording());
        nav(w.get(), "pushButton_Macro")->click();
        QVERIFY(!w->macroPage()->isRecording());
        QVERIFY(!WindowsHookInterface::isInstalled());
        WindowsHookInterface::setCaptureSource(WindowsHookInterface::CaptureSource::Desktop);
    }

    // However the save-light question ends, its mask goes with it: the
    // window takes the next click at once. Where the edit was kept, that
    // click asks again, and the second question ends as the first.
    void leavingDeviceWithUnsavedLight_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("stillChanged");
        QTest::newRow("question closed") << "pushButton_Close" << "page_Device" << true;
        QTest::newRow("escape") << "Escape" << "page_Device" << true;
        QTest::newRow("window manager's close") << "wm" << "page_Device" << true;
        QTest::newRow("save") << "pushButton_SaveChanged" << "page_Device" << false;
        QTest::newRow("discard") << "pushButton_Discard" << "page_Macro" << false;
    }
    void leavingDeviceWithUnsavedLight()
    {
        QFETCH(QString, answer);
        QFETCH(QString, page);
        QFETCH(bool, stillChanged);
        hidtest::BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(hidtest::keyboardWithSerial(QStringLiteral("BalmunRGB"), 80));
        auto w = windowWithDevice(*scope.bus, kb);
        QVERIFY(w);
        nav(w.get(), "pushButton_Device")->click();
        setLightChanged(w.get(), true);

        auto asked = whenModal([answer](QDialog *dlg) {
            testsupport::endDialog(dlg, answer);
        });
        nav(w.get(), "pushButton_Macro")->click();
        QVERIFY(asked->ran);
        QCOMPARE(stack(w.get())->currentWidget()->objectName(), page);
        const bool stayed = page == "page_Device";
        QCOMPARE(nav(w.get(), "pushButton_Device")->isChecked(), stayed);
        QCOMPARE(nav(w.get(), "pushButton_Macro")->isChecked(), !stayed);
        QCOMPARE(w->currentNavigationId(), stayed ? 11 : 12);
        QCOMPARE(w->devicePage()->getLightConfigChanged(), stillChanged);

        int askedAgain = 0;
        auto again = whenModal([&askedAgain](QDialog *dlg) {
            ++askedAgain;
            clickInDialog(dlg, "pushButton_Discard");
        });
        QAbstractButton *next = nav(w.get(), stayed ? "pushButton_Macro" : "pushButton_Home");
        // Through the window, as a user clicks: a mask left over the window
        // would take it.
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          next->mapTo(w.get(), next->rect().center()));
        QTRY_VERIFY(next->isChecked());
        QCOMPARE(askedAgain, stillChanged ? 1 : 0);
        QVERIFY(!w->devicePage()->getLightConfigChanged());
        w->devicePage()->stopAllDevices();
    }

    // The question asked again while its last showing ends (hidden, its
    // exec() not yet returned): a session's end, which closes every window
    // (the question, then the main window, whose quit asks again), or the
    // window manager's close of the question and a click on another page
    // in the same batch. That showing's answer ("closed") stands for both:
    // no second mask, the edit kept, the program running, and the window
    // takes the next click, which asks again.
    void questionAskedAgainWhileItEnds_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("a session's end") << "session";
        QTest::newRow("window manager's close, then a click") << "wm click";
    }
    void questionAskedAgainWhileItEnds()
    {
        QFETCH(QString, way);
        hidtest::BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(hidtest::keyboardWithSerial(QStringLiteral("BalmunRGB"), 81));
        auto w = windowWithDevice(*scope.bus, kb);
        QVERIFY(w);
        QVERIFY(!w->canHideToTray()); // the main window's close quits
        nav(w.get(), "pushButton_Device")->click();
        setLightChanged(w.get(), true);
        QAbstractButton *macro = nav(w.get(), "pushButton_Macro");
        int shown = 0;
        auto asked = whenModal([&](QDialog *dlg) {
            ++shown;
            if (way == QLatin1String("session")) {
                QApplication::closeAllWindows();
                return;
            }
            testsupport::closeAsWindowManager(dlg);
            QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              macro->mapTo(w.get(), macro->rect().center()));
        });
        macro->click();
        QVERIFY(asked->ran);
        QCOMPARE(shown, 1);
        QVERIFY(!w->isQuitting());
        QVERIFY(w->isVisible());
        QCOMPARE(stack(w.get())->currentWidget()->objectName(), QString("page_Device"));
        QVERIFY(nav(w.get(), "pushButton_Device")->isChecked());
        QVERIFY(w->devicePage()->getLightConfigChanged());
        for (QWidget *c : w->findChildren<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly))
            QVERIFY2(!c->isVisible(), "a mask is left over the window");

        int askedAgain = 0;
        auto again = whenModal([&askedAgain](QDialog *dlg) {
            ++askedAgain;
            clickInDialog(dlg, "pushButton_Discard");
        });
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          macro->mapTo(w.get(), macro->rect().center()));
        QTRY_VERIFY(macro->isChecked());
        QCOMPARE(askedAgain, 1);
        QCOMPARE(stack(w.get())->currentWidget()->objectName(), QString("page_Macro"));
        QVERIFY(!w->devicePage()->getLightConfigChanged());
        w->devicePage()->stopAllDevices();
    }

    // Discard on the question the main window asks when the device page is
    // left drops the edit as the page's own Discard does: the panel and the
    // running effect are the stored ones again, the profile and the
    // keyboard are untouched, and nothing is asked on the way back or on
    // the next leave.
    void discardWhenLeavingPutsTheStoredEffectBack()
    {
        hidtest::BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(hidtest::keyboardWithSerial(QStringLiteral("BalmunRGB"), 77));
        auto w = testsupport::mainWindowOn(*scope.bus);
        w->show();
        DDevicePage *page = w->devicePage();
        QVERIFY(testsupport::waitUntil([&] {
            const DDeviceKeyboardLink *link = page->getDeviceLinkMap().value(kb->vendorPath());
            return page->currentHidPath() == kb->vendorPath() && link && link->isLightTypeListReceived()
                   && page->m_isCurrentDeviceLoaded;
        }));
        nav(w.get(), "pushButton_Device")->click();
        page->findChild<QAbstractButton *>(QStringLiteral("pushButton_Led"))->click();
        ColorWheelTool *panel = page->m_colorWheelTool;
        const colorInfoData stored = panel->getColorInfoData();
        const QString profilePath = page->m_profileXmlPath;
        QFile profileFile(profilePath);
        QVERIFY(profileFile.open(QIODevice::ReadOnly));
        const QByteArray profileBefore = profileFile.readAll();
        profileFile.close();
        MainHidInterFace *hid = page->getCurrentHidInterface();
        QVERIFY(hidtest::waitUntilQueuedArrived(hid, kb));
        kb->clearRecords();

        const int edited = lightedit::editedBrightness(stored);
        lightedit::moveBrightness(panel, edited);
        QCOMPARE(panel->getColorInfoData().ledBrightness, edited);
        QVERIFY(page->getLightConfigChanged());

        lightedit::SaveLightAnswer answering(QStringLiteral("pushButton_Discard"));
        nav(w.get(), "pushButton_Macro")->click();
        QCOMPARE(answering.asked, 1);
        QCOMPARE(stack(w.get())->currentWidget()->objectName(), QString("page_Macro"));
        QVERIFY(!page->getLightConfigChanged());
        QCOMPARE(panel->getColorInfoData().ledType, stored.ledType);
        QCOMPARE(panel->getColorInfoData().ledBrightness, stored.ledBrightness);
        QCOMPARE(page->m_lightDealMain->effectState().keyboard.stored.ledBrightness, stored.ledBrightness);

        nav(w.get(), "pushButton_Device")->click();
        QCOMPARE(stack(w.get())->currentWidget()->objectName(), QString("page_Device"));
        QCOMPARE(panel->getColorInfoData().ledBrightness, stored.ledBrightness);
        nav(w.get(), "pushButton_Home")->click();
        QCOMPARE(stack(w.get())->currentWidget()->objectName(), QString("page_Home"));
        QCOMPARE(answering.asked, 1);

        QVERIFY(hidtest::waitUntilQueuedArrived(hid, kb));
        for (const QByteArray &r : hidtest::reportsOf(kb, HidReport::CmdKeyboardLightConfig))
            QVERIFY2(uchar(r.at(2)) == protocol::LightConfig::SubInquiry, "a light effect was sent");
        QVERIFY(profileFile.open(QIODevice::ReadOnly));
        QVERIFY2(profileFile.readAll() == profileBefore, "the profile changed");
        page->stopAllDevices();
    }

    // A device whose effect lists come after the device page's wait (its
    // 0x0A or 0x43 answer 2.5 s late) has them taken when they come: the
    // light panel offers the device's ranges, and a brightness beyond the
    // ranges of a device without lists takes in the light engine and,
    // after OK, on the device.
    void effectListsAfterTheWaitAreTaken_data()
    {
        QTest::addColumn<bool>("mouse");
        QTest::newRow("keyboard, its 0x0A answer 2.5 s late") << false;
        QTest::newRow("mouse, its 0x43 answer 2.5 s late") << true;
    }
    void effectListsAfterTheWaitAreTaken()
    {
        QFETCH(bool, mouse);
        hidtest::BusScope scope;
        VirtualDeviceScenario s = hidtest::keyboardWithSerial(QStringLiteral("BalmunRGB"), 83);
        int speedMax = 8;
        int brightnessMax = 9;
        if (mouse) {
            s = VirtualDeviceScenario::mouse();
            s.serial = QStringLiteral("%1").arg(84, 32, 10, QLatin1Char('0'));
            speedMax = s.mouseSpeedMax = 6;
            brightnessMax = s.mouseBrightnessMax = 7;
            s.answerDelays.insert(HidReport::CmdMouseLightModeList, 2500);
        } else {
            s.speedMax = speedMax;
            s.brightnessMax = brightnessMax;
            s.answerDelays.insert(HidReport::CmdLightModeList, 2500);
        }
        VirtualHidDevice *device = scope.bus->addDevice(s);
        auto w = windowWithDevice(*scope.bus, device);
        QVERIFY(w);
        DDevicePage *page = w->devicePage();
        nav(w.get(), "pushButton_Device")->click();
        page->findChild<QAbstractButton *>(QStringLiteral("pushButton_Led"))->click();
        ColorWheelTool *panel = page->m_colorWheelTool;
        QCOMPARE(panel->ledSelMode(), 0);
        const SliderToolArea *brightness = panel->findChild<SliderToolArea *>(QStringLiteral("brightnessSlider"));
        const SliderToolArea *speed = panel->findChild<SliderToolArea *>(QStringLiteral("speedSlider"));
        testsupport::waitUntil([&] { return brightness->maximum() == brightnessMax; });
        QCOMPARE(brightness->maximum(), brightnessMax);
        QCOMPARE(speed->maximum(), speedMax);
        MainHidInterFace *hid = page->getCurrentHidInterface();
        QVERIFY(hidtest::waitUntilQueuedArrived(hid, device));

        const int edited = brightnessMax - 1;
        lightedit::moveBrightness(panel, edited);
        QCOMPARE(panel->getColorInfoData().ledBrightness, edited);
        if (mouse) {
            const LightZoneEffect &around = page->m_mouseLightDealMain->lightState().around.effect;
            QCOMPARE(around.stored.ledBrightness, edited);
            QCOMPARE(around.brightnessRange, brightnessMax + 1);
            QCOMPARE(around.speedMax, speedMax);
        } else {
            const LightZoneEffect &keyboard = page->m_lightDealMain->effectState().keyboard;
            QCOMPARE(keyboard.stored.ledBrightness, edited);
            QCOMPARE(keyboard.brightnessRange, brightnessMax + 1);
            QCOMPARE(keyboard.speedMax, speedMax);
        }
        panel->findChild<QAbstractButton *>(QStringLiteral("pushButton_OK"))->click();
        QVERIFY(hidtest::waitUntilQueuedArrived(hid, device));
        const VirtualLightState light = device->lightState();
        QCOMPARE(mouse ? light.mouseZone[0].config.brightness : light.keyboard.brightness, edited);
        page->stopAllDevices();
    }

    // A main window on a virtual bus, shown, with the device open on its
    // device page (its effect lists received).
    static std::unique_ptr<DMainWidget> windowWithDevice(VirtualHidBus &bus, VirtualHidDevice *device)
    {
        auto w = testsupport::mainWindowOn(bus);
        w->show();
        DDevicePage *page = w->devicePage();
        const bool open = testsupport::waitUntil([&] {
            const DDeviceKeyboardLink *link = page->getDeviceLinkMap().value(device->vendorPath());
            return page->currentHidPath() == device->vendorPath() && link && link->isLightTypeListReceived()
                   && page->m_isCurrentDeviceLoaded;
        });
        if (!open)
            return nullptr;
        return w;
    }

    // windowWithDevice on the device page in on-board mode, the keyboard's
    // records cleared.
    static std::unique_ptr<DMainWidget> windowInOnboardMode(VirtualHidBus &bus, VirtualHidDevice *kb)
    {
        auto w = windowWithDevice(bus, kb);
        if (!w)
            return nullptr;
        nav(w.get(), "pushButton_Device")->click();
        DDevicePage *page = w->devicePage();
        page->onCurIndexChangedSelMode(1);
        page->m_currentHid->onShakeHandsRuning();
        if (!testsupport::waitUntil([kb] { return kb->onboardMode() == 1; }))
            return nullptr;
        kb->clearRecords();
        return w;
    }

    // The ways of quitting the main window offers while a device is being
    // written and its window (if any) runs over it.
    static void quitBy(DMainWidget *w, const QString &way)
    {
        if (way == QLatin1String("tray"))
            w->onQuitApp();
        else if (way == QLatin1String("session"))
            QApplication::closeAllWindows();
        else
            w->findChild<QAbstractButton *>(way)->click();
    }

    // Quitting while a picture goes to the keyboard's screen: the program
    // stays and the LCD window says why; the picture reaches the screen
    // whole, and the window then closes as usual.
    void quitDuringAnLcdTransfer_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("tray's Quit") << "tray";
        QTest::newRow("close button") << "pushButton_Close";
        QTest::newRow("a session's end") << "session";
    }
    void quitDuringAnLcdTransfer()
    {
        QFETCH(QString, way);
        hidtest::BusScope scope;
        VirtualDeviceScenario s = VirtualDeviceScenario::lcdKeyboard();
        s.serial = QStringLiteral("%1").arg(78, 32, 10, QLatin1Char('0'));
        VirtualHidDevice *kb = scope.bus->addDevice(s);
        auto w = windowWithDevice(*scope.bus, kb);
        QVERIFY(w);
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("p.png"));
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(QColor(20, 120, 220));
        QVERIFY(image.save(picture));

        QList<int> statuses;
        bool started = false;
        bool quitAsked = false;
        bool quittingAfter = true;
        bool stillOpen = false;
        QString said;
        auto ran = whenModal([&](QDialog *dlg) {
            auto *lcd = qobject_cast<DLcdScreenAbout *>(dlg);
            if (!lcd)
                return;
            started = testsupport::waitUntil([&] {
                return kb->countOf(HidReport::CmdLcdProductInfo) >= 2 && !lcd->isWaiting();
            });
            connect(lcd, &DLcdScreenAbout::sigCurrentFileDownloadStatus_LCD, [&statuses](int st) { statuses << st; });
            lcd->setFileChooser([picture](QWidget *, const QString &, const QString &, const QString &) {
                return picture;
            });
            lcd->findChild<QPushButton *>(QStringLiteral("pushButton_OpenPicture"))->click();
            // The picture's header waits for its acknowledgement, which the
            // keyboard holds until the quit has been asked.
            kb->holdAnswers(HidReport::CmdLcdImage, true);
            QTimer quitter;
            connect(&quitter, &QTimer::timeout, [&] {
                if (quitAsked || kb->countOf(HidReport::CmdLcdImage) < 1 || !lcd->isTransferRunning())
                    return;
                quitAsked = true;
                quitBy(w.get(), way);
                quittingAfter = w->isQuitting();
                stillOpen = lcd->isVisible() && lcd->isTransferRunning();
                said = lcd->notice()->text();
                kb->holdAnswers(HidReport::CmdLcdImage, false);
            });
            quitter.start(5);
            lcd->findChild<QPushButton *>(QStringLiteral("pushButton_DownloadImage"))->click();
            quitter.stop();
            lcd->reject();
        });
        w->onOpenLedScreen();
        QVERIFY(ran->ran);
        QVERIFY(started);
        QVERIFY(quitAsked);
        QVERIFY(!quittingAfter);
        QVERIFY(!w->isQuitting());
        QVERIFY(stillOpen);
        QCOMPARE(said, sharedtexts::deviceBeingWritten());
        QCOMPARE(statuses, (QList<int>{0, 1}));
        const VirtualLcdReceiver got = kb->lcdReceived();
        QVERIFY2(got.faults.isEmpty(), qPrintable(got.faults.join(QLatin1Char('\n'))));
        QCOMPARE(got.images.keys(), (QList<QPair<int, int>>{qMakePair(0, 0)}));
        QTRY_VERIFY(!w->overlay()->isVisible());
        w->devicePage()->stopAllDevices();
    }

    // Quitting while the on-board download writes the keyboard's tables:
    // the program stays and says why; the download ends whole.
    // With an unsaved light edit the refusal comes before the save-light
    // question, which is not asked: a Save would write the light in the
    // middle of the download.
    void quitDuringTheOnboardDownload_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("lightEdit");
        QTest::newRow("tray's Quit") << "tray" << false;
        QTest::newRow("close button") << "pushButton_Close" << false;
        QTest::newRow("a session's end") << "session" << false;
        QTest::newRow("tray's Quit, unsaved light edit") << "tray" << true;
    }
    void quitDuringTheOnboardDownload()
    {
        QFETCH(QString, way);
        QFETCH(bool, lightEdit);
        hidtest::BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(hidtest::keyboardWithSerial(QStringLiteral("BalmunRGB"), 79));
        auto w = windowInOnboardMode(*scope.bus, kb);
        QVERIFY(w);
        DDevicePage *page = w->devicePage();

        // The quit comes with the keyboard's answer to the third macro slot,
        // while the download waits for it.
        bool quitAsked = false;
        bool quittingAfter = true;
        int answers = 0;
        QObject guard;
        int questions = 0;
        connect(page->m_currentLink, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, &guard, [&] {
            if (quitAsked || ++answers < 3)
                return;
            quitAsked = true;
            auto asked = whenModal([&questions](QDialog *dlg) {
                ++questions;
                clickInDialog(dlg, "pushButton_Close");
            });
            if (lightEdit)
                setLightChanged(w.get(), true);
            quitBy(w.get(), way);
            quittingAfter = w->isQuitting();
        });
        page->on_toolButton_OnboardDownload_clicked();
        setLightChanged(w.get(), false);
        QVERIFY(quitAsked);
        QCOMPARE(questions, 0);
        QVERIFY(!quittingAfter);
        QVERIFY(!w->isQuitting());
        QVERIFY(w->isVisible());
        CbNotice *quitNotice = DialogHost::deviceBeingWrittenNotice(w.get());
        QVERIFY(quitNotice);
        QCOMPARE(quitNotice->text(), sharedtexts::deviceBeingWritten());
        QCOMPARE(page->m_notice->text(), DDevicePage::tr("Download config successful"));
        QCOMPARE(kb->onboardMacroSlots().size(), 10);
        QVERIFY(!kb->onboardKeyTable(0).isEmpty());
        QVERIFY(!w->isWritingDeviceMemory());
        page->stopAllDevices();
    }

    // The settings window open over the main window while the on-board
    // download runs (a write without a window of its own): the tray's Quit
    // is refused and says why in the settings window, on top, not on the
    // main window under it.
    void refusalSaysWhyInTheWindowOnTop()
    {
        hidtest::BusScope scope;
        VirtualHidDevice *kb = scope.bus->addDevice(hidtest::keyboardWithSerial(QStringLiteral("BalmunRGB"), 78));
        auto w = windowInOnboardMode(*scope.bus, kb);
        QVERIFY(w);
        DDevicePage *page = w->devicePage();

        bool quittingAfter = true;
        QString saidOnSettings;
        bool saidOnMain = true;
        int answers = 0;
        QObject guard;
        connect(page->m_currentLink, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, &guard, [&] {
            if (++answers != 3)
                return;
            w->onQuitApp();
            quittingAfter = w->isQuitting();
            QWidget *settings = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->inherits("DSettingsDia") && top->isVisible())
                    settings = top;
            CbNotice *notice = settings ? DialogHost::deviceBeingWrittenNotice(settings) : nullptr;
            if (notice && notice->isVisible())
                saidOnSettings = notice->text();
            CbNotice *onMain = DialogHost::deviceBeingWrittenNotice(w.get());
            saidOnMain = onMain && onMain->isVisible();
        });
        // The download runs while the settings window's own loop runs.
        auto download = whenModal([&](QDialog *dlg) {
            page->on_toolButton_OnboardDownload_clicked();
            dlg->close();
        });
        nav(w.get(), "pushButton_Setting")->click();
        QVERIFY(download->ran);
        QCOMPARE(answers, 50);
        QVERIFY(!quittingAfter);
        QCOMPARE(saidOnSettings, sharedtexts::deviceBeingWritten());
        QVERIFY(!saidOnMain);
        QCOMPARE(kb->onboardMacroSlots().size(), 10);
        page->stopAllDevices();
    }

    // Notes a window asked for during a write (WindowDuringWrite). It is
    // left open until the write has ended, or plainly will not, then closed.
    static std::unique_ptr<ModalWatch> watchWindowsDuringWrite(WindowDuringWrite *seen,
                                                               std::function<bool()> writeOver)
    {
        return whenModal([seen, writeOver](QDialog *dlg) {
            seen->shown = QString::fromLatin1(dlg->metaObject()->className());
            seen->writeEndedWhileShown = testsupport::waitUntil(writeOver);
            dlg->reject();
        });
    }

    // Whether the window says, in its toast, that a device is being
    // written.
    static bool saysDeviceBeingWritten(QWidget *window)
    {
        CbNotice *notice = DialogHost::deviceBeingWrittenNotice(window);
        return notice && notice->isVisible() && notice->text() == sharedtexts::deviceBeingWritten();
    }

    // The clicks that would open a window with a loop of its own while a
    // write waits on the GUI thread, by the window they ask for.
    static void askForWindow(DMainWidget *w, const QString &window)
    {
        DDevicePage *page = w->devicePage();
        if (window == QLatin1String("settings")) {
            nav(w, "pushButton_Setting")->click();
        } else if (window == QLatin1String("lcd")) {
            // The third tab, as on a keyboard with a screen and on-board
            // editing.
            auto *tab = child<QAbstractButton>(page, "pushButton_PerformanceChang");
            tab->show();
            tab->click();
        } else if (window == QLatin1String("light question")) {
            setLightChanged(w, true);
            nav(w, "pushButton_Home")->click();
        } else if (window == QLatin1String("macro import")) {
            nav(w, "pushButton_Macro")->click();
            child<QAbstractButton>(w->macroPage(), "pushButton_Import")->click();
        } else if (window == QLatin1String("macro export")) {
            nav(w, "pushButton_Macro")->click();
            w->macroPage()->onExportMacroChildList(QStringLiteral("1"), QStringLiteral("M"));
        } else if (window == QLatin1String("profile import")) {
            child<QAbstractButton>(page, "pushButton_Import")->click();
        } else if (window == QLatin1String("profile export")) {
            page->onExportProfileChildList(QString::number(page->m_currentProfileIndex), QStringLiteral("P"));
        } else if (window == QLatin1String("profile program")) {
            page->on_pushButton_selectAppPath_clicked();
        } else if (window == QLatin1String("reset question")) {
            page->onResetoreMouseCurrentProfile();
        } else if (window == QLatin1String("key program")) {
            child<QAbstractButton>(page->findChild<DKeyWithAppPage *>(), "pushButton_selectAppPath")->click();
        } else {
            QFAIL("no such window");
        }
    }

    // The windows the user can ask for while the on-board download waits
    // for the keyboard (with user input let in), clicked with the keyboard's
    // answer to its third macro part: each is refused, the main window
    // says why, and the download ends whole, every macro slot at the
    // keyboard and its verdict successful. Its loop would have held the
    // download until the user closed it.
    void windowsRefusedDuringTheOnboardDownload_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("settings window") << "settings";
        QTest::newRow("LCD window") << "lcd";
        QTest::newRow("save-light question, leaving the device page") << "light question";
        QTest::newRow("macro import's file dialog") << "macro import";
        QTest::newRow("macro export's folder dialog") << "macro export";
    }
    void windowsRefusedDuringTheOnboardDownload()
    {
        QFETCH(QString, window);
        hidtest::BusScope scope;
        // 32 macro slots, three layers and a verdict.
        VirtualHidDevice *kb = scope.bus->addDevice(hidtest::keyboardWithSerial(QStringLiteral("BormetRGB"), 70));
        auto w = windowInOnboardMode(*scope.bus, kb);
        QVERIFY(w);
        DDevicePage *page = w->devicePage();
        QCOMPARE(page->m_hidDeviceType, 3);

        WindowDuringWrite seen;
        auto watch = watchWindowsDuringWrite(&seen, [page] { return !page->isWritingDeviceMemory(); });
        bool asked = false;
        bool said = false;
        int answers = 0;
        QObject guard;
        connect(page->m_currentLink, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, &guard, [&] {
            if (asked || ++answers < 3)
                return;
            asked = true;
            askForWindow(w.get(), window);
            said = saysDeviceBeingWritten(w.get());
        });
        page->on_toolButton_OnboardDownload_clicked();
        QVERIFY(asked);
        QVERIFY2(seen.shown.isEmpty(), seen.text().constData());
        QVERIFY(said);
        QCOMPARE(page->m_notice->text(), DDevicePage::tr("Download config successful"));
        QCOMPARE(kb->onboardMacroSlots().size(), 32);
        QCOMPARE(kb->onboardDownloadVerdicts(), 1);
        for (int layer = 0; layer < 3; ++layer)
            QVERIFY(!kb->onboardKeyTable(layer).isEmpty());
        if (window == QLatin1String("light question")) {
            // The edit is kept, and so is the page.
            QVERIFY(w->devicePage()->getLightConfigChanged());
            QCOMPARE(stack(w.get())->currentWidget()->objectName(), QString("page_Device"));
            setLightChanged(w.get(), false);
        }
        QVERIFY(!w->overlay() || !w->overlay()->isVisible());
        page->stopAllDevices();
    }

    // The windows the user can ask for while a mouse button's data (a
    // macro, each packet waiting for the mouse with user input let in) goes
    // to the mouse: each is refused, the main window says why, nothing is
    // asked or changed, and the data ends whole.
    void windowsRefusedDuringAMouseButtonTransfer_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("settings window") << "settings";
        QTest::newRow("save-light question, leaving the device page") << "light question";
        QTest::newRow("profile import's file dialog") << "profile import";
        QTest::newRow("profile export's folder dialog") << "profile export";
        QTest::newRow("profile's program dialog") << "profile program";
        QTest::newRow("profile reset's question") << "reset question";
        QTest::newRow("launch-program key page's file dialog") << "key program";
        QTest::newRow("macro import's file dialog") << "macro import";
    }
    void windowsRefusedDuringAMouseButtonTransfer()
    {
        QFETCH(QString, window);
        hidtest::BusScope scope;
        VirtualHidDevice *mouse = nullptr;
        auto w = windowWithMouseMacroButton(*scope.bus, &mouse);
        QVERIFY(w);
        DDevicePage *page = w->devicePage();
        const QByteArray profileBefore = testsupport::fileBytes(page->m_profileXmlPath);
        QVERIFY(!profileBefore.isEmpty());

        WindowDuringWrite seen;
        auto watch = watchWindowsDuringWrite(&seen, [page] { return !page->isWritingDeviceMemory(); });
        bool said = false;
        testsupport::RunOnceWhen ask([&] { return page->m_isMouse0x47Sending && mouse->countOf(0x47) >= 1; },
                                     [&] {
                                         askForWindow(w.get(), window);
                                         said = saysDeviceBeingWritten(w.get());
                                     });
        page->m_isMouse0x47Acked = false;
        page->sendMouseKeyData(4);
        QVERIFY(ask.ran);
        QVERIFY2(seen.shown.isEmpty(), seen.text().constData());
        QVERIFY(said);
        // The last report is handed to the transport, which writes it on
        // its own thread.
        QTRY_COMPARE(hidtest::reportsOf(mouse, 0x47).size(), 4);
        QVERIFY2(testsupport::fileBytes(page->m_profileXmlPath) == profileBefore, "the profile changed");
        setLightChanged(w.get(), false);
        page->stopAllDevices();
    }

    // The tray's Quit (served over D-Bus, not user input) while new sleep
    // times wait for the keyboard's confirmation: the program stays and
    // says why, without the save-light question of an unsaved light edit
    // (its loop would hold the wait); the times are confirmed and kept.
    void quitDuringTheSleepTimes_data()
    {
        QTest::addColumn<bool>("lightEdit");
        QTest::newRow("tray's Quit") << false;
        QTest::newRow("tray's Quit, unsaved light edit") << true;
    }
    void quitDuringTheSleepTimes()
    {
        QFETCH(bool, lightEdit);
        hidtest::BusScope scope;
        VirtualHidDevice *kb = nullptr;
        auto w = windowOnKeyboard(*scope.bus, 71, &kb);
        QVERIFY(w);
        WindowDuringWrite seen;
        bool quittingAfter = true;
        bool said = false;
        QVERIFY(setSleepTimesWith(w.get(), kb, &seen, [&] {
            if (lightEdit)
                setLightChanged(w.get(), true);
            w->onQuitApp();
            quittingAfter = w->isQuitting();
            said = saysDeviceBeingWritten(w.get());
        }));
        QVERIFY2(seen.shown.isEmpty(), seen.text().constData());
        QVERIFY(!quittingAfter);
        QVERIFY(!w->isQuitting());
        QVERIFY(said);
        QCOMPARE(w->devicePage()->getLightConfigChanged(), lightEdit);
        QVERIFY(!w->isWritingDeviceMemory());
        setLightChanged(w.get(), false);
        w->devicePage()->stopAllDevices();
    }

    // The windows the user can ask for while new sleep times wait for the
    // keyboard's confirmation (user input let in): each is refused, the
    // main window says why, and the times are confirmed and kept.
    void windowsRefusedDuringTheSleepTimes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("settings window") << "settings";
        QTest::newRow("macro import's file dialog") << "macro import";
    }
    void windowsRefusedDuringTheSleepTimes()
    {
        QFETCH(QString, window);
        hidtest::BusScope scope;
        VirtualHidDevice *kb = nullptr;
        auto w = windowOnKeyboard(*scope.bus, 72, &kb);
        QVERIFY(w);
        WindowDuringWrite seen;
        bool said = false;
        QVERIFY(setSleepTimesWith(w.get(), kb, &seen, [&] {
            askForWindow(w.get(), window);
            said = saysDeviceBeingWritten(w.get());
        }));
        QVERIFY2(seen.shown.isEmpty(), seen.text().constData());
        QVERIFY(said);
        w->devicePage()->stopAllDevices();
    }

    // A main window on the device page of a keyboard BalmunRGB whose serial
    // number is n.
    static std::unique_ptr<DMainWidget> windowOnKeyboard(VirtualHidBus &bus, int n, VirtualHidDevice **kb)
    {
        *kb = bus.addDevice(hidtest::keyboardWithSerial(QStringLiteral("BalmunRGB"), n));
        auto w = windowWithDevice(bus, *kb);
        if (w)
            nav(w.get(), "pushButton_Device")->click();
        return w;
    }

    // New sleep times (60 s, 900 s) for the keyboard shown: while the page
    // waits for the keyboard's confirmation (its status report, held back
    // until then), duringWait runs once; a window asked for meanwhile is
    // noted in seen. Whether it ran and the times were confirmed and kept.
    static bool setSleepTimesWith(DMainWidget *w, VirtualHidDevice *kb, WindowDuringWrite *seen,
                                  const std::function<void()> &duringWait)
    {
        DDevicePage *page = w->devicePage();
        auto watch = watchWindowsDuringWrite(seen, [page] { return !page->m_isSleepTimeWaiting; });
        testsupport::RunOnceWhen during([&] { return page->m_isSleepTimeWaiting; },
                                        [&] {
                                            duringWait();
                                            kb->holdAnswers(HidReport::CmdHandshake, false);
                                        });
        kb->holdAnswers(HidReport::CmdHandshake, true);
        page->onLightAndKeyboardSleepTime(60, 900, 0);
        return during.ran && page->m_notice->text() == DDevicePage::tr("Sleep time has been set")
               && kb->sleepTimes().lightSeconds == 60 && kb->sleepTimes().keyboardSeconds == 900;
    }

    // A main window on the device page of a mouse that never answers key
    // data (each packet of a macro waits its time), whose right button
    // (index 4, key code 2) runs a macro of thirty steps: three packets and
    // the end. Each call its mouse, profile and macro (the library is the
    // process's); the mouse's records cleared.
    static std::unique_ptr<DMainWidget> windowWithMouseMacroButton(VirtualHidBus &bus, VirtualHidDevice **mouse)
    {
        static int calls = 0;
        ++calls;
        const QByteArray macro = QByteArray::number(40 + calls);
        VirtualDeviceScenario s = VirtualDeviceScenario::mouse();
        s.serial = hidtest::serialOf(82 + calls);
        s.silent = {0x47};
        *mouse = bus.addDevice(s);
        auto w = testsupport::mainWindowOn(bus);
        w->show();
        DDevicePage *page = w->devicePage();
        if (!testsupport::waitUntil([&] {
                return testsupport::isDeviceLoaded(*page, (*mouse)->vendorPath()) && page->m_isCurrentDeviceLoaded;
            }))
            return nullptr;
        nav(w.get(), "pushButton_Device")->click();
        QList<MacroStepInfo> steps;
        for (int i = 0; i < 30; ++i) {
            MacroStepInfo step;
            setFixedText(step.mark, QByteArray::number(i + 1).constData());
            setFixedText(step.delay, "10");
            setFixedText(step.type, "key");
            setFixedText(step.keyCode, "4");
            setFixedText(step.operateExplain, i % 2 ? "up" : "down");
            steps.append(step);
        }
        page->m_xml->replaceMacro(page->m_macroXmlPath, macro, macro, "M", steps);
        const QByteArray profile = QByteArray::number(page->m_currentProfileIndex);
        page->m_xml->removeCustomKeyInfo(page->m_profileXmlPath, profile, "2");
        page->m_xml->addCustomKeyInfo(page->m_profileXmlPath, profile, "2", "", "1", "1", "2", macro);
        (*mouse)->clearRecords();
        return w;
    }

    // Quitting while a mouse button's data (a macro, several packets) goes
    // to the mouse: the program stays and says why; the data ends whole.
    void quitDuringAMouseButtonTransfer_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("tray's Quit") << "tray";
        QTest::newRow("close button") << "pushButton_Close";
        QTest::newRow("a session's end") << "session";
    }
    void quitDuringAMouseButtonTransfer()
    {
        QFETCH(QString, way);
        hidtest::BusScope scope;
        VirtualHidDevice *mouse = nullptr;
        auto w = windowWithMouseMacroButton(*scope.bus, &mouse);
        QVERIFY(w);
        DDevicePage *page = w->devicePage();

        bool quitAsked = false;
        bool quittingAfter = true;
        testsupport::RunOnceWhen quit([&] { return page->m_isMouse0x47Sending && mouse->countOf(0x47) >= 1; },
                                      [&] {
                                          quitAsked = true;
                                          quitBy(w.get(), way);
                                          quittingAfter = w->isQuitting();
                                      });
        page->m_isMouse0x47Acked = false;
        page->sendMouseKeyData(4);
        QVERIFY(quitAsked);
        QVERIFY(!quittingAfter);
        QVERIFY(!w->isQuitting());
        QVERIFY(w->isVisible());
        CbNotice *quitNotice = DialogHost::deviceBeingWrittenNotice(w.get());
        QVERIFY(quitNotice);
        QCOMPARE(quitNotice->text(), sharedtexts::deviceBeingWritten());
        QTRY_COMPARE(hidtest::reportsOf(mouse, 0x47).size(), 4);
        QVERIFY(!w->isWritingDeviceMemory());
        page->stopAllDevices();
    }

    void pagesSlideInWhenAnimated()
    {
        auto w = make();
        // The shipped settings switch slides off; give the window the
        // animation it makes when they are on.
        QVERIFY(!w->m_pageAnimation);
        auto *animation = new QPropertyAnimation(stack(w.get()), "geometry", w.get());
        animation->setDuration(500);
        w->m_pageAnimation = animation;
        const int width = stack(w.get())->width();
        const int height = stack(w.get())->height();

        // To a higher id the page comes from the right, to a lower one from
        // the left; the new page is current before the slide starts.
        nav(w.get(), "pushButton_Macro")->click();
        QCOMPARE(stack(w.get())->currentWidget()->objectName(), QString("page_Macro"));
        QCOMPARE(animation->state(), QAbstractAnimation::Running);
        QCOMPARE(animation->startValue().toRect(), QRect(width, 1, width, height));
        QCOMPARE(animation->endValue().toRect(), QRect(10, 1, width, height));

        nav(w.get(), "pushButton_Device")->click();
        QCOMPARE(animation->state(), QAbstractAnimation::Running);
        QCOMPARE(animation->startValue().toRect(), QRect(-width, 1, width, height));
        QTRY_COMPARE(animation->state(), QAbstractAnimation::Stopped);

        // A device card switches at once, without a slide.
        nav(w.get(), "pushButton_Home")->click();
        animation->stop();
        emit w->homePage()->sigHomePage(QStringLiteral("/dev/hidraw-none"));
        QCOMPARE(stack(w.get())->currentWidget()->objectName(), QString("page_Device"));
        QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
        w->m_pageAnimation = nullptr;
    }

    void homeCardOpensDeviceWithoutQuestion()
    {
        auto w = make();
        setLightChanged(w.get(), true);
        auto asked = whenModal([](QDialog *dlg) { dlg->reject(); });
        emit w->homePage()->sigHomePage(QStringLiteral("/dev/hidraw-none"));
        QCOMPARE(stack(w.get())->currentWidget()->objectName(), QString("page_Device"));
        QVERIFY(nav(w.get(), "pushButton_Device")->isChecked());
        QCOMPARE(w->currentNavigationId(), 11);
        QTest::qWait(50);
        QVERIFY(!asked->ran);
    }

    // ---- Tray and window buttons ------------------------------------------------

    void trayActivationRestores_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("shown");
        QTest::newRow("single click") << int(QSystemTrayIcon::Trigger) << true;
        QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << true;
        QTest::newRow("context") << int(QSystemTrayIcon::Context) << false;
        QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << false;
    }
    void trayActivationRestores()
    {
        QFETCH(int, reason);
        QFETCH(bool, shown);
        auto w = make();
        w->hide();
        w->iconActivated(QSystemTrayIcon::ActivationReason(reason));
        QCOMPARE(w->isVisible(), shown);
        if (shown)
            QVERIFY(!(w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)));
    }

    void trayMenuEntries()
    {
        auto w = make();
        const QList<QAction *> actions = w->trayMenu()->actions();
        QCOMPARE(actions.size(), 5);
        QCOMPARE(actions[0]->text(), QString("Minimize(&N)"));
        QCOMPARE(actions[1]->text(), QString("Maximize(&X)"));
        QCOMPARE(actions[2]->text(), QString("Revert(&R)"));
        QVERIFY(actions[3]->isSeparator());
        QCOMPARE(actions[4]->text(), QString("Quit(&Q)"));

        actions[1]->trigger();
        QVERIFY(w->isMaximized());
        actions[2]->trigger();
        QVERIFY(!w->isMaximized());
        QVERIFY(w->isVisible());
    }

    void noTrayMeansMinimiseAndCloseStayVisible()
    {
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("this platform has a system tray");
        auto w = make();
        QVERIFY(!w->trayIcon());
        QSettings(userIni(), QSettings::IniFormat).setValue("MinimizeToTray/isMinimizeToTray", true);
        QSettings(userIni(), QSettings::IniFormat).setValue("CloseToTray/isCloseToTray", true);
        QVERIFY(!w->minimizeHidesToTray());
        QVERIFY(!w->closeHidesToTray());
        nav(w.get(), "pushButton_Min")->click();
        QVERIFY(w->isVisible());
        QVERIFY(w->windowState() & Qt::WindowMinimized);
    }

    void maximiseButtonSwapsImages()
    {
        auto w = make();
        auto *max = nav(w.get(), "pushButton_Max");
        max->click();
        QVERIFY(w->isMaximized());
        QVERIFY(max->styleSheet().contains("QPushButton{border-image: url(:/images/mainpage/intoMaxWindowDef.png);}"));
        QVERIFY(max->styleSheet().contains("QPushButton:hover{border-image: url(:/images/mainpage/intoMaxWindowSel.png);}"));
        max->click();
        QVERIFY(!w->isMaximized());
        QVERIFY(max->styleSheet().contains("QPushButton{border-image: url(:/images/mainpage/maxWindowDef.png);}"));
        QVERIFY(max->styleSheet().contains("QPushButton:pressed{border-image: url(:/images/mainpage/maxWindowSel.png);}"));
    }

    void settingsDialogRunsOverOverlay()
    {
        auto w = make();
        w->resize(1300, 760);
        QPointer<QWidget> firstOverlay;
        QRect dialogGeometry;
        Qt::WindowModality modality = Qt::NonModal;
        bool overlayShown = false;
        // The watchers only record and close: an assertion inside the
        // dialog's own loop would leave it open.
        auto ran = whenModal([&](QDialog *dlg) {
            firstOverlay = w->overlay();
            overlayShown = firstOverlay && firstOverlay->isVisible();
            dialogGeometry = dlg->geometry();
            modality = dlg->windowModality();
            QTest::keyClick(dlg, Qt::Key_Escape);
        });
        nav(w.get(), "pushButton_Setting")->click();
        QVERIFY(ran->ran);
        QVERIFY(overlayShown);
        QCOMPARE(modality, Qt::WindowModal);
        QCOMPARE(dialogGeometry.size(), QSize(700, 460));
        QCOMPARE(dialogGeometry.topLeft(), QPoint(w->x() + (w->width() - 700) / 2, w->y() + (w->height() - 460) / 2));
        QVERIFY(!firstOverlay || !firstOverlay->isVisible());

        // Overlay look, and a second opening gets an overlay of its own.
        QPointer<QWidget> second;
        QString name, sheet;
        QRect geometry;
        ran = whenModal([&](QDialog *dlg) {
            second = w->overlay();
            name = second->objectName();
            sheet = second->styleSheet();
            geometry = second->geometry();
            if (auto *close = dlg->findChild<QAbstractButton *>("pushButton_Close"))
                close->click();
            else
                dlg->reject();
        });
        nav(w.get(), "pushButton_Setting")->click();
        QVERIFY(ran->ran);
        QCOMPARE(name, QString("widget"));
        QCOMPARE(sheet, QString("#widget {background-color:rgba(10, 10, 10, 100);}"));
        QCOMPARE(geometry, QRect(QPoint(0, 0), w->size()));
        QVERIFY(second);
        QVERIFY(second != firstOverlay);
        QVERIFY(!second->isVisible());

        // A close by the window manager takes the overlay away as well.
        QPointer<QWidget> third;
        ran = whenModal([&](QDialog *dlg) {
            third = w->overlay();
            testsupport::closeAsWindowManager(dlg);
        });
        nav(w.get(), "pushButton_Setting")->click();
        QVERIFY(ran->ran);
        QVERIFY(third);
        QVERIFY(!third->isVisible());
    }

    void lcdWindowRunsOverOverlayAndRelaysOnlyWhileOpen()
    {
        auto w = make();
        // No window open: replies and device loss are dropped.
        w->onRecvedLcdScreenBack_Response02(0x20, 1);
        w->onUsbHidConnectIsInvalid();

        QPointer<QDialog> lcd;
        bool overlayShown = false;
        Qt::WindowModality modality = Qt::NonModal;
        QString className;
        auto ran = whenModal([&](QDialog *dlg) {
            lcd = dlg;
            className = dlg->metaObject()->className();
            overlayShown = w->overlay() && w->overlay()->isVisible();
            modality = dlg->windowModality();
            // The device went away: the window closes through its close path.
            w->onUsbHidConnectIsInvalid();
        });
        w->onOpenLedScreen();
        QVERIFY(ran->ran);
        QCOMPARE(className, QString("DLcdScreenAbout"));
        QVERIFY(overlayShown);
        QCOMPARE(modality, Qt::WindowModal);
        QVERIFY(!w->overlay()->isVisible());
        QTRY_VERIFY(!lcd); // deleted on close
        w->onRecvedLcdScreenBack_Response02(0x21, 0);
    }

    // However the idle LCD window ends, it ends as its Close button: the
    // main window is told once, the overlay goes, the window is deleted
    // and the main window takes the next click; a second window works as
    // the first.
    void lcdWindowEndsOneWayHoweverClosed_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("close button") << "pushButton_Close";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("window manager's close") << "wm";
    }
    void lcdWindowEndsOneWayHoweverClosed()
    {
        QFETCH(QString, way);
        auto w = make();
        for (const char *next : {"pushButton_Macro", "pushButton_Home"}) {
            QPointer<QDialog> lcd;
            int told = 0;
            bool overlayShown = false;
            auto ran = whenModal([&](QDialog *dlg) {
                lcd = dlg;
                overlayShown = w->overlay() && w->overlay()->isVisible();
                if (auto *window = qobject_cast<DLcdScreenAbout *>(dlg))
                    connect(window, &DLcdScreenAbout::sigSettingsWindowClose, [&told] { ++told; });
                testsupport::endDialog(dlg, way);
            });
            w->onOpenLedScreen();
            QVERIFY(ran->ran);
            QVERIFY(overlayShown);
            QCOMPARE(told, 1);
            QVERIFY(!w->overlay()->isVisible());
            QTRY_VERIFY(!lcd);
            QAbstractButton *target = nav(w.get(), next);
            QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              target->mapTo(w.get(), target->rect().center()));
            QTRY_VERIFY(target->isChecked());
        }
    }

    // ---- Frame --------------------------------------------------------------------

    void hitTest_data()
    {
        QTest::addColumn<QPoint>("p");
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("cursor");
        // Window from (100, 50) to (599, 449), both inclusive.
        QTest::newRow("4 right, 4 below: corner") << QPoint(104, 54) << int(WindowFrame::LEFTTOP) << int(Qt::SizeFDiagCursor);
        QTest::newRow("5 right, 4 below: top") << QPoint(105, 54) << int(WindowFrame::UP) << int(Qt::SizeVerCursor);
        QTest::newRow("left and bottom band") << QPoint(102, 447) << int(WindowFrame::LEFTBOTTOM) << int(Qt::SizeBDiagCursor);
        QTest::newRow("right and bottom band") << QPoint(595, 445) << int(WindowFrame::RIGHTBOTTOM) << int(Qt::SizeFDiagCursor);
        QTest::newRow("right and top band") << QPoint(599, 50) << int(WindowFrame::RIGHTTOP) << int(Qt::SizeBDiagCursor);
        QTest::newRow("left band") << QPoint(100, 200) << int(WindowFrame::LEFT) << int(Qt::SizeHorCursor);
        QTest::newRow("right band") << QPoint(595, 200) << int(WindowFrame::RIGHT) << int(Qt::SizeHorCursor);
        QTest::newRow("bottom band") << QPoint(300, 449) << int(WindowFrame::DOWN) << int(Qt::SizeVerCursor);
        QTest::newRow("inside") << QPoint(300, 200) << int(WindowFrame::NONE) << int(Qt::ArrowCursor);
        QTest::newRow("5 inside the right edge") << QPoint(594, 200) << int(WindowFrame::NONE) << int(Qt::ArrowCursor);
        // The single-axis tests look at one coordinate only.
        QTest::newRow("left band, far below") << QPoint(103, 900) << int(WindowFrame::LEFT) << int(Qt::SizeHorCursor);
    }
    void hitTest()
    {
        QFETCH(QPoint, p);
        QFETCH(int, region);
        QFETCH(int, cursor);
        QCOMPARE(WindowFrame::hitTest(QPoint(100, 50), QPoint(599, 449), p), region);
        QCOMPARE(int(WindowFrame::cursorForRegion(region)), cursor);
    }

    void hoverSetsCursorAndRegion()
    {
        auto w = make();
        const QPoint tl = w->mapToGlobal(QPoint(0, 0));
        sendMouse(w.get(), QEvent::MouseMove, tl + QPoint(2, 100), Qt::NoButton, Qt::NoButton);
        QCOMPARE(w->resizeRegion(), int(WindowFrame::LEFT));
        QCOMPARE(w->cursor().shape(), Qt::SizeHorCursor);
        // The application-wide hook changes only the cursor.
        w->updateResizeRegion(tl.x() + 300, tl.y() + 2);
        QCOMPARE(w->cursor().shape(), Qt::SizeVerCursor);
        QCOMPARE(w->resizeRegion(), int(WindowFrame::LEFT));
    }

    void dragTitleMovesUnlessMaximised()
    {
        auto w = make();
        w->setGeometry(200, 100, w->minimumWidth() + 100, w->minimumHeight() + 50);
        QWidget *title = child<QWidget>(w.get(), "frame_4");
        QWidget *buttons = child<QWidget>(w.get(), "frame_WindowOperate");
        // Empty title space just left of the window buttons.
        const QPoint start = buttons->mapToGlobal(QPoint(-30, buttons->height() / 2));
        QVERIFY(title->rect().contains(title->mapFromGlobal(start)));
        const QPoint before = w->pos();

        sendMouse(w.get(), QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        sendMouse(w.get(), QEvent::MouseMove, start + QPoint(40, 25), Qt::NoButton, Qt::LeftButton);
        sendMouse(w.get(), QEvent::MouseButtonRelease, start + QPoint(40, 25), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(w->pos(), before + QPoint(40, 25));

        w->showMaximized();
        const QRect maxGeometry = w->geometry();
        const QPoint s2 = buttons->mapToGlobal(QPoint(-30, buttons->height() / 2));
        sendMouse(w.get(), QEvent::MouseButtonPress, s2, Qt::LeftButton, Qt::LeftButton);
        sendMouse(w.get(), QEvent::MouseMove, s2 + QPoint(40, 25), Qt::NoButton, Qt::LeftButton);
        sendMouse(w.get(), QEvent::MouseButtonRelease, s2 + QPoint(40, 25), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(w->geometry(), maxGeometry);
    }

    void resizeFromLeftEdgeStopsAtMinimum()
    {
        auto w = make();
        w->setGeometry(200, 100, w->minimumWidth() + 100, w->minimumHeight() + 50);
        const QRect start = w->geometry();
        const QPoint edge = w->mapToGlobal(QPoint(1, 200));
        sendMouse(w.get(), QEvent::MouseMove, edge, Qt::NoButton, Qt::NoButton);
        QCOMPARE(w->resizeRegion(), int(WindowFrame::LEFT));
        sendMouse(w.get(), QEvent::MouseButtonPress, edge, Qt::LeftButton, Qt::LeftButton);

        // 60 to the right: the right edge stays, the window narrows.
        sendMouse(w.get(), QEvent::MouseMove, edge + QPoint(60, 0), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(w->geometry().right(), start.right());
        QCOMPARE(w->geometry().left(), edge.x() + 60);

        // So far right that the width would no longer exceed the minimum:
        // the left edge stays where it was.
        const QRect narrowed = w->geometry();
        sendMouse(w.get(), QEvent::MouseMove, QPoint(start.right() - w->minimumWidth(), edge.y()), Qt::NoButton,
                  Qt::LeftButton);
        QCOMPARE(w->geometry(), narrowed);

        sendMouse(w.get(), QEvent::MouseButtonRelease, edge, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(w->resizeRegion(), int(WindowFrame::NONE));
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    }

    void resizeFromBottomRightCorner()
    {
        auto w = make();
        w->setGeometry(200, 100, w->minimumWidth() + 100, w->minimumHeight() + 50);
        const QPoint corner = w->mapToGlobal(QPoint(w->width() - 2, w->height() - 2));
        sendMouse(w.get(), QEvent::MouseMove, corner, Qt::NoButton, Qt::NoButton);
        QCOMPARE(w->resizeRegion(), int(WindowFrame::RIGHTBOTTOM));
        sendMouse(w.get(), QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
        sendMouse(w.get(), QEvent::MouseMove, corner + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
        sendMouse(w.get(), QEvent::MouseButtonRelease, corner + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(w->geometry().topLeft(), QPoint(200, 100));
        QCOMPARE(w->width(), corner.x() + 30 - 200);
        QCOMPARE(w->height(), corner.y() + 20 - 100);
    }

    // ---- Theme ------------------------------------------------------------------------

    void themeStyleSheets_data()
    {
        QTest::addColumn<int>("theme");
        for (int i = 0; i < 5; ++i)
            QTest::newRow(qPrintable(DMainWidget::themeName(i))) << i;
    }
    void themeStyleSheets()
    {
        QFETCH(int, theme);
        auto w = make();
        DDataManager *dm = DDataManager::getInstance();
        dm->loadThemeColors(theme);
        w->onChangAppTheme(theme);
        const ThemeColors c = dm->getThemeColors();

        QCOMPARE(child<QWidget>(w.get(), "label_AppName")->styleSheet(),
                 QString("QLabel#label_AppName{color: rgb(%1);}").arg(c.TextCheckedColor));
        QString navSheet = child<QWidget>(w.get(), "frame_ChangPage")->styleSheet();
        navSheet.remove(QRegularExpression("\\s+(?=QPushButton)"));
        QCOMPARE(navSheet,
                 QString("QPushButton{background-color:transparent; color: rgb(%1); border: none;}"
                         "QPushButton::unchecked{color: rgb(%1); border: none;}"
                         "QPushButton::hover{color: rgb(%2); border: none;}"
                         "QPushButton::pressed{color: rgb(%3); border: none;}"
                         "QPushButton::checked{color: rgb(%3); border-bottom: 3px solid rgb(%3);}")
                     .arg(c.TextDefaultColor, c.TextHoverColor, c.TextCheckedColor));
        QCOMPARE(child<QWidget>(w.get(), "pushButton")->styleSheet(),
                 QString("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_%1.png);}")
                     .arg(DMainWidget::themeName(theme)));
        QCOMPARE(child<QWidget>(w.get(), "frame_Title")->styleSheet(),
                 QString("QFrame#frame_Title{background-color: qlineargradient(spread:pad, x1:0.388273, y1:1, "
                         "x2:0.446909, y2:0, stop:0 rgba(%1, 255), stop:1 rgba(%2, 255));}")
                     .arg(c.MainWidgetTitleColorStart, c.MainWidgetTitleColorStop));
        QCOMPARE(child<QWidget>(w.get(), "frame_Bg")->styleSheet(),
                 QString("QFrame#frame_Bg{border: none; border:1px solid rgb(%1);background-color: rgb(%2);}")
                     .arg(c.MainWidgetBorderColor, c.MainWidgetBgColor));
        QCOMPARE(child<QWidget>(w.get(), "frame_Main")->styleSheet(),
                 QString("QFrame#frame_Main{\tbackground-color:rgb(%1); }").arg(c.MainWidgetBgColor));

        // Fonts: the title font (the default font while the switch is off)
        // at 16 points for the caption and 14 for the navigation.
        const QFont title = dm->getFont(0);
        QCOMPARE(child<QWidget>(w.get(), "label_AppName")->font().pointSize(), 16);
        QCOMPARE(child<QWidget>(w.get(), "label_AppName")->font().family(), title.family());
        for (const char *b : {"pushButton_Home", "pushButton_Device", "pushButton_Macro", "pushButton_Linkage"}) {
            QCOMPARE(child<QWidget>(w.get(), b)->font().pointSize(), 14);
            QCOMPARE(child<QWidget>(w.get(), b)->font().family(), title.family());
        }
        dm->loadThemeColors(0);
    }

    void blueThemeLiteral()
    {
        // One theme spelt out from its file, so a wrong colour field shows.
        auto w = make();
        DDataManager::getInstance()->loadThemeColors(2);
        w->onChangAppTheme(2);
        QCOMPARE(child<QWidget>(w.get(), "pushButton")->styleSheet(),
                 QString("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_Blue.png);}"));
        QCOMPARE(child<QWidget>(w.get(), "frame_Title")->styleSheet(),
                 QString("QFrame#frame_Title{background-color: qlineargradient(spread:pad, x1:0.388273, y1:1, "
                         "x2:0.446909, y2:0, stop:0 rgba(65,105,225, 255), stop:1 rgba(100,149,237, 255));}"));
        QCOMPARE(child<QWidget>(w.get(), "frame_Main")->styleSheet(),
                 QString("QFrame#frame_Main{\tbackground-color:rgb(100,149,237); }"));
        QCOMPARE(child<QWidget>(w.get(), "label_AppName")->styleSheet(),
                 QString("QLabel#label_AppName{color: rgb(0,0,255);}"));
        DDataManager::getInstance()->loadThemeColors(0);
    }

    // A theme index in the settings file that no theme has starts the
    // window in the default theme, logo included.
    void storedThemeOutsideTheThemesStartsDefault()
    {
        QSettings(userIni(), QSettings::IniFormat).setValue("Theme/selectThemeIndex", 7);
        auto w = make();
        QCOMPARE(child<QWidget>(w.get(), "pushButton")->styleSheet(),
                 QString("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_Black.png);}"));
        QSettings(userIni(), QSettings::IniFormat).setValue("Theme/selectThemeIndex", 0);
    }

    // The window's own sheet holds no rule: a frame, label, list, text box
    // or scroll area on a hosted page keeps the frame it has anywhere else.
    // The window's layout frames draw no panel; frame_Bg draws its border.
    void hostedPagesKeepTheirFrames()
    {
        auto w = make();
        QVERIFY2(!w->styleSheet().contains(QLatin1Char('{')), qPrintable(w->styleSheet()));
        auto makeFrames = [](QWidget *parent) {
            auto *frame = new QFrame(parent);
            frame->setFrameShape(QFrame::StyledPanel);
            auto *label = new QLabel(QStringLiteral("text"), parent);
            label->setFrameShape(QFrame::Box);
            return QList<QFrame *>{frame, label, new QListWidget(parent), new QTextEdit(parent),
                                   new QScrollArea(parent)};
        };
        QWidget alone;
        const QList<QFrame *> reference = makeFrames(&alone);
        alone.show();
        QWidget *page = child<QWidget>(w.get(), "page_Macro");
        const QList<QFrame *> hosted = makeFrames(page);
        for (QFrame *f : hosted)
            f->show();
        for (int i = 0; i < hosted.size(); ++i) {
            hosted[i]->ensurePolished();
            reference[i]->ensurePolished();
            QVERIFY(reference[i]->frameWidth() > 0);
            QVERIFY2(hosted[i]->frameWidth() == reference[i]->frameWidth(), hosted[i]->metaObject()->className());
        }
        for (const char *name : {"frame_Title", "frame_4", "frame_3", "frame", "frame_2", "frame_ChangPage",
                                 "frame_WindowOperate", "frame_Main"})
            QVERIFY2(child<QFrame>(w.get(), name)->frameWidth() == 0, name);
        QCOMPARE(child<QFrame>(w.get(), "frame_Bg")->frameWidth(), 1);
    }

    void outOfRangeThemeHasNoLogo()
    {
        auto w = make();
        w->applyTheme(7);
        QCOMPARE(child<QWidget>(w.get(), "pushButton")->styleSheet(),
                 QString("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_.png);}"));
    }

    void backgroundImageOnAndOff()
    {
        auto w = make();
        DDataManager *dm = DDataManager::getInstance();
        dm->loadThemeColors(1);
        w->applyTheme(1);
        const QString bgSheet = child<QWidget>(w.get(), "frame_Bg")->styleSheet();

        dm->setBgImageIsUsing(true);
        dm->loadThemeColors(3);
        w->applyTheme(3);
        const QString dir = DDataManager::getAppDirPath();
        QCOMPARE(child<QWidget>(w.get(), "frame_Title")->styleSheet(),
                 QString("QFrame#frame_Title{border-image:url(%1/images/bgImageTitle_Pink.png);}").arg(dir));
        QCOMPARE(child<QWidget>(w.get(), "frame_Main")->styleSheet(),
                 QString("QFrame#frame_Main{border-image:url(%1/images/bgImageMain_Pink.png);}").arg(dir));
        // frame_Bg keeps the look of the last colour theme.
        QCOMPARE(child<QWidget>(w.get(), "frame_Bg")->styleSheet(), bgSheet);

        dm->setBgImageIsUsing(false);
        dm->loadThemeColors(3);
        w->applyTheme(3);
        QVERIFY(child<QWidget>(w.get(), "frame_Title")->styleSheet().contains("qlineargradient"));
        QCOMPARE(child<QWidget>(w.get(), "frame_Bg")->styleSheet(),
                 QString("QFrame#frame_Bg{border: none; border:1px solid rgb(%1);background-color: rgb(%2);}")
                     .arg(dm->getThemeColors().MainWidgetBorderColor, dm->getThemeColors().MainWidgetBgColor));
        dm->loadThemeColors(0);
    }

    // A sheet set again restyles the widget and all it holds, every page
    // included: the window sets only the sheets that change.
    void theSameThemeAgainRestylesNothing()
    {
        auto w = make();
        w->applyTheme(2);
        struct StyleCount : QObject
        {
            int changes = 0;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                changes += e->type() == QEvent::StyleChange && o->isWidgetType() ? 1 : 0;
                return false;
            }
        } count;
        qApp->installEventFilter(&count);
        w->applyTheme(2);
        qApp->removeEventFilter(&count);
        QCOMPARE(count.changes, 0);
    }

    void themeCascadeOrder()
    {
        auto w = make();
        // The device page restyles while it shows (a hidden one when it is
        // next shown): show it so that its step can be seen.
        nav(w.get(), "pushButton_Device")->click();
        QVERIFY(w->devicePage()->isVisible());
        // Style changes and the cascade's own debug lines, in one sequence.
        static QStringList *log = nullptr;
        QStringList entries;
        log = &entries;
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            if (log && m.contains("---------- Theme ----------BBB"))
                log->append(m.mid(m.indexOf("BBB"), 6));
        });
        struct StyleWatch : QObject
        {
            DMainWidget *w;
            QStringList *out;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::StyleChange && o->isWidgetType()) {
                    auto *wid = static_cast<QWidget *>(o);
                    if (wid == w->homePage() || w->homePage()->isAncestorOf(wid))
                        out->append("home");
                    else if (wid == w->macroPage() || w->macroPage()->isAncestorOf(wid))
                        out->append("macro");
                    else if (wid == w->devicePage() || w->devicePage()->isAncestorOf(wid))
                        out->append("device");
                    else if (w->isAncestorOf(wid))
                        out->append("main");
                }
                return false;
            }
        } watch;
        watch.w = w.get();
        watch.out = &entries;
        qApp->installEventFilter(&watch);
        // Another theme: the window sets only the sheets that change (the
        // logo's name follows the theme).
        w->onChangAppTheme(1);
        qApp->removeEventFilter(&watch);
        qInstallMessageHandler(previous);
        log = nullptr;

        // What happens between two markers belongs to one step.
        auto between = [&](const QString &from, const QString &to) {
            const int a = entries.indexOf(from);
            const int b = entries.indexOf(to);
            return (a >= 0 && b > a) ? entries.mid(a + 1, b - a - 1) : QStringList{"markers missing"};
        };
        const QStringList mainStep = between("BBB111", "BBB222");
        QVERIFY2(mainStep.contains("main"), qPrintable(mainStep.join(',')));
        for (const auto &step : {std::make_pair("BBB222", "home"), std::make_pair("BBB333", "macro"),
                                 std::make_pair("BBB444", "device")}) {
            const QString next = QString("BBB%1").arg(QString(step.first).mid(3).toInt() + 111);
            QStringList got = between(step.first, next);
            got.removeDuplicates();
            QCOMPARE(got, QStringList{step.second});
        }
    }

    // ---- Language ----------------------------------------------------------------------

    void languageCascadeOrderAndTexts()
    {
        auto w = make();
        RecordingTranslator tr;
        QCoreApplication::installTranslator(&tr);
        tr.contexts.clear();
        w->omUpdataAllUI();
        QCoreApplication::removeTranslator(&tr);

        QStringList order;
        for (const QString &c : qAsConst(tr.contexts)) {
            if ((c == "DMainWidget" || c == "DDevicePage" || c == "DMacroPage" || c == "DHomePage")
                && !order.contains(c))
                order.append(c);
        }
        QCOMPARE(order, (QStringList{"DMainWidget", "DDevicePage", "DMacroPage", "DHomePage"}));

        // The form's own texts are replaced by the company name again.
        QCOMPARE(w->windowTitle(), w->companyName());
        QCOMPARE(child<QLabel>(w.get(), "label_AppName")->text(), w->companyName());
        QCOMPARE(nav(w.get(), "pushButton_Home")->text(), QString("HOME-translated"));
        QCOMPARE(w->trayMenu()->actions().at(2)->text(), QString("Restore-translated"));
        w->omUpdataAllUI();
        QCOMPARE(w->trayMenu()->actions().at(2)->text(), QString("Revert(&R)"));
    }

    // ---- Device arrival and removal ---------------------------------------------------

    void notificationsOfSupportedDevicesStartScans()
    {
        qRegisterMetaType<QList<hidStructInfo>>();
        FakeDeviceNotifier *fake = nullptr;
        DeviceNotifier::installFactory([&fake](QObject *parent) {
            fake = new FakeDeviceNotifier(parent);
            return fake;
        });
        auto w = make();
        DeviceNotifier::installFactory({});
        QVERIFY(fake && fake->started);

        QSignalSpy into(w.get(), &DMainWidget::sigHidDeviceConnectChanging_Into);
        QSignalSpy removed(w.get(), &DMainWidget::sigHidDeviceConnectChanging_Remove);
        QSignalSpy lists(w->devicePage(), &DDevicePage::sigHidDeviceListUpdate);

        // The built-in list supports 0C45/A21C.
        fake->arrive("/dev/hidraw5#vid_0c45&pid_a21c&mi_02");
        QCOMPARE(into.count(), 0); // it settles first
        QTRY_COMPARE(into.count(), 1);
        QTRY_COMPARE(lists.count(), 1);

        fake->remove("/dev/hidraw5#vid_0c45&pid_a21c&mi_02");
        QTRY_COMPARE(removed.count(), 1);
        QTRY_COMPARE(lists.count(), 2);

        // Interfaces of other devices start nothing.
        fake->arrive("/dev/hidraw9#vid_1234&pid_5678&mi_02");
        fake->remove("/dev/hidraw9#vid_1234&pid_5678&mi_02");
        QTest::qWait(600);
        QCOMPARE(into.count(), 1);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(lists.count(), 2);
    }

    // ---- Device interface matching --------------------------------------------------

    void supportedDeviceMatch_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("bootloader");
        QTest::newRow("lower case, any position") << "/devices/usb1/1-2:1.2/vid_0c45&pid_a21c&mi_02" << 0 << false;
        QTest::newRow("first of two matches") << "0c45 a21c 0416 b23c" << 0 << false;
        QTest::newRow("second entry") << "hid-0416-b23c" << 1 << false;
        QTest::newRow("vendor only") << "vid_0c45&pid_ffff" << -1 << false;
        QTest::newRow("bootloader") << "vid_0416&pid_3F02" << -1 << true;
        QTest::newRow("supported and bootloader") << "0C45:6565 0C45 A21C" << 0 << true;
    }
    void supportedDeviceMatch()
    {
        QFETCH(QString, path);
        QFETCH(int, entry);
        QFETCH(bool, bootloader);
        QList<SupportedHidInfo> supported{SupportedHidInfo(), SupportedHidInfo()};
        setFixedText(supported[0].Vid, "0C45");
        setFixedText(supported[0].Pid, "A21C");
        setFixedText(supported[1].Vid, "0416");
        setFixedText(supported[1].Pid, "B23C");
        QCOMPARE(DMainWidget::matchSupportedDevice(path, supported), entry);
        QCOMPARE(DMainWidget::isBootloaderPath(path), bootloader);
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
