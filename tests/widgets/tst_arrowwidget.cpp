/*
 * Checks a bubble widget: the colour it takes from theme text, the pixels its outline covers, the
 * room it leaves for content, and that it hides when another window becomes active. The theme
 * lives in a singleton that outlasts each test, so the tests that compare painted pixels load
 * their theme before they build a bubble. The colour and geometry tests run over rows from their
 * data slots. The exposure and activation tests wait for the window system, so they need a
 * platform that reports both.
 */
#include "arrowwidget.h"
#include "ddatamanager.h"
#include "waiting.h"
#include "widgetpixels.h"

#include <QGraphicsEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QtTest>

class TestArrowWidget : public QObject
{
    Q_OBJECT
private slots:
    void colourFromText_data();
    void colourFromText();
    void colourFromTheme();
    void shape_data();
    void shape();
    void contentMargins_data();
    void contentMargins();
    void hidesWhenDeactivated();
};

void TestArrowWidget::colourFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("expected");
    const QColor fallback = ArrowWidget::defaultBubbleColor();
    QTest::newRow("rgb") << QStringLiteral("50,50,50") << QColor(50, 50, 50);
    QTest::newRow("bright") << QStringLiteral("193,255,1") << QColor(193, 255, 1);
    // The fourth number is dropped, not applied: the result is opaque.
    QTest::newRow("alpha component ignored") << QStringLiteral("30,30,30,128") << QColor(30, 30, 30);
    QTest::newRow("spaces") << QStringLiteral(" 10, 20 ,30") << QColor(10, 20, 30);
    QTest::newRow("empty") << QString() << fallback;
    QTest::newRow("two components") << QStringLiteral("12,34") << fallback;
    QTest::newRow("not numbers") << QStringLiteral("a,b,c") << fallback;
    QTest::newRow("empty component") << QStringLiteral("1,,3") << fallback;
    QTest::newRow("dots as in the theme file") << QStringLiteral("50.50.50") << fallback;
    // Together with "bright", which holds a 255, this marks the upper limit. One number out of
    // range discards the whole colour; it is not clamped to 255,0,0.
    QTest::newRow("above 255") << QStringLiteral("256,0,0") << fallback;
    QTest::newRow("negative") << QStringLiteral("-1,0,0") << fallback;
}

void TestArrowWidget::colourFromText()
{
    QFETCH(QString, text);
    QFETCH(QColor, expected);
    const QColor colour = ArrowWidget::bubbleColorFromText(text);
    QVERIFY(colour.isValid());
    QCOMPARE(colour, expected);
    // This matters for the fallback rows, whose expected colour comes from the class itself:
    // comparing alone would not notice a fallback that is not opaque.
    QCOMPARE(colour.alpha(), 255);
}

void TestArrowWidget::colourFromTheme()
{
    // The blue theme's bubble colour differs from the fallback.
    DDataManager::getInstance()->loadThemeColors(2);
    const QString themeText = DDataManager::getInstance()->getThemeColors().AllBgColor;
    // Pins the theme's text, so a changed theme fails here and not as a puzzling pixel below.
    QCOMPARE(themeText, QStringLiteral("0,128,255"));

    ArrowWidget bubble(0);
    bubble.setWidgetSize(200, 100);
    // Shown, the bubble is drawn through its shadow effect.
    bubble.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bubble));
    QImage image = bubble.grab().toImage();
    // The point (100, 60) lies inside the body, away from its edges and from the pointer.
    QVERIFY2(testsupport::near(image.pixel(100, 60), QColor(0, 128, 255)),
             testsupport::describe(image.pixel(100, 60)));

    // Taken once: a later theme change leaves the bubble as it is.
    DDataManager::getInstance()->loadThemeColors(0);
    bubble.update();
    // grab() paints the widget anew, so a colour read again at paint time would show here.
    image = bubble.grab().toImage();
    QVERIFY(testsupport::near(image.pixel(100, 60), QColor(0, 128, 255)));
}

