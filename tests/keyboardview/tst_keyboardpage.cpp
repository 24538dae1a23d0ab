// The keyboard view built from small layout texts: every grid cell holds a
// button, the ways of choosing keys (single, toggled, dragged), the per-key
// colour, side lights, the hover bubble's life, and the keyboard picture.

#include "arrowwidget.h"
#include "buildupcolorshowarea.h"
#include "ddatamanager.h"
#include "dragshowarea.h"
#include "keyboardbutcustom.h"
#include "keyboardimagepage.h"
#include "keyboardkeytool.h"
#include "keyboardpage.h"
#include "scratch.h"
#include "sidelightbuttoncustom.h"
#include "waiting.h"
#include "widgetpixels.h"
#include "xmlinterface.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <QPicture>
#include <QtTest>

namespace {

// Builds one key object of a layout row. The caption goes into the JSON as it stands, so it must
// not contain quotes or backslashes.
QByteArray keyEntry(int x, int y, int w, int h, int dec, const char *caption)
{
    return QByteArray("{\"PosX\": ") + QByteArray::number(x) + ", \"PosY\": " + QByteArray::number(y)
           + ", \"Width\": " + QByteArray::number(w) + ", \"Height\": " + QByteArray::number(h)
           + ", \"Dec\": " + QByteArray::number(dec) + ", \"qtDec\": 0, \"Character\": \"" + caption + "\"}";
}

// Builds one side light object. A valid value of 0 marks a segment that is read but never shown.
QByteArray sideEntry(int x, int y, int w, int h, int index, int valid)
{
    return QByteArray("{\"PosX\": ") + QByteArray::number(x) + ", \"PosY\": " + QByteArray::number(y)
           + ", \"Width\": " + QByteArray::number(w) + ", \"Height\": " + QByteArray::number(h)
           + ", \"Index\": " + QByteArray::number(index) + ", \"validStatus\": " + QByteArray::number(valid)
           + ", \"isDrawRounded\": 0, \"SidePosition\": 0, \"Mark\": \"0x01\"}";
}

// Gives one named array without a trailing comma; fixture() puts the commas between the rows, so a
// row can be left out without breaking the JSON.
QByteArray row(const char *name, const QList<QByteArray> &entries)
{
    return QByteArray("\"") + name + "\": [" + entries.join(",\n") + "]";
}

// A small keyboard: keys of rows 01 to 03 at 40-pixel steps, rows 04 to 06
// missing (padded by the reader), three side segments (the middle one not a
// real LED) and row 07 with the special key (read for 8-row models only).
// A key's drag test point lies at its file position + (20, 20).
QByteArray fixture(bool sideLights = true, int row4Entries = 0)
{
    QList<QByteArray> parts;
    // The values here are what buildFillsEveryCell() reads back from the view: side lights,
    // onboard support and device type 2.
    parts << QByteArray("\"Keyboard\": {\"KeyboardIntroduction\": \"8Key\", \"sideLightHave\": ")
                 + (sideLights ? "1" : "0")
                 + ", \"supportOnboard\": 1, \"specialEnterKey\": 1, \"showOnboardSelect\": 0,"
                   " \"specialEnterKeyShape\": 1, \"hidDeviceType\": 2, \"sideLightNum\": 3, \"flag\": \"true\"}";
    // The side light row is written even when sideLights is false, so that only the flag above
    // decides whether segments are built.
    parts << row("EveryKeyInfo_Row00", {sideEntry(0, 200, 60, 6, 1, 1), sideEntry(100, 200, 60, 6, 2, 0),
                                        sideEntry(330, 0, 6, 60, 3, 1)});
    // Besides plain keys this row holds the codes with special rules: -10 and 765 are never
    // selectable as single keys, 38, 39 and 41 are refused on BalsarRGB, and 52 gets another
    // caption in layout 91.
    parts << row("EveryKeyInfo_Row01",
                 {keyEntry(0, 0, 34, 38, 41, "Esc"), keyEntry(40, 0, 34, 38, -10, "Fn"),
                  keyEntry(80, 0, 34, 38, 765, "Logo"), keyEntry(120, 0, 34, 38, 4, "A"),
                  keyEntry(160, 0, 34, 38, 5, "B"), keyEntry(200, 0, 34, 38, 38, "K38"),
                  keyEntry(240, 0, 34, 38, 39, "K39"), keyEntry(280, 0, 34, 38, 52, "Quote")});
    parts << row("EveryKeyInfo_Row02", {keyEntry(0, 50, 34, 38, 6, "C"), keyEntry(40, 50, 34, 38, 7, "D"),
                                        keyEntry(80, 50, 60, 80, 40, "Enter")});
    parts << row("EveryKeyInfo_Row03", {keyEntry(0, 100, 34, 38, 252, "Knob")});
    // With the default of 0 the row is missing altogether. Otherwise the codes count up from 1000,
    // so that a code tells the column its key came from.
    if (row4Entries > 0) {
        QList<QByteArray> keys;
        for (int i = 0; i < row4Entries; ++i)
            keys << keyEntry(i * 10, 150, 8, 8, 1000 + i, "R4");
        parts << row("EveryKeyInfo_Row04", keys);
    }
    parts << row("EveryKeyInfo_Row07", {keyEntry(0, 250, 34, 38, 8889, "Special")});
    return "{\n" + parts.join(",\n") + "\n}";
}

// Counts what the view has really created: grid keys, the placeholders of zero size and the extra
// key of an 8-row model.
QList<keyboardButCustom *> allKeys(keyboardPage &view)
{
    return view.findChildren<keyboardButCustom *>(QString(), Qt::FindDirectChildrenOnly);
}

// Hover bubbles are top-level windows and so are searched for in the whole application, hidden
// ones included. A bubble left open by one test would be counted in the next.
QList<ArrowWidget *> bubbles()
{
    QList<ArrowWidget *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *bubble = qobject_cast<ArrowWidget *>(w))
            found << bubble;
    return found;
}

