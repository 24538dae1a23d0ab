// The custom-light row against a real profile file: the using mark, the
// rename (written, refused when empty, not reported when it did not reach
// the file) and the row's signals.

#include "dcustomlightlistitem.h"
#include "scratch.h"
#include "xmlinterface.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Members are built top to bottom and destroyed in reverse, so the scratch directory exists before
// the path into it is formed, and the row, which is handed a pointer to the store, goes away
// first.
struct RowFixture
{
    testsupport::ScratchDir dir{QStringLiteral("customlightrow")};
    xmlInterface store;
    QString path = dir.path() + QStringLiteral("/qarvixProFile.xml");
    DCustomLightListItem row;

    // The file must hold profile 1 and light 3 before the row is used, and setInfo() repeats the
    // same profile, index and name. A rename in the row therefore has a matching entry to change.
    RowFixture()
    {
        store.createXmlFile(path);
        store.addConfig(path, "1", "Default", "", "", 1);
        store.addCustomLed(path, "1", "3", "Old name", "UnUsing", -1);
        row.setXmlInfo(path, &store);
        row.setInfo(QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("Old name"), QStringLiteral("UnUsing"), -1);
    }

    // Reads the name back from the file, not from the row, so a rename that changed only the
    // widget still gives "Old name". Without a light 3 the result is a null string.
    QString storedName()
    {
        QList<CustomLightInfo> lights;
        store.getCustomLedList(path, "1", lights);
        for (const CustomLightInfo &light : lights) {
            if (qstrcmp(light.index, "3") == 0)
                return QString::fromUtf8(light.name);
        }
        return QString();
    }

    // Looks up by type and object name together, so the names used in the tests have to match
    // those of the row's widgets.
    template<typename T>
    T *part(const char *name)
    {
        return row.findChild<T *>(QLatin1String(name));
    }

    bool editing() { return part<QStackedWidget>("stackedWidget")->currentWidget()->objectName() == "page_ModifyName"; }

    // The double click on the row opens the edit page. setText() then replaces the old name as a
    // whole, so an empty argument leaves an empty line.
    void startRename(const QString &name)
    {
        QTest::mouseDClick(&row, Qt::LeftButton, Qt::NoModifier, QPoint(200, 16));
        auto *edit = part<QLineEdit>("lineEdit_CustomItemName");
        edit->setText(name);
    }
};

} // namespace

class TestCustomLightRow : public QObject
{
    Q_OBJECT

private slots:
    void usingMarkIsExact_data()
    {
        QTest::addColumn<QString>("isUsing");
        QTest::addColumn<bool>("checked");
        // The match is case sensitive: "using" leaves the box unchecked, yet getUsingStatus() must
        // still give back the text as it was passed in.
        QTest::newRow("Using") << "Using" << true;
        QTest::newRow("using") << "using" << false;
        QTest::newRow("UnUsing") << "UnUsing" << false;
    }
    void usingMarkIsExact()
    {
        QFETCH(QString, isUsing);
        QFETCH(bool, checked);
        DCustomLightListItem row;
        row.setInfo(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("A"), isUsing, 0);
        QCOMPARE(row.findChild<QCheckBox *>(QStringLiteral("checkBox"))->isChecked(), checked);
        QCOMPARE(row.getUsingStatus(), isUsing);
    }

    // The user's click reports the new state; the page's own change reports
    // nothing.
    void usingSignals()
    {
        RowFixture f;
        QSignalSpy usingStatus(&f.row, &DCustomLightListItem::sigCustomLightUsingStatus);
        f.row.setUsingChecked(true);
        QCOMPARE(usingStatus.count(), 0);
        // The box was checked silently just above, so this click unchecks it, and the one signal
        // carries false.
        f.part<QCheckBox>("checkBox")->click();
        QCOMPARE(usingStatus.count(), 1);
        QCOMPARE(usingStatus.last().at(0).toBool(), false);
        QCOMPARE(f.row.getUsingStatus(), QStringLiteral("UnUsing"));
    }

    void clickReportsTheLight()
    {
        RowFixture f;
        QSignalSpy clicked(&f.row, &DCustomLightListItem::sigCustomLightItemMouseClicked);
        // The signal's first argument is the light's index and the second its name, both as given
        // to setInfo() by the fixture.
        QTest::mouseClick(&f.row, Qt::LeftButton, Qt::NoModifier, QPoint(200, 16));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.last().at(0).toString(), QStringLiteral("3"));
        QCOMPARE(clicked.last().at(1).toString(), QStringLiteral("Old name"));
    }

    // A rename is written in UTF-8 and shown; an empty one is refused and
    // the edit line stays; Cancel keeps the old name.
    void rename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("expected");
        QTest::newRow("new name") << "Evening" << true << "Evening";
        QTest::newRow("non-Latin name") << QStringLiteral("Licht äöü 光") << true << QStringLiteral("Licht äöü 光");
        QTest::newRow("empty") << "" << true << "Old name";
        QTest::newRow("blanks only") << "   " << true << "Old name";
        QTest::newRow("cancelled") << "Other" << false << "Old name";
    }
    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(bool, save);
        QFETCH(QString, expected);
        RowFixture f;
        QSignalSpy empty(&f.row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty);
        QSignalSpy success(&f.row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess);
        f.startRename(typed);
        QVERIFY(f.editing());
        f.part<QPushButton>(save ? "pushButton_Save" : "pushButton_Cancel")->click();

        // Only a save can be refused. Three blanks trim to nothing, so they count as empty: one
        // empty signal, no success, still editing. "Other" with Cancel gives neither signal and
        // closes the edit page.
        const bool refused = save && typed.trimmed().isEmpty();
        QCOMPARE(empty.count(), refused ? 1 : 0);
        QCOMPARE(success.count(), save && !refused ? 1 : 0);
        QCOMPARE(f.editing(), refused);
        // The name lives in three places, the file, the row's own data and the label, and they
        // have to agree after each outcome.
        QCOMPARE(f.storedName(), expected);
        QCOMPARE(f.row.getName(), expected);
        QCOMPARE(f.part<QLabel>("label_CustomItemName")->text(), expected);
    }

    // A rename that does not reach the file (no such light in the profile)
    // reports no success and keeps the edit line open.
    void renameNotWrittenIsNotReported()
    {
        RowFixture f;
        // The profile holds light 3 but no light 8, so the save finds no entry to write to.
        f.row.setInfo(QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("Ghost"), QStringLiteral("UnUsing"), -1);
        QSignalSpy success(&f.row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess);
        f.startRename(QStringLiteral("New"));
        f.part<QPushButton>("pushButton_Save")->click();
        QCOMPARE(success.count(), 0);
        QVERIFY(f.editing());
        QCOMPARE(f.row.getName(), QStringLiteral("Ghost"));
    }
};

QTEST_MAIN(TestCustomLightRow)
#include "tst_customlightrow.moc"
