// What a new user ran into on the device page with virtual devices: light
// tickers that ran with nothing to show or stream, dialogs that took the
// themed page's grey labels, OK buttons that stored nothing and said
// nothing, captions cut off, music light that stayed dark without a word,
// a side-light tab on a keyboard without side lights, the profile panel's
// close leaving no tab marked, faint text on the light panel, and long
// macro and profile names that hid the row's menu button or showed only
// their middle.

#include "captionfit.h"
#include "cbnotice.h"
#include "colorwheeltool.h"
#include "ddatamanager.h"
#include "ddevicelistitem.h"
#include "ddevicepage.h"
#include "dialoghost.h"
#include "dkeywithapppage.h"
#include "dmacrolistitem.h"
#include "dmacropage.h"
#include "dmacrocmdpage.h"
#include "dmousekeypage.h"
#include "dsoftkeyboardpage.h"
#include "hidtestsupport.h"
#include "lightdealmain.h"
#include "mainhidinterface.h"
#include "oneline.h"
#include "readablecolor.h"
#include "scratch.h"
#include "softkeyboardbutcustom.h"
#include "svcolorarea.h"
#include "ui_ddevicepage.h"
#include "waiting.h"
#include "xmlinterface.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace hidtest;

namespace {

struct PageRig
{
    BusScope scope;
    xmlInterface store;
    DDevicePage page;
    PageRig()
    {
        const QString macroPath = DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/qarvixMacro.xml");
        store.createXmlFile(macroPath);
        page.setMacroStore(macroPath.toUtf8().constData(), &store);
        // The program's fixed window size.
        page.resize(1110, 620);
    }
    VirtualHidBus &bus() { return *scope.bus; }
};

// Switches the theme for one test and back to Black at its end.
struct ThemeScope
{
    explicit ThemeScope(int theme) { DDataManager::getInstance()->loadThemeColors(theme); }
    ~ThemeScope() { DDataManager::getInstance()->loadThemeColors(0); }
};

// The widgets with a caption in a dialog whose text is hard to read on the
// dialog's own background.
QStringList faintLabels(QWidget *dialog)
{
    QStringList out;
    const QColor background = dialog->palette().color(QPalette::Window);
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QColor text = label->palette().color(QPalette::WindowText);
        const double ratio = ReadableColor::contrastRatio(text, background);
        if (ratio < ReadableColor::MinTextContrast)
            out << QStringLiteral("%1 \"%2\" %3").arg(label->objectName(), label->text()).arg(ratio, 0, 'f', 2);
    }
    return out;
}

// The visible captions under root that are cut off and not shown whole in
// a tool tip either.
QStringList cutCaptions(QWidget *root)
{
    QStringList out;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisible() || !(qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w)))
            continue;
        if (!CaptionFit::captionReadable(w))
            out << w->objectName();
    }
    return out;
}

// What is wrong with how a label shows a name: the shown text is wider than
// the label's room, leaves the label's box, or is not the name's beginning
// (whole, or cut with an ellipsis at its end as cut says); the tool tip
// does not hold the whole name.
QStringList nameFaults(const QLabel *label, const QWidget *box, const QString &name, bool cut)
{
    QStringList out;
    const QString shown = label->text();
    const QString whole = oneLine(name);
    const int needs = QFontMetrics(label->font()).horizontalAdvance(shown);
    const int room = label->contentsRect().width();
    if (needs > room)
        out << QStringLiteral("\"%1\" needs %2 px, has %3 px").arg(shown).arg(needs).arg(room);
    const QRect inBox(label->mapTo(box->window(), QPoint(0, 0)), label->size());
    const QRect boxRect(box->mapTo(box->window(), QPoint(0, 0)), box->size());
    if (!boxRect.contains(inBox))
        out << QStringLiteral("the label leaves its box");
    const QChar ellipsis(0x2026);
    if (cut) {
        if (!shown.endsWith(ellipsis) || shown.size() < 2 || !whole.startsWith(shown.chopped(1)))
            out << QStringLiteral("not the name's beginning and an ellipsis: \"%1\"").arg(shown);
    } else if (shown != whole) {
        out << QStringLiteral("not the whole name: \"%1\"").arg(shown);
    }
    if (label->toolTip() != name)
        out << QStringLiteral("tool tip \"%1\"").arg(label->toolTip());
    return out;
}

