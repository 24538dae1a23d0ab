// The model traits table: every per-model rule of the program, written out
// here model by model, against the table and against the functions that ask
// it (light gate, side LEDs, music bars, layout-21 key maps, side strips,
// side-light groups and their Wave rows, Collision spans).

#include "lightenginecore.h"
#include "lighteffecttables.h"
#include "lightframereports.h"
#include "lightmodes.h"
#include "mainhidinterface.h"
#include "modeltraits.h"

#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <functional>

namespace {

// What a model's traits must be; the defaults hold for a model no rule names.
struct Expected
{
    ModelKind kind = ModelKind::Unknown;
    int keyCount = 0;
    int layoutId = 0;
    int sideGroup = 0;
    int sideLeds = 33;
    const LightColor *sideStrip = nullptr;
    int collisionSpan = 33;
    int layout21Slot = -1;
    int musicBars = 0;
    int lightGate = 9;
    bool lcdClock = false;
    bool eightRowLayout = false;
    bool roundedSideSegments = false;
    int notchX = 10;
    int notchY = 30;
    bool sleepTimeCheck = false;
    bool lcdScreenTab = false;
    bool noLightTab = false;
    int sideDefaultEffect = -1;
    bool factoryResetButton = false;
    bool twinKeys = false;
    int onboardWidth = 700;
    int onboardHeight = 210;
    bool onboardFn1Key = false;
    bool shortLayoutMenu = false;
    bool onboardKeyConfig = false;
    bool fixedEscapeKey = false;
    QList<int> unpickableKeys;
    bool extraKeyFace = false;
    QString customLightReplaces; // empty: none
    QString customLightOwn;
    bool rawFirmwareImage = false;
};

using Rule = std::function<void(Expected &)>;

// The rules, each with the models it names.
QMap<QString, Expected> expectedModels()
{
    QMap<QString, Expected> out;
    auto apply = [&](const QStringList &models, const Rule &rule) {
        for (const QString &m : models) {
            Expected &e = out[m];
            e.kind = ModelKind::Keyboard;
            rule(e);
        }
    };

    // Transport: a keyboard frame of 11 reports, so the gate takes 10.
    apply({"DadrovRGB", "DustelRGB", "DurmetRGB", "BavrinRGB", "DaskelRGB", "DolvenRGB",
           "DortunRGB", "DulpinBTRGB", "DunwelBTRGB", "DudrovBTRGB", "DuraskBTRGB", "DambryBTRGB"},
          [](Expected &e) { e.lightGate = 10; });

    // Keyboards whose LCD clock the program keeps set.
    apply({"BudrovBTRGB", "BannikBTRGB"}, [](Expected &e) { e.lcdClock = true; });
    // Device page: the sleep-time check, the third (LCD) tab, the hidden
    // light tab, the side effect of a new profile, the factory reset button.
    apply({"BuraskBTRGB", "BunwelBTRGB"}, [](Expected &e) { e.sleepTimeCheck = true; });
    apply({"DaglinBTRGB", "BudrovBTRGB", "BannikBTRGB"}, [](Expected &e) { e.lcdScreenTab = true; });
    apply({"Dondor", "Dombry"}, [](Expected &e) { e.noLightTab = true; });
    apply({"DaskelRGB", "DolvenRGB"}, [](Expected &e) { e.sideDefaultEffect = 1; });
    apply({"BolvenRGB"}, [](Expected &e) { e.sideDefaultEffect = 0; });
    apply({"DavoskUKRGB"}, [](Expected &e) { e.sideDefaultEffect = 4; });
    apply({"BalsarRGB"}, [](Expected &e) { e.factoryResetButton = true; });
    // Key assignments: the model whose keys 5 and 44 have twins.
    apply({"BalvenRGB"}, [](Expected &e) { e.twinKeys = true; });

    // Side LEDs of a software light frame.
    apply({"DadrovRGB"}, [](Expected &e) { e.sideLeds = 49; });
    apply({"DustelRGB", "DurmetRGB", "DulpinBTRGB", "DunwelBTRGB", "DudrovBTRGB", "DuraskBTRGB"},
          [](Expected &e) { e.sideLeds = 45; });
    apply({"BavrinRGB", "DambryBTRGB"}, [](Expected &e) { e.sideLeds = 41; });
    apply({"DaskelRGB", "DolvenRGB", "DortunRGB"}, [](Expected &e) { e.sideLeds = 50; });

    // Side strips of full-colour side Wave.
    auto strip = [&](const LightColor *colors, const QStringList &models) {
        apply(models, [colors](Expected &e) { e.sideStrip = colors; });
    };
    strip(sideWaveMap8, {"BoglinRGB", "BulvenUKRGB", "BonwelJPRGB", "BolpinRGB", "BoraskUKRGB", "BodrovJPRGB"});
    strip(sideWaveMap14A, {"DastelRGB", "DarmetRGB"});
    strip(sideWaveMap14B, {"DannikRGB", "BolsarUKRGB", "BondorUKRGB", "BonnikRGB"});
    strip(sideWaveMap16, {"BostelRGB", "BovrinUKRGB"});
    strip(sideWaveMap41, {"BavrinRGB"});
    strip(sideWaveMap33A, {"BulpinRGB", "DambryBTRGB"});
    strip(sideWaveMap33B, {"DavrinUKRGB", "DartunRGB", "DortunRGB", "BormetRGB"});
    strip(sideWaveMap33C, {"DalvenRGB"});
    strip(sideWaveMap27, {"DalsarRGB", "DaraskBTRGB", "DalpinBTRGB", "BastelBTRGB", "BulsarRGB"});
    strip(sideWaveMap49, {"DadrovRGB"});
    strip(sideWaveMap6, {"Doskel", "DonnikRGB"});
    strip(sideWaveMap45A, {"DustelRGB", "DurmetRGB"});
    strip(sideWaveMap45B, {"DulpinBTRGB", "DunwelBTRGB", "DuraskBTRGB"});

    // Side-light groups of the side effects.
    const QList<QStringList> groups = {
        {"DastelRGB", "DarmetRGB"},
        {"DannikRGB", "BolsarUKRGB", "BondorUKRGB", "BonnikRGB"},
        {"DavrinUKRGB", "DartunRGB", "BormetRGB"},
        {"DortunRGB"},
        {"DadrovRGB"},
        {"DustelRGB", "DurmetRGB"},
        {"BavrinRGB"},
        {"BostelRGB", "BovrinUKRGB"},
        {"BulpinRGB", "DambryBTRGB"},
        {"BoglinRGB", "BulvenUKRGB", "BonwelJPRGB", "BolpinRGB", "BoraskUKRGB", "BodrovJPRGB"},
        {"Doskel", "DonnikRGB"},
        {"DalsarRGB", "DaraskBTRGB", "DalpinBTRGB", "BastelBTRGB"},
        {"DulpinBTRGB", "DunwelBTRGB", "DuraskBTRGB"},
        {"DalvenRGB"},
        {"BulsarRGB"},
    };
    for (int g = 0; g < groups.size(); ++g)
        apply(groups[g], [g](Expected &e) { e.sideGroup = g + 1; });

    // Side LEDs that take part in the side Collision.
    apply({"DaraskBTRGB", "DalpinBTRGB", "BastelBTRGB"}, [](Expected &e) { e.collisionSpan = 26; });
    apply({"DulpinBTRGB", "DunwelBTRGB", "DudrovBTRGB", "DuraskBTRGB"},
          [](Expected &e) { e.collisionSpan = 45; });

    // Musical Rhythm and the keypads of layout 21.
    apply({"BalsarRGB"}, [](Expected &e) {
        e.musicBars = 7;
        e.layoutId = 34;
    });
    apply({"BulpinRGB"}, [](Expected &e) {
        e.musicBars = 22;
        e.layoutId = 21;
        e.layout21Slot = KeyMapL21Bulpin;
    });
    apply({"DambryBTRGB"}, [](Expected &e) {
        e.musicBars = 22;
        e.layoutId = 21;
        e.layout21Slot = KeyMapL21Dambry;
    });

    // The shipped device list, and a key count that picks a file of its own.
    apply({"BalmunRGB"}, [](Expected &e) {
        e.keyCount = 87;
        e.layoutId = 31;
    });
    apply({"BormetRGB"}, [](Expected &e) {
        e.keyCount = 99;
        e.layoutId = 31;
    });
    apply({"BudrovBTRGB"}, [](Expected &e) { e.keyCount = 82; });

    // Key-layout files: the 8-row family, the side segments with rounded
    // ends, and the notch of the L-shaped Enter key.
    apply({"BolvenRGB", "BaraskRGB", "BanwelRGB"}, [](Expected &e) { e.eightRowLayout = true; });
    apply({"BoglinRGB", "BonwelJPRGB", "BulvenUKRGB", "BolpinRGB", "BoraskUKRGB", "BodrovJPRGB"},
          [](Expected &e) { e.roundedSideSegments = true; });
    auto notch = [&](int x, int y, const QStringList &models) {
        apply(models, [x, y](Expected &e) {
            e.notchX = x;
            e.notchY = y;
        });
    };
    notch(9, 23, {"BostelRGB", "BovrinUKRGB", "BolsarUKRGB", "DovellUKRGB", "HalvenUKRGB", "BonwelJPRGB",
                  "BulvenUKRGB", "BoraskUKRGB", "BodrovJPRGB"});
    notch(10, 28, {"BunnikUKRGB", "BuvrinJPRGB"});
    notch(8, 22, {"BondorUKRGB", "BombryUKRGB"});
    notch(8, 26, {"BothelUKRGB"});
    notch(8, 23, {"BaskelUKRGB"});
    notch(7, 23, {"DavoskUKRGB"});

    // On-board editing: the key view's size, the model with the fixed FN1
    // and Esc items, the short layout menu, the on-board key-config page.
    auto onboardSize = [&](int width, int height, const QStringList &models) {
        apply(models, [width, height](Expected &e) {
            e.onboardWidth = width;
            e.onboardHeight = height;
        });
    };
    onboardSize(571, 210, {"DavellRGB", "BovellRGB", "BavrinRGB", "BoskelRGB", "DolvenRGB", "BumbryRGB",
                           "BathelRGB", "BambryRGB", "BandorRGB", "DothelRGB", "BuvoskRGB", "DoraskRGB",
                           "BarmetRGB", "DoglinRGB", "DanwelRGB", "DulmunRGB", "ButhelRGB", "BuglinRGB",
                           "BortunBTRGB", "BuraskBTRGB", "BulmunRGB", "BalmunRGB", "BolpinRGB", "BoraskUKRGB",
                           "BaskelUKRGB", "BodrovJPRGB"});
    onboardSize(549, 210, {"BurtunRGB"});
    onboardSize(678, 241, {"DavoskUKRGB"});
    onboardSize(594, 210, {"DaskelRGB", "DolpinRGB", "DuvrinRGB", "DandorRGB", "DolmunRGB", "BadrovRGB"});
    onboardSize(521, 210, {"DortunRGB", "DunwelBTRGB", "DuvoskRGB", "DuraskBTRGB", "BuskelRGB", "BundorRGB",
                           "DulpinBTRGB", "DudrovBTRGB", "BolvenRGB", "DaraskBTRGB", "DalpinBTRGB", "BastelBTRGB",
                           "BuvellBTRGB", "BudrovBTRGB"});
    onboardSize(678, 230, {"DulvenRGB", "BalpinUKRGB"});
    onboardSize(661, 235, {"BalvenRGB"});
    onboardSize(587, 210, {"DonwelRGB", "DuthelRGB", "DolsarRGB", "BustelRGB", "Doskel", "DunnikRGB", "Dormet",
                           "DostelRGB", "DodrovRGB", "DumbryRGB", "DulsarRGB", "DundorRGB", "DonnikRGB"});
    onboardSize(580, 210, {"BunnikUKRGB", "BuvrinJPRGB", "DurtunRGB", "DuskelRGB", "DuvellRGB", "DuglinRGB"});
    onboardSize(245, 210, {"BalsarRGB"});
    onboardSize(145, 210, {"BulpinRGB", "DambryBTRGB"});
    onboardSize(553, 208, {"BannikBTRGB"});
    apply({"BalsarRGB"}, [](Expected &e) { e.onboardFn1Key = true; });
    apply({"BalsarRGB", "BulpinRGB"}, [](Expected &e) { e.shortLayoutMenu = true; });
    apply({"BurmetBTRGB"}, [](Expected &e) { e.onboardKeyConfig = true; });

    // The key view: the keypad whose Esc keeps its function and whose keys
    // 38 and 39 cannot be picked; the 8-row model whose extra key shows its
    // face while keys are edited.
    apply({"BalsarRGB"}, [](Expected &e) {
        e.fixedEscapeKey = true;
        e.unpickableKeys = {38, 39};
    });
    apply({"BolvenRGB"}, [](Expected &e) { e.extraKeyFace = true; });

    // Per-key light defaults of their own, in place of their key count's.
    auto customLight = [&](const QString &replaces, const QString &own, const QStringList &models) {
        apply(models, [replaces, own](Expected &e) {
            e.customLightReplaces = replaces;
            e.customLightOwn = own;
        });
    };
    customLight("84", "BalpinUKRGB", {"BalpinUKRGB"});
    customLight("68", "68_01", {"BadrovRGB"});
    customLight("68", "67_01", {"BalvenRGB"});
    customLight("82", "80", {"BuvellBTRGB", "BudrovBTRGB"});

    // Firmware images in raw bytes rather than Intel hex.
    apply({"DandorRGB"}, [](Expected &e) { e.rawFirmwareImage = true; });

    // Mice: only their kind differs from the defaults.
    for (const char *m : {"MalvenRGB", "Bavosk"})
        out[QString::fromLatin1(m)].kind = ModelKind::Mouse;
    return out;
}

} // namespace

