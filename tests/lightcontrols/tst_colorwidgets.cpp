// The colour widgets of the light panel on their own: the wheel's picks and
// ring positions, the step slider's widths and ticks, the swatch grid's user
// slots, and the build-up editor's handles and strip.

#include "basiccolorarea.h"
#include "buildupcolorshowarea.h"
#include "colorbuilduptoolarea.h"
#include "colorcheck.h"
#include "slidertoolarea.h"
#include "svcolorarea.h"
#include "waiting.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

namespace {

// The colour a sigGetRGB carried.
QColor pickedColor(const QSignalSpy &spy)
{
    const QList<QVariant> args = spy.last();
    return QColor(args.at(0).toInt(), args.at(1).toInt(), args.at(2).toInt());
}

void sendMove(QWidget *widget, const QPoint &pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

QList<ColorBuildUpStop> stops(int count)
{
    const QColor colors[] = {Qt::yellow, Qt::red, Qt::green, Qt::blue, Qt::magenta, Qt::cyan};
    QList<ColorBuildUpStop> list;
    for (int i = 0; i < count; ++i)
        list.append(ColorBuildUpStop{QColor(204, 0, 0), colors[i % 6]});
    return list;
}

// The x of each handle in stop order.
QList<int> handleXs(const ColorBuildUpToolArea &editor, int count)
{
    QList<int> xs;
    for (int i = 0; i < count; ++i)
        xs.append(editor.handle(i)->x());
    return xs;
}

} // namespace

class TestColorWidgets : public QObject
{
    Q_OBJECT

private slots:
    // ---- Wheel and ring --------------------------------------------------

