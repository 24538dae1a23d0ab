// The light panel's OK as the device page's save question uses it, against a
// real profile file, and the key-function page's logo caption after a
// language change.

#include "colorwheeltool.h"
#include "dkeyconfigfunctionpage.h"
#include "scratch.h"
#include "xmlinterface.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// Prefixes every text of the key-function page's translation context.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "DKeyConfigFunctionPage") == 0)
            return QStringLiteral("T:") + QString::fromUtf8(sourceText);
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// A profile file with profile 1 and its default light zones.
struct ProfileFixture
{
    testsupport::ScratchDir dir{QStringLiteral("lightpanel")};
    xmlInterface store;
    QString path = dir.path() + QStringLiteral("/qarvixProFile.xml");

    ProfileFixture()
    {
        store.createXmlFile(path);
        store.addConfig(path, "1", "Default", "", "", 1);
    }
};

} // namespace

class TestLightPanel : public QObject
{
    Q_OBJECT

private slots:
    void saveWithoutSelectedEffectDoesNothing()
    {
        ProfileFixture profile;
        ColorWheelTool panel;
        panel.setProfile(profile.path, &profile.store, 1);
        QSignalSpy success(&panel, &ColorWheelTool::sigSetLightEffectSuccessful);
        QSignalSpy keyboard(&panel, &ColorWheelTool::sigSendSetKeyboardColorData);
        panel.saveLightEffect();
        QCOMPARE(success.count(), 0);
        QCOMPARE(keyboard.count(), 0);
        QCOMPARE(profile.store.getLightUsingIndex(profile.path, "1", 0), 2);
    }

    // OK after a zone's effect was selected: the send request of the device
    // kind and zone, the effect made the zone's one in use, the item kept in
    // the profile with the values it was loaded with, then success.
    void saveAppliesSelectedEffect_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("request");
        QTest::newRow("keyboard backlight") << 0 << 0 << "keyboard";
        QTest::newRow("keyboard side light") << 0 << 1 << "side";
        QTest::newRow("mouse logo") << 1 << 2 << "mouse";
    }
    void saveAppliesSelectedEffect()
    {
        QFETCH(int, deviceType);
        QFETCH(int, zone);
        QFETCH(QString, request);
        ProfileFixture profile;
        colorInfoData stored;
        stored.ledKeyboardOrSide = zone;
        stored.ledType = 5;
        stored.ledBrightness = 3;
        stored.ledModeG = 200;
        profile.store.addLightItem(profile.path, "1", stored);

        ColorWheelTool panel;
        panel.setDeviceType(deviceType);
        panel.setProfile(profile.path, &profile.store, 1);
        panel.setLedSelMode(zone, 5, 0);
        QCOMPARE(panel.getColorInfoData().ledBrightness, 3);
        QCOMPARE(panel.getColorInfoData().ledModeG, 200);

        QStringList order;
        connect(&panel, &ColorWheelTool::sigSendSetKeyboardColorData, this, [&] { order << "keyboard"; });
        connect(&panel, &ColorWheelTool::sigSendSetSideColorData, this, [&] { order << "side"; });
        connect(&panel, &ColorWheelTool::sigSendSetMouseColorData, this,
                [&](int sentZone) { order << QStringLiteral("mouse") + QString::number(sentZone); });
        connect(&panel, &ColorWheelTool::sigSetLightEffectSuccessful, this, [&] { order << "success"; });
        panel.saveLightEffect();

        const QString expectedRequest = request == QLatin1String("mouse") ? request + QString::number(zone) : request;
        QCOMPARE(order, (QStringList{expectedRequest, QStringLiteral("success")}));
        QCOMPARE(profile.store.getLightUsingIndex(profile.path, "1", zone), 5);
        colorInfoData after;
        QVERIFY(profile.store.getLightItem(profile.path, "1", zone, 5, after));
        QCOMPARE(after.ledBrightness, 3);
        QCOMPARE(after.ledModeG, 200);
    }

    // An effect the profile holds no item for yet is added by OK.
    void saveAddsMissingItem()
    {
        ProfileFixture profile;
        ColorWheelTool panel;
        panel.setProfile(profile.path, &profile.store, 1);
        panel.setLedSelMode(0, 7, 0);
        QSignalSpy success(&panel, &ColorWheelTool::sigSetLightEffectSuccessful);
        panel.saveLightEffect();
        QCOMPARE(success.count(), 1);
        QVERIFY(profile.store.hasLightItem(profile.path, "1", 0, 7));
        QCOMPARE(profile.store.getLightUsingIndex(profile.path, "1", 0), 7);
    }

    void logoCaptionFollowsLanguage()
    {
        DKeyConfigFunctionPage page;
        auto *logo = page.findChild<QRadioButton *>(QStringLiteral("radioButton_LogoAllLight"));
        QVERIFY(logo);
        QCOMPARE(logo->text(), QStringLiteral("Logo Overall light"));

        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        page.updataAllUI();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(logo->text(), QStringLiteral("Logo T:Overall light"));
    }
};

QTEST_MAIN(TestLightPanel)
#include "tst_lightpanel.moc"