int visibleBubbles()
{
    int n = 0;
    for (ArrowWidget *bubble : bubbles())
        n += bubble->isVisible() ? 1 : 0;
    return n;
}

// Sends the event straight to the widget, wherever the real pointer is. sendEvent() returns after
// the handler has run, so a test can check the outcome on the next line.
void enter(QWidget *widget)
{
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(widget->mapToGlobal(QPoint(1, 1))));
    QCoreApplication::sendEvent(widget, &event);
}

void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// Keeps the order of the list, since the tests also check in which order keys were selected.
QList<int> decsOf(const QList<keyboardButCustom *> &keys)
{
    QList<int> decs;
    for (keyboardButCustom *key : keys)
        decs << key->getKeyDec();
    return decs;
}

} // namespace

// Each test builds its own view, mostly by load() from the text of fixture(), then plays the user
// through click(), dragOver(), enter() and leave(), and reads the result from signals, from the
// buttons or from the screen. Buttons are reached by cell through keyGrid or by code through the
// key map. The DDataManager singleton is the one thing that carries over between tests: the theme
// is loaded into it once, before the first test.
class TestKeyboardPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buildFillsEveryCell();
    void shippedModels_data();
    void shippedModels();
    void longRowIsCut();
    void nothingBuiltWithoutLayout();
    void secondLoadIsRefused();
    void singleSelection_data();
    void singleSelection();
    void singleSelectionMovesAndIgnoresTheCurrentKey();
    void specialKeyOfEightRowModel();
    void toggleOnlyInCustomLightEditMode();
    void drag_data();
    void drag();
    void secondDragClearsTouchedKeys();
    void selectedKeysColor();
    void sideLightVisibility();
    void hoverBubbleLifecycle();
    void hoverCardContent();
    void layout91Captions();
    void colourStrip();
    void keyboardPicture();
    void previewFramesOnScreen();

private:
    // A view of the model (which has no layout file) built from the text.
    void load(keyboardPage &view, const QString &model, const QByteArray &text);
    // Gives null for a code that the layout does not have; the callers use the result unchecked,
    // so they must pass codes from the fixture.
    keyboardButCustom *key(keyboardPage &view, int dec) { return view.getKeyButtonMap().value(dec); }
    void click(keyboardPage &view, int dec, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(key(view, dec), button);
        QTest::mouseRelease(key(view, dec), button);
    }
    // The points are in the drag area's coordinates. No move event is sent in between, so the
    // points of press and release alone define the rectangle.
    void dragOver(keyboardPage &view, QPoint from, QPoint to)
    {
        auto *area = view.findChild<dragShowArea *>();
        QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, to);
    }

    testsupport::ScratchDir m_dir{QStringLiteral("keyboardpage")};
};

void TestKeyboardPage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Loaded once for all tests. hoverCardContent() reads the same theme back to work out the
    // colours and the font it expects.
    DDataManager::getInstance()->loadThemeColors(0);
}

void TestKeyboardPage::load(keyboardPage &view, const QString &model, const QByteArray &text)
{
    // The model name decides the special rules for keys and rows, so it must be known before the
    // text is parsed.
    view.setDeviceModel(model, 0);
    // A view that already has keys refuses a further layout, and the test would then run on the
    // wrong one. A failure here leaves only this helper; the calling test goes on.
    QVERIFY(allKeys(view).isEmpty());
    view.parseKeyboardInfo(text.constData());
}

