// The home page: filling a device card, the card list, the page's choice
// between cards and tip, its theme and language refresh, the default
// settings' link column and company line, the QR bubbles, and the device
// texts kept out of paths, style sheets and markup.

#include "arrowwidget.h"
#include "ddatamanager.h"
#include "dhomedevicelistitem.h"
#include "dhomedevicelistwidget.h"
#include "dhomepage.h"
#include "flowlayout.h"
#include "qrcodeshowtool.h"
#include "scratch.h"
#include "usersettings.h"
#include "waiting.h"
#include "widgetpixels.h"
#include "xmlrecords.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

// Set in the copy of this test that runs from a program folder with blanks
// and brackets in its name.
const char kChildVariable[] = "QARVIX_HOME_PICTURE_CHILD";
// The parent run names its red picture after this model and the copied program fills its card with
// it, so both must build the same file name: Keyboard_OddFolderRGB.png.
const char kChildModel[] = "OddFolderRGB";

// Builds one entry of the device list. Vendor, product id, maker and product text are the same for
// each record, so the tests tell cards apart by path, model name and type alone. In the rows
// below, type 0 stands for keyboards and 1 for mice.
hidStructInfo record(const QByteArray &path, const QByteArray &name, int type)
{
    hidStructInfo info;
    info.vid = 0x0416;
    info.pid = 0xB23C;
    setFixedText(info.hidPath, path.constData());
    setFixedText(info.manufacturer, "Maker");
    setFixedText(info.product, "Product");
    setFixedText(info.hidName, name.constData());
    info.type = type;
    return info;
}

// Makes count entries with distinct paths, alternating keyboard and mouse: devices(3) gives
// hidraw0 as BalmunRGB type 0, hidraw1 as MalvenRGB type 1 and hidraw2 as BalmunRGB type 0. None
// is named "Dongle", so the whole list counts as connected devices. A count of 0 gives an empty
// list.
QList<hidStructInfo> devices(int count)
{
    QList<hidStructInfo> list;
    for (int i = 0; i < count; ++i)
        list << record("/dev/hidraw" + QByteArray::number(i), i % 2 ? "MalvenRGB" : "BalmunRGB", i % 2);
    return list;
}

// Reads the cards from the flow layout and not from the list's children, so the result is in
// layout order and holds just what the layout still manages. A layout entry that is no device card
// would come out as a null pointer.
QList<DHomeDeviceListItem *> cardsOf(DHomeDeviceListWidget *list)
{
    QList<DHomeDeviceListItem *> cards;
    for (int i = 0; i < list->flowLayout()->count(); ++i)
        cards << qobject_cast<DHomeDeviceListItem *>(list->flowLayout()->itemAt(i)->widget());
    return cards;
}

// Calls each pointer without a check, so the list must hold no null card. The order is kept, which
// lets the tests compare against the order of the device list.
QStringList pathsOf(const QList<DHomeDeviceListItem *> &cards)
{
    QStringList paths;
    for (DHomeDeviceListItem *card : cards)
        paths << card->getHidPath();
    return paths;
}

// Looks through the whole tree below parent, not just its direct children. A wrong name or type
// ends the test program through qFatal, which is why callers use the result without a null check.
// A base class matches too, such as QWidget for a frame.
template<class T>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Takes the addresses the page opens instead of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // The handlers are registered for the whole process, so for as long as a catcher lives, http
    // and https addresses opened through QDesktopServices land in its list. Create it before the
    // first click that is to be recorded.
    UrlCatcher()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    }
    // QDesktopServices keeps a pointer to the handler object, so it must be taken out before the
    // object goes; otherwise the next opened address would call a destroyed catcher.
    ~UrlCatcher() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    // Addresses in the order they were opened, with repeats kept, so a test can compare both the
    // order and the number of openings.
    QStringList opened;
public slots:
    // QDesktopServices finds this method by the name "open" given at registration, not through the
    // compiler. It has to stay a slot taking one QUrl, and a rename needs the strings in the
    // constructor changed too.
    void open(const QUrl &url) { opened << url.toString(); }
};

// A widget that counts the mouse events its children pass up.
class Holder : public QWidget
{
public:
    // Qt hands a mouse event that a child ignores on to its parent. With a page inside a Holder, a
    // count of zero therefore shows that the page or one of its children accepted the event.
    int moves = 0;
    int presses = 0;
protected:
    void mouseMoveEvent(QMouseEvent *) override { ++moves; }
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// An INI file of default settings with the given lines.
QString writeDefaults(const QString &folder, const QByteArray &text)
{
    // The folder must exist already. An earlier defaults.ini in it is overwritten, and the file is
    // closed when the QFile goes out of scope, so the text is on disk before the caller gets the
    // path.
    const QString path = folder + QStringLiteral("/defaults.ini");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(text);
    return path;
}

// The addresses differ from one another, so a button wired to the wrong key shows up in the
// comparison. The "hidden" row reuses this text and turns both showStatus lines to false by
// replacing them.
const QByteArray kAllShown = "[HomeLinkFrame]\nshowStatus=true\n[MainPageCompanyLinkFrame]\nshowStatus=true\n"
                             "[Web]\nWebUrl=https://web.example.org/\n[Jd]\nJdUrl=https://one.example.net/\n"
                             "[TaoBao]\nTaoBaoUrl=https://two.example.net/\n"
                             "[MainPageCompanyLink]\nComLink=https://company.example.org/\n"
                             "[MainPageCompanyLinkEN]\nComLink=https://company.example.org/en/\n";

// A page whose default settings show the link column and the company line,
// at a size where everything fits.
std::unique_ptr<DHomePage> pageWithLinks()
{
    // The scratch folder and the settings object are local and gone once the page is returned. The
    // page must therefore take what it needs from them in its constructor; a reference kept to the
    // settings would dangle when a test clicks a link later.
    testsupport::ScratchDir scratch(QStringLiteral("defaults"));
    const DefaultSettings defaults(writeDefaults(scratch.path(), kAllShown));
    auto page = std::make_unique<DHomePage>(defaults, nullptr);
    page->resize(1400, 900);
    return page;
}

} // namespace

