// The on-board widgets: the key view's hover card, the configuration and
// layout menus, the help panel.
#include "arrowwidget.h"
#include "ddatamanager.h"
#include "donboardpage.h"
#include "onboardexplaindia.h"
#include "onboardprofilemenutoolwidget.h"
#include "softkeyboardbutcustom.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPointer>
#include <QtTest>

namespace {

// Four keys: A, Fn, Logo and Esc.
const char kLayout[] = R"({"Keyboard":{"specialEnterKey":0},"EveryKeyInfo_Row01":[
    {"PosX":0,"PosY":0,"Width":30,"Height":30,"Dec":4,"Character":"A"},
    {"PosX":40,"PosY":0,"Width":30,"Height":30,"Dec":-10,"Character":"Fn"},
    {"PosX":80,"PosY":0,"Width":30,"Height":30,"Dec":765,"Character":"Logo"},
    {"PosX":120,"PosY":0,"Width":30,"Height":30,"Dec":41,"Character":"Esc"},
    {"PosX":-1,"PosY":-1,"Width":0,"Height":0,"Dec":0,"Character":"-"}]})";

// Searches the whole tree below the menu by object name. An unknown name gives null, and the
// callers use the result unchecked, so a renamed label crashes the test instead of failing it.
QLabel *label(QWidget *menu, const char *name)
{
    return menu->findChild<QLabel *>(QLatin1String(name));
}

