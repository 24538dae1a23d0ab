// Bad input for every file kind the program reads: the profile file, the
// macro library, the device lists, the custom-light defaults, the theme file
// and the user INI. Each kind gets the same crafted files (empty, cut inside
// an element or inside a UTF-8 sequence, no root or another root, huge
// attribute values, numbers out of range, bytes that are not UTF-8, 10 MB of
// nesting), built at run time.
//
// What must hold for each: reading never crashes; a file the store cannot
// read gives the readers their defaults and leaves their outputs as they
// were; a writing operation never replaces a file with a worse one: an
// unreadable file keeps its bytes, a readable one keeps everything it held
// apart from the one change.
//
// The nesting case runs in a child process, so that a crash is a failed row
// and not the end of the test.

#include "ddatamanager.h"
#include "logcollectclass.h"
#include "scratch.h"
#include "xmlinterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <climits>

namespace {

const QByteArray kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

const QByteArray kProfile = kDecl
    + "<Parameters profileIndex=\"2\">\n"
      "    <config index=\"1\" name=\"P1\" proFileAppName=\"\" proFileAppIco=\"\">\n"
      "        <light0 usingIndex=\"3\" ledOpenOrClose=\"1\" SynchronizeStatus=\"0\" />\n"
      "        <macro><item keyCode=\"4\" keyChar=\"A\" operateType=\"1\" repeatNum=\"1\" mode=\"0\" Value=\"7\" /></macro>\n"
      "        <dpi usingIndex=\"2\"><item index=\"1\" selectStatus=\"1\" isXY=\"0\" dpiX=\"800\" dpiY=\"800\" dpiColorR=\"1\" dpiColorG=\"2\" dpiColorB=\"3\" /></dpi>\n"
      "        <function><Setting feature1=\"1\" feature2=\"0\" feature3=\"0\" feature4=\"0\" /></function>\n"
      "        <bindMacro />\n"
      "    </config>\n"
      "</Parameters>\n";

const QByteArray kMacros = kDecl
    + "<Parameters profileIndex=\"1\">\n"
      "    <macro index=\"1\" name=\"M1\">\n"
      "        <item mark=\"aa\" delay=\"10\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\" />\n"
      "        <item mark=\"aa\" delay=\"10\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"up\" />\n"
      "    </macro>\n"
      "</Parameters>\n";

const QByteArray kDevices = kDecl
    + "<hidList hidTotalNumber=\"1\" name=\"HidList\">\n"
      "    <item hidType=\"keyboard\" addTime=\"2023/12/14 PM\" transparentImg=\"0\" SizeWidth=\"674\" SizeHeight=\"250\" LanguageNum=\"31\" nucNum=\"x\" hidName=\"BalmunRGB\" keyNum=\"87\" productName=\"\" likeName=\"TKL\" Vid=\"0416\" Pid=\"B23C\" type=\"0\" nucName=\"NUC121\" />\n"
      "</hidList>\n";

const QByteArray kCustomLight = kDecl
    + "<customLight>\n"
      "    <customLed index=\"0\" name=\"Custom 0\" isUsing=\"Using\" usingFlagIndex=\"0\">\n"
      "        <item keyCode=\"20\" codeName=\"Q\" indexX=\"2\" indexY=\"1\" colorR=\"0\" colorG=\"0\" colorB=\"255\" transparentNum=\"128\" />\n"
      "    </customLed>\n"
      "</customLight>\n";

const QByteArray kTheme = "[ThemeColor]\nMainWidgetBgColor=30.30.30.128\nTextFont=Dejavu Sans\n";
const QByteArray kUserIni = "[Theme]\nselectThemeIndex=2\n[ThemeBgImage]\nBgImageIsUsing=false\n"
                            "[oldVersion]\nVersionInfo=V_0.1\n";

enum Kind { Profile, Macros, Devices, CustomLight, Theme, UserIni };
const char *const kKindNames[] = {"profile", "macros", "devices", "customlight", "theme", "userini"};

QByteArray goodFile(Kind kind)
{
    switch (kind) {
    case Profile: return kProfile;
    case Macros: return kMacros;
    case Devices: return kDevices;
    case CustomLight: return kCustomLight;
    case Theme: return kTheme;
    case UserIni: return kUserIni;
    }
    return {};
}

bool isXml(Kind kind) { return kind != Theme && kind != UserIni; }

// 10 MB of open elements (or INI section brackets) after the good start.
QByteArray nested(Kind kind)
{
    const int size = 10 * 1024 * 1024;
    QByteArray b;
    b.reserve(size + 256);
    if (isXml(kind)) {
        const QByteArray good = goodFile(kind);
        b = good.left(good.indexOf('>', kDecl.size()) + 1); // the root's start tag
        while (b.size() < size)
            b += "<a>";
    } else {
        b = "[ThemeColor]\nMainWidgetBgColor=";
        while (b.size() < size)
            b += "[[{(";
    }
    return b;
}

// Every attribute value (or INI value) of the good file made 1 MB long.
QByteArray hugeValues(Kind kind)
{
    const QByteArray huge(1024 * 1024, 'W');
    QByteArray b = goodFile(kind);
    if (isXml(kind)) {
        b.replace("name=\"P1\"", "name=\"" + huge + "\"");
        b.replace("name=\"M1\"", "name=\"" + huge + "\"");
        b.replace("hidName=\"BalmunRGB\"", "hidName=\"" + huge + "\"");
        b.replace("codeName=\"Q\"", "codeName=\"" + huge + "\"");
        b.replace("Value=\"7\"", "Value=\"" + huge + "\"");
        b.replace("keyCode=\"4\"", "keyCode=\"4" + huge + "\"");
    } else {
        b.replace("30.30.30.128", huge);
        b.replace("V_0.1", huge);
    }
    return b;
}

QByteArray outOfRange(Kind kind)
{
    QByteArray b = goodFile(kind);
    const QByteArray big = "99999999999999999999999";
    b.replace("profileIndex=\"2\"", "profileIndex=\"" + big + "\"");
    b.replace("usingIndex=\"3\"", "usingIndex=\"-" + big + "\"");
    b.replace("dpiX=\"800\"", "dpiX=\"" + big + "\"");
    b.replace("SizeWidth=\"674\"", "SizeWidth=\"" + big + "\"");
    b.replace("indexX=\"2\"", "indexX=\"-" + big + "\"");
    b.replace("selectThemeIndex=2", "selectThemeIndex=" + big);
    b.replace("30.30.30.128", "300.-1.99999999999.1e999");
    return b;
}

QByteArray notUtf8(Kind kind)
{
    QByteArray b = goodFile(kind);
    const QByteArray bad = "\xff\xfe\xc3\x28\xa0\xa1\xe2\x28\xa1\x80";
    b.replace("P1", bad);
    b.replace("M1", bad);
    b.replace("BalmunRGB", bad);
    b.replace("Custom 0", bad);
    b.replace("Dejavu Sans", bad);
    b.replace("V_0.1", bad);
    return b;
}

QByteArray otherRoot(Kind kind)
{
    QByteArray b = goodFile(kind);
    for (const char *root : {"Parameters", "hidList", "customLight"})
        b.replace(root, "Other");
    if (!isXml(kind))
        b.replace("[ThemeColor]", "[Other]").replace("[Theme]", "[Other]");
    return b;
}

// Only a declaration and a comment: a document without a root.
QByteArray noRoot(Kind kind)
{
    return isXml(kind) ? kDecl + "<!-- nothing here -->\n" : QByteArray("; nothing here\n");
}

QByteArray cut(Kind kind)
{
    const QByteArray good = goodFile(kind);
    // Inside the first child element's attributes (or an INI value).
    const int at = isXml(kind) ? good.indexOf("=\"", good.indexOf('<', kDecl.size() + 1) + 1) + 3
                               : good.indexOf('=') + 3;
    return good.left(at);
}

// What the readers must give for an unreadable file.
struct Sentinels
{
    QList<IndexNamePair> pairs;
    QList<HidListItem> models;
    QList<SupportedHidInfo> supported;
    QList<CustomLightKeyInfo> lights;
    Sentinels()
    {
        IndexNamePair p;
        setFixedText(p.index, "sentinel");
        pairs.append(p);
        HidListItem m;
        setFixedText(m.hidName, "sentinel");
        models.append(m);
        SupportedHidInfo s;
        setFixedText(s.Vid, "sentinel");
        supported.append(s);
        CustomLightKeyInfo l;
        setFixedText(l.keyCode, "sentinel");
        lights.append(l);
    }
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// A compact view of what the store reads from a file of the kind, used to
// compare a file before and after a writing operation.
QStringList storeView(xmlInterface &xml, Kind kind, const QString &path)
{
    QStringList out;
    switch (kind) {
    case Profile: {
        QList<IndexNamePair> list;
        xml.getConfigList(path, list);
        for (const IndexNamePair &p : list)
            out << QString::fromLatin1(p.index) + QLatin1Char('=') + QString::fromLatin1(QByteArray(p.name).toHex());
        CustomKeyInfo ck;
        xml.getCustomKeyInfo(path, "1", "4", ck);
        out << QString::fromLatin1(QByteArray(ck.Value).toHex());
        QList<DpiConfigInfo> dpi;
        xml.getDpiItemList(path, "1", dpi);
        for (const DpiConfigInfo &d : dpi)
            out << QString::number(d.dpiX);
        out << QString::number(xml.getLightUsingIndex(path, "1", 0));
        break;
    }
    case Macros: {
        QList<IndexNamePair> list;
        xml.getMacroList(path, list);
        for (const IndexNamePair &p : list) {
            out << QString::fromLatin1(p.index) + QLatin1Char('=') + QString::fromLatin1(QByteArray(p.name).toHex());
            QList<MacroStepInfo> steps;
            xml.getMacroItems(path, p.index, steps);
            for (const MacroStepInfo &s : steps)
                out << QString::fromLatin1(s.mark) + QString::fromLatin1(s.operateExplain);
        }
        break;
    }
    default:
        break;
    }
    return out;
}

} // namespace

class TstBadInput : public QObject
{
    Q_OBJECT
public:
    // The child side of the nesting rows: reads the file as its kind, then
    // runs one writing operation, and exits 0 when nothing crashed.
    static int child(Kind kind, const QString &path)
    {
        xmlInterface xml;
        Sentinels s;
        switch (kind) {
        case Profile:
            xml.getConfigList(path, s.pairs);
            xml.setProfileIndex(path, 7);
            return s.pairs.size() == 1 && xml.getProfileIndex(path) == 1 ? 0 : 3;
        case Macros:
            xml.getMacroList(path, s.pairs);
            xml.addMacro(path, "5", "new");
            return s.pairs.size() == 1 ? 0 : 3;
        case Devices:
            xml.readHidList(path, s.models);
            xml.readHidListSupport(path, s.supported);
            return s.models.size() == 1 && s.supported.size() == 1 ? 0 : 3;
        case CustomLight:
            xml.getDefaultCustomLedItems(path, "0", s.lights);
            return s.lights.size() == 1 ? 0 : 3;
        default:
            return 4;
        }
    }

private:
    testsupport::ScratchDir *m_dir = nullptr;
    DDataManager *m_dm = nullptr;

