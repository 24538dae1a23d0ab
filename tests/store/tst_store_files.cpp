// File handling: atomic saves and failed saves, kept documents and changes
// made by others, damaged files, field limits, and the lock shared by the
// macro player's thread and the GUI thread.

#include "readonlyfolder.h"
#include "storetestutil.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QThread>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One profile with one key item and an empty bindMacro. The profileIndex of 3 differs from the 1
// that an unreadable file gives, so reading 3 proves the document was loaded. The text has the
// form TinyXML prints, which allows byte comparison after a copy, and changesByOthersAreSeen
// searches it for profileIndex="3", so that spelling must stay.
const QByteArray kProfile =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
    "<Parameters profileIndex=\"3\">\n"
    "    <config index=\"1\" name=\"P1\" proFileAppName=\"\" proFileAppIco=\"\">\n"
    "        <macro>\n"
    "            <item keyCode=\"4\" keyChar=\"A\" operateType=\"0\" repeatNum=\"1\" mode=\"1\" Value=\"4\" />\n"
    "        </macro>\n"
    "        <bindMacro />\n"
    "    </config>\n"
    "</Parameters>\n";


// Hidden and system entries are included so that a leftover temporary file shows up even if its
// name starts with a dot. Sorting by name makes the result comparable with a fixed list.
QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// Tests xmlInterface where it meets the file system. A test brings a file or folder into some
// state, acts through the store, then checks both the bytes on disk and what the store answers,
// because a document held in memory could differ from its file. Where that matters, the store
// reads the file before the test alters it or blocks the save. The last test shares one store
// object between two threads and relies on the store's own locking. Cases that need permissions
// taken away skip themselves when this has no effect.
class TestStoreFiles : public QObject
{
    Q_OBJECT

private slots:
    // The store's files read exactly as TinyXML itself writes them, and a
    // save leaves no temporary file behind.
    void savedFilesMatchTinyXmlOutput()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        xmlInterface xml;
        xml.createXmlFile(path);
        // The name holds a two-byte letter and the characters <, &, > and a double quote, so the
        // save has to encode and escape just as TinyXML does.
        xml.addConfig(path, "1", QString::fromUtf8("Profil \xc3\xa4 <&> \"q\""), "C:\\Games\\a.exe", "", 1);
        xml.addCustomKeyInfo(path, "1", "4", "A", "8", "1", "1", "/usr/bin/some tool --flag=\"x\"");
        auto doc = loadDoc(path);
        QVERIFY(doc);
        const QString reference = dir.path(QStringLiteral("reference.xml"));
        // The reference is the store's own file, loaded and saved again by TinyXML. Any difference
        // in indentation, escaping or line ends makes the two files unequal.
        QVERIFY(doc->SaveFile(QFile::encodeName(reference).constData()));
        QCOMPARE(readFile(path), readFile(reference));
        // Three writing calls have run by now; a temporary file left by one of them would appear
        // as an extra name.
        QCOMPARE(filesIn(dir.root()), (QStringList{"pro.xml", "reference.xml"}));

