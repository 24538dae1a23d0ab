// The small widgets of the keyboard view on their own: the key button (which
// presses it reports, which colours it paints in each state, the L-shaped
// Enter's notch), the side-light segment's gradient and the drag rectangle.

#include "dragshowarea.h"
#include "keyboardbutcustom.h"
#include "sidelightbuttoncustom.h"
#include "widgetpixels.h"

#include <QSignalSpy>
#include <QtTest>

using testsupport::describe;
using testsupport::near;
using testsupport::painted;
using testsupport::render;

namespace {

// Painted colours come back through premultiplied alpha: a translucent
// fill loses some precision in its colour channels.
constexpr int kTolerance = 8;

// The two theme colours are pure blue and pure green, so a check that expects one fails clearly on
// the other, and neither comes near the light colours used in the painting rows.
const QColor kClicked(0, 0, 255);
const QColor kHaveCustom(0, 255, 0);

// Brings a key to the common starting state. The pixel checks rely on the 40 x 40 default: (20,
// 20) is then the centre and (20, 0) the middle of the top edge. Tests that pass another size have
// to choose their own pixels.
void configure(keyboardButCustom &key, int dec = 4, int width = 40, int height = 40)
{
    key.setKeySize(width, height);
    key.setKeyInfo(dec, QStringLiteral("K"));
    key.setThemeColors(kClicked, kHaveCustom);
}

// Sends the hover event straight to the widget, so the result does not depend on where the real
// cursor is or on the widget being shown. sendEvent returns after delivery, so the hover state is
// in place for the next render.
void enter(QWidget *widget)
{
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(widget->mapToGlobal(QPoint(1, 1))));
    QCoreApplication::sendEvent(widget, &event);
}

// A move event has no button that caused it, hence Qt::NoButton; the buttons held during the drag
// go in separately. Direct delivery also lets a position outside the widget arrive unchanged,
// which the clamping test needs.
void sendMove(QWidget *widget, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// The colour is taken by value, so the shared constants passed in keep their own alpha.
QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// Stops at the first painted pixel. An image without pixels also gives true, because the loops
// never run.
bool nothingPainted(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (painted(image.pixel(x, y)))
                return false;
    return true;
}

} // namespace

class TestKeyboardButtons : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as test functions. A slot ending in _data is not a test
    // itself: it supplies the rows for the slot of the same name, which then runs once per row
    // with fresh local widgets.
    void pressReportsTheButton_data();
    void pressReportsTheButton();
    void knobKeysRefuseLightColor_data();
    void knobKeysRefuseLightColor();
    void keyPainting_data();
    void keyPainting();
    void blackLightIsTransparent();
    void previewBlendMatchesPaint_data();
    void previewBlendMatchesPaint();
    void knobTurnKeysShowTheirPicture();
    void enterNotchTakesNoPresses();
    void sideSegmentGradient();
    void dragBandIsClampedReleaseIsNot();
    void rightPressCancelsTheBand();
    void clickWithoutMoveReportsAPoint();
};

void TestKeyboardButtons::pressReportsTheButton_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("type"); // 0: nothing
    QTest::newRow("left") << int(Qt::LeftButton) << 1;
    QTest::newRow("right") << int(Qt::RightButton) << 2;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 4;
    // Both bits in one value match neither single button, so the row expects no report. A bit test
    // instead of an exact comparison would find the left bit and report 1.
    QTest::newRow("left and right") << int(Qt::LeftButton | Qt::RightButton) << 0;
    QTest::newRow("back") << int(Qt::BackButton) << 0;
}

// Sends one press and release per row and counts the reports over the whole pair, so a second
// report on release would fail as well. The spies are connected before the press because they only
// record signals emitted after that.
void TestKeyboardButtons::pressReportsTheButton()
{
    QFETCH(int, buttons);
    QFETCH(int, type);
    keyboardButCustom key;
    configure(key);
    QSignalSpy types(&key, &keyboardButCustom::sigMouseClickedType);
    QSignalSpy clicked(&key, &QAbstractButton::clicked);

    QTest::mousePress(&key, Qt::MouseButton(buttons));
    // The tool button's own press handling is left out: no pressed look.
    QVERIFY(!key.isDown());
    QTest::mouseRelease(&key, Qt::MouseButton(buttons));

    QCOMPARE(types.count(), type ? 1 : 0);
    // With no signal recorded there is no first entry to read, so the argument is only checked for
    // rows that expect a report.
    if (type)
        QCOMPARE(types.at(0).at(0).toInt(), type);
    // QAbstractButton's own clicked signal must stay silent even for the left button;
    // sigMouseClickedType is the only report of a press.
    QCOMPARE(clicked.count(), 0);
}