// The cases share the state of the DDataManager singleton: the two name maps and the loaded theme.
// Some cases change it, so init() sets it back before the next one, and the cases don't depend on
// their order.
class TestHomePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // ---- the card
    void cardFilling_data();
    void cardFilling();
    void cardPicture();
    void cardPictureInOddProgramFolder();
    void deviceTextsArePlainText();
    void anyButtonSendsThePath_data();
    void anyButtonSendsThePath();

    // ---- the card list
    void cardsFollowTheList();
    void secondUpdateDestroysTheFirstCards();
    void emptyListRemovesEveryCard();

    // ---- the page
    void cardsOrTip_data();
    void cardsOrTip();
    void noDeviceKeepsTheOldCards();
    void onlyTheSlotStoresTheList();
    void themeChangeRebuildsEveryCard();
    void linksFromTheDefaultSettings_data();
    void linksFromTheDefaultSettings();
    void linkButtonsInAColumn();
    void companyLinkOpensTheStoredAddress();
    void languageRefreshRebuildsCompanyLinks();
    void qrBubbleOverItsButton();
    void mouseMovesStayOnThePage();
    void framesDrawNoLines();

private:
    // Filled once in initTestCase() and handed to the data manager again by init(). Both maps use
    // the model name as key.
    QMap<QString, QString> m_productNames;
    QMap<QString, QString> m_likeNames;
};

void TestHomePage::initTestCase()
{
    DDataManager *data = DDataManager::getInstance();
    data->loadThemeColors(0);
    // BormetRGB is listed with empty names on purpose: it must behave like a model that isn't
    // listed, with no product label and the model name shown as device name.
    m_productNames = {{"BalmunRGB", "Qarvix K87"}, {"MalvenRGB", "Qarvix M1"}, {"BormetRGB", ""}};
    m_likeNames = {{"BalmunRGB", "My Balmun"}, {"MalvenRGB", "My Malven"}, {"BormetRGB", ""}};
}

void TestHomePage::init()
{
    // Qt Test calls this before each test function and again before each data row. It undoes the
    // replaced product names of deviceTextsArePlainText() and a theme left over when
    // themeChangeRebuildsEveryCard() stops halfway.
    DDataManager *data = DDataManager::getInstance();
    data->setProductNameMap(m_productNames);
    data->setLikeNameMap(m_likeNames);
    data->loadThemeColors(0);
}

// ---- the card ------------------------------------------------------------------

void TestHomePage::cardFilling_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("type");
    // 0: the picture grows with the card (at least 300 wide).
    QTest::addColumn<int>("pictureWidth");
    QTest::addColumn<QString>("productName"); // empty: the label is hidden
    QTest::addColumn<QString>("shownName");

    // The first three rows use models from the name maps; the later ones are in neither map, so
    // they expect a hidden product label and the model name itself as shown name.
    QTest::newRow("keyboard of the list") << "BalmunRGB" << 0 << 0 << "Qarvix K87" << "My Balmun";
    QTest::newRow("mouse of the list") << "MalvenRGB" << 1 << 80 << "Qarvix M1" << "My Malven";
    QTest::newRow("empty names in the list") << "BormetRGB" << 0 << 0 << "" << "BormetRGB";
    // BalsarRGB comes back below as type 1 and type 2. The width of 155 belongs to name and type
    // together: as a mouse the same name gets 80, and as another kind it gets the growing picture.
    QTest::newRow("keypad 155") << "BalsarRGB" << 0 << 155 << "" << "BalsarRGB";
    QTest::newRow("small keyboard 90") << "BulpinRGB" << 0 << 90 << "" << "BulpinRGB";
    QTest::newRow("small keyboard BT 90") << "DambryBTRGB" << 0 << 90 << "" << "DambryBTRGB";
    QTest::newRow("wide keyboard 305") << "DaraskBTRGB" << 0 << 305 << "" << "DaraskBTRGB";
    QTest::newRow("mouse named like a keypad") << "BalsarRGB" << 1 << 80 << "" << "BalsarRGB";
    QTest::newRow("mouse named like a wide keyboard") << "DaraskBTRGB" << 1 << 80 << "" << "DaraskBTRGB";
    QTest::newRow("unknown mouse") << "NoSuchMouse" << 1 << 80 << "" << "NoSuchMouse";
    QTest::newRow("other kind") << "BalsarRGB" << 2 << 0 << "" << "BalsarRGB";
    // Model names are matched with their exact case, so "balsarrgb" does not get the 155 of
    // BalsarRGB and falls back to the growing picture.
    QTest::newRow("similar name, other case") << "balsarrgb" << 0 << 0 << "" << "balsarrgb";
}

