// Profiles as wholes (create, list, header, export, import, copy), key
// assignments and bound macro copies.

#include "storetestutil.h"

namespace {

// The exact text addConfig must write for one profile when linkStatus is not 1. The test compares
// whole files byte for byte, so indentation, attribute order and the space before each closing
// slash count. The mouse row derives its expectation from this text by replacement, so both change
// together.
const QByteArray kNewProfileNoLink =
    "    <config index=\"1\" name=\"Profile1\" proFileAppName=\"\" proFileAppIco=\"\">\n"
    "        <light0 usingIndex=\"2\" ledOpenOrClose=\"0\" SynchronizeStatus=\"0\" />\n"
    "        <light1 usingIndex=\"2\" />\n"
    "        <light2 usingIndex=\"2\" />\n"
    "        <customColor />\n"
    "        <customLight />\n"
    "        <ribbon />\n"
    "        <onboardBinding />\n"
    "        <macro />\n"
    "        <dpi />\n"
    "        <function>\n"
    "            <Setting feature1=\"0\" feature2=\"0\" feature3=\"0\" feature4=\"1\" />\n"
    "            <SleepTime lightSleepTime=\"120\" keyboardSleepTime=\"10\" />\n"
    "        </function>\n"
    "        <bindMacro />\n"
    "    </config>\n";

// Two profiles where the key "2" names the first by its name and the second
// by its index.
const QByteArray kTwoProfiles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
    "<Parameters profileIndex=\"1\">\n"
    "    <config index=\"1\" name=\"2\" proFileAppName=\"/usr/bin/game\" proFileAppIco=\"/icons/game.png\">\n"
    "        <macro>\n"
    "            <item keyCode=\"4\" keyChar=\"A\" operateType=\"1\" repeatNum=\"1\" mode=\"1\" Value=\"7\" />\n"
    "            <item keyCode=\"5\" keyChar=\"B\" operateType=\"0\" repeatNum=\"1\" mode=\"1\" Value=\"7\" />\n"
    "            <item keyCode=\"4\" keyChar=\"A2\" operateType=\"2\" repeatNum=\"1\" mode=\"1\" Value=\"x\" />\n"
    "            <item keyCode=\"6\" keyChar=\"C\" Value=\"7\" operateType=\"1\" repeatNum=\"1\" mode=\"1\" />\n"
    "            <item keyCode=\"7\" keyChar=\"D\" operateType=\"1\" repeatNum=\"2\" mode=\"3\" Value=\"7\" />\n"
    "            <item keyChar=\"no code\" operateType=\"1\" Value=\"8\" />\n"
    "        </macro>\n"
    "        <bindMacro>\n"
    "            <macro index=\"7\" name=\"Macro7\">\n"
    "                <item mark=\"m1\" delay=\"5\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\" />\n"
    "                <item mark=\"m1\" delay=\"6\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"up\" />\n"
    "            </macro>\n"
    "        </bindMacro>\n"
    "    </config>\n"
    "    <config index=\"2\" name=\"Second\" proFileAppName=\"\" proFileAppIco=\"\">\n"
    "        <bindMacro />\n"
    "    </config>\n"
    "    <config index=\"3\" name=\"Bare\" />\n"
    "</Parameters>\n";

} // namespace