// Sends a left-button event of the given type, so a press can be sent as well as a release.
// sendEvent delivers before it returns: the event may live on the stack, and callers can check the
// effects at once.
void release(QWidget *target, QEvent::Type type = QEvent::MouseButtonRelease)
{
    QMouseEvent event(type, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

// The hover and click tests load kLayout into a DOnboardPage and drive its keys through their own
// signals, with no real pointer. The menu and help panel tests build their widget alone.
class TestOnboardWidgets : public QObject
{
    Q_OBJECT

    // The view of a model with the four keys; the hover card of a key.
    static void hover(DOnboardPage &view, int key)
    {
        // The key must be in the loaded layout, as value() gives null for one that is not.
        emit view.getKeyButtonMap().value(key)->sigCustomButMouseEnter();
    }

private slots:
    void initTestCase() { DDataManager::getInstance()->loadThemeColors(0); }

    // hoverCard runs once for each row. QFETCH looks the columns up by name, so names and types
    // must match on both sides.
    void hoverCard_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("highlighted");
        QTest::newRow("remap") << "BalmunRGB" << 4 << 0 << "B" << "Remap key" << "B" << false;
        // The caption holds quotes around the macro name; the card shows it without them.
        QTest::newRow("macro") << "BalmunRGB" << 4 << 1 << "\"M1\"" << "Macro" << "M1" << false;
        QTest::newRow("kb light") << "BalmunRGB" << 4 << 21 << "Brightness +" << "KB light" << "Brightness +" << false;
        QTest::newRow("side light") << "BalmunRGB" << 4 << 33 << "Red" << "Atmosphere light" << "Red" << false;
        // Type -1 stands for a key with nothing assigned: the card says "Default" and "Empty",
        // highlighted.
        QTest::newRow("none") << "BalmunRGB" << 4 << -1 << "" << "Default" << "Empty" << true;
        QTest::newRow("Fn") << "BalmunRGB" << -10 << 0 << "Fn" << "Remap key" << "Cannot be remapped" << true;
        QTest::newRow("Logo") << "BalmunRGB" << 765 << -1 << "" << "Default" << "Cannot be remapped" << true;
        QTest::newRow("Esc elsewhere") << "BalmunRGB" << 41 << 0 << "Esc" << "Remap key" << "Esc" << false;
        // Same key and assignment as the row above. Only the model differs, and it alone makes Esc
        // fixed.
        QTest::newRow("Esc BalsarRGB") << "BalsarRGB" << 41 << 0 << "Esc" << "Remap key" << "Cannot be remapped"
                                       << true;
    }
    void hoverCard()
    {
        QFETCH(QString, model);
        QFETCH(int, key);
        QFETCH(int, type);
        QFETCH(QString, caption);
        QFETCH(QString, typeText);
        QFETCH(QString, value);
        QFETCH(bool, highlighted);
        DOnboardPage view;
        view.setDeviceModel(model, 0); // the model's layout, replaced below
        view.parseKeyboardInfo(kLayout);
        // Five, not four: the last entry of kLayout, with no size and a position of -1, is counted
        // too.
        QCOMPARE(view.getKeyButtonList().size(), 5);
        view.getKeyButtonMap().value(key)->setAssignedKey(type, 1, caption);
        hover(view, key);
        onboardKeyboardKeyTool *tool = view.hoverTool();
        QVERIFY(tool);
        QCOMPARE(tool->typeText(), typeText);
        QCOMPARE(tool->valueText(), value);
        // Takes the last label in the card's object tree as the one with the value, so a label
        // added after it would break this check. The 245 grey is the normal colour; a highlighted
        // value must not have it.
        const QString sheet = tool->findChildren<QLabel *>().last()->styleSheet();
        QCOMPARE(sheet.contains(QStringLiteral("245, 245, 245")), !highlighted);
        emit view.getKeyButtonMap().value(key)->sigCustomButMouseLeave();
        QVERIFY(!view.hoverBubble());
    }

    // A long value is cut at 140 pixels of its label's font; one card at a
    // time: a second enter deletes the first.
    void longValueElidedOneCardAtATime()
    {
        DOnboardPage view;
        view.parseKeyboardInfo(kLayout);
        view.getKeyButtonMap().value(4)->setAssignedKey(1, 1, QString(60, QLatin1Char('W')));
        hover(view, 4);
        // The QPointer turns null when the card is destroyed, so its end can be checked without
        // touching freed memory.
        QPointer<ArrowWidget> first = view.hoverBubble();
        QVERIFY(view.hoverTool()->isValueElided());
        QVERIFY(view.hoverTool()->valueText().endsWith(QChar(0x2026)));
        hover(view, -10);
        // No event loop has run since the second enter, so the first card must be deleted at once;
        // a deleteLater would still be pending here.
        QVERIFY(!first);
        QVERIFY(!view.hoverTool()->isValueElided());
    }

    // The key font comes from the resources into the font database.
    void keyFont()
    {
        const QString family = DOnboardPage::keyFontFamily();
        QVERIFY(!family.isEmpty());
        QVERIFY(QFontDatabase().families().contains(family));
        // Asking a second time must give the same family.
        QCOMPARE(DOnboardPage::keyFontFamily(), family);
    }

    // Fn gives no right click; Logo and (on BalsarRGB) Esc pass it on.
    void rightClicks()
    {
        DOnboardPage view;
        // This model is chosen because Esc is fixed on it, which gives three fixed keys to
        // compare.
        view.setDeviceModel(QStringLiteral("BalsarRGB"), 0);
        view.parseKeyboardInfo(kLayout);
        QSignalSpy right(&view, &DOnboardPage::sigKeyboardMouseRightKeyClicked);
        QSignalSpy picked(&view, &DOnboardPage::sigKeyboardClicked);
        for (int key : {-10, 765, 41}) {
            SoftKeyboardButCustom *button = view.getKeyButtonMap().value(key);
            // Emitting the button's signal tests only what the view does with it; click() below
            // then acts as the left click.
            emit button->sigButtonMouseRightKeyClicked(key, button->getKeyCharacter());
            button->click();
        }
        // Two of three: 765 and 41 are passed on, -10 is not. The left clicks on these keys pick
        // nothing.
        QCOMPARE(right.count(), 2);
        QCOMPARE(picked.count(), 0);
    }

    void menuItems_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QStringList>("shown");
        const QStringList config{"Create New", "Export", "Import", "Delete", "Modify Name"};
        QTest::newRow("configuration") << 1 << 1 << 3 << config;
        // With deviceType 3 the layout menu gains "FN". Menu type 2, in the short rows, drops
        // "Mac" and "Dvorak" whatever the device type.
        QTest::newRow("layout type 3") << 2 << 0 << 3 << QStringList{"QWERTY", "Mac", "Dvorak", "FN", "Clean layer"};
        QTest::newRow("layout other") << 2 << 0 << 1 << QStringList{"QWERTY", "Mac", "Dvorak", "Clean layer"};
        QTest::newRow("short type 3") << 2 << 2 << 3 << QStringList{"QWERTY", "FN", "Clean layer"};
        QTest::newRow("short other") << 2 << 2 << 1 << QStringList{"QWERTY", "Clean layer"};
    }
    void menuItems()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(int, deviceType);
        QFETCH(QStringList, shown);
        onboardProfileMenuToolWidget menu(kind);
        menu.setMenuType(type);
        menu.setFnVisible(deviceType);
        // Child widgets count as visible only once their window is shown, so without this the list
        // would stay empty.
        menu.show();
        QStringList visible;
        // The labels come in object tree order, not by their place on screen, and the comparison
        // depends on that order.
        for (QLabel *item : menu.findChildren<QLabel *>()) {
            if (item->isVisible())
                visible << item->text();
        }
        QCOMPARE(visible, shown);
    }

    // A choice is made on release: the menu closes first, then the item's
    // signal.
    void choiceOnRelease()
    {
        onboardProfileMenuToolWidget menu(1);
        // Both handlers append to one list, which keeps the order between the two signals;
        // separate spies would give only their counts.
        QStringList order;
        connect(&menu, &onboardProfileMenuToolWidget::sigCloseMenuWidow, [&] { order << "close"; });
        connect(&menu, &onboardProfileMenuToolWidget::sigProfileDelete, [&] { order << "delete"; });
        release(label(&menu, "label_Delete"), QEvent::MouseButtonPress);
        QVERIFY(order.isEmpty());
        release(label(&menu, "label_Delete"));
        QCOMPARE(order, (QStringList{"close", "delete"}));
    }

    // The help panel: APP mode, on-board editing and the three layers, in
    // that order, at its fixed size.
    void helpPanel()
    {
        onboardExplainDia panel;
        // The panel has not been shown yet, so the size must already be set by its constructor.
        QCOMPARE(panel.size(), QSize(430, 470));
        QStringList titles;
        for (const char *name : {"label_Title01", "label_Title02", "label_Title03"})
            titles << label(&panel, name)->text();
        QCOMPARE(titles, (QStringList{"APP mode:", "Onboard Editor:", "Layers:"}));
        QCOMPARE(label(&panel, "label_9")->text(), QStringLiteral("FN Layer \u2013 Factory Preset FN functions."));
        QCOMPARE(label(&panel, "label_10")->text(), QStringLiteral("FN1 Layer \u2013 Can be customized."));
    }
};

// Supplies main with a QApplication, which must exist before a widget is built. The moc file is
// included below because the test class is declared in this source file.
QTEST_MAIN(TestOnboardWidgets)
#include "tst_onboardwidgets.moc"