void TestHomePage::cardFilling()
{
    QFETCH(QString, model);
    QFETCH(int, type);
    QFETCH(int, pictureWidth);
    QFETCH(QString, productName);
    QFETCH(QString, shownName);

    DHomeDeviceListItem card;
    card.setDeviceInfo(1, 2, QStringLiteral("/dev/hidraw7"), QStringLiteral("Maker"), QStringLiteral("Product"),
                       model, type);
    QCOMPARE(card.getHidPath(), QStringLiteral("/dev/hidraw7"));

    auto *picture = child<QFrame>(&card, "frame_DeviceLogo");
    // A fixed width means that minimum and maximum are equal, for example 80 and 80 for a mouse. A
    // growing picture has a minimum of 300 and Qt's largest widget size as maximum, which means no
    // upper limit.
    if (pictureWidth > 0) {
        QCOMPARE(picture->minimumWidth(), pictureWidth);
        QCOMPARE(picture->maximumWidth(), pictureWidth);
    } else {
        QCOMPARE(picture->minimumWidth(), 300);
        QCOMPARE(picture->maximumWidth(), QWIDGETSIZE_MAX);
    }

    auto *product = child<QLabel>(&card, "label_ProductName");
    auto *name = child<QLabel>(&card, "label_DeviceName");
    // The card is never shown here, so isVisible() would be false for both labels. isHidden()
    // tells whether the label itself was hidden explicitly.
    QCOMPARE(product->isHidden(), productName.isEmpty());
    if (!productName.isEmpty()) {
        QCOMPARE(product->text(), productName);
        QCOMPARE(product->font().pointSize(), 14);
    }
    QCOMPARE(name->text(), shownName);
    QCOMPARE(name->font().pointSize(), 14);
}

void TestHomePage::cardPicture()
{
    // The card looks for its pictures below the program's folder, so the shipped picture has to
    // lie beside the test program. The check on the next lines tells a missing picture apart from
    // a card that doesn't show it.
    const QString folder = DDataManager::getAppDirPath() + QStringLiteral("/images/hidImages/");
    const QString shipped = folder + QStringLiteral("Keyboard_BalmunRGB.png");
    QVERIFY2(QFile::exists(shipped), qPrintable(shipped));

    DHomeDeviceListItem card;
    auto *picture = child<QFrame>(&card, "frame_DeviceLogo");
    // The form's placeholder goes with the first filling, also when the
    // model has no picture.
    QVERIFY(picture->styleSheet().contains(QLatin1String("Keyboard_Gameing")));
    // These three fillings without a picture come before the one with a picture, and the first has
    // to clear the placeholder. An empty sheet is expected each time, not a sheet that names a
    // file which isn't there.
    card.setDeviceInfo(0, 0, QStringLiteral("p"), QString(), QString(), QStringLiteral("NoSuchModelRGB"), 0);
    QCOMPARE(picture->styleSheet(), QString());
    // A model name is made path-safe: no folder outside hidImages.
    card.setDeviceInfo(0, 0, QStringLiteral("p"), QString(), QString(), QStringLiteral("../../Keyboard_BalmunRGB"), 0);
    QCOMPARE(picture->styleSheet(), QString());
    card.setDeviceInfo(0, 0, QStringLiteral("p"), QString(), QString(), QString(), 0);
    QCOMPARE(picture->styleSheet(), QString());

    // The shipped picture, quoted, painted over the frame.
    card.setDeviceInfo(0, 0, QStringLiteral("p"), QString(), QString(), QStringLiteral("BalmunRGB"), 0);
    QCOMPARE(picture->styleSheet(), DHomeDeviceListItem::pictureStyleSheet(QStringLiteral("frame_DeviceLogo"), shipped));
    QVERIFY(picture->styleSheet().contains(QLatin1Char('"') + shipped + QLatin1Char('"')));
    // The size is the one the card list gives its cards. Rendering needs real geometry, as the
    // picture frame's place on the card is read just below.
    card.setFixedSize(460, 210);
    const QImage image = testsupport::render(&card);
    // The frame may sit inside other frames of the card, so its corner is mapped to card
    // coordinates before pixels of the card's image are read.
    const QRect area(picture->mapTo(&card, QPoint(0, 0)), picture->size());
    int painted = 0;
    // Takes every seventh pixel along the middle row and asks for more than half of them to be
    // painted. With a frame 300 wide that is 43 samples, and 300 / 14 = 21, so at least 22 must be
    // painted. Transparent margins in the picture are thus allowed.
    for (int x = area.left(); x <= area.right(); x += 7)
        painted += testsupport::painted(image.pixel(x, area.center().y())) ? 1 : 0;
    QVERIFY2(painted > area.width() / 14, qPrintable(QString::number(painted)));
}

void TestHomePage::cardPictureInOddProgramFolder()
{
    // A copy of this test in a folder whose name has blanks and brackets,
    // with a red picture beside it, checks that the card paints it.
    testsupport::ScratchDir scratch(QStringLiteral("oddfolder"));
    QVERIFY(scratch.isValid());
    // Blanks, brackets, semicolon and braces all mean something in a style sheet. If the picture's
    // path went in without quotes, one of them could end the address or the rule early and the
    // card would stay without its picture.
    const QString folder = scratch.path() + QStringLiteral("/Program Files (x86) [1]; {a}");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/images/hidImages")));
    // The program itself is copied because pictures are looked up relative to the running
    // program's folder. Starting the original from another working directory would still find the
    // original folder.
    const QString copy = folder + QStringLiteral("/tst_homepage");
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QVERIFY(QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner));
    // One plain colour makes the child's check independent of scaling and position: whichever part
    // of the picture covers the middle of the frame, the pixel there is red.
    QImage red(60, 20, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0));
    QVERIFY(red.save(folder + QStringLiteral("/images/hidImages/Keyboard_") + QLatin1String(kChildModel)
                     + QStringLiteral(".png")));

    QProcess child;
    // The child starts from the full environment of this process, so platform and library settings
    // reach it too. The added variable makes main() run pictureChild() instead of the test cases,
    // which also keeps the copy from starting further copies.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // The child's messages on stderr go straight to this test's output, so the reason for a
    // failure can be read there and not just an exit code of 1.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(copy, QStringList());
    // False when the child did not start or is still running after 60 seconds. The exit code is
    // compared after the exit status, since it has no meaning for a crashed process.
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

