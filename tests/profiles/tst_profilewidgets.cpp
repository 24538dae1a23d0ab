// The profile menu's signals and the profile row's name and look.

#include "profilelistitem.h"
#include "profileoperatemenutoolwidget.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

class TestProfileWidgets : public QObject
{
    Q_OBJECT
private slots:
    // A release over an entry closes the menu first, then emits the entry's
    // signal and no other.
    void menuEntries_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("entry");
        QTest::newRow("export") << "label_Export" << "Export" << 0;
        QTest::newRow("delete") << "label_Delete" << "Delete" << 1;
        QTest::newRow("modify name") << "label_ModifyNanme" << "Modify Name" << 2;
    }

    void menuEntries()
    {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(int, entry);
        proFileOperateMenuToolWidget menu;
        QStringList order;
        connect(&menu, &proFileOperateMenuToolWidget::sigCloseMenuWidow, [&] { order << "close"; });
        connect(&menu, &proFileOperateMenuToolWidget::sigProfileExport, [&] { order << "export"; });
        connect(&menu, &proFileOperateMenuToolWidget::sigProfileDelete, [&] { order << "delete"; });
        connect(&menu, &proFileOperateMenuToolWidget::sigProfileModifyNanme,
                [&] { order << "modify"; });

        auto *target = menu.findChild<QLabel *>(label);
        QVERIFY(target);
        QCOMPARE(target->text(), caption);
        // A press alone does nothing.
        QTest::mousePress(target, Qt::LeftButton);
        QCOMPARE(order, QStringList());
        QTest::mouseRelease(target, Qt::LeftButton);
        const QStringList signalOf = {"export", "delete", "modify"};
        QCOMPARE(order, (QStringList{"close", signalOf.at(entry)}));
    }

    // The name is shown as it stands, markup included; selecting changes the
    // frame's look and deselecting restores it.
    void rowShowsNameAndSelection()
    {
        profileListItem row;
        row.setProfileInfo(QStringLiteral("3"), QStringLiteral("<b>Game</b> & Co"));
        auto *name = row.findChild<QLabel *>(QStringLiteral("label_ProfileName"));
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("<b>Game</b> & Co"));
        QCOMPARE(name->textFormat(), Qt::PlainText);

        auto *frame = row.findChild<QFrame *>(QStringLiteral("frame"));
        QVERIFY(frame);
        const QString normal = frame->styleSheet();
        row.setSelected(true);
        QVERIFY(frame->styleSheet() != normal);
        row.setSelected(false);
        QCOMPARE(frame->styleSheet(), normal);
    }
};

QTEST_MAIN(TestProfileWidgets)
#include "tst_profilewidgets.moc"
