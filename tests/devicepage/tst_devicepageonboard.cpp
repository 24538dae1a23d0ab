// On-board editing on the device page against a virtual keyboard: entering
// and leaving, the on-board files, configurations, presets, clean layer and
// the key view.
#include "arrowwidget.h"
#include "cbnotice.h"
#include "custombutton.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dkeypage.h"
#include "donboardpage.h"
#include "devicepagerig.h"
#include "hidtestsupport.h"
#include "mainhidinterface.h"
#include "softkeyboardbutcustom.h"
#include "ui_ddevicepage.h"
#include "xmlinterface.h"

#include <QDir>
#include <cstring>
#include <QFile>
#include <QtTest>

using namespace hidtest;

namespace {

using Rig = DevicePageRig;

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
        rig.page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
        VirtualHidDevice *kb = rig.scope.bus->addDevice(keyboardWithSerial(model, 36));
        rig.page.updateHidDeviceList({recordOf(kb, model.toLatin1().constData(), 0)});
        if (!testsupport::waitUntil([&rig] {
                return !rig.page.m_profileXmlPath.isEmpty() && rig.page.m_currentHid
                       && rig.page.m_currentHid->isLoopRunning();
            }))
            QTest::qFail("the page did not open the device", __FILE__, __LINE__);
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

    void init() { QVERIFY(DevicePageRig::freshUserConfigDir()); }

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
        for (const QString &model : {QStringLiteral("BalmunRGB"), QStringLiteral("BormetRGB")}) {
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

    void modeSwitchShowsDefaultPage_data()
    {
        QTest::addColumn<bool>("entering");
        QTest::newRow("APP mode to on-board editing") << true;
        QTest::newRow("on-board editing to APP mode") << false;
    }

    // A page open when the mode changes (here the macro page, fed with a
    // key) does not stay: the default page is shown and selected, and every
    // key page holds the new mode's file and mode and no key, so nothing is
    // saved into the other mode's file.
    void modeSwitchShowsDefaultPage()
    {
        QFETCH(bool, entering);
        Rig rig;
        loadKeyboard(rig, QStringLiteral("BalmunRGB"));
        DDevicePage &page = rig.page;
        if (entering) {
            page.onKeyboardClicked(4, QStringLiteral("A"));
        } else {
            page.onCurIndexChangedSelMode(1);
            page.onboardPage()->getKeyButtonMap().value(4)->click();
        }
        page.onCurIndexChanged_Key(1); // Macro
        QCOMPARE(page.ui->stackedWidget_Customize->currentWidget(), page.ui->page_Macro);
        QCOMPARE(page.keyPageOfFunction(1)->currentKeyDec(), 4);

        page.onCurIndexChangedSelMode(entering ? 1 : 0);
        QCOMPARE(page.onboardMode(), entering ? 1 : 0);
        QCOMPARE(page.ui->stackedWidget_Customize->currentWidget(), page.ui->page_Default);
        QVERIFY(page.ui->toolButton_Default->isSelected());
        QVERIFY(!page.ui->toolButton_Macro->isSelected());
        const QString target = entering ? page.onboardLayerPath(0) : page.m_profileXmlPath;
        for (int id = 0; id <= 11; ++id) {
            const DKeyPage *keyPage = page.keyPageOfFunction(id);
            QCOMPARE(QString::fromLocal8Bit(keyPage->targetXmlPath()), target);
            QCOMPARE(keyPage->currentKeyDec(), -1);
        }
        for (int id : {0, 1, 2, 3, 6, 7})
            QCOMPARE(page.keyPageOfFunction(id)->onboardMode(), entering ? 1 : 0);
    }

    void operationsForgetThePickedKey_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("configuration switch") << 0;
        QTest::newRow("fast config") << 1;
        QTest::newRow("clean layer") << 2;
    }

