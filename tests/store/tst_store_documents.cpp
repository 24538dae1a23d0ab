// Documents, the profile index, the any-attribute lookup and the macro
// library operations.

#include "storetestutil.h"

#include <QRegularExpression>

#include <climits>

namespace {

// Written exactly as TinyXML prints it, so "unchanged" can be checked byte
// for byte after an operation that saves without changing anything.
const QByteArray kLibrary =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
    "<Parameters profileIndex=\"1\">\n"
    "    <macro index=\"1\" name=\"2\">\n"
    "        <item mark=\"aaaa\" delay=\"10\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\" />\n"
    "        <item mark=\"aaaa\" delay=\"20\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"up\" />\n"
    "        <item mark=\"bbbb\" delay=\"30\" type=\"key\" keyCode=\"5\" codeName=\"B\" operateExplain=\"down\" />\n"
    "        <item mark=\"bbbb\" delay=\"40\" type=\"key\" keyCode=\"5\" codeName=\"B\" operateExplain=\"up\" />\n"
    "    </macro>\n"
    "    <macro index=\"2\" name=\"Second\">\n"
    "        <item mark=\"cccc\" delay=\"50\" type=\"mouse\" keyCode=\"513\" codeName=\"Left\" operateExplain=\"Left Click Down\" />\n"
    "    </macro>\n"
    "</Parameters>\n";

} // namespace