class TestModelTraits : public QObject
{
    Q_OBJECT

private slots:
    void traitsFollowTheRules_data();
    void traitsFollowTheRules();
    void everyEntryIsFoundByItsName();
    void sideGroupsMatchTheirStrips();
    void generatedFileIsCurrent();
};

void TestModelTraits::traitsFollowTheRules_data()
{
    QTest::addColumn<QString>("model");

    // Every model a rule names, every model of the table (one no rule names
    // fails here), and names that must fall to the defaults.
    QStringList models = expectedModels().keys();
    for (int i = 0; i < modelTraitsCount; ++i)
        models.append(QString::fromLatin1(modelTraitsTable[i].model));
    models += {"", "Dongle", "daskelrgb", "DaskelRGB ", "BudrovBT", "ZzzRGB", "AaaRGB"};
    models.removeDuplicates();
    for (const QString &m : models)
        QTest::newRow(m.isEmpty() ? "(empty)" : qPrintable(m)) << m;
}

void TestModelTraits::traitsFollowTheRules()
{
    QFETCH(QString, model);
    const Expected e = expectedModels().value(model);
    const ModelTraits &t = modelTraits(model);

    QCOMPARE(int(t.kind), int(e.kind));
    QCOMPARE(t.keyCount, e.keyCount);
    QCOMPARE(t.layoutId, e.layoutId);
    QCOMPARE(t.sideGroup, e.sideGroup);
    QCOMPARE(t.sideLeds, e.sideLeds);
    QCOMPARE(t.collisionSpan, e.collisionSpan);
    QCOMPARE(t.musicBars, e.musicBars);
    QCOMPARE(t.lightGate, e.lightGate);
    QCOMPARE(t.lcdClock, e.lcdClock);
    QCOMPARE(t.sleepTimeCheck, e.sleepTimeCheck);
    QCOMPARE(t.lcdScreenTab, e.lcdScreenTab);
    QCOMPARE(t.noLightTab, e.noLightTab);
    QCOMPARE(t.sideDefaultEffect, e.sideDefaultEffect);
    QCOMPARE(t.factoryResetButton, e.factoryResetButton);
    QCOMPARE(t.twinKeys, e.twinKeys);
    QCOMPARE(t.eightRowLayout, e.eightRowLayout);
    QCOMPARE(t.roundedSideSegments, e.roundedSideSegments);
    QCOMPARE(t.enterNotch.x, e.notchX);
    QCOMPARE(t.enterNotch.y, e.notchY);
    QCOMPARE(t.onboardViewSize.width, e.onboardWidth);
    QCOMPARE(t.onboardViewSize.height, e.onboardHeight);
    QCOMPARE(t.onboardFn1Key, e.onboardFn1Key);
    QCOMPARE(t.shortLayoutMenu, e.shortLayoutMenu);
    QCOMPARE(t.onboardKeyConfig, e.onboardKeyConfig);
    QCOMPARE(t.fixedEscapeKey, e.fixedEscapeKey);
    QList<int> unpickable;
    for (int key : t.unpickableKeys.keys) {
        if (key)
            unpickable.append(key);
    }
    QCOMPARE(unpickable, e.unpickableKeys);
    for (int key : {0, 4, 38, 39, 41, 251})
        QCOMPARE(t.unpickableKeys.contains(key), e.unpickableKeys.contains(key) && key != 0);
    QCOMPARE(t.extraKeyFace, e.extraKeyFace);
    QCOMPARE(QString::fromLatin1(t.customLightFile.replaces), e.customLightReplaces);
    QCOMPARE(QString::fromLatin1(t.customLightFile.own), e.customLightOwn);
    QCOMPARE(t.rawFirmwareImage, e.rawFirmwareImage);
    QCOMPARE(&modelTraits(QLatin1String(model.toLatin1())), &t);

    // The functions that ask the table.
    QCOMPARE(MainHidInterFace::lightGateSize(0, model), e.lightGate);
    QCOMPARE(MainHidInterFace::lightGateSize(1, model), 0);
    QCOMPARE(sideLightLedCount(model), e.sideLeds);
    QCOMPARE(musicBarCount(model, 11), e.musicBars ? e.musicBars : 11);
    QCOMPARE(lightKeyMapSlot(21, model), e.layout21Slot);
    QCOMPARE(lightKeyMapSlot(104, model), int(KeyMapDefault));
    QCOMPARE(sideWaveMapForModel(model).colors, e.sideStrip);

    // The engine resolves the traits with its model.
    LightEngineState state;
    setEngineModel(state, model);
    QCOMPARE(state.traits, &t);
    initMusicBars(state, 104, 11, 30.0, 930.0);
    QCOMPARE(state.bars.size(), e.musicBars ? e.musicBars : 11);
}