void TestKeyboardButtons::knobKeysRefuseLightColor_data()
{
    QTest::addColumn<int>("dec");
    QTest::addColumn<QColor>("stored");
    const QColor red(255, 0, 0, 180);
    // Transparent black is a valid colour and does not compare equal to a default-constructed
    // QColor, so the key has to store exactly this value rather than an invalid colour.
    QTest::newRow("knob press") << 252 << QColor(0, 0, 0, 0);
    QTest::newRow("knob left") << 253 << QColor(0, 0, 0, 0);
    QTest::newRow("knob right") << 254 << QColor(0, 0, 0, 0);
    QTest::newRow("special key") << 8889 << red;
    QTest::newRow("A") << 4 << red;
}

// The key code is set by configure before the colour is offered, so the key can decide by its
// code. Ordinary keys must return the colour with its alpha of 180 intact.
void TestKeyboardButtons::knobKeysRefuseLightColor()
{
    QFETCH(int, dec);
    QFETCH(QColor, stored);
    keyboardButCustom key;
    configure(key, dec);
    key.setLightColor(QColor(255, 0, 0, 180));
    QCOMPARE(key.getLightColor(), stored);
}

// Centre pixel (the fill) and a pixel on the outline's straight top edge.
void TestKeyboardButtons::keyPainting_data()
{
    QTest::addColumn<bool>("showKeyFace");
    QTest::addColumn<bool>("lightDisplay");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("assigned");
    QTest::addColumn<QColor>("light");
    QTest::addColumn<QColor>("fill");    // invalid: nothing painted there
    QTest::addColumn<QColor>("outline"); // invalid: nothing painted there

    // An invalid colour marks a place that must stay unpainted; keyPainting tests isValid() to
    // choose between the two kinds of check.
    const QColor none;
    const QColor light(200, 100, 0, 255);
    QTest::newRow("plain key paints nothing") << true << false << false << false << false << light << none << none;
    QTest::newRow("hovered") << true << false << false << true << false << light << withAlpha(kHaveCustom, 50)
                             << kHaveCustom;
    QTest::newRow("selected") << true << false << true << false << false << light << withAlpha(kClicked, 50)
                              << kClicked;
    // A selected key under the mouse takes the hover colours.
    QTest::newRow("selected and hovered") << true << false << true << true << false << light
                                          << withAlpha(kHaveCustom, 50) << kHaveCustom;
    QTest::newRow("assigned") << true << false << false << false << true << light << withAlpha(kHaveCustom, 50)
                              << kHaveCustom;
    // Selected and hovered are both on here, yet fill and outline take the light colour: without
    // key face and light display, the highlight colours do not apply.
    QTest::newRow("no key face, no light display: light colour") << false << false << true << true << false << light
                                                                 << light << light;
    QTest::newRow("light display") << true << true << false << false << false << light << light << light;
    // The fill keeps the light colour and only the outline shows the selection. It uses
    // kHaveCustom, not the kClicked outline a selected key has outside light display.
    QTest::newRow("light display, selected: highlight") << true << true << true << false << false << light << light
                                                        << kHaveCustom;
}

void TestKeyboardButtons::keyPainting()
{
    QFETCH(bool, showKeyFace);
    QFETCH(bool, lightDisplay);
    QFETCH(bool, selected);
    QFETCH(bool, hovered);
    QFETCH(bool, assigned);
    QFETCH(QColor, light);
    QFETCH(QColor, fill);
    QFETCH(QColor, outline);

    keyboardButCustom key;
    configure(key);
    key.setShowKeyFace(showKeyFace);
    key.setLightDisplay(lightDisplay);
    key.setSelected(selected, true);
    key.setAssigned(assigned);
    key.setLightColor(light);
    // Hovering has no setter in use here, so the state comes from a real enter event, sent after
    // the other states are set.
    if (hovered)
        enter(&key);

    const QImage image = render(&key);
    // Both samples lie in column 20, half the width of 40: one in the middle of the fill, one on
    // the top row and far from the corners.
    const QRgb centre = image.pixel(20, 20);
    const QRgb edge = image.pixel(20, 0);
    if (fill.isValid())
        QVERIFY2(near(centre, fill, kTolerance), describe(centre));
    else
        QVERIFY2(!painted(centre), describe(centre));
    if (outline.isValid())
        QVERIFY2(near(edge, outline, kTolerance), describe(edge));
    else
        QVERIFY2(!painted(edge), describe(edge));
}

