// The light panel's OK as the device page's save question uses it, against a
// real profile file, and the key-function page's logo caption after a
// language change.

#include "colorwheeltool.h"
#include "basiccolorarea.h"
#include "colorcheck.h"
#include "dkeyconfigfunctionpage.h"
#include "scratch.h"
#include "slidertoolarea.h"
#include "svcolorarea.h"
#include "xmlinterface.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Prefixes every text of the key-function page's translation context.
class MarkingTranslator : public QTranslator
{
public:
    // A null string tells Qt that this translator has no entry, so texts of other contexts fall
    // back to their source text.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "DKeyConfigFunctionPage") == 0)
            return QStringLiteral("T:") + QString::fromUtf8(sourceText);
        return QString();
    }
    // installTranslator() does not install a translator that reports itself empty, and this one
    // loads no file, so it has to say otherwise.
    bool isEmpty() const override { return false; }
};

// A profile file with profile 1 and its default light zones.
struct ProfileFixture
{
    testsupport::ScratchDir dir{QStringLiteral("lightpanel")};
    xmlInterface store;
    QString path = dir.path() + QStringLiteral("/qarvixProFile.xml");

    // setProfile() in the tests is called with profile number 1, which must exist by then.
    // addConfig() also leaves effect 2 in use for zone 0, a value that
    // saveWithoutSelectedEffectDoesNothing() relies on.
    ProfileFixture()
    {
        store.createXmlFile(path);
        store.addConfig(path, "1", "Default", "", "", 1);
    }

    // Changes with every save: the store writes a new file and renames it
    // over the old one.
    QPair<qint64, qint64> stamp() const
    {
        // Zeroed first, so a failed stat() gives the pair 0, 0.
        struct stat info = {};
        ::stat(QFile::encodeName(path).constData(), &info);
        // The inode number alone could be reused by a later file, so the modification time is part
        // of the pair. The seconds are widened before the multiplication: 5 s and 20 ns become
        // 5000000020.
        return {qint64(info.st_ino), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
    }

    // Reads the item from the file, independent of what a panel shows. The lookup's result is not
    // checked; ledType starts at -1, so a lookup that leaves the data untouched shows up as type
    // -1.
    colorInfoData item(int zone, int ledType)
    {
        colorInfoData data;
        data.ledType = -1;
        store.getLightItem(path, "1", zone, ledType, data);
        return data;
    }

    // Stores an item without going through a panel. Only the top colour is set and the bottom one
    // keeps the defaults of colorInfoData. Brightness and speed default to 2 here, while the
    // panel's own default items have 3, so the two kinds can be told apart.
    void addItem(int zone, int ledType, QColor top, int brightness = 2, int speed = 2, int direction = 0)
    {
        colorInfoData data;
        data.ledKeyboardOrSide = zone;
        data.ledType = ledType;
        data.ledBrightness = brightness;
        data.ledSpeed = speed;
        data.ledModeR = top.red();
        data.ledModeG = top.green();
        data.ledModeB = top.blue();
        data.ledDirection = direction;
        data.ledModeType = 1;
        store.addLightItem(path, "1", data);
    }
};

// With the default type a widget is found by name alone, which is enough for visibility checks; a
// concrete type is named where its value or click is needed. A missing name stops the whole run
// through qFatal(), so callers may use the result without a null check.
template<typename T = QWidget>
T *part(ColorWheelTool &panel, const char *name)
{
    T *widget = panel.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("panel has no %s", name);
    return widget;
}

// A panel on a profile, for a keyboard (0) or a mouse (1), with the maxima
// a device reports (4 brightness and 4 speed steps for every zone).
struct PanelFixture
{
    // Declared before the panel, so it is destroyed after it: the panel is given a pointer to this
    // profile's store.
    ProfileFixture profile;
    ColorWheelTool panel;

    // The maxima are needed for slider tests, because without them the sliders have position 0
    // only, as slidersBeforeMaxima() shows. No zone is selected yet; a test does that with
    // setLedSelMode().
    explicit PanelFixture(int deviceType)
    {
        panel.setDeviceType(deviceType);
        panel.setSpeedAndBrightnessMaxNum(4, 4);
        panel.setSideLightSpeedAndBrightnessMaxNum(4, 4);
        panel.setMouseAroundSpeedAndBrightnessMaxNum(4, 4);
        panel.setMouseScrollSpeedAndBrightnessMaxNum(4, 4);
        panel.setMouseLogoSpeedAndBrightnessMaxNum(4, 4);
        panel.setProfile(profile.path, &profile.store, 1);
    }