void TestHomePage::deviceTextsArePlainText()
{
    // A device may name itself in markup; the device list's texts are shown
    // as typed too.
    const QString markup = QStringLiteral("<b>Bold</b><img src=x>");
    // Replaces the whole product map, not just one entry; init() brings the usual names back
    // before the next case. The key is markup as well, so the lookup must use the model name
    // unchanged.
    DDataManager::getInstance()->setProductNameMap({{QStringLiteral("<i>Model</i>"), QStringLiteral("<u>P</u>")}});
    DHomeDeviceListItem card;
    card.setDeviceInfo(0, 0, QStringLiteral("p"), QString(), QString(), markup, 0);
    auto *name = child<QLabel>(&card, "label_DeviceName");
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QCOMPARE(name->text(), markup);

    // The second filling goes through the product map, so it covers the product label, which
    // stayed unchecked for the first name because the map has no entry for it.
    card.setDeviceInfo(0, 0, QStringLiteral("p"), QString(), QString(), QStringLiteral("<i>Model</i>"), 0);
    auto *product = child<QLabel>(&card, "label_ProductName");
    QCOMPARE(product->textFormat(), Qt::PlainText);
    QCOMPARE(product->text(), QStringLiteral("<u>P</u>"));
    QVERIFY(!product->isHidden());
}