    QString path(const char *name) const { return m_dir->path() + QLatin1Char('/') + QLatin1String(name); }

private slots:
    void initTestCase()
    {
        m_dir = new testsupport::ScratchDir(QStringLiteral("badinput"));
        QVERIFY(m_dir->isValid());
        // Each data manager made here opens the daily log and never closes
        // it (the program's one lives as long as the process); a file where
        // the log folder belongs keeps the log closed.
        const QString app = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(QDir().mkpath(app));
        QFile log(app + QStringLiteral("/LogCollect"));
        QVERIFY(log.open(QIODevice::WriteOnly));
    }
    void cleanupTestCase()
    {
        if (m_dm)
            destroy(m_dm);
        delete m_dir;
    }

    void badFiles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes");
        // The store reads a document with any root, as long as it has one.
        QTest::addColumn<bool>("readable");
        for (int k = Profile; k <= UserIni; ++k) {
            const Kind kind = Kind(k);
            const bool xml = isXml(kind);
            auto row = [&](const char *name, const QByteArray &bytes, bool readable) {
                QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(kKindNames[k]), QLatin1String(name))))
                    << k << bytes << readable;
            };
            row("empty", QByteArray(), !xml);
            row("cut-inside-element", cut(kind), !xml);
            row("no-root", noRoot(kind), !xml);
            row("other-root", otherRoot(kind), true);
            row("huge-values", hugeValues(kind), true);
            row("numbers-out-of-range", outOfRange(kind), true);
            row("not-utf8", notUtf8(kind), true);
            // The text ends inside a UTF-8 sequence (a four-byte lead byte):
            // TinyXML steps over the end of its buffer there.
            row("cut-inside-utf8-sequence", cut(kind) + "\xff\xb7\xb7\xf0", !xml);
            row("binary-noise", QByteArray::fromHex("00ff3c3f786d6c00fefe") + QByteArray(4096, '\0'), !xml);
        }
    }

    void badFiles()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        switch (Kind(kind)) {
        case Profile: profileCase(bytes, readable); break;
        case Macros: macroCase(bytes, readable); break;
        case Devices: deviceCase(bytes, readable); break;
        case CustomLight: customLightCase(bytes, readable); break;
        case Theme: themeCase(bytes); break;
        case UserIni: userIniCase(bytes); break;
        }
    }

    // A file of 10 MB of nesting is refused like any unreadable file: the
    // readers give their defaults, a writer leaves the file as it was.
    void deepNesting_data()
    {
        QTest::addColumn<int>("kind");
        for (int k = Profile; k <= CustomLight; ++k)
            QTest::newRow(kKindNames[k]) << k;
    }
    void deepNesting()
    {
        QFETCH(int, kind);
        const QString file = path("nested.xml");
        const QByteArray bytes = nested(Kind(kind));
        writeAll(file, bytes);
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), QString::number(kind), file});
        QVERIFY(p.waitForFinished(120000));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit, "the reader crashed on a deeply nested file");
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(readAll(file) == bytes);
    }

    void deepNestingIni_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("theme") << int(Theme);
        QTest::newRow("userini") << int(UserIni);
    }
    void deepNestingIni()
    {
        QFETCH(int, kind);
        if (kind == Theme)
            themeCase(nested(Theme));
        else
            userIniCase(nested(UserIni));
    }

