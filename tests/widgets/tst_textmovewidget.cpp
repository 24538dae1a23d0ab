#include "textmovewidget.h"
#include "waiting.h"

#include <QLabel>
#include <QPaintEvent>
#include <QTimer>
#include <QtTest>

namespace {

QLabel *labelOf(TextMoveWidget &w)
{
    return w.findChild<QLabel *>();
}

// One tick of movement, as the timer gives it; returns the label's x.
int tick(TextMoveWidget &w)
{
    QMetaObject::invokeMethod(&w, "updatePos", Qt::DirectConnection);
    return labelOf(w)->x();
}

const QString kLongText = QStringLiteral("Do not unplug the device while its firmware is written");

// Counts the paint events of one widget and keeps their rectangles.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *watched) { watched->installEventFilter(this); }
    int count = 0;
    QList<QRect> rects;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++count;
            rects << static_cast<QPaintEvent *>(event)->rect();
        }
        return false;
    }
};

// Pixels of the picture within 40 of the colour in each channel.
int pixelsNear(const QImage &image, const QColor &color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - color.red()) <= 40 && qAbs(c.green() - color.green()) <= 40
                && qAbs(c.blue() - color.blue()) <= 40)
                ++n;
        }
    }
    return n;
}

} // namespace

class TestTextMoveWidget : public QObject
{
    Q_OBJECT
private slots:
    void bounce_data();
    void bounce();
    void wrapRight();
    void wrapLeft();
    void styleTakesEffectAtSetText();
    void hoverStop_data();
    void hoverStop();
    void labelCentredVertically();
    void textFont();
    void colours();
    void movesOnItsOwn();
    void runsOnlyWhileShown();
    void ticksRepaintOnlyTheStrip_data();
    void ticksRepaintOnlyTheStrip();
    void pictureFollowsTheLook();
};

void TestTextMoveWidget::bounce_data()
{
    QTest::addColumn<int>("widthMinusText"); // widget width minus text width
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("lowest");
    // Wider text: swings so that both ends stay 10 px inside.
    QTest::newRow("text 100 px wider, step 2") << -100 << 2 << 10 << -110;
    QTest::newRow("text 101 px wider, step 2") << -101 << 2 << 10 << -112;
    // A step that never lands on 10 still turns back (at 12 here).
    QTest::newRow("text 100 px wider, step 3") << -100 << 3 << 12 << -111;
    // Narrower text: bounces between the two sides.
    QTest::newRow("text 51 px narrower, step 2") << 51 << 2 << 52 << 0;
    QTest::newRow("text 40 px narrower, step 5") << 40 << 5 << 45 << 0;
}

void TestTextMoveWidget::bounce()
{
    QFETCH(int, widthMinusText);
    QFETCH(int, step);
    QFETCH(int, highest);
    QFETCH(int, lowest);
    TextMoveWidget w;
    w.setInterval(1000000);
    w.setStep(step);
    const int textWidth = QFontMetrics(w.font()).horizontalAdvance(kLongText);
    w.resize(textWidth + widthMinusText, 30);
    w.setText(kLongText);
    QCOMPARE(labelOf(w)->text(), kLongText);
    QCOMPARE(tick(w), step);

    // Follow three turns: up to the highest x, down to the lowest, up again.
    int previous = step;
    bool rising = true;
    QList<int> turns;
    for (int i = 0; i < 2000 && turns.size() < 3; ++i) {
        const int x = tick(w);
        QVERIFY(x >= lowest && x <= highest);
        if (rising && x < previous) {
            turns << previous;
            rising = false;
        } else if (!rising && x > previous) {
            turns << previous;
            rising = true;
        }
        previous = x;
    }
    QCOMPARE(turns, (QList<int>{highest, lowest, highest}));
}

void TestTextMoveWidget::wrapRight()
{
    TextMoveWidget w;
    w.setInterval(1000000);
    w.resize(200, 30);
    w.setMoveStyle(TextMoveWidget::MoveStyleRightWrap);
    w.setText(QStringLiteral("short"));
    const int textWidth = QFontMetrics(w.font()).horizontalAdvance(QStringLiteral("short"));
    // Starts just left of the widget, by the label's width.
    const int start = -labelOf(w)->width();

    int x = tick(w);
    QCOMPARE(x, start + 2);
    while (x <= 200)
        x = tick(w);
    // Once past the right side, the text comes back entirely from the left.
    QCOMPARE(tick(w), -textWidth + 2);
}