// One row per theme (0 Black .. 4 Other).
void addThemeRows()
{
    QTest::addColumn<int>("theme");
    for (int t = 0; t < 5; ++t)
        QTest::newRow(qPrintable(QStringLiteral("theme %1").arg(t))) << t;
}

} // namespace

class TestUserFaults : public QObject
{
    Q_OBJECT

    static Ui::DDevicePage *form(DDevicePage &page) { return page.ui; }

    static void waitUntilOpen(DDevicePage &page)
    {
        QVERIFY2(testsupport::waitUntil([&page] {
                     return !page.m_profileXmlPath.isEmpty() && page.m_currentHid
                            && page.m_currentHid->isLoopRunning() && page.m_isCurrentDeviceLoaded;
                 }),
                 "the page did not open the device");
    }
    static VirtualHidDevice *loadKeyboard(PageRig &rig, const QString &model = QStringLiteral("BormetRGB"), int n = 61)
    {
        rig.page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
        VirtualHidDevice *kb = rig.bus().addDevice(keyboardWithSerial(model, n));
        rig.page.updateHidDeviceList({recordOf(kb, model.toLatin1().constData(), 0)});
        waitUntilOpen(rig.page);
        return kb;
    }

private slots:
    void initTestCase()
    {
        // No sound server: music light has nothing to listen to.
        qputenv("PULSE_SERVER", "unix:/nonexistent/qarvix-test-pulse");
        DDataManager::getInstance()->loadThemeColors(0);
    }

    // The light tickers run while their frames are on screen or streamed:
    // on screen only the preview ticker wakes the program, the effect moving
    // on by the steps that fell due at each frame; hidden to the home page
    // or the tray all stop; with synchronisation the frames keep going to
    // the keyboard but nothing is painted.
    void lightTickersRunOnlyWhileTheirFramesAreUsed()
    {
        PageRig rig;
        rig.page.show();
        VirtualHidDevice *kb = loadKeyboard(rig);
        rig.page.onCurIndexChangedMainPage(1);
        lightDealMain *engine = rig.page.m_lightDealMain;
        QTRY_VERIFY(engine->isPreviewShown());
        QVERIFY(engine->isUiTickerRunning());
        QVERIFY(!engine->isKeyTickerTicking());
        QVERIFY(!engine->isSideTickerTicking());
        const LightEngineState before = engine->effectState();
        QTRY_VERIFY(!std::equal(std::begin(before.keyFrame), std::end(before.keyFrame),
                                std::begin(engine->effectState().keyFrame)));

        rig.page.hide();
        QTRY_VERIFY(!engine->isUiTickerRunning());
        QVERIFY(!engine->isKeyTickerTicking());
        QVERIFY(!engine->isSideTickerTicking());
        // The effect itself stays chosen.
        QVERIFY(engine->isKeyTickerRunning());

        // Streaming needs the frames, shown or not.
        form(rig.page)->checkBox_LightSynchronize->setChecked(true);
        rig.page.on_checkBox_LightSynchronize_clicked();
        QVERIFY(engine->isKeyTickerTicking());
        QVERIFY(!engine->isUiTickerRunning());
        const int frames = kb->lightFrames().whole;
        QTRY_VERIFY(kb->lightFrames().whole > frames + 2);

        form(rig.page)->checkBox_LightSynchronize->setChecked(false);
        rig.page.on_checkBox_LightSynchronize_clicked();
        QVERIFY(!engine->isKeyTickerTicking());
        rig.page.show();
        QTRY_VERIFY(engine->isUiTickerRunning());
        QVERIFY(!engine->isKeyTickerTicking());
    }

