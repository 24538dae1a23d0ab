// The device lists: the built-in files as the main window reads them (copied
// out of the resources), the test list of models, and the reading rules.

#include "storetestutil.h"

// Checks how xmlInterface turns the two kinds of device list XML into lists of structs:
// readHidListSupport for USB ids, readHidList for models. The built-in files are copied to a
// scratch folder and checked twice, once as raw attributes through TinyXML and once through the
// reader, so a changed file and a changed reader can be told apart. A fixture list covers model
// names and layout numbers, and small files written on the spot cover odd or failing input. Each
// test makes its own reader and lists, so the tests do not depend on their order.
class TestStoreDeviceLists : public QObject
{
    Q_OBJECT

private:
    // Copies a built-in file to the scratch folder, as the main window does.
    QString copyResource(const ScratchDir &dir, const QString &name)
    {
        const QString target = dir.path(name);
        // TinyXML opens files through the C library, which cannot see ":/" resource paths, so a
        // real file is needed. QFile::copy does not overwrite: the target name must be new in this
        // folder, and a failed copy is reported as an empty string, which callers check first.
        if (!QFile::copy(QStringLiteral(":/images/configDir/") + name, target))
            return QString();
        return target;
    }

private slots:
    // Qt Test runs builtInSupportList once per row added here. The row number is the element's
    // position in the file, so inserting or moving an entry there shifts the rows after it.
    void builtInSupportList_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("entry"); // hidType Vid:Pid type nucName
        QTest::newRow("0") << 0 << "keyboard 0416:B23C 0 NUC121";
        QTest::newRow("1") << 1 << "keyboard 0416:C345 0 M252";
        QTest::newRow("2") << 2 << "mouse 0C45:A21C 1 Bavosk";
        QTest::newRow("3") << 3 << "keyboard 2E88:B30A 0 M252 HUADA";
        QTest::newRow("4") << 4 << "keyboard 0C45:7043 0 M252 SN";
        QTest::newRow("5") << 5 << "keyboard 0C45:B12B 0 M252 SN";
        QTest::newRow("6") << 6 << "keyboard 0C45:B23C 0 121 SN";
        QTest::newRow("7") << 7 << "keyboard 05AC:024F 0 M252";
        QTest::newRow("8") << 8 << "keyboard 1FC9:E8C7 0 QN9080 Keyboard";
        QTest::newRow("9") << 9 << "keyboard 1FC9:E8D8 0 QN9080 Dongle";
    }
    void builtInSupportList()
    {
        QFETCH(int, row);
        QFETCH(QString, entry);
        ScratchDir dir;
        const QString path = copyResource(dir, QStringLiteral("hidListSupport.xml"));
        QVERIFY(!path.isEmpty());
        // Empty steps make elementAt return the root itself, so this compares the attributes of
        // the list element.
        QCOMPARE(attributesAt(path, QString()), QStringLiteral("hidTotalNumber=8 name=supportHidList"));
        xmlInterface xml;
        QList<SupportedHidInfo> list;
        xml.readHidListSupport(path, list);
        // A mismatch returns from the test here, so list[row] below is reached only with ten
        // entries present.
        QCOMPARE(list.size(), 10); // although the root says 8; comments are skipped
        const SupportedHidInfo &s = list[row];
        // The three strings are filled in together, then type and nucName. Row 2 gives "mouse
        // 0C45:A21C 1 Bavosk". The name comes last because it may contain spaces, as in "M252
        // HUADA".
        QCOMPARE(QStringLiteral("%1 %2:%3 %4 %5").arg(QString::fromUtf8(s.hidType), QString::fromUtf8(s.Vid),
                                                    QString::fromUtf8(s.Pid)).arg(s.type).arg(QString::fromUtf8(s.nucName)),
                 entry);
        QVERIFY(QByteArray(s.addTime).size() == 13); // "yyyy/MM/dd AM"
        // Attributes in the file order of the list's format.
        auto doc = loadDoc(path);
        QVERIFY(doc);
        QStringList names;
        // "*#n" counts child elements of any name and passes over comments, just as the reader
        // does, so the same row number finds the same entry both ways.
        for (const TiXmlAttribute *a = elementAt(*doc, QStringLiteral("*#%1").arg(row))->FirstAttribute(); a; a = a->Next())
            names << QString::fromUtf8(a->Name());
        // Compares the whole list of names, so an added or missing attribute fails as well as a
        // changed order.
        QCOMPARE(names, (QStringList{"hidType", "addTime", "Vid", "Pid", "type", "nucName"}));
    }

    void builtInModelList()
    {
        ScratchDir dir;
        const QString path = copyResource(dir, QStringLiteral("hidList.xml"));
        QVERIFY(!path.isEmpty());
        QCOMPARE(attributesAt(path, QString()), QStringLiteral("hidTotalNumber=5 name=HidList"));
        // Values are joined without quotes: "productName=" followed by a space is an empty value,
        // and likeName runs to the end of the text, spaces included.
        QCOMPARE(attributesAt(path, QStringLiteral("item#0")),
                 QStringLiteral("hidType=keyboard addTime=2023/12/14 PM transparentImg=0 SizeWidth=674 SizeHeight=250 "
                                "LanguageNum=31 nucNum=0 hidName=BalmunRGB keyNum=87 productName= likeName=TALOSYN KEYBOARD TKL"));
        xmlInterface xml;
        QList<HidListItem> list;
        xml.readHidList(path, list);
        QCOMPARE(list.size(), 5);
        QCOMPARE(QByteArray(list[2].hidName), QByteArray("MalvenRGB"));
        // Both mouse models that share the mouse's ids: the name the mouse
        // reports and the one its profile folders are kept under.
        QCOMPARE(QByteArray(list[4].hidName), QByteArray("Bavosk"));
        QCOMPARE(QByteArray(list[4].hidType), QByteArray("mouse"));
        QCOMPARE(list[4].keyNum, 8);
        // The keyboard with an LCD screen.
        QCOMPARE(QByteArray(list[3].hidName), QByteArray("BudrovBTRGB"));
        QCOMPARE(list[3].keyNum, 82);
        QCOMPARE(QByteArray(list[2].hidType), QByteArray("mouse"));
        const HidListItem &b = list[1];
        QCOMPARE(QByteArray(b.hidName), QByteArray("BormetRGB"));
        QCOMPARE(QByteArray(b.hidType), QByteArray("keyboard"));
        QCOMPARE(b.SizeWidth, 697);
        QCOMPARE(b.SizeHeight, 250);
        QCOMPARE(b.LanguageNum, 31);
        QCOMPARE(b.keyNum, 99);
        QCOMPARE(b.transparentImg, 0);
        QCOMPARE(QByteArray(b.productName), QByteArray(""));
        QCOMPARE(QByteArray(b.likeName), QByteArray("TALOSYN KEYBOARD 98"));
        // The first two entries must carry different times, which would catch a reader that
        // repeats one entry's value in the next.
        QVERIFY(QByteArray(b.addTime) != QByteArray(list[0].addTime));
    }

    // The test list names every model that model-specific rules compare with.
    void testModelList()
    {
        xmlInterface xml;
        QList<HidListItem> list;
        // QARVIX_FIXTURES_DIR must expand to a string literal, since it is joined to the file name
        // at compile time.
        xml.readHidList(QStringLiteral(QARVIX_FIXTURES_DIR "/hidList_models.xml"), list);
        QVERIFY(list.size() > 50);
        QMap<QString, int> layout;
        for (const HidListItem &h : list) {
            // Checked before the insert because QMap::insert replaces the value of an existing
            // key, which would hide a duplicate name.
            QVERIFY2(!layout.contains(QString::fromUtf8(h.hidName)), h.hidName);
            layout.insert(QString::fromUtf8(h.hidName), h.LanguageNum);
            QVERIFY(h.SizeWidth > 0 && h.keyNum > 0);
        }
        for (const char *model : {"DadrovRGB", "DustelRGB", "DurmetRGB", "BavrinRGB", "DaskelRGB", "DolvenRGB",
                                  "DortunRGB", "DulpinBTRGB", "DunwelBTRGB", "DudrovBTRGB", "DuraskBTRGB",
                                  "DambryBTRGB", "BudrovBTRGB", "BannikBTRGB", "BalsarRGB", "BulpinRGB",
                                  "Doskel", "DonnikRGB", "BoglinRGB", "DalvenRGB", "BalmunRGB", "BormetRGB"})
            QVERIFY2(layout.contains(QString::fromLatin1(model)), model);
        QCOMPARE(layout.value(QStringLiteral("BalsarRGB")), 34);
        QCOMPARE(layout.value(QStringLiteral("BulpinRGB")), 21);
        QCOMPARE(layout.value(QStringLiteral("DambryBTRGB")), 21);
        const QList<int> used = layout.values();
        // Asks only that some model uses each layout number, not which one; the three lookups
        // above tie a number to a certain model.
        for (int id : {21, 34, 61, 63, 68, 81, 83, 97, 108, 31})
            QVERIFY2(used.contains(id), qPrintable(QString::number(id)));
    }

    void readingRules()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("list.xml"));
        // Longer than the hidName field: of the 200 characters, the reader must keep the first
        // 127.
        const QByteArray longName(200, 'N');
        writeFile(path,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<hidList hidTotalNumber=\"1\" name=\"HidList\">\n"
                  "<item hidType=\"keyboard\" SizeWidth=\"600\" hidName=\"NoLayout\" keyNum=\"87\" />\n"
                  "<!-- skipped -->\n"
                  "<entry hidType=\"mouse\" LanguageNum=\"91x\" future=\"1\" hidName=\"" + longName + "\" />\n"
                  "<item hidName=\"NoLayout\" LanguageNum=\"82\" />\n"
                  "</hidList>\n");
        xmlInterface xml;
        QList<HidListItem> list;
        // An entry placed in the list beforehand, so that appending can be told from replacing.
        // The parsed elements therefore start at index 1.
        HidListItem first;
        setFixedText(first.hidName, "already there");
        list << first;
        xml.readHidList(path, list);
        QCOMPARE(list.size(), 4); // appended, every element, duplicates kept
        QCOMPARE(list[1].LanguageNum, 0);   // missing attribute: 0
        QCOMPARE(QByteArray(list[1].likeName), QByteArray(""));
        QCOMPARE(list[2].LanguageNum, 91);  // read like atoi
        QCOMPARE(QByteArray(list[2].hidType), QByteArray("mouse"));
        QCOMPARE(QByteArray(list[2].hidName), longName.left(127)); // cut to the field
        QCOMPARE(list[3].LanguageNum, 82);

        const QString support = dir.path(QStringLiteral("support.xml"));
        // No XML declaration, lower-case ids, an unknown attribute and no addTime: the entry must
        // still be read, with addTime left empty.
        writeFile(support, "<hidList><item hidType=\"mouse\" Vid=\"0c45\" Pid=\"a21c\" type=\"1\" nucName=\"x\" extra=\"y\" /></hidList>");
        QList<SupportedHidInfo> ids;
        xml.readHidListSupport(support, ids);
        QCOMPARE(ids.size(), 1);
        QCOMPARE(QByteArray(ids[0].Vid), QByteArray("0c45")); // kept as written
        QCOMPARE(ids[0].type, 1);
        QCOMPARE(QByteArray(ids[0].addTime), QByteArray(""));
    }

    void missingOrBrokenListLeavesTheCallersList_data()
    {
        QTest::addColumn<QByteArray>("content");
        // A null array, unlike an empty one, tells the test to write no file at all.
        QTest::newRow("missing") << QByteArray();
        // The item element is never closed, so the closing hidList tag does not match.
        QTest::newRow("broken") << QByteArray("<hidList><item hidName=\"x\"></hidList>");
        QTest::newRow("no root") << QByteArray("<!-- nothing -->");
    }
    void missingOrBrokenListLeavesTheCallersList()
    {
        QFETCH(QByteArray, content);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("list.xml"));
        // isNull rather than isEmpty, so a future row with empty content would still create a
        // file.
        if (!content.isNull())
            writeFile(path, content);
        xmlInterface xml;
        // The lists start with one and two default entries, so clearing them or adding to them on
        // a failed read would change the sizes checked below.
        QList<HidListItem> models{HidListItem()};
        QList<SupportedHidInfo> ids{SupportedHidInfo(), SupportedHidInfo()};
        xml.readHidList(path, models);
        xml.readHidListSupport(path, ids);
        QCOMPARE(models.size(), 1);
        QCOMPARE(ids.size(), 2);
    }
};

// Runs on QCoreApplication, so no display is needed. Because the class with Q_OBJECT lives in this
// .cpp, its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestStoreDeviceLists)
#include "tst_store_devicelists.moc"