void TestKeyboardPage::buildFillsEveryCell()
{
    keyboardPage view;
    QSignalSpy loaded(&view, &keyboardPage::sigKeyboardAlreadyLoad);
    load(view, QStringLiteral("FixtureRGB"), fixture());
    QCOMPARE(loaded.count(), 1);

    // A set counts every button once: if two cells shared one button, fewer than 132 (6 rows of
    // 22) would remain.
    QSet<keyboardButCustom *> cells;
    for (int r = 0; r < keyboardPage::kRows; ++r)
        for (int c = 0; c < keyboardPage::kColumns; ++c) {
            keyboardButCustom *k = view.keyGrid[r][c];
            QVERIFY2(k, qPrintable(QStringLiteral("cell %1, %2").arg(r).arg(c)));
            QCOMPARE(k->getRow(), r);
            QCOMPARE(k->getColumn(), c);
            cells.insert(k);
        }
    QCOMPARE(cells.size(), 132);
    // Row 07 is not read for this model: only the grid's buttons exist.
    QCOMPARE(allKeys(view).size(), 132);

    // A is the fourth entry of the first row, so cell 0, 3. The view moves everything by 10
    // pixels: file position (120, 0) becomes (130, 10).
    keyboardButCustom *a = view.keyGrid[0][3];
    QCOMPARE(a->getKeyDec(), 4);
    QCOMPARE(a->getKeyCharacter(), QStringLiteral("A"));
    QCOMPARE(a->geometry(), QRect(130, 10, 34, 38));
    QCOMPARE(QPoint(a->getPosX(), a->getPosY()), QPoint(130, 10));
    // The last cell has no entry in the text and is filled with a button of zero size. All
    // placeholders have code 0, so the key map holds the 8 + 3 + 1 codes of the rows plus one for
    // 0: 13.
    keyboardButCustom *placeholder = view.keyGrid[5][21];
    QCOMPARE(placeholder->geometry(), QRect(9, 9, 0, 0));
    QCOMPARE(placeholder->getKeyDec(), 0);
    QCOMPARE(placeholder->getKeyCharacter(), QStringLiteral("-"));
    // One entry per code: the placeholders share code 0.
    QCOMPARE(view.getKeyButtonMap().size(), 13);

    QVERIFY(view.isSideLightHave());
    QVERIFY(view.isSupportOnboard());
    QCOMPARE(view.getHidDeviceType(), 2);
    // The segment that is not a real LED is in the list as well; it differs only in that it never
    // becomes visible.
    QCOMPARE(view.getSideLightButtons().size(), 3);
    for (sideLightButtonCustom *segment : view.getSideLightButtons())
        QVERIFY(segment->isHidden());
    // The same shift of 10 pixels as for the keys: (330, 0) becomes (340, 10).
    QCOMPARE(view.getSideLightButtons().at(2)->geometry(), QRect(340, 10, 6, 60));
    // The L-shaped Enter is cut to its outline.
    QVERIFY(!key(view, 40)->mask().isEmpty());
    // An ordinary key has an empty mask, which means that its whole rectangle is shown.
    QVERIFY(key(view, 4)->mask().isEmpty());
}

// The numbers are those of the layouts shipped with the program; a change to one of these layout
// files needs a change here.
void TestKeyboardPage::shippedModels_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("realKeys");
    QTest::addColumn<int>("realSegments");
    QTest::newRow("BalmunRGB") << QStringLiteral("BalmunRGB") << 87 << 0;
    QTest::newRow("BormetRGB") << QStringLiteral("BormetRGB") << 99 << 33;
}

void TestKeyboardPage::shippedModels()
{
    QFETCH(QString, model);
    QFETCH(int, realKeys);
    QFETCH(int, realSegments);
    keyboardPage view;
    QSignalSpy loaded(&view, &keyboardPage::sigKeyboardAlreadyLoad);
    // For a model with a layout file this call alone loads and builds the view; no text is parsed
    // by hand.
    view.setDeviceModel(model, realKeys);
    QCOMPARE(loaded.count(), 1);

    int real = 0;
    for (auto &row : view.keyGrid)
        for (keyboardButCustom *k : row) {
            QVERIFY(k);
            // A width of zero tells a placeholder from a real key. With 87 real keys the other 45
            // of the 132 cells are placeholders.
            real += k->width() > 0 ? 1 : 0;
        }
    QCOMPARE(real, realKeys);
    QCOMPARE(allKeys(view).size(), 132);
    QCOMPARE(view.isSideLightHave(), realSegments > 0);
    view.setSideLightVisible(true);
    int shown = 0;
    // The view is never shown, so isVisible() would be false for each segment. isHidden() reports
    // what was set on the segment itself.
    for (sideLightButtonCustom *segment : view.getSideLightButtons())
        shown += segment->isHidden() ? 0 : 1;
    QCOMPARE(shown, realSegments);
}

// Row 04 gets 25 entries for 22 columns: codes 1000 to 1021 fill columns 0 to 21, and 1022 to 1024
// get neither a cell nor a place in the map.
void TestKeyboardPage::longRowIsCut()
{
    keyboardPage view;
    load(view, QStringLiteral("FixtureRGB"), fixture(true, 25));
    QCOMPARE(allKeys(view).size(), 132);
    QCOMPARE(view.keyGrid[3][21]->getKeyDec(), 1021);
    QVERIFY(!view.getKeyButtonMap().contains(1022));
}

// Tries three ways to fail: a model without a layout file, a text that is not JSON, and a null
// pointer. Each leaves the view empty, with null cells in the grid, and without the loaded signal.
void TestKeyboardPage::nothingBuiltWithoutLayout()
{
    keyboardPage view;
    QSignalSpy loaded(&view, &keyboardPage::sigKeyboardAlreadyLoad);
    view.setDeviceModel(QStringLiteral("NoSuchModelRGB"), 87);
    view.parseKeyboardInfo("this is not JSON");
    view.parseKeyboardInfo(nullptr);
    QCOMPARE(loaded.count(), 0);
    QVERIFY(allKeys(view).isEmpty());
    QVERIFY(!view.keyGrid[0][0]);
    // Every operation works on the empty view.
    QSignalSpy colored(&view, &keyboardPage::sigUpdateCustomLight);
    view.setCustomLightEditMode(true);
    view.setSelectedKeysColor(255, 0, 0);
    view.setSideLightVisible(true);
    view.updateTheme();
    view.closeKeyTool();
    // With nothing selected, setting a colour must not report a change of the custom light.
    QCOMPARE(colored.count(), 0);

    // A failed load does not count: the view still takes a layout.
    view.parseKeyboardInfo(fixture().constData());
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(allKeys(view).size(), 132);
}

