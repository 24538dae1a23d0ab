/*
 * Paints a BatteryItem into an image and checks single pixels for the band colour, the width of
 * the fill, the outline and the percentage text. The tests get their image from paint(), which
 * builds a new battery for each call, so no state passes from one row to the next. The pixel
 * positions in the tests hold only for the 40 x 20 size set there.
 */
#include "batteryitem.h"
#include "widgetpixels.h"

#include <QtTest>

namespace {

const QColor kLow(255, 60, 0);
const QColor kMiddle(200, 140, 0);
const QColor kHigh(100, 150, 100);
const QColor kOutline(136, 205, 12);
const QColor kPercentText(235, 245, 245);

QImage paint(int level, bool showPercent)
{
    BatteryItem battery;
    battery.resize(40, 20);
    battery.setShowPercent(showPercent);
    battery.setElectricityNum(level);
    return testsupport::render(&battery);
}

} // namespace

class TestBatteryItem : public QObject
{
    Q_OBJECT
private slots:
    void bandColour_data();
    void bandColour();
    void fillWidth_data();
    void fillWidth();
    void outline();
    void percentText_data();
    void percentText();
};

void TestBatteryItem::bandColour_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("showPercent");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("0") << 0 << true << kLow;
    QTest::newRow("25") << 25 << true << kLow;
    QTest::newRow("26") << 26 << true << kMiddle;
    QTest::newRow("50") << 50 << true << kMiddle;
    QTest::newRow("51") << 51 << true << kHigh;
    QTest::newRow("100") << 100 << true << kHigh;
    // A negative level is below 25 but does not count as low: -1 expects the high colour.
    QTest::newRow("negative") << -1 << true << kHigh;
    // With showPercent off the level no longer selects the band, so 10 and 30 both expect the high
    // colour.
    QTest::newRow("charging, 10") << 10 << false << kHigh;
    QTest::newRow("charging, 30") << 30 << false << kHigh;
}

void TestBatteryItem::bandColour()
{
    QFETCH(int, level);
    QFETCH(bool, showPercent);
    QFETCH(QColor, colour);
    const QImage image = paint(level, showPercent);
    // The fill's left edge is drawn for every level.
    QVERIFY2(testsupport::near(image.pixel(2, 2), colour), testsupport::describe(image.pixel(2, 2)));
}

void TestBatteryItem::fillWidth_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("fillWidth"); // level / 4, kept within 0..25
    QTest::newRow("100: 25 px") << 100 << 25;
    QTest::newRow("40: 10 px") << 40 << 10;
    QTest::newRow("7: 1 px") << 7 << 1;
    QTest::newRow("3: 0 px") << 3 << 0;
    // 180 / 4 would be 45 px and is cut to 25; -20 / 4 would be -5 and is raised to 0.
    QTest::newRow("above 100 stays inside") << 180 << 25;
    QTest::newRow("negative stays inside") << -20 << 0;
}

void TestBatteryItem::fillWidth()
{
    QFETCH(int, level);
    QFETCH(int, fillWidth);
    // Without the percent text, so that only the fill is inside the outline.
    const QImage image = paint(level, false);
    for (int x = 1; x <= 28; ++x) {
        // Both ends are inclusive, so one column more than fillWidth is coloured: level 40 fills x
        // = 2..12, and level 3 still fills x = 2. The other columns up to 28 must not have the
        // fill colour.
        const bool filled = x >= 2 && x <= 2 + fillWidth;
        QVERIFY2(testsupport::near(image.pixel(x, 2), kHigh) == filled,
                 QByteArray::number(x) + ": " + testsupport::describe(image.pixel(x, 2)));
    }
}

void TestBatteryItem::outline()
{
    const QImage image = paint(0, false);
    QVERIFY(testsupport::near(image.pixel(0, 7), kOutline));
    QVERIFY(testsupport::near(image.pixel(14, 0), kOutline));
    QVERIFY(testsupport::near(image.pixel(14, 15), kOutline));
    // The tip, two pixels wide.
    QVERIFY(testsupport::near(image.pixel(31, 8), kOutline));
    QVERIFY(!testsupport::painted(image.pixel(32, 8)));
    // Column 31 is blank up here, so the tip is shorter than the body.
    QVERIFY(!testsupport::painted(image.pixel(31, 2)));
}

void TestBatteryItem::percentText_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("showPercent");
    QTest::newRow("percent shown") << 10 << true;
    QTest::newRow("charging: no text") << 10 << false;
}

void TestBatteryItem::percentText()
{
    QFETCH(int, level);
    QFETCH(bool, showPercent);
    const QImage image = paint(level, showPercent);
    // Beyond the 2 px fill of level 10, the gauge holds only the text.
    bool textSeen = false;
    for (int x = 6; x < 27; ++x)
        for (int y = 1; y < 15; ++y) {
            // The wide tolerance accepts glyph pixels blended with what lies behind them. Blank
            // pixels are demanded only when the text is off.
            if (testsupport::near(image.pixel(x, y), kPercentText, 60))
                textSeen = true;
            else if (!showPercent)
                QVERIFY2(!testsupport::painted(image.pixel(x, y)), testsupport::describe(image.pixel(x, y)));
        }
    QCOMPARE(textSeen, showPercent);
}

QTEST_MAIN(TestBatteryItem)
#include "tst_batteryitem.moc"