void TestTextMoveWidget::wrapLeft()
{
    TextMoveWidget w;
    w.setInterval(1000000);
    w.resize(200, 30);
    w.setMoveStyle(TextMoveWidget::MoveStyleLeftWrap);
    w.setText(QStringLiteral("short"));
    const int textWidth = QFontMetrics(w.font()).horizontalAdvance(QStringLiteral("short"));

    int x = tick(w);
    QCOMPARE(x, 200 - 2);
    while (x >= -textWidth)
        x = tick(w);
    QCOMPARE(tick(w), 200 - 2);
}

void TestTextMoveWidget::styleTakesEffectAtSetText()
{
    TextMoveWidget w;
    w.setInterval(1000000);
    w.resize(200, 30);
    w.setText(QStringLiteral("short"));
    for (int i = 0; i < 5; ++i)
        tick(w);
    QCOMPARE(labelOf(w)->x(), 10);

    // The new style moves on from where the text is.
    w.setMoveStyle(TextMoveWidget::MoveStyleLeftWrap);
    QCOMPARE(tick(w), 8);
    // setText puts the text at the style's starting point.
    w.setText(QStringLiteral("short"));
    QCOMPARE(tick(w), 198);

    // An unknown style does not move the text at all.
    w.setMoveStyle(static_cast<TextMoveWidget::MoveStyle>(7));
    QCOMPARE(tick(w), 198);
}

void TestTextMoveWidget::hoverStop_data()
{
    QTest::addColumn<bool>("hoverStop");
    QTest::newRow("hover stop on") << true;
    QTest::newRow("hover stop off") << false;
}

void TestTextMoveWidget::hoverStop()
{
    QFETCH(bool, hoverStop);
    TextMoveWidget w;
    w.setInterval(1000000);
    w.resize(200, 30);
    w.setMouseHoverStop(hoverStop);
    w.setText(QStringLiteral("short"));
    QCOMPARE(tick(w), 2);

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&w, &enter);
    QCOMPARE(tick(w), hoverStop ? 2 : 4);
    QCOMPARE(labelOf(w)->font().underline(), hoverStop);
    QCOMPARE(w.cursor().shape(), hoverStop ? Qt::PointingHandCursor : Qt::ArrowCursor);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&w, &leave);
    QCOMPARE(tick(w), hoverStop ? 4 : 6);
    QVERIFY(!labelOf(w)->font().underline());
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
}

void TestTextMoveWidget::labelCentredVertically()
{
    TextMoveWidget w;
    w.setInterval(1000000);
    w.setText(QStringLiteral("short"));
    w.resize(200, 41);
    // The label takes the new height at the next tick.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    tick(w);
    QCOMPARE(labelOf(w)->y(), (41 - QFontMetrics(w.font()).height()) / 2);
}

void TestTextMoveWidget::textFont()
{
    TextMoveWidget w;
    w.setTextFont(QStringLiteral("Microsoft Yahei"), 14);
    QCOMPARE(w.font().family(), QStringLiteral("Microsoft Yahei"));
    QCOMPARE(w.font().pointSize(), 14);
    QCOMPARE(labelOf(w)->styleSheet(), QStringLiteral("font: 75 14pt \"Microsoft Yahei\""));

    // The bounce uses the widget's own font for the text width.
    w.setInterval(1000000);
    w.setStep(2);
    const int textWidth = QFontMetrics(w.font()).horizontalAdvance(kLongText);
    w.resize(textWidth - 100, 30);
    w.setText(kLongText);
    int lowest = 0;
    for (int i = 0; i < 300; ++i)
        lowest = qMin(lowest, tick(w));
    QCOMPARE(lowest, -110);
}

void TestTextMoveWidget::colours()
{
    TextMoveWidget w;
    QVERIFY(w.autoFillBackground());
    QCOMPARE(w.palette().color(QPalette::Window), QColor(30, 30, 30, 0));
    QCOMPARE(labelOf(w)->palette().color(QPalette::WindowText), QColor(200, 80, 0));

    w.setBackground(QColor(0, 0, 0, 1));
    w.setForeground(QColor(255, 200, 0));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(0, 0, 0, 1));
    QCOMPARE(labelOf(w)->palette().color(QPalette::WindowText), QColor(255, 200, 0));
}