void TestKeyboardPage::secondLoadIsRefused()
{
    // The buttons already handed to the device page and the light engine
    // must stay valid: a loaded view takes no second layout.
    keyboardPage view;
    QSignalSpy loaded(&view, &keyboardPage::sigKeyboardAlreadyLoad);
    load(view, QStringLiteral("FixtureRGB"), fixture());
    // The map holds the button pointers, so the later comparison shows that the very same objects
    // are still in place and not just keys with equal codes.
    const QMap<int, keyboardButCustom *> before = view.getKeyButtonMap();
    keyboardButCustom *cell = view.keyGrid[0][0];

    // The second text has no side lights, so the side light checks below would notice if only the
    // flags had been taken over from it.
    view.parseKeyboardInfo(fixture(false).constData());
    view.setDeviceModel(QStringLiteral("BalmunRGB"), 87);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(view.getKeyButtonMap(), before);
    QCOMPARE(view.keyGrid[0][0], cell);
    QCOMPARE(allKeys(view).size(), 132);
    QVERIFY(view.isSideLightHave());
    QCOMPARE(view.getSideLightButtons().size(), 3);
}

// -10 and 765 can never become the current key. 38, 39 and 41 are refused on BalsarRGB only, and A
// serves as the counter-check there.
void TestKeyboardPage::singleSelection_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("dec");
    QTest::addColumn<bool>("becomesCurrent");
    const QString other = QStringLiteral("FixtureRGB");
    const QString balsar = QStringLiteral("BalsarRGB");
    QTest::newRow("A") << other << 4 << true;
    QTest::newRow("Fn") << other << -10 << false;
    QTest::newRow("Logo") << other << 765 << false;
    QTest::newRow("38") << other << 38 << true;
    QTest::newRow("Escape") << other << 41 << true;
    QTest::newRow("BalsarRGB 38") << balsar << 38 << false;
    QTest::newRow("BalsarRGB 39") << balsar << 39 << false;
    QTest::newRow("BalsarRGB Escape") << balsar << 41 << false;
    QTest::newRow("BalsarRGB A") << balsar << 4 << true;
}

void TestKeyboardPage::singleSelection()
{
    QFETCH(QString, model);
    QFETCH(int, dec);
    QFETCH(bool, becomesCurrent);
    keyboardPage view;
    load(view, model, fixture());
    QSignalSpy clicked(&view, &keyboardPage::sigKeyboardClicked);

    click(view, dec);
    // A refused key must neither be reported nor look selected; both are checked, since the two
    // could drift apart.
    QCOMPARE(clicked.count(), becomesCurrent ? 1 : 0);
    QCOMPARE(key(view, dec)->isSelected(), becomesCurrent);
    if (becomesCurrent) {
        // The signal carries the key's code first and its caption second.
        QCOMPARE(clicked.at(0).at(0).toInt(), dec);
        QCOMPARE(clicked.at(0).at(1).toString(), key(view, dec)->getKeyCharacter());
    }
}

void TestKeyboardPage::singleSelectionMovesAndIgnoresTheCurrentKey()
{
    keyboardPage view;
    load(view, QStringLiteral("FixtureRGB"), fixture());
    QSignalSpy clicked(&view, &keyboardPage::sigKeyboardClicked);

    click(view, 4);
    // The key is already the current one, so a further click does nothing, with another button
    // too: the count stays at 1.
    click(view, 4, Qt::RightButton);
    QCOMPARE(clicked.count(), 1);

    // Right and middle presses choose keys too; the previous one is let go.
    click(view, 5, Qt::RightButton);
    QCOMPARE(clicked.count(), 2);
    QVERIFY(!key(view, 4)->isSelected());
    QVERIFY(key(view, 5)->isSelected());
    click(view, 6, Qt::MiddleButton);
    QCOMPARE(clicked.count(), 3);
    QCOMPARE(clicked.at(2).at(0).toInt(), 6);

    // The key-face switch shows or hides the current key's selection.
    view.setKeyEditMode(false, true);
    QVERIFY(!key(view, 6)->isSelected());
    // The view remembers the current key while its selection is hidden, so switching back selects
    // key 6 again without a click.
    view.setKeyEditMode(true, true);
    QVERIFY(key(view, 6)->isSelected());

    // Without this call the next click on key 6 would be ignored as a click on the current key.
    // The fourth signal shows that the view has really forgotten it.
    view.clearCurrentKey();
    QVERIFY(!key(view, 6)->isSelected());
    click(view, 6);
    QCOMPARE(clicked.count(), 4);
}

