// The mouse light page: the LED dots made from the layout file, in file
// order, and how a dot paints; the zone selector's zone and link buttons in
// every link state and from every current zone, with their signals and the
// link states written to the profile; reading the link states; the
// selector disabled while the light is off.

#include "ddatamanager.h"
#include "dmouselightpage.h"
#include "mouselightbuttoncustom.h"
#include "scratch.h"
#include "xmlinterface.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

enum Action { ClickAround, ClickScroll, ClickLogo, ClickLinkScroll, ClickLinkLogo };
const char *const kActionNames[] = {"Around", "Scroll", "Logo", "link Scroll", "link Logo"};
const char *const kButtonNames[] = {"toolButton_AroundType", "toolButton_ScrollType", "toolButton_LogoType",
                                    "pushButton_LinkScroll", "pushButton_LinkLogo"};

// What the selector shows: the check marks of Around, Scroll, Logo and of
// the two link buttons, the current zone and the two link states.
struct Selector
{
    QList<bool> checked{true, false, false, false, false};
    int zone = 0;
    int scroll = 0;
    int logo = 0;
    int zoneSignal = -1; // the last zone signal, -1 for none
};

// The selector's rules, written from the user's side: which zones the
// chosen effect reaches, and how linking moves the choice.
void clickZone(Selector &s, int zone)
{
    const bool both = s.scroll == 1 && s.logo == 1;
    if (zone == 0)
        s.checked = {true, s.scroll == 1, s.logo == 1, s.checked[3], s.checked[4]};
    else if (zone == 1)
        s.checked = {s.scroll == 1, true, both, s.checked[3], s.checked[4]};
    else
        s.checked = {s.logo == 1, both, true, s.checked[3], s.checked[4]};
    s.zone = zone;
    s.zoneSignal = zone;
}

// Linking zone `mine` (1 Scroll, 2 Logo); `other` is the other one.
void clickLink(Selector &s, int mine)
{
    const int other = 3 - mine;
    int &status = mine == 1 ? s.scroll : s.logo;
    const int otherStatus = mine == 1 ? s.logo : s.scroll;
    const int link = mine == 1 ? 3 : 4;
    status = s.checked[link] ? 0 : 1; // the click toggles the button
    if (status == 1) {
        if (s.zone == other) {
            clickZone(s, other);
        } else {
            s.checked[0] = s.checked[mine] = true;
            clickZone(s, 0);
        }
        s.checked[link] = true;
        if (otherStatus == 1)
            s.checked[other] = true;
        return;
    }
    s.checked[mine] = false;
    s.checked[link] = false;
    if (otherStatus != 1) {
        if (!s.checked[other]) {
            s.zone = 0;
            s.checked[0] = true;
        } else {
            s.zone = other;
        }
    }
}

QString writeProfile(xmlInterface &store, const QString &folder, int scroll, int logo)
{
    const QString path = folder + QStringLiteral("/profile.xml");
    store.createXmlFile(path);
    store.addConfig(path, "1", "Profile 1", "", "", 1);
    store.addConfig(path, "2", "Profile 2", "", "", 1);
    for (const char *key : {"1", "2"})
        for (int zone = 0; zone < 3; ++zone)
            store.setLightUsingIndex(path, key, zone, 1);
    store.setLightLinkStatus(path, "1", 1, scroll);
    store.setLightLinkStatus(path, "1", 2, logo);
    return path;
}

QAbstractButton *button(DMouseLightPage &page, int i)
{
    return page.findChild<QAbstractButton *>(QLatin1String(kButtonNames[i]));
}

QList<bool> checkedOf(DMouseLightPage &page)
{
    QList<bool> checked;
    for (int i = 0; i < 5; ++i)
        checked << button(page, i)->isChecked();
    return checked;
}

QList<int> intsOf(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &args : spy)
        values << args.at(0).toInt();
    return values;
}

} // namespace

class TestMouseLightPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DDataManager::getInstance()->loadThemeColors(0);
    }

    // One dot per LED entry, in file order, at its place and size, with its
    // LED number and state; made by loadMouseInfo, once per load.
    void dotsFromLayout()
    {
        DMouseLightPage page(QStringLiteral("MalvenRGB"));
        QVERIFY(page.getLightButtons().isEmpty());
        page.loadMouseInfo(QStringLiteral("MalvenRGB"));
        page.loadMouseInfo(QStringLiteral("MalvenRGB"));
        const QList<mouseLightButtonCustom *> dots = page.getLightButtons();
        QCOMPARE(dots.size(), 18);
        QCOMPARE(page.findChildren<mouseLightButtonCustom *>().size(), 18);
        const QRect lit[8] = {{294, 149, 10, 10}, {302, 182, 10, 10}, {329, 205, 10, 10}, {364, 205, 10, 10},
                              {387, 182, 10, 10}, {347, 156, 10, 10}, {396, 149, 10, 10}, {346, 47, 10, 10}};
        for (int i = 0; i < 18; ++i) {
            mouseLightButtonCustom *dot = dots.at(i);
            QCOMPARE(dot->parentWidget(), &page);
            QCOMPARE(dot->index(), i + 1);
            QCOMPARE(dot->getValidStatus(), i < 8 ? 1 : 0);
            QCOMPARE(dot->geometry(), i < 8 ? lit[i] : QRect(-1, -1, 0, 0));
            QCOMPARE(dot->buttonPos(), i < 8 ? lit[i].topLeft() : QPoint(-1, -1));
        }

        // Without a layout file: no dots.
        page.loadMouseInfo(QStringLiteral("NoSuchMouse"));
        QVERIFY(page.getLightButtons().isEmpty());
        QVERIFY(page.findChildren<mouseLightButtonCustom *>().isEmpty());
    }

    // A dot paints its colour at the centre, fading out: clear at the rim's
    // corners.
    void dotPaintsGlow()
    {
        mouseLightButtonCustom dot;
        dot.setButtonSize(10, 10);
        QCOMPARE(dot.color(), QColor(0, 255, 0, 200));
        dot.setColor(QColor(255, 0, 0));
        QImage image(10, 10, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        dot.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        const QColor centre = image.pixelColor(5, 5);
        QVERIFY2(centre.alpha() > 200 && centre.red() > 200 && centre.green() < 40, qPrintable(centre.name(QColor::HexArgb)));
        QVERIFY(image.pixelColor(5, 1).alpha() < centre.alpha());
        for (const QPoint &corner : {QPoint(0, 0), QPoint(9, 0), QPoint(0, 9), QPoint(9, 9)})
            QVERIFY(image.pixelColor(corner).alpha() < 16);
    }

    // Every zone and link button, in every link state, from every current
    // zone: the check marks, the zone, the signals and the stored states.
    void selector_data()
    {
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("logo");
        QTest::addColumn<int>("fromZone");
        QTest::addColumn<int>("action");
        for (int scroll = 0; scroll < 2; ++scroll)
            for (int logo = 0; logo < 2; ++logo)
                for (int zone = 0; zone < 3; ++zone)
                    for (int action = ClickAround; action <= ClickLinkLogo; ++action)
                        QTest::addRow("links %d%d, zone %d, %s", scroll, logo, zone, kActionNames[action])
                            << scroll << logo << zone << action;
    }
    void selector()
    {
        QFETCH(int, scroll);
        QFETCH(int, logo);
        QFETCH(int, fromZone);
        QFETCH(int, action);
        testsupport::ScratchDir dir(QStringLiteral("mouselight"));
        xmlInterface store;
        const QString path = writeProfile(store, dir.path(), scroll, logo);
        DMouseLightPage page(QStringLiteral("MalvenRGB"));
        page.setXmlInfo(path, &store);
        page.setProfileIndex(1);
        page.loadLinkStatus();

        Selector expected;
        expected.scroll = scroll;
        expected.logo = logo;
        expected.checked = {true, scroll == 1, logo == 1, scroll == 1, logo == 1};
        QCOMPARE(checkedOf(page), expected.checked);
        button(page, fromZone)->click();
        clickZone(expected, fromZone);
        QCOMPARE(checkedOf(page), expected.checked);
        QCOMPARE(page.currentZone(), fromZone);

        QSignalSpy zoneSpy(&page, &DMouseLightPage::sigSelectMouseLightType);
        QSignalSpy scrollSpy(&page, &DMouseLightPage::sigScrollLinkStatus);
        QSignalSpy logoSpy(&page, &DMouseLightPage::sigLogoLinkStatus);
        expected.zoneSignal = -1;
        button(page, action)->click();
        if (action <= ClickLogo)
            clickZone(expected, action);
        else
            clickLink(expected, action == ClickLinkScroll ? 1 : 2);

        QCOMPARE(checkedOf(page), expected.checked);
        QCOMPARE(page.currentZone(), expected.zone);
        QCOMPARE(intsOf(zoneSpy), expected.zoneSignal < 0 ? QList<int>() : QList<int>{expected.zoneSignal});
        QCOMPARE(intsOf(scrollSpy), action == ClickLinkScroll ? QList<int>{expected.scroll} : QList<int>());
        QCOMPARE(intsOf(logoSpy), action == ClickLinkLogo ? QList<int>{expected.logo} : QList<int>());
        QCOMPARE(page.scrollLinkStatus(), expected.scroll);
        QCOMPARE(page.logoLinkStatus(), expected.logo);
        // Written to light1 and light2 of the current profile only.
        QCOMPARE(store.getLightLinkStatus(path, "1", 1), expected.scroll);
        QCOMPARE(store.getLightLinkStatus(path, "1", 2), expected.logo);
        QCOMPARE(store.getLightLinkStatus(path, "2", 1), 0);
        QCOMPARE(store.getLightLinkStatus(path, "2", 2), 0);
    }

    // Reading the link states shows them and emits both link signals; the
    // zone stays and no zone signal goes.
    void loadLinkStatus_data()
    {
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("logo");
        for (int scroll = 0; scroll < 2; ++scroll)
            for (int logo = 0; logo < 2; ++logo)
                QTest::addRow("links %d%d", scroll, logo) << scroll << logo;
    }
    void loadLinkStatus()
    {
        QFETCH(int, scroll);
        QFETCH(int, logo);
        testsupport::ScratchDir dir(QStringLiteral("mouselight"));
        xmlInterface store;
        const QString path = writeProfile(store, dir.path(), scroll, logo);
        DMouseLightPage page(QStringLiteral("MalvenRGB"));
        page.setXmlInfo(path, &store);
        page.setProfileIndex(2);
        page.loadLinkStatus();
        button(page, 2)->click();
        QCOMPARE(page.currentZone(), 2);

        QSignalSpy zoneSpy(&page, &DMouseLightPage::sigSelectMouseLightType);
        QSignalSpy scrollSpy(&page, &DMouseLightPage::sigScrollLinkStatus);
        QSignalSpy logoSpy(&page, &DMouseLightPage::sigLogoLinkStatus);
        page.setProfileIndex(1);
        page.loadLinkStatus();
        QCOMPARE(intsOf(scrollSpy), QList<int>{scroll});
        QCOMPARE(intsOf(logoSpy), QList<int>{logo});
        QCOMPARE(zoneSpy.count(), 0);
        QCOMPARE(page.currentZone(), 2);
        QCOMPARE(checkedOf(page).mid(0, 1), QList<bool>{true});
        QCOMPARE(checkedOf(page).mid(3), (QList<bool>{scroll == 1, logo == 1}));
        QCOMPARE(button(page, 1)->isChecked(), scroll == 1);

        // Without a profile file the states read 0.
        page.setXmlInfo(dir.path() + QStringLiteral("/missing.xml"), &store);
        scrollSpy.clear();
        page.loadLinkStatus();
        QCOMPARE(intsOf(scrollSpy), QList<int>{0});
        QCOMPARE(page.logoLinkStatus(), 0);
    }

    // The picture beside the program through a path-safe model name, its
    // url quoted; a name that names no file shows none.
    void pictureFrame_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("file"); // empty: no picture
        QTest::newRow("shipped") << "MalvenRGB" << "Keyboard_MalvenRGB.png";
        QTest::newRow("a path in the name") << "../x) y" << "Keyboard____x__y.png";
        QTest::newRow("empty name") << "" << "";
    }
    void pictureFrame()
    {
        QFETCH(QString, model);
        QFETCH(QString, file);
        DMouseLightPage page(model);
        QWidget *frame = page.findChild<QWidget *>(QStringLiteral("frame_Mouse"));
        QVERIFY(frame);
        if (file.isEmpty()) {
            QCOMPARE(frame->styleSheet(), QString());
            return;
        }
        QCOMPARE(frame->styleSheet(), QStringLiteral("border-image: url(\"%1/images/hidImages/%2\");")
                                          .arg(DDataManager::getAppDirPath(), file));
    }

    // While the light is off the zone selector is disabled.
    void lightOffDisablesSelector()
    {
        DMouseLightPage page(QStringLiteral("MalvenRGB"));
        QWidget *selector = page.findChild<QWidget *>(QStringLiteral("frame_4"));
        QVERIFY(selector);
        QVERIFY(selector->isEnabled());
        page.setLightTypeSelectDisabled(1);
        QVERIFY(!selector->isEnabled());
        QVERIFY(page.isLightTypeSelectDisabled());
        QVERIFY(!button(page, 0)->isEnabled());
        page.setLightTypeSelectDisabled(0);
        QVERIFY(selector->isEnabled());
        QVERIFY(button(page, 3)->isEnabled());
    }
};

QTEST_MAIN(TestMouseLightPage)
#include "tst_mouselightpage.moc"