// Checks xmlInterface's operations on whole documents and on the macro library. A test writes
// kLibrary or a small document into its own ScratchDir, calls the store, then compares the result
// through the store's getters, the attribute helpers or the raw bytes. A slot ending in _data
// supplies the rows that QtTest feeds to the slot of the same name, so the two must agree on
// column names and types. Tests share no changing state and can run in any order. The steps in
// kLibrary have delays 10 to 50 with none repeated, so a joined delay list shows which steps are
// left and in what order.
class TestStoreDocuments : public QObject
{
    Q_OBJECT

private:
    // The delays of a macro's steps, which identify them in these fixtures.
    QString delays(xmlInterface &xml, const QString &path, const char *key)
    {
        // getMacroItems appends, so the list has to start empty for the text to describe this
        // macro alone. Macro "1" of kLibrary gives "10,20,30,40"; a lost, doubled or moved step
        // changes that text.
        QList<MacroStepInfo> steps;
        xml.getMacroItems(path, key, steps);
        QStringList out;
        for (const MacroStepInfo &s : steps)
            out << QString::fromUtf8(s.delay);
        return out.join(QLatin1Char(','));
    }

private slots:
    // Compares raw bytes, so the blank before "?>", the line ends and the starting profileIndex of
    // 1 all count. Three starting states must lead to the same text: no file, a full library, and
    // text that does not parse.
    void createXmlFileWritesDeclarationAndEmptyRoot()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("new.xml"));
        xmlInterface xml;
        xml.createXmlFile(path);
        const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                                    "<Parameters profileIndex=\"1\" />\n";
        QCOMPARE(readFile(path), expected);

        // An existing file is replaced whole, readable or not.
        writeFile(path, kLibrary);
        xml.createXmlFile(path);
        QCOMPARE(readFile(path), expected);
        writeFile(path, "not xml at all");
        xml.createXmlFile(path);
        QCOMPARE(readFile(path), expected);
    }

    // Separates two cases that look alike. Without a readable document or without the attribute
    // the answer is 1, but an attribute that is present gets parsed, and one without digits gives
    // 0.
    void profileIndexDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("expected");
        // A default-constructed QByteArray is null, which the test body takes as "write no file".
        // QByteArray("") is empty but not null and would create a file of no bytes.
        QTest::newRow("missing file") << QByteArray() << 1;
        // The start tag lacks its closing ">", so the text does not parse, and the 3 inside it
        // must not be picked up.
        QTest::newRow("not xml") << QByteArray("<Parameters profileIndex=\"3\"") << 1;
        QTest::newRow("no attribute") << QByteArray("<Parameters />") << 1;
        QTest::newRow("set") << QByteArray("<Parameters profileIndex=\"7\" />") << 7;
        // Leading blanks are skipped and reading stops at the first character that is no digit: "
        // 12abc" gives 12.
        QTest::newRow("atoi prefix") << QByteArray("<Parameters profileIndex=\"  12abc\" />") << 12;
        QTest::newRow("no digits") << QByteArray("<Parameters profileIndex=\"abc\" />") << 0;
        QTest::newRow("empty") << QByteArray("<Parameters profileIndex=\"\" />") << 0;
        // Decimal reading takes the leading 0 and stops at "x". A parser that detects the base
        // would give 31 here.
        QTest::newRow("hex is not read") << QByteArray("<Parameters profileIndex=\"0x1F\" />") << 0;
        QTest::newRow("plus sign") << QByteArray("<Parameters profileIndex=\"+5\" />") << 5;
        QTest::newRow("negative") << QByteArray("<Parameters profileIndex=\"-3\" />") << -3;
        // Twenty digits overflow even a 64-bit integer, while the -99999999999 of the next row
        // fits in 64 bits but not in an int. Together they require clamping both in the parse and
        // in the narrowing to int.
        QTest::newRow("too large clamps") << QByteArray("<Parameters profileIndex=\"99999999999999999999\" />") << INT_MAX;
        QTest::newRow("too small clamps") << QByteArray("<Parameters profileIndex=\"-99999999999\" />") << INT_MIN;
    }
    void profileIndexDefaults()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, expected);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("p.xml"));
        if (!content.isNull())
            writeFile(path, content);
        xmlInterface xml;
        QCOMPARE(xml.getProfileIndex(path), expected);
    }

    void setProfileIndex()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("p.xml"));
        xmlInterface xml;
        xml.setProfileIndex(path, 4);
        QVERIFY(!QFile::exists(path)); // a missing file is not created

        xml.createXmlFile(path);
        // A negative index is stored and read back as it is; the store does not limit the range.
        xml.setProfileIndex(path, -2);
        QCOMPARE(xml.getProfileIndex(path), -2);
        // An empty path means the root element. Comparing its whole attribute text shows that the
        // old value of 1 was replaced and no second attribute was added.
        QCOMPARE(attributesAt(path, QString()), QStringLiteral("profileIndex=-2"));
    }

    // A key matches the `index` of a top element only: a name that reads
    // like an index never stands in for it.
    void lookupByIndex_data()
    {
        // The fixture is built to mislead: the first macro has index 1 and name "2", the second
        // has index 2. A search through all attributes in file order would return the first macro
        // for key "2".
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("found"); // attributes of the element found
        QTest::newRow("index of the second, though the first is named 2") << "2" << "index=2 name=Second";
        QTest::newRow("index") << "1" << "index=1 name=2";
        QTest::newRow("a name is no key") << "Second" << "<none>";
        QTest::newRow("whole value only") << "Sec" << "<none>";
        QTest::newRow("step attributes are not top attributes") << "aaaa" << "<none>";
    }
    void lookupByIndex()
    {
        QFETCH(QString, key);
        QFETCH(QString, found);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("lib.xml"));
        writeFile(path, kLibrary);
        xmlInterface xml;

        // The copy is a smart pointer that is null when nothing matches, which is why get() can go
        // straight into attributesOf.
        XmlElementCopy copy = xml.findElementByIndex(path, key);
        QCOMPARE(attributesOf(copy.get()), found);

        // setElementName and removeElementByIndex act on the same element.
        xml.setElementName(path, key, "Renamed");
        if (found == QLatin1String("<none>")) {
            QCOMPARE(readFile(path), kLibrary); // saved, content unchanged
        } else {
            QString renamed = found;
            // Replaces the last attribute up to the end of the text: "index=2 name=Second" becomes
            // "index=2 name=Renamed". The pattern stops at blanks, so a row whose expected name
            // contains a blank would not be rewritten.
            renamed.replace(QRegularExpression(QStringLiteral("name=\\S+$")), QStringLiteral("name=Renamed"));
            QCOMPARE(attributesOf(xml.findElementByIndex(path, key).get()), renamed);
        }

        // The rename above changed the file for keys that match, so the fixture is written again
        // to let the removal start from known bytes.
        writeFile(path, kLibrary);
        xml.removeElementByIndex(path, key);
        QList<IndexNamePair> list;
        xml.getMacroList(path, list);
        // The fixture holds two macros: a hit leaves one, a miss leaves both.
        QCOMPARE(list.size(), found == QLatin1String("<none>") ? 2 : 1);
        if (found == QLatin1String("<none>"))
            QCOMPARE(readFile(path), kLibrary); // saved, content unchanged
    }

    // Covers three properties of the result: it includes the children, it is independent of the
    // stored document, and it is null for an unknown key as well as for a missing file.
    void findElementByIndexCopiesTheWholeElement()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("lib.xml"));
        writeFile(path, kLibrary);
        xmlInterface xml;
        XmlElementCopy copy = xml.findElementByIndex(path, "1");
        QVERIFY(copy);
        int steps = 0;
        for (TiXmlElement *e = copy->FirstChildElement(); e; e = e->NextSiblingElement())
            ++steps;
        // Macro 1 has four items. A copy of the element without its children would count 0.
        QCOMPARE(steps, 4);
        // The copy belongs to the caller: changing it changes nothing stored.
        copy->SetAttribute("name", "changed");
        copy->Clear();
        // Asks the same store object again. If the copy shared nodes with a document the store
        // still holds, the Clear above would show here as missing steps.
        QCOMPARE(delays(xml, path, "1"), QStringLiteral("10,20,30,40"));
        QVERIFY(!xml.findElementByIndex(path, "nothing"));
        QVERIFY(!xml.findElementByIndex(dir.path(QStringLiteral("missing.xml")), "1"));
    }

    void macroListIsSortedByNumericIndex_data()
    {
        QTest::addColumn<QStringList>("indexes");
        QTest::addColumn<QStringList>("sorted");
        // As text "10" would come before "9". As numbers "x" counts as 0, so the order is x (0),
        // 9, 10.
        QTest::newRow("numeric not textual") << QStringList{"10", "9", "x"} << QStringList{"x", "9", "10"};
        QTest::newRow("negative first") << QStringList{"3", "-1", "0"} << QStringList{"-1", "0", "3"};
        // "12b" counts as 12 and "2a" as 2; a comparison by text would put "12b" first.
        QTest::newRow("atoi prefix") << QStringList{"12b", "2a"} << QStringList{"2a", "12b"};
        // "a" and "b" both count as 0, "5" and "05" both as 5. The sort therefore has to be
        // stable: an unstable one could swap the members of either pair.
        QTest::newRow("equal numbers keep file order") << QStringList{"5", "a", "05", "b"}
                                                       << QStringList{"a", "b", "5", "05"};
    }
    void macroListIsSortedByNumericIndex()
    {
        QFETCH(QStringList, indexes);
        QFETCH(QStringList, sorted);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("lib.xml"));
        xmlInterface xml;
        xml.createXmlFile(path);
        // The name repeats the index, so the loop below notices if the index of one macro is ever
        // paired with the name of another.
        for (const QString &index : indexes)
            xml.addMacro(path, index, QStringLiteral("name ") + index);

        QList<IndexNamePair> list;
        // Two filled records stand in the list before the call. If they were kept, the result
        // would contain "stale" and be two entries too long.
        IndexNamePair stale;
        setFixedText(stale.index, "stale");
        list << stale << stale;
        xml.getMacroList(path, list); // replaces, does not append
        QStringList got;
        for (const IndexNamePair &p : list) {
            got << QString::fromUtf8(p.index);
            QCOMPARE(QString::fromUtf8(p.name), QStringLiteral("name ") + QString::fromUtf8(p.index));
        }
        QCOMPARE(got, sorted);
    }

    void macroListOfUnreadableFileIsUntouched_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
        // The macro element is still open when the root's end tag arrives. The macro read up to
        // that point must not reach the caller's list.
        QTest::newRow("broken") << QByteArray("<Parameters><macro index=\"1\"></Parameters>");
        QTest::newRow("no root") << QByteArray("<?xml version=\"1.0\" ?>\n");
    }
    void macroListOfUnreadableFileIsUntouched()
    {
        QFETCH(QByteArray, content);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("lib.xml"));
        if (!content.isNull())
            writeFile(path, content);
        xmlInterface xml;
        QList<IndexNamePair> list;
        // One record is enough to mark the list. Starting from an empty list, "cleared" and "left
        // alone" would look the same.
        list << IndexNamePair();
        xml.getMacroList(path, list);
        QCOMPARE(list.size(), 1);

        // Writers leave such a file exactly as it was.
        xml.addMacro(path, "1", "x");
        xml.addMacroItems(path, {makeStep("m", "1", "key", "4", "A", "down")}, "1");
        xml.setProfileIndex(path, 3);
        if (content.isNull())
            QVERIFY(!QFile::exists(path));
        else
            QCOMPARE(readFile(path), content);
    }

    void missingAttributesReadAsEmpty()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("lib.xml"));
        // The gaps are set against each other: the first macro has no name and the second no
        // index, the first step has a delay without a mark and the second a mark without a delay.
        writeFile(path, "<Parameters><macro index=\"4\"><item delay=\"7\" extra=\"x\" /><step mark=\"q\" /></macro>"
                        "<macro name=\"only a name\" /></Parameters>");
        xmlInterface xml;
        QList<IndexNamePair> list;
        xml.getMacroList(path, list);
        QCOMPARE(list.size(), 2);
        // A missing index sorts as 0, ahead of 4, so the second macro in the file comes first in
        // the list.
        QCOMPARE(QByteArray(list[0].index), QByteArray(""));
        QCOMPARE(QByteArray(list[0].name), QByteArray("only a name"));
        QCOMPARE(QByteArray(list[1].name), QByteArray(""));

        // Every child element is a step, whatever its name; each field starts
        // empty, so a missing attribute never carries over from another step.
        QList<MacroStepInfo> steps;
        xml.getMacroItems(path, "4", steps);
        QCOMPARE(steps.size(), 2);
        // The step also has an attribute "extra" that the record has no field for; it does not
        // disturb the fields that are read.
        QCOMPARE(QByteArray(steps[0].delay), QByteArray("7"));
        QCOMPARE(QByteArray(steps[0].mark), QByteArray(""));
        QCOMPARE(QByteArray(steps[1].mark), QByteArray("q"));
        QCOMPARE(QByteArray(steps[1].delay), QByteArray(""));
    }

    void addMacroAndStepsInAttributeOrder()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("lib.xml"));
        xmlInterface xml;
        xml.createXmlFile(path);
        xml.addMacro(path, "3", QString::fromUtf8("Makro \xc3\xa4"));
        xml.addMacro(path, "3", "duplicate index is not checked");
        // Two macros now have index 3, and the steps go to the first match in file order. The
        // checks below find them in macro#0 while macro#1 stays without children.
        xml.addMacroItems(path,
                          {makeStep("0123456789abcdef", "35", "key", "4", "A", "down"),
                           makeStep("0123456789abcdef", "60", "key", "4", "A", "up")},
                          "3");
        QCOMPARE(attributesAt(path, QStringLiteral("macro#0")), QString::fromUtf8("index=3 name=Makro \xc3\xa4"));
        // Fixes the order in which step attributes are written: mark, delay, type, keyCode,
        // codeName, operateExplain. kLibrary uses the same order, and modifyMacroItem below
        // addresses attributes by these places.
        QCOMPARE(attributesAt(path, QStringLiteral("macro#0/item#1")),
                 QStringLiteral("mark=0123456789abcdef delay=60 type=key keyCode=4 codeName=A operateExplain=up"));
        QCOMPARE(childNamesAt(path, QStringLiteral("macro#1")), QString());

        // getMacroItems appends to what the caller's list holds.
        QList<MacroStepInfo> steps{makeStep("old", "1", "key", "1", "x", "down")};
        xml.getMacroItems(path, "3", steps);
        QCOMPARE(steps.size(), 3);
        // steps[0] is still the caller's "old" record, so the two steps from the file are at
        // positions 1 and 2.
        QCOMPARE(QByteArray(steps[1].delay), QByteArray("35"));
        QCOMPARE(QByteArray(steps[2].operateExplain), QByteArray("up"));
    }

    // One save each: a macro with its steps, and a macro re-created last.
    void addAndReplaceMacroWithSteps()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("lib.xml"));
        writeFile(path, kLibrary);
        xmlInterface xml;
        // With the step list passed along, no addMacroItems call is needed, and there is no moment
        // at which the file holds the macro without its steps.
        xml.addMacro(path, "3", "Third", {makeStep("dddd", "60", "key", "6", "C", "down")});
        QCOMPARE(attributesAt(path, QStringLiteral("macro#2")), QStringLiteral("index=3 name=Third"));
        QCOMPARE(delays(xml, path, "3"), QStringLiteral("60"));

        // Found by any attribute, here the name; the new element stands last.
        xml.replaceMacro(path, "Second", "2", "Again", {makeStep("eeee", "70", "key", "7", "D", "down")});
        QCOMPARE(attributesAt(path, QStringLiteral("macro#0")), QStringLiteral("index=1 name=2"));
        // Removing "Second" from position 1 moves "Third" up from macro#2 to macro#1; the
        // replacement then takes the freed last place.
        QCOMPARE(attributesAt(path, QStringLiteral("macro#1")), QStringLiteral("index=3 name=Third"));
        QCOMPARE(attributesAt(path, QStringLiteral("macro#2")), QStringLiteral("index=2 name=Again"));
        // getMacroItems looks a macro up by name as well, unlike findElementByIndex: "Again" is
        // found although its index is 2.
        QCOMPARE(delays(xml, path, "Again"), QStringLiteral("70"));

        // Nothing matches: the macro is appended.
        xml.replaceMacro(path, "9", "9", "Nine", {});
        QCOMPARE(attributesAt(path, QStringLiteral("macro#3")), QStringLiteral("index=9 name=Nine"));
        // An empty step list still creates the macro; it just has no children.
        QCOMPARE(childNamesAt(path, QStringLiteral("macro#3")), QString());
    }

    void hasDocument_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("readable");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("broken") << QByteArray("<Parameters><macro index=\"1\"></Parameters>") << false;
        // A declaration alone leaves no root element to read or add to, so the file counts as
        // having no document.
        QTest::newRow("no root") << QByteArray("<?xml version=\"1.0\" ?>\n") << false;
        // A root without attributes or children is enough. What the root lacks is handled by the
        // single getters, such as the default of 1 for profileIndex.
        QTest::newRow("bare root") << QByteArray("<Parameters/>") << true;
        QTest::newRow("library") << kLibrary << true;
    }
    void hasDocument()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, readable);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("lib.xml"));
        if (!content.isNull())
            writeFile(path, content);
        xmlInterface xml;
        QCOMPARE(xml.hasDocument(path), readable);
        // Writers leave an unreadable file as it was.
        xml.addMacro(path, "1", "x", {makeStep("m", "1", "key", "4", "A", "down")});
        // In the readable rows these two calls do change the file, and the outcome is not
        // compared. In the other rows neither may create or rewrite it.
        xml.replaceMacro(path, "1", "1", "y", {});
        if (!readable) {
            if (content.isNull())
                QVERIFY(!QFile::exists(path));
            else
                QCOMPARE(readFile(path), content);
        }
    }

    void addMacroItemsToUnknownMacroChangesNothing()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("lib.xml"));
        writeFile(path, kLibrary);
        xmlInterface xml;
        xml.addMacroItems(path, {makeStep("m", "1", "key", "4", "A", "down")}, "no such macro");
        // Comparing the whole file also catches a step that ended up in another macro or directly
        // under the root, which a look at one macro's delays would miss.
        QCOMPARE(readFile(path), kLibrary);
    }

    void macroInfo_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("name");
        // The matching attribute gives the number, the one after it the name.
        QTest::newRow("by index") << "1" << 1 << QByteArray("2");
        // The search looks at all attributes in file order, so "2" meets the name of the first
        // macro before the index of the second. The matched text gives the number 2, and as the
        // name is the last attribute, the name field comes out empty.
        QTest::newRow("name matches first: no attribute follows") << "2" << 2 << QByteArray("");
        QTest::newRow("by name: no digits") << "Second" << 0 << QByteArray("");
        QTest::newRow("no match leaves the record") << "zz" << 77 << QByteArray("keep");
    }
    void macroInfo()
    {
        QFETCH(QString, key);
        QFETCH(int, index);
        QFETCH(QByteArray, name);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("lib.xml"));
        writeFile(path, kLibrary);
        xmlInterface xml;
        MacroIndexName info;
        // 77 and "keep" appear nowhere in the fixture, so they tell an untouched record from one
        // that was cleared or filled.
        info.index = 77;
        setFixedText(info.name, "keep");
        xml.getMacroInfo(path, key, info);
        QCOMPARE(info.index, index);
        QCOMPARE(QByteArray(info.name), name);
    }

    void removeMacroItems_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("left");
        QTest::newRow("mark removes both steps of a stroke") << QByteArray("aaaa") << "30,40";
        // Both "bbbb" marks contain "bb", so the steps with delays 30 and 40 go.
        QTest::newRow("contained anywhere") << QByteArray("bb") << "10,20";
        // "up" occurs in operateExplain of the steps with delays 20 and 40. One step of each
        // stroke is removed, and 10 and 30 remain.
        QTest::newRow("any attribute") << QByteArray("up") << "10,30";
        QTest::newRow("no match") << QByteArray("zz") << "10,20,30,40";
        // Any text contains the empty text, so without this refusal the call would empty the
        // macro.
        QTest::newRow("empty text is refused") << QByteArray("") << "10,20,30,40";
    }
    void removeMacroItems()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, left);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("lib.xml"));
        writeFile(path, kLibrary);
        xmlInterface xml;
        xml.removeMacroItems(path, "1", text);
        QCOMPARE(delays(xml, path, "1"), left);
        // The call names macro 1. Whatever text the row uses, the other macro has to keep its
        // single step.
        QCOMPARE(delays(xml, path, "Second"), QStringLiteral("50"));
        if (text.isEmpty())
            QCOMPARE(readFile(path), kLibrary);
    }

    // The stricter counterpart of removeMacroItems: it compares the mark attribute alone, and as a
    // whole. "bb" and "up" take away two steps there and none here.
    void removeMacroItemsByMark_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<QString>("left");
        QTest::newRow("both steps of a stroke") << QByteArray("aaaa") << "30,40";
        QTest::newRow("part of a mark") << QByteArray("bb") << "10,20,30,40";
        QTest::newRow("another attribute's value") << QByteArray("up") << "10,20,30,40";
        QTest::newRow("empty mark") << QByteArray("") << "10,20,30,40";
    }
    void removeMacroItemsByMark()
    {
        QFETCH(QByteArray, mark);
        QFETCH(QString, left);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("lib.xml"));
        writeFile(path, kLibrary);
        xmlInterface xml;
        xml.removeMacroItemsByMark(path, "1", mark);
        QCOMPARE(delays(xml, path, "1"), left);
        QCOMPARE(delays(xml, path, "Second"), QStringLiteral("50"));
    }

    void modifyMacroItem_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("changed"); // which step changed, -1 none
        QTest::newRow("first of the pair") << QByteArray("aaaa") << 0 << 0;
        QTest::newRow("second of the pair") << QByteArray("aaaa") << 1 << 1;
        QTest::newRow("second of the next stroke") << QByteArray("bbbb") << 1 << 3;
        // "up" matches steps 1 and 3. With second = 1 the second match is changed, step 3; taking
        // the step after the first match would change step 2.
        QTest::newRow("by another attribute") << QByteArray("up") << 1 << 3;
        QTest::newRow("no such mark") << QByteArray("zzzz") << 0 << -1;
    }
    void modifyMacroItem()
    {
        QFETCH(QByteArray, mark);
        QFETCH(int, second);
        QFETCH(int, changed);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("lib.xml"));
        writeFile(path, kLibrary);
        // qMax turns the -1 of the "no such mark" row into item 0 to keep the path valid; that row
        // returns before the text is used.
        const QString before = attributesAt(path, QStringLiteral("macro#0/item#%1").arg(qMax(changed, 0)));
        xmlInterface xml;
        // The new record carries "NEW" as mark and operateExplain too, so the comparison below
        // would show it if either were written.
        xml.modifyMacroItem(path, "1", mark, second, makeStep("NEW", "999", "mouse", "513", "Left", "NEW"));
        if (changed < 0) {
            QCOMPARE(readFile(path), kLibrary);
            return;
        }
        // Splitting at blanks puts mark at 0, delay at 1 and so on up to operateExplain at 5. This
        // works because no value in macro 1 contains a blank; "Left Click Down" in the second
        // macro would break it.
        QStringList expected = before.split(QLatin1Char(' '));
        expected[1] = QStringLiteral("delay=999");
        expected[2] = QStringLiteral("type=mouse");
        expected[3] = QStringLiteral("keyCode=513");
        expected[4] = QStringLiteral("codeName=Left");
        // mark and operateExplain stay; attributes keep their places.
        QCOMPARE(attributesAt(path, QStringLiteral("macro#0/item#%1").arg(changed)), expected.join(QLatin1Char(' ')));
        QList<MacroStepInfo> steps;
        xml.getMacroItems(path, "1", steps);
        // The comparison holds as true for the changed step and as false for the others, so a
        // second step with delay 999 fails as surely as none at all.
        for (int i = 0; i < steps.size(); ++i)
            QCOMPARE(QByteArray(steps[i].delay) == "999", i == changed);
    }

    void moveMacroItem_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("order");
        // Direction 1 moves a step up and 0 moves it down; second picks the step within the mark.
        // The step with delay 10 has nothing above it and stays.
        QTest::newRow("first step up stays") << QByteArray("aaaa") << 1 << 0 << "10,20,30,40";
        QTest::newRow("last step down stays") << QByteArray("bbbb") << 0 << 1 << "10,20,30,40";
        // Picks the step with delay 20 and swaps it with its neighbour 30, which belongs to the
        // next stroke. Moving goes by single steps and does not keep a stroke's two steps
        // together.
        QTest::newRow("middle step down swaps") << QByteArray("aaaa") << 0 << 1 << "10,30,20,40";
        QTest::newRow("middle step up swaps") << QByteArray("bbbb") << 1 << 0 << "10,30,20,40";
        QTest::newRow("first step down") << QByteArray("aaaa") << 0 << 0 << "20,10,30,40";
        QTest::newRow("last step up") << QByteArray("bbbb") << 1 << 1 << "10,20,40,30";
        QTest::newRow("unknown mark") << QByteArray("zzzz") << 1 << 0 << "10,20,30,40";
        // Treating any value other than 0 as "up" would give 10,30,20,40 here; an unknown
        // direction has to change nothing.
        QTest::newRow("unknown direction") << QByteArray("bbbb") << 2 << 0 << "10,20,30,40";
    }
    void moveMacroItem()
    {
        QFETCH(QByteArray, mark);
        QFETCH(int, direction);
        QFETCH(int, second);
        QFETCH(QString, order);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("lib.xml"));
        writeFile(path, kLibrary);
        xmlInterface xml;
        xml.moveMacroItem(path, "1", mark, direction, second);
        QCOMPARE(delays(xml, path, "1"), order);
        // A moved step keeps all its attributes in their order.
        auto doc = loadDoc(path);
        QVERIFY(doc);
        // Walks all steps of macro 1 as saved on disk, because delays() alone would not notice a
        // moved step that lost its other attributes.
        for (const TiXmlElement *e = elementAt(*doc, QStringLiteral("macro#0/item#0")); e; e = e->NextSiblingElement()) {
            const QString attrs = attributesOf(e);
            QVERIFY2(attrs.startsWith(QLatin1String("mark=")) && attrs.contains(QLatin1String(" operateExplain=")),
                     qPrintable(attrs));
        }
    }

    void insertMacroItem_data()
    {
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("order");
        QTest::newRow("before the first match") << 0 << "10,20,77,30,40";
        // The new step goes directly behind the step with delay 30 and so splits the "bbbb"
        // stroke. Placing it behind the whole stroke would give 10,20,30,40,77.
        QTest::newRow("after the first match") << 1 << "10,20,30,77,40";
    }
    void insertMacroItem()
    {
        QFETCH(int, after);
        QFETCH(QString, order);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("lib.xml"));
        writeFile(path, kLibrary);
        xmlInterface xml;
        xml.insertMacroItem(path, "1", "bbbb", makeStep("nnnn", "77", "key", "6", "C", "down"), after);
        QCOMPARE(delays(xml, path, "1"), order);
        // Without a matching step there is no place to insert at, and the new step is not appended
        // instead; its delay of 1 would show in the order.
        xml.insertMacroItem(path, "1", "no such mark", makeStep("x", "1", "key", "6", "C", "down"), after);
        QCOMPARE(delays(xml, path, "1"), order);
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc output
// has to be included below because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestStoreDocuments)
#include "tst_store_documents.moc"