    // A press in the disc reports the colour shown there (in the same words
    // as hex text), puts the knob back at 0 and tells the press and release.
    void discPickReportsShownColour_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("expected");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("white centre") << QPoint(80, 80) << QColor(255, 255, 255) << 3;
        // The rim at the top: the hue stops put red there.
        QTest::newRow("rim, top") << QPoint(80, 24) << QColor(255, 0, 0) << 40;
    }
    void discPickReportsShownColour()
    {
        QFETCH(QPoint, at);
        QFETCH(QColor, expected);
        QFETCH(int, tolerance);
        SVColorArea wheel;
        wheel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wheel));
        QSignalSpy rgb(&wheel, &SVColorArea::sigGetRGB);
        QSignalSpy hex(&wheel, &SVColorArea::sigGetHexRGB);
        QSignalSpy pressed(&wheel, &SVColorArea::sigMouseIsPress);
        QSignalSpy sv(&wheel, &SVColorArea::svChangedSignal);
        QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(&wheel, Qt::LeftButton, Qt::NoModifier, at);

        QCOMPARE(rgb.count(), 1);
        const QColor picked = pickedColor(rgb);
        QVERIFY2(testsupport::sameColor(picked, expected, tolerance), qPrintable(testsupport::colorText(picked)));
        QCOMPARE(hex.count(), 1);
        QCOMPARE(hex.last().at(0).toString(), picked.name().toUpper());
        QCOMPARE(sv.last().at(0).toInt(), 0);
        QCOMPARE(pressed.count(), 2);
        QCOMPARE(pressed.at(0).at(0).toBool(), true);
        QCOMPARE(pressed.at(1).at(0).toBool(), false);
        QCOMPARE(wheel.ringPosition(), 0.0);
    }

    // Presses off the disc move the knob: below the centre is 50 (reported
    // as 50 and -180 at the repaint), left 25, right 75; truncated distance
    // 59 is still the disc, 60 already the ring.
    void ringPositions_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("inDisc");
        QTest::addColumn<double>("position");
        QTest::addColumn<int>("degrees");
        QTest::newRow("bottom") << QPoint(80, 150) << false << 50.22 << -180;
        QTest::newRow("left") << QPoint(5, 79) << false << 25.0 << -90;
        QTest::newRow("right") << QPoint(155, 79) << false << 75.0 << -270;
        QTest::newRow("distance 59") << QPoint(139, 80) << true << 0.0 << 0;
        QTest::newRow("distance 60") << QPoint(140, 80) << false << 74.74 << -269;
    }
    void ringPositions()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, inDisc);
        QFETCH(double, position);
        QFETCH(int, degrees);
        SVColorArea wheel;
        wheel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wheel));
        QSignalSpy rgb(&wheel, &SVColorArea::sigGetRGB);
        QSignalSpy moving(&wheel, &SVColorArea::sigMoveingStatus);
        QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(rgb.count(), inDisc ? 1 : 0);
        QVERIFY(qAbs(wheel.ringPosition() - position) < 0.05);
        QVERIFY(!moving.isEmpty());
        QCOMPARE(moving.last().at(0).toInt(), int(position));
        QCOMPARE(moving.last().at(1).toInt(), degrees);
        QTest::mouseRelease(&wheel, Qt::LeftButton, Qt::NoModifier, at);
    }

    // A drag that began in the disc never moves the knob; one that began on
    // the ring follows the pointer; a reset reports 0 and 0.
    void dragsAndReset()
    {
        SVColorArea wheel;
        wheel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wheel));
        QSignalSpy moving(&wheel, &SVColorArea::sigMoveingStatus);
        QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(80, 80));
        sendMove(&wheel, QPoint(80, 155));
        QCOMPARE(wheel.ringPosition(), 0.0);
        QTest::mouseRelease(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(80, 155));

        QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(5, 79));
        sendMove(&wheel, QPoint(80, 150));
        QVERIFY(qAbs(wheel.ringPosition() - 50.22) < 0.05);
        QCOMPARE(moving.last().at(0).toInt(), 50);
        QTest::mouseRelease(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(80, 150));

        wheel.resetRingPosition();
        QCOMPARE(moving.last().at(0).toInt(), 0);
        QCOMPARE(moving.last().at(1).toInt(), 0);
    }

    // ---- Step slider ------------------------------------------------------

    // Step width from the width the owner gave; the threshold of the
    // rounding is 4 in the first decimal.
    void sliderWidths_data()
    {
        QTest::addColumn<int>("ownerWidth");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("stepWidth");
        QTest::addColumn<int>("width");
        QTest::newRow("panel, 4 steps") << 165 << 4 << 37 << 166;
        QTest::newRow("w 20.35") << 425 << 20 << 20 << 418;
        QTest::newRow("w 20.45") << 427 << 20 << 21 << 438;
        QTest::newRow("0 steps") << 165 << 0 << 147 << 18;
    }
    void sliderWidths()
    {
        QFETCH(int, ownerWidth);
        QFETCH(int, count);
        QFETCH(int, stepWidth);
        QFETCH(int, width);
        SliderToolArea slider;
        slider.setFixedSize(ownerWidth, 55);
        slider.setMaxValue(count);
        QCOMPARE(slider.stepWidth(), stepWidth);
        QCOMPARE(slider.size(), QSize(width, 55));
        QCOMPARE(slider.maximum(), count);
        QCOMPARE(slider.slider()->geometry(), QRect(0, 20, width, 30));
    }

    // Later step counts start from the owner's width: a count of 0 does not
    // shrink the slider for good and alternating counts do not creep.
    void sliderWidthDoesNotDrift()
    {
        SliderToolArea slider;
        slider.setFixedSize(165, 55);
        const int counts[] = {4, 0, 4, 3, 4, 3, 4};
        for (int count : counts)
            slider.setMaxValue(count);
        QCOMPARE(slider.stepWidth(), 37);
        QCOMPARE(slider.width(), 166);
        slider.setMaxValue(3);
        QCOMPARE(slider.stepWidth(), 49);
        QCOMPARE(slider.width(), 165);
    }

    // One tick per position under the slider, at 9 + k x step width.
    void sliderTicks()
    {
        SliderToolArea slider;
        slider.setThemeStyle(255, 0, 0, QStringLiteral("10,10,10"), QStringLiteral("20,20,20"), QString());
        slider.setFixedSize(165, 55);
        slider.setMaxValue(4);
        slider.slider()->hide(); // the ticks alone
        QImage image(slider.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        slider.render(&image);
        const int row = 52;
        QList<int> ticks;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, row);
            if (qRed(pixel) > 128 && qGreen(pixel) < 100)
                ticks.append(x);
        }
        QCOMPARE(ticks, (QList<int>{9, 46, 83, 120, 157}));
    }

    void sliderValueSignals()
    {
        SliderToolArea slider;
        slider.setFixedSize(165, 55);
        slider.setMaxValue(4);
        slider.setValue(3);
        QSignalSpy changed(&slider, &SliderToolArea::sigValueChanged);
        slider.setValue(3);
        QCOMPARE(changed.count(), 0);
        slider.setValue(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).toInt(), 1);
    }

    // ---- Swatch grid --------------------------------------------------------

    // A user swatch takes its slot's place; deleting it through the bubble
    // puts the add button back at the same place and names the slot.
    void userSwatchAddAndDelete()
    {
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *area = new BasicColorArea(&window);
        layout->addWidget(area);
        area->setColorAreaType(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(area->userSlotCount(), 9);

        auto *button3 = area->findChild<QPushButton *>(QStringLiteral("pushButton_AddColor3"));
        QVERIFY(button3);
        const QPoint slotPlace = button3->pos();
        QSignalSpy add(area, &BasicColorArea::sigAddColor);
        QTest::mouseClick(button3, Qt::LeftButton);
        QCOMPARE(add.count(), 1);
        QCOMPARE(add.last().at(0).toInt(), 3);

        QVERIFY(area->addUserColor(3, 10, 20, 30));
        BasicColorItem *item = area->userColorItem(3);
        QVERIFY(item);
        QVERIFY(button3->isHidden());
        QTRY_COMPARE(item->pos(), slotPlace);

        QSignalSpy picked(area, &BasicColorArea::colorItemSelcSignal);
        QTest::mouseClick(item, Qt::LeftButton);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.last().at(0).value<QColor>(), QColor(10, 20, 30));
        QTest::mouseClick(item, Qt::MiddleButton);
        QCOMPARE(picked.count(), 1);

        QSignalSpy deleted(area, &BasicColorArea::sigDeleteColor);
        QTest::mouseClick(item, Qt::RightButton);
        auto *deleteButton = qApp->topLevelWidgets().isEmpty() ? nullptr : [] {
            for (QWidget *top : qApp->topLevelWidgets()) {
                if (top->isVisible() && top->objectName() == QLatin1String("deleteColorBubble"))
                    return top->findChild<QPushButton *>(QStringLiteral("pushButton_DeleteColor"));
            }
            return static_cast<QPushButton *>(nullptr);
        }();
        QVERIFY(deleteButton);
        QTest::mouseClick(deleteButton, Qt::LeftButton);
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.last().at(0).toInt(), 3);
        QVERIFY(!area->userColorItem(3));
        QVERIFY(!button3->isHidden());
        QTRY_COMPARE(button3->pos(), slotPlace);
    }

    // Slots outside the area's range, and slots already holding a colour,
    // take no swatch; clearing empties every slot; a bubble whose swatch was
    // cleared meanwhile deletes nothing.
    void userSlotsGuardedAndCleared()
    {
        BasicColorArea area;
        area.setColorAreaType(0);
        QCOMPARE(area.userSlotCount(), 5);
        QVERIFY(!area.addUserColor(5, 1, 2, 3));
        QVERIFY(!area.addUserColor(-1, 1, 2, 3));
        QVERIFY(area.addUserColor(4, 1, 2, 3));
        QVERIFY(!area.addUserColor(4, 9, 9, 9));
        QCOMPARE(area.userColorItem(4)->color(), QColor(1, 2, 3));
        QVERIFY(area.addUserColor(0, 4, 5, 6));

        area.show();
        QTest::mouseClick(area.userColorItem(0), Qt::RightButton);
        QPushButton *deleteButton = nullptr;
        for (QWidget *top : qApp->topLevelWidgets()) {
            if (top->objectName() == QLatin1String("deleteColorBubble") && top->isVisible())
                deleteButton = top->findChild<QPushButton *>(QStringLiteral("pushButton_DeleteColor"));
        }
        QVERIFY(deleteButton);
        area.clearUserColors();
        QVERIFY(!area.userColorItem(0) && !area.userColorItem(4));
        for (int slot = 0; slot < 5; ++slot)
            QVERIFY(!area.findChild<QPushButton *>(QStringLiteral("pushButton_AddColor%1").arg(slot))->isHidden());

        QSignalSpy deleted(&area, &BasicColorArea::sigDeleteColor);
        emit deleteButton->clicked();
        QCOMPARE(deleted.count(), 0);
    }

    // Repeated right clicks leave one bubble.
    void oneDeleteBubbleAtATime()
    {
        BasicColorArea area;
        area.setColorAreaType(1);
        area.addUserColor(1, 1, 1, 1);
        area.addUserColor(2, 2, 2, 2);
        area.show();
        QTest::mouseClick(area.userColorItem(1), Qt::RightButton);
        QTest::mouseClick(area.userColorItem(2), Qt::RightButton);
        QTest::mouseClick(area.userColorItem(2), Qt::RightButton);
        QTRY_COMPARE([] {
            int bubbles = 0;
            for (QWidget *top : qApp->topLevelWidgets())
                bubbles += top->objectName() == QLatin1String("deleteColorBubble");
            return bubbles;
        }(),
                     1);
    }

    void lcdDefaultSwatch()
    {
        BasicColorArea lcd;
        lcd.setColorAreaType(2);
        lcd.setLcdDefaultColor(7, 8, 9);
        lcd.show();
        QSignalSpy normal(&lcd, &BasicColorArea::colorItemSelcSignal);
        QSignalSpy lcdDefault(&lcd, &BasicColorArea::colorItemSelcSignal_LcdDefColor);
        // The LCD default swatch is the first of the preset row.
        auto items = lcd.findChildren<BasicColorItem *>();
        BasicColorItem *first = nullptr;
        for (BasicColorItem *item : items) {
            if (!first || item->x() < first->x())
                first = item;
        }
        QTest::mouseClick(first, Qt::LeftButton);
        QCOMPARE(normal.count(), 0);
        QCOMPARE(lcdDefault.count(), 1);
        QCOMPARE(lcdDefault.last().at(0).value<QColor>(), QColor(7, 8, 9));
    }

    // ---- Build-up editor and strip ----------------------------------------------------

    void buildUpHandlesAndPositions()
    {
        ColorBuildUpToolArea editor;
        editor.setFixedSize(185, 65);
        QSignalSpy report(&editor, &ColorBuildUpToolArea::sigUpdataColorBuildUp);
        editor.setColorStops(stops(6), 6);
        QCOMPARE(report.count(), 1);
        QCOMPARE(handleXs(editor, 6), (QList<int>{0, 34, 68, 102, 136, 170}));
        const QList<double> positions = report.last().at(0).value<QList<double>>();
        const QList<double> expected{0, 0.2, 0.4, 0.6, 0.8, 1.0};
        QCOMPARE(positions.size(), 6);
        for (int i = 0; i < 6; ++i)
            QVERIFY(qAbs(positions.at(i) - expected.at(i)) < 1e-9);
        QCOMPARE(report.last().at(1).value<QList<QColor>>().at(3), QColor(Qt::blue));
    }

    // Only a pressed handle moves, strictly inside the bar, and its release
    // ends the drag.
    void buildUpDrag_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("inside") << 100 << true;
        QTest::newRow("left end") << 0 << false;
        QTest::newRow("right end") << 173 << false;
        QTest::newRow("beyond") << 180 << false;
    }
    void buildUpDrag()
    {
        QFETCH(int, x);
        QFETCH(bool, accepted);
        ColorBuildUpToolArea editor;
        editor.setFixedSize(185, 65);
        editor.setColorStops(stops(6), 6);
        editor.show();
        QSignalSpy report(&editor, &ColorBuildUpToolArea::sigUpdataColorBuildUp);

        sendMove(&editor, QPoint(100, 20)); // no handle pressed
        QCOMPARE(report.count(), 0);

        QTest::mousePress(editor.handle(2), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        sendMove(&editor, QPoint(x, 20));
        QCOMPARE(report.count(), accepted ? 1 : 0);
        if (accepted) {
            const QList<double> positions = report.last().at(0).value<QList<double>>();
            QVERIFY(qAbs(positions.at(2) - 100.0 / 173.0) < 1e-9);
            QVERIFY(qAbs(positions.at(1) - 0.2) < 1e-9);
            QCOMPARE(editor.handle(2)->x(), x);
        }
        QTest::mouseRelease(editor.handle(2), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        sendMove(&editor, QPoint(120, 20));
        QCOMPARE(report.count(), accepted ? 1 : 0);
    }

    // Fewer than two stops: no division, one stop at 0 or nothing.
    void buildUpWithFewStops_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
    }
    void buildUpWithFewStops()
    {
        QFETCH(int, count);
        ColorBuildUpToolArea editor;
        editor.setFixedSize(185, 65);
        QSignalSpy report(&editor, &ColorBuildUpToolArea::sigUpdataColorBuildUp);
        editor.setColorStops(stops(count), count);
        QCOMPARE(report.count(), 1);
        QCOMPARE(report.last().at(0).value<QList<double>>().size(), count);
        QCOMPARE(report.last().at(1).value<QList<QColor>>().size(), count);
        editor.grab(); // paints without dividing by the segment count
    }

    // The strip paints nothing until its first gradient, then the gradient.
    void stripBlankUntilFirstGradient()
    {
        buildUpColorShowArea strip;
        strip.resize(100, 10);
        auto renderStrip = [&] {
            QImage image(strip.size(), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            strip.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        QCOMPARE(qAlpha(renderStrip().pixel(50, 5)), 0);
        strip.setColorBuildUp({0.0, 1.0}, {QColor(Qt::red), QColor(Qt::blue)});
        const QImage image = renderStrip();
        VERIFY_NEAR(image.pixelColor(1, 5), QColor(252, 0, 3));
        VERIFY_NEAR(QColor(image.pixelColor(98, 5)), QColor(3, 0, 252));
    }
};

QTEST_MAIN(TestColorWidgets)
#include "tst_colorwidgets.moc"