        ProfileInfo info;
        // Reading back through the store closes the circle: the escaped name and the backslashes
        // in the path return as they were given.
        xml.getConfigInfo(path, "1", info);
        QCOMPARE(QString::fromUtf8(info.name), QString::fromUtf8("Profil \xc3\xa4 <&> \"q\""));
        QCOMPARE(QByteArray(info.proFileAppName), QByteArray("C:\\Games\\a.exe"));
    }

    // A save that puts a new file in the old one's place could easily turn a link into a plain
    // file or reset the mode. Both are checked after one write made through the link.
    void saveKeepsPermissionsAndLinks()
    {
        ScratchDir dir;
        const QString real = dir.path(QStringLiteral("real.xml"));
        const QString link = dir.path(QStringLiteral("link.xml"));
        writeFile(real, kProfile);
        // 0640 differs from 0600, common for temporary files, and from 0644, the usual mode under
        // umask 022, so a mode that was not carried over shows up.
        QVERIFY(::chmod(QFile::encodeName(real).constData(), 0640) == 0);
        QVERIFY(QFile::link(real, link));
        xmlInterface xml;
        xml.setProfileIndex(link, 8);
        QVERIFY(QFileInfo(link).isSymLink());
        // Read through the real path, so the new value must have reached the link's target and not
        // a separate file.
        QCOMPARE(xml.getProfileIndex(real), 8);
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(real).constData(), &st) == 0);
        // The mask drops the file type bits that st_mode also contains.
        QCOMPARE(int(st.st_mode & 0777), 0640);
    }

    // A save that cannot complete leaves the old file whole, reports failure
    // where the operation has a result, and the next read sees the file as it
    // is, not the change that could not be saved.
    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("add key item") << "addCustomKeyInfo";
        QTest::newRow("remove key item") << "removeCustomKeyInfo";
        QTest::newRow("profile index") << "setProfileIndex";
        QTest::newRow("create over existing file") << "createXmlFile";
        QTest::newRow("export") << "exportConfig";
        QTest::newRow("import") << "importConfig";
        QTest::newRow("replace") << "replaceConfig";
        QTest::newRow("copy") << "copyDocument";
    }
    void failedSaveKeepsTheOldFile()
    {
        QFETCH(QString, operation);
        ScratchDir dir;
        QVERIFY(::chmod(QFile::encodeName(dir.root()).constData(), 0755) == 0);
        const QString roDir = dir.path(QStringLiteral("ro"));
        QVERIFY(QDir().mkpath(roDir));
        const QString path = roDir + QStringLiteral("/pro.xml");
        // The source lies outside the folder that becomes read-only. Export, import, replace and
        // copy can therefore read it, and what fails is the save.
        const QString source = dir.path(QStringLiteral("source.xml"));
        writeFile(path, kProfile);
        writeFile(source, kProfile);

        xmlInterface xml;
        QCOMPARE(xml.getProfileIndex(path), 3); // the document is kept from here on
        QVERIFY(xml.hasCustomKeyInfo(path, "1", "4"));
        {
            // The braces limit the guard's life. The final export needs the folder writable again,
            // so it has to stand outside this block.
            ReadOnlyFolder readOnly(roDir);
            // Permission bits do not stop a process with root's rights. If the guard has no
            // effect, the saves would succeed and the checks below would test nothing, so the row
            // is skipped.
            if (!readOnly.effective(path))
                QSKIP("cannot make a folder read-only here");
            // The first four operations are called for their effect alone, so for them the file
            // and the later reads have to tell. The other four must also return false.
            if (operation == QLatin1String("addCustomKeyInfo"))
                xml.addCustomKeyInfo(path, "1", "5", "B", "0", "1", "1", "5");
            else if (operation == QLatin1String("removeCustomKeyInfo"))
                xml.removeCustomKeyInfo(path, "1", "4");
            else if (operation == QLatin1String("setProfileIndex"))
                xml.setProfileIndex(path, 9);
            else if (operation == QLatin1String("createXmlFile"))
                xml.createXmlFile(path);
            else if (operation == QLatin1String("exportConfig"))
                QVERIFY(!xml.exportConfig(source, path, "1", true, 2));
            else if (operation == QLatin1String("importConfig"))
                QVERIFY(!xml.importConfig(path, source, "1"));
            else if (operation == QLatin1String("replaceConfig"))
                QVERIFY(!xml.replaceConfig(source, path, "1"));
            else if (operation == QLatin1String("copyDocument"))
                QVERIFY(!xml.copyDocument(source, path));
        }
        QCOMPARE(readFile(path), kProfile);
        QCOMPARE(filesIn(roDir), QStringList{"pro.xml"});
        // An operation may have changed the document in memory before its save failed. The
        // setProfileIndex row would then answer 9 and the createXmlFile row 1, so 3 shows that the
        // unsaved change was dropped.
        QCOMPARE(xml.getProfileIndex(path), 3);
        QVERIFY(xml.hasCustomKeyInfo(path, "1", "4"));
        // Key "4" is what the remove row tried to take away and key "5" what the add row tried to
        // put in; neither may show in the answers.
        QVERIFY(!xml.hasCustomKeyInfo(path, "1", "5"));
        QList<IndexNamePair> list;
        xml.getConfigList(path, list);
        QCOMPARE(list.size(), 1);

        // Once the folder is writable again, saving works as usual.
        QVERIFY(xml.exportConfig(source, path, "1", true, 2));
        xml.getConfigList(path, list);
        // The list still held one entry from the previous call. A size of 2 and not 3 shows that
        // getConfigList replaces what it finds there.
        QCOMPARE(list.size(), 2);
    }

    // A copy is the source document whole, saved once over whatever the
    // target held; a source without a document copies nothing.
    void copyWritesTheWholeDocument()
    {
        ScratchDir dir;
        const QString source = dir.path(QStringLiteral("source.xml"));
        const QString target = dir.path(QStringLiteral("target.xml"));
        writeFile(source, kProfile);
        xmlInterface xml;
        xml.createXmlFile(target);
        QCOMPARE(xml.getProfileIndex(target), 1); // the target's document is kept
        QVERIFY(xml.copyDocument(source, target));
        QCOMPARE(readFile(target), kProfile);
        // The store already held the target with index 1. A copy that changed the file but not the
        // held document would still answer 1 here.
        QCOMPARE(xml.getProfileIndex(target), 3);
        QVERIFY(xml.hasCustomKeyInfo(target, "1", "4"));
        // The two documents are separate.
        xml.setProfileIndex(target, 5);
        QCOMPARE(xml.getProfileIndex(source), 3);

        // The same path serves twice: first with no file behind it, then with text that does not
        // parse. Both copies must return false and leave the target at 5, the value set above.
        const QString missing = dir.path(QStringLiteral("missing.xml"));
        QVERIFY(!xml.copyDocument(missing, target));
        QCOMPARE(xml.getProfileIndex(target), 5);
        writeFile(missing, "not a document");
        QVERIFY(!xml.copyDocument(missing, target));
        QCOMPARE(xml.getProfileIndex(target), 5);
        // The refused copies leave no temporary file, and the source that could not be read stays
        // under its own name.
        QCOMPARE(filesIn(dir.root()), (QStringList{"missing.xml", "source.xml", "target.xml"}));
    }

    void createInMissingFolderWritesNothing()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("no/such/folder/lib.xml"));
        xmlInterface xml;
        xml.createXmlFile(path);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(xml.getProfileIndex(path), 1);
        QList<IndexNamePair> list{IndexNamePair()};
        xml.getMacroList(path, list);
        // A document left in memory by the failed create would count as readable, and getMacroList
        // would replace the list with an empty one. The entry still being there shows that nothing
        // was kept; the index of 1 above could not, since a new document has that value too.
        QCOMPARE(list.size(), 1);
    }

    // Kept documents follow every change that others make to the file.
    void changesByOthersAreSeen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("expected");
        QTest::newRow("replaced by rename") << "rename" << 7;
        QTest::newRow("rewritten in place, other size") << "longer" << 1234;
        QTest::newRow("rewritten in place, same size") << "same size" << 5;
        // Both this row and the next expect 1, the answer for a file without a readable document.
        // Going on answering 3 from memory would be wrong even though nothing newer can be read.
        QTest::newRow("deleted") << "delete" << 1;
        QTest::newRow("damaged") << "damage" << 1;
    }
    void changesByOthersAreSeen()
    {
        QFETCH(QString, how);
        QFETCH(int, expected);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        writeFile(path, kProfile);
        xmlInterface xml;
        // Keeping documents has to be on without being asked for. With it off, the reads below
        // would go to the file each time and the rows would pass without testing anything.
        QVERIFY(xml.keepDocuments());
        // This read makes the store hold the document. The rows expect values other than 3, so an
        // outdated answer cannot pass.
        QCOMPARE(xml.getProfileIndex(path), 3);
        QByteArray changed = kProfile;
        if (how == QLatin1String("rename")) {
            const QString other = dir.path(QStringLiteral("other.xml"));
            writeFile(other, changed.replace("profileIndex=\"3\"", "profileIndex=\"7\""));
            // The rename puts another file, with another inode, under the same name. "7" is as
            // long as "3", so the size gives no hint of the change.
            QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
        } else if (how == QLatin1String("longer")) {
            writeFile(path, changed.replace("profileIndex=\"3\"", "profileIndex=\"1234\""));
        } else if (how == QLatin1String("same size")) {
            struct stat before;
            QVERIFY(::stat(QFile::encodeName(path).constData(), &before) == 0);
            writeFile(path, changed.replace("profileIndex=\"3\"", "profileIndex=\"5\""));
            // Same inode and size; only the modification time tells.
            struct timespec times[2] = {before.st_atim, before.st_mtim};
            // Sets the modification time to the old one plus a nanosecond, about the smallest
            // difference there can be. At 999999999 the remainder wraps to 0, which keeps the
            // value in range and still different from the old one.
            times[1].tv_nsec = (times[1].tv_nsec + 1) % 1000000000;
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
        } else if (how == QLatin1String("delete")) {
            QVERIFY(QFile::remove(path));
        } else {
            // The first half of the text has no end tag for the root, so it does not parse.
            writeFile(path, changed.left(changed.size() / 2));
        }
        QCOMPARE(xml.getProfileIndex(path), expected);
    }

    // Kept or not, the store gives the same files and answers.
    void keptAndUnkeptAgree()
    {
        ScratchDir dir;
        QByteArray results[2];
        QStringList answers[2];
        // Runs the same calls twice on separate files, with keeping off and then on. The file
        // names do not go into the contents, so the results can be compared byte for byte.
        for (int keep = 0; keep < 2; ++keep) {
            const QString path = dir.path(QStringLiteral("pro%1.xml").arg(keep));
            const QString lib = dir.path(QStringLiteral("lib%1.xml").arg(keep));
            xmlInterface xml;
            xml.setKeepDocuments(keep == 1);
            xml.createXmlFile(path);
            xml.createXmlFile(lib);
            xml.addConfig(path, "1", "P1", "", "", 0);
            xml.addMacro(lib, "1", "M");
            xml.addMacroItems(lib, {makeStep("m", "5", "key", "4", "A", "down"), makeStep("m", "6", "key", "4", "A", "up")}, "1");
            QList<MacroStepInfo> steps;
            // The steps travel from the library file through this list into the profile's
            // bindMacro, so a wrong read of the first file would also show in the second.
            xml.getMacroItems(lib, "1", steps);
            xml.addBindMacro(path, "1", steps, "1", "Macro1");
            xml.addCustomKeyInfo(path, "1", "4", "A", "1", "1", "1", "1");
            xml.setSleepTime(path, "1", 60, 5);
            // Source and target are the same file: the profile is imported into its own document
            // and becomes profile "2" beside the original.
            QVERIFY(xml.importConfig(path, path, "1"));
            xml.removeCustomKeyInfo(path, "2", "4"); // the imported copy
            xml.setProfileIndex(path, 2);
            answers[keep] << QString::number(xml.getMacroBindingCount(path, "1", "1"))
                          << QString::number(xml.getMacroBindingCount(path, "2", "1"))
                          << QString::number(xml.getProfileIndex(path));
            results[keep] = readFile(path) + readFile(lib);
        }
        QCOMPARE(answers[1], answers[0]);
        // Comparing the two runs alone would miss an error common to both, so the answers are also
        // fixed: one binding in profile 1, none in the imported copy, and the index set last.
        QCOMPARE(answers[0], (QStringList{"1", "0", "2"}));
        QCOMPARE(results[1], results[0]);
    }

    void damagedFileIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("setAside");
        QTest::newRow("cut short") << kProfile.left(100) << true;
        QTest::newRow("empty") << QByteArray("") << true;
        QTest::newRow("declaration only") << QByteArray("<?xml version=\"1.0\" ?>\n") << true;
        // The length is passed because the data starts with a NUL byte; without it the constructor
        // would stop there and give an empty array.
        QTest::newRow("binary") << QByteArray("\x00\x01\x02<x", 5) << true;
        QTest::newRow("readable") << kProfile << false;
        QTest::newRow("missing") << QByteArray() << false;
        // "<folder>" is a marker and is not written anywhere: the test body creates a directory at
        // the path instead. A directory is no damaged file and must not be renamed.
        QTest::newRow("a folder") << QByteArray("<folder>") << false;
    }
    void damagedFileIsSetAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, setAside);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("qarvixMacro.xml"));
        if (content == "<folder>")
            QVERIFY(QDir().mkdir(path));
        else if (!content.isNull())
            writeFile(path, content);
        xmlInterface xml;
        const QString aside = xml.setAsideCorruptFile(path);
        if (!setAside) {
            QVERIFY(aside.isEmpty());
            QCOMPARE(QDir(dir.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     content.isNull() ? QStringList() : QStringList{"qarvixMacro.xml"});
            return;
        }
        // The new name is the old path with ".corrupt-", eight digits, a hyphen and six digits
        // added. The path has to be escaped because its dots would otherwise match any character.
        QVERIFY(QRegularExpression(QStringLiteral("^%1\\.corrupt-\\d{8}-\\d{6}$")
                                       .arg(QRegularExpression::escape(path)))
                    .match(aside)
                    .hasMatch());
        QVERIFY(!QFile::exists(path));
        QCOMPARE(readFile(aside), content); // nothing of the bad file is lost

        // The owner starts afresh; a second bad file gets a name of its own.
        xml.createXmlFile(path);
        QCOMPARE(xml.getProfileIndex(path), 1);
        writeFile(path, content);
        // This call follows the first almost at once, so a name that depends on the clock alone
        // could repeat. The first file set aside must not be overwritten.
        const QString second = xml.setAsideCorruptFile(path);
        QVERIFY(!second.isEmpty());
        QVERIFY(second != aside);
        QCOMPARE(readFile(second), content);
        QCOMPARE(readFile(aside), content);
    }

    // What the store reads, compared with TinyXML's own LoadFile: line ends
    // become "\n" (CR LF and lone CR), and a file nested too deeply to
    // parse safely is refused like any unreadable file instead of running
    // the reading thread out of stack. The depth count is not fooled by
    // tags inside comments, CDATA or quoted values.
    void readingGuards_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QByteArray>("name"); // of profile "1", when readable

        // Builds a root holding profile "1" followed by a chain of nested <a> elements, with the
        // given text in the innermost. The profile comes first, so a readable row can be checked
        // through its name whatever follows.
        auto nested = [](int levels, const QByteArray &inside = QByteArray()) {
            QByteArray b = "<?xml version=\"1.0\" ?>\n<Parameters profileIndex=\"3\">"
                           "<config index=\"1\" name=\"P1\" />";
            for (int i = 0; i < levels; ++i)
                b += "<a>";
            b += inside;
            for (int i = 0; i < levels; ++i)
                b += "</a>";
            return b + "</Parameters>\n";
        };
        // Inside the value, CR LF counts as one line end and the lone CR as another: "a\r\nb\rc"
        // is read as "a\nb\nc".
        QTest::newRow("CR LF line ends and a value across lines")
            << QByteArray("<?xml version=\"1.0\" ?>\r\n<Parameters profileIndex=\"3\">\r\n"
                          "<config index=\"1\" name=\"a\r\nb\rc\" />\r\n</Parameters>\r\n")
            << true << QByteArray("a\nb\nc");
        // 198 nested elements are read and the 298 of the next row are refused. The two rows
        // bracket the limit without fixing its exact value.
        QTest::newRow("200 levels") << nested(198) << true << QByteArray("P1");
        QTest::newRow("300 levels") << nested(298) << false << QByteArray();
        // (10 << 20) / 3 is 3495253 copies of the three-byte tag, about 10 MB with none of them
        // closed.
        QTest::newRow("10 MB of open elements") << nested(0, QByteArray("<a>").repeated((10 << 20) / 3))
                                                << false << QByteArray();
        QByteArray comment = "<!-- ";
        QByteArray cdata = "<![CDATA[";
        // A thousand tags are far more than the 298 levels refused above. If the depth count took
        // them for elements, both rows would be refused.
        for (int i = 0; i < 1000; ++i) {
            comment += "<a>";
            cdata += "<a>";
        }
        QTest::newRow("tags inside a comment") << nested(3, comment + " -->") << true << QByteArray("P1");
        QTest::newRow("tags inside CDATA") << nested(3, cdata + "]]>") << true << QByteArray("P1");
        // The quoted value contains both ">" and "/>". A scan that ended the tag there would lose
        // its place, and one that missed the self-closing would count a thousand siblings as a
        // thousand levels.
        QTest::newRow("self-closed and quoted '>'")
            << nested(3, QByteArray("<b v=\"x>y/>\" />").repeated(1000)) << true << QByteArray("P1");
        // The byte F0 starts a four-byte sequence whose other three bytes are missing. A reader
        // that advances by the sequence length would step beyond the end of the data.
        QTest::newRow("cut inside a UTF-8 sequence")
            << QByteArray("<?xml version=\"1.0\" ?>\n<Parameters profileIndex=\"3\"><config index=\"1\" name=\"\xf0")
            << false << QByteArray();
        // A name whose lead byte's sequence the end cuts, though a plain
        // byte follows it.
        QTest::newRow("a lead byte two bytes before the end")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"3\"><config \xe0" "e")
            << false << QByteArray();
    }
    void readingGuards()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, readable);
        QFETCH(QByteArray, name);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        writeFile(path, content);
        // Both rounds use the same file with a new store object. The second round relies on the
        // first having left an unreadable file alone; in the readable rows nothing is written.
        for (bool keep : {true, false}) {
            xmlInterface xml;
            xml.setKeepDocuments(keep);
            ProfileInfo info;
            setFixedText(info.name, "untouched");
            xml.getConfigInfo(path, "1", info);
            QCOMPARE(QByteArray(info.name), readable ? name : QByteArray("untouched"));
            // The contents all carry a profileIndex of 3, so 1 can come only from the default for
            // an unreadable file.
            QCOMPARE(xml.getProfileIndex(path), readable ? 3 : 1);
            if (!readable) {
                // A writer leaves the file as it was; the owner can set it aside.
                xml.setProfileIndex(path, 7);
                QCOMPARE(readFile(path), content);
            }
        }
        if (readable) {
            // The same reading as TinyXML's own loader.
            TiXmlDocument doc;
            QVERIFY(doc.LoadFile(QFile::encodeName(path).constData()));
            // In the readable rows the root's first child element is the profile, so its name can
            // be fetched without a search.
            QCOMPARE(QByteArray(doc.RootElement()->FirstChildElement()->Attribute("name")), name);
        } else {
            xmlInterface xml;
            QVERIFY(!xml.setAsideCorruptFile(path).isEmpty());
        }
    }

    // A damaged file that cannot even be opened is left where it is.
    void unreadableFileIsNotSetAside()
    {
        ScratchDir dir;
        QVERIFY(::chmod(QFile::encodeName(dir.root()).constData(), 0755) == 0);
        const QString path = dir.path(QStringLiteral("qarvixMacro.xml"));
        writeFile(path, "damaged <");
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0600) == 0);
        xmlInterface xml;
        QString aside;
        {
            ReadOnlyFolder noAccess(dir.root());
            // Tries the open directly before relying on the guard. If it still succeeds, the
            // situation this case is about does not exist, and the test is skipped.
            if (::open(QFile::encodeName(path).constData(), O_RDONLY) >= 0)
                QSKIP("cannot take the read permission away here");
            // The result is kept in a variable outside the block because the checks need the guard
            // gone: readFile has to be able to open the file again.
            aside = xml.setAsideCorruptFile(path);
        }
        // Failing to open a file says nothing about its content, so a sound file could be behind
        // it. It has to keep its name.
        QVERIFY(aside.isEmpty());
        QCOMPARE(readFile(path), QByteArray("damaged <"));
    }

    // Texts are cut at their field's end with a NUL, never inside a UTF-8
    // sequence; nothing is written past the field.
    void textsAreCutToTheirFields()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        xmlInterface xml;
        xml.createXmlFile(path);
        const QString umlauts = QString(40, QChar(0xE4)); // 80 bytes in UTF-8
        const QString key(20, QLatin1Char('9')); // profiles are found by their index
        xml.addConfig(path, key, umlauts, "", "", 0);
        // 6000 bytes are more than the record's Value field can take, so the cut on reading and
        // the full text in the file can be told apart below.
        xml.addCustomKeyInfo(path, key, "4", "A", "6", "1", "1", QByteArray(6000, 'v'));
        xml.addBindMacro(path, key, {makeStep("m", "1", "key", "4", "A", "down")}, "1", "M");

        QList<IndexNamePair> list;
        xml.getConfigList(path, list);
        QCOMPARE(QByteArray(list[0].index), QByteArray(20, '9'));
        // A cut after 63 bytes would leave the first half of the 32nd two-byte letter, so the text
        // ends one byte earlier, at 62.
        QCOMPARE(qstrlen(list[0].name), 62u); // 31 whole characters fit in 63 bytes
        QCOMPARE(QString::fromUtf8(list[0].name), umlauts.left(31));

        CustomKeyInfo info;
        // With every byte set to 'Z', a missing terminator makes the text too long instead of
        // being hidden by zeros already there. The cast to void pointer keeps the compiler from
        // objecting to memset on a class type.
        memset(static_cast<void *>(&info), 'Z', sizeof info); // no NUL anywhere
        xml.getCustomKeyInfo(path, key, "4", info);
        QCOMPARE(qstrlen(info.Value), 5119u);
        // Only the record is cut: the file keeps the whole text.
        QVERIFY(attributesAt(path, QStringLiteral("config/macro/item"))
                    .endsWith(QStringLiteral(" Value=") + QString(6000, QLatin1Char('v'))));
        QCOMPARE(QByteArray(info.keyChar), QByteArray("A"));

        ProfileInfo profile;
        memset(static_cast<void *>(&profile), 'Z', sizeof profile);
        xml.getConfigInfo(path, key, profile);
        // This record takes 7 of the 20 digits, yet the profile was found by the full key: the
        // lookup compares the text in the document and not the shortened copy.
        QCOMPARE(QByteArray(profile.index), QByteArray(7, '9'));
        // The same 80 bytes that were cut for the list fit into this record's larger name field.
        QCOMPARE(QString::fromUtf8(profile.name), umlauts);

        // Record texts without a NUL are written only up to the field's end.
        MacroStepInfo step;
        // No field has a terminator, so they run into one another in memory. Writing them as
        // ordinary C strings would read on through the following fields and past the end of the
        // record.
        memset(static_cast<void *>(&step), 'S', sizeof step);
        xml.addBindMacro(path, key, {step}, "2", "Full");
        QList<MacroStepInfo> steps;
        xml.getBindMacroItems(path, key, "2", steps);
        QCOMPARE(steps.size(), 1);
        QCOMPARE(QByteArray(steps[0].delay), QByteArray(15, 'S'));
        // Section 1 of the blank-separated attributes is the delay, after the mark. The file has
        // all 16 bytes of the field, one more than the record read back above, which needs its
        // last byte for the NUL.
        QCOMPARE(attributesAt(path, QStringLiteral("config/bindMacro/macro#1/item")).section(QLatin1Char(' '), 1, 1),
                 QStringLiteral("delay=") + QString(16, QLatin1Char('S')));
    }

    // A program path that does not fit its field is refused, not cut.
    void longProgramPathIsRefused_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("taken");
        QTest::newRow("fits exactly") << 255 << true;
        // 256 bytes would leave no room for the NUL. Unlike a name, a shortened path would point
        // to a different file, so the field is left empty.
        QTest::newRow("one byte too long") << 256 << false;
        QTest::newRow("far too long") << 1000 << false;
    }
    void longProgramPathIsRefused()
    {
        QFETCH(int, length);
        QFETCH(bool, taken);
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        xmlInterface xml;
        xml.createXmlFile(path);
        // "/opt/" takes five bytes, so length - 5 letters bring the path to exactly the length the
        // row asks for.
        const QByteArray program = "/opt/" + QByteArray(length - 5, 'p');
        xml.addConfig(path, "1", "P", program, program + ".png", 0);
        ProfileInfo info;
        // The field starts with an old path, so a refusal has to clear it. Left in place, it would
        // pass for the program of this profile.
        setFixedText(info.proFileAppName, "/old/program");
        xml.getConfigInfo(path, "1", info);
        QCOMPARE(QByteArray(info.proFileAppName), taken ? program : QByteArray());
        QCOMPARE(QByteArray(info.proFileAppIco), QByteArray()); // 4 bytes longer: never fits
        // Refusing the paths does not stop the rest of the record from being filled.
        QCOMPARE(QByteArray(info.name), QByteArray("P"));
    }

    // The macro player reads bound macros on its own thread while the GUI
    // thread rewrites the same profile file.
    void readsOnAnotherThreadDuringWrites()
    {
        ScratchDir dir;
        const QString path = dir.path(QStringLiteral("pro.xml"));
        xmlInterface xml;
        xml.createXmlFile(path);
        xml.addConfig(path, "1", "P1", "", "", 0);
        QList<MacroStepInfo> steps;
        // The delays count from 0 to 19, so the reader can recognise the complete macro by its
        // size and its last delay.
        for (int i = 0; i < 20; ++i)
            steps << makeStep("mark", QByteArray::number(i).constData(), "key", "4", "A", i % 2 ? "up" : "down");
        xml.addBindMacro(path, "1", steps, "7", "Macro7");
        // Adds the keys 4 to 39, 36 items in all. The larger document makes a save or a parse take
        // longer and gives the two threads more chance to overlap.
        for (int k = 4; k < 40; ++k)
            xml.addCustomKeyInfo(path, "1", QByteArray::number(k), "K", "0", "1", "1", QByteArray::number(k));

        QAtomicInt done(0), reads(0), wrong(0);
        // The lambda captures the locals by reference, so the thread has to end before this
        // function returns; the wait below sees to that.
        QThread *player = QThread::create([&] {
            while (!done.loadAcquire()) {
                QList<MacroStepInfo> got;
                xml.getBindMacroItems(path, "1", "7", "Macro7", got);
                // The size is tested first, so got[19] is not touched when the list is short.
                if (got.size() != 20 || QByteArray(got[19].delay) != "19")
                    wrong.ref();
                reads.ref();
            }
        });
        player->start();
        // Each round makes three writing calls and none of them concerns the bound macro. The
        // reader must therefore find the same 20 steps at any moment, whatever state the writer is
        // in.
        for (int i = 0; i < 60; ++i) {
            xml.removeCustomKeyInfo(path, "1", "4");
            xml.addCustomKeyInfo(path, "1", "4", "A", "1", "1", "1", "7");
            xml.setLightOpenOrClose(path, "1", i % 2);
        }
        // The writes can finish before the reader has done much. Waiting for 50 reads rules out a
        // pass in which the reader hardly ran.
        while (reads.loadAcquire() < 50)
            QThread::msleep(1);
        done.storeRelease(1);
        QVERIFY(player->wait(10000));
        // QThread::create gives the object to the caller, and a thread object must not be deleted
        // while it runs, so the wait has to come first.
        delete player;
        QCOMPARE(wrong.loadAcquire(), 0);
        // The binding is still there, and just once, after 60 rounds of rewriting the file around
        // it.
        QCOMPARE(xml.getMacroBindingCount(path, "1", "7"), 1);
    }
};

// Defines a main of its own, so this file is built as a program separate from the document tests.
QTEST_GUILESS_MAIN(TestStoreFiles)
#include "tst_store_files.moc"