// The same text gives one button more on this model, because row 07 is read: 132 grid cells plus
// the special key.
void TestKeyboardPage::specialKeyOfEightRowModel()
{
    keyboardPage view;
    load(view, QStringLiteral("BolvenRGB"), fixture());
    QSignalSpy special(&view, &keyboardPage::sigKeyboardClicked_Special);
    QSignalSpy clicked(&view, &keyboardPage::sigKeyboardClicked);
    // The extra key lies outside the grid and the key map.
    QCOMPARE(allKeys(view).size(), 133);
    QVERIFY(!view.getKeyButtonMap().contains(8889));
    keyboardButCustom *extra = nullptr;
    for (keyboardButCustom *k : allKeys(view))
        if (k->getKeyDec() == 8889)
            extra = k;
    QVERIFY(extra);
    // Row 6 is one past the last grid row, 5, so this number must not be used as an index into
    // keyGrid.
    QCOMPARE(extra->getRow(), 6);
    QCOMPARE(extra->geometry(), QRect(10, 260, 34, 38));

    // The press alone sends the signal, with any button; it is a signal of its own, so the normal
    // one must stay silent.
    QTest::mousePress(extra, Qt::RightButton);
    QCOMPARE(special.count(), 1);
    QCOMPARE(special.at(0), (QList<QVariant>{8889, QStringLiteral("Special")}));
    QCOMPARE(clicked.count(), 0);
    // It shows no hover card.
    enter(extra);
    QCOMPARE(visibleBubbles(), 0);
}

// Selecting several keys takes two switches. With multi-selection on but the edit mode off, a
// click selects nothing at all.
void TestKeyboardPage::toggleOnlyInCustomLightEditMode()
{
    keyboardPage view;
    load(view, QStringLiteral("FixtureRGB"), fixture());
    QSignalSpy clicked(&view, &keyboardPage::sigKeyboardClicked);
    view.setMultiSelectMode(true);

    click(view, 4);
    QVERIFY(!key(view, 4)->isSelected());
    QVERIFY(view.getSelectedKeys().isEmpty());

    view.setCustomLightEditMode(true);
    // isVisibleTo() tells whether the area would be visible if the view were; isVisible() would be
    // false here, as the view is not shown.
    QVERIFY(view.findChild<dragShowArea *>()->isVisibleTo(&view));
    click(view, 4);
    click(view, 6);
    click(view, 5);
    // The selection keeps the order of the clicks, 4, 6, 5, and not the order of the grid.
    QCOMPARE(decsOf(view.getSelectedKeys()), (QList<int>{4, 6, 5}));
    click(view, 6);
    QCOMPARE(decsOf(view.getSelectedKeys()), (QList<int>{4, 5}));
    QVERIFY(!key(view, 6)->isSelected());
    // Fn can be toggled here; nothing reports a current key.
    click(view, -10);
    QCOMPARE(decsOf(view.getSelectedKeys()), (QList<int>{4, 5, -10}));
    QCOMPARE(clicked.count(), 0);

    // Leaving the edit mode also empties the selection, so no key stays marked that the user could
    // no longer toggle.
    view.setCustomLightEditMode(false);
    QVERIFY(view.getSelectedKeys().isEmpty());
    QVERIFY(!key(view, 4)->isSelected());
    QVERIFY(!view.findChild<dragShowArea *>()->isVisibleTo(&view));
}

// A key counts as touched when its test point lies in the rectangle, not when the rectangle merely
// overlaps the button. The rows put the edges exactly on such a point and one pixel short of it.
void TestKeyboardPage::drag_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<int>>("selected");
    // Test points: A (140, 20), B (180, 20), C (20, 70), D (60, 70).
    QTest::newRow("down-right, edges on B") << QPoint(130, 10) << QPoint(180, 20) << QList<int>{4, 5};
    // The direction of the drag must not matter, neither for the keys found nor for their order,
    // which stays that of the grid.
    QTest::newRow("up-left, edges on B") << QPoint(180, 20) << QPoint(130, 10) << QList<int>{4, 5};
    // The right edge is at x = 179 and B's point at 180, so only A at (140, 20) is inside.
    QTest::newRow("one short of B") << QPoint(130, 10) << QPoint(179, 20) << QList<int>{4};
    QTest::newRow("up-right over C and D") << QPoint(10, 75) << QPoint(60, 65) << QList<int>{6, 7};
    QTest::newRow("nothing") << QPoint(300, 250) << QPoint(310, 260) << QList<int>{};
}

// The drag area works only with both switches on, so they are set before the drag.
void TestKeyboardPage::drag()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<int>, selected);
    keyboardPage view;
    load(view, QStringLiteral("FixtureRGB"), fixture());
    view.setMultiSelectMode(true);
    view.setCustomLightEditMode(true);

    dragOver(view, from, to);
    QCOMPARE(decsOf(view.getSelectedKeys()), selected);
    for (int dec : selected)
        QVERIFY(key(view, dec)->isSelected());
}

void TestKeyboardPage::secondDragClearsTouchedKeys()
{
    keyboardPage view;
    load(view, QStringLiteral("FixtureRGB"), fixture());
    view.setMultiSelectMode(true);
    view.setCustomLightEditMode(true);

    // Selected by a click, so that the drag that follows has something to replace: a drag starts a
    // new selection and does not add to the old one.
    click(view, 6);
    dragOver(view, QPoint(130, 10), QPoint(150, 30));
    QCOMPARE(decsOf(view.getSelectedKeys()), (QList<int>{4}));
    QVERIFY(!key(view, 6)->isSelected());
    QVERIFY(key(view, 4)->isSelected());

    // x runs from 170 to 190 and takes in B's point at 180, but not A's at 140.
    dragOver(view, QPoint(170, 10), QPoint(190, 30));
    QCOMPARE(decsOf(view.getSelectedKeys()), (QList<int>{5}));
    QVERIFY(!key(view, 4)->isSelected());

    view.clearMultiSelection();
    QVERIFY(view.getSelectedKeys().isEmpty());
    QVERIFY(!key(view, 5)->isSelected());
}

