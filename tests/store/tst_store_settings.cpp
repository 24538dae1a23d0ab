// Function settings, sleep times, light zones, colour swatches, custom light
// sets and DPI stages of a profile.

#include "storetestutil.h"

namespace {

// A new profile "1" (from addConfig) and, after it, a default profile as the
// built-in files have them: no SleepTime, a light item written as "03".
void makeProfiles(xmlInterface &xml, const QString &path, int linkStatus = 0)
{
    // The order fixes the paths used below: the profile from addConfig becomes config#0, the one
    // appended as raw text config#1.
    xml.createXmlFile(path);
    xml.addConfig(path, "1", "P1", "", "", linkStatus);
    auto doc = loadDoc(path);
    // A failing QVERIFY returns from this helper only; the calling test then goes on, with a file
    // that holds just profile "1".
    QVERIFY(doc);
    // Parsed from text because addConfig would write a complete profile, while the tests need one
    // with attributes and elements left out.
    TiXmlDocument extra;
    extra.Parse("<config index=\"5\" name=\"Default\">" // found by its index "5"
                "<light0 usingIndex=\"3\"><item ledKeyboardOrSide=\"0\" ledType=\"03\" ledBrightness=\"4\" extra=\"x\" /></light0>"
                "<light1 />"
                "<function><Setting feature1=\"1\" feature2=\"1\" feature3=\"0\" feature4=\"0\" /></function>"
                "<customColor /><customLight /><dpi usingIndex=\"4\" />"
                "</config>");
    // TinyXML inserts a copy here, so extra still owns its own element and may go out of scope.
    doc->RootElement()->InsertEndChild(*extra.RootElement());
    // The element so far exists in memory only; the store works from the path, so the document
    // must be on disk before a test goes on.
    QVERIFY(doc->SaveFile(QFile::encodeName(path).constData()));
}

// Gives brightness to direction nine consecutive values, so that two swapped fields show up in a
// comparison. With base 10, brightness is 11, the three ledMode colours are 13 to 15 and the
// direction is 19.
colorInfoData lightRecord(int zone, int type, int base)
{
    colorInfoData c;
    c.ledKeyboardOrSide = zone;
    c.ledType = type;
    c.ledBrightness = base + 1;
    c.ledSpeed = base + 2;
    c.ledModeR = base + 3;
    c.ledModeG = base + 4;
    c.ledModeB = base + 5;
    c.ledBgR = base + 6;
    c.ledBgG = base + 7;
    c.ledBgB = base + 8;
    c.ledDirection = base + 9;
    c.ledModeType = 1;
    c.ledOpenOrClose = 0;
    // A negative value, so that the round trip covers the minus sign as well.
    c.ledUpdate = -1;
    return c;
}

// Views a record as raw memory, so that one comparison covers all its fields. Padding bytes would
// count too, so it suits only records whose bytes are all set.
QByteArray bytes(const void *p, size_t n)
{
    return QByteArray(static_cast<const char *>(p), int(n));
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with a _data partner once per row. Each run
// builds its own file in its own scratch folder, so no test depends on the order or on what
// another one wrote.
class TestStoreSettings : public QObject
{
    Q_OBJECT

private slots:
    // Writes the four features as a whole and reads them back as texts, checking both the stored
    // element and the caller's buffers.
    void functionSetting()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        xmlInterface xml;
        makeProfiles(xml, path);
        // The values alternate, so features written to the wrong neighbour would show.
        xml.setFunctionSetting(path, "1", "1", "0", "1", "0");
        // Replaced by appending the new element: SleepTime now comes first.
        QCOMPARE(childNamesAt(path, QStringLiteral("config#0/function")), QStringLiteral("SleepTime,Setting"));
        QCOMPARE(attributesAt(path, QStringLiteral("config#0/function/Setting")),
                 QStringLiteral("feature1=1 feature2=0 feature3=1 feature4=0"));

        char f[4][8];
        // A known text in the buffers tells a getter that wrote nothing from one that wrote an
        // empty text or "0".
        for (auto &t : f)
            setFixedText(t, "keep");
        xml.getFunctionSetting(path, "1", f[0], f[1], f[2], f[3]);
        // Joining the four buffers checks values and order at once: "1", "0", "1", "0" gives
        // "1010".
        QCOMPARE(QByteArray(f[0]).append(f[1]).append(f[2]).append(f[3]), QByteArray("1010"));

        // A feature text longer than its 8-byte field is cut and terminated.
        xml.setFunctionSetting(path, "1", "123456789", "0", "0", "0");
        xml.getFunctionSetting(path, "1", f[0], f[1], f[2], f[3]);
        // Eight bytes hold seven characters and the terminating null, so "123456789" comes back as
        // "1234567".
        QCOMPARE(QByteArray(f[0]), QByteArray("1234567"));

        // Without a Setting (or profile) nothing changes.
        for (auto &t : f)
            setFixedText(t, "keep");
        xml.getFunctionSetting(path, "9", f[0], f[1], f[2], f[3]);
        QCOMPARE(QByteArray(f[3]), QByteArray("keep"));
    }

    // Here value is what the feature reads before the test writes to it. The number n counts from
    // 0, so n 3 stands for feature4.
    void functionFeature_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("value");
        QTest::newRow("feature1") << "1" << 0 << 0;
        QTest::newRow("feature4") << "1" << 3 << 1;
        // A number outside 0 to 3 reads as 0, the same result as a feature that is stored as 0.
        QTest::newRow("n 4 is outside") << "1" << 4 << 0;
        QTest::newRow("n -1 is outside") << "1" << -1 << 0;
        // Reads feature2 of the raw profile, which makeProfiles writes as "1".
        QTest::newRow("default profile") << "5" << 1 << 1;
        QTest::newRow("missing profile") << "9" << 0 << 0;
    }
    // Reads one feature, writes 3 to it and reads again; rows that name no existing feature must
    // leave the file as it was.
    void functionFeature()
    {
        QFETCH(QString, profile);
        QFETCH(int, n);
        QFETCH(int, value);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        xmlInterface xml;
        makeProfiles(xml, path);
        QCOMPARE(xml.getFunctionFeature(path, profile, n), value);
        const QByteArray before = readFile(path);
        // No row starts with 3, so reading 3 afterwards proves that the write arrived.
        xml.setFunctionFeature(path, profile, n, 3);
        if (n < 0 || n > 3 || profile == QLatin1String("9")) {
            // Comparing the whole file also catches an attribute or element added by mistake for a
            // bad number or an unknown profile.
            QCOMPARE(readFile(path), before);
        } else {
            QCOMPARE(xml.getFunctionFeature(path, profile, n), 3);
            // Setting keeps its place before SleepTime, so a single feature is changed in place,
            // unlike setFunctionSetting, which moves the element to the end. In the row for
            // profile "5" this looks at the other profile, which must keep its order too.
            QCOMPARE(childNamesAt(path, QStringLiteral("config#0/function")), QStringLiteral("Setting,SleepTime"));
        }
    }