// The rows vary what could make blending and painting drift apart: size, alpha and pixel density.
// At density 1.5 the 64 x 38 key at (6, 8) covers 96 x 57 pixels from (9, 12), so its bounds still
// fall on whole pixels.
void TestKeyboardButtons::previewBlendMatchesPaint_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("light");
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("letter key, opaque") << QSize(36, 38) << QColor(255, 0, 0) << 1.0;
    QTest::newRow("letter key, brightness 200") << QSize(36, 38) << QColor(20, 200, 90, 200) << 1.0;
    QTest::newRow("space bar, faint") << QSize(230, 38) << QColor(0, 0, 255, 30) << 1.0;
    QTest::newRow("small key, half") << QSize(12, 14) << QColor(250, 250, 0, 128) << 1.0;
    QTest::newRow("letter key, high density") << QSize(36, 38) << QColor(200, 0, 200, 180) << 2.0;
    QTest::newRow("wide key, fractional density") << QSize(64, 38) << QColor(0, 200, 200, 220) << 1.5;
}

// A previewed plain key blended into the view's picture gives the pixels
// that painting the key gives, over any background, the edge's partly
// covered pixels included.
void TestKeyboardButtons::previewBlendMatchesPaint()
{
    QFETCH(QSize, size);
    QFETCH(QColor, light);
    QFETCH(qreal, ratio);

    QWidget view;
    // The extra 20 leaves background on every side: with the key at (6, 8), 14 remain to its right
    // and 12 below. The view owns the key and deletes it.
    view.resize(size + QSize(20, 20));
    auto *key = new keyboardButCustom(&view);
    configure(*key, 4, size.width(), size.height());
    key->move(6, 8);
    key->setShowKeyFace(false);
    key->setLightColor(light);
    // The comparison only makes sense for a key that reports a plain preview, so this state is
    // confirmed before blending.
    QVERIFY(key->showsPlainPreview());

    // A background of stripes, some translucent.
    QImage background(view.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    // The image format holds premultiplied pixels and setPixel stores the value as given, so each
    // colour is premultiplied first. Where x + y is divisible by 3 the alpha is 140, elsewhere
    // 255: (0, 0) is translucent, (1, 0) opaque.
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.setPixel(x, y, qPremultiply(qRgba((x * 7) % 256, (y * 5) % 256, 90, (x + y) % 3 ? 255 : 140)));

    QImage expected = background;
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read. Scaling comes before translating, so the key's position counts in
        // logical units: at density 2, (6, 8) lands on pixel (12, 16). The clip keeps painting
        // inside the key's rectangle.
        QPainter painter(&expected);
        painter.scale(ratio, ratio);
        painter.translate(key->pos());
        painter.setClipRect(key->rect());
        key->paintKey(painter);
    }
    QImage blended = background;
    key->blendPreview(blended, blended.rect(), ratio);
    // Collects the largest difference over the whole image and the first place it occurs, so a
    // failure names one pixel to look at instead of stopping at the first small deviation.
    int worst = 0;
    QPoint at;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const int d = testsupport::channelDistance(expected.pixel(x, y), blended.pixel(x, y));
            if (d > worst) {
                worst = d;
                at = QPoint(x, y);
            }
        }
    QVERIFY2(worst <= 4, qPrintable(QStringLiteral("off by %1 at (%2, %3): painted %4, blended %5")
                                        .arg(worst).arg(at.x()).arg(at.y())
                                        .arg(describe(expected.pixel(at)), describe(blended.pixel(at)))));
    // Outside the key nothing changed.
    QCOMPARE(blended.pixel(0, 0), background.pixel(0, 0));
}

void TestKeyboardButtons::blackLightIsTransparent()
{
    // A black light colour (any alpha) shows nothing in light display, even
    // on a key marked by a drag; selected or hovered keys keep their outline.
    keyboardButCustom key;
    configure(key);
    key.setLightDisplay(true);
    key.setLightColor(QColor(0, 0, 0, 200));
    key.setMultiMarked(true);
    QVERIFY(nothingPainted(render(&key)));

    // Selecting the same key adds the outline only; the centre stays empty because the black light
    // still gives no fill.
    key.setSelected(true, true);
    const QImage image = render(&key);
    QVERIFY(!painted(image.pixel(20, 20)));
    QVERIFY2(near(image.pixel(20, 0), kHaveCustom, kTolerance), describe(image.pixel(20, 0)));
}