    // A paused effect resumes where it would be had it run on: the steps
    // it missed are made up at once, before its first new tick.
    void pausedEffectResumesWhereItWouldBe()
    {
        lightDealMain engine;
        engine.setDeviceModel(QStringLiteral("BormetRGB"));
        engine.setPreviewShown(false);
        colorInfoData wave;
        wave.ledKeyboardOrSide = 0;
        wave.ledType = 4; // a wave: every step moves the colours on
        wave.ledBrightness = 4;
        wave.ledSpeed = 3;
        wave.ledModeType = 1;
        engine.applyKeyboardLightEffect(wave);
        QVERIFY(engine.isKeyTickerRunning());
        QVERIFY(!engine.isKeyTickerTicking());
        const LightEngineState paused = engine.effectState();
        QElapsedTimer waited;
        waited.start();
        QTRY_VERIFY(waited.hasExpired(10 * engine.keyTickerInterval()));
        // Nothing moved while paused.
        QVERIFY(std::equal(std::begin(paused.keyFrame), std::end(paused.keyFrame),
                           std::begin(engine.effectState().keyFrame)));
        // Streamed again, the missed steps are made up at once.
        engine.setHidSendThreadRunning(true);
        QVERIFY(engine.isKeyTickerTicking());
        QVERIFY(!std::equal(std::begin(paused.keyFrame), std::end(paused.keyFrame),
                            std::begin(engine.effectState().keyFrame)));
        engine.stopAllThreads();
    }

