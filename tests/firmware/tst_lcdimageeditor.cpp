// The LCD window's picture editor and frame strip: crops of the default and
// of small pictures, the zoom steps and their bounds, the drag clamp, which
// presses start a drag, GIF passes at one scale, crops without guide lines,
// nothing emitted before a picture is opened; the strip's items, names,
// sizes and stretched thumbnails.

#include "ddatamanager.h"
#include "dgifframelistitem.h"
#include "dlcdscreenabout.h"
#include "waiting.h"
#include "widgetimageoperate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Channels within 2 (the painter may blend the last pixel of a border).
bool sameImage(const QImage &a, const QImage &b, int tolerance = 2)
{
    if (a.size() != b.size())
        return false;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            if (qAbs(qRed(p) - qRed(q)) > tolerance || qAbs(qGreen(p) - qGreen(q)) > tolerance
                || qAbs(qBlue(p) - qBlue(q)) > tolerance)
                return false;
        }
    }
    return true;
}

// One colour under the same tolerance, for checks at single points. Alpha takes no part, so a
// transparent pixel counts by its colour channels alone.
bool near(const QColor &a, const QColor &b, int tolerance = 2)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Sends one wheel event to the middle of the widget. sendEvent runs the handler before it returns,
// so a caller can count the emitted signals on the next line without spinning an event loop. The
// delta goes into the vertical angle, where 120 is one notch of a usual mouse wheel.
void wheel(QWidget *w, int delta)
{
    const QPointF at(w->width() / 2, w->height() / 2);
    QWheelEvent event(at, w->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

void mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    // Qt keeps the button that caused an event apart from the buttons still held. A move is caused
    // by none but reports the held one; a release names its button, which is no longer held. Both
    // values are derived here from the one argument, as a handler may test either.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void drag(QWidget *w, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
{
    // The pointer jumps from start to end in one move, so a test sees the result of a single
    // offset calculation, even for a target far outside the widget.
    mouse(w, QEvent::MouseButtonPress, from, button);
    mouse(w, QEvent::MouseMove, to, button);
    mouse(w, QEvent::MouseButtonRelease, to, button);
}

// A picture of one colour per quadrant, so a crop shows where it came from.
QImage quadrants(QSize size)
{
    // Red tells left from right (200 or 20) and green top from bottom (180 or 40), with blue fixed
    // at 90. In a 50 x 30 picture the pixel at 24, 14 is 200, 180, 90 and the one at 25, 15 is 20,
    // 40, 90.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x < size.width() / 2 ? 200 : 20, y < size.height() / 2 ? 180 : 40, 90));
    return image;
}

QString save(const QTemporaryDir &dir, const QString &name, const QImage &image)
{
    const QString path = dir.filePath(name);
    // PNG loses nothing, so the colours read back by the editor are the ones set here. A name used
    // again, as by the rows of a data-driven test, overwrites the earlier file.
    image.save(path, "PNG");
    return path;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a test once for each
// row of the slot that has its name plus _data. The tests build their own widgets and share just
// the picture directory and the loaded theme.
class TestLcdImageEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failed check in initTestCase skips the tests that follow, which could not save their
        // pictures without the directory.
        QVERIFY(m_dir.isValid());
        DDataManager::getInstance()->loadThemeColors(0);
    }

    void defaultPictureCropIsItsMiddle()
    {
        // The size is pinned because the expected rectangle below depends on it: (500 - 250) / 2 =
        // 125 and (250 - 150) / 2 = 50 give the top left corner of the middle.
        const QImage original(QStringLiteral(":/images/LcdDefaultImage.png"));
        QCOMPARE(original.size(), QSize(500, 250));
        WidgetImageOperate editor;
        QCOMPARE(editor.size(), QSize(250, 150));
        QCOMPARE(editor.scale(), 1.0f);
        // grab paints the widget into a pixmap without showing it on a screen. The editor already
        // draws the default picture here, yet it stays inactive, since nothing has been opened.
        const QImage shown = editor.grab(editor.cutFrame()).toImage();
        QVERIFY(!editor.isActive());
        // The guides are drawn on screen only; compare away from them.
        QImage crop = shown.copy();
        const QImage expected = original.copy(125, 50, 250, 150);
        // Two points near opposite corners lie outside the guides, which divide the 250 x 150
        // frame in thirds, and still fix the crop's position both ways.
        QVERIFY(near(crop.pixelColor(10, 10), expected.pixelColor(10, 10)));
        QVERIFY(near(crop.pixelColor(240, 140), expected.pixelColor(240, 140)));
        // A cut of the same picture opened as a file: exactly its middle.
        QSignalSpy crops(&editor, &WidgetImageOperate::sigBackDealAfterImage);
        editor.openPicture(QStringLiteral(":/images/LcdDefaultImage.png"));
        QCOMPARE(crops.count(), 1);
        // The first index picks the emission, the second its argument. Unlike the grab above, the
        // emitted crop is compared pixel by pixel, since it has no guides in it.
        QVERIFY(sameImage(crops.at(0).at(0).value<QPixmap>().toImage(), expected));
    }

    void smallPictureSitsCentredOnBlack()
    {
        WidgetImageOperate editor;
        QSignalSpy crops(&editor, &WidgetImageOperate::sigBackDealAfterImage);
        // Unscaled, 50 x 30 leaves (250 - 50) / 2 = 100 pixels on either side and (150 - 30) / 2 =
        // 60 above and below. The checks take the last black pixel and the first picture pixel
        // around those edges, so a shift by one would fail.
        editor.openPicture(save(m_dir, QStringLiteral("small.png"), quadrants(QSize(50, 30))));
        QCOMPARE(crops.count(), 1);
        const QImage crop = crops.at(0).at(0).value<QPixmap>().toImage();
        QCOMPARE(crop.size(), QSize(250, 150));
        // The picture spans 100..149 x 60..89; black around it.
        QVERIFY(near(crop.pixelColor(99, 75), Qt::black));
        QVERIFY(near(crop.pixelColor(150, 75), Qt::black));
        QVERIFY(near(crop.pixelColor(125, 59), Qt::black));
        QVERIFY(near(crop.pixelColor(125, 90), Qt::black));
        QVERIFY(near(crop.pixelColor(100, 60), QColor(200, 180, 90)));
        QVERIFY(near(crop.pixelColor(149, 89), QColor(20, 40, 90)));
        // A file that is no picture: the frame's black, still emitted.
        editor.openPicture(m_dir.filePath(QStringLiteral("missing.png")));
        // The second emission matters to a receiver, which would otherwise go on showing the old
        // crop. The middle point was covered by the small picture before, so black there also
        // shows that nothing of it was left over.
        QCOMPARE(crops.count(), 2);
        const QImage empty = crops.at(1).at(0).value<QPixmap>().toImage();
        QVERIFY(near(empty.pixelColor(125, 75), Qt::black));
    }

    void zoomSteps_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("expected");
        // Steps multiply the scale by 1.1 or by 0.9, and 1.1 to the power of 10 is 2.5937. The
        // plain product after 11 steps would be 2.853, but the row expects 3.0: the last step
        // lands on the bound itself.
        QTest::newRow("10 in") << 120 << 10 << 2.5937;
        QTest::newRow("11 in reach 3.0") << 120 << 11 << 3.0;
        QTest::newRow("a 12th keeps 3.0") << 120 << 12 << 3.0;
        // 0.9 to the power of 38 is about 0.01825. One step more would give 0.0164 by
        // multiplication, and here too the expected value is the bound, 0.01.
        QTest::newRow("38 out") << -120 << 38 << 0.01824;
        QTest::newRow("39 out reach 0.01") << -120 << 39 << 0.01;
        QTest::newRow("further keep 0.01") << -120 << 45 << 0.01;
        // Only a positive delta zooms in; zero takes the same path as a negative one.
        QTest::newRow("a delta of 0 zooms out") << 0 << 1 << 0.9;
    }
    void zoomSteps()
    {
        QFETCH(int, delta);
        QFETCH(int, steps);
        QFETCH(double, expected);
        WidgetImageOperate editor;
        // Opened before the spy is connected, so the crop that opening emits is not counted among
        // the steps. The count below then has to equal the steps even in the rows that stay at a
        // bound: a step that leaves the scale as it was still cuts.
        editor.openPicture(save(m_dir, QStringLiteral("zoom.png"), quadrants(QSize(300, 200))));
        QSignalSpy crops(&editor, &WidgetImageOperate::sigBackDealAfterImage);
        for (int i = 0; i < steps; ++i)
            wheel(&editor, delta);
        // Every step has cut its crop before the handler returned.
        QCOMPARE(crops.count(), steps);
        // The scale is a float and the expected values are rounded, so they are compared within
        // 0.001. That is still finer than the gap of about 0.0018 between the 38th product and the
        // next.
        QVERIFY2(qAbs(editor.scale() - expected) < 1e-3, qPrintable(QString::number(editor.scale())));
    }

    void dragClampAndWhichPressesDrag_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<QPoint>("offset");
        // 300 x 200 picture in the 250 x 150 frame: W/2 + sw/2 - 10 = 265.
        QTest::newRow("far right stops at the clamp") << QPoint(100, 70) << int(Qt::LeftButton) << QPoint(2000, 0)
                                                      << QPoint(265, 0);
        // The clamp leaves 10 pixels of the picture in the frame. With an offset of -265 the
        // picture's centre is at 125 - 265 = -140 and its right edge at -140 + 150 = 10.
        QTest::newRow("far left") << QPoint(100, 70) << int(Qt::LeftButton) << QPoint(-2000, 0) << QPoint(-265, 0);
        // Down the frame the same rule gives 75 + 100 - 10 = 165.
        QTest::newRow("far down: H/2 + sh/2 - 10") << QPoint(100, 70) << int(Qt::LeftButton) << QPoint(0, 900)
                                                   << QPoint(0, 165);
        QTest::newRow("a short move") << QPoint(100, 70) << int(Qt::LeftButton) << QPoint(12, -7) << QPoint(12, -7);
        // 249, 149 is the last pixel inside the 250 x 150 frame, so this press starts a drag,
        // while the next row's x of 250 is one pixel too far.
        QTest::newRow("press on the frame's edge") << QPoint(249, 149) << int(Qt::LeftButton) << QPoint(-5, -5)
                                                   << QPoint(-5, -5);
        QTest::newRow("press outside the frame") << QPoint(250, 70) << int(Qt::LeftButton) << QPoint(-40, 0)
                                                 << QPoint(0, 0);
        // Press and move are the same kind as in the rows that do drag, so the button alone
        // accounts for the offset of zero.
        QTest::newRow("right button") << QPoint(100, 70) << int(Qt::RightButton) << QPoint(40, 0) << QPoint(0, 0);
    }
    void dragClampAndWhichPressesDrag()
    {
        QFETCH(QPoint, press);
        QFETCH(int, button);
        QFETCH(QPoint, move);
        QFETCH(QPoint, offset);
        WidgetImageOperate editor;
        editor.openPicture(save(m_dir, QStringLiteral("drag.png"), quadrants(QSize(300, 200))));
        QSignalSpy crops(&editor, &WidgetImageOperate::sigBackDealAfterImage);
        // The target is a position in the widget, while the offset counts from where the press
        // began; an unclamped drag therefore ends with an offset equal to the move.
        drag(&editor, press, press + move, Qt::MouseButton(button));
        QCOMPARE(editor.offset(), offset);
        // A drag that began cuts once on release; nothing else does.
        QCOMPARE(crops.count(), button == Qt::LeftButton && editor.cutFrame().contains(press) ? 1 : 0);
        // The override cursor belongs to the whole application, not to this widget. One left
        // behind after the release would stay over other windows and would make the rows after
        // this one fail as well.
        QVERIFY(!editor.isDragging());
        QVERIFY(!QApplication::overrideCursor());
    }

    // The default picture is on view but does not count as opened, so the wheel, the mouse and
    // both cutting calls have to be ignored. Scale and offset are checked besides the signals, as
    // a change without a signal would carry over into the first picture opened later.
    void nothingBeforeAPictureIsOpened()
    {
        WidgetImageOperate editor;
        QSignalSpy crops(&editor, &WidgetImageOperate::sigBackDealAfterImage);
        QSignalSpy gifs(&editor, &WidgetImageOperate::sigBackDealAfterImageGif);
        wheel(&editor, 120);
        drag(&editor, QPoint(100, 70), QPoint(160, 70));
        editor.onCutImageClicked();
        editor.cutGifFrames(2);
        QCOMPARE(crops.count(), 0);
        QCOMPARE(gifs.count(), 0);
        QCOMPARE(editor.scale(), 1.0f);
        QCOMPARE(editor.offset(), QPoint());
    }

    void cropsHoldNoGuideLines()
    {
        // A white picture filling the frame: any guide pixel would show.
        QImage white(250, 150, QImage::Format_RGB32);
        white.fill(Qt::white);
        WidgetImageOperate editor;
        // Red guides stand out against the white picture, so both halves of the test look for the
        // same thing: no red in the crop, red on screen.
        editor.setFrameColor(QColor(255, 0, 0));
        QSignalSpy crops(&editor, &WidgetImageOperate::sigBackDealAfterImage);
        editor.openPicture(save(m_dir, QStringLiteral("white.png"), white));
        const QImage crop = crops.at(0).at(0).value<QPixmap>().toImage();
        // Follows the guides along their whole length, both rows and the left column. Thirds of
        // 250 x 150 put them at x = 83 and at y = 50 and 100.
        for (int x = 0; x < 250; ++x) {
            QVERIFY(near(crop.pixelColor(x, 50), Qt::white));
            QVERIFY(near(crop.pixelColor(x, 100), Qt::white));
        }
        for (int y = 0; y < 150; ++y)
            QVERIFY(near(crop.pixelColor(83, y), Qt::white));
        // On screen the guides are there.
        const QImage screen = editor.grab().toImage();
        int red = 0;
        // The line may be painted in row 49 or row 50, so the darker of the two in green is taken
        // per column: white has a green of 255, and red lowers it. A difference of more than 60
        // between red and green then counts even a half-blended pixel, while white gives 0.
        for (int x = 0; x < 250; ++x) {
            const QColor c = screen.pixelColor(x, 50).green() < screen.pixelColor(x, 49).green()
                                 ? screen.pixelColor(x, 50)
                                 : screen.pixelColor(x, 49);
            red += c.red() - c.green() > 60 ? 1 : 0;
        }
        // A fifth of the 250 columns is enough, so the line need not be solid.
        QVERIFY2(red > 50, qPrintable(QString::number(red)));
    }

    void gifPassCutsEveryFrameAtOneScale()
    {
        QStringList frames;
        for (int i = 0; i < 5; ++i) {
            QImage frame = quadrants(QSize(300, 200));
            // The corner pixel makes the five files differ, but it lies outside the crop: a 300 x
            // 200 picture loses 25 pixels on every side, and more once zoomed in. The crops can
            // therefore be expected to match.
            frame.setPixel(0, 0, qRgb(i, i, i));
            frames << save(m_dir, QStringLiteral("frame%1.png").arg(i), frame);
        }
        WidgetImageOperate editor;
        QSignalSpy gifs(&editor, &WidgetImageOperate::sigBackDealAfterImageGif);
        QSignalSpy crops(&editor, &WidgetImageOperate::sigBackDealAfterImage);
        editor.openGifFrames(frames);
        // The whole pass arrives as one emission holding five pixmaps, not as five emissions.
        QCOMPARE(gifs.count(), 1);
        QCOMPARE(gifs.at(0).at(0).value<QList<QPixmap>>().size(), 5);
        wheel(&editor, 120);
        QCOMPARE(gifs.count(), 2);
        // One step for the whole pass, not one per frame.
        QVERIFY(qAbs(editor.scale() - 1.1f) < 1e-4);
        const QList<QPixmap> zoomed = gifs.at(1).at(0).value<QList<QPixmap>>();
        QCOMPARE(zoomed.size(), 5);
        // Every frame at 330 x 220: the quadrant edge sits at the same place.
        const QImage first = zoomed.first().toImage();
        for (const QPixmap &p : zoomed)
            QVERIFY(sameImage(p.toImage().copy(20, 20, 200, 100), first.copy(20, 20, 200, 100)));
        // Releasing a drag cuts the complete set again, as a wheel step does, and the signal for
        // single pictures stays silent throughout.
        drag(&editor, QPoint(100, 70), QPoint(130, 70));
        QCOMPARE(gifs.count(), 3);
        QCOMPARE(gifs.at(2).at(0).value<QList<QPixmap>>().size(), 5);
        QCOMPARE(crops.count(), 0);
        // A pass goes through all the frames, yet the current picture afterwards is the first one
        // again.
        QCOMPARE(editor.picturePath(), frames.first());
    }

    void largePictureKeepsOnlyItsFramedPart()
    {
        // 2000 x 1500 at scale 3.0 would be 6000 x 4500 pixels.
        QImage big = quadrants(QSize(2000, 1500));
        WidgetImageOperate editor;
        QSignalSpy crops(&editor, &WidgetImageOperate::sigBackDealAfterImage);
        editor.openPicture(save(m_dir, QStringLiteral("big.png"), big));
        for (int i = 0; i < 11; ++i)
            wheel(&editor, 120);
        // Compared exactly, which holds because the bound itself is stored and not a product of
        // steps. A full copy at this scale would need 27 million pixels; the next check holds the
        // editor to its own limit instead.
        QCOMPARE(editor.scale(), 3.0f);
        QVERIFY(editor.heldPixels() <= WidgetImageOperate::kWholeScalePixelLimit);
        // The middle is the corner of the four quadrants.
        const QImage crop = crops.last().at(0).value<QPixmap>().toImage();
        QVERIFY(near(crop.pixelColor(120, 70), QColor(200, 180, 90)));
        QVERIFY(near(crop.pixelColor(130, 80), QColor(20, 40, 90)));
        // Dragged to the clamp, the picture's right edge stays 10 pixels in.
        drag(&editor, QPoint(100, 70), QPoint(100 - 5000, 70));
        // -125 - 3000 + 10 = -3115, well short of the 5000 asked for. The picture's centre is then
        // at -2990 and its right edge at 10, so x = 5 still shows picture and x = 20 is black. Row
        // 75 is the first row of the lower half, hence the green of 40.
        QCOMPARE(editor.offset().x(), -(250 / 2) - 6000 / 2 + 10);
        const QImage edge = crops.last().at(0).value<QPixmap>().toImage();
        QVERIFY(near(edge.pixelColor(5, 75), QColor(20, 40, 90)));
        QVERIFY(near(edge.pixelColor(20, 75), Qt::black));
    }

    void strip_data()
    {
        QTest::addColumn<float>("ratio");
        QTest::addColumn<QSize>("item");
        // Both rows fit a width of 90 times the ratio at a fixed height: 90 x 160 / 96 = 150, and
        // 90 x 1 = 90.
        QTest::newRow("160 x 96") << 160.0f / 96.0f << QSize(150, 115);
        QTest::newRow("128 x 128") << 1.0f << QSize(90, 115);
    }
    void strip()
    {
        QFETCH(float, ratio);
        QFETCH(QSize, item);
        DGifFrameListItem frame;
        // The size before a ratio is set differs from both rows, so the check after setWidthRatio
        // cannot pass on the initial size.
        QCOMPARE(frame.size(), QSize(147, 115));
        frame.setWidthRatio(ratio);
        QCOMPARE(frame.size(), item);
        // A wide crop in a narrower label: stretched, not letter-boxed.
        QPixmap crop(250, 150);
        crop.fill(QColor(10, 200, 30));
        frame.setFrameImage(crop, QStringLiteral("Frame 7"));
        frame.show();
        auto *label = frame.findChild<QLabel *>(QStringLiteral("label_ImageShow"));
        QVERIFY(label->hasScaledContents());
        const QImage shown = label->grab().toImage();
        // Bars of a letter-boxed picture would lie along two opposite edges, and one of these two
        // points sits next to each edge. The label is grabbed after show, when the layout has
        // given it its size.
        QVERIFY(near(shown.pixelColor(1, 1), QColor(10, 200, 30)));
        QVERIFY(near(shown.pixelColor(shown.width() - 2, shown.height() - 2), QColor(10, 200, 30)));
        QCOMPARE(frame.frameName(), QStringLiteral("Frame 7"));
    }

    // The window's strip: one item per crop, named in order left to right,
    // replaced as a whole by the next crops.
    void stripInTheWindow()
    {
        // Allocated without a parent, because the window deletes itself once closed; the guarded
        // pointer turns null when that has happened.
        auto *window = new DLcdScreenAbout;
        QPointer<DLcdScreenAbout> guard(window);
        window->show();
        auto *strip = window->findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout_24"));
        auto items = [strip] {
            QList<DGifFrameListItem *> out;
            // The strip also holds a spacer, for which widget() is null. qobject_cast passes null
            // through, so the spacer is left out.
            for (int i = 0; i < strip->count(); ++i)
                if (auto *item = qobject_cast<DGifFrameListItem *>(strip->itemAt(i)->widget()))
                    out << item;
            return out;
        };
        auto crops = [](int n) {
            QList<QPixmap> list;
            for (int i = 0; i < n; ++i) {
                QPixmap p(250, 150);
                p.fill(QColor(i % 256, 0, 0));
                list << p;
            }
            return list;
        };
        // Growing from 1 to 100 and then shrinking to 3 shows that earlier items are removed and
        // not added to or merely covered.
        for (int n : {1, 100, 3}) {
            window->onBackDealAfterImageGif(crops(n));
            // No event loop runs between the rounds, so items given to deleteLater would still
            // exist. This delivers those deletions now.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QList<DGifFrameListItem *> shown = items();
            QCOMPARE(shown.size(), n);
            // The spacer stays last, at index n, behind the n items.
            QCOMPARE(strip->count(), n + 1);
            QVERIFY(strip->itemAt(n)->spacerItem());
            QCOMPARE(strip->spacing(), 1);
            // Makes the layout place its items at once; the x positions compared below would
            // otherwise wait for a later event.
            strip->activate();
            for (int i = 0; i < n; ++i) {
                QCOMPARE(shown.at(i)->frameName(), QStringLiteral("Frame %1").arg(i + 1));
                QCOMPARE(shown.at(i)->size(), QSize(150, 115));
                if (i > 0)
                    QVERIFY(shown.at(i)->x() > shown.at(i - 1)->x());
            }
        }
        // Searches the window's children, not the layout, so it would also find old items that had
        // left the strip but were still alive.
        QCOMPARE(window->findChildren<DGifFrameListItem *>().size(), 3);
        window->close();
        QTRY_VERIFY(guard.isNull());
    }

private:
    QTemporaryDir m_dir;
};

// Creates the QApplication that widgets and pixmaps need, then runs the tests. The moc file is
// included below because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(TestLcdImageEditor)
#include "tst_lcdimageeditor.moc"
