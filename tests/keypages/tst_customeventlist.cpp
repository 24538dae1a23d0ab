// The custom-event list on real profile files written through the store:
// which keys it lists and with which captions, refills, the empty state and
// the click signal.

#include "dcustomeventlistpage.h"
#include "scratch.h"
#include "xmlinterface.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

const QMap<int, QString> kKeyNames = {{4, QStringLiteral("A")},
                                      {5, QStringLiteral("B")},
                                      {44, QStringLiteral("Space")}};

// A profile file with three profiles: 1 assigns keys 44, 4 and 230 (in this
// file order; 230 is not in the key-name map), 2 assigns key 5, 3 none.
QString makeProfileFile(xmlInterface &xml, const QString &folder)
{
    const QString path = folder + QStringLiteral("/profile.xml");
    xml.createXmlFile(path);
    for (const char *index : {"1", "2", "3"})
        xml.addConfig(path, index, "Profile", "", "", 0);
    xml.addCustomKeyInfo(path, "1", "44", "Space", "0", "1", "1", "4");
    xml.addCustomKeyInfo(path, "1", "4", "A", "2", "1", "1", "1,5");
    xml.addCustomKeyInfo(path, "1", "230", "R_ALT", "3", "1", "1", "2");
    xml.addCustomKeyInfo(path, "2", "5", "B", "5", "1", "1", "0");
    return path;
}

QListWidget *listOf(DCustomEventListPage &page)
{
    const QList<QListWidget *> lists = page.findChildren<QListWidget *>();
    return lists.size() == 1 ? lists.first() : nullptr;
}

// The list's entries as "code:caption".
QStringList entries(QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << QStringLiteral("%1:%2").arg(list->item(i)->data(Qt::UserRole).toInt())
                   .arg(list->item(i)->text());
    return out;
}

bool showsEmptyText(DCustomEventListPage &page)
{
    auto *stack = page.findChild<QStackedWidget *>();
    return stack && stack->currentWidget() == page.findChild<QLabel *>(QStringLiteral("label_Tip"));
}

} // namespace

class TestCustomEventList : public QObject
{
    Q_OBJECT
private slots:
    // The assigned keys in file order, captioned from the key-name map (a
    // key the map lacks keeps its stored caption); a second refill replaces
    // them in the same list widget.
    void listsAssignedKeysAndRefills()
    {
        testsupport::ScratchDir dir(QStringLiteral("customevents"));
        QVERIFY(dir.isValid());
        xmlInterface xml;
        const QString path = makeProfileFile(xml, dir.path());

        DCustomEventListPage page;
        page.updateCustomEventList(&xml, path, 1, kKeyNames);
        QListWidget *list = listOf(page);
        QVERIFY(list);
        QCOMPARE(entries(list),
                 (QStringList{QStringLiteral("44:Space"), QStringLiteral("4:A"),
                              QStringLiteral("230:R_ALT")}));

        // Names from the map win over the stored captions.
        QMap<int, QString> otherNames = kKeyNames;
        otherNames[44] = QStringLiteral("Leertaste");
        page.updateCustomEventList(&xml, path, 1, otherNames);
        QCOMPARE(listOf(page), list);
        QCOMPARE(entries(list).first(), QStringLiteral("44:Leertaste"));
        QCOMPARE(list->count(), 3);

        page.updateCustomEventList(&xml, path, 2, kKeyNames);
        QCOMPARE(listOf(page), list);
        QCOMPARE(entries(list), QStringList{QStringLiteral("5:B")});
        QVERIFY(!showsEmptyText(page));
    }

    void clickEmitsKeyCodeAndCaption()
    {
        testsupport::ScratchDir dir(QStringLiteral("customevents"));
        xmlInterface xml;
        const QString path = makeProfileFile(xml, dir.path());
        DCustomEventListPage page;
        page.resize(700, 150);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.updateCustomEventList(&xml, path, 1, kKeyNames);
        QSignalSpy clicked(&page, &DCustomEventListPage::sigCustomEventItemMouseClicked);

        QListWidget *list = listOf(page);
        QListWidgetItem *item = list->item(1);
        const QRect rect = list->visualItemRect(item);
        QVERIFY(!rect.isEmpty());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 4);
        QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("A"));
    }

    // A profile without assignments shows the empty text and says so; the
    // next refill with assignments shows the list again.
    void emptyProfileShowsText()
    {
        testsupport::ScratchDir dir(QStringLiteral("customevents"));
        xmlInterface xml;
        const QString path = makeProfileFile(xml, dir.path());
        DCustomEventListPage page;
        QSignalSpy empty(&page, &DCustomEventListPage::sigCustomEventListIsEmpty);

        page.updateCustomEventList(&xml, path, 1, kKeyNames);
        page.updateCustomEventList(&xml, path, 3, kKeyNames);
        QCOMPARE(empty.count(), 1);
        QVERIFY(showsEmptyText(page));
        QCOMPARE(listOf(page)->count(), 0);

        page.updateCustomEventList(&xml, path, 2, kKeyNames);
        QVERIFY(!showsEmptyText(page));
        QCOMPARE(listOf(page)->count(), 1);
    }

    // No store or no path keeps the list; a missing file empties it without
    // the empty text.
    void missingStoreOrFile()
    {
        testsupport::ScratchDir dir(QStringLiteral("customevents"));
        xmlInterface xml;
        const QString path = makeProfileFile(xml, dir.path());
        DCustomEventListPage page;
        QSignalSpy empty(&page, &DCustomEventListPage::sigCustomEventListIsEmpty);
        page.updateCustomEventList(&xml, path, 1, kKeyNames);

        page.updateCustomEventList(nullptr, path, 2, kKeyNames);
        page.updateCustomEventList(&xml, QString(), 2, kKeyNames);
        QCOMPARE(listOf(page)->count(), 3);

        page.updateCustomEventList(&xml, dir.path() + QStringLiteral("/none.xml"), 1, kKeyNames);
        QCOMPARE(listOf(page)->count(), 0);
        QVERIFY(!showsEmptyText(page));
        QCOMPARE(empty.count(), 0);
    }
};

QTEST_MAIN(TestCustomEventList)
#include "tst_customeventlist.moc"
