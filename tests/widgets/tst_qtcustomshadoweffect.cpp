/*
 * Checks a drop shadow effect by its geometry and by its pixels. The first test compares the
 * default settings and the grown bounding rectangle. The second renders a red panel carrying the
 * effect and, for each data row, samples one pixel near the panel or well away from it.
 */
#include "qtcustomshadoweffect.h"
#include "widgetpixels.h"

#include <QtTest>

namespace {

// A 60 x 40 opaque red panel at (40, 40) in a transparent 140 x 120 holder.
struct ShadowedPanel
{
    // Must stay declared before the panel, whose initialiser takes its address; members are
    // initialised in declaration order.
    QWidget holder;
    QWidget *panel = new QWidget(&holder);
    QtCustomShadowEffect *effect = new QtCustomShadowEffect;

    ShadowedPanel()
    {
        holder.resize(140, 120);
        panel->setGeometry(40, 40, 60, 40);
        // A plain child widget does not paint its Window colour by itself; without this the panel
        // would not be filled with red.
        panel->setAutoFillBackground(true);
        QPalette pal = panel->palette();
        pal.setColor(QPalette::Window, Qt::red);
        panel->setPalette(pal);
        // The panel takes ownership of the effect, and the holder owns the panel, so neither needs
        // deleting here.
        panel->setGraphicsEffect(effect);
    }
};

} // namespace

class TestQtCustomShadowEffect : public QObject
{
    Q_OBJECT
private slots:
    void boundingRect();
    void drawsShadowAroundSource_data();
    void drawsShadowAroundSource();
};

void TestQtCustomShadowEffect::boundingRect()
{
    QtCustomShadowEffect effect;
    QCOMPARE(effect.distance(), 4.0);
    QCOMPARE(effect.blurRadius(), 10.0);
    QCOMPARE(effect.color(), QColor(0, 0, 0, 80));
    // Grown by distance + blur radius on every side.
    QCOMPARE(effect.boundingRectFor(QRectF(10, 20, 100, 50)), QRectF(-4, 6, 128, 78));
    QCOMPARE(effect.boundingRectFor(QRectF(0, 0, 0, 0)), QRectF(-14, -14, 28, 28));
}

void TestQtCustomShadowEffect::drawsShadowAroundSource_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("shadow");
    // The panel spans x 40..99 and y 40..79.
    QTest::newRow("left, 3 px out") << QPoint(37, 60) << true;
    QTest::newRow("right, 3 px out") << QPoint(102, 60) << true;
    QTest::newRow("above, 3 px out") << QPoint(70, 37) << true;
    QTest::newRow("below, 3 px out") << QPoint(70, 82) << true;
    // The last two rows lie beyond the 14 px margin, which reaches x 26 on the left and y 93
    // below.
    QTest::newRow("left, 20 px out") << QPoint(20, 60) << false;
    QTest::newRow("below, 20 px out") << QPoint(70, 100) << false;
}

void TestQtCustomShadowEffect::drawsShadowAroundSource()
{
    QFETCH(QPoint, pixel);
    QFETCH(bool, shadow);
    ShadowedPanel scene;
    const QImage image = testsupport::render(&scene.holder);

    // The source itself is drawn over its shadow.
    QVERIFY2(testsupport::near(image.pixel(70, 60), Qt::red), testsupport::describe(image.pixel(70, 60)));

    const QRgb c = image.pixel(pixel);
    if (shadow) {
        // Black of the shadow colour, partly transparent, at most its 80 alpha.
        QVERIFY2(qAlpha(c) >= 10 && qAlpha(c) <= 83, testsupport::describe(c));
        QVERIFY2(qRed(c) <= 3 && qGreen(c) <= 3 && qBlue(c) <= 3, testsupport::describe(c));
    } else {
        // Only alpha is checked, since the colour of a nearly transparent pixel says nothing.
        QVERIFY2(qAlpha(c) <= 3, testsupport::describe(c));
    }
}

QTEST_MAIN(TestQtCustomShadowEffect)
#include "tst_qtcustomshadoweffect.moc"