    // A configuration switch, a fast config and a clean layer redraw the
    // view: the key picked before is no longer shown picked, and "Set FN1"
    // asks for a key.
    void operationsForgetThePickedKey()
    {
        QFETCH(int, operation);
        Rig rig;
        loadKeyboard(rig, QStringLiteral("BalmunRGB"));
        DDevicePage &page = rig.page;
        page.onCurIndexChangedSelMode(1);
        page.onProfileCreateNew(); // NewConfig2, to switch back from
        SoftKeyboardButCustom *key = page.onboardPage()->getKeyButtonMap().value(4);
        QVERIFY(key);
        key->click();
        QCOMPARE(page.onboardPage()->selectedKeyButton(), key);
        switch (operation) {
        case 0: page.onOnboardProfileComboxCurrentIndexChanged(QStringLiteral("NewConfig1")); break;
        case 1: QVERIFY(page.applyFastConfig(2)); break;
        default:
            rig.answer = false;
            page.onConfigCleanLayer();
            break;
        }
        QVERIFY(!page.onboardPage()->selectedKeyButton());
        page.on_pushButton_Fn1Key_clicked();
        QCOMPARE(notice(page), pageText("Please select one Key first!"));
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

    // Refusals and their messages: no on-board support, one configuration
    // left, an empty name, nothing chosen, an import without configurations.
    void refusals()
    {
        Rig rig;
        loadKeyboard(rig, QStringLiteral("BalmunRGB"));
        DDevicePage &page = rig.page;
        page.m_isSupportOnboard = false;
        page.onCurIndexChangedSelMode(1);
        QCOMPARE(notice(page), pageText("The device is not support On-board"));
        QVERIFY(page.ui->pushButton_AppMode->isChecked());
        QCOMPARE(page.onboardMode(), 0);
        QCOMPARE(page.m_currentHid->getDriverMode(), true);

        page.m_isSupportOnboard = true;
        page.onCurIndexChangedSelMode(1);
        page.onProfileDelete();
        QCOMPARE(notice(page), pageText("Need keep at least one config"));
        page.onProfileModifyName();
        page.ui->lineEdit_OnboardModifyProfileName->clear();
        page.on_pushButton_OnboardSave_clicked();
        QCOMPARE(notice(page), pageText("Config name can't be empty"));
        QCOMPARE(page.ui->stackedWidget_Onboard->currentWidget(), page.ui->page_OnboardModifyName);
        page.on_pushButton_OnboardCancel_clicked();
        page.onProfileExport();
        QCOMPARE(notice(page), pageText("Please select save directory first"));
        page.onProfileImport();
        QCOMPARE(notice(page), pageText("Please select import file first"));

        QTemporaryDir dir;
        rig.file = dir.filePath(QStringLiteral("empty.xml"));
        rig.store.createXmlFile(rig.file);
        page.onProfileImport();
        QCOMPARE(notice(page), pageText("Import profile failed"));
        QCOMPARE(page.onboardConfigs().size(), 1);
    }

    // A list naming a configuration it does not hold selects the first,
    // written back; a taken "NewConfig" name gets the next free number.
    void listIndexAndFreeNames()
    {
        Rig rig;
        loadKeyboard(rig, QStringLiteral("BalmunRGB"));
        DDevicePage &page = rig.page;
        page.onCurIndexChangedSelMode(1);
        page.ui->lineEdit_OnboardModifyProfileName->setText(QStringLiteral("NewConfig2"));
        page.on_pushButton_OnboardSave_clicked();
        page.onProfileCreateNew();
        QCOMPARE(page.onboardConfigIndex(), 2);
        QCOMPARE(page.onboardConfigName(), QStringLiteral("NewConfig3"));

        page.onCurIndexChangedSelMode(0);
        rig.store.setProfileIndex(page.onboardListPath(), 9);
        page.onCurIndexChangedSelMode(1);
        QCOMPARE(page.onboardConfigIndex(), 1);
        QCOMPARE(rig.store.getProfileIndex(page.onboardListPath()), 1);
        QCOMPARE(page.ui->comboBox_OnboardProfile->currentText(), QStringLiteral("NewConfig2"));
    }

    // Every device load puts the transport back in driver mode: a keyboard
    // left in on-board editing does not stay on its own table.
    void loadRestoresDriverMode()
    {
        Rig rig;
        VirtualHidDevice *kb = loadKeyboard(rig, QStringLiteral("BalmunRGB"));
        DDevicePage &page = rig.page;
        page.onCurIndexChangedSelMode(1);
        QCOMPARE(page.m_currentHid->getDriverMode(), false);
        page.onInitLoadHid(QStringLiteral("BalmunRGB"), 0);
        QCOMPARE(page.m_currentHid->getDriverMode(), true);
        QCOMPARE(page.onboardMode(), 0);
        page.m_currentHid->onShakeHandsRuning();
        QVERIFY(testsupport::waitUntil([kb] { return kb->onboardMode() == 0; }));
    }

    // A model with the fixed FN1 and Esc items: cleaning a layer puts them
    // into both layers, and the other layer, which has them, keeps one each.
    void oneItemPerKey()
    {
        Rig rig;
        loadKeyboard(rig, QStringLiteral("BalmunRGB"));
        DDevicePage &page = rig.page;
        page.onCurIndexChangedSelMode(1);
        std::strcpy(page.m_currentHidInfo.hidName, "BalsarRGB");
        const QByteArray idx = QByteArray::number(page.onboardConfigIndex());
        rig.store.addCustomKeyInfo(page.onboardLayerPath(1), idx, "251", "FN1", "0", "1", "1", "-20");
        rig.store.addCustomKeyInfo(page.onboardLayerPath(1), idx, "41", "Esc", "0", "1", "1", "41");
        rig.answer = true;
        page.onConfigCleanLayer();
        QCOMPARE(rig.asked.last(), pageText("Do you want to keep the FN key setting?"));
        for (int layer : {0, 1}) {
            QStringList codes;
            rig.store.getCustomKeyCodeList(page.onboardLayerPath(layer), idx, codes);
            QCOMPARE(codes.count(QStringLiteral("251")), 1);
            QCOMPARE(codes.count(QStringLiteral("41")), 1);
        }
        rig.answer = false;
        page.onConfigCleanLayer();
        QStringList codes;
        rig.store.getCustomKeyCodeList(page.onboardLayerPath(0), idx, codes);
        QCOMPARE(codes, QStringList{QStringLiteral("41")});
    }

    // The hover card goes with the view.
    void hoverCardGoesWithTheView()
    {
        auto *view = new DOnboardPage;
        view->setDeviceModel(QStringLiteral("BalmunRGB"), 0);
        emit view->getKeyButtonMap().value(4)->sigCustomButMouseEnter();
        QPointer<ArrowWidget> bubble = view->hoverBubble();
        QVERIFY(bubble);
        delete view;
        QVERIFY(!bubble);
    }

    // A keyboard without the FN preset keeps its FN layer's default Fn item;
    // a layer number out of range captions nothing; one bubble at a time.
    void fnCatchUpCaptionsAndBubbles()
    {
        Rig rig;
        loadKeyboard(rig, QStringLiteral("BalmunRGB"));
        DDevicePage &page = rig.page;
        page.onCurIndexChangedSelMode(1);
        QVERIFY(page.ui->pushButton_FN->isHidden());
        QCOMPARE(keyValue(rig, 2, "-10"), QStringLiteral("-10"));
        QVERIFY(!page.onboardPage()->getKeyButtonMap().value(4)->getAssignedCaption().isEmpty());
        QCOMPARE(page.onboardPage()->getKeyButtonMap().value(36)->text(), QStringLiteral("7&&"));

        page.onCurIndexChangedOn_board(3);
        page.m_onboardLayer = 3;
        page.resetOnboardKeyView();
        for (SoftKeyboardButCustom *button : page.onboardPage()->getKeyButtonList())
            QVERIFY(button->getAssignedCaption().isEmpty());

        page.on_pushButton_OnboardMoreOperate_clicked();
        QPointer<ArrowWidget> first = page.popupBubble();
        page.on_pushButton_OnboardConfigMoreOperate_clicked();
        QTRY_VERIFY(!first);
        QPointer<ArrowWidget> menu = page.popupBubble();
        page.showOnboardExplain();
        QTRY_VERIFY(!menu);
        QVERIFY(page.popupBubble()->isVisible());
    }

private:
    static QString pageText(const char *text) { return DDevicePage::tr(text); }
};

QTEST_MAIN(TestDevicePageOnboard)
#include "tst_devicepageonboard.moc"