    // Covers the sleep times a new profile starts with, a change to them, and a profile that has
    // no SleepTime element.
    void sleepTime()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        xmlInterface xml;
        makeProfiles(xml, path);
        // The value -5 is neither a starting value nor one written below, so it shows whether the
        // getter touched its outputs.
        int light = -5, keyboard = -5;
        xml.getSleepTime(path, "1", light, keyboard);
        // addConfig gives a new profile 120 for the light and 10 for the keyboard.
        QCOMPARE(light, 120);
        QCOMPARE(keyboard, 10);

        // The -1 must be stored as it is, neither rejected nor raised to 0.
        xml.setSleepTime(path, "1", 300, -1);
        QCOMPARE(childNamesAt(path, QStringLiteral("config#0/function")), QStringLiteral("Setting,SleepTime"));
        QCOMPARE(attributesAt(path, QStringLiteral("config#0/function/SleepTime")),
                 QStringLiteral("lightSleepTime=300 keyboardSleepTime=-1"));

        // The default profiles have no SleepTime: nothing changes, outputs stay.
        xml.setSleepTime(path, "5", 1, 2);
        // The setter does not create a missing SleepTime, so Setting stays the only child.
        QCOMPARE(childNamesAt(path, QStringLiteral("config#1/function")), QStringLiteral("Setting"));
        light = keyboard = -5;
        xml.getSleepTime(path, "5", light, keyboard);
        QCOMPARE(light, -5);
        QCOMPARE(keyboard, -5);
    }

    // Zones 0 to 2 have an element of their own, light0 to light2; 3 and -1 are the nearest
    // numbers outside on either side.
    void lightItemsGoToTheRecordsZone_data()
    {
        QTest::addColumn<int>("zone");
        QTest::newRow("zone 0") << 0;
        QTest::newRow("zone 1") << 1;
        QTest::newRow("zone 2") << 2;
        QTest::newRow("zone 3 adds nothing") << 3;
        QTest::newRow("zone -1 adds nothing") << -1;
    }
    void lightItemsGoToTheRecordsZone()
    {
        QFETCH(int, zone);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        xmlInterface xml;
        makeProfiles(xml, path);
        // addLightItem takes no zone argument: ledKeyboardOrSide in the record decides which light
        // element gets the item.
        xml.addLightItem(path, "1", lightRecord(zone, 7, 10));
        // Looks at all three zones, so an item that went to a wrong one is found too. For zone 3
        // or -1 the comparison z == zone is false each time, and all three must be empty.
        for (int z = 0; z < 3; ++z) {
            QCOMPARE(xml.hasLightItem(path, "1", z, 7), z == zone);
            QCOMPARE(childNamesAt(path, QStringLiteral("config#0/light%1").arg(z)), z == zone ? QStringLiteral("item") : QString());
        }
        // One zone is enough for the full attribute list. Base 10 makes the nine counted values
        // run from 11 to 19 in the order they are written.
        if (zone == 1) {
            QCOMPARE(attributesAt(path, QStringLiteral("config#0/light1/item")),
                     QStringLiteral("ledKeyboardOrSide=1 ledType=7 ledBrightness=11 ledSpeed=12 ledModeR=13 ledModeG=14 "
                                    "ledModeB=15 ledBgR=16 ledBgG=17 ledBgB=18 ledDirection=19 ledModeType=1 "
                                    "ledOpenOrClose=0 ledUpdate=-1"));
        }
    }

    // Follows two items of one zone through reading, rewriting and switching, then checks that
    // calls for missing items have no effect.
    void lightItemRoundTripAndUpdate()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        xmlInterface xml;
        makeProfiles(xml, path);
        // Two effects in the same zone, so the calls below have to choose by effect id and cannot
        // just take the first item.
        xml.addLightItem(path, "1", lightRecord(0, 2, 0));
        xml.addLightItem(path, "1", lightRecord(0, 5, 20));

        colorInfoData got;
        QVERIFY(xml.getLightItem(path, "1", 0, 5, got));
        const colorInfoData want = lightRecord(0, 5, 20);
        // Comparing the bytes covers all fields of the record without naming them.
        QCOMPARE(bytes(&got, sizeof got), bytes(&want, sizeof want));

        // update rewrites all fourteen, zone and effect id included, in place.
        xml.updateLightItem(path, "1", 0, 2, lightRecord(1, 9, 40));
        // The arguments 0 and 2 select the item to rewrite. Its effect id is 9 from then on, so it
        // can no longer be found under 2.
        QVERIFY(!xml.hasLightItem(path, "1", 0, 2));
        // The item is still found in zone 0 although its ledKeyboardOrSide now says 1: a lookup
        // goes by the light element that holds the item, and an update does not move it to another
        // one.
        QVERIFY(xml.getLightItem(path, "1", 0, 9, got));
        QCOMPARE(got.ledKeyboardOrSide, 1);
        QCOMPARE(got.ledBrightness, 41);
        // As item#0 it still stands before effect 5, so the update did not remove the item and
        // append a new one.
        QVERIFY(attributesAt(path, QStringLiteral("config#0/light0/item#0")).startsWith(QLatin1String("ledKeyboardOrSide=1 ledType=9 ")));

        xml.setLightItemOpenOrClose(path, "1", 0, 5, 1);
        QCOMPARE(xml.getLightItemOpenOrClose(path, "1", 0, 5), 1);
        // A missing item reads as 0, so the result alone does not tell it from an item that is
        // switched off.
        QCOMPARE(xml.getLightItemOpenOrClose(path, "1", 0, 6), 0);

        // Missing items: false and the record untouched, writers change nothing.
        colorInfoData untouched = lightRecord(2, 2, 77);
        QVERIFY(!xml.getLightItem(path, "1", 0, 6, untouched));
        // Effect 5 exists in zone 0, but zone 4 has no element to search.
        QVERIFY(!xml.getLightItem(path, "1", 4, 5, untouched));
        // lightRecord with base 77 sets the brightness to 78, and two failed reads must leave it
        // so.
        QCOMPARE(untouched.ledBrightness, 78);
        const QByteArray before = readFile(path);
        xml.updateLightItem(path, "1", 0, 6, lightRecord(0, 6, 0));
        // Effect 5 is stored in zone 0 only; asking for it in zone 2 must not fall back to the
        // other zone.
        xml.setLightItemOpenOrClose(path, "1", 2, 5, 1);
        QCOMPARE(readFile(path), before);
    }

    // Uses the raw profile, whose item writes its effect id with a leading zero; comparing texts
    // would not match "03" with 3.
    void effectIdIsReadAsNumber()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        xmlInterface xml;
        makeProfiles(xml, path);
        colorInfoData got;
        // The item has no ledSpeed, so this value can only survive if the getter leaves the field
        // alone.
        got.ledSpeed = 55;
        QVERIFY(xml.getLightItem(path, "5", 0, 3, got)); // ledType "03"
        QCOMPARE(got.ledType, 3);
        QCOMPARE(got.ledBrightness, 4);
        QCOMPARE(got.ledSpeed, 55); // attributes the item lacks leave their fields
    }

    // Each row lists what the getters return before anything is set, which pins down the fallback
    // values.
    void zoneAttributes_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("usingIndex0");
        QTest::addColumn<int>("usingIndex1");
        QTest::addColumn<int>("usingIndex5");
        QTest::addColumn<int>("openOrClose");
        QTest::addColumn<int>("synchronize");
        QTest::addColumn<int>("linkStatus1");
        // addConfig stores usingIndex 2 in the zones; zone 5 does not exist and gives the fallback
        // 1.
        QTest::newRow("new profile") << "1" << 2 << 2 << 1 << 0 << 0 << 0;
        // The 3 comes from the attribute of light0, while light1 is there but has no attributes
        // and gives the fallback 1.
        QTest::newRow("default profile: missing attributes") << "5" << 3 << 1 << 1 << 0 << 0 << 0;
        // With no profile at all the fallbacks are the same as for missing attributes: 1 for the
        // effect in use and 0 for the three switches.
        QTest::newRow("missing profile") << "9" << 1 << 1 << 1 << 0 << 0 << 0;
    }
    void zoneAttributes()
    {
        QFETCH(QString, profile);
        QFETCH(int, usingIndex0);
        QFETCH(int, usingIndex1);
        QFETCH(int, usingIndex5);
        QFETCH(int, openOrClose);
        QFETCH(int, synchronize);
        QFETCH(int, linkStatus1);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        xmlInterface xml;
        makeProfiles(xml, path);
        QCOMPARE(xml.getLightUsingIndex(path, profile, 0), usingIndex0);
        QCOMPARE(xml.getLightUsingIndex(path, profile, 1), usingIndex1);
        QCOMPARE(xml.getLightUsingIndex(path, profile, 5), usingIndex5);
        QCOMPARE(xml.getLightOpenOrClose(path, profile), openOrClose);
        QCOMPARE(xml.getSynchronizeStatus(path, profile), synchronize);
        QCOMPARE(xml.getLightLinkStatus(path, profile, 1), linkStatus1);
    }

    // Sets one attribute per call, checks where each of them ends up, and then tries targets that
    // do not exist.
    void zoneSetters()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        xmlInterface xml;
        makeProfiles(xml, path);
        // The 17 goes to light1 only; the check of light0 below still finds its usingIndex 2.
        xml.setLightUsingIndex(path, "1", 1, 17);
        xml.setLightOpenOrClose(path, "1", 1);
        xml.setSynchronizeStatus(path, "1", 1);
        xml.setLightLinkStatus(path, "1", 2, 1);
        QCOMPARE(xml.getLightUsingIndex(path, "1", 1), 17);
        QCOMPARE(xml.getLightOpenOrClose(path, "1"), 1);
        QCOMPARE(xml.getSynchronizeStatus(path, "1"), 1);
        // The open state and the synchronize status are set without a zone and are kept in light0.
        QCOMPARE(attributesAt(path, QStringLiteral("config#0/light0")),
                 QStringLiteral("usingIndex=2 ledOpenOrClose=1 SynchronizeStatus=1"));
        // linkStatus is added after the zone's other attributes.
        QCOMPARE(attributesAt(path, QStringLiteral("config#0/light2")), QStringLiteral("usingIndex=2 linkStatus=1"));

        const QByteArray before = readFile(path);
        // Three targets that do not exist: an unknown profile, zone 3 just past the last one, and
        // zone -1. None of them may create an element or attribute.
        xml.setLightUsingIndex(path, "9", 0, 5);
        xml.setLightUsingIndex(path, "1", 3, 5);
        xml.setLightLinkStatus(path, "1", -1, 5);
        QCOMPARE(readFile(path), before);
    }

    // Adds colours through both overloads, one with separate values and one with a record, and
    // removes one of them again.
    void customColors()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        xmlInterface xml;
        makeProfiles(xml, path);
        xml.addCustomColor(path, "1", 0, 1, 255, 128, 0, 200);
        CustomColorInfo c;
        c.index = 1;
        c.colorB = 9;
        xml.addCustomColor(path, "1", c);
        QCOMPARE(attributesAt(path, QStringLiteral("config#0/customColor/item#0")),
                 QStringLiteral("index=0 actionStatus=1 colorR=255 colorG=128 colorB=0 transparentNum=200"));

        QList<CustomColorInfo> list;
        xml.getCustomColorList(path, "1", list);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].colorG, 128);
        QCOMPARE(list[0].transparentNum, 200);
        QCOMPARE(list[1].colorB, 9);

        // The colour is chosen by its index attribute, given as text, and not by its place in the
        // list.
        xml.removeCustomColor(path, "1", "0");
        // Emptied first, so that the size below comes from this read alone.
        list.clear();
        xml.getCustomColorList(path, "1", list);
        QCOMPARE(list.size(), 1);
        // The remaining colour keeps index 1; removing an entry does not renumber the others.
        QCOMPARE(list[0].index, 1);
    }

    // Takes two sets through adding, marking as used, renaming and clearing. The steps build on
    // each other, so their order matters.
    void customLightSets()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        xmlInterface xml;
        makeProfiles(xml, path);
        xml.addCustomLed(path, "1", "0", "Custom 0", "Using", 0);
        // The two escaped bytes are one non-ASCII letter in UTF-8; the name must come back
        // unchanged after saving and reading.
        xml.addCustomLed(path, "1", "1", QString::fromUtf8("Eigene \xc3\xbc"), "UnUsing", -1);
        QCOMPARE(attributesAt(path, QStringLiteral("config#0/customLight/customLed#0")),
                 QStringLiteral("index=0 name=Custom 0 isUsing=Using usingFlagIndex=0"));
        CustomLightKeyInfo k;
        setFixedText(k.keyCode, "20");
        setFixedText(k.codeName, "Q");
        k.indexX = 2;
        k.indexY = 1;
        k.colorB = 255;
        k.transparentNum = 128;
        xml.addCustomLedItem(path, "1", "1", k);
        // Red and green were never set above, so the zeros come from the starting values of the
        // record.
        QCOMPARE(attributesAt(path, QStringLiteral("config#0/customLight/customLed#1/item")),
                 QStringLiteral("keyCode=20 codeName=Q indexX=2 indexY=1 colorR=0 colorG=0 colorB=255 transparentNum=128"));

        QList<CustomLightInfo> sets;
        xml.getCustomLedList(path, "1", sets);
        QCOMPARE(sets.size(), 2);
        QCOMPARE(QString::fromUtf8(sets[1].name), QString::fromUtf8("Eigene \xc3\xbc"));
        QCOMPARE(sets[1].usingFlagIndex, -1);
        // Returns the index of the set whose usingFlagIndex marks it as used, here set 0 with flag
        // 0.
        QCOMPARE(xml.getUsingCustomLedIndex(path, "1"), 0);

        xml.setCustomLedUsing(path, "1", "0", "UnUsing", -1);
        // Both sets now have the flag -1, so none is in use and the result is -1.
        QCOMPARE(xml.getUsingCustomLedIndex(path, "1"), -1);
        xml.setCustomLedUsing(path, "1", "1", "Using", 1);
        xml.setCustomLedName(path, "1", "1", "Renamed");
        QCOMPARE(xml.getUsingCustomLedIndex(path, "1"), 1);
        QCOMPARE(attributesAt(path, QStringLiteral("config#0/customLight/customLed#1")),
                 QStringLiteral("index=1 name=Renamed isUsing=Using usingFlagIndex=1"));

        QList<CustomLightKeyInfo> keys;
        // This call looks for the set by its flag, the next one by its index. Set 1 got flag 1
        // above, so both find the same set.
        xml.getCustomLedItemsByUsingFlag(path, "1", "1", keys);
        xml.getCustomLedItems(path, "1", "1", keys);
        // Both reads append to the list: one key from each makes 2.
        QCOMPARE(keys.size(), 2);
        QCOMPARE(QByteArray(keys[0].codeName), QByteArray("Q"));
        QCOMPARE(keys[1].colorB, 255);

        xml.clearCustomLedItems(path, "1", "1");
        keys.clear();
        xml.getCustomLedItems(path, "1", "1", keys);
        QVERIFY(keys.isEmpty());
        // Clearing removes the keys only; the set, its new name and its flag stay.
        QCOMPARE(attributesAt(path, QStringLiteral("config#0/customLight/customLed#1")),
                 QStringLiteral("index=1 name=Renamed isUsing=Using usingFlagIndex=1"));
    }

    // Custom light finds the profile by its index only, as every profile operation does.
    void customLightLooksUpByIndexOnly()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        xmlInterface xml;
        xml.createXmlFile(path);
        // The profile named "2" comes first on purpose: a search that also matched names would
        // stop here and never reach the one with index "2".
        xml.addConfig(path, "7", "2", "", "", 0);
        xml.addConfig(path, "2", "Two", "", "", 0);
        xml.addCustomLed(path, "2", "0", "goes to index 2", "Using", 0);
        QCOMPARE(childNamesAt(path, QStringLiteral("config#0/customLight")), QString());
        QCOMPARE(childNamesAt(path, QStringLiteral("config#1/customLight")), QStringLiteral("customLed"));
        QCOMPARE(xml.getUsingCustomLedIndex(path, "Two"), -1); // a name is no key here
        QCOMPARE(xml.getUsingCustomLedIndex(path, "2"), 0);
        // ... and so do the other operations: the profile named "2" is left alone.
        QCOMPARE(xml.getLightUsingIndex(path, "2", 0), 2);
        xml.setLightUsingIndex(path, "2", 0, 9);
        // The first 12 characters are just "usingIndex=2"; the other attributes of the zone do not
        // matter here.
        QCOMPARE(attributesAt(path, QStringLiteral("config#0/light0")).left(12), QStringLiteral("usingIndex=2"));
        QCOMPARE(attributesAt(path, QStringLiteral("config#1/light0")).left(12), QStringLiteral("usingIndex=9"));
    }

    // Each row is the inside of a customLight element. Only the flags 0 and 1 mark a set as used,
    // and the result is the index of that set, not the flag.
    void usingCustomLedIndex_data()
    {
        QTest::addColumn<QByteArray>("sets");
        QTest::addColumn<int>("expected");
        // Set 3 is passed over for its flag -1; set 4 has flag 1, so the result is 4.
        QTest::newRow("slot 1") << QByteArray("<customLed index=\"3\" usingFlagIndex=\"-1\" /><customLed index=\"4\" usingFlagIndex=\"1\" />") << 4;
        // Both sets carry a valid flag; the first one in the file wins, which gives 6.
        QTest::newRow("first of two in use") << QByteArray("<customLed index=\"6\" usingFlagIndex=\"0\" /><customLed index=\"4\" usingFlagIndex=\"1\" />") << 6;
        QTest::newRow("slot 2 is no slot") << QByteArray("<customLed index=\"3\" usingFlagIndex=\"2\" />") << -1;
        // A missing flag must not be read as 0, or a set that was never marked would count as
        // used.
        QTest::newRow("missing flag is not 0") << QByteArray("<customLed index=\"3\" />") << -1;
        // The order of the attributes within the element must not matter.
        QTest::newRow("flag before index") << QByteArray("<customLed usingFlagIndex=\"0\" index=\"8\" />") << 8;
        QTest::newRow("none") << QByteArray() << -1;
    }
    void usingCustomLedIndex()
    {
        QFETCH(QByteArray, sets);
        QFETCH(int, expected);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        // Written by hand, since addCustomLed always gives a set its flag and so could not make
        // the row without one.
        writeFile(path, "<Parameters><config index=\"1\"><customLight>" + sets + "</customLight></config></Parameters>");
        xmlInterface xml;
        QCOMPARE(xml.getUsingCustomLedIndex(path, "1"), expected);
        // A file that does not exist gives -1, the same result as a profile with no set in use.
        QCOMPARE(xml.getUsingCustomLedIndex(dir.path(QStringLiteral("missing.xml")), "1"), -1);
    }

    void defaultCustomLedItems_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("count");
        QTest::newRow("set 0") << "0" << 2;
        QTest::newRow("set 1") << "1" << 1;
        QTest::newRow("set without items") << "2" << 0;
        QTest::newRow("missing set") << "9" << 0;
    }
    // Reads a file whose root is customLight itself, so sets are found by index without a profile
    // around them.
    void defaultCustomLedItems()
    {
        QFETCH(QString, set);
        QFETCH(int, count);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("customLightDefaultConfig.xml"));
        writeFile(path,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<customLight>"
                  "<customLed index=\"0\" name=\"Custom 0\" isUsing=\"Using\" usingFlagIndex=\"0\">"
                  "<item keyCode=\"20\" codeName=\"Q\" indexX=\"2\" indexY=\"1\" colorR=\"0\" colorG=\"0\" colorB=\"255\" transparentNum=\"128\" />"
                  "<item keyCode=\"26\" codeName=\"W\" indexX=\"2\" indexY=\"2\" colorR=\"0\" colorG=\"0\" colorB=\"255\" transparentNum=\"128\" />"
                  "</customLed>"
                  "<customLed index=\"1\" name=\"Custom 1\" isUsing=\"Using\" usingFlagIndex=\"1\">"
                  "<item keyCode=\"4\" codeName=\"A\" indexX=\"3\" indexY=\"1\" colorR=\"255\" colorG=\"0\" colorB=\"0\" transparentNum=\"255\" />"
                  "</customLed>"
                  "<customLed index=\"2\" name=\"Custom 2\" isUsing=\"UnUsing\" usingFlagIndex=\"-1\" />"
                  "</customLight>\n");
        xmlInterface xml;
        // The list starts with one entry, so the size 1 + count shows that the keys are appended
        // and the old entry is kept.
        QList<CustomLightKeyInfo> keys{CustomLightKeyInfo()};
        xml.getDefaultCustomLedItems(path, set, keys);
        QCOMPARE(keys.size(), 1 + count);
        if (set == QLatin1String("0")) {
            // Place 0 holds the entry from before, so the first key of the set is at 1 and the
            // second at 2.
            QCOMPARE(QByteArray(keys[1].keyCode), QByteArray("20"));
            QCOMPARE(keys[2].indexY, 2);
            QCOMPARE(keys[2].transparentNum, 128);
        }
    }

    // Covers the stage in use and the list of stages: fallbacks, both ways to add a stage, reading
    // them back and changing one in place.
    void dpiStages()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        xmlInterface xml;
        makeProfiles(xml, path, 1);
        QCOMPARE(xml.getDpiUsingIndex(path, "1"), 1); // a new profile's dpi has no usingIndex
        QCOMPARE(xml.getDpiUsingIndex(path, "5"), 4);
        // An unknown profile gives 1 as well, like a profile without the attribute.
        QCOMPARE(xml.getDpiUsingIndex(path, "9"), 1);

        // Resolution and blue channel follow the stage number: stage 2 gets 1600 for both axes and
        // blue 2, so each entry can be recognised later.
        for (int stage = 1; stage <= 3; ++stage)
            xml.addDpiItem(path, "1", 1, stage, 0, stage * 800, stage * 800, 255, 0, stage);
        DpiConfigInfo rec;
        rec.selectStatus = 0;
        rec.index = 4;
        rec.dpiX = 6400;
        rec.dpiY = 3200;
        rec.isXY = 1;
        xml.addDpiItem(path, "1", rec);
        QCOMPARE(attributesAt(path, QStringLiteral("config#0/dpi/item#0")),
                 QStringLiteral("index=1 selectStatus=1 isXY=0 dpiX=800 dpiY=800 dpiColorR=255 dpiColorG=0 dpiColorB=1"));
        // The two writers set the same attribute; different numbers, 3 and then 2, show that each
        // of them took effect.
        xml.setDpiUsingIndex(path, "1", 3);
        QCOMPARE(xml.getDpiUsingIndex(path, "1"), 3);
        xml.saveDpiUsingIndex(path, "1", 2);
        QCOMPARE(attributesAt(path, QStringLiteral("config#0/dpi")), QStringLiteral("usingIndex=2"));

        QList<DpiConfigInfo> list;
        xml.getDpiItemList(path, "1", list);
        QCOMPARE(list.size(), 4);
        QCOMPARE(list[3].index, 4);
        QCOMPARE(list[3].dpiY, 3200);
        QCOMPARE(list[3].isXY, 1);
        QCOMPARE(list[2].dpiColorB, 3);

        // The record may renumber the stage: stage 2 becomes stage 3 in place.
        DpiConfigInfo changed = list[1];
        changed.index = 3;
        changed.dpiX = 1234;
        // The argument 2 finds the stage by its old number, while the record brings the new one.
        xml.updateDpiItem(path, "1", 2, changed);
        // Only the index and dpiX differ from before; dpiY is still 2 * 800 = 1600. The item keeps
        // its second place, and the next one has index 3 as well.
        QCOMPARE(attributesAt(path, QStringLiteral("config#0/dpi/item#1")),
                 QStringLiteral("index=3 selectStatus=1 isXY=0 dpiX=1234 dpiY=1600 dpiColorR=255 dpiColorG=0 dpiColorB=2"));
        const QByteArray before = readFile(path);
        xml.updateDpiItem(path, "1", 2, changed); // no stage 2 any more
        QCOMPARE(readFile(path), before);
    }
};

// Runs the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestStoreSettings)
#include "tst_store_settings.moc"
