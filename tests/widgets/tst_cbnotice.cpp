/*
 * Takes a CbNotice toast through its life: shown at a size and place derived from the text, opaque
 * for 1300 ms, faded out, then hidden with sigFinished. Most timing checks fetch the toast's own
 * animation, pause it and set its time by hand, so they need no waiting; hidesByItself() lets the
 * real clock run instead. Expected widths are measured with the toast's own font, so they do not
 * depend on which fonts are installed.
 */
#include "cbnotice.h"
#include "waiting.h"
#include "widgetpixels.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Parent widget that counts the presses reaching it, which shows whether the toast passed a click
// on. Accepting the event stops it from travelling further up.
class PressRecorder : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
};

// Returns the first animation found among the notice's children, or null if there is none. The
// notice keeps ownership.
QPropertyAnimation *animationOf(CbNotice &notice)
{
    return notice.findChild<QPropertyAnimation *>();
}

qreal opacityOf(CbNotice &notice)
{
    // The cast is unchecked: the notice must already carry a QGraphicsOpacityEffect as its
    // graphics effect.
    return static_cast<QGraphicsOpacityEffect *>(notice.graphicsEffect())->opacity();
}

} // namespace

class TestCbNotice : public QObject
{
    Q_OBJECT
private slots:
    void sizeFollowsText_data();
    void sizeFollowsText();
    void centre_data();
    void centre();
    void windowWithoutParent();
    void opacityOverTime_data();
    void opacityOverTime();
    void endOfAnimationHidesAndSignals_data();
    void endOfAnimationHidesAndSignals();
    void hidesByItself();
    void newMessageRestarts();
    void cornerRadius_data();
    void cornerRadius();
    void colours();
    void clickHides_data();
    void clickHides();
};

void TestCbNotice::sizeFollowsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("empty") << QString() << 20;
    QTest::newRow("latin") << QStringLiteral("Operate successful") << 20;
    QTest::newRow("chinese") << QStringLiteral("设置成功") << 16;
    QTest::newRow("small font") << QStringLiteral("Set config success") << 14;
}

void TestCbNotice::sizeFollowsText()
{
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QWidget parent;
    parent.resize(600, 400);
    CbNotice notice(&parent);
    notice.setFontPixelSize(pixelSize);
    QCOMPARE(notice.font().pixelSize(), pixelSize);
    QCOMPARE(notice.font().family(), QStringLiteral("Microsoft YaHei"));

    notice.showNotice(text);
    // 36 px is the fixed space around the text, so an empty text gives a notice 36 px wide.
    // Measure after setFontPixelSize(), since the advance depends on the font size.
    const int expectedWidth = QFontMetrics(notice.font()).horizontalAdvance(text) + 36;
    QCOMPARE(notice.size(), QSize(expectedWidth, 40));
    QCOMPARE(notice.textWidth(), expectedWidth - 36);
    if (text.isEmpty())
        QCOMPARE(notice.width(), 36);

    // Shown again without a text: same size.
    notice.showNotice();
    QCOMPARE(notice.size(), QSize(expectedWidth, 40));
}

void TestCbNotice::centre_data()
{
    QTest::addColumn<QPoint>("given");
    QTest::addColumn<QPoint>("expectedCentre");
    // The parent lies at (50, 20) with 300 x 240: stored centre (200, 160).
    QTest::newRow("null point selects the stored centre") << QPoint(0, 0) << QPoint(200, 160);
    QTest::newRow("explicit point") << QPoint(100, 50) << QPoint(100, 50);
    // A point is null only if both coordinates are 0, so (0, 90) is used as given.
    QTest::newRow("point on an axis") << QPoint(0, 90) << QPoint(0, 90);
}