void TestHomePage::anyButtonSendsThePath_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestHomePage::anyButtonSendsThePath()
{
    QFETCH(int, button);
    // The page sits in a Holder so that a press which the card lets through is counted there.
    // Without such a parent it would vanish unnoticed.
    Holder holder;
    DHomePage page(&holder);
    QSignalSpy pressed(&page, &DHomePage::sigHomePage);
    page.onHidDeviceListUpdateHome(devices(2));
    const QList<DHomeDeviceListItem *> cards = cardsOf(page.deviceListWidget());
    QCOMPARE(cards.size(), 2);

    // On the card and on its labels: the press ends at the card.
    QTest::mousePress(cards[1], Qt::MouseButton(button), Qt::NoModifier, QPoint(20, 20));
    // The label doesn't handle the press itself, so Qt passes it up to the card. The second signal
    // must carry hidraw0, the path of the card that owns the label, and not that of the card
    // pressed before.
    QTest::mousePress(child<QLabel>(cards[0], "label_DeviceName"), Qt::MouseButton(button), Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(pressed[0][0].toString(), QStringLiteral("/dev/hidraw1"));
    QCOMPARE(pressed[1][0].toString(), QStringLiteral("/dev/hidraw0"));
    QCOMPARE(holder.presses, 0);
}

// ---- the card list ---------------------------------------------------------------

void TestHomePage::cardsFollowTheList()
{
    DHomeDeviceListWidget list;
    QSignalSpy clicked(&list, &DHomeDeviceListWidget::sigHidStructInfoListWidget);
    // Two entries differ just in case: "Dongle" gets a hidden card, "dongle" a visible one. The
    // hidden card still takes its place in the list, so the index of a card equals the index of
    // its device.
    list.updateDeviceList({record("/a", "BalmunRGB", 0), record("/dongle", "Dongle", 0), record("/b", "MalvenRGB", 1),
                           record("/c", "dongle", 0)});
    const QList<DHomeDeviceListItem *> cards = cardsOf(&list);
    QCOMPARE(pathsOf(cards), (QStringList{"/a", "/dongle", "/b", "/c"}));
    for (DHomeDeviceListItem *card : cards) {
        QCOMPARE(card->size(), QSize(460, 210));
        QCOMPARE(card->parentWidget(), &list);
        // Only the exact name "Dongle" is a receiver without its keyboard.
        QCOMPARE(card->isHidden(), card->getHidPath() == QLatin1String("/dongle"));
    }
    QCOMPARE(cards[2]->getType(), 1);

    QTest::mousePress(cards[2], Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked[0][0].toString(), QStringLiteral("/b"));

    // The flow: cards side by side while they fit, in list order.
    list.resize(960, 500);
    // The list is never shown, so no layout pass comes by itself. Setting the geometry directly
    // places the cards at once.
    list.flowLayout()->setGeometry(list.rect());
    // Two cards of 460 take 920 of the 960 pixels, and a third would need 1380. That /b shares the
    // first row with /a shows that the hidden card between them takes no room, and /c moves to the
    // next row.
    QCOMPARE(cards[0]->y(), cards[2]->y());
    QVERIFY(cards[0]->x() < cards[2]->x());
    QVERIFY(cards[3]->y() > cards[0]->y());
}

void TestHomePage::secondUpdateDestroysTheFirstCards()
{
    DHomeDeviceListWidget list;
    list.updateDeviceList(devices(3));
    // QPointer turns null by itself when its card is destroyed, so the old cards can be watched
    // without reading freed memory.
    QList<QPointer<DHomeDeviceListItem>> first;
    for (DHomeDeviceListItem *card : cardsOf(&list))
        first << card;

    list.updateDeviceList(devices(3));
    const QList<DHomeDeviceListItem *> second = cardsOf(&list);
    QCOMPARE(pathsOf(second), (QStringList{"/dev/hidraw0", "/dev/hidraw1", "/dev/hidraw2"}));
    // Out of the list and out of sight at once, destroyed by the event loop.
    for (const QPointer<DHomeDeviceListItem> &card : qAsConst(first)) {
        // Straight after the update the old cards must still exist, because their deletion is left
        // to the event loop. They have no parent any more, so the list's destructor wouldn't
        // delete them either.
        QVERIFY(card);
        QVERIFY(!second.contains(card.data()));
        QVERIFY(!card->parentWidget());
        QVERIFY(!card->isVisible());
    }
    // Runs the event loop until the old cards are gone, and fails if that takes too long. A plain
    // QVERIFY would look before the deferred deletion had a chance to run.
    QTRY_VERIFY(std::all_of(first.cbegin(), first.cend(), [](const auto &card) { return card.isNull(); }));
    QCOMPARE(list.findChildren<DHomeDeviceListItem *>().size(), 3);
}

void TestHomePage::emptyListRemovesEveryCard()
{
    DHomeDeviceListWidget list;
    list.updateDeviceList(devices(4));
    list.updateDeviceList({});
    QCOMPARE(list.flowLayout()->count(), 0);
    QTRY_COMPARE(list.findChildren<DHomeDeviceListItem *>().size(), 0);
    // Clearing a list that is already empty must do no harm and leave the layout empty.
    list.clearDeviceList();
    QCOMPARE(list.flowLayout()->count(), 0);
}

// ---- the page -------------------------------------------------------------------------

void TestHomePage::cardsOrTip_data()
{
    QTest::addColumn<QList<hidStructInfo>>("list");
    QTest::addColumn<bool>("tip");
    QTest::addColumn<bool>("topAndBottom");
    QTest::addColumn<bool>("leftAndRight");

    const hidStructInfo keyboard = record("/k", "BalmunRGB", 0);
    const hidStructInfo mouse = record("/m", "MalvenRGB", 1);
    const hidStructInfo receiver = record("/r", "Dongle", 0);
    // The columns follow the number of entries not named exactly "Dongle": 0 gives the tip, 1
    // shows all four spacer frames, 2 keeps top and bottom, and 3 or more hides all four. In the
    // tip rows the last two values are not looked at.
    QTest::newRow("empty") << QList<hidStructInfo>{} << true << true << true;
    QTest::newRow("receivers only") << QList<hidStructInfo>{receiver, receiver} << true << true << true;
    QTest::newRow("one") << QList<hidStructInfo>{keyboard} << false << true << true;
    QTest::newRow("one and a receiver") << QList<hidStructInfo>{receiver, keyboard} << false << true << true;
    QTest::newRow("two") << QList<hidStructInfo>{keyboard, mouse} << false << true << false;
    QTest::newRow("other case counts") << QList<hidStructInfo>{keyboard, record("/d", "dongle", 0)} << false << true
                                       << false;
    QTest::newRow("three") << QList<hidStructInfo>{keyboard, mouse, keyboard} << false << false << false;
    QTest::newRow("ten") << devices(10) << false << false << false;
}

void TestHomePage::cardsOrTip()
{
    QFETCH(QList<hidStructInfo>, list);
    QFETCH(bool, tip);
    QFETCH(bool, topAndBottom);
    QFETCH(bool, leftAndRight);

    DHomePage page;
    page.onHidDeviceListUpdateHome(list);
    QCOMPARE(page.isShowingTip(), tip);
    QCOMPARE(child<QStackedWidget>(&page, "stackedWidget")->currentWidget()->objectName(),
             QString(tip ? "page_TipShow" : "page_DeviceListShow"));
    if (tip) {
        // Nothing was handed to the cards.
        QCOMPARE(page.deviceListWidget()->flowLayout()->count(), 0);
        return;
    }
    // The page is not shown, so the frames' own hidden flags are read. isVisible() would be false
    // for all of them.
    QCOMPARE(!child<QFrame>(&page, "frame_Top")->isHidden(), topAndBottom);
    QCOMPARE(!child<QFrame>(&page, "frame_Bottom")->isHidden(), topAndBottom);
    QCOMPARE(!child<QFrame>(&page, "frame_Left")->isHidden(), leftAndRight);
    QCOMPARE(!child<QFrame>(&page, "frame_Right")->isHidden(), leftAndRight);
    // Every entry gets its card, receivers' hidden.
    QCOMPARE(page.deviceListWidget()->flowLayout()->count(), list.size());
}

void TestHomePage::noDeviceKeepsTheOldCards()
{
    DHomePage page;
    page.onHidDeviceListUpdateHome(devices(2));
    const QList<DHomeDeviceListItem *> cards = cardsOf(page.deviceListWidget());
    // A list with nothing but receivers switches to the tip without touching the cards. The
    // comparison below is by pointer, so cards rebuilt with the same paths would fail it.
    page.onHidDeviceListUpdateHome({record("/r", "Dongle", 0)});
    QVERIFY(page.isShowingTip());
    QCOMPARE(cardsOf(page.deviceListWidget()), cards);
    page.onHidDeviceListUpdateHome({});
    QVERIFY(page.isShowingTip());
    QCOMPARE(cardsOf(page.deviceListWidget()), cards);

    // The next device list builds new cards.
    page.onHidDeviceListUpdateHome(devices(1));
    QVERIFY(!page.isShowingTip());
    QCOMPARE(pathsOf(cardsOf(page.deviceListWidget())), QStringList{"/dev/hidraw0"});
}

void TestHomePage::onlyTheSlotStoresTheList()
{
    DHomePage page;
    // The signal reaches the slot that stores the list and shows it. updateDeviceList() below
    // shows three cards but leaves the stored list at one, and so the theme refresh goes back to
    // hidraw0 alone.
    emit page.sigHidDeviceListUpdateHome(devices(1));
    QCOMPARE(cardsOf(page.deviceListWidget()).size(), 1);
    page.updateDeviceList(devices(3));
    QCOMPARE(cardsOf(page.deviceListWidget()).size(), 3);
    // The theme refresh shows the stored list again.
    page.updateTheme();
    QCOMPARE(pathsOf(cardsOf(page.deviceListWidget())), QStringList{"/dev/hidraw0"});

    // The tip is shown for the empty list, yet the stored list still has one device. The theme
    // refresh reads that one and leaves the tip again.
    page.updateDeviceList({});
    QVERIFY(page.isShowingTip());
    page.updateTheme();
    QVERIFY(!page.isShowingTip());
}

void TestHomePage::themeChangeRebuildsEveryCard()
{
    DDataManager *data = DDataManager::getInstance();
    DHomePage page;
    page.onHidDeviceListUpdateHome(devices(3));
    page.updateTheme();

    // Starts away from theme 0, which is loaded already, so each round really changes the theme,
    // and ends on 0 so that the default is back afterwards.
    for (int theme : {1, 2, 3, 4, 0}) {
        QList<QPointer<DHomeDeviceListItem>> before;
        for (DHomeDeviceListItem *card : cardsOf(page.deviceListWidget()))
            before << card;
        // The colours have to be loaded before updateTheme(), as the page takes them from the data
        // manager when it rebuilds its cards. The other way round it would show the theme before.
        data->loadThemeColors(theme);
        const ThemeColors colors = data->getThemeColors();
        page.updateTheme();

        const QList<DHomeDeviceListItem *> cards = cardsOf(page.deviceListWidget());
        QCOMPARE(cards.size(), 3);
        for (DHomeDeviceListItem *card : cards) {
            QVERIFY(!before.contains(card));
            // The card's body in the theme's colour.
            card->setFixedSize(460, 210);
            const QImage image = testsupport::render(card);
            // The card is 460 x 210, so this point lies in the middle of its width and 18 pixels
            // above its lower end.
            const QRgb body = image.pixel(230, 192);
            QVERIFY2(testsupport::near(body, themeColor(colors.HomeDeviceItemBgColor), 4),
                     qPrintable(QStringLiteral("theme %1: %2").arg(theme).arg(QString(testsupport::describe(body)))));
            QVERIFY(child<QFrame>(card, "frame_3")->styleSheet().contains(colors.HomeDeviceItemNameTextColor));
        }
        QVERIFY(child<QFrame>(&page, "frame")->styleSheet().contains(colors.HomeBgColor));
        QVERIFY(child<QLabel>(&page, "label_Tip")->styleSheet().contains(colors.TextCheckedColor));
        QCOMPARE(child<QLabel>(&page, "label_Tip")->font().pointSize(), 22);
        // Waiting inside the loop makes sure that the old cards of one round are gone before the
        // next begins, so they don't pile up over the five themes.
        QTRY_VERIFY(std::all_of(before.cbegin(), before.cend(), [](const auto &card) { return card.isNull(); }));
    }
}

void TestHomePage::linksFromTheDefaultSettings_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("addresses"); // web, first shop, second shop

    QTest::newRow("keys present") << kAllShown << true
                                  << QStringList{"https://web.example.org/", "https://one.example.net/",
                                                 "https://two.example.net/"};
    // With no keys at all both frames stay hidden, but the buttons still have addresses to open;
    // the two shops share one fallback address.
    QTest::newRow("keys absent") << QByteArray() << false
                                 << QStringList{"https://www.example.com/", "https://shop.example.com/",
                                                "https://shop.example.com/"};
    QTest::newRow("shown, addresses absent")
        << QByteArray("[HomeLinkFrame]\nshowStatus=true\n[MainPageCompanyLinkFrame]\nshowStatus=true\n") << true
        << QStringList{"https://www.example.com/", "https://shop.example.com/", "https://shop.example.com/"};
    // replace() changes both showStatus lines of the copy and leaves the addresses alone. The row
    // shows that addresses are read also when the column that uses them is hidden.
    QTest::newRow("hidden, addresses present")
        << QByteArray(kAllShown).replace("showStatus=true", "showStatus=false") << false
        << QStringList{"https://web.example.org/", "https://one.example.net/", "https://two.example.net/"};
}