// Each test builds its own ScratchDir, puts a fixture file in it, calls xmlInterface on that path
// and then checks either the file or the records and lists it filled. No state passes from one
// test to the next, so they may run in any order or alone. Qt Test calls a slot ending in _data
// first and then runs the slot of the same name once per row, so column names and types there must
// match the QFETCH lines.
class TestStoreProfiles : public QObject
{
    Q_OBJECT

private:
    // Reads the indexes back through getConfigList, so a test using it checks the listing as well
    // as the write. File order and duplicates are kept: two profiles with index 1 give "1", "1".
    QStringList indexes(xmlInterface &xml, const QString &path)
    {
        QList<IndexNamePair> list;
        xml.getConfigList(path, list);
        QStringList out;
        for (const IndexNamePair &p : list)
            out << QString::fromUtf8(p.index);
        return out;
    }

private slots:
    void addConfigDefaultContent_data()
    {
        QTest::addColumn<int>("linkStatus");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("keyboard") << 0 << kNewProfileNoLink;
        QByteArray withLink = kNewProfileNoLink;
        // Only light1 and light2 gain linkStatus; light0 stays as it is. QByteArray::replace does
        // nothing when the pattern is absent, so a changed spacing in kNewProfileNoLink would
        // leave this row without the attribute and make it fail.
        withLink.replace("<light1 usingIndex=\"2\" />", "<light1 usingIndex=\"2\" linkStatus=\"0\" />");
        withLink.replace("<light2 usingIndex=\"2\" />", "<light2 usingIndex=\"2\" linkStatus=\"0\" />");
        QTest::newRow("mouse") << 1 << withLink;
        // Only the value 1 adds the attribute; 2 must give the same text as 0, so the flag is not
        // treated as "any nonzero value".
        QTest::newRow("flag other than 1") << 2 << kNewProfileNoLink;
    }
    void addConfigDefaultContent()
    {
        QFETCH(int, linkStatus);
        QFETCH(QByteArray, expected);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        xmlInterface xml;
        xml.createXmlFile(path);
        xml.addConfig(path, "1", "Profile1", "", "", linkStatus);
        // The declaration and the root with profileIndex come from createXmlFile, and the new
        // profile must land directly before the closing root tag. Comparing the whole file also
        // catches stray text or a second root.
        QCOMPARE(readFile(path), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n"
                                     + expected + "</Parameters>\n");
        // The index is not checked: a second profile "1" is appended.
        xml.addConfig(path, "1", "Again", "", "", linkStatus);
        // The parentheses around the list are needed: the preprocessor does not treat braces as
        // grouping, so the comma inside them would otherwise split the QCOMPARE arguments.
        QCOMPARE(indexes(xml, path), (QStringList{"1", "1"}));
    }