void TestCbNotice::centre()
{
    QFETCH(QPoint, given);
    QFETCH(QPoint, expectedCentre);
    QWidget window;
    window.resize(500, 400);
    QWidget parent(&window);
    parent.setGeometry(50, 20, 300, 240);
    CbNotice notice(&parent);
    QVERIFY(notice.isHidden());

    const QString text = QStringLiteral("Operate successful");
    notice.showNotice(text, given);
    const int w = QFontMetrics(notice.font()).horizontalAdvance(text) + 36;
    // pos() is the top left corner, hence the centre less half the size. For the centre (200, 160)
    // and the height 40 the top is at y = 140.
    QCOMPARE(notice.pos(), QPoint(expectedCentre.x() - w / 2, expectedCentre.y() - 40 / 2));

    // A given point is not stored: showing again goes back to the stored centre.
    notice.showNotice();
    QCOMPARE(notice.pos(), QPoint(200 - w / 2, 160 - 20));
    notice.showNotice(text);
    QCOMPARE(notice.pos(), QPoint(200 - w / 2, 160 - 20));
}

void TestCbNotice::windowWithoutParent()
{
    CbNotice notice;
    QVERIFY(notice.isWindow());
    QVERIFY(notice.windowFlags() & Qt::Tool);
    QVERIFY(notice.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(notice.testAttribute(Qt::WA_TranslucentBackground));

    QScreen *screen = QGuiApplication::primaryScreen();
    // Without a parent the centre is half way across and two thirds down the primary screen, moved
    // by the origin of the virtual desktop. A 1920 x 1080 screen with its origin at (0, 0) gives
    // (960, 720), so the toast's top is at 700.
    const QPoint centre = QPoint(screen->geometry().width() / 2, screen->geometry().height() * 2 / 3)
                          + screen->virtualGeometry().topLeft();
    notice.showNotice(QStringLiteral("x"));
    QCOMPARE(notice.pos(), QPoint(centre.x() - notice.width() / 2, centre.y() - 20));
}

void TestCbNotice::opacityOverTime_data()
{
    QTest::addColumn<int>("fadeTime");
    QTest::addColumn<int>("msAfterStart");
    QTest::addColumn<qreal>("opacity");
    QTest::newRow("start") << 1000 << 0 << 1.0;
    QTest::newRow("end of the show time") << 1000 << 1300 << 1.0;
    // After 1300 ms the opacity falls evenly over the fade time: (1800 - 1300) / 1000 = 0.5 is
    // gone here. With a fade of 2000, 1500 / 2000 is gone at 2800 ms, which leaves 0.25.
    QTest::newRow("middle of the fade") << 1000 << 1800 << 0.5;
    QTest::newRow("near the end") << 1000 << 2200 << 0.1;
    QTest::newRow("short fade, still opaque") << 500 << 1300 << 1.0;
    QTest::newRow("short fade, half way") << 500 << 1550 << 0.5;
    QTest::newRow("long fade, three quarters gone") << 2000 << 2800 << 0.25;
    // 1299 is the last millisecond before the end, as the whole duration is 1300 without a fade.
    QTest::newRow("no fade") << 0 << 1299 << 1.0;
    QTest::newRow("negative fade") << -200 << 1000 << 1.0;
}

void TestCbNotice::opacityOverTime()
{
    QFETCH(int, fadeTime);
    QFETCH(int, msAfterStart);
    QFETCH(qreal, opacity);
    QWidget parent;
    parent.resize(400, 300);
    CbNotice notice(&parent);
    notice.setFadeTime(fadeTime);
    QCOMPARE(notice.fadeTime(), fadeTime);
    notice.showNotice(QStringLiteral("Operate successful"));

    QPropertyAnimation *animation = animationOf(notice);
    QVERIFY(animation);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    // A negative fade time is returned unchanged by fadeTime() but adds nothing to the duration:
    // -200 gives 1300.
    QCOMPARE(animation->duration(), 1300 + qMax(0, fadeTime));
    // Paused first, so that the clock cannot move the time on between setting it and reading the
    // opacity.
    animation->pause();
    animation->setCurrentTime(msAfterStart);
    QVERIFY2(qAbs(opacityOf(notice) - opacity) < 0.01, QByteArray::number(opacityOf(notice)));
    // The parent is never shown, so isVisible() would be false. isVisibleTo() tells whether the
    // notice would appear along with its parent.
    QVERIFY(notice.isVisibleTo(&parent));
}

void TestCbNotice::endOfAnimationHidesAndSignals_data()
{
    QTest::addColumn<int>("fadeTime");
    QTest::newRow("default fade") << 1000;
    QTest::newRow("no fade: opaque to the end") << 0;
}

void TestCbNotice::endOfAnimationHidesAndSignals()
{
    QFETCH(int, fadeTime);
    QWidget parent;
    parent.resize(400, 300);
    CbNotice notice(&parent);
    notice.setFadeTime(fadeTime);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showNotice(QStringLiteral("Operate successful"));

    QPropertyAnimation *animation = animationOf(notice);
    animation->pause();
    // One millisecond before the end nothing may have happened yet: still not hidden, and no
    // signal.
    animation->setCurrentTime(animation->duration() - 1);
    QVERIFY(notice.isVisibleTo(&parent));
    QCOMPARE(finished.count(), 0);
    if (fadeTime <= 0)
        QCOMPARE(opacityOf(notice), 1.0);

    // Reaching the full duration finishes the animation even though it was paused, and that must
    // hide the notice and emit the signal exactly once.
    animation->setCurrentTime(animation->duration());
    QCOMPARE(finished.count(), 1);
    QVERIFY(notice.isHidden());
}

void TestCbNotice::hidesByItself()
{
    QWidget parent;
    parent.resize(400, 300);
    // isVisible() needs a shown parent, unlike the isVisibleTo() checks in the tests above.
    parent.show();
    CbNotice notice(&parent);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showNotice(QStringLiteral("Operate successful"));
    QVERIFY(notice.isVisible());
    // Runs the event loop while it polls, for up to five seconds by default. Show time plus fade
    // must stay below that.
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!notice.isVisible());
}