void TestKeyboardButtons::knobTurnKeysShowTheirPicture()
{
    // The turn keys of the knob show the turn mark inside their ring while
    // the key faces show; the knob press has no picture of its own.
    for (int dec : {253, 254}) {
        keyboardButCustom key;
        configure(key, dec);
        const QImage image = render(&key);
        int marked = 0;
        // The window from 8 to 31 leaves a margin of 8 on each side, so an outline near the key's
        // border does not count as part of the mark. More than 20 of its 576 pixels have to be
        // painted.
        for (int y = 8; y < 32; ++y)
            for (int x = 8; x < 32; ++x)
                marked += painted(image.pixel(x, y)) ? 1 : 0;
        QVERIFY2(marked > 20, qPrintable(QString::number(dec)));
    }
    keyboardButCustom press;
    configure(press, 252);
    QVERIFY(nothingPainted(render(&press)));
}

void TestKeyboardButtons::enterNotchTakesNoPresses()
{
    // An L-shaped Enter of 60 x 80 with its notch at (10, 30): the lower
    // left corner is cut away and presses there reach what lies below.
    QWidget host;
    host.resize(120, 120);
    auto *key = new keyboardButCustom(&host);
    key->move(10, 10);
    key->setKeySize(60, 80);
    key->setKeyInfo(40, QStringLiteral("Enter"));
    key->setSpecialEnter(true);
    key->setEnterShapeType(1);
    key->setEnterShape(10, 30);
    key->setThemeColors(kClicked, kHaveCustom);
    // Selecting the key gives it a visible fill, so the unpainted notch can be told from the two
    // painted parts.
    key->setSelected(true, true);
    // The notch stays unpainted; both parts are filled.
    const QImage image = render(key);
    QVERIFY2(!painted(image.pixel(3, 60)), describe(image.pixel(3, 60)));
    QVERIFY2(near(image.pixel(30, 15), withAlpha(kClicked, 50), kTolerance), describe(image.pixel(30, 15)));
    QVERIFY2(near(image.pixel(40, 60), withAlpha(kClicked, 50), kTolerance), describe(image.pixel(40, 60)));

    // The presses below go to the window, not to the key, so that Qt itself picks the widget under
    // the point. Sending them to the key directly would bypass its shape. The window therefore has
    // to be exposed first.
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy types(key, &keyboardButCustom::sigMouseClickedType);

    // Window positions are the key's offset of (10, 10) plus a point inside the key: the notch
    // point (3, 60) becomes (13, 70). The upper point has the same x, so only the height separates
    // a hit from a miss.
    const QPoint notch(10 + 3, 10 + 60);
    const QPoint upper(10 + 3, 10 + 10);
    const QPoint lower(10 + 40, 10 + 60);
    QTest::mousePress(host.windowHandle(), Qt::LeftButton, Qt::NoModifier, notch);
    QTest::mouseRelease(host.windowHandle(), Qt::LeftButton, Qt::NoModifier, notch);
    QCOMPARE(types.count(), 0);
    QTest::mousePress(host.windowHandle(), Qt::LeftButton, Qt::NoModifier, upper);
    QTest::mouseRelease(host.windowHandle(), Qt::LeftButton, Qt::NoModifier, upper);
    QTest::mousePress(host.windowHandle(), Qt::LeftButton, Qt::NoModifier, lower);
    QTest::mouseRelease(host.windowHandle(), Qt::LeftButton, Qt::NoModifier, lower);
    // One report each for the upper and the lower part; the press in the notch added none.
    QCOMPARE(types.count(), 2);
}