void TestHomePage::linksFromTheDefaultSettings()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, shown);
    QFETCH(QStringList, addresses);

    testsupport::ScratchDir scratch(QStringLiteral("defaults"));
    const DefaultSettings defaults(writeDefaults(scratch.path(), ini));
    DHomePage page(defaults, nullptr);
    QCOMPARE(!child<QFrame>(&page, "frame_Link")->isHidden(), shown);
    QCOMPARE(!child<QFrame>(&page, "frame_4")->isHidden(), shown);
    QVERIFY(child<QLabel>(&page, "label_CompanyLink_EN")->isHidden());

    UrlCatcher catcher;
    // The order of the names must match the addresses column: web, first shop, second shop.
    // click() works on a button in a hidden frame too, so the hidden rows run through the same
    // loop.
    for (const char *name : {"pushButton_Qarvix", "pushButton_JD", "pushButton_TaoBao"}) {
        auto *button = child<QPushButton>(&page, name);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        button->click();
    }
    QCOMPARE(catcher.opened, addresses);

    // The shipped defaults keep both hidden.
    DHomePage shipped;
    QVERIFY(child<QFrame>(&shipped, "frame_Link")->isHidden());
    QVERIFY(child<QFrame>(&shipped, "frame_4")->isHidden());
}

void TestHomePage::linkButtonsInAColumn()
{
    const auto shown = pageWithLinks();
    DHomePage &page = *shown;
    page.show();
    // Positions are settled once the window is laid out, so the buttons are measured after it is
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    int lastTop = -1;
    for (const char *name :
         {"pushButton_Qarvix", "pushButton_JD", "pushButton_TaoBao", "pushButton_WeChatPublic", "pushButton_WeiBo"}) {
        auto *button = child<QPushButton>(&page, name);
        QCOMPARE(button->size(), QSize(75, 75));
        const int top = button->mapTo(&page, QPoint(0, 0)).y();
        // A button of 75 and a gap of 60 make a step of 135 from one top edge to the next. The
        // first button has none before it, which the start value of -1 marks.
        if (lastTop >= 0)
            QCOMPARE(top - lastTop, 75 + 60);
        lastTop = top;
    }
    // The column's left edge in the theme's colour, and nothing else drawn
    // round it.
    page.updateTheme();
    const QImage image = page.grab().toImage();
    auto *column = child<QFrame>(&page, "frame_Link");
    const QPoint topLeft = column->mapTo(&page, QPoint(0, 0));
    const QColor edge = themeColor(DDataManager::getInstance()->getThemeColors().HomeScrollBarBgColor);
    const QColor background = themeColor(DDataManager::getInstance()->getThemeColors().HomeBgColor);
    // One pixel inside the left side, at half height, has to show the edge colour. The second
    // point, 5 to the right and 3 down from the corner, has to show plain background, so a wider
    // edge or a border along the top would be noticed.
    const QRgb onEdge = image.pixel(topLeft + QPoint(1, column->height() / 2));
    const QRgb beside = image.pixel(topLeft + QPoint(5, 3));
    QVERIFY2(testsupport::near(onEdge, edge, 4), testsupport::describe(onEdge));
    QVERIFY2(testsupport::near(beside, background, 4), testsupport::describe(beside));
}