void TestCbNotice::newMessageRestarts()
{
    QWidget parent;
    parent.resize(400, 300);
    CbNotice notice(&parent);
    notice.showNotice(QStringLiteral("first"));
    // Fetched once and used again after the second showNotice(), so the test relies on the notice
    // restarting this same object instead of making a new one.
    QPropertyAnimation *animation = animationOf(notice);
    animation->pause();
    animation->setCurrentTime(1800);
    QVERIFY(opacityOf(notice) < 0.9);

    const QString second = QStringLiteral("the second, longer message");
    notice.showNotice(second);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    // The event loop does not run between showNotice() and this check, so the restarted animation
    // is still at 0.
    QCOMPARE(animation->currentTime(), 0);
    QCOMPARE(opacityOf(notice), 1.0);
    QCOMPARE(notice.width(), QFontMetrics(notice.font()).horizontalAdvance(second) + 36);

    // The second message has its own full show time.
    animation->pause();
    animation->setCurrentTime(1300);
    QCOMPARE(opacityOf(notice), 1.0);
}

void TestCbNotice::cornerRadius_data()
{
    QTest::addColumn<int>("noticeHeight");
    // With radius 12 the arc's centre is (12, 12). The middle of pixel (1, 1) is about 14.8 px
    // away, outside; that of (4, 4) is about 10.6 px away, inside.
    QTest::addColumn<bool>("cornerPixelPainted"); // (1, 1): outside for radii of 12 and more
    QTest::addColumn<bool>("innerPixelPainted");  // (4, 4): outside for radii above 12
    QTest::newRow("24: radius 3") << 24 << true << true;
    QTest::newRow("25: radius 12") << 25 << false << true;
    QTest::newRow("37: radius 12") << 37 << false << true;
    // Half of 38 limits the radius to 19. The middle of pixel (4, 4) is then about 20.5 px from
    // the arc's centre, so it is left blank as well.
    QTest::newRow("38: radius 22, limited to half the height") << 38 << false << false;
    QTest::newRow("40: round ends") << 40 << false << false;
}