void TestKeyboardButtons::sideSegmentGradient()
{
    const QColor red(255, 0, 0, 255);

    // Along its long side a segment glows in the middle and fades at both
    // ends; across it the colour does not change.
    sideLightButtonCustom horizontal;
    horizontal.setButtonSize(60, 6);
    horizontal.setColor(red);
    QImage image = render(&horizontal);
    QVERIFY2(near(image.pixel(30, 3), red, kTolerance), describe(image.pixel(30, 3)));
    // Columns 2 and 57 are both two pixels from their end of the 60 wide segment, so the check
    // covers the fade on both sides.
    QVERIFY2(qAlpha(image.pixel(2, 3)) < 40 && qAlpha(image.pixel(57, 3)) < 40, describe(image.pixel(2, 3)));
    // Compares the top and bottom rows at a quarter of the length, where the glow is partly faded;
    // alpha may differ by 3 at most.
    QVERIFY(qAbs(qAlpha(image.pixel(15, 0)) - qAlpha(image.pixel(15, 5))) <= 3);

    sideLightButtonCustom vertical;
    vertical.setButtonSize(6, 60);
    vertical.setColor(red);
    image = render(&vertical);
    QVERIFY2(near(image.pixel(3, 30), red, kTolerance), describe(image.pixel(3, 30)));
    QVERIFY2(qAlpha(image.pixel(3, 2)) < 40 && qAlpha(image.pixel(3, 57)) < 40, describe(image.pixel(3, 2)));
    QVERIFY(qAbs(qAlpha(image.pixel(0, 15)) - qAlpha(image.pixel(5, 15))) <= 3);

    // Rounded ends do not change the glow along the middle.
    sideLightButtonCustom rounded;
    rounded.setButtonSize(60, 6);
    rounded.setDrawRounded(true);
    rounded.setColor(red);
    image = render(&rounded);
    QVERIFY2(near(image.pixel(30, 3), red, kTolerance), describe(image.pixel(30, 3)));

    // With equal sides there is no long side for the gradient to follow, and the segment paints
    // nothing.
    sideLightButtonCustom square;
    square.setButtonSize(10, 10);
    square.setColor(red);
    QVERIFY(nothingPainted(render(&square)));
}

void TestKeyboardButtons::dragBandIsClampedReleaseIsNot()
{
    dragShowArea area;
    area.resize(300, 200);
    area.setRectColor(0, 0, 255);
    QSignalSpy rects(&area, &dragShowArea::sigDragArea);

    QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    sendMove(&area, QPoint(-40, -30), Qt::LeftButton);
    QImage image = render(&area);
    // The band runs from the press point to the clamped corner (0, 0).
    QVERIFY2(near(image.pixel(100, 75), QColor(0, 0, 255, 100), kTolerance), describe(image.pixel(100, 75)));
    QVERIFY2(painted(image.pixel(1, 1)), describe(image.pixel(1, 1)));
    // This point lies beyond the press point (200, 150), on the side away from the drag, so the
    // band must not reach it.
    QVERIFY(!painted(image.pixel(250, 170)));

    QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, QPoint(-40, -30));
    QCOMPARE(rects.count(), 1);
    // The arguments are the press point followed by the release point, neither sorted nor clamped.
    // A receiver has to expect negative values and a second corner left of or above the first.
    QCOMPARE(rects.at(0), (QList<QVariant>{200, 150, -40, -30}));
    QVERIFY(nothingPainted(render(&area)));
}

void TestKeyboardButtons::rightPressCancelsTheBand()
{
    dragShowArea area;
    area.resize(300, 200);
    QSignalSpy rects(&area, &dragShowArea::sigDragArea);

    QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    sendMove(&area, QPoint(150, 120), Qt::LeftButton);
    QVERIFY(painted(render(&area).pixel(100, 80)));

    QTest::mousePress(&area, Qt::RightButton, Qt::NoModifier, QPoint(150, 120));
    // The left button is still held during this move, and even so the cancelled band must not come
    // back.
    sendMove(&area, QPoint(160, 130), Qt::LeftButton | Qt::RightButton);
    QVERIFY(nothingPainted(render(&area)));
    // Releasing the right button reports nothing; the left release still
    // reports the rectangle from the first press.
    QTest::mouseRelease(&area, Qt::RightButton, Qt::NoModifier, QPoint(160, 130));
    QCOMPARE(rects.count(), 0);
    QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, QPoint(160, 130));
    QCOMPARE(rects.count(), 1);
    // The start is still (50, 50): the right press at (150, 120) hides the band but does not
    // replace the stored press point.
    QCOMPARE(rects.at(0), (QList<QVariant>{50, 50, 160, 130}));
}

// A press and release at one spot still report once, with both corners equal. Receivers therefore
// get an empty rectangle for a simple click, and no band is left on screen.
void TestKeyboardButtons::clickWithoutMoveReportsAPoint()
{
    dragShowArea area;
    area.resize(300, 200);
    QSignalSpy rects(&area, &dragShowArea::sigDragArea);
    QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier, QPoint(70, 40));
    QCOMPARE(rects.count(), 1);
    QCOMPARE(rects.at(0), (QList<QVariant>{70, 40, 70, 40}));
    QVERIFY(nothingPainted(render(&area)));
}

// Supplies main() with the application object that widgets need, then runs the slots. The moc
// include after it is required because the Q_OBJECT class is declared in a source file, not in a
// header.
QTEST_MAIN(TestKeyboardButtons)
#include "tst_keyboardbuttons.moc"