void TestHomePage::companyLinkOpensTheStoredAddress()
{
    const auto built = pageWithLinks();
    DHomePage &page = *built;
    auto *label = child<QLabel>(&page, "label_CompanyLink");
    auto *labelEn = child<QLabel>(&page, "label_CompanyLink_EN");
    QCOMPARE(label->textFormat(), Qt::RichText);
    // The link carries the address between two bars after the word Company. This is the form the
    // label shows; which address is opened does not depend on it, as the activations below check.
    QVERIFY(label->text().contains(QLatin1String("href=\"Company|https://company.example.org/|\"")));
    QVERIFY(label->text().contains(DDataManager::getInstance()->getThemeColors().TextCheckedColor));
    QVERIFY(labelEn->text().contains(QLatin1String("https://company.example.org/en/")));
    QVERIFY(label->alignment() & Qt::AlignHCenter);

    UrlCatcher catcher;
    // Three activations with a foreign address, a script and an empty text must open the stored
    // addresses, two of the first label and one of the English one. The text that comes with the
    // signal must not decide what is opened.
    emit label->linkActivated(QStringLiteral("Company|https://elsewhere.example.com/|"));
    emit label->linkActivated(QStringLiteral("javascript:alert(1)"));
    emit labelEn->linkActivated(QString());
    QCOMPARE(catcher.opened, (QStringList{"https://company.example.org/", "https://company.example.org/",
                                          "https://company.example.org/en/"}));
}

void TestHomePage::languageRefreshRebuildsCompanyLinks()
{
    // Also while the line is hidden; the labels stay as they were shown.
    DHomePage page;
    // This page is built without settings of its own, so the link is expected to use the fallback
    // address.
    auto *label = child<QLabel>(&page, "label_CompanyLink");
    // Rebuilds the link texts but must not change what is visible: the line's frame and the
    // English label are still hidden afterwards.
    page.updataAllUI();
    QVERIFY(label->text().contains(QLatin1String("<a href=\"Company|https://www.example.com/|\"")));
    QVERIFY(child<QFrame>(&page, "frame_4")->isHidden());
    QVERIFY(child<QLabel>(&page, "label_CompanyLink_EN")->isHidden());
    QCOMPARE(child<QLabel>(&page, "label_Tip")->text(), QStringLiteral("Device not connected"));

    UrlCatcher catcher;
    // Opening must still work after the refresh, and just once. If the refresh connected the label
    // a second time, the catcher would hold the address twice.
    emit label->linkActivated(QStringLiteral("x"));
    QCOMPARE(catcher.opened, QStringList{"https://www.example.com/"});
}

void TestHomePage::qrBubbleOverItsButton()
{
    const auto shown = pageWithLinks();
    DHomePage &page = *shown;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(!page.qrBubble());

    // Null at the start and set to the bubble of the round before at the end of each round, so it
    // shows whether that bubble was destroyed.
    QPointer<ArrowWidget> previous;
    // The last button comes twice in a row, which covers a second click on the same button: it has
    // to build a new bubble too, not keep or hide the old one.
    for (const auto &[name, picture] : {std::pair<const char *, const char *>{"pushButton_WeChatPublic", "WeChatQR"},
                                        {"pushButton_WeiBo", "WeiBoQR"},
                                        {"pushButton_WeiBo", "WeiBoQR"}}) {
        auto *button = child<QPushButton>(&page, name);
        button->click();
        ArrowWidget *bubble = page.qrBubble();
        QVERIFY(bubble);
        QVERIFY(bubble != previous.data());
        // A new bubble replaces the one before.
        QVERIFY(previous.isNull());
        QVERIFY(bubble->isVisible());
        QCOMPARE(bubble->size(), QSize(200, 200));
        // The bubble's geometry is compared in screen coordinates, so the middle of the button's
        // top edge is mapped to the screen as well.
        const QPoint buttonTopMiddle = button->mapToGlobal(QPoint(button->width() / 2, 0));
        const QRect frame = bubble->geometry();
        // The pointer (from x 93, 15 wide) has its tip at the button's
        // middle; the bubble's bottom edge lies on the button's top edge.
        QCOMPARE(frame.x() + 93 + 7, buttonTopMiddle.x());
        // y plus height is the first row below the bubble. Being equal to the button's top edge
        // means that the two touch without a gap or an overlap.
        QCOMPARE(frame.y() + frame.height(), buttonTopMiddle.y());
        auto *tool = bubble->findChild<QRcodeShowTool *>();
        QVERIFY(tool);
        QCOMPARE(tool->pictureFrame()->size(), QSize(145, 145));
        QVERIFY(tool->pictureFrame()->styleSheet().contains(QLatin1String(picture)));
        previous = bubble;
    }
    // After three clicks a single bubble is left below the page, so the replaced ones were not
    // merely hidden.
    QCOMPARE(page.findChildren<ArrowWidget *>().size(), 1);
}