    // The program's dialogs are readable in every theme: the launch page's
    // program chooser (and the boxes it opens itself), and message boxes
    // and colour dialogs opened from a themed page.
    void dialogsAreReadableInEveryTheme_data()
    {
        addThemeRows();
    }
    void dialogsAreReadableInEveryTheme()
    {
        QFETCH(int, theme);
        ThemeScope scope(theme);
        DKeyWithAppPage page;
        page.updateTheme();
        page.show();

        QStringList faint;
        QString kind;
        QTimer::singleShot(0, this, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            kind = dialog ? QString::fromLatin1(dialog->metaObject()->className()) : QString();
            if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
                faint = faintLabels(files);
                files->reject();
            }
        });
        QVERIFY(QMetaObject::invokeMethod(&page, "on_pushButton_selectAppPath_clicked"));
        QCOMPARE(kind, QStringLiteral("QFileDialog"));
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));

        // The folder chooser of the macro and profile exports.
        faint.clear();
        kind.clear();
        QTimer::singleShot(0, this, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            kind = dialog ? QString::fromLatin1(dialog->metaObject()->className()) : QString();
            if (auto *folders = qobject_cast<QFileDialog *>(dialog)) {
                faint = faintLabels(folders);
                folders->reject();
            }
        });
        QVERIFY(DialogHost::getExistingDirectory(&page, QStringLiteral("Save directory"), QDir::homePath()).isEmpty());
        QCOMPARE(kind, QStringLiteral("QFileDialog"));
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));

        QMessageBox box(QMessageBox::Information, QStringLiteral("Tip"), QStringLiteral("File not found"),
                        QMessageBox::Ok);
        DialogHost::prepare(&box, &page);
        box.show();
        faint = faintLabels(&box);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
        box.close();

        QColorDialog colours;
        DialogHost::prepare(&colours, &page);
        colours.show();
        faint = faintLabels(&colours);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
        colours.close();
    }

    // OK on the macro key page with an empty macro library and on the launch
    // page with no program chosen stores nothing and says why in a toast.
    void okThatStoresNothingSaysWhy()
    {
        PageRig rig;
        rig.page.show();
        loadKeyboard(rig);
        QSignalSpy stored(rig.page.m_macroCmdPage, &DKeyPage::sigCustomKeyInfoSaveSuccessful);
        QSignalSpy macroRefused(rig.page.m_macroCmdPage, &DKeyPage::sigSaveRefused);
        QVERIFY(QMetaObject::invokeMethod(rig.page.m_macroCmdPage, "on_pushButton_OK_clicked"));
        QCOMPARE(macroRefused.count(), 1);
        QCOMPARE(rig.page.m_notice->text(), macroRefused.first().first().toString());
        QVERIFY(rig.page.m_notice->text().contains(QStringLiteral("macro"), Qt::CaseInsensitive));

        QSignalSpy appRefused(rig.page.m_keyWithAppPage, &DKeyPage::sigSaveRefused);
        QVERIFY(QMetaObject::invokeMethod(rig.page.m_keyWithAppPage, "on_pushButton_OK_clicked"));
        QCOMPARE(appRefused.count(), 1);
        QCOMPARE(rig.page.m_notice->text(), appRefused.first().first().toString());
        QVERIFY(rig.page.m_notice->text().contains(QStringLiteral("program"), Qt::CaseInsensitive));
        QCOMPARE(stored.count(), 0);
    }

    // Every caption of the key pages and of the soft keyboard fits, or is
    // shown whole in its tool tip, in every theme at the program's size.
    void captionsFitInEveryTheme_data()
    {
        addThemeRows();
    }
    void captionsFitInEveryTheme()
    {
        QFETCH(int, theme);
        ThemeScope scope(theme);
        PageRig rig;
        rig.page.updateTheme();
        rig.page.show();
        loadKeyboard(rig);
        for (QWidget *keyPage : {static_cast<QWidget *>(rig.page.m_macroCmdPage),
                                 static_cast<QWidget *>(rig.page.m_mouseKeyPage)}) {
            // Each page as the device page shows it: in its stack page.
            auto *stack = qobject_cast<QStackedWidget *>(keyPage->parentWidget()->parentWidget());
            QVERIFY(stack);
            stack->setCurrentWidget(keyPage->parentWidget());
            rig.page.ui->frame_Custom->show();
            QTRY_VERIFY(keyPage->isVisible());
            QTRY_VERIFY2(cutCaptions(keyPage).isEmpty(), qPrintable(cutCaptions(keyPage).join(QLatin1Char(' '))));
        }

        DSoftKeyboardPage soft;
        soft.loadKeyboardInfo(QStringLiteral("Bolmun"));
        soft.updateTheme();
        soft.show();
        QStringList cut;
        for (SoftKeyboardButCustom *key : soft.findChildren<SoftKeyboardButCustom *>()) {
            QString caption = key->text();
            caption.replace(QLatin1String("&&"), QLatin1String("&"));
            if (caption.isEmpty())
                continue;
            key->ensurePolished();
            const int room = key->width() - 4;
            if (QFontMetrics(key->font()).horizontalAdvance(caption) > room && key->toolTip() != caption)
                cut << caption;
            // and readable on the key face
            if (ReadableColor::contrastRatio(key->palette().color(QPalette::ButtonText),
                                             key->palette().color(QPalette::Button))
                < ReadableColor::MinTextContrast)
                cut << QStringLiteral("faint ") + caption;
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char(' '))));
    }

    // Two device rows of one family are told apart: their names keep their
    // different ends in view, and the whole name is in the tool tip.
    void deviceRowsOfOneFamilyAreToldApart()
    {
        PageRig rig;
        VirtualHidDevice *wired = rig.bus().addDevice(keyboardWithSerial(QStringLiteral("BormetRGB"), 62));
        VirtualHidDevice *tkl = rig.bus().addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 63));
        rig.page.updateHidDeviceList({recordOf(wired, "BormetRGB", 0), recordOf(tkl, "BalmunRGB", 0)});
        waitUntilOpen(rig.page);
        const QList<DDeviceListItem *> rows = rig.page.findChildren<DDeviceListItem *>();
        QCOMPARE(rows.size(), 2);
        QStringList shown;
        for (DDeviceListItem *row : rows) {
            auto *name = row->findChild<QLabel *>(QStringLiteral("label_DeviceName"));
            shown << name->text();
            QVERIFY(name->toolTip().endsWith(row->getLikeName()));
        }
        QVERIFY2(shown.first() != shown.last(), qPrintable(shown.join(QStringLiteral(" | "))));
    }

    // A long name is cut at its end where the macro list row or the page's
    // header shows it, with the whole name in the tool tip, and is cut again
    // to the room it gets when the row grows or the font changes; the
    // macro row's menu button stays in view and takes the click.
    void longNamesAreCutAtTheirEnd_data()
    {
        QTest::addColumn<bool>("header");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cut");
        // The longest names taken: 300 characters in the macro row's
        // editor, 127 bytes in the profile editor.
        const auto longName = [](int size, bool breaks) {
            QString name;
            while (name.size() < size)
                name += QStringLiteral("Evening profile with many words ");
            name.truncate(size);
            if (breaks) {
                name[20] = QLatin1Char('\n');
                name[50] = QLatin1Char('\n');
            }
            return name;
        };
        for (bool header : {false, true}) {
            const char *place = header ? "header" : "macro row";
            const int size = header ? 127 : 300;
            QTest::newRow(qPrintable(QStringLiteral("%1, short").arg(place))) << header << "Gaming" << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 characters").arg(place).arg(size)))
                << header << longName(size, false) << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, line breaks").arg(place)))
                << header << longName(size, true) << true;
        }
    }
    void longNamesAreCutAtTheirEnd()
    {
        QFETCH(bool, header);
        QFETCH(QString, name);
        QFETCH(bool, cut);
        if (header) {
            PageRig rig;
            rig.page.updateTheme();
            rig.page.show();
            loadKeyboard(rig);
            // Named in the profile editor.
            rig.page.ui->textEdit_profileName->setPlainText(name);
            rig.page.on_pushButton_OK_clicked();
            QLabel *label = rig.page.ui->label_currentProfileName;
            QWidget *box = rig.page.ui->frame_ConfigSelect;
            QTRY_VERIFY2(nameFaults(label, box, name, cut).isEmpty(),
                         qPrintable(nameFaults(label, box, name, cut).join(QStringLiteral("; "))));
            // A larger font, as a theme sets it, shows less.
            const int before = label->text().size();
            QFont larger = label->font();
            larger.setPointSize(larger.pointSize() + 4);
            label->setFont(larger);
            QTRY_VERIFY2(nameFaults(label, box, name, cut).isEmpty(),
                         qPrintable(nameFaults(label, box, name, cut).join(QStringLiteral("; "))));
            if (cut)
                QVERIFY(label->text().size() < before);
            return;
        }

        testsupport::ScratchDir dir(QStringLiteral("longnames"));
        const QString library = dir.path() + QStringLiteral("/qarvixMacro.xml");
        xmlInterface store;
        store.createXmlFile(library);
        store.addMacro(library, "1", QStringLiteral("Old"), {});
        DMacroPage page;
        page.setMacroFile(library.toLocal8Bit().constData(), &store);
        page.updateTheme();
        page.resize(1110, 620);
        page.show();
        page.loadMacroList();
        QTRY_COMPARE(page.findChildren<DMacroListItem *>().size(), 1);
        DMacroListItem *row = page.findChildren<DMacroListItem *>().first();
        // The name as the row is given it (the library is read in 63-byte
        // names; the row's own editor takes any length).
        row->setMacroInfo(QStringLiteral("1"), name);
        auto *label = row->findChild<QLabel *>(QStringLiteral("label_MacroName"));
        auto *button = row->findChild<QPushButton *>(QStringLiteral("pushButton_MacroOperate"));
        QVERIFY(label && button);
        QTRY_VERIFY(row->isVisible() && button->isVisible());
        // The button is what a click at its centre reaches, and the name
        // ends before it.
        const auto buttonFaults = [&] {
            QStringList out;
            const QPoint centre = button->rect().center();
            QWidget *hit = page.childAt(button->mapTo(&page, centre));
            if (hit != button)
                out << QStringLiteral("a click on the button's centre reaches %1")
                           .arg(hit ? hit->objectName() : QStringLiteral("nothing"));
            if (!button->visibleRegion().contains(centre))
                out << QStringLiteral("the button's centre is out of view");
            if (label->mapTo(row, QPoint(label->width(), 0)).x() > button->mapTo(row, QPoint(0, 0)).x())
                out << QStringLiteral("the name runs under the button");
            return out + nameFaults(label, row, name, cut);
        };
        QTRY_VERIFY2(buttonFaults().isEmpty(), qPrintable(buttonFaults().join(QStringLiteral("; "))));
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        QTRY_VERIFY(row->menuBubble() && row->menuBubble()->isVisible());
        row->onCloseMenuWidow();

        // A wider row shows more of the name, a larger font (the row's font
        // comes from its style sheet) less.
        const int narrow = label->text().size();
        page.resize(1600, 620);
        QTRY_VERIFY2(buttonFaults().isEmpty(), qPrintable(buttonFaults().join(QStringLiteral("; "))));
        if (cut)
            QTRY_VERIFY(label->text().size() > narrow);
        const int wide = label->text().size();
        QString sheet = label->styleSheet();
        QVERIFY(sheet.contains(QLatin1String("10pt")));
        label->setStyleSheet(sheet.replace(QLatin1String("10pt"), QLatin1String("16pt")));
        QTRY_VERIFY2(buttonFaults().isEmpty(), qPrintable(buttonFaults().join(QStringLiteral("; "))));
        if (cut)
            QVERIFY(label->text().size() < wide);
    }

    // Music light without a sound server tells the user once and stays
    // selected.
    void musicLightWithoutSoundSaysSoOnce()
    {
        PageRig rig;
        rig.page.show();
        loadKeyboard(rig);
        rig.page.onCurIndexChangedMainPage(1);
        QSignalSpy failed(rig.page.m_lightDealMain, &lightDealMain::sigMusicCaptureFailed);
        rig.page.onCurIndexChanged_Led(14); // Musical Rhythm
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(rig.page.m_notice->text().contains(QStringLiteral("sound"), Qt::CaseInsensitive));
        QCOMPARE(rig.page.m_colorWheelTool->getColorInfoData().ledType, 100);
        QVERIFY(rig.page.m_lightDealMain->isMusicRhythmEnabled());
        // The engine's retries do not say it again.
        QTest::qWait(0);
        QTRY_VERIFY(rig.page.m_lightDealMain->isAudioPollActive());
        QCOMPARE(failed.count(), 1);
    }

    // The side-light tab shows only on keyboards with side lights.
    void sideLightTabOnlyWithSideLights_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("tab");
        QTest::newRow("TKL without side lights") << "BalmunRGB" << false;
        QTest::newRow("98 with side lights") << "BormetRGB" << true;
    }
    void sideLightTabOnlyWithSideLights()
    {
        QFETCH(QString, model);
        QFETCH(bool, tab);
        PageRig rig;
        loadKeyboard(rig, model);
        QCOMPARE(!form(rig.page)->pushButton_SideLed->isHidden(), tab);
    }

    // Closing the profile panel leaves the keys tab marked.
    void closingTheProfilePanelMarksTheKeysTab()
    {
        PageRig rig;
        rig.page.show();
        loadKeyboard(rig);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form(rig.page)->label_currentProfileName, &press);
        QVERIFY(form(rig.page)->frame_Custom->isVisible());
        QVERIFY(!form(rig.page)->pushButton_Custom->isChecked());
        rig.page.on_pushButton_CloseProfile_clicked();
        QVERIFY(form(rig.page)->pushButton_Custom->isChecked());
        QVERIFY(!form(rig.page)->pushButton_Led->isChecked());
        QVERIFY(form(rig.page)->frame_Custom->isHidden());
    }

    // The colour wheel marks a colour chosen from the swatches or typed in
    // R, G, B where the disc shows that colour.
    void wheelMarksAChosenColour_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("typed");
        QTest::newRow("red swatch") << QColor(255, 0, 0) << false;
        QTest::newRow("yellow swatch") << QColor(255, 255, 0) << false;
        QTest::newRow("blue swatch") << QColor(0, 0, 255) << false;
        QTest::newRow("typed green") << QColor(0, 255, 0) << true;
        QTest::newRow("typed magenta") << QColor(255, 0, 255) << true;
        QTest::newRow("typed orange") << QColor(255, 128, 0) << true;
    }
    void wheelMarksAChosenColour()
    {
        QFETCH(QColor, color);
        QFETCH(bool, typed);
        ColorWheelTool panel;
        auto *wheel = panel.findChild<SVColorArea *>(QStringLiteral("svColorArea"));
        QVERIFY(wheel);
        const QPoint before = wheel->markerPosition();
        if (typed) {
            panel.findChild<QLineEdit *>(QStringLiteral("lineEdit_R"))->setText(QString::number(color.red()));
            panel.findChild<QLineEdit *>(QStringLiteral("lineEdit_G"))->setText(QString::number(color.green()));
            panel.findChild<QLineEdit *>(QStringLiteral("lineEdit_B"))->setText(QString::number(color.blue()));
        } else {
            QVERIFY(QMetaObject::invokeMethod(&panel, "onColorItemSelcSignal", Q_ARG(QColor, color)));
        }
        const QPoint marked = wheel->markerPosition();
        QVERIFY(marked != before);
        const QColor shown = wheel->discColorAt(marked);
        const double hueGap = std::abs(shown.hsvHueF() - color.hsvHueF()) * 360;
        QVERIFY2(std::min(hueGap, 360 - hueGap) <= 25,
                 qPrintable(QStringLiteral("hue %1 shown at the marker, %2 chosen")
                                .arg(shown.hsvHue()).arg(color.hsvHue())));
        QVERIFY2(shown.hsvSaturationF() >= 0.6, qPrintable(QString::number(shown.hsvSaturationF())));
    }

    // The light panel's OK, Cancel and R, G, B fields read in every theme.
    void lightPanelControlsReadInEveryTheme_data()
    {
        addThemeRows();
    }
    void lightPanelControlsReadInEveryTheme()
    {
        QFETCH(int, theme);
        ThemeScope scope(theme);
        ColorWheelTool panel;
        panel.updateTheme();
        panel.show();
        QStringList faint;
        for (QPushButton *b : panel.findChildren<QPushButton *>()) {
            if (b->objectName() != QLatin1String("pushButton_OK") && b->objectName() != QLatin1String("pushButton_Cancel"))
                continue;
            b->ensurePolished();
            const double r = ReadableColor::contrastRatio(b->palette().color(QPalette::ButtonText),
                                                          b->palette().color(QPalette::Button));
            if (r < ReadableColor::MinTextContrast)
                faint << QStringLiteral("%1 %2").arg(b->objectName()).arg(r, 0, 'f', 2);
            // A hairline weight reads faint whatever its colour.
            if (b->font().weight() < QFont::Normal)
                faint << QStringLiteral("%1 weight %2").arg(b->objectName()).arg(b->font().weight());
        }
        for (QLineEdit *e : panel.findChildren<QLineEdit *>()) {
            e->ensurePolished();
            const double r = ReadableColor::contrastRatio(e->palette().color(QPalette::Text),
                                                          e->palette().color(QPalette::Base));
            if (r < ReadableColor::MinTextContrast)
                faint << QStringLiteral("%1 %2").arg(e->objectName()).arg(r, 0, 'f', 2);
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestUserFaults)
#include "tst_userfaults.moc"
