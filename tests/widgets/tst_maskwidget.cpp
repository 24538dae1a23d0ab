#include "maskwidget.h"
#include "waiting.h"

#include <QDialog>
#include <QtTest>

class TestMaskWidget : public QObject
{
    Q_OBJECT
private slots:
    void darkensMainWidgetWhileNamedDialogShown();
};

void TestMaskWidget::darkensMainWidgetWhileNamedDialogShown()
{
    QWidget main;
    main.setObjectName(QStringLiteral("DMainWidget"));
    main.setGeometry(100, 50, 500, 400);
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    MaskWidget mask;
    QCOMPARE(mask.palette().color(QPalette::Window), QColor(Qt::black));
    QVERIFY(qAbs(mask.windowOpacity() - 0.7) < 0.01);
    mask.setMainWidget(&main);
    mask.setDialogNames({QStringLiteral("DSettingsDia")});

    // Names are compared with their letter case.
    QDialog other;
    other.setObjectName(QStringLiteral("dsettingsdia"));
    other.show();
    QVERIFY(!mask.isVisible());
    other.hide();

    QDialog dialog;
    dialog.setObjectName(QStringLiteral("DSettingsDia"));
    dialog.resize(200, 100);
    dialog.show();
    QVERIFY(mask.isVisible());
    QCOMPARE(mask.geometry(), main.geometry());
    // The dialog is activated after the mask, so it stays in front.
    QTRY_COMPARE(QApplication::activeWindow(), &dialog);

    // The main widget activated while the dialog is up: the mask goes in front of it.
    main.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &mask);

    dialog.hide();
    QVERIFY(!mask.isVisible());
}

QTEST_MAIN(TestMaskWidget)
#include "tst_maskwidget.moc"