// The colour goes to the selected keys only, and the whole change is reported by a single signal,
// not by one for each key.
void TestKeyboardPage::selectedKeysColor()
{
    keyboardPage view;
    load(view, QStringLiteral("FixtureRGB"), fixture());
    QSignalSpy updated(&view, &keyboardPage::sigUpdateCustomLight);
    view.setSelectedKeysColor(255, 0, 0);
    QCOMPARE(updated.count(), 0);

    view.setMultiSelectMode(true);
    view.setCustomLightEditMode(true);
    click(view, 4);
    click(view, 5);
    click(view, 6);
    view.setSelectedKeysColor(255, 0, 0);
    QCOMPARE(updated.count(), 1);
    // The colour is stored with an alpha of 180, although the call takes only red, green and blue.
    for (int dec : {4, 5, 6})
        QCOMPARE(key(view, dec)->getLightColor(), QColor(255, 0, 0, 180));
    QCOMPARE(key(view, 7)->getLightColor(), QColor(0, 0, 0, 0));

    // After the selection is cleared a new colour reaches no key and sends no signal; key 4 keeps
    // the red it got before.
    view.clearMultiSelection();
    view.setSelectedKeysColor(0, 255, 0);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(key(view, 4)->getLightColor(), QColor(255, 0, 0, 180));
}

void TestKeyboardPage::sideLightVisibility()
{
    keyboardPage view;
    load(view, QStringLiteral("FixtureRGB"), fixture());
    const QList<sideLightButtonCustom *> segments = view.getSideLightButtons();
    view.setSideLightVisible(true);
    QCOMPARE(segments.at(0)->isHidden(), false);
    // The fixture marks the middle segment as not valid, so it stays hidden even when the side
    // lights are switched on.
    QCOMPARE(segments.at(1)->isHidden(), true);
    QCOMPARE(segments.at(2)->isHidden(), false);
    view.setSideLightVisible(false);
    for (sideLightButtonCustom *segment : segments)
        QVERIFY(segment->isHidden());

    // Row 00 of a model without side lights builds nothing.
    keyboardPage plain;
    // The text still holds the three segments; the sideLightHave flag of 0 is what keeps them from
    // being built.
    load(plain, QStringLiteral("FixtureRGB"), fixture(false));
    QVERIFY(!plain.isSideLightHave());
    QVERIFY(plain.getSideLightButtons().isEmpty());
    plain.setSideLightVisible(true);
    QVERIFY(plain.findChildren<sideLightButtonCustom *>().isEmpty());
}

void TestKeyboardPage::hoverBubbleLifecycle()
{
    // Declared outside the block, so that it can tell after the view's end whether the bubble is
    // gone too.
    QPointer<ArrowWidget> left;
    {
        keyboardPage view;
        load(view, QStringLiteral("FixtureRGB"), fixture());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        enter(key(view, 4));
        QCOMPARE(bubbles().size(), 1);
        QPointer<ArrowWidget> first = bubbles().first();
        QVERIFY(first->isVisible());
        leave(key(view, 4));
        // The pointer is null right after the leave event, with no event loop run in between: the
        // bubble is deleted at once and not later.
        QVERIFY(!first);
        QCOMPARE(bubbles().size(), 0);

        // Moving from key to key: one bubble at a time, also when a leave
        // went missing.
        enter(key(view, 4));
        enter(key(view, 5));
        // One bubble in total, not only one visible: entering the next key has removed the first
        // bubble, although its key never got a leave event.
        QCOMPARE(bubbles().size(), 1);
        QCOMPARE(visibleBubbles(), 1);

        // closeKeyTool hides it; the key's leave deletes it.
        view.closeKeyTool();
        // The bubble is hidden here but still exists, which is why the leave below is still needed
        // to remove it.
        QCOMPARE(visibleBubbles(), 0);
        leave(key(view, 5));
        QCOMPARE(bubbles().size(), 0);

        // None in multi-selection.
        view.setMultiSelectMode(true);
        enter(key(view, 6));
        QCOMPARE(bubbles().size(), 0);
        // Switched off again, because the last part needs a bubble to open.
        view.setMultiSelectMode(false);

        // The view takes its open bubble with it.
        enter(key(view, 7));
        // value(0) gives null for an empty list, where first() would not be allowed; the check
        // below then fails cleanly.
        left = bubbles().value(0);
        QVERIFY(left);
    }
    QVERIFY(!left);
    QCOMPARE(bubbles().size(), 0);
}

