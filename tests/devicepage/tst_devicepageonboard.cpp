// On-board editing on the device page against a virtual keyboard: entering
// and leaving, the on-board files, configurations, presets, clean layer and
// the key view.
#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "donboardpage.h"
#include "hidtestsupport.h"
#include "mainhidinterface.h"
#include "softkeyboardbutcustom.h"
#include "ui_ddevicepage.h"
#include "xmlinterface.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace hidtest;

namespace {

struct Rig
{
    BusScope scope;
    xmlInterface store;
    DDevicePage page;
    QString folder;
    QString file;
    bool answer = true;
    QStringList asked;

    Rig()
    {
        const QString macroPath = DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/qarvixMacro.xml");
        store.createXmlFile(macroPath);
        page.setMacroStore(macroPath.toUtf8().constData(), &store);
        page.setFolderChooser([this](QWidget *, const QString &, const QString &) { return folder; });
        page.setFileChooser([this](QWidget *, const QString &, const QString &, const QString &) { return file; });
        page.setQuestionAsker([this](QWidget *, const QString &, const QString &text) {
            asked << text;
            return answer;
        });
    }
};

QList<int> indexesOf(xmlInterface &store, const QString &path, bool list)
{
    QList<IndexNamePair> pairs;
    if (list)
        store.getMacroList(path, pairs);
    else
        store.getConfigList(path, pairs);
    QList<int> out;
    for (const IndexNamePair &p : qAsConst(pairs))
        out << QByteArray(p.index).toInt();
    return out;
}

} // namespace

class TestDevicePageOnboard : public QObject
{
    Q_OBJECT

    static QString notice(DDevicePage &page) { return page.m_notice->text(); }

    static VirtualHidDevice *loadKeyboard(Rig &rig, const QString &model)
    {
        VirtualHidDevice *kb = rig.scope.bus->addDevice(keyboardWithSerial(model, 36));
        rig.page.updateHidDeviceList({recordOf(kb, model.toLatin1().constData(), 0)});
        testsupport::waitUntil([&rig] {
            return !rig.page.m_profileXmlPath.isEmpty() && rig.page.m_currentHid
                   && rig.page.m_currentHid->isLoopRunning();
        });
        return kb;
    }

    static QString keyValue(Rig &rig, int layer, const char *code)
    {
        CustomKeyInfo info;
        rig.store.getCustomKeyInfo(rig.page.onboardLayerPath(layer), QByteArray::number(rig.page.onboardConfigIndex()),
                                   code, info);
        return QString::fromUtf8(info.Value);
    }

private slots:
    void initTestCase() { DDataManager::getInstance()->loadThemeColors(0); }

    void init()
    {
        const QString dir = DDataManager::getInstance()->getUserConfigDir();
        QDir(dir).removeRecursively();
        QVERIFY(QDir().mkpath(dir));
    }

    void gapIndex_data()
    {
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<int>("next");
        QTest::newRow("none") << QList<int>{} << 1;
        QTest::newRow("1,2,4") << QList<int>{1, 2, 4} << 3;
        QTest::newRow("2,3") << QList<int>{2, 3} << 1;
        QTest::newRow("1,2,3") << QList<int>{1, 2, 3} << 4;
    }
    void gapIndex()
    {
        QFETCH(QList<int>, indexes);
        QFETCH(int, next);
        QCOMPARE(DDevicePage::nextFreeOnboardIndex(indexes), next);
    }