    // Gives the texts of the three edits as shown, for example "40,50,60", so a test can compare
    // them separately from the colour the panel holds.
    QString edits()
    {
        return QStringLiteral("%1,%2,%3")
            .arg(part<QLineEdit>(panel, "lineEdit_R")->text(), part<QLineEdit>(panel, "lineEdit_G")->text(),
                 part<QLineEdit>(panel, "lineEdit_B")->text());
    }
};

// The direction buttons left shown, by their object names' endings.
QStringList shownDirections(ColorWheelTool &panel)
{
    // The result follows the order of the names in the loop, so expected lists must use that order
    // too: "Up" before "Down", "Gather" before "Dispersion".
    QStringList shown;
    for (const char *name : {"Right", "Left", "Up", "Down", "Gather", "Dispersion", "CW", "UnCW"}) {
        // isHidden() is used because most of these panels are never shown, and isVisible() would
        // then be false for each button. It tells a button's own state even when the row around it
        // is hidden. The temporary name lives until the end of the full expression, so the pointer
        // stays valid during the lookup.
        if (!part(panel, qPrintable(QStringLiteral("pushButton_") + QLatin1String(name)))->isHidden())
            shown << QLatin1String(name);
    }
    return shown;
}

void sendMove(QWidget *widget, const QPoint &pos)
{
    // A move is caused by no button, hence NoButton, while the held left button goes in the set of
    // pressed buttons; that is what marks it as a drag. sendEvent() delivers at once, so the
    // widget has handled the move when this returns.
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

// Each panel test works on a fresh profile in its own scratch directory. The tests tell apart what
// the panel holds, what the file holds and what was announced by signal, since a live change
// reaches the first and the last at once but the file only with OK.
class TestLightPanel : public QObject
{
    Q_OBJECT

private slots:
    void saveWithoutSelectedEffectDoesNothing()
    {
        ProfileFixture profile;
        ColorWheelTool panel;
        panel.setProfile(profile.path, &profile.store, 1);
        QSignalSpy success(&panel, &ColorWheelTool::sigSetLightEffectSuccessful);
        QSignalSpy keyboard(&panel, &ColorWheelTool::sigSendSetKeyboardColorData);
        // setLedSelMode() was not called, so there is no zone to save for. The effect in use must
        // stay the 2 that the new profile came with.
        panel.saveLightEffect();
        QCOMPARE(success.count(), 0);
        QCOMPARE(keyboard.count(), 0);
        QCOMPARE(profile.store.getLightUsingIndex(profile.path, "1", 0), 2);
    }

    // OK after a zone's effect was selected: the send request of the device
    // kind and zone, the effect made the zone's one in use, the item kept in
    // the profile with the values it was loaded with, then success.
    void saveAppliesSelectedEffect_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("request");
        QTest::newRow("keyboard backlight") << 0 << 0 << "keyboard";
        QTest::newRow("keyboard side light") << 0 << 1 << "side";
        QTest::newRow("mouse logo") << 1 << 2 << "mouse";
    }
    void saveAppliesSelectedEffect()
    {
        QFETCH(int, deviceType);
        QFETCH(int, zone);
        QFETCH(QString, request);
        ProfileFixture profile;
        colorInfoData stored;
        stored.ledKeyboardOrSide = zone;
        stored.ledType = 5;
        stored.ledBrightness = 3;
        stored.ledModeG = 200;
        // Stored before the panel is given the profile, so that selecting the effect loads these
        // values instead of defaults.
        profile.store.addLightItem(profile.path, "1", stored);

        ColorWheelTool panel;
        panel.setDeviceType(deviceType);
        panel.setProfile(profile.path, &profile.store, 1);
        panel.setLedSelMode(zone, 5, 0);
        // Checked before the save, so that a wrong value in the file afterwards points at saving
        // and not at loading. No maxima were set on this panel, and brightness 3 still has to come
        // through unchanged.
        QCOMPARE(panel.getColorInfoData().ledBrightness, 3);
        QCOMPARE(panel.getColorInfoData().ledModeG, 200);

        // One shared list for the four signals, because separate spies would give counts but not
        // the order between request and success. The connections are made after loading, so the
        // list holds only what the save emits.
        QStringList order;
        connect(&panel, &ColorWheelTool::sigSendSetKeyboardColorData, this, [&] { order << "keyboard"; });
        connect(&panel, &ColorWheelTool::sigSendSetSideColorData, this, [&] { order << "side"; });
        connect(&panel, &ColorWheelTool::sigSendSetMouseColorData, this,
                [&](int sentZone) { order << QStringLiteral("mouse") + QString::number(sentZone); });
        connect(&panel, &ColorWheelTool::sigSetLightEffectSuccessful, this, [&] { order << "success"; });
        panel.saveLightEffect();

        // The mouse signal carries its zone and the keyboard ones do not, so the logo row expects
        // "mouse2" while the others expect the plain word.
        const QString expectedRequest = request == QLatin1String("mouse") ? request + QString::number(zone) : request;
        QCOMPARE(order, (QStringList{expectedRequest, QStringLiteral("success")}));
        QCOMPARE(profile.store.getLightUsingIndex(profile.path, "1", zone), 5);
        colorInfoData after;
        QVERIFY(profile.store.getLightItem(profile.path, "1", zone, 5, after));
        QCOMPARE(after.ledBrightness, 3);
        QCOMPARE(after.ledModeG, 200);
    }

    // An effect the profile holds no item for yet is added by OK.
    void saveAddsMissingItem()
    {
        ProfileFixture profile;
        ColorWheelTool panel;
        panel.setProfile(profile.path, &profile.store, 1);
        // Selecting an effect without an item loads defaults but stores nothing, as
        // missingItemLoadsDefaults() checks. The item found further down therefore comes from the
        // save.
        panel.setLedSelMode(0, 7, 0);
        QSignalSpy success(&panel, &ColorWheelTool::sigSetLightEffectSuccessful);
        panel.saveLightEffect();
        QCOMPARE(success.count(), 1);
        QVERIFY(profile.store.hasLightItem(profile.path, "1", 0, 7));
        QCOMPARE(profile.store.getLightUsingIndex(profile.path, "1", 0), 7);
    }

    // ---- Controls per zone and effect -----------------------------------

    void keyboardControls_data()
    {
        // Effect numbers are per zone: 2 offers six directions on the backlight and none on the
        // side light. Where buttons are shown, the expected direction is the place of the first
        // one in the list of shownDirections(), counted from 0: "Up" gives 2, "Gather" 4, "CW" 6.
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("ledType");
        QTest::addColumn<bool>("fullColor");
        QTest::addColumn<QStringList>("directions"); // empty: the row is hidden
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("speed");
        QTest::addColumn<bool>("brightness");
        const QStringList none;
        QTest::newRow("Static") << 0 << 0 << false << none << 0 << false << true;
        QTest::newRow("Breath") << 0 << 1 << true << none << 0 << true << true;
        QTest::newRow("Wave") << 0 << 2 << true
                              << QStringList{"Right", "Left", "Up", "Down", "Gather", "Dispersion"} << 0 << true
                              << true;
        QTest::newRow("Radar") << 0 << 4 << true << QStringList{"CW", "UnCW"} << 6 << true << true;
        QTest::newRow("Aurora") << 0 << 7 << true << QStringList{"Gather", "Dispersion"} << 4 << true << true;
        QTest::newRow("Custom") << 0 << 10 << false << none << 0 << false << true;
        QTest::newRow("Speed Respond") << 0 << 12 << true << QStringList{"Up", "Down"} << 2 << false << true;
        QTest::newRow("Striation") << 0 << 15 << true << QStringList{"CW", "UnCW"} << 6 << true << true;
        // The direction is expected even when its row is hidden: this effect still gets 2 although
        // there is no button to choose it with.
        QTest::newRow("Musical Rhythm") << 0 << 100 << true << none << 2 << false << true;
        QTest::newRow("side Static") << 1 << 0 << false << none << 0 << false << true;
        QTest::newRow("side Wave") << 1 << 2 << true << none << 0 << true << true;
        QTest::newRow("side Neon") << 1 << 4 << true << none << 6 << true << true;
        QTest::newRow("side Close") << 1 << 5 << false << none << 6 << false << false;
    }
    void keyboardControls()
    {
        QFETCH(int, zone);
        QFETCH(int, ledType);
        QFETCH(bool, fullColor);
        QFETCH(QStringList, directions);
        QFETCH(int, direction);
        QFETCH(bool, speed);
        QFETCH(bool, brightness);
        PanelFixture f(0);
        // The side light counts as shown only when its tab is selected, so the panel is told
        // before the zone is loaded.
        f.panel.setSideLightSelected(zone == 1);
        f.panel.setLedSelMode(zone, 0, 0);
        // setLedSelMode() picks the zone, starting at effect 0; this call then switches the effect
        // within it, and the controls are expected to follow.
        f.panel.setLedType(ledType, 0);

        QCOMPARE(!part(f.panel, "checkBox_FullColorMode")->isHidden(), fullColor);
        QCOMPARE(!part(f.panel, "pushButton_afterColor")->isHidden(), fullColor);
        QCOMPARE(!part(f.panel, "frame_Direction")->isHidden(), !directions.isEmpty());
        // A hidden row says nothing about the buttons inside it, so they are compared only when
        // the row is expected to be shown.
        if (!directions.isEmpty())
            QCOMPARE(shownDirections(f.panel), directions);
        QCOMPARE(f.panel.getColorInfoData().ledDirection, direction);
        QCOMPARE(!part(f.panel, "frame_SliderSpeed")->isHidden(), speed);
        QCOMPARE(!part(f.panel, "frame_SliderBrightness")->isHidden(), brightness);
        // The colour frame stays for each of these keyboard effects, even for "side Close", which
        // loses both sliders.
        QVERIFY(!part(f.panel, "frame_Color")->isHidden());
    }

    void mouseControls_data()
    {
        // The DPI effect is number 7 in zone 0 but 3 in zones 1 and 2, so the zone has to be known
        // before the number means anything.
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("ledType");
        QTest::addColumn<bool>("fullColor");
        QTest::addColumn<bool>("speed");
        QTest::addColumn<bool>("colorRows");
        QTest::newRow("Around Static") << 0 << 0 << false << false << true;
        QTest::newRow("Around DPI") << 0 << 7 << false << false << false;
        QTest::newRow("Around Speed Respond") << 0 << 8 << true << false << true;
        QTest::newRow("Around other") << 0 << 2 << true << true << true;
        QTest::newRow("Scroll Static") << 1 << 0 << false << false << true;
        QTest::newRow("Scroll DPI") << 1 << 3 << false << false << false;
        QTest::newRow("Logo Neon") << 2 << 1 << true << true << true;
        QTest::newRow("Logo DPI") << 2 << 3 << false << false << false;
    }
    void mouseControls()
    {
        QFETCH(int, zone);
        QFETCH(int, ledType);
        QFETCH(bool, fullColor);
        QFETCH(bool, speed);
        QFETCH(bool, colorRows);
        PanelFixture f(1);
        f.panel.setLedSelMode(zone, 0, 0);
        f.panel.setLedType(ledType, 0);
        QCOMPARE(!part(f.panel, "checkBox_FullColorMode")->isHidden(), fullColor);
        QCOMPARE(!part(f.panel, "frame_SliderSpeed")->isHidden(), speed);
        // These four frames are shown or hidden together; the DPI effects lose them all.
        for (const char *row : {"frame", "frame_2", "frame_4", "frame_Color"})
            QCOMPARE(!part(f.panel, row)->isHidden(), colorRows);
        // The mouse effects tested here have no direction row, and the direction value stays 0.
        QVERIFY(part(f.panel, "frame_Direction")->isHidden());
        QCOMPARE(f.panel.getColorInfoData().ledDirection, 0);
    }

    // ---- Default items -----------------------------------------------------

    // An effect the zone never used gets its default item in the profile,
    // and the panel shows it.
    void defaultItemForUnusedEffect_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("ledType");
        QTest::addColumn<QColor>("top");
        QTest::addColumn<int>("direction");
        // The effects here differ from 0, the one the test starts with, so setLedType() is a real
        // switch in each row.
        QTest::newRow("keyboard Radar") << 0 << 0 << 4 << QColor(255, 0, 0) << 6;
        QTest::newRow("keyboard Ripple") << 0 << 0 << 8 << QColor(255, 0, 0) << 4;
        QTest::newRow("side light Close") << 0 << 1 << 5 << QColor(0, 0, 0) << 6;
        QTest::newRow("mouse Around, id 4") << 1 << 0 << 4 << QColor(255, 0, 0) << 0;
    }
    void defaultItemForUnusedEffect()
    {
        QFETCH(int, deviceType);
        QFETCH(int, zone);
        QFETCH(int, ledType);
        QFETCH(QColor, top);
        QFETCH(int, direction);
        PanelFixture f(deviceType);
        f.panel.setSideLightSelected(zone == 1);
        f.panel.setLedSelMode(zone, 0, 0);
        // Shows that neither the new profile nor selecting the zone has created the item, so the
        // one found below was added by the switch.
        QVERIFY(!f.profile.store.hasLightItem(f.profile.path, "1", zone, ledType));
        // Switching to an effect without an item writes its default item to the profile right
        // away, unlike a change made with the controls, which waits for OK.
        f.panel.setLedType(ledType, 0);

        const colorInfoData stored = f.profile.item(zone, ledType);
        QCOMPARE(stored.ledType, ledType);
        QCOMPARE(stored.ledKeyboardOrSide, zone);
        // Brightness and speed start at 3, one step below the maximum of 4 set by the fixture.
        QCOMPARE(stored.ledBrightness, 3);
        QCOMPARE(stored.ledSpeed, 3);
        QCOMPARE(QColor(stored.ledModeR, stored.ledModeG, stored.ledModeB), top);
        QCOMPARE(QColor(stored.ledBgR, stored.ledBgG, stored.ledBgB), QColor(0, 0, 0));
        QCOMPARE(stored.ledDirection, direction);
        QCOMPARE(stored.ledModeType, 1);
        // The panel has to show what was stored: the same colour in topColor() and the number
        // edits, the slider at 3, and the full-colour box checked for ledModeType 1.
        QCOMPARE(f.panel.topColor(), top);
        QCOMPARE(f.edits(), QStringLiteral("%1,%2,%3").arg(top.red()).arg(top.green()).arg(top.blue()));
        QCOMPARE(part<SliderToolArea>(f.panel, "brightnessSlider")->value(), 3);
        QVERIFY(part<QCheckBox>(f.panel, "checkBox_FullColorMode")->isChecked());
    }