    void addConfigWithoutRootWritesNothing()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        // Plain text without a root element gives addConfig nowhere to append. It must leave the
        // bytes alone rather than start a new document over them.
        writeFile(path, "garbage");
        xmlInterface xml;
        xml.addConfig(path, "1", "P", "", "", 0);
        QCOMPARE(readFile(path), QByteArray("garbage"));
    }

    void configInfo_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("record"); // index|name|program|icon
        // Program and icon are present but empty in this profile, so they overwrite the preset
        // "keep" with nothing. Compare the row for profile 3, where the attributes are absent and
        // "keep" survives.
        QTest::newRow("the index, not the first profile named 2") << "2" << "2|Second||";
        QTest::newRow("by index") << "1" << "1|2|/usr/bin/game|/icons/game.png";
        QTest::newRow("another attribute is no key") << "/usr/bin/game" << "k|keep|keep|keep";
        QTest::newRow("a name is no key") << "Bare" << "k|keep|keep|keep";
        QTest::newRow("missing attributes keep the fields") << "3" << "3|Bare|keep|keep";
        QTest::newRow("no match keeps the record") << "9" << "k|keep|keep|keep";
    }
    void configInfo()
    {
        QFETCH(QString, key);
        QFETCH(QString, record);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        writeFile(path, kTwoProfiles);
        xmlInterface xml;
        ProfileInfo info;
        // The presets tell an untouched field from one written as empty. When no profile matches,
        // all four must come back unchanged, which the rows show as "k|keep|keep|keep".
        setFixedText(info.index, "k");
        setFixedText(info.name, "keep");
        setFixedText(info.proFileAppName, "keep");
        setFixedText(info.proFileAppIco, "keep");
        xml.getConfigInfo(path, key, info);
        QCOMPARE(QStringList({QString::fromUtf8(info.index), QString::fromUtf8(info.name),
                              QString::fromUtf8(info.proFileAppName), QString::fromUtf8(info.proFileAppIco)})
                     .join(QLatin1Char('|')),
                 record);
    }

    void setConfigInfo()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        writeFile(path, kTwoProfiles);
        xmlInterface xml;
        // The two escaped bytes are the UTF-8 form of one accented letter, so this also checks
        // that non-ASCII names survive writing and reading. Profile 3 starts with only index and
        // name, which covers both changing an attribute and adding one.
        xml.setConfigInfo(path, "3", QString::fromUtf8("Spi\xc3\xa9l"), "/opt/app", "/opt/app.png");
        // Existing attributes change in place, missing ones are added after them.
        QCOMPARE(attributesAt(path, QStringLiteral("config#2")),
                 QString::fromUtf8("index=3 name=Spi\xc3\xa9l proFileAppName=/opt/app proFileAppIco=/opt/app.png"));
        // The snapshot is taken after the successful change, so the comparison isolates the second
        // call, whose key matches no profile.
        const QByteArray before = readFile(path);
        xml.setConfigInfo(path, "nothing", "x", "y", "z");
        QCOMPARE(readFile(path), before);
    }

    // Export and import copy a whole profile to the end of the target.
    void exportAndImport_data()
    {
        // A null target means that the test creates no target file at all, which differs from a
        // file with unusable content. In rows with ok set to false the indexes column is not
        // compared, because the test returns before reaching it.
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<bool>("import");
        QTest::addColumn<bool>("renumber");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("indexes"); // of the target afterwards, in file order
        const QByteArray empty = "<Parameters profileIndex=\"1\" />";
        const QByteArray oneTen = "<Parameters><config index=\"1\" /><config index=\"10\" /></Parameters>";
        const QByteArray unordered = "<Parameters><config index=\"1\" /><config index=\"3\" /><config index=\"2\" /></Parameters>";
        const QByteArray negative = "<Parameters><config index=\"-5\" /><config index=\"-9\" /></Parameters>";
        const QByteArray noDigits = "<Parameters><config index=\"x\" /><config name=\"no index\" /></Parameters>";
        // An import numbers the copy one above the largest index, with the search starting at -1.
        // With no profiles the maximum stays -1, so the copy gets 0.
        QTest::newRow("import into empty gets 0") << empty << true << false << true << QStringList{"0"};
        QTest::newRow("import after the largest") << oneTen << true << false << true << QStringList{"1", "10", "11"};
        // The largest index counts, not the last one: 1, 3, 2 gives 3 + 1 = 4, whereas going by
        // the last profile would give 3 and create a duplicate.
        QTest::newRow("import after unordered") << unordered << true << false << true << QStringList{"1", "3", "2", "4"};
        // Neither -5 nor -9 exceeds the starting value of -1, so the result is -1 + 1 = 0.
        QTest::newRow("import: below -1 counts as -1") << negative << true << false << true << QStringList{"-5", "-9", "0"};
        // Both "x" and a missing index count as 0, so the copy gets 1. The missing index appears
        // as an empty string in the expected list.
        QTest::newRow("import: no digits count as 0") << noDigits << true << false << true << QStringList{"x", "", "1"};
        // With renumber false the copy keeps the source's index 2, and the 42 passed by the test
        // is ignored.
        QTest::newRow("export keeps the index") << empty << false << false << true << QStringList{"2"};
        // With renumber true the caller's number is used as given: the copy gets 42, not the 11
        // that an import would choose after 10.
        QTest::newRow("export renumbers") << oneTen << false << true << true << QStringList{"1", "10", "42"};
        QTest::newRow("import into a file without root") << QByteArray("broken <") << true << false << false << QStringList();
        QTest::newRow("export into a missing file") << QByteArray() << false << true << false << QStringList();
    }
    void exportAndImport()
    {
        QFETCH(QByteArray, target);
        QFETCH(bool, import);
        QFETCH(bool, renumber);
        QFETCH(bool, ok);
        QFETCH(QStringList, indexes);
        ScratchDir dir;
        const QString source = dir.path(QStringLiteral("source.xml"));
        const QString targetPath = dir.path(QStringLiteral("target.xml"));
        writeFile(source, kTwoProfiles);
        // isNull, not isEmpty, decides this: only the default-constructed QByteArray of the last
        // row means that no file is written.
        if (!target.isNull())
            writeFile(targetPath, target);
        xmlInterface xml;
        // Both directions copy profile "2", which must be the one named Second and not the first
        // profile, whose name is "2". Note the swapped order of the paths: importConfig takes the
        // target first, exportConfig the source first.
        const bool result = import ? xml.importConfig(targetPath, source, "2")
                                   : xml.exportConfig(source, targetPath, "2", renumber, 42);
        QCOMPARE(result, ok);
        QCOMPARE(readFile(source), kTwoProfiles); // the source never changes
        if (!ok) {
            // A failed call must leave a rootless target byte for byte as it was, and must not
            // create a target that did not exist.
            QCOMPARE(readFile(targetPath), target.isNull() ? QByteArray("<missing>") : target);
            return;
        }
        // The fetched list hides the helper method of the same name, hence this->. Only the count
        // is compared here, so a profile without an index must still be listed; the values are
        // checked below straight from the document.
        QCOMPARE(this->indexes(xml, targetPath).size(), indexes.size());
        auto doc = loadDoc(targetPath);
        QVERIFY(doc);
        QStringList inFile;
        const TiXmlElement *last = nullptr;
        // After the loop, last points at the final child of the root. The checks below take it for
        // the copy, so they also prove that the copy was appended and not inserted earlier. The
        // pointer belongs to doc and is valid only as long as doc lives.
        for (const TiXmlElement *e = doc->RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) {
            inFile << QString::fromUtf8(e->Attribute("index"));
            last = e;
        }
        QCOMPARE(inFile, indexes);
        // The copy is whole: attributes in order (index changed in place), children kept.
        QCOMPARE(attributesOf(last), QStringLiteral("index=%1 name=Second proFileAppName= proFileAppIco=").arg(indexes.last()));
        // Positions in the path count from 0, so with three profiles in the target the copy is
        // config#2.
        QCOMPARE(childNamesAt(targetPath, QStringLiteral("config#%1").arg(indexes.size() - 1)), QStringLiteral("bindMacro"));
    }

    void exportOrImportOfMissingProfileWritesNothing()
    {
        ScratchDir dir;
        const QString source = dir.path(QStringLiteral("source.xml"));
        const QString target = dir.path(QStringLiteral("target.xml"));
        writeFile(source, kTwoProfiles);
        xmlInterface xml;
        xml.createXmlFile(target);
        // One snapshot serves all five calls below. The last two have no checked result, so the
        // unchanged bytes are the only sign that they did nothing.
        const QByteArray before = readFile(target);
        QVERIFY(!xml.exportConfig(source, target, "nothing", true, 3));
        QVERIFY(!xml.importConfig(target, source, "nothing"));
        // Here the key "1" would be fine, but the source file does not exist; the import must
        // report failure and leave the target alone.
        QVERIFY(!xml.importConfig(target, dir.path(QStringLiteral("missing.xml")), "1"));
        xml.copyConfigWithIndex(target, 5, source, "nothing");
        xml.appendElementFromFile(target, source, "nothing");
        QCOMPARE(readFile(target), before);
    }

    void copyConfigWithIndexAndAppend()
    {
        ScratchDir dir;
        const QString source = dir.path(QStringLiteral("default.xml"));
        const QString target = dir.path(QStringLiteral("pro.xml"));
        writeFile(source, kTwoProfiles);
        xmlInterface xml;
        xml.createXmlFile(target);
        // copyConfigWithIndex replaces the source's index 2 with the given 5, while
        // appendElementFromFile below keeps the index 3 it finds. Neither numbers the copy from
        // the profiles already in the target, as importConfig does.
        xml.copyConfigWithIndex(target, 5, source, "2");
        xml.appendElementFromFile(target, source, "3");
        QCOMPARE(attributesAt(target, QStringLiteral("config#0")),
                 QStringLiteral("index=5 name=Second proFileAppName= proFileAppIco="));
        QCOMPARE(attributesAt(target, QStringLiteral("config#1")), QStringLiteral("index=3 name=Bare"));
    }

    void importIntoSameFile()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        writeFile(path, kTwoProfiles);
        xmlInterface xml;
        // Source and target are the same path, so the copy must be added to the existing profiles
        // without losing them. The largest index is 3, so the copy of profile 1 becomes profile 4.
        QVERIFY(xml.importConfig(path, path, "1"));
        QCOMPARE(indexes(xml, path), (QStringList{"1", "2", "3", "4"}));
        // The copy carries the key items and the bound macro of the original.
        QVERIFY(xml.hasCustomKeyInfo(path, "4", "7"));
        // In the lookup below "7" is a macro index, while in the check above it was a key code.
        // The two steps expected are those of Macro7 in the original profile.
        QList<MacroStepInfo> steps;
        xml.getBindMacroItems(path, "4", "7", steps);
        QCOMPARE(steps.size(), 2);
    }

    void keyItems()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        xmlInterface xml;
        xml.createXmlFile(path);
        // addConfig has to come first: it creates the empty macro element that addCustomKeyInfo
        // appends to. A profile without that element gets no item.
        xml.addConfig(path, "1", "P1", "", "", 0);
        xml.addCustomKeyInfo(path, "1", "4", "A", "2", "1", "1", "225,5");
        xml.addCustomKeyInfo(path, "1", "41", "Esc", "5", "1", "1", "41");
        // The order of attributes matters as well as their values: getMacroBindingCount counts an
        // item only if operateType stands before Value, as it does here. The value "225,5" is kept
        // as one text, comma included.
        QCOMPARE(attributesAt(path, QStringLiteral("config#0/macro/item#0")),
                 QStringLiteral("keyCode=4 keyChar=A operateType=2 repeatNum=1 mode=1 Value=225,5"));

        CustomKeyInfo info;
        setFixedText(info.keyCode, "-1");
        // Code 41 belongs to the second item, so the lookup has to go past the first one, and its
        // code "4" must not pass as a match for "41".
        xml.getCustomKeyInfo(path, "1", "41", info);
        QCOMPARE(QByteArray(info.keyChar), QByteArray("Esc"));
        QCOMPARE(QByteArray(info.operateType), QByteArray("5"));
        QVERIFY(xml.hasCustomKeyInfo(path, "1", "4"));

        // The key page's rule: remove, then append; the item moves to the end.
        xml.removeCustomKeyInfo(path, "1", "4");
        QVERIFY(!xml.hasCustomKeyInfo(path, "1", "4"));
        xml.addCustomKeyInfo(path, "1", "4", "A", "0", "1", "1", "5");
        // The preset entry shows that getCustomKeyCodeList appends to the caller's list. Callers
        // that reuse a list must clear it first.
        QStringList codes{"first"};
        xml.getCustomKeyCodeList(path, "1", codes);
        QCOMPARE(codes, (QStringList{"first", "41", "4"}));
    }

    void keyItemLookups_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("keyCode");
        QTest::addColumn<bool>("has");
        QTest::addColumn<QString>("keyChar"); // after getCustomKeyInfo on a record preset to "-1"
        QTest::newRow("first of two items with one code") << "1" << "4" << true << "A";
        // Codes compare as whole strings: "40" must not match the items with code "4".
        QTest::newRow("exact code only") << "1" << "40" << false << "-1";
        QTest::newRow("profile without items") << "2" << "4" << false << "-1";
        QTest::newRow("profile missing") << "9" << "4" << false << "-1";
    }
    void keyItemLookups()
    {
        QFETCH(QString, profile);
        QFETCH(QString, keyCode);
        QFETCH(bool, has);
        QFETCH(QString, keyChar);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        writeFile(path, kTwoProfiles);
        xmlInterface xml;
        QCOMPARE(xml.hasCustomKeyInfo(path, profile, keyCode), has);
        CustomKeyInfo info;
        // getCustomKeyInfo has no checked result here, so the preset "-1" is what shows a caller
        // that no item was found.
        setFixedText(info.keyChar, "-1");
        xml.getCustomKeyInfo(path, profile, keyCode, info);
        QCOMPARE(QString::fromUtf8(info.keyChar), keyChar);
    }

    void duplicateKeyCodes()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        writeFile(path, kTwoProfiles);
        xmlInterface xml;
        QStringList codes;
        xml.getCustomKeyCodeList(path, "1", codes);
        QCOMPARE(codes, (QStringList{"4", "5", "4", "6", "7"})); // both "4"; the item without a code is skipped
        // One call removes one item, the first with this code. To clear a code that occurs twice,
        // a caller has to call it again.
        xml.removeCustomKeyInfo(path, "1", "4");
        CustomKeyInfo info;
        xml.getCustomKeyInfo(path, "1", "4", info);
        QCOMPARE(QByteArray(info.keyChar), QByteArray("A2")); // the first went, the second stays
        // Without this the second listing would be appended to the five codes already collected.
        codes.clear();
        xml.getCustomKeyCodeList(path, "1", codes);
        QCOMPARE(codes, (QStringList{"5", "4", "6", "7"}));
    }

    void keyItemWritersOnMissingProfileChangeNothing()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        writeFile(path, kTwoProfiles);
        xmlInterface xml;
        xml.addCustomKeyInfo(path, "9", "4", "A", "0", "1", "1", "4");
        xml.removeCustomKeyInfo(path, "9", "4");
        xml.addCustomKeyInfo(path, "3", "4", "A", "0", "1", "1", "4"); // no `macro` child
        // Profile 3 has no bindMacro element either, and addBindMacro must not create one. Its
        // steps come before the macro's index and name in the argument list.
        xml.addBindMacro(path, "3", {makeStep("m", "1", "key", "4", "A", "down")}, "1", "Macro1");
        QCOMPARE(readFile(path), kTwoProfiles);
    }

    void macroBindingCount_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("macroIndex");
        QTest::addColumn<int>("count");
        // Items 4 and 7 play macro 7; item 5 is not a macro; item 6 has its
        // Value before its operateType and is not counted.
        QTest::newRow("two keys play it") << "1" << "7" << 2;
        // Value 8 occurs only in the item that has no keyCode. It is counted here although
        // getCustomKeyCodeList skips it, so the two methods can disagree about the number of
        // items.
        QTest::newRow("item without a key code still counts") << "1" << "8" << 1;
        QTest::newRow("no key plays it") << "1" << "3" << 0;
        QTest::newRow("profile without macro element") << "2" << "7" << 0;
        // -1 means that the profile or the file could not be found, while 0 means a profile in
        // which no key plays the macro. Callers testing for "in use" should therefore compare with
        // > 0 and not with nonzero.
        QTest::newRow("profile missing") << "9" << "7" << -1;
    }
    void macroBindingCount()
    {
        QFETCH(QString, profile);
        QFETCH(QString, macroIndex);
        QFETCH(int, count);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        writeFile(path, kTwoProfiles);
        xmlInterface xml;
        QCOMPARE(xml.getMacroBindingCount(path, profile, macroIndex), count);
        QCOMPARE(xml.getMacroBindingCount(path, profile, "1", macroIndex), count); // the pages' form
        // The missing file gives -1 on every row, even for profile 1 and macro 7, whose count in
        // the fixture is 2.
        QCOMPARE(xml.getMacroBindingCount(dir.path(QStringLiteral("missing.xml")), profile, macroIndex), -1);
    }

    void boundMacroCopies()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        writeFile(path, kTwoProfiles);
        xmlInterface xml;
        QList<MacroStepInfo> steps;
        xml.getBindMacroItems(path, "1", "Macro7", steps); // any attribute of the copy
        QCOMPARE(steps.size(), 2);
        QCOMPARE(QByteArray(steps[1].operateExplain), QByteArray("up"));

        // The new copy goes after the existing Macro7, so it is found at position 1. Its single
        // step checks that each field of the record reaches its own attribute.
        xml.addBindMacro(path, "1", {makeStep("m9", "11", "mouse", "513", "Left", "Left Click Down")}, "9", "Macro9");
        QCOMPARE(attributesAt(path, QStringLiteral("config#0/bindMacro/macro#1")), QStringLiteral("index=9 name=Macro9"));
        QCOMPARE(attributesAt(path, QStringLiteral("config#0/bindMacro/macro#1/item")),
                 QStringLiteral("mark=m9 delay=11 type=mouse keyCode=513 codeName=Left operateExplain=Left Click Down"));

        // Removal takes the macro's index. The copy of macro 9 next to it must survive, which the
        // second lookup below confirms.
        xml.removeBindMacro(path, "1", "7");
        // getBindMacroItems adds to the list it is given, so the two old steps have to go before
        // an empty result can mean anything.
        steps.clear();
        xml.getBindMacroItems(path, "1", "7", steps);
        QVERIFY(steps.isEmpty());
        xml.getBindMacroItems(path, "1", "9", steps);
        QCOMPARE(steps.size(), 1);

        // A macro without a copy leaves the caller's list as it was.
        xml.getBindMacroItems(path, "1", "nothing", steps);
        xml.getBindMacroItems(path, "9", "9", steps);
        // The one step read from macro 9 is still there: neither the unknown macro nor the missing
        // profile 9 cleared the list or added to it.
        QCOMPARE(steps.size(), 1);
    }

    // Every profile binding the macro gets the new copy in one save; a
    // macro no key plays changes nothing.
    void rebindMacro()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        writeFile(path, kTwoProfiles);
        xmlInterface xml;
        const QList<MacroStepInfo> changed{makeStep("n1", "5", "key", "6", "C", "down"),
                                           makeStep("n1", "6", "key", "6", "C", "up"),
                                           makeStep("n2", "7", "key", "7", "D", "down")};
        // No profile is named: the method finds the profiles itself from the keys that play macro
        // 7. In this fixture that is profile 1, through the items with codes 4 and 7.
        xml.rebindMacro(path, "7", "Seven", changed);
        QList<MacroStepInfo> steps;
        xml.getBindMacroItems(path, "1", "7", steps);
        // Three steps show that the old copy was replaced: keeping it would give 2, and adding to
        // it would give 5.
        QCOMPARE(steps.size(), 3);
        QCOMPARE(QByteArray(steps[2].mark), QByteArray("n2"));
        steps.clear();
        xml.getBindMacroItems(path, "Second", "7", steps);
        QVERIFY(steps.isEmpty());

        // Taken after the first rebind, so it holds the new copy. Macro 3 is played by no key, as
        // macroBindingCount also shows, and the file must stay the same to the byte.
        const QByteArray before = readFile(path);
        xml.rebindMacro(path, "3", "Three", changed);
        QCOMPARE(readFile(path), before);
    }
};

// The guiless main sets up a QCoreApplication, so the tests need no display. The moc include below
// is required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStoreProfiles)
#include "tst_store_profiles.moc"
