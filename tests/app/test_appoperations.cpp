// Operations of the application object that the program keeps for callers
// to come: run inside a real application object with its main window.
#include "dappllication.h"
#include "dmainwidget.h"
#include "waiting.h"

#include <QTimer>
#include <QtTest>

namespace {

// Matches by object name, and only among windows, so a widget placed inside another is not found.
// Null when there is none; initTestCase() checks that before the tests use the result unchecked.
QWidget *startWidget()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("DLoginWidget"))
            return w;
    }
    return nullptr;
}

} // namespace

// All slots share the one application object made in main() and run in the order declared here, so
// window state and translations carry over from one slot to the next.
class TestAppOperations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void quitAppHidesWindowsAndEndsLoopWithCode();
    void loadTranslationFileInstallsIt();
    void setScaleFactor_data();
    void setScaleFactor();
    void getScaleFactor_data();
    void getScaleFactor();
};

void TestAppOperations::initTestCase()
{
    QVERIFY(DAppllication::instance()->mainWidget());
    QVERIFY(startWidget());
    // The start widget's fade hides it once at its end; wait for that so it
    // cannot hide the widget the quit test shows.
    QTRY_VERIFY(startWidget()->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

void TestAppOperations::cleanup()
{
    // Runs after each test and each data row, also a failed one, so that no case reads a factor
    // left by another.
    qunsetenv("QT_SCALE_FACTOR");
}

void TestAppOperations::quitAppHidesWindowsAndEndsLoopWithCode()
{
    DAppllication *app = DAppllication::instance();
    QWidget *main = app->mainWidget();
    QWidget *start = startWidget();
    main->show();
    start->show();
    QVERIFY(main->isVisible());
    QVERIFY(start->isVisible());

    // The call waits until exec() runs the loop: asking a loop to end before it has started has no
    // effect, and exec() would not return. The code 7 differs from the 0 of an ordinary quit, so
    // it shows that the argument is passed on.
    QTimer::singleShot(0, app, [app] { app->quitApp(7); });
    QCOMPARE(app->exec(), 7);
    QVERIFY(!main->isVisible());
    QVERIFY(!start->isVisible());
}

void TestAppOperations::loadTranslationFileInstallsIt()
{
    DAppllication *app = DAppllication::instance();
    QVERIFY(app->loadTranslationFile(QStringLiteral(SAMPLE_QM)));
    QCOMPARE(QCoreApplication::translate("SampleContext", "Quit"), QStringLiteral("Beenden"));

    // A file that cannot be loaded leaves the source texts.
    QVERIFY(!app->loadTranslationFile(qEnvironmentVariable("QARVIX_TEST_TMP") + QStringLiteral("/missing.qm")));
    // "Beenden" was in effect until here, so the failed load must also have taken the earlier
    // translation away.
    QCOMPARE(QCoreApplication::translate("SampleContext", "Quit"), QStringLiteral("Quit"));
}

void TestAppOperations::setScaleFactor_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<bool>("set");
    QTest::addColumn<double>("factor");
    // The variable holds 0.5 before each row; a row that sets nothing keeps it.
    QTest::newRow("1920 x 1080 at 96") << QSize(1920, 1080) << qreal(96) << true << 1.0;
    // The expected factors are width / 1920 times height / 1080, cut to one decimal: 1.333 * 1.333
    // = 1.777 gives 1.7. The DPI only decides whether a factor is set at all; 72 does not change
    // it.
    QTest::newRow("2560 x 1440: 1.77 cut, not rounded") << QSize(2560, 1440) << qreal(96) << true << 1.7;
    QTest::newRow("2560 x 1080") << QSize(2560, 1080) << qreal(96) << true << 1.3;
    QTest::newRow("3840 x 2160") << QSize(3840, 2160) << qreal(96) << true << 4.0;
    QTest::newRow("1920 x 1200 at 72") << QSize(1920, 1200) << qreal(72) << true << 1.1;
    QTest::newRow("above 96 DPI") << QSize(3840, 2160) << qreal(120) << false << 0.5;
    QTest::newRow("narrower than 1920") << QSize(1680, 1050) << qreal(96) << false << 0.5;
    QTest::newRow("lower than 1080") << QSize(2560, 1000) << qreal(96) << false << 0.5;
}

void TestAppOperations::setScaleFactor()
{
    QFETCH(QSize, size);
    QFETCH(qreal, dpi);
    QFETCH(bool, set);
    QFETCH(double, factor);
    // An unset variable would read as 1.0, so a known other value is needed to see that a refused
    // call wrote nothing.
    qputenv("QT_SCALE_FACTOR", "0.5");
    QCOMPARE(DAppllication::setScaleFactor(size, dpi), set);
    QVERIFY2(qAbs(DAppllication::getScaleFactor() - factor) < 1e-9, qgetenv("QT_SCALE_FACTOR"));
}

void TestAppOperations::getScaleFactor_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("isSet");
    QTest::addColumn<double>("factor");
    QTest::newRow("unset") << QByteArray() << false << 1.0;
    QTest::newRow("1.5") << QByteArray("1.5") << true << 1.5;
    QTest::newRow("2") << QByteArray("2") << true << 2.0;
    // Set, but without a positive number: this row and the next three must read as 1.0, like no
    // variable at all.
    QTest::newRow("empty") << QByteArray("") << true << 1.0;
    QTest::newRow("zero") << QByteArray("0") << true << 1.0;
    QTest::newRow("negative") << QByteArray("-1.5") << true << 1.0;
    QTest::newRow("not a number") << QByteArray("big") << true << 1.0;
}

void TestAppOperations::getScaleFactor()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, isSet);
    QFETCH(double, factor);
    if (isSet)
        qputenv("QT_SCALE_FACTOR", value);
    else
        qunsetenv("QT_SCALE_FACTOR");
    QVERIFY(qAbs(DAppllication::getScaleFactor() - factor) < 1e-9);
}

int main(int argc, char *argv[])
{
    // The tests need this application class with its main window, so QTEST_MAIN would not do. It
    // must be built before the test runs and outlive qExec().
    DAppllication app(QStringLiteral("qarvix-appoperations-test"), argc, argv, false);
    TestAppOperations test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_appoperations.moc"