void TestKeyboardPage::hoverCardContent()
{
    const QString path = m_dir.path() + QStringLiteral("/profile.xml");
    xmlInterface store;
    store.createXmlFile(path);
    store.addConfig(path, "1", "Office", "", "", 0);
    // Key 4 is remapped to key 5. The card gets the name of key 5 from the caption map set on the
    // view, so its detail line must read B.
    store.addCustomKeyInfo(path, "1", "4", "A", "0", "1", "1", "5");
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();

    keyboardPage view;
    load(view, QStringLiteral("FixtureRGB"), fixture());
    view.setProfileContext(QFile::encodeName(path).constData(), "", &store);
    view.setCurrentProfileIndex(1);
    view.setKeyCaptionMap({{5, QStringLiteral("B")}});
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // The card sits somewhere inside the bubble. Without one the list is empty, and the size check
    // that follows each use stops the test before an index goes wrong.
    auto linesOf = [](ArrowWidget *bubble) {
        auto *card = bubble->findChild<keyboardKeyTool *>();
        return card ? card->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly) : QList<QLabel *>();
    };

    keyboardButCustom *a = key(view, 4);
    enter(a);
    ArrowWidget *bubble = bubbles().value(0);
    QVERIFY(bubble);
    QList<QLabel *> lines = linesOf(bubble);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0)->text(), QStringLiteral("A"));
    QCOMPARE(lines.at(2)->text(), QStringLiteral("B"));
    QVERIFY(lines.at(0)->styleSheet().contains(QStringLiteral("rgb(245, 245, 245)")));
    QVERIFY(lines.at(0)->styleSheet().contains(theme.TextFont));
    // Centred over the key, its lower edge on the key's upper edge.
    QCOMPARE(bubble->size(), QSize(230, 120));
    // The point (17, 38) is the middle of the lower edge of the 34 x 38 key. Going left by 115,
    // half the bubble's width, centres it; going up by 158, the key's 38 plus the bubble's 120,
    // puts its lower edge on top of the key.
    QCOMPARE(bubble->pos(), a->mapToGlobal(QPoint(17, 38)) - QPoint(115, 158));
    leave(a);

    // Keys that cannot be remapped: the theme's checked colour.
    enter(key(view, -10));
    bubble = bubbles().value(0);
    QVERIFY(bubble);
    lines = linesOf(bubble);
    QCOMPARE(lines.size(), 3);
    // The colour on the card depends on the key: the fixed Fn key gets the theme's colour, where A
    // above got the light grey.
    QVERIFY(lines.at(0)->styleSheet().contains(QStringLiteral("rgb(%1)").arg(theme.TextCheckedColor)));
    leave(key(view, -10));
}

// The language number 91 of the model replaces some captions from the layout file. The test enters
// a made-up model into the shared device list, where it stays for the rest of the run; no other
// test uses its name.
void TestKeyboardPage::layout91Captions()
{
    DDataManager *data = DDataManager::getInstance();
    QMap<QString, HidListItem> list = data->getHidListMap();
    HidListItem item;
    item.LanguageNum = 91;
    list.insert(QStringLiteral("Layout91RGB"), item);
    data->setHidListMap(list);

    keyboardPage view;
    load(view, QStringLiteral("Layout91RGB"), fixture());
    // The file calls this key "Quote"; the card below must show the replaced caption too.
    QCOMPARE(key(view, 52)->getKeyCharacter(), QStringLiteral("~^"));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    enter(key(view, 52));
    auto *card = bubbles().value(0) ? bubbles().value(0)->findChild<keyboardKeyTool *>() : nullptr;
    QVERIFY(card);
    QCOMPARE(card->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).value(0)->text(),
             QStringLiteral("~^"));
    // Closes the bubble, so that it cannot show up in the count of a later test.
    leave(key(view, 52));
}

void TestKeyboardPage::colourStrip()
{
    keyboardPage view;
    auto *strip = view.findChild<buildUpColorShowArea *>();
    QVERIFY(strip);
    QVERIFY(strip->isHidden());
    // A red to blue run over the whole width: stop 0.0 is the left end and 1.0 the right end.
    view.setColorBuildUp({0.0, 1.0}, {QColor(255, 0, 0), QColor(0, 0, 255)});
    // Rendering lays the frame out: the first picture only sizes the strip.
    testsupport::render(strip);
    const QImage image = testsupport::render(strip);
    QCOMPARE(image.size(), strip->size());
    // The outermost pixels lie close to the stops but not exactly on them, hence the tolerance of
    // 8 in the comparison.
    const QRgb left = image.pixel(0, 5);
    const QRgb right = image.pixel(image.width() - 1, 5);
    QVERIFY2(testsupport::near(left, QColor(255, 0, 0), 8), testsupport::describe(left));
    QVERIFY2(testsupport::near(right, QColor(0, 0, 255), 8), testsupport::describe(right));
}