void TestTextMoveWidget::movesOnItsOwn()
{
    TextMoveWidget w;
    w.resize(300, 30);
    w.setText(QStringLiteral("short"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(labelOf(w)->x() >= 10);

    // The interval is applied to the running timer.
    w.setInterval(1000000);
    QTest::qWait(50);
    const int x = labelOf(w)->x();
    QTest::qWait(100);
    QCOMPARE(labelOf(w)->x(), x);
}

// The timer runs while the widget is shown, with or without its window,
// and not before it is first shown.
void TestTextMoveWidget::runsOnlyWhileShown()
{
    QWidget window;
    auto *w = new TextMoveWidget(&window);
    w->resize(300, 30);
    w->setText(QStringLiteral("short"));
    auto *timer = w->findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(!timer->isActive());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(timer->isActive());
    QTRY_VERIFY(labelOf(*w)->x() >= 10);

    window.hide();
    QVERIFY(!timer->isActive());
    window.show();
    QVERIFY(timer->isActive());
    w->hide();
    QVERIFY(!timer->isActive());
    w->show();
    QVERIFY(timer->isActive());
}

// A tick repaints only the strip the text left and entered, from a
// picture of the text: the text is not laid out and painted again. On an
// opaque background the painted text is moved and only the columns it
// uncovered are painted.
void TestTextMoveWidget::ticksRepaintOnlyTheStrip_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("widest"); // widest repaint; 0: the strip
    QTest::newRow("translucent") << QColor(0, 0, 0, 1) << 0;
    QTest::newRow("opaque") << QColor(40, 40, 40) << 2;
}

void TestTextMoveWidget::ticksRepaintOnlyTheStrip()
{
    QFETCH(QColor, background);
    QFETCH(int, widest);
    TextMoveWidget w;
    w.setInterval(1000000);
    w.setBackground(background);
    w.setTextFont(QStringLiteral("Sans"), 14);
    w.resize(600, 40);
    w.setText(QStringLiteral("short"));
    PaintWatch widgetPaints(&w);
    PaintWatch labelPaints(labelOf(w));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(widgetPaints.count > 0);
    // The first tick also takes the text down to the middle.
    const int shown = widgetPaints.count;
    tick(w);
    QTRY_VERIFY(widgetPaints.count > shown);

    widgetPaints.count = 0;
    widgetPaints.rects.clear();
    labelPaints.count = 0;
    QVERIFY(labelOf(w)->width() < 300);
    for (int i = 1; i <= 10; ++i) {
        const QRect before = labelOf(w)->geometry();
        tick(w);
        const QRect after = labelOf(w)->geometry();
        QCOMPARE(after.x(), before.x() + 2);
        QTRY_VERIFY(widgetPaints.count >= i);
        const QRect painted = widgetPaints.rects.last();
        widgetPaints.count = i;
        QVERIFY2(before.united(after).contains(painted) && (widest == 0 || painted.width() <= widest),
                 qPrintable(QStringLiteral("tick %1 painted %2,%3 %4x%5").arg(i).arg(painted.x()).arg(painted.y())
                                .arg(painted.width()).arg(painted.height())));
    }
    QCOMPARE(labelPaints.count, 0);
}

// The picture is made again when the font, the colour or the text changes.
void TestTextMoveWidget::pictureFollowsTheLook()
{
    const QColor orange(255, 200, 0), blue(0, 120, 255);
    TextMoveWidget w;
    w.setInterval(1000000);
    w.setBackground(QColor(0, 0, 0));
    w.setForeground(orange);
    w.setTextFont(QStringLiteral("Sans"), 20);
    w.resize(400, 50);
    w.setText(QStringLiteral("MMMM"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(pixelsNear(w.grab().toImage(), orange) > 20);

    // A larger font: a larger picture, more pixels of the colour.
    const int small = pixelsNear(w.grab().toImage(), orange);
    w.setTextFont(QStringLiteral("Sans"), 28);
    QTRY_VERIFY(pixelsNear(w.grab().toImage(), orange) > small * 3 / 2);

    w.setForeground(blue);
    QTRY_VERIFY(pixelsNear(w.grab().toImage(), blue) > 20);
    QCOMPARE(pixelsNear(w.grab().toImage(), orange), 0);

    w.setText(QString());
    QTRY_COMPARE(pixelsNear(w.grab().toImage(), blue), 0);
}

QTEST_MAIN(TestTextMoveWidget)
#include "tst_textmovewidget.moc"