    // Loading a zone whose effect has no item shows the defaults and asks the
    // device page for effect 2.
    void missingItemLoadsDefaults()
    {
        PanelFixture f(0);
        QSignalSpy select(&f.panel, &ColorWheelTool::sigSelectKeyboardLightType);
        // Loading through setLedSelMode() must not create the missing item, in contrast to a
        // switch with setLedType(). It only asks for effect 2 by signal and shows the default red.
        f.panel.setLedSelMode(0, 9, 0);
        QCOMPARE(select.count(), 1);
        QCOMPARE(select.last().at(0).toInt(), 2);
        QCOMPARE(f.panel.getColorInfoData().ledModeR, 255);
        QVERIFY(!f.profile.store.hasLightItem(f.profile.path, "1", 0, 9));
    }

    // ---- Loading writes nothing ------------------------------------------------

    // Switching from one stored effect to another previews nothing and
    // leaves both items as they were: the new effect shows its own values.
    void loadingWritesNothing()
    {
        PanelFixture f(0);
        // The two items differ in each field that is compared later, so a value carried over from
        // effect 2 to effect 4 would be noticed.
        f.profile.addItem(0, 2, QColor(10, 20, 30), 1, 1, 3);
        f.profile.addItem(0, 4, QColor(40, 50, 60), 2, 2, 7);
        // Created before the first load, so that load must be silent too, while the stamp taken
        // below covers the three switches that follow it.
        QSignalSpy changed(&f.panel, &ColorWheelTool::sigLightConfigHaveChanged);
        f.panel.setLedSelMode(0, 2, 0);
        const auto before = f.profile.stamp();
        f.panel.setLedType(4, 0);
        f.panel.setLedType(2, 0);
        f.panel.setLedType(4, 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(f.profile.stamp(), before);
        QCOMPARE(f.panel.topColor(), QColor(40, 50, 60));
        QCOMPARE(f.panel.getColorInfoData().ledDirection, 7);
        QCOMPARE(f.panel.getColorInfoData().ledBrightness, 2);
        QCOMPARE(f.edits(), QStringLiteral("40,50,60"));
    }

    // Stored values out of range are shown within range and the file keeps
    // them until the user changes something.
    void outOfRangeValuesClampedWhenShown()
    {
        PanelFixture f(0);
        colorInfoData wild;
        // The zone field is not set, so the item lands in zone 0 through the default of
        // colorInfoData, which is where it is read back.
        wild.ledType = 2;
        wild.ledBrightness = 9;
        wild.ledSpeed = -3;
        wild.ledModeR = 300;
        wild.ledModeG = -5;
        wild.ledModeB = 128;
        wild.ledBgR = 999;
        wild.ledDirection = 12;
        wild.ledModeType = 1;
        f.profile.store.addLightItem(f.profile.path, "1", wild);
        const auto before = f.profile.stamp();
        f.panel.setLedSelMode(0, 2, 0);

        // Each value moves to the nearest end of its range: brightness 9 to 4, speed -3 to 0, red
        // 300 to 255, green -5 to 0, direction 12 to 7. Blue 128 is within range and stays.
        const colorInfoData shown = f.panel.getColorInfoData();
        QCOMPARE(shown.ledBrightness, 4);
        QCOMPARE(shown.ledSpeed, 0);
        QCOMPARE(QColor(shown.ledModeR, shown.ledModeG, shown.ledModeB), QColor(255, 0, 128));
        QCOMPARE(shown.ledBgR, 255);
        QCOMPARE(shown.ledDirection, 7);
        QCOMPARE(f.edits(), QStringLiteral("255,0,128"));
        QCOMPARE(part<SliderToolArea>(f.panel, "brightnessSlider")->value(), 4);
        QCOMPARE(f.profile.stamp(), before);
        // Only the panel's copy was clamped; the file still has the 300.
        QCOMPARE(f.profile.item(0, 2).ledModeR, 300);

        // Moving one slider changes the panel's copy alone. OK then writes the whole item, so the
        // clamped red 255 and direction 7 replace the stored 300 and 12 together with the new
        // brightness.
        part<SliderToolArea>(f.panel, "brightnessSlider")->setValue(1);
        QCOMPARE(f.profile.stamp(), before);
        part<QPushButton>(f.panel, "pushButton_OK")->click();
        const colorInfoData written = f.profile.item(0, 2);
        QCOMPARE(written.ledBrightness, 1);
        QCOMPARE(written.ledModeR, 255);
        QCOMPARE(written.ledDirection, 7);
    }

    // ---- Live updates -------------------------------------------------------------

    // A drag on the value ring changes the colour on the way and announces
    // it once, at the release, as a colour change; the profile gets it with
    // OK. A later repaint of the ring at the same place changes nothing.
    void ringDragAnnouncesOnceOnRelease()
    {
        PanelFixture f(0);
        f.panel.setLedSelMode(0, 1, 0);
        f.panel.setLedType(1, 0);
        f.panel.show();
        // The mouse positions below are points inside the wheel, so the panel has to be laid out
        // and on screen before they are used.
        QVERIFY(QTest::qWaitForWindowExposed(&f.panel));
        auto *wheel = part<SVColorArea>(f.panel, "svColorArea");
        QSignalSpy changed(&f.panel, &ColorWheelTool::sigLightConfigHaveChanged);
        const auto before = f.profile.stamp();

        // The wheel's centre is at 80, 80, so the press is on the left side of the ring, 75 pixels
        // out. The drag ends straight below the centre.
        QTest::mousePress(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(5, 79));
        sendMove(wheel, QPoint(30, 140));
        sendMove(wheel, QPoint(80, 150));
        QCOMPARE(f.profile.stamp(), before);
        QCOMPARE(changed.count(), 0);
        // The colour already follows the drag while the file and the signal wait. At the bottom of
        // the ring red is at half its value: 255 / 2, cut to 127.
        QCOMPARE(f.panel.topColor(), QColor(127, 0, 0));
        QTest::mouseRelease(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(80, 150));

        QCOMPARE(changed.count(), 1);
        // The first argument is the kind of change, and 0 stands for a colour.
        QCOMPARE(changed.last().at(0).toInt(), 0);
        QCOMPARE(changed.last().at(1).toInt(), 0);
        QCOMPARE(f.panel.getColorInfoData().ledModeR, 127);
        QCOMPARE(f.profile.stamp(), before);
        part<QPushButton>(f.panel, "pushButton_OK")->click();
        QCOMPARE(f.profile.item(0, 1).ledModeR, 127);

        // Colour changed elsewhere, then the ring repaints where it stands.
        f.panel.setLedType(1, 0);
        // Taken after the reload, so that only the repaint can make the stamps differ.
        const auto afterLoad = f.profile.stamp();
        // repaint() paints before it returns, so a change caused by painting would already be
        // counted in the next line.
        wheel->repaint();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.profile.stamp(), afterLoad);
        QCOMPARE(f.panel.topColor(), QColor(127, 0, 0));
    }