void TestModelTraits::everyEntryIsFoundByItsName()
{
    // The lookup is a binary search: an entry out of order would be missed.
    QVERIFY(modelTraitsCount > 0);
    for (int i = 0; i < modelTraitsCount; ++i) {
        const ModelTraits &entry = modelTraitsTable[i];
        QCOMPARE(&modelTraits(QString::fromLatin1(entry.model)), &entry);
        QCOMPARE(&modelTraits(QLatin1String(entry.model)), &entry);
        QVERIFY(entry.kind != ModelKind::Unknown);
        QVERIFY(entry.sideWaveStrip >= -1 && entry.sideWaveStrip < SideWaveMapCount);
        QVERIFY(entry.layout21KeyMap >= -1 && entry.layout21KeyMap < KeyMapSlotCount);
        // The side reports of a frame fit, and the gate takes all of a frame
        // but its last report.
        QVERIFY(entry.sideLeds > 0 && entry.sideLeds <= LightSideCount);
        const int sideReports = (entry.sideLeds + LightLedsPerReport - 1) / LightLedsPerReport;
        QCOMPARE(entry.lightGate + 1, 8 + sideReports);
    }
    QCOMPARE(&modelTraits(QString()), &defaultModelTraits);
}

void TestModelTraits::sideGroupsMatchTheirStrips()
{
    // A model of a side-light group has a plain Wave row and a strip of as
    // many colours (S15 borrows S12's shorter strip); its split lies within
    // the 60 side LEDs. Groups past 15 have no row.
    for (int i = 0; i < modelTraitsCount; ++i) {
        const ModelTraits &entry = modelTraitsTable[i];
        if (entry.sideGroup == 0)
            continue;
        const SideWaveRow wave = sideWaveRow(entry.sideGroup);
        QVERIFY2(wave.count > 0 && wave.count <= LightSideCount, entry.model);
        QVERIFY2(wave.split > 0 && wave.split < LightSideCount, entry.model);
        const LightColorList strip = sideWaveMapForModel(entry);
        QCOMPARE(strip.count, entry.sideGroup == 15 ? 27 : wave.count);
        QVERIFY2(entry.collisionSpan > 0 && entry.collisionSpan <= LightSideCount, entry.model);
    }
    QCOMPARE(sideWaveRow(0).count, 0);
    QCOMPARE(sideWaveRow(16).count, 0);
    QCOMPARE(sideWaveRow(-1).count, 0);
}

void TestModelTraits::generatedFileIsCurrent()
{
    // modeltraitsdata.cpp must be what the generator makes of the data file;
    // an edit of either alone fails here.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 not found");
    QProcess check;
    check.start(python, {QStringLiteral(MODEL_TRAITS_GENERATOR), QStringLiteral("--check")});
    QVERIFY(check.waitForFinished(30000));
    QVERIFY2(check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0,
             check.readAllStandardError().constData());
}

QTEST_GUILESS_MAIN(TestModelTraits)
#include "test_modeltraits.moc"