    void viewSizeAndMenus_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("type3Height");
        QTest::addColumn<int>("otherHeight");
        QTest::addColumn<int>("menuType");
        QTest::newRow("BalmunRGB") << "BalmunRGB" << QSize(571, 210) << 210 << 180 << 0;
        QTest::newRow("BalsarRGB") << "BalsarRGB" << QSize(245, 210) << 210 << 110 << 2;
        QTest::newRow("BulpinRGB") << "BulpinRGB" << QSize(145, 210) << 210 << 110 << 2;
        QTest::newRow("unlisted BormetRGB") << "BormetRGB" << QSize(700, 210) << 210 << 180 << 0;
    }
    void viewSizeAndMenus()
    {
        QFETCH(QString, model);
        QFETCH(QSize, size);
        QFETCH(int, type3Height);
        QFETCH(int, otherHeight);
        QFETCH(int, menuType);
        QCOMPARE(DOnboardPage::viewSizeFor(model), size);
        int height = 0;
        QCOMPARE(DDevicePage::onboardLayoutMenuType(model, 3, &height), menuType);
        QCOMPARE(height, type3Height);
        DDevicePage::onboardLayoutMenuType(model, 1, &height);
        QCOMPARE(height, otherHeight);
    }

    // The shipped layouts: every key inside the view, the placeholders kept,
    // the backslash key's caption, fixed keys not pickable.
    void viewFromTheShippedLayout()
    {
        for (const QString model : {QStringLiteral("BalmunRGB"), QStringLiteral("BormetRGB")}) {
            DOnboardPage view;
            view.setDeviceModel(model, 0);
            QCOMPARE(view.size(), DOnboardPage::viewSizeFor(model));
            const auto buttons = view.getKeyButtonList();
            QCOMPARE(buttons.size(), 6 * 22);
            for (SoftKeyboardButCustom *b : buttons) {
                if (b->getKeyDec() == 0)
                    continue;
                QVERIFY2(QRect(QPoint(), view.size()).contains(b->geometry()), qPrintable(b->getKeyCharacter()));
            }
            const auto map = view.getKeyButtonMap();
            QCOMPARE(map.value(49)->getKeyCharacter(), QStringLiteral("\\|"));
            QCOMPARE(map.value(52)->getKeyCharacter(), QStringLiteral("' \""));
            QSignalSpy picked(&view, &DOnboardPage::sigKeyboardClicked);
            map.value(-10)->click();
            QCOMPARE(picked.count(), 0);
            map.value(4)->click();
            QCOMPARE(picked.count(), 1);
            QCOMPARE(view.selectedKeyButton(), map.value(4));
        }
    }

    // A key lacking a field is skipped; the rest are built.
    void incompleteKeySkipped()
    {
        DOnboardPage view;
        view.parseKeyboardInfo(R"({"EveryKeyInfo_Row01":[{"PosX":1,"PosY":1,"Width":9,"Height":9,"Dec":4,
            "Character":"A"},{"PosX":1,"PosY":1,"Width":9,"Dec":5,"Character":"B"}]})");
        QCOMPARE(view.getKeyButtonList().size(), 1);
    }

    // First entry: the four files, NewConfig1, the QWERTY preset in Default,
    // the FN preset, no toast; driver mode and the device follow both ways;
    // a second entry creates nothing.
    void enterAndLeave()
    {
        Rig rig;
        VirtualHidDevice *kb = loadKeyboard(rig, QStringLiteral("BormetRGB"));
        DDevicePage &page = rig.page;
        QCOMPARE(page.m_currentHid->getDriverMode(), true);
        page.onCurIndexChangedSelMode(1);
        QCOMPARE(page.onboardMode(), 1);
        QCOMPARE(page.m_currentHid->getDriverMode(), false);
        for (int layer = 0; layer < 3; ++layer)
            QVERIFY(QFileInfo(page.onboardLayerPath(layer)).isFile());
        QCOMPARE(page.onboardConfigs(), (QMap<int, QString>{{1, QStringLiteral("NewConfig1")}}));
        QCOMPARE(keyValue(rig, 0, "4"), QStringLiteral("4"));
        QCOMPARE(keyValue(rig, 0, "-10"), QStringLiteral("-10"));
        QCOMPARE(keyValue(rig, 2, "58"), QStringLiteral("8"));
        QVERIFY(notice(page).isEmpty());
        QVERIFY(page.isOnboardInteractive());
        QCOMPARE(page.onboardPage()->getKeyButtonMap().value(4)->getAssignedCaption().isEmpty(), false);
        page.m_currentHid->onShakeHandsRuning();
        QVERIFY(testsupport::waitUntil([kb] { return kb->onboardMode() == 1; }));

        page.onCurIndexChangedSelMode(0);
        QCOMPARE(page.onboardMode(), 0);
        QCOMPARE(page.m_currentHid->getDriverMode(), true);
        QVERIFY(!page.onboardPage());
        page.m_currentHid->onShakeHandsRuning();
        QVERIFY(testsupport::waitUntil([kb] { return kb->onboardMode() == 0; }));

        const QByteArray before = QFile(page.onboardListPath()).exists() ? QByteArray("x") : QByteArray();
        QVERIFY(!before.isEmpty());
        page.onCurIndexChangedSelMode(1);
        QCOMPARE(page.onboardConfigs().size(), 1);
        QCOMPARE(page.onboardLayer(), 0);
    }

    // Create, rename (a used name refused), delete picks the first name,
    // export writes a fresh three-layer file, import gets one index above all.
    void configurations()
    {
        Rig rig;
        loadKeyboard(rig, QStringLiteral("BalmunRGB"));
        DDevicePage &page = rig.page;
        page.onCurIndexChangedSelMode(1);
        page.onProfileCreateNew();
        QCOMPARE(page.onboardConfigIndex(), 2);
        QCOMPARE(page.onboardConfigName(), QStringLiteral("NewConfig2"));
        QCOMPARE(notice(page), pageText("Create new config successful"));

        page.ui->lineEdit_OnboardModifyProfileName->setText(QStringLiteral("NewConfig1"));
        page.on_pushButton_OnboardSave_clicked();
        QCOMPARE(page.onboardConfigName(), QStringLiteral("NewConfig2"));
        page.ui->lineEdit_OnboardModifyProfileName->setText(QStringLiteral("Alpha"));
        page.on_pushButton_OnboardSave_clicked();
        QCOMPARE(page.onboardConfigs().value(2), QStringLiteral("Alpha"));

        QTemporaryDir out;
        rig.folder = out.path();
        page.onProfileExport();
        page.onProfileExport(); // replaces, asked first
        QCOMPARE(rig.asked.size(), 1);
        const QString exported = out.filePath(QStringLiteral("Alpha.xml"));
        QCOMPARE(indexesOf(rig.store, exported, false), (QList<int>{1, 2, 3}));

        // A layer holding a higher index than the list: the import goes above it.
        rig.store.addConfig(page.onboardLayerPath(1), "7", "Profile7", "", "", 0);
        rig.file = exported;
        page.onProfileImport();
        QVERIFY(page.onboardConfigs().contains(8));
        for (int layer = 0; layer < 3; ++layer)
            QVERIFY(indexesOf(rig.store, page.onboardLayerPath(layer), false).contains(8));

        page.onProfileDelete(); // deletes Alpha (2): the first name in order is NewConfig1
        QCOMPARE(page.onboardConfigName(), QStringLiteral("NewConfig1"));
        QVERIFY(!page.onboardConfigs().contains(2));
    }

    // A missing preset changes nothing and says so; a preset clears FN1 keys
    // of the other layers; clean layer keeps or drops the FN1 key.
    void presetsAndCleanLayer()
    {
        Rig rig;
        loadKeyboard(rig, QStringLiteral("BalmunRGB"));
        DDevicePage &page = rig.page;
        page.onCurIndexChangedSelMode(1);
        const QByteArray idx = QByteArray::number(page.onboardConfigIndex());
        page.applyFastConfig(100); // BalmunRGB has no FN preset
        QCOMPARE(keyValue(rig, 0, "4"), QStringLiteral("4"));
        QCOMPARE(notice(page), pageText("Fast config failed"));

        page.applyFastConfig(2);
        QCOMPARE(keyValue(rig, 0, "226"), QStringLiteral("227"));
        page.applyFastConfig(3);
        QCOMPARE(keyValue(rig, 0, "20"), QStringLiteral("52"));

        // An FN1 key on layer FN1 (key 57): a preset on Default clears it
        // from the other layers, so that no layer keeps a stale FN1 key.
        rig.store.addCustomKeyInfo(page.onboardLayerPath(1), idx, "57", "Caps", "0", "1", "1", "-20");
        rig.store.addCustomKeyInfo(page.onboardLayerPath(2), idx, "57", "Caps", "0", "1", "1", "-20");
        page.applyFastConfig(1);
        QCOMPARE(keyValue(rig, 0, "57"), QStringLiteral("57"));
        QVERIFY(!rig.store.hasCustomKeyInfo(page.onboardLayerPath(1), idx, "57"));
        QVERIFY(!rig.store.hasCustomKeyInfo(page.onboardLayerPath(2), idx, "57"));
        rig.store.addCustomKeyInfo(page.onboardLayerPath(1), idx, "57", "Caps", "0", "1", "1", "-20");

        rig.answer = true;
        page.onConfigCleanLayer();
        QCOMPARE(keyValue(rig, 0, "57"), QStringLiteral("-20"));
        QVERIFY(!rig.store.hasCustomKeyInfo(page.onboardLayerPath(0), idx, "4"));
        QStringList codes;
        rig.store.getCustomKeyCodeList(page.onboardLayerPath(0), idx, codes);
        QCOMPARE(codes.count(QStringLiteral("-10")), 1);

        rig.answer = false;
        page.onConfigCleanLayer();
        QVERIFY(!rig.store.hasCustomKeyInfo(page.onboardLayerPath(1), idx, "57"));
        QVERIFY(!rig.store.hasCustomKeyInfo(page.onboardLayerPath(0), idx, "57"));
        QCOMPARE(rig.asked.size(), 2);
    }

    // A lost layer file is made again, with the defaults, on the next entry.
    void missingLayerFileMadeAgain()
    {
        Rig rig;
        loadKeyboard(rig, QStringLiteral("BalmunRGB"));
        DDevicePage &page = rig.page;
        page.onCurIndexChangedSelMode(1);
        page.onCurIndexChangedSelMode(0);
        QVERIFY(QFile::remove(page.onboardLayerPath(1)));
        page.onCurIndexChangedSelMode(1);
        QCOMPARE(keyValue(rig, 1, "-10"), QStringLiteral("-10"));
    }

private:
    static QString pageText(const char *text) { return DDevicePage::tr(text); }
};

QTEST_MAIN(TestDevicePageOnboard)
#include "tst_devicepageonboard.moc"
