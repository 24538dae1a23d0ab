/*
 * Checks a mask window that follows another widget's visibility: it appears over the top widget
 * when the target is shown and goes away when the target is hidden. The colour test covers the
 * defaults, a rejected invalid colour and an accepted one.
 */
#include "maskform.h"

#include <QtTest>

class TestMaskForm : public QObject
{
    Q_OBJECT
private slots:
    void coversTopWidgetWhileTargetShown();
    void maskColour();
};

void TestMaskForm::coversTopWidgetWhileTargetShown()
{
    QWidget top;
    top.setGeometry(120, 80, 400, 300);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));

    MaskForm mask;
    mask.setTopWidget(&top);
    mask.setTopWidget(nullptr); // ignored
    QWidget target;
    target.resize(100, 50);
    mask.setTarget(&target);
    QVERIFY(!mask.isVisible());

    target.show();
    QVERIFY(mask.isVisible());
    // This also shows that the null call left the earlier top widget in place.
    QCOMPARE(mask.geometry(), top.geometry());
    QVERIFY(mask.windowFlags() & Qt::Tool);
    QVERIFY(mask.windowFlags() & Qt::FramelessWindowHint);

    target.hide();
    QVERIFY(!mask.isVisible());

    // A top widget that moved is covered where it is now.
    top.setGeometry(10, 20, 200, 150);
    target.show();
    QCOMPARE(mask.geometry(), top.geometry());
}

void TestMaskForm::maskColour()
{
    MaskForm mask;
    QCOMPARE(mask.palette().color(QPalette::Window), QColor(245, 125, 0));
    QVERIFY(qAbs(mask.windowOpacity() - 0.6) < 0.01);

    mask.setMaskColor(QColor(), 0.2f); // invalid: nothing changes
    QCOMPARE(mask.palette().color(QPalette::Window), QColor(245, 125, 0));
    QVERIFY(qAbs(mask.windowOpacity() - 0.6) < 0.01);

    mask.setMaskColor(QColor(0, 0, 255), 0.3f);
    QCOMPARE(mask.palette().color(QPalette::Window), QColor(0, 0, 255));
    // Qt stores window opacity in steps of 1/255, so 0.3 comes back as 76/255, about 0.298; an
    // exact comparison would fail.
    QVERIFY(qAbs(mask.windowOpacity() - 0.3) < 0.01);
}

QTEST_MAIN(TestMaskForm)
#include "tst_maskform.moc"