    // A press in the disc picks the colour, held back until the release.
    void wheelPickWritesOnceOnRelease()
    {
        PanelFixture f(0);
        f.panel.setLedType(1, 0);
        f.panel.setLedSelMode(0, 1, 0);
        f.panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.panel));
        auto *wheel = part<SVColorArea>(f.panel, "svColorArea");
        QSignalSpy changed(&f.panel, &ColorWheelTool::sigLightConfigHaveChanged);
        // A click exactly at the centre; the pick shows in topColor() at once, but nothing is
        // announced while the button is down.
        QTest::mousePress(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(80, 80));
        QCOMPARE(changed.count(), 0);
        // The disc's centre is white, up to the blend of the hue ring below.
        QVERIFY(testsupport::sameColor(f.panel.topColor(), QColor(255, 255, 255), 6));
        QTest::mouseRelease(wheel, Qt::LeftButton, Qt::NoModifier, QPoint(80, 80));
        QCOMPARE(changed.count(), 1);
        // The tolerance above is for the painted wheel only. The panel's item, and after OK the
        // stored one, must match the picked colour exactly.
        const colorInfoData picked = f.panel.getColorInfoData();
        QCOMPARE(QColor(picked.ledModeR, picked.ledModeG, picked.ledModeB), f.panel.topColor());
        part<QPushButton>(f.panel, "pushButton_OK")->click();
        const colorInfoData stored = f.profile.item(0, 1);
        QCOMPARE(QColor(stored.ledModeR, stored.ledModeG, stored.ledModeB), f.panel.topColor());
    }

    // Each control announces its own kind; the profile keeps the item as it
    // was until OK stores the edited one.
    void controlsAnnounceTheirKind()
    {
        PanelFixture f(0);
        f.panel.setLedSelMode(0, 2, 0);
        f.panel.setLedType(2, 0);
        QSignalSpy changed(&f.panel, &ColorWheelTool::sigLightConfigHaveChanged);
        // The default item has full colour on, brightness 3, speed 3 and direction 0, so each of
        // the four steps is a real change, and the click on the box turns full colour off.
        part<QCheckBox>(f.panel, "checkBox_FullColorMode")->click();
        part<SliderToolArea>(f.panel, "brightnessSlider")->setValue(1);
        part<SliderToolArea>(f.panel, "speedSlider")->setValue(0);
        part<QPushButton>(f.panel, "pushButton_Up")->click();
        QList<int> kinds;
        for (const QList<QVariant> &args : changed)
            kinds << args.at(0).toInt();
        // The kinds follow the order of the steps: 1 for full colour, 2 for brightness, 3 for
        // speed, 4 for direction. Four entries also mean that no control announced twice.
        QCOMPARE(kinds, (QList<int>{1, 2, 3, 4}));
        // The file still has the default values after all four changes, so the announcements did
        // not save anything.
        const colorInfoData untouched = f.profile.item(0, 2);
        QCOMPARE(untouched.ledModeType, 1);
        QCOMPARE(untouched.ledBrightness, 3);
        QCOMPARE(untouched.ledSpeed, 3);
        part<QPushButton>(f.panel, "pushButton_OK")->click();
        const colorInfoData stored = f.profile.item(0, 2);
        QCOMPARE(stored.ledModeType, 0);
        QCOMPARE(stored.ledBrightness, 1);
        QCOMPARE(stored.ledSpeed, 0);
        QCOMPARE(stored.ledDirection, 2);
    }

    // No live update while no zone is selected, nor for a keyboard's side
    // light while its tab is not shown; a live change never adds an item.
    void liveUpdatesGuarded()
    {
        {
            // This panel has neither a profile nor a selected zone, so its controls move without
            // an announcement.
            ColorWheelTool panel;
            QSignalSpy changed(&panel, &ColorWheelTool::sigLightConfigHaveChanged);
            part<SliderToolArea>(panel, "brightnessSlider")->setValue(1);
            part<QCheckBox>(panel, "checkBox_FullColorMode")->click();
            QCOMPARE(changed.count(), 0);
        }
        PanelFixture f(0);
        f.profile.addItem(1, 2, QColor(1, 2, 3));
        // Zone 1 is loaded while the side light's tab is not selected. The slider change below is
        // then ignored, although 0 differs from the stored brightness 2.
        f.panel.setLedSelMode(1, 2, 0);
        QSignalSpy changed(&f.panel, &ColorWheelTool::sigLightConfigHaveChanged);
        const auto before = f.profile.stamp();
        part<SliderToolArea>(f.panel, "brightnessSlider")->setValue(0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(f.profile.stamp(), before);
        f.panel.setSideLightSelected(true);
        // 1 differs from both the stored 2 and the 0 set before, so it is a change whichever of
        // them the panel kept. With the tab selected it is announced, and the file still waits for
        // OK.
        part<SliderToolArea>(f.panel, "brightnessSlider")->setValue(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.panel.getColorInfoData().ledBrightness, 1);
        QCOMPARE(f.profile.stamp(), before);

        // Loads defaults without storing them, and the slider change after it must not create the
        // item either.
        f.panel.setLedSelMode(0, 9, 0); // no item of effect 9
        part<SliderToolArea>(f.panel, "brightnessSlider")->setValue(0);
        QVERIFY(!f.profile.store.hasLightItem(f.profile.path, "1", 0, 9));
    }

    // ---- Colour edits, swatches, top and bottom ---------------------------------------

    void numberEdits()
    {
        PanelFixture f(0);
        f.profile.addItem(0, 1, QColor(10, 40, 70));
        f.panel.setLedSelMode(0, 1, 0);
        f.panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.panel));
        QSignalSpy changed(&f.panel, &ColorWheelTool::sigLightConfigHaveChanged);
        auto *green = part<QLineEdit>(f.panel, "lineEdit_G");

        // 300 pasted over 40 after clicking in: refused, the colour stays.
        QTest::mouseClick(green, Qt::LeftButton);
        green->selectAll();
        // insert() replaces the selected 40 in one step, as a paste does. Refusing the result has
        // to bring the old text back, not leave the edit empty.
        green->insert(QStringLiteral("300"));
        QCOMPARE(green->text(), QStringLiteral("40"));
        QCOMPARE(f.panel.topColor(), QColor(10, 40, 70));
        QCOMPARE(changed.count(), 0);

        // 040 means 40: no update, and the edit shows 40 again.
        green->setText(QStringLiteral("040"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(green->text(), QStringLiteral("40"));

        // Typed into an emptied edit: 3 and 30 apply, 300 is refused.
        green->selectAll();
        // Emptying the edit first lets the digits arrive one by one, so each shorter number is a
        // complete value of its own.
        QTest::keyClick(green, Qt::Key_Delete);
        QTest::keyClicks(green, QStringLiteral("300"));
        QCOMPARE(green->text(), QStringLiteral("30"));
        // Only green moved; red 10 and blue 70 come from the stored item and must survive the
        // edits.
        QCOMPARE(f.panel.topColor(), QColor(10, 30, 70));
        QCOMPARE(f.panel.getColorInfoData().ledModeG, 30);
        // The number of announcements is left open here; what matters is that each one made is a
        // colour change, kind 0.
        for (const QList<QVariant> &args : changed)
            QCOMPARE(args.at(0).toInt(), 0);
    }

    // A swatch pick updates even when it matches the target; switching to
    // the bottom colour shows it and writes nothing.
    void swatchAndBottomColour()
    {
        PanelFixture f(0);
        f.profile.addItem(0, 1, QColor(255, 0, 0));
        f.panel.setLedSelMode(0, 1, 0);
        QSignalSpy changed(&f.panel, &ColorWheelTool::sigLightConfigHaveChanged);
        auto *grid = part<BasicColorArea>(f.panel, "widget_BasicColor");
        // Emitting the grid's signal stands in for a click on a swatch. The colour equals the
        // current top colour, and the pick must be announced all the same.
        emit grid->colorItemSelcSignal(QColor(255, 0, 0));
        QCOMPARE(changed.count(), 1);
        emit grid->colorItemSelcSignal(QColor(0, 0, 255));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(f.panel.getColorInfoData().ledModeB, 255);

        // From here on picks go to the bottom colour, target 1. The edits show 0,0,0 because
        // addItem() left that colour at its default, and the count stays at 2.
        part<QPushButton>(f.panel, "pushButton_afterColor")->click();
        QCOMPARE(f.panel.colorTarget(), 1);
        QCOMPARE(f.edits(), QStringLiteral("0,0,0"));
        QCOMPARE(changed.count(), 2);
        emit grid->colorItemSelcSignal(QColor(0, 255, 0));
        // Green goes to the bottom colour while the blue picked earlier stays on top. The file
        // still has the original red until OK writes both colours together.
        QCOMPARE(f.panel.getColorInfoData().ledBgG, 255);
        QCOMPARE(f.panel.getColorInfoData().ledModeB, 255);
        QCOMPARE(f.profile.item(0, 1).ledModeB, 0);
        part<QPushButton>(f.panel, "pushButton_OK")->click();
        QCOMPARE(f.profile.item(0, 1).ledBgG, 255);
        QCOMPARE(f.profile.item(0, 1).ledModeB, 255);
    }

    // User swatches come from the profile (bad slots left out), and adding
    // and deleting one keeps the profile's list.
    void userSwatchesFollowTheProfile()
    {
        // PanelFixture is not used, because the colours have to be in the file before setProfile()
        // loads them.
        ProfileFixture profile;
        profile.store.addCustomColor(profile.path, "1", 2, 1, 1, 2, 3, 128);
        profile.store.addCustomColor(profile.path, "1", 2, 1, 9, 9, 9, 128);
        profile.store.addCustomColor(profile.path, "1", 12, 1, 9, 9, 9, 128);
        ColorWheelTool panel;
        panel.setProfile(profile.path, &profile.store, 1);
        auto *grid = part<BasicColorArea>(panel, "widget_BasicColor");
        // Two entries claim slot 2 and the first one wins, so 1, 2, 3 is shown and not 9, 9, 9.
        // The entry for slot 12 has no place in the grid.
        QCOMPARE(grid->userColorItem(2)->color(), QColor(1, 2, 3));

        panel.setLedSelMode(0, 1, 0);
        // The loaded default is pure red, so changing red to 200 makes 200, 0, 0 the colour that
        // sigAddColor() puts in slot 5.
        part<QLineEdit>(panel, "lineEdit_R")->setText(QStringLiteral("200"));
        emit grid->sigAddColor(5);
        QCOMPARE(grid->userColorItem(5)->color(), QColor(200, 0, 0));
        QList<CustomColorInfo> stored;
        profile.store.getCustomColorList(profile.path, "1", stored);
        // The three entries added at the start, including the two the grid left out, plus the new
        // one make 4. Adding a colour must not drop entries that cannot be shown.
        QCOMPARE(stored.size(), 4);
        QCOMPARE(stored.last().index, 5);
        QCOMPARE(stored.last().colorR, 200);
        QCOMPARE(stored.last().transparentNum, 128);

        emit grid->sigDeleteColor(5);
        stored.clear();
        profile.store.getCustomColorList(profile.path, "1", stored);
        // Deleting slot 5 takes out just that entry, and the repeated and out-of-range ones are
        // still kept.
        QCOMPARE(stored.size(), 3);

        // Empties the grid's user slots, so slot 2 has no item afterwards.
        panel.resetUserColors();
        QVERIFY(!grid->userColorItem(2));
    }

    // OK on the keyboard's side zone: the side request, light1's effect in
    // use, then success; Cancel names the zone.
    void okAndCancelOnSideZone()
    {
        PanelFixture f(0);
        // Without the tab selected, changes to the side light would be ignored, as
        // liveUpdatesGuarded() shows.
        f.panel.setSideLightSelected(true);
        f.panel.setLedSelMode(1, 3, 0);
        QSignalSpy side(&f.panel, &ColorWheelTool::sigSendSetSideColorData);
        QSignalSpy keyboard(&f.panel, &ColorWheelTool::sigSendSetKeyboardColorData);
        QSignalSpy success(&f.panel, &ColorWheelTool::sigSetLightEffectSuccessful);
        QSignalSpy cancel(&f.panel, &ColorWheelTool::sigLightCancelSettings);
        part<QPushButton>(f.panel, "pushButton_OK")->click();
        QCOMPARE(side.count(), 1);
        // The side zone must send its own request and not the keyboard's as well.
        QCOMPARE(keyboard.count(), 0);
        QCOMPARE(success.count(), 1);
        QCOMPARE(f.profile.store.getLightUsingIndex(f.profile.path, "1", 1), 3);
        QVERIFY(f.profile.store.hasLightItem(f.profile.path, "1", 1, 3));
        part<QPushButton>(f.panel, "pushButton_Cancel")->click();
        QCOMPARE(cancel.count(), 1);
        // The signal carries the zone whose settings were cancelled, here 1.
        QCOMPARE(cancel.last().at(0).toInt(), 1);
    }

    // A zone the device does not have is only recorded: OK does nothing.
    void zoneOutsideDevice()
    {
        PanelFixture f(0);
        // A keyboard has zones 0 and 1 in these tests; 2 is the mouse's logo. Saving must neither
        // report success nor leave an item for that zone in the file.
        f.panel.setLedSelMode(2, 1, 0);
        QSignalSpy success(&f.panel, &ColorWheelTool::sigSetLightEffectSuccessful);
        f.panel.saveLightEffect();
        QCOMPARE(success.count(), 0);
        QVERIFY(!f.profile.store.hasLightItem(f.profile.path, "1", 2, 1));
    }

    // Before the device reports maxima a zone's sliders have position 0 only.
    void slidersBeforeMaxima()
    {
        // The panel is built by hand, because PanelFixture would set the maxima whose absence is
        // tested.
        ProfileFixture profile;
        ColorWheelTool panel;
        panel.setProfile(profile.path, &profile.store, 1);
        panel.setLedSelMode(0, 1, 0);
        QCOMPARE(part<SliderToolArea>(panel, "brightnessSlider")->maximum(), 0);
        QCOMPARE(part<SliderToolArea>(panel, "speedSlider")->maximum(), 0);
    }

    void logoCaptionFollowsLanguage()
    {
        DKeyConfigFunctionPage page;
        auto *logo = page.findChild<QRadioButton *>(QStringLiteral("radioButton_LogoAllLight"));
        QVERIFY(logo);
        // Pins the source text first, so that the prefix found later is known to come from the
        // translator.
        QCOMPARE(logo->text(), QStringLiteral("Logo Overall light"));

        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // The page sets its texts again here, so the translator has to be installed at this
        // moment.
        page.updataAllUI();
        // Removed before the comparison, because a failing QCOMPARE returns from the function at
        // once and would skip the removal.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(logo->text(), QStringLiteral("T:Logo Overall light"));
    }
};

QTEST_MAIN(TestLightPanel)
#include "tst_lightpanel.moc"
