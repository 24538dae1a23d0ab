/*
 * Builds a mainMenuToolWidget and checks it from the outside. One test reads the built form back:
 * names, size, layout, label texts and the look that the style sheet gives. The other is
 * data-driven and runs once for each label name, with a fresh menu and a signal spy, to pin down
 * which mouse events make the menu ask to be closed.
 */
#include "mainmenutoolwidget.h"

#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QtTest>

class TestMainMenuToolWidget : public QObject
{
    Q_OBJECT
private slots:
    void form();
    void releaseOnEitherLabelClosesMenu_data();
    void releaseOnEitherLabelClosesMenu();
};

void TestMainMenuToolWidget::form()
{
    mainMenuToolWidget menu;
    QCOMPARE(menu.objectName(), QStringLiteral("mainMenuToolWidget"));
    QCOMPARE(menu.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(menu.size(), QSize(212, 124));
    auto *layout = qobject_cast<QVBoxLayout *>(menu.layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(layout->spacing(), 3);
    QCOMPARE(layout->contentsMargins(), QMargins(3, 3, 3, 3));
    QCOMPARE(layout->count(), 2);

    const QStringList names{QStringLiteral("label_Setting"), QStringLiteral("label_AboutQarvix")};
    const QStringList texts{QStringLiteral("Setting"), QStringLiteral("About Qarvix")};
    // The index ties names and texts to layout positions, so swapping the two labels in the form
    // fails here even if both still exist.
    for (int i = 0; i < 2; ++i) {
        auto *label = qobject_cast<QLabel *>(layout->itemAt(i)->widget());
        QVERIFY(label);
        QCOMPARE(label->objectName(), names.at(i));
        QCOMPARE(label->text(), texts.at(i));
        QCOMPARE(label->alignment(), Qt::AlignCenter);
    }

    // The sheet's rules reach the labels.
    menu.ensurePolished();
    auto *label = menu.findChild<QLabel *>(QStringLiteral("label_Setting"));
    // Nothing has been shown yet, and Qt applies a style sheet to a widget's palette and font when
    // it is polished. Without this call the checks below could read unstyled values.
    label->ensurePolished();
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(175, 175, 175));
    QCOMPARE(label->font().pointSize(), 12);
    QCOMPARE(label->font().family(), QString::fromUtf8("微软雅黑"));
    const QString sheet = menu.styleSheet();
    // Hover and pressed colours do not show in the palette of an idle label, so the sheet's text
    // is compared instead, tabs and newlines included.
    QVERIFY(sheet.contains(QStringLiteral("background-color: rgb(35, 35, 35)")));
    QVERIFY(sheet.contains(QStringLiteral("QLabel:hover{\n\tbackground-color: rgb(45, 45, 45, 255)")));
    QVERIFY(sheet.contains(QStringLiteral("QLabel:pressed{\n\tbackground-color: rgb(229, 229, 229)")));
}

void TestMainMenuToolWidget::releaseOnEitherLabelClosesMenu_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("Setting") << QStringLiteral("label_Setting");
    QTest::newRow("About") << QStringLiteral("label_AboutQarvix");
}

void TestMainMenuToolWidget::releaseOnEitherLabelClosesMenu()
{
    QFETCH(QString, label);
    mainMenuToolWidget menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QSignalSpy closed(&menu, &mainMenuToolWidget::sigCloseMenuWidow);
    auto *target = menu.findChild<QLabel *>(label);
    QVERIFY(target);

    QTest::mousePress(target, Qt::LeftButton);
    // The press alone must not emit; the signal belongs to the release.
    QCOMPARE(closed.count(), 0);
    QTest::mouseRelease(target, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);

    // Elsewhere on the menu: nothing.
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    // Point (1, 1) lies in the 3 px layout margin, outside both labels. The count is cumulative,
    // so staying at 1 means this click emitted nothing.
    QCOMPARE(closed.count(), 1);
}

QTEST_MAIN(TestMainMenuToolWidget)
#include "tst_mainmenutoolwidget.moc"