private:
    void profileCase(const QByteArray &bytes, bool readable)
    {
        const QString file = path("qarvixProFile.xml");
        writeAll(file, bytes);
        xmlInterface xml;
        Sentinels s;
        xml.getConfigList(file, s.pairs);
        ProfileInfo info;
        setFixedText(info.name, "untouched");
        xml.getConfigInfo(file, "1", info);
        const int index = xml.getProfileIndex(file);
        if (!readable) {
            QCOMPARE(s.pairs.size(), 1);
            QCOMPARE(QByteArray(s.pairs[0].index), QByteArray("sentinel"));
            QCOMPARE(QByteArray(info.name), QByteArray("untouched"));
            QCOMPARE(index, 1);
            QCOMPARE(xml.getLightUsingIndex(file, "1", 0), 1);
            QCOMPARE(xml.getDpiUsingIndex(file, "1"), 1);
            QCOMPARE(xml.getUsingCustomLedIndex(file, "1"), -1);
        } else {
            QVERIFY(index == 2 || index == INT_MAX);
            QVERIFY(qstrlen(info.name) < sizeof info.name);
            QList<DpiConfigInfo> dpi;
            xml.getDpiItemList(file, "1", dpi);
            for (const DpiConfigInfo &d : dpi)
                QVERIFY(d.dpiX == 800 || d.dpiX == INT_MAX);
            const int using0 = xml.getLightUsingIndex(file, "1", 0);
            QVERIFY(using0 == 3 || using0 == INT_MIN);
        }
        checkWriter(Profile, file, readable, [&xml, &file] {
            xml.setFunctionFeature(file, "1", 2, 1);
            xml.setProfileIndex(file, 5);
        });
    }

    void macroCase(const QByteArray &bytes, bool readable)
    {
        const QString file = path("qarvixMacro.xml");
        writeAll(file, bytes);
        xmlInterface xml;
        Sentinels s;
        xml.getMacroList(file, s.pairs);
        QList<MacroStepInfo> steps;
        xml.getMacroItems(file, "1", steps);
        MacroIndexName info;
        info.index = -5;
        xml.getMacroInfo(file, "1", info);
        if (!readable) {
            QCOMPARE(QByteArray(s.pairs.value(0).index), QByteArray("sentinel"));
            QVERIFY(steps.isEmpty());
            QCOMPARE(info.index, -5);
        } else {
            QVERIFY(s.pairs.size() <= 1);
            for (const IndexNamePair &p : s.pairs)
                QVERIFY(qstrlen(p.name) < sizeof p.name);
        }
        checkWriter(Macros, file, readable, [&xml, &file] {
            xml.addMacro(file, "9", "Added");
            xml.setProfileIndex(file, 5);
        });
    }

    void deviceCase(const QByteArray &bytes, bool readable)
    {
        const QString file = path("hidList.xml");
        writeAll(file, bytes);
        xmlInterface xml;
        Sentinels s;
        xml.readHidList(file, s.models);
        xml.readHidListSupport(file, s.supported);
        QCOMPARE(QByteArray(s.models[0].hidName), QByteArray("sentinel"));
        QCOMPARE(QByteArray(s.supported[0].Vid), QByteArray("sentinel"));
        if (!readable) {
            QCOMPARE(s.models.size(), 1);
            QCOMPARE(s.supported.size(), 1);
        } else {
            QCOMPARE(s.models.size(), 2);
            QCOMPARE(s.supported.size(), 2);
            QVERIFY(qstrlen(s.models[1].hidName) < sizeof s.models[1].hidName);
            QVERIFY(s.models[1].SizeWidth == 674 || s.models[1].SizeWidth == INT_MAX);
            QCOMPARE(s.models[1].keyNum, 87);
        }
        QCOMPARE(readAll(file), bytes); // the lists are only read
    }

    void customLightCase(const QByteArray &bytes, bool readable)
    {
        const QString file = path("customLightDefaultConfig.xml");
        writeAll(file, bytes);
        xmlInterface xml;
        Sentinels s;
        xml.getDefaultCustomLedItems(file, "0", s.lights);
        QCOMPARE(QByteArray(s.lights[0].keyCode), QByteArray("sentinel"));
        if (!readable) {
            QCOMPARE(s.lights.size(), 1);
        } else {
            QVERIFY(s.lights.size() <= 2);
            for (const CustomLightKeyInfo &l : s.lights)
                QVERIFY(qstrlen(l.codeName) < sizeof l.codeName);
            if (s.lights.size() == 2)
                QVERIFY(s.lights[1].indexX == 2 || s.lights[1].indexX == INT_MIN);
        }
        QCOMPARE(readAll(file), bytes);
    }

    // A writing operation on an unreadable file leaves its bytes; on a
    // readable one it keeps everything the store read before.
    template<typename Write>
    void checkWriter(Kind kind, const QString &file, bool readable, Write write)
    {
        const QByteArray before = readAll(file);
        QStringList viewBefore;
        {
            xmlInterface fresh;
            viewBefore = storeView(fresh, kind, file);
        }
        write();
        if (!readable) {
            QVERIFY2(readAll(file) == before, "a writer changed an unreadable file");
            return;
        }
        xmlInterface fresh;
        QCOMPARE(fresh.getProfileIndex(file), 5);
        QStringList viewAfter = storeView(fresh, kind, file);
        if (kind == Macros) {
            // The one change: the added macro, last in number order.
            QVERIFY(!viewAfter.isEmpty());
            QCOMPARE(viewAfter.takeLast(), QStringLiteral("9=") + QString::fromLatin1(QByteArray("Added").toHex()));
        }
        QCOMPARE(viewAfter, viewBefore);
        QVERIFY(QDir(m_dir->path()).entryList({QStringLiteral("*.tmp-*")},
                                               QDir::Files | QDir::Hidden).isEmpty());
    }

    DDataManager *dataManager()
    {
        if (!m_dm) {
            m_dm = makeDataManager();
            setUserConfig(m_dm);
        }
        return m_dm;
    }
    static DDataManager *makeDataManager();
    static void setUserConfig(DDataManager *dm);
    static void destroy(DDataManager *dm);

    // Any theme file gives the colours as texts; a value that is not a
    // colour passes through as text, nothing crashes.
    void themeCase(const QByteArray &bytes)
    {
        DDataManager *dm = dataManager();
        const QString file = dm->themeFilePath(4);
        QDir().mkpath(QFileInfo(file).path());
        writeAll(file, bytes);
        dm->loadThemeColors(4);
        const ThemeColors colours = dm->getThemeColors();
        for (int i = 0; i < ThemeColors::colorCount; ++i)
            QVERIFY(colours.field(i).size() <= bytes.size());
        QFile::remove(file);
    }

    // A damaged user INI: the program starts with the default theme.
    void userIniCase(const QByteArray &bytes)
    {
        DDataManager *probe = makeDataManager();
        const QString ini = probe->getUserIniPath();
        destroy(probe);
        writeAll(ini, bytes);
        DDataManager *dm = makeDataManager();
        const QString font = dm->getThemeColors().TextFont;
        Q_UNUSED(font)
        QVERIFY(dm->getUserConfigDir() == QFileInfo(ini).path());
        destroy(dm);
        QFile::remove(ini);
    }
};

// The data manager's test access (it names this class its friend).
class TestDataManager
{
public:
    static DDataManager *make() { return new DDataManager(); }
    static void setUserConfig(DDataManager *dm) { dm->userConfig = true; }
    static void destroy(DDataManager *dm)
    {
        delete dm->log;
        delete dm;
    }
};

DDataManager *TstBadInput::makeDataManager() { return TestDataManager::make(); }
void TstBadInput::setUserConfig(DDataManager *dm) { TestDataManager::setUserConfig(dm); }
void TstBadInput::destroy(DDataManager *dm) { TestDataManager::destroy(dm); }

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0)
        return TstBadInput::child(Kind(atoi(argv[2])), QString::fromLocal8Bit(argv[3]));
    TstBadInput test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_badinput.moc"