void TestCbNotice::cornerRadius()
{
    QFETCH(int, noticeHeight);
    QFETCH(bool, cornerPixelPainted);
    QFETCH(bool, innerPixelPainted);
    QWidget parent;
    parent.resize(400, 300);
    CbNotice notice(&parent);
    notice.setNoticeHeight(noticeHeight);
    notice.showNotice(QStringLiteral("Operate successful"));
    QCOMPARE(notice.height(), noticeHeight);

    const QImage image = testsupport::render(&notice);
    QCOMPARE(testsupport::painted(image.pixel(1, 1)), cornerPixelPainted);
    QCOMPARE(testsupport::painted(image.pixel(4, 4)), innerPixelPainted);
    // The middle of the left end is always inside.
    QVERIFY(testsupport::painted(image.pixel(3, noticeHeight / 2)));
}

void TestCbNotice::colours()
{
    QWidget parent;
    parent.resize(400, 300);
    CbNotice notice(&parent);
    // Fully opaque, so that the rendered pixel has exactly these values and nothing shows through.
    notice.setBackgroundColor(QColor(10, 20, 30, 255));
    notice.setTextColor(QColor(250, 250, 0));
    notice.showNotice(QStringLiteral("MMMM"));

    const QImage image = testsupport::render(&notice);
    QVERIFY2(testsupport::near(image.pixel(notice.width() / 2, 2), QColor(10, 20, 30)),
             testsupport::describe(image.pixel(notice.width() / 2, 2)));
    bool textSeen = false;
    // Skips 18 px at each end, half of the 36 px around the text, and stops at the first pixel
    // close to the text colour.
    for (int x = 18; x < notice.width() - 18 && !textSeen; ++x)
        for (int y = 0; y < notice.height() && !textSeen; ++y)
            textSeen = testsupport::near(image.pixel(x, y), QColor(250, 250, 0), 40);
    QVERIFY(textSeen);
}

void TestCbNotice::clickHides_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("parentPresses");
    QTest::newRow("3 px from the left edge: taken by the toast") << 3 << 0;
    QTest::newRow("5 px from the left edge: taken by the toast") << 5 << 0;
    QTest::newRow("6 px: goes on to the parent") << 6 << 1;
    // -1 stands for the middle, because the width is known only once the text has been shown.
    QTest::newRow("middle: goes on to the parent") << -1 << 1;
}

void TestCbNotice::clickHides()
{
    QFETCH(int, x);
    QFETCH(int, parentPresses);
    PressRecorder parent;
    parent.resize(400, 300);
    parent.show();
    // The press is sent to a real window, so wait until the window system has it on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    CbNotice notice(&parent);
    QSignalSpy finished(&notice, &CbNotice::sigFinished);
    notice.showNotice(QStringLiteral("Operate successful"));
    QVERIFY(notice.isVisible());

    // Taken after showNotice(), which sets the width.
    const QPoint at(x < 0 ? notice.width() / 2 : x, notice.height() / 2);
    QTest::mousePress(&notice, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(!notice.isVisible());
    // The press hides the toast in every row. Up to 5 px from the left edge the toast keeps it;
    // from 6 px on the parent gets the same press too.
    QCOMPARE(parent.presses, parentPresses);
    // Releases the button so that no row leaves it pressed. It goes to the parent because the
    // toast is hidden by now.
    QTest::mouseRelease(&parent, Qt::LeftButton, Qt::NoModifier, notice.geometry().center());

    // The timing goes on and still ends with the signal.
    QCOMPARE(animationOf(notice)->state(), QAbstractAnimation::Running);
    animationOf(notice)->setCurrentTime(animationOf(notice)->duration());
    // One signal in all: the click itself emits none, so whoever waits for sigFinished gets it
    // once, at the normal end.
    QCOMPARE(finished.count(), 1);
}

QTEST_MAIN(TestCbNotice)
#include "tst_cbnotice.moc"