void TestArrowWidget::shape_data()
{
    // Directions 0, 1 and 2 mean a pointer on top, at the bottom and none. Many rows sit just
    // inside or outside an edge: with a height of 100 the body ends at 100 - 15 = 85, so y 84 is
    // painted and y 86 is not.
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("painted");
    // A 200 x 100 bubble with the arrow x at 60.
    QTest::newRow("top: pointer") << 0 << QPoint(67, 18) << true;
    QTest::newRow("top: above the pointer") << 0 << QPoint(67, 12) << false;
    QTest::newRow("top: beside the pointer") << 0 << QPoint(100, 18) << false;
    QTest::newRow("top: body starts at 25") << 0 << QPoint(100, 26) << true;
    QTest::newRow("top: body ends at h - 15") << 0 << QPoint(100, 84) << true;
    QTest::newRow("top: band below") << 0 << QPoint(100, 86) << false;
    QTest::newRow("top: left band") << 0 << QPoint(13, 50) << false;
    QTest::newRow("bottom: pointer") << 1 << QPoint(67, 96) << true;
    QTest::newRow("bottom: beside the pointer") << 1 << QPoint(100, 96) << false;
    QTest::newRow("bottom: body from 15") << 1 << QPoint(100, 16) << true;
    QTest::newRow("bottom: band above") << 1 << QPoint(100, 13) << false;
    QTest::newRow("none: no pointer below") << 2 << QPoint(67, 96) << false;
    QTest::newRow("none: no pointer above") << 2 << QPoint(67, 10) << false;
    QTest::newRow("none: body from 15") << 2 << QPoint(100, 16) << true;
    QTest::newRow("none: body to h - 15") << 2 << QPoint(100, 84) << true;
    QTest::newRow("none: right band") << 2 << QPoint(186, 50) << false;
}

void TestArrowWidget::shape()
{
    QFETCH(int, direction);
    QFETCH(QPoint, pixel);
    QFETCH(bool, painted);
    // An earlier test may have left another theme in the singleton.
    DDataManager::getInstance()->loadThemeColors(0);
    ArrowWidget bubble(direction);
    bubble.setWidgetSize(200, 100);
    QCOMPARE(bubble.size(), QSize(200, 100));
    bubble.setArrowPos(60);
    // The shape alone, without the shadow around it.
    bubble.graphicsEffect()->setEnabled(false);

    const QImage image = testsupport::render(&bubble);
    const QColor bubbleColour = ArrowWidget::bubbleColorFromText(
        DDataManager::getInstance()->getThemeColors().AllBgColor);
    // One comparison serves both kinds of row: a painted pixel must be near the bubble's colour,
    // and an unpainted one must not be.
    QCOMPARE(testsupport::near(image.pixel(pixel), bubbleColour), painted);
}

void TestArrowWidget::contentMargins_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QRect>("contentGeometry");
    // The width is 200 - 15 - 15 = 170. The height is 100 - 25 - 15 = 60 with the pointer on top,
    // and 100 - 15 - 15 = 70 in the other rows, where the top margin is 15.
    QTest::newRow("pointer on top") << 0 << QRect(15, 25, 170, 60);
    QTest::newRow("pointer at the bottom") << 1 << QRect(15, 15, 170, 70);
    QTest::newRow("no pointer") << 2 << QRect(15, 15, 170, 70);
}

void TestArrowWidget::contentMargins()
{
    QFETCH(int, direction);
    QFETCH(QRect, contentGeometry);
    ArrowWidget bubble(direction);
    bubble.setWidgetSize(200, 100);
    // Created without a parent; setCenterWidget must hand it to the bubble, which then deletes it.
    // The parent check below holds it to that.
    auto *content = new QLabel(QStringLiteral("Content"));
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    bubble.setCenterWidget(content);
    QCOMPARE(bubble.layout()->spacing(), 0);
    QCOMPARE(content->parentWidget(), &bubble);

    // The bubble is never shown here, so the layout has to be run by hand before the geometry
    // means anything.
    bubble.layout()->activate();
    QCOMPARE(content->geometry(), contentGeometry);
}

void TestArrowWidget::hidesWhenDeactivated()
{
    QWidget other;
    other.resize(300, 200);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));

    // The bubble is a child of a window that is also on the stack. It must be declared after its
    // parent, so that it is destroyed first; the other way round the parent would delete a stack
    // object.
    ArrowWidget bubble(0, &other);
    bubble.setWidgetSize(200, 100);
    bubble.show();
    bubble.activateWindow();
    // Without this wait the bubble might not be active yet, and there would be no activation for
    // it to lose.
    QVERIFY(QTest::qWaitForWindowActive(&bubble));

    // Another window takes the activation, as a click outside the bubble does.
    other.activateWindow();
    // The change of activation arrives as an event, so the condition is polled while events are
    // processed.
    QTRY_VERIFY(!bubble.isVisible());

    // Shown again by its owner, it works the same way again.
    bubble.show();
    bubble.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&bubble));
    // Makes sure that the final check sees the bubble disappear and is not met by one that never
    // came back.
    QVERIFY(bubble.isVisible());
    other.activateWindow();
    QTRY_VERIFY(!bubble.isVisible());
}

QTEST_MAIN(TestArrowWidget)
#include "tst_arrowwidget.moc"