void TestHomePage::mouseMovesStayOnThePage()
{
    Holder holder;
    // The page belongs to the Holder as its parent and is deleted with it, so there is no delete
    // at the end.
    auto *page = new DHomePage(&holder);
    page->onHidDeviceListUpdateHome(devices(1));
    // value(0) gives a null pointer for an empty list, which the check below reports, where an
    // index would run past the end.
    DHomeDeviceListItem *card = cardsOf(page->deviceListWidget()).value(0);
    QVERIFY(card);
    for (QWidget *target : {static_cast<QWidget *>(page), child<QWidget>(page, "frame_28"),
                            static_cast<QWidget *>(card), child<QWidget>(page, "scrollAreaWidgetContents")}) {
        // A new event for each target, as the accepted flag stays set on an event once delivered.
        // The left button is held because Qt delivers moves without a button just to widgets with
        // mouse tracking.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }
    QCOMPARE(holder.moves, 0);
}

void TestHomePage::framesDrawNoLines()
{
    // The page's frames only lay it out: around the single card, the
    // spacer frames show the page's background, edges included. As in the
    // main window, the page is built in a holder with a style sheet, starts
    // on its tip and takes its theme before it shows; the first device
    // comes later.
    QFrame window;
    // The sheet holds no rule, just a comment, but with it the page is built below a widget that
    // has a style sheet, which can change how frames below it are drawn.
    window.setStyleSheet(QStringLiteral("/* the page fills it */"));
    auto *layout = new QHBoxLayout(&window);
    auto *page = new DHomePage(&window);
    layout->addWidget(page);
    // The order matters here: tip first, then theme, then show, and the device last, so the spacer
    // frames first appear after the window is already on screen.
    page->updateDeviceList({});
    page->updateTheme();
    window.resize(1400, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    page->onHidDeviceListUpdateHome(devices(1));
    // Lets pending layout and paint events run, so that the spacer frames have their final places
    // before the page is grabbed.
    QCoreApplication::processEvents();

    const QImage image = page->grab().toImage();
    const QColor background = themeColor(DDataManager::getInstance()->getThemeColors().HomeBgColor);
    // A single device is the case in which all four spacer frames are shown, so one image is
    // enough to check them together.
    for (const char *name : {"frame_Top", "frame_Left", "frame_Right", "frame_Bottom"}) {
        auto *frame = child<QFrame>(page, name);
        QVERIFY(frame->isVisible());
        const QRect area(frame->mapTo(page, QPoint(0, 0)), frame->size());
        // Two opposite corners lie on all four sides of the frame between them, so a border on one
        // of the sides would colour at least one of them. The middle checks the filling.
        for (const QPoint &point : {area.topLeft(), area.bottomRight(), area.center()}) {
            const QRgb pixel = image.pixel(point);
            QVERIFY2(testsupport::near(pixel, background, 4),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), QString(testsupport::describe(pixel)))));
        }
    }
}

// The copy in the odd program folder: paints a card of the model whose red
// picture lies beside it.
static int pictureChild(int argc, char *argv[])
{
    // Runs instead of the test cases and so needs its own QApplication. Its result becomes the
    // exit code the parent compares: 0 for a painted picture, 1 after a message on stderr.
    QApplication app(argc, argv);
    DDataManager::getInstance()->loadThemeColors(0);
    DHomeDeviceListItem card;
    card.setDeviceInfo(0, 0, QStringLiteral("p"), QString(), QString(), QLatin1String(kChildModel), 0);
    card.setFixedSize(460, 210);
    auto *picture = card.findChild<QFrame *>(QStringLiteral("frame_DeviceLogo"));
    // An empty sheet means the card found no picture file, and the message names the folder it
    // searched. That keeps this failure apart from the one below, where a sheet was set but the
    // picture did not get painted.
    if (!picture || picture->styleSheet().isEmpty()) {
        std::fprintf(stderr, "no picture in %s\n", qPrintable(DDataManager::getAppDirPath()));
        return 1;
    }
    const QImage image = testsupport::render(&card);
    // The middle of the frame is mapped to the card, since the image is one of the whole card.
    const QPoint middle = picture->mapTo(&card, picture->rect().center());
    const QRgb pixel = image.pixel(middle);
    if (!testsupport::near(pixel, QColor(255, 0, 0), 4)) {
        std::fprintf(stderr, "picture not painted: %s\n", testsupport::describe(pixel).constData());
        return 1;
    }
    return 0;
}

int main(int argc, char *argv[])
{
    // Decided before an application object exists, because both ways create their own and Qt
    // allows one at a time. Being set is enough; the variable's value is not read. This branch is
    // also why main() is written out here and not left to a Qt Test macro.
    if (qEnvironmentVariableIsSet(kChildVariable))
        return pictureChild(argc, argv);
    QApplication app(argc, argv);
    TestHomePage test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_homepage.moc"