void TestKeyboardPage::keyboardPicture()
{
    // In the expected name below, each dot, slash and space of the model has become an underscore:
    // the six characters of "../../" give six, next to the one that belongs to the prefix.
    const QString folder = DDataManager::getAppDirPath() + QStringLiteral("/images/hidImages/");
    // Model names reach the file name only in their path-safe form.
    QCOMPARE(keyboardImagePage::picturePath(QStringLiteral("../../etc/x y")),
             folder + QStringLiteral("Keyboard_______etc_x_y.png"));
    // An empty model name gives no path at all, not the path of a picture without a name.
    QCOMPARE(keyboardImagePage::picturePath(QString()), QString());

    keyboardImagePage page;
    auto *frame = page.findChild<QFrame *>(QStringLiteral("frame"));
    QVERIFY(frame);
    page.setDeviceModel(QString(), 0);
    QCOMPARE(frame->styleSheet(), QString());
    page.setDeviceModel(QStringLiteral("NoSuchModelRGB"), 87);
    QCOMPARE(frame->styleSheet(), QString());

    // A shipped picture beside the program.
    const QString shipped = folder + QStringLiteral("Keyboard_BalmunRGB.png");
    // A precondition and not the subject of the test: without the picture beside the program the
    // next check could not pass.
    QVERIFY2(QFile::exists(shipped), qPrintable(shipped));
    page.setDeviceModel(QStringLiteral("BalmunRGB"), 87);
    QVERIFY(frame->styleSheet().contains(shipped));
    // A missing one afterwards takes the earlier picture away.
    page.setDeviceModel(QStringLiteral("NoSuchModelRGB"), 87);
    // The sheet must be empty again; otherwise the view would go on showing another model's
    // keyboard.
    QCOMPARE(frame->styleSheet(), QString());
}

// What the screen shows of a previewed frame: each key in its frame colour
// over what lies behind the view, the gaps between keys showing that, and a
// next frame replacing the last one.
void TestKeyboardPage::previewFramesOnScreen()
{
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    // Differs clearly from all frame colours, so that a pixel showing the background cannot be
    // taken for a key.
    const QColor behind(60, 90, 120);
    palette.setColor(QPalette::Window, behind);
    window.setPalette(palette);
    window.resize(420, 320);
    // The window is the parent and deletes the view at the end of the test.
    auto *view = new keyboardPage(&window);
    view->setGeometry(0, 0, 420, 320);
    load(*view, QStringLiteral("FixtureRGB"), fixture(false));
    const QList<int> decs = {4, 5, 6, 7};
    for (int dec : decs) {
        // With the key face switched off, the pixel at a key's centre shows the light colour and
        // not the face or its caption.
        key(*view, dec)->setLivePreview(true);
        key(*view, dec)->setShowKeyFace(false);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Reads the pixel from the screen and not from the widget, so it sees what was really put
    // together there. The position is in window coordinates and is used directly as an image
    // pixel, which requires a device pixel ratio of 1.
    auto screenPixel = [&window](keyboardButCustom *k) {
        const QPoint centre = k->mapTo(&window, k->rect().center());
        return window.windowHandle()->screen()->grabWindow(window.winId()).toImage().pixel(centre);
    };
    // Each key has a different colour in the two frames, so a key still showing the first frame
    // fails in the second round.
    const QList<QList<QColor>> frames = {
        {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(250, 250, 0)},
        {QColor(0, 200, 200), QColor(200, 0, 200), QColor(255, 128, 0), QColor(10, 10, 10)},
    };
    for (const QList<QColor> &frame : frames) {
        // All keys are set before the first one is checked, as a real frame changes them together.
        for (int i = 0; i < decs.size(); ++i)
            key(*view, decs.at(i))->setLightColor(frame.at(i));
        for (int i = 0; i < decs.size(); ++i) {
            keyboardButCustom *k = key(*view, decs.at(i));
            // Painting happens later, in the event loop, so the check is repeated until the colour
            // has arrived or the time is up.
            QTRY_VERIFY2(testsupport::near(screenPixel(k), frame.at(i), 6), testsupport::describe(screenPixel(k)));
        }
        // The outline's straight top edge in the key's colour too.
        const QPoint edge = key(*view, 5)->mapTo(&window, QPoint(17, 0));
        // Grabbed once, without waiting: the loop above has already seen this frame on all four
        // keys. The point is the middle of B's upper edge, and B is the second key, so
        // frame.at(1).
        const QRgb top = window.windowHandle()->screen()->grabWindow(window.winId()).toImage().pixel(edge);
        QVERIFY2(testsupport::near(top, frame.at(1), 6), testsupport::describe(top));
        // Between the keys A and B the window shows through.
        const QPoint gap = key(*view, 4)->mapTo(&window, QPoint(36, 19));
        // A covers x 130 to 163 and B begins at 170. The point 36 pixels into A's row is at x =
        // 166, between the two.
        const QRgb between = window.windowHandle()->screen()->grabWindow(window.winId()).toImage().pixel(gap);
        QVERIFY2(testsupport::near(between, behind, 6), testsupport::describe(between));
    }

    // Painted on a device that is not a raster image (a recording, played
    // back), the view composes the frame in a picture of its own: the same
    // colours.
    QPicture recording;
    view->render(&recording);
    // As large as the view and filled with the window's colour, so that the recording is played
    // back over the same background as on the screen.
    QImage played(view->size(), QImage::Format_ARGB32_Premultiplied);
    played.fill(behind);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&played);
        painter.drawPicture(0, 0, recording);
    }
    for (int i = 0; i < decs.size(); ++i) {
        // The image has the view's own coordinates, so the button's geometry can be used without
        // mapping.
        const QRgb shown = played.pixel(key(*view, decs.at(i))->geometry().center());
        // The keys still hold the colours of the second frame, the last one set in the loop.
        QVERIFY2(testsupport::near(shown, frames.last().at(i), 6), testsupport::describe(shown));
    }
}

// Starts the tests with an application object that can show widgets. The moc output included below
// belongs to the test class declared in this source file.
QTEST_MAIN(TestKeyboardPage)
#include "tst_keyboardpage.moc"
