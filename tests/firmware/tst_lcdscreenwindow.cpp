// The LCD screen window against a virtual LCD keyboard behind a device link:
// the start-up queries, the configuration reply and the sizes it sets (also
// refused sizes), the settings it sends (selectors, swatches, colour fields),
// the replies it shows, the firmware question, the logo's information, the
// ways it closes, and the device going away or a start-up asked for inside
// a wait.

#include "basiccolorarea.h"
#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "dfirwareinfoitem.h"
#include "dfirwareinfoshow.h"
#include "dgifframelistitem.h"
#include "dlcdscreenabout.h"
#include "dupdatefirmwaredia.h"
#include "readablecolor.h"
#include "themecolors.h"
#include "updatefirmwareinfoitem.h"
#include "hidtestsupport.h"
#include "lcdwindowrig.h"
#include "protocol/lcd.h"
#include "slidertoolarea.h"
#include "widgetimageoperate.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using namespace hidtest;


// Apart from the caption test, the tests create a Rig of their own, with a virtual keyboard, a
// link to it and the window. Replies arrive through the event loop, so a check that depends on one
// polls with QTRY or waitForCmd before plain comparisons follow.
class TestLcdScreenWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setSupportedList();
        DDataManager::getInstance()->loadThemeColors(0);
    }

    // The upgrade and LCD windows' captions in the theme's checked colour
    // stay readable on the windows' dark background (and the LCD window's
    // title on its title bar) in every theme.
    void firmwareCaptionsReadableInEveryTheme_data()
    {
        QTest::addColumn<int>("theme");
        for (int theme = 0; theme < 5; ++theme)
            QTest::newRow(qPrintable(QStringLiteral("theme %1").arg(theme))) << theme;
    }
    void firmwareCaptionsReadableInEveryTheme()
    {
        QFETCH(int, theme);
        // The theme lives in a singleton, so it is loaded before the widgets are built and stays
        // in force for later tests until it is put back.
        DDataManager::getInstance()->loadThemeColors(theme);
        const ThemeColors c = DDataManager::getInstance()->getThemeColors();
        const QColor windowBackground = themeColor(c.UpgradeBgColor);
        DUpdateFirmwareDia upgrade;
        UpdateFirmwareInfoItem row;
        DGifFrameListItem frame;
        QPixmap picture(16, 16);
        picture.fill(Qt::red);
        // The frame gets a name because the check skips labels without text, and an unnamed frame
        // could leave its caption untested.
        frame.setFrameImage(picture, QStringLiteral("frame 1"));
        DLcdScreenAbout lcd;
        QStringList faint;
        // Collects the captions that fall short instead of failing at the first, so one run names
        // them all with their ratios. The skipped label is the one that stands on another
        // background and is measured by itself.
        auto check = [&](QWidget *root, const QString &skip, const QColor &background) {
            root->ensurePolished();
            for (QLabel *label : root->findChildren<QLabel *>()) {
                if (label->objectName() == skip || label->text().isEmpty())
                    continue;
                // These widgets are never shown, and colours from a style sheet reach the palette
                // when a widget is polished. Without this the ratio could be taken from the
                // default palette.
                label->ensurePolished();
                const double ratio = ReadableColor::contrastRatio(label->palette().color(QPalette::WindowText), background);
                if (ratio < ReadableColor::MinTextContrast)
                    faint << QStringLiteral("%1::%2 %3")
                                 .arg(QString::fromLatin1(root->metaObject()->className()), label->objectName())
                                 .arg(ratio, 0, 'f', 2);
            }
        };
        check(&upgrade, QString(), windowBackground);
        check(&row, QString(), windowBackground);
        check(&frame, QString(), windowBackground);
        check(&lcd, QStringLiteral("label_Title"), windowBackground);
        auto *title = lcd.findChild<QLabel *>(QStringLiteral("label_Title"));
        QVERIFY(title);
        title->ensurePolished();
        // The title is measured against the start colour of the title bar, and its result is kept
        // in a variable until the theme has been restored.
        const double titleRatio = ReadableColor::contrastRatio(title->palette().color(QPalette::WindowText),
                                                               themeColor(c.SettingsTitleColorStart));
        // The windows' toasts on the theme's toast colour.
        for (QWidget *window : {static_cast<QWidget *>(&upgrade), static_cast<QWidget *>(&lcd)}) {
            auto *toast = window->findChild<CbNotice *>();
            QVERIFY(toast);
            const double ratio = ReadableColor::contrastRatio(toast->textColor(), themeColor(c.AllBgColor));
            if (ratio < ReadableColor::MinTextContrast)
                faint << QStringLiteral("%1 toast %2").arg(QString::fromLatin1(window->metaObject()->className())).arg(ratio, 0, 'f', 2);
        }
        // Restored before the two checks below, since a failing QVERIFY2 returns from the function
        // and would leave the later tests with this row's theme.
        DDataManager::getInstance()->loadThemeColors(0);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
        QVERIFY2(titleRatio >= ReadableColor::MinTextContrast, qPrintable(QString::number(titleRatio)));
    }

    void startUpAndConfiguration()
    {
        Rig rig;
        // The window is opened once the keyboard has received its light mode query, so the link is
        // known to be talking to it by then.
        QVERIFY(waitForCmd(rig.device, HidReport::CmdLightModeList));
        QElapsedTimer sinceBuilt;
        // Started before the window is built, so the time measured includes the building and can
        // only be longer than the delay itself; the check for at least 200 ms stays valid on a
        // slow machine.
        sinceBuilt.start();
        DLcdScreenAbout *w = rig.open();
        // -1 means not seen yet. The signal can come more than once, so the handler keeps just the
        // first time.
        qint64 initAt = -1;
        QObject::connect(w, &DLcdScreenAbout::sigInitUiIsOver_LCD, [&] {
            if (initAt < 0)
                initAt = sinceBuilt.elapsed();
        });
        QCOMPARE(w->size(), QSize(850, 480));
        QCOMPARE(rig.child<QFrame>("frame_ImageView")->size(), QSize(250, 150));
        // The start-up follows the window's building, 200 ms later.
        QVERIFY(testsupport::waitUntil([&] { return initAt >= 0; }));
        QVERIFY2(initAt >= 200, qPrintable(QString::number(initAt)));
        QVERIFY(rig.started());
        const QList<VirtualRecord> queries = rig.device->recordsOf(HidReport::CmdLcdProductInfo);
        // Sub-command 0 asks for the product information and 1 for the build date, in that order.
        QCOMPARE(queries.at(0).byte(HidReport::SubByte), 0);
        QCOMPARE(queries.at(1).byte(HidReport::SubByte), 1);
        QCOMPARE(rig.device->countOf(HidReport::CmdLcdConfig), 1);
        // The preset's configuration: 160 x 96, maxima 4, colour 255, 49, 53.
        QTRY_COMPARE(w->speedSlider()->maximum(), 4);
        QCOMPARE(w->lcdWidth(), 160);
        QCOMPARE(rig.child<QLineEdit>("lineEdit_G")->text(), QStringLiteral("49"));
        // The replies also end up in the shared data manager, where section5 holds the version
        // text.
        const LcdProductInfo info = DDataManager::getInstance()->getLcdProductInfo();
        QCOMPARE(QByteArray(info.section5), QByteArray("V1.05"));

        // A new configuration while the user holds the brightness slider.
        protocol::LcdConfig next = config(128, 128, 5, 1);
        // The keyboard reports numbers of levels, while the sliders count from 0: 8 levels give a
        // maximum of 7 and 3 levels a maximum of 2.
        next.brightnessLevels = 8;
        next.speedLevels = 3;
        next.red = 10;
        next.green = 20;
        next.blue = 30;
        // The scenario is copied, changed and set again as a whole, so the rest of the preset
        // stays as it was.
        VirtualDeviceScenario s = rig.device->scenario();
        s.lcdConfig = next;
        rig.device->setScenario(s);
        // Stands for the user's press on the handle. The new width tells when the reply has been
        // handled, and the handle is let go after that, so the values below were delivered while
        // it was held.
        w->brightnessSlider()->slider()->setSliderDown(true);
        rig.link->inquireLcdConfig();
        QTRY_COMPARE(w->lcdWidth(), 128);
        w->brightnessSlider()->slider()->setSliderDown(false);
        QCOMPARE(w->brightnessSlider()->maximum(), 7);
        QCOMPARE(w->brightnessSlider()->value(), 5);
        QCOMPARE(w->speedSlider()->maximum(), 2);
        QCOMPARE(w->speedSlider()->value(), 1);
        QCOMPARE(rig.child<QLineEdit>("lineEdit_R")->text(), QStringLiteral("10"));
        QCOMPARE(rig.child<QLineEdit>("lineEdit_B")->text(), QStringLiteral("30"));
        // The view keeps its height of 150 and takes its width from the ratio of the display: 150
        // x 128 / 128 = 150, where 160 x 96 gave 150 x 160 / 96 = 250.
        QCOMPARE(rig.child<QFrame>("frame_ImageView")->size(), QSize(150, 150));
        QCOMPARE(w->imageEditor()->size(), QSize(150, 150));
        QCOMPARE(rig.child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("page_Picture"));
        // Filling the sliders and colour fields from a reply must not count as a change by the
        // user. If it did, the configuration just received would be sent back to the keyboard.
        QCOMPARE(rig.device->countOf(HidReport::CmdLcdTransfer20), 0);
    }

    void unusableSizesAreRefused_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // A zero in either place leaves no usable ratio. The last row has two valid sides but
        // 160000 pixels, against 15360 for 160 x 96.
        QTest::newRow("0 x 96") << 0 << 96;
        QTest::newRow("160 x 0") << 160 << 0;
        QTest::newRow("400 x 400: more than the picture buffer") << 400 << 400;
    }
    void unusableSizesAreRefused()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        VirtualDeviceScenario s = VirtualDeviceScenario::lcdKeyboard();
        // Only the size is unusable; brightness 3 and speed 1 are ordinary values that must still
        // be taken over.
        s.lcdConfig = config(width, height, 3, 1);
        Rig rig(s);
        DLcdScreenAbout *w = rig.open();
        QVERIFY(rig.started());
        // Brightness 3 shows that the reply has been handled. Without that wait the size checks
        // below could pass simply because no configuration had arrived yet.
        QTRY_COMPARE(w->brightnessSlider()->value(), 3);
        QCOMPARE(w->speedSlider()->value(), 1);
        // The window keeps 160 x 96 and the matching 250 x 150 editor, so a refused size changes
        // neither the numbers nor the view.
        QCOMPARE(w->lcdWidth(), 160);
        QCOMPARE(w->lcdHeight(), 96);
        QCOMPARE(w->imageEditor()->size(), QSize(250, 150));
    }

    void settingsAreSent_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("selector");
        QTest::addColumn<QList<int>>("values");
        // The selector says which setting a report carries: 0 brightness, 1 colour, 2 speed. The
        // sliders use just the first of the three values; a colour fills them with red, green and
        // blue.
        QTest::newRow("brightness slider") << "brightness" << 0 << QList<int>{3, 0, 0};
        QTest::newRow("speed slider") << "speed" << 2 << QList<int>{1, 0, 0};
        QTest::newRow("a swatch") << "swatch" << 1 << QList<int>{12, 200, 7};
        QTest::newRow("the LCD default swatch") << "default swatch" << 1 << QList<int>{255, 49, 53};
    }
    void settingsAreSent()
    {
        QFETCH(QString, control);
        QFETCH(int, selector);
        QFETCH(QList<int>, values);
        Rig rig;
        DLcdScreenAbout *w = rig.open();
        QVERIFY(rig.started());
        // Both waits make sure the configuration has been applied before a control is touched. A
        // reply that came in later would set the sliders and colour fields back to the keyboard's
        // own values.
        QTRY_COMPARE(w->lcdWidth(), 160);
        QTRY_COMPARE(w->speedSlider()->maximum(), 4);
        auto *swatches = rig.child<BasicColorArea>("widget_BasicColor");
        // The sliders are set directly and the swatches' signals emitted by hand, so the test
        // covers the path from the control's signal to the report, not the clicking itself.
        if (control == QLatin1String("brightness"))
            w->brightnessSlider()->setValue(values.at(0));
        else if (control == QLatin1String("speed"))
            w->speedSlider()->setValue(values.at(0));
        else if (control == QLatin1String("swatch"))
            emit swatches->colorItemSelcSignal(QColor(values.at(0), values.at(1), values.at(2)));
        else
            emit swatches->colorItemSelcSignal_LcdDefColor(QColor(values.at(0), values.at(1), values.at(2)));
        QVERIFY(waitForCmd(rig.device, HidReport::CmdLcdTransfer20));
        QTRY_COMPARE(w->notice()->text(), QStringLiteral("Set config success"));
        // One report, even where the window filled the colour fields itself.
        const QList<protocol::LcdSetting> sent = rig.settings();
        // The count is compared before the first entry is read, so an empty list fails here and
        // not on an invalid index.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).selector, selector);
        QCOMPARE(sent.at(0).value, values.at(0));
        QCOMPARE(rig.device->recordsOf(HidReport::CmdLcdTransfer20).at(0).byte(HidReport::LengthByte), 16);
        // A colour picked from a swatch also has to appear in the text fields, so that what the
        // user reads matches what was sent.
        if (selector == protocol::LcdSetting::ThemeColor) {
            QCOMPARE(sent.at(0).green, values.at(1));
            QCOMPARE(sent.at(0).blue, values.at(2));
            QCOMPARE(rig.child<QLineEdit>("lineEdit_G")->text(), QString::number(values.at(1)));
        }
        // The keyboard keeps it and reports it in its next configuration.
        const protocol::LcdConfig held = rig.device->scenario().lcdConfig;
        // Read back from the virtual keyboard, so this shows that the report was understood there,
        // not just that the window sent it.
        if (selector == protocol::LcdSetting::Brightness)
            QCOMPARE(held.brightness, values.at(0));
        else if (selector == protocol::LcdSetting::Speed)
            QCOMPARE(held.speed, values.at(0));
        else
            QCOMPARE(QColor(held.red, held.green, held.blue), QColor(values.at(0), values.at(1), values.at(2)));
    }

    void colourFields_data()
    {
        QTest::addColumn<QString>("typed"); // after the field was emptied; "<" is a backspace
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("sentReds");
        // Every accepted key sends a report. Three backspaces turn 255 into 25, then 2, then an
        // empty field, which is sent as 0; the other rows begin with the same three reports.
        QTest::newRow("emptied sends 0") << "" << "" << QList<int>{25, 2, 0};
        QTest::newRow("255") << "255" << "255" << QList<int>{25, 2, 0, 2, 25, 255};
        // After 2 and 25 the 6 would make 256, above the highest channel value, so the key is
        // refused, the text stays 25 and no report follows.
        QTest::newRow("256 stops at 25") << "256" << "25" << QList<int>{25, 2, 0, 2, 25};
        // The letter changes nothing and sends nothing, so the list ends with the 1.
        QTest::newRow("letters are refused") << "1a" << "1" << QList<int>{25, 2, 0, 1};
        // Typing 9 and 9 sends 9 and 99; the backspace leaves 9, which is sent again although it
        // was sent before.
        QTest::newRow("backspace") << "99<" << "9" << QList<int>{25, 2, 0, 9, 99, 9};
    }
    void colourFields()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QList<int>, sentReds);
        Rig rig;
        DLcdScreenAbout *w = rig.open();
        QVERIFY(rig.started());
        QTRY_COMPARE(w->lcdWidth(), 160);
        QTRY_COMPARE(w->speedSlider()->maximum(), 4);
        auto *red = rig.child<QLineEdit>("lineEdit_R");
        QCOMPARE(red->text(), QStringLiteral("255"));
        red->setFocus();
        // Puts the cursor behind the last digit with nothing selected. With the text selected, the
        // first backspace would empty the field at once and the reports for 25 and 2 would be
        // missing.
        red->end(false);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(red, Qt::Key_Backspace);
        for (const QChar c : typed) {
            if (c == QLatin1Char('<'))
                QTest::keyClick(red, Qt::Key_Backspace);
            else
                QTest::keyClick(red, c.toLatin1());
        }
        QCOMPARE(red->text(), text);
        // Waits for as many reports as the row expects; the list is compared afterwards as a
        // whole, so order and repeats count too.
        QVERIFY(waitForCmd(rig.device, HidReport::CmdLcdTransfer20, sentReds.size()));
        QList<int> reds;
        for (const protocol::LcdSetting &s : rig.settings()) {
            QCOMPARE(s.selector, 1);
            // A report carries the complete colour, so the green of the preset, 49, has to go
            // along unchanged while red is edited.
            QCOMPARE(s.green, 49);
            reds << s.value;
        }
        QCOMPARE(reds, sentReds);
    }

    void firmwareQuestionNoCloses()
    {
        VirtualDeviceScenario s = VirtualDeviceScenario::lcdKeyboard();
        // This status makes the window ask for a firmware upgrade first instead of going on with
        // its start-up.
        s.lcdInfoStatus = 2;
        Rig rig(s);
        QString asked;
        QTimer answer;
        // A message box keeps its own event loop running until it is answered, so the answer comes
        // from a timer that fires inside that loop. As long as no message box is the active modal
        // widget, the handler returns and tries again 20 ms later.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The texts are kept before the click, while the box is certainly still there, and
            // compared after the window has closed.
            asked = box->windowTitle() + QLatin1Char('|') + box->text();
            for (QAbstractButton *b : box->buttons())
                if (b->text() == QLatin1String("No"))
                    b->click();
            answer.stop();
        });
        answer.start(20);
        DLcdScreenAbout *w = rig.open();
        QSignalSpy closed(w, &DLcdScreenAbout::sigSettingsWindowClose);
        QTRY_COMPARE(closed.count(), 1);
        QCOMPARE(asked, QStringLiteral("Tip|Please upgrade firmware first"));
        // The close signal comes first and the deletion follows through the event loop, so this
        // check has to poll.
        QTRY_VERIFY(rig.window.isNull());
        // The build date is not asked for.
        QCOMPARE(rig.device->countOf(HidReport::CmdLcdProductInfo), 1);
    }

    void noReplyGoesOn()
    {
        Rig rig;
        // The keyboard still records the query but gives no reply. A second query can then come
        // only from a window that stopped waiting for the first.
        rig.device->setAnswerMissing(HidReport::CmdLcdProductInfo, true);
        DLcdScreenAbout *w = rig.open(100);
        // The first query's wait ran out; the build date is asked next.
        QVERIFY(waitForCmd(rig.device, HidReport::CmdLcdProductInfo, 2));
        // Silence is treated differently from the status that asks for an upgrade: the window
        // stops waiting and stays open.
        QTRY_VERIFY(!w->isWaiting());
        QVERIFY(w->isVisible());
    }

    void logoOpensTheInformation()
    {
        Rig rig;
        QElapsedTimer sinceOpened;
        // Started before the window is opened, so the measured time cannot be shorter than the
        // window's own delay.
        sinceOpened.start();
        DLcdScreenAbout *w = rig.open();
        auto *logo = rig.child<QFrame>("frame_LogoSet");
        int rows = -1;
        int shown = 0;
        qint64 firstShownAt = -1;
        QTimer look;
        // The timer looks for the dialog and closes it, which also works while the dialog runs an
        // event loop of its own and the double-click has not returned yet.
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto *dialog = w->findChild<DFirwareInfoShow *>();
            // A dialog already closed may still exist as a child, so it has to be visible to be
            // counted.
            if (!dialog || !dialog->isVisible())
                return;
            if (++shown == 1)
                firstShownAt = sinceOpened.elapsed();
            rows = dialog->findChildren<DFirwareInfoItem *>().size();
            dialog->close();
        });
        look.start(10);
        // At once the logo does nothing; from 500 ms on a left double-click
        // opens the information.
        QTest::mouseDClick(logo, Qt::LeftButton);
        QCOMPARE(shown, 0);
        // QTRY_VERIFY evaluates its expression again on every try, so the comma expression sends a
        // fresh double-click each time until one opens the dialog. The inner parentheses keep the
        // comma from splitting the macro's argument.
        QTRY_VERIFY((QTest::mouseDClick(logo, Qt::LeftButton), shown >= 1));
        QVERIFY2(firstShownAt >= 500, qPrintable(QString::number(firstShownAt)));
        QCOMPARE(rows, 1);
        // Other clicks do nothing.
        const int before = shown;
        // Three near misses: the wrong button, a single click, and the right gesture on another
        // widget. They are compared with the earlier count, not with 1, since the polling above
        // may have opened the dialog more than once.
        QTest::mouseDClick(logo, Qt::RightButton);
        QTest::mouseClick(logo, Qt::LeftButton);
        QTest::mouseDClick(rig.child<QLabel>("label_Title"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(shown, before);
        // The information was opened while the window was still starting, and the start-up must
        // complete all the same.
        QVERIFY(rig.started());
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("device lost") << "lost";
        QTest::newRow("Escape when idle") << "escape";
        QTest::newRow("close button") << "button";
    }
    void closing()
    {
        QFETCH(QString, how);
        Rig rig;
        DLcdScreenAbout *w = rig.open();
        // Waits for the start-up to be over, so the window is idle when it is told to close;
        // closing inside a wait is another matter.
        QVERIFY(rig.started());
        QSignalSpy closed(w, &DLcdScreenAbout::sigSettingsWindowClose);
        if (how == QLatin1String("lost"))
            w->closeOnDeviceLost();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(w, Qt::Key_Escape);
        else
            rig.child<QPushButton>("pushButton_Close")->click();
        // The signal is counted right after the action, without polling: it has to be emitted once
        // and before the call returns. The window itself goes away later through the event loop.
        QCOMPARE(closed.count(), 1);
        QTRY_VERIFY(rig.window.isNull());
    }

    // The device page may drop the link, and with it the transport, while
    // the window waits for a reply: the wait ends and the start-up stops.
    void transportGoneDuringTheWait()
    {
        Rig rig;
        // With no answer coming, the window is sure to be still waiting when the link is dropped.
        rig.device->setAnswerMissing(HidReport::CmdLcdProductInfo, true);
        DLcdScreenAbout *w = rig.open();
        bool waitingWhenDropped = false;
        // The signal marks the beginning of the start-up. 50 ms later its first wait is running,
        // and the inner handler is then called from within that wait, so the link is destroyed
        // underneath the waiting code.
        QObject::connect(w, &DLcdScreenAbout::sigInitUiIsOver_LCD, [&] {
            QTimer::singleShot(50, [&] {
                waitingWhenDropped = w->isWaiting();
                rig.link.reset();
            });
        });
        // The wait ends in the event pass that drops the link: this timer
        // fires at most once in that pass. A wait that went on would let it
        // fire again and again inside it.
        int looksAfterTheDrop = 0;
        bool waitedOnAfterTheDrop = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            // The left side is tested first, so looks are counted only once the link is gone. From
            // the second one on, a window that still waits has gone past the pass in which it
            // should have stopped.
            if (!rig.link && ++looksAfterTheDrop >= 2 && w->isWaiting())
                waitedOnAfterTheDrop = true;
        });
        look.start(10);
        QTRY_VERIFY(!rig.link);
        // Guards the test itself: had the drop come outside the wait, the checks below would prove
        // nothing about it.
        QVERIFY(waitingWhenDropped);
        QVERIFY(!w->isWaiting());
        QVERIFY(!waitedOnAfterTheDrop);
        // The window must not keep a pointer to the destroyed transport. The single query checked
        // next shows that it did not go on to ask for the build date either.
        QVERIFY(w->hidInterface() == nullptr);
        QCOMPARE(rig.device->countOf(HidReport::CmdLcdProductInfo), 1);
        // Settings go nowhere now, without harm.
        w->brightnessSlider()->setValue(1);
    }

    // A 0x22 status 2 inside the start-up's wait: its start-up runs after
    // the wait, never inside it.
    void startUpAskedForInsideAWait()
    {
        Rig rig;
        rig.device->setAnswerMissing(HidReport::CmdLcdProductInfo, true);
        DLcdScreenAbout *w = rig.open();
        // One entry for each start-up, telling whether a wait was running when it began.
        QList<bool> waitingAtStart;
        bool injectedInsideTheWait = false;
        QObject::connect(w, &DLcdScreenAbout::sigInitUiIsOver_LCD, [&] {
            waitingAtStart << w->isWaiting();
            // The input is injected during the first start-up only; doing it again in the second
            // would ask for yet another one and the count would not settle at 2.
            if (waitingAtStart.size() == 1) {
                // The 0x22 reply ends the first wait; the waits after it,
                // unanswered, run out soon.
                QTimer::singleShot(50, [&] {
                    // Noted before the injection, as the reply ends the wait. The shorter wait is
                    // also set first, so it applies to the waits that follow.
                    injectedInsideTheWait = w->isWaiting();
                    w->setReplyWaitMs(300);
                    rig.device->injectInput(report({1, HidReport::CmdLcdTransfer22, 2}));
                });
            }
        });
        QTRY_COMPARE(waitingAtStart.size(), 2);
        QVERIFY(injectedInsideTheWait);
        // Had the second start-up been run directly from the reply's handler, it would have begun
        // inside the first wait and its entry would be true.
        QCOMPARE(waitingAtStart, (QList<bool>{false, false}));
        // The second start-up gets no answers either, so the test lets its waits run out before
        // the rig is taken down.
        QTRY_VERIFY(!w->isWaiting());
    }
};

QTEST_MAIN(TestLcdScreenWindow)
#include "tst_lcdscreenwindow.moc"
