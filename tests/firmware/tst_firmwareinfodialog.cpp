// The firmware information dialog: rows in key order with the key's prefix
// taken off, rows replaced by a second map, plain-text labels, and the
// scroll bars of its list.

#include "ddatamanager.h"
#include "dfirwareinfoitem.h"
#include "dfirwareinfoshow.h"
#include "waiting.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The rows in layout order, after deferred deletions ran.
QList<DFirwareInfoItem *> rowsOf(DFirwareInfoShow &dialog)
{
    // Delivers every pending deleteLater() now, for all objects, instead of waiting for an event
    // loop to do it. The QPointer check in secondMapReplacesTheRows relies on this side effect.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *layout = dialog.findChild<QVBoxLayout *>(QStringLiteral("verticalLayout_17"));
    QList<DFirwareInfoItem *> rows;
    for (int i = 0; i < layout->count(); ++i) {
        // A spacer item has no widget, so widget() gives null, the cast gives null too, and the
        // item is passed over.
        if (auto *row = qobject_cast<DFirwareInfoItem *>(layout->itemAt(i)->widget()))
            rows.append(row);
    }
    return rows;
}

// Keys sort as strings: with n = 20, "1-" comes first, then "10-" to "19-", then "2-", "20-" and
// "3-". An n of 0 gives an empty map.
QMap<QString, QString> deviceMap(int n)
{
    QMap<QString, QString> map;
    for (int i = 1; i <= n; ++i)
        map.insert(QStringLiteral("%1-NUC121TAK87R1,BalmunRGB").arg(i),
                   QStringLiteral("V1.0%1---2024/1/5 10:11:12").arg(i));
    return map;
}

} // namespace

// Qt Test runs each private slot as a test, once per row of the slot with the same name plus
// "_data". Each test builds its own dialog, so no rows carry over.
class TestFirmwareInfoDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots, so the theme colours are loaded before a dialog is built.
    void initTestCase() { DDataManager::getInstance()->loadThemeColors(0); }

    void form()
    {
        DFirwareInfoShow dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Firmware Info"));
        QCOMPARE(dialog.size(), QSize(350, 370));
        // Equal limits fix the window's size, so it cannot grow to fit more rows.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        // An empty map: no rows, the spacer stays.
        dialog.setFirmwareInfo({});
        QVERIFY(rowsOf(dialog).isEmpty());
        // Counts layout items directly, because rowsOf leaves out the spacer.
        QCOMPARE(dialog.findChild<QVBoxLayout *>(QStringLiteral("verticalLayout_17"))->count(), 1);
    }

    void rowsInKeyOrder_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("firstLines");
        // String order, not numeric: '1' sorts before '2', so key 10 comes first although it was
        // given second.
        QTest::newRow("10- before 2-") << QStringList{"2-NUC121,BalmunRGB", "10-SN4B,MalvenRGB"}
                                       << QStringList{"SN4B,MalvenRGB", "NUC121,BalmunRGB"};
        QTest::newRow("no dash: the whole key") << QStringList{"BalmunRGB"} << QStringList{"BalmunRGB"};
        QTest::newRow("only dash last: empty line") << QStringList{"BalmunRGB-"} << QStringList{""};
        QTest::newRow("first dash only") << QStringList{"1-A-B"} << QStringList{"A-B"};
        QTest::newRow("markup shown as text") << QStringList{"1-<b>x</b>"} << QStringList{"<b>x</b>"};
    }
    void rowsInKeyOrder()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, firstLines);
        QMap<QString, QString> map;
        // The value repeats the key, so a row that pairs one key's name with another key's value
        // is caught.
        for (const QString &k : keys)
            map.insert(k, QStringLiteral("V-") + k);
        DFirwareInfoShow dialog;
        dialog.setFirmwareInfo(map);
        const QList<DFirwareInfoItem *> rows = rowsOf(dialog);
        // A mismatch returns from the test here, which keeps firstLines[i] below in range.
        QCOMPARE(rows.size(), firstLines.size());
        QStringList keysInOrder = map.keys();
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i]->hidInfoText(), firstLines[i]);
            QCOMPARE(rows[i]->dateTimeText(), QStringLiteral("V-") + keysInOrder[i]);
            // QLabel's default format detects markup and would render the <b> row in bold.
            for (QLabel *label : rows[i]->findChildren<QLabel *>())
                QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }

    // A second map replaces the rows; the old ones go with the event loop.
    void secondMapReplacesTheRows()
    {
        DFirwareInfoShow dialog;
        dialog.setFirmwareInfo(deviceMap(3));
        QPointer<DFirwareInfoItem> old = rowsOf(dialog).first();
        dialog.setFirmwareInfo({{QStringLiteral("7-X"), QStringLiteral("V9")}});
        // Must come before the check of old: rowsOf runs the deferred deletion that clears the
        // QPointer.
        const QList<DFirwareInfoItem *> rows = rowsOf(dialog);
        QVERIFY(!old);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0]->hidInfoText(), QStringLiteral("X"));
        QCOMPARE(rows[0]->dateTimeText(), QStringLiteral("V9"));
    }

    // A vertical bar only when the rows overflow the window; never a
    // horizontal one, even for a key wider than the window.
    void scrollBars_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("three rows") << 3 << false;
        QTest::newRow("twenty rows") << 20 << true;
    }
    void scrollBars()
    {
        QFETCH(int, rows);
        QFETCH(bool, vertical);
        DFirwareInfoShow dialog;
        QMap<QString, QString> map = deviceMap(rows);
        // "0-" sorts ahead of the device keys, so the wide row comes first and the list holds one
        // row more than the data says: 4 or 21.
        map.insert(QStringLiteral("0-") + QString(200, QLatin1Char('W')), QStringLiteral("V1"));
        dialog.setFirmwareInfo(map);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, testsupport::kDefaultWaitMs));
        auto *area = dialog.findChild<QScrollArea *>(QStringLiteral("scrollArea_2"));
        // Retried, since the bar's visibility may settle only after further layout events.
        QTRY_COMPARE(area->verticalScrollBar()->isVisible(), vertical);
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        if (vertical)
            QCOMPARE(area->verticalScrollBar()->width(), 4);
    }
};

QTEST_MAIN(TestFirmwareInfoDialog)
#include "tst_firmwareinfodialog.moc"
