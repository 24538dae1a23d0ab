// The key pages of the knob, the mouse functions, the multimedia keys and
// the macros, and the knob-mode dialog, on a real profile file: what each
// option stores and what a stored value shows (hidden options included),
// the twin keys where the pages store them and where not, the on-board
// saves, the macro copies of the bound macros, and the knob report on a
// virtual keyboard.

#include "dmacrocmdpage.h"
#include "dmousekeypage.h"
#include "dmultimediapage.h"
#include "drotatemodeselpage.h"
#include "dsetingspecialkeymodedia.h"
#include "hidtestsupport.h"
#include "mainhidinterface.h"
#include "scratch.h"
#include "textnumber.h"
#include "waiting.h"
#include "xmlinterface.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "keypagetests.h"

using namespace hidtest;

namespace {

using keypagetest::itemsOf;

template<class T = QRadioButton>
T *child(QWidget &page, const char *name)
{
    return keypagetest::namedChild<T>(page, QLatin1String(name));
}

void click(QWidget &page, const char *name)
{
    keypagetest::clickNamed(page, QLatin1String(name));
}

// The name of the checked radio button of a page (empty when none).
QString checkedOption(QWidget &page)
{
    for (QRadioButton *b : page.findChildren<QRadioButton *>())
        if (b->isChecked())
            return b->objectName();
    return QString();
}

// The signals a page sent, in order.
struct SignalLog
{
    QStringList log;
    explicit SignalLog(DKeyPage &page)
    {
        QObject::connect(&page, &DKeyPage::sigShoudUpdateKeyboard, &page,
                         [this](int key) { log << QStringLiteral("update %1").arg(key); });
        QObject::connect(&page, &DKeyPage::sigCustomKeyInfoSaveSuccessful, &page,
                         [this] { log << QStringLiteral("saved"); });
    }
};

// A virtual keyboard opened through a transport of the given model name.
struct OpenKeyboard
{
    BusScope scope;
    VirtualHidDevice *kb = nullptr;
    MainHidInterFace hid;
    explicit OpenKeyboard(const QString &model) : hid(1, model)
    {
        kb = scope.bus->addDevice(VirtualDeviceScenario::keyboard());
        if (hid.openHid(kb->vendorPath()) == 0)
            hid.start();
    }
    ~OpenKeyboard()
    {
        hid.closeHid();
        hid.wait(10000);
    }
    // The knob reports the keyboard got: 0x14, sub-command 0.
    QList<QByteArray> knobReports() const
    {
        QList<QByteArray> out;
        for (const VirtualRecord &r : kb->recordsOf(0x14))
            if (r.report.size() > 2 && r.report[2] == 0)
                out << r.report;
        return out;
    }
};

} // namespace

class TestKeyFunctionPages : public QObject
{
    Q_OBJECT

    testsupport::ScratchDir m_dir{QStringLiteral("keyfunctions")};
    QString m_profile;
    QString m_macros;
    xmlInterface m_xml;

    void feed(DKeyPage &page, MainHidInterFace *hid, int keyDec, const QString &target = QString())
    {
        page.setHidAndXmlInterface(hid, &m_xml);
        page.setCurrentKey(keyDec, QStringLiteral("K"));
        page.setXmlPaths(m_macros.toLocal8Bit().constData(),
                         (target.isEmpty() ? m_profile : target).toLocal8Bit().constData());
        page.setProfileIndex(1);
    }
    void store(int keyDec, const char *type, const char *value, const char *repeat = "1", const char *mode = "1")
    {
        m_xml.addCustomKeyInfo(m_profile, "1", QByteArray::number(keyDec), "K", type, repeat, mode, value);
    }
    void addMacro(const char *index, const char *name, int steps)
    {
        m_xml.addMacro(m_macros, index, name);
        QList<MacroStepInfo> list;
        for (int i = 0; i < steps; ++i) {
            MacroStepInfo step;
            setFixedText(step.mark, QByteArray::number(i + 1).constData());
            setFixedText(step.delay, "10");
            setFixedText(step.type, "key");
            setFixedText(step.keyCode, "4");
            setFixedText(step.operateExplain, i % 2 ? "up" : "down");
            list << step;
        }
        m_xml.addMacroItems(m_macros, list, index);
    }
    // The copies in the configuration's bindMacro: "index:name:steps".
    QStringList copiesOf(const QString &path, const QStringList &indexes)
    {
        QStringList out;
        for (const QString &index : indexes) {
            QList<MacroStepInfo> steps;
            m_xml.getBindMacroItems(path, "1", index.toUtf8(), steps);
            const QString text = QFile::exists(path) ? readAll(path) : QString();
            if (text.contains(QStringLiteral("index=\"%1\" name=\"Macro%1\"").arg(index)))
                out << QStringLiteral("%1:%2").arg(index).arg(steps.size());
        }
        return out;
    }
    static QString readAll(const QString &path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
    int copyCount(const QString &path) { return readAll(path).count(QStringLiteral("name=\"Macro")); }

private slots:
    void init()
    {
        m_profile = m_dir.filePath(QStringLiteral("profile.xml"));
        m_macros = m_dir.filePath(QStringLiteral("macros.xml"));
        QFile::remove(m_macros);
        QVERIFY(keypagetest::copyKeyboardProfile(m_profile));
        m_xml.createXmlFile(m_macros);
    }

    // ---- Knob ----------------------------------------------------------------

    // OK stores one item and queues one knob report per press, with the
    // mode in byte 13; on the model with twin keys the knob's key has no twin.
    void knobPageStoresOnceAndSendsTheMode_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("ordinary model") << "BalmunRGB";
        QTest::newRow("model with twin keys") << "BalvenRGB";
    }
    void knobPageStoresOnceAndSendsTheMode()
    {
        QFETCH(QString, model);
        OpenKeyboard kb(model);
        QVERIFY(kb.hid.isLoopRunning());
        DRotateModeSelPage page;
        SignalLog signalLog(page);
        feed(page, &kb.hid, 5);
        page.loadCustomKeyInfo();
        QCOMPARE(checkedOption(page), QStringLiteral("radioButton_RotateVoice"));
        click(page, "radioButton_RotateBrightness");
        click(page, "pushButton_OK");
        click(page, "pushButton_OK");
        QCOMPARE(itemsOf(m_xml, m_profile), QStringList({"5:11:1:1:2"}));
        QCOMPARE(signalLog.log, QStringList({"update 5", "saved", "update 5", "saved"}));
        QVERIFY(testsupport::waitUntil([&] { return kb.knobReports().size() >= 2; }));
        const QByteArray expected = report({1, 0x14, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2});
        for (QByteArray r : kb.knobReports()) {
            r[0] = 1;
            QCOMPARE(r, expected);
        }

        // Shown again when the page opens for the key.
        click(page, "radioButton_RotateVoice");
        page.loadCustomKeyInfo();
        QCOMPARE(checkedOption(page), QStringLiteral("radioButton_RotateBrightness"));
    }

    // The dialog reports each Submit and stays open; closing it deletes it
    // and reports nothing.
    void knobDialogReportsEachSubmitAndStaysOpen()
    {
        QPointer<DSetingSpecialKeyModeDia> dialog = new DSetingSpecialKeyModeDia;
        QSignalSpy spy(dialog.data(), &DSetingSpecialKeyModeDia::sigModeSelection);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        click(*dialog, "pushButton_Submit");
        click(*dialog, "radioButton_Brightness");
        click(*dialog, "pushButton_Submit");
        click(*dialog, "radioButton_Voice");
        click(*dialog, "pushButton_Submit");
        QCOMPARE(spy.size(), 3);
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
        QCOMPARE(spy.at(1).at(0).toInt(), 2);
        QCOMPARE(spy.at(2).at(0).toInt(), 1);
        QVERIFY(dialog->isVisible());
        click(*dialog, "pushButton_Close");
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(spy.size(), 3);
    }

    // ---- Mouse functions -----------------------------------------------------

    // Each code has its button: a stored code checks it (the sniper key's
    // too, hidden on a keyboard), and OK stores the checked button's code.
    void mouseCodesBothWays_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("button");
        const char *names[8] = {"radioButton_mouseLeft",      "radioButton_mouseCenter", "radioButton_mouseRight",
                                "radioButton_mouseWheelUp",   "radioButton_mouseWheelDown", "radioButton_Going",
                                "radioButton_Return",         "radioButton_SniperKey"};
        for (int code = 0; code < 8; ++code)
            QTest::newRow(names[code]) << code << QString::fromLatin1(names[code]);
    }
    void mouseCodesBothWays()
    {
        QFETCH(int, code);
        QFETCH(QString, button);
        store(4, "4", QByteArray::number(code).constData());
        DMouseKeyPage page;
        feed(page, nullptr, 4);
        page.loadCustomKeyInfo();
        page.setHidType(0);
        QCOMPARE(checkedOption(page), button);
        click(page, "pushButton_OK");
        QCOMPARE(itemsOf(m_xml, m_profile), QStringList({QStringLiteral("4:4:1:1:%1").arg(code)}));

        // Clicking the button stores its code.
        DMouseKeyPage fresh;
        feed(fresh, nullptr, 6);
        fresh.loadCustomKeyInfo();
        fresh.setHidType(1);
        QVERIFY(child(fresh, button.toLatin1().constData())->isVisibleTo(&fresh));
        click(fresh, button.toLatin1().constData());
        click(fresh, "pushButton_OK");
        QVERIFY(itemsOf(m_xml, m_profile).contains(QStringLiteral("6:4:1:1:%1").arg(code)));
    }

    // A key without a mouse function opens on the left button; the sniper
    // key is offered for mice only.
    void mousePageDefaultsAndSniperKey()
    {
        store(4, "3", "6");
        DMouseKeyPage page;
        feed(page, nullptr, 4);
        click(page, "radioButton_mouseRight");
        page.loadCustomKeyInfo();
        QCOMPARE(checkedOption(page), QStringLiteral("radioButton_mouseLeft"));
        page.setHidType(0);
        QVERIFY(!child(page, "radioButton_SniperKey")->isVisibleTo(&page));
        page.setHidType(1);
        QVERIFY(child(page, "radioButton_SniperKey")->isVisibleTo(&page));
    }

    // ---- Multimedia ------------------------------------------------------

    void multimediaCodesBothWays_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("typeThreeOnly");
        const char *names[16] = {"radioButton_volAdd",     "radioButton_volLower",   "radioButton_mute",
                                 "radioButton_playOrPause", "radioButton_next",      "radioButton_previous",
                                 "radioButton_videoStop",  nullptr,                  "radioButton_Player",
                                 "radioButton_Calculator", "radioButton_Computer",   "radioButton_Browser",
                                 "radioButton_Email",      "radioButton_ScreenBrightnessAdd",
                                 "radioButton_ScreenBrightnessLess", "radioButton_wwwSearch"};
        for (int code = 0; code < 16; ++code)
            if (names[code])
                QTest::newRow(names[code]) << code << QString::fromLatin1(names[code]) << (code >= 13);
    }
    void multimediaCodesBothWays()
    {
        QFETCH(int, code);
        QFETCH(QString, button);
        QFETCH(bool, typeThreeOnly);
        // Stored on a keyboard of another type: the hidden button is checked
        // and OK keeps the code.
        store(4, "3", QByteArray::number(code).constData());
        DMultimediaPage page;
        page.setHidDeviceType(1);
        feed(page, nullptr, 4);
        page.loadCustomKeyInfo();
        QCOMPARE(checkedOption(page), button);
        QCOMPARE(child(page, button.toLatin1().constData())->isVisibleTo(&page), !typeThreeOnly);
        click(page, "pushButton_OK");
        QCOMPARE(itemsOf(m_xml, m_profile), QStringList({QStringLiteral("4:3:1:1:%1").arg(code)}));

        DMultimediaPage fresh;
        fresh.setHidDeviceType(3);
        feed(fresh, nullptr, 6);
        fresh.loadCustomKeyInfo();
        QVERIFY(child(fresh, button.toLatin1().constData())->isVisibleTo(&fresh));
        click(fresh, button.toLatin1().constData());
        click(fresh, "pushButton_OK");
        QVERIFY(itemsOf(m_xml, m_profile).contains(QStringLiteral("6:3:1:1:%1").arg(code)));
    }

    // A record of another function, and the code that names no function,
    // open on Play/Pause.
    void multimediaDefaults_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("no record") << QByteArray() << QByteArray();
        QTest::newRow("another function") << QByteArray("4") << QByteArray("2");
        QTest::newRow("code 7") << QByteArray("3") << QByteArray("7");
        QTest::newRow("code 16") << QByteArray("3") << QByteArray("16");
    }
    void multimediaDefaults()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, value);
        if (!type.isEmpty())
            store(4, type.constData(), value.constData());
        DMultimediaPage page;
        feed(page, nullptr, 4);
        click(page, "radioButton_mute");
        page.loadCustomKeyInfo();
        QCOMPARE(checkedOption(page), QStringLiteral("radioButton_playOrPause"));
    }

    // ---- Twin keys and on-board saves of the mouse and multimedia pages ----

    void twinKeysAndOnboardClicks_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("stored");
        QTest::newRow("mouse") << "mouse" << "radioButton_mouseWheelUp" << "4:1:1:3";
        QTest::newRow("multimedia") << "multimedia" << "radioButton_mute" << "3:1:1:2";
    }
    void twinKeysAndOnboardClicks()
    {
        QFETCH(QString, page);
        QFETCH(QString, option);
        QFETCH(QString, stored);
        QScopedPointer<DKeyPage> p(page == QLatin1String("mouse") ? static_cast<DKeyPage *>(new DMouseKeyPage)
                                                                  : new DMultimediaPage);
        MainHidInterFace twins(1, QStringLiteral("BalvenRGB"));
        SignalLog signalLog(*p);
        feed(*p, &twins, 44);
        p->loadCustomKeyInfo();
        p->setOnboardMode(0);
        click(*p, option.toLatin1().constData());
        QCOMPARE(itemsOf(m_xml, m_profile), QStringList());
        click(*p, "pushButton_OK");
        QCOMPARE(itemsOf(m_xml, m_profile), QStringList({"44:" + stored, "9944:" + stored}));
        QCOMPARE(signalLog.log, QStringList({"update 44", "saved", "update 9944", "saved"}));

        // On a layer every click stores at once; OK and Cancel are hidden.
        const QString layer = m_dir.filePath(QStringLiteral("layer.xml"));
        QFile::remove(layer);
        QVERIFY(QFile::copy(m_profile, layer));
        MainHidInterFace plain(1, QStringLiteral("BalmunRGB"));
        feed(*p, &plain, 7, layer);
        p->loadCustomKeyInfo();
        p->setOnboardMode(1);
        QVERIFY(!child<QFrame>(*p, "frame")->isVisibleTo(p.data()));
        click(*p, option.toLatin1().constData());
        QVERIFY(itemsOf(m_xml, layer).contains("7:" + stored));
    }

    // ---- Macros ----------------------------------------------------------------

    // A key without a record opens on "Play once" with the first macro; what
    // OK stores by play mode (a count only for mode 2, at least 1).
    void macroPlayModes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("stored");
        QTest::newRow("once") << "radioButton_playOne" << "" << "4:1:1:1:3";
        QTest::newRow("twelve times") << "radioButton_playMany" << "12" << "4:1:12:2:3";
        QTest::newRow("count 0") << "radioButton_playMany" << "0" << "4:1:1:2:3";
        QTest::newRow("empty count") << "radioButton_playMany" << "" << "4:1:1:2:3";
        QTest::newRow("on and off") << "radioButton_playKeyPressRelStop" << "12" << "4:1:1:3:3";
        QTest::newRow("while held") << "radioButton_playWhellKeyPress" << "12" << "4:1:1:4:3";
    }
    void macroPlayModes()
    {
        QFETCH(QString, mode);
        QFETCH(QString, count);
        QFETCH(QString, stored);
        addMacro("3", "Three", 2);
        addMacro("5", "Five", 2);
        DMacroCmdPage page;
        feed(page, nullptr, 4);
        page.loadCustomKeyInfo();
        QCOMPARE(checkedOption(page), QStringLiteral("radioButton_playOne"));
        QCOMPARE(child<QComboBox>(page, "comboBox_Macro")->currentText(), QStringLiteral("Three"));
        QVERIFY(!child<QFrame>(page, "frame_5")->isVisibleTo(&page));
        click(page, mode.toLatin1().constData());
        QCOMPARE(child<QFrame>(page, "frame_5")->isVisibleTo(&page), mode == QLatin1String("radioButton_playMany"));
        if (mode == QLatin1String("radioButton_playMany"))
            child<QLineEdit>(page, "lineEdit_playMany")->setText(count);
        click(page, "pushButton_OK");
        QCOMPARE(itemsOf(m_xml, m_profile), QStringList({stored}));
    }

    // A stored macro shows its play mode, count and macro, found by the
    // macro's index when two macros share a name.
    void macroRecordShownByIndex()
    {
        addMacro("3", "Same", 1);
        addMacro("5", "Same", 1);
        store(4, "1", "5", "7", "2");
        DMacroCmdPage page;
        feed(page, nullptr, 4);
        page.loadCustomKeyInfo();
        QCOMPARE(checkedOption(page), QStringLiteral("radioButton_playMany"));
        QCOMPARE(child<QLineEdit>(page, "lineEdit_playMany")->text(), QStringLiteral("7"));
        QCOMPARE(child<QComboBox>(page, "comboBox_Macro")->currentIndex(), 1);
        click(page, "pushButton_OK");
        QCOMPARE(itemsOf(m_xml, m_profile), QStringList({"4:1:7:2:5"}));
    }

    // Without a macro in the library OK stores nothing and says nothing.
    void macroPageWithoutMacrosStoresNothing()
    {
        DMacroCmdPage page;
        SignalLog signalLog(page);
        feed(page, nullptr, 4);
        page.loadCustomKeyInfo();
        click(page, "pushButton_OK");
        QCOMPARE(itemsOf(m_xml, m_profile), QStringList());
        QCOMPARE(signalLog.log, QStringList());
        QCOMPARE(copyCount(m_profile), 0);
    }

    // The configuration gets a copy of a macro when its first key there is
    // assigned, and only then; moving a key to another macro adds that
    // macro's copy and leaves the first.
    void macroCopiesForTheFirstUser()
    {
        addMacro("3", "Three", 4);
        addMacro("4", "Four", 2);
        DMacroCmdPage page;
        feed(page, nullptr, 4);
        page.loadCustomKeyInfo();
        click(page, "pushButton_OK");
        QCOMPARE(copiesOf(m_profile, {"3", "4"}), QStringList({"3:4"}));

        // The library's macro changes; the copy of a macro in use stays.
        m_xml.removeMacroItems(m_macros, "3", "up");
        feed(page, nullptr, 6);
        page.loadCustomKeyInfo();
        click(page, "pushButton_OK");
        feed(page, nullptr, 4);
        page.loadCustomKeyInfo();
        click(page, "pushButton_OK");
        QCOMPARE(copiesOf(m_profile, {"3", "4"}), QStringList({"3:4"}));
        QCOMPARE(copyCount(m_profile), 1);

        // Key 4 moves to macro 4.
        child<QComboBox>(page, "comboBox_Macro")->setCurrentIndex(1);
        click(page, "pushButton_OK");
        QCOMPARE(copiesOf(m_profile, {"3", "4"}), QStringList({"3:4", "4:2"}));
        QCOMPARE(itemsOf(m_xml, m_profile), QStringList({"6:1:1:1:3", "4:1:1:1:4"}));
    }

    // On a layer every change stores at once, the copy included, into the
    // layer file.
    void macroOnboardSavesEveryChange()
    {
        addMacro("3", "Three", 2);
        addMacro("4", "Four", 2);
        const QString layer = m_dir.filePath(QStringLiteral("layer.xml"));
        QFile::remove(layer);
        QVERIFY(QFile::copy(m_profile, layer));
        DMacroCmdPage page;
        SignalLog signalLog(page);
        feed(page, nullptr, 4, layer);
        page.loadCustomKeyInfo();
        page.setOnboardMode(1);
        QVERIFY(!child<QFrame>(page, "frame")->isVisibleTo(&page));
        QCOMPARE(signalLog.log.size(), 0);

        click(page, "radioButton_playMany");
        QCOMPARE(itemsOf(m_xml, layer), QStringList({"4:1:1:2:3"}));
        QTest::keyClick(child<QLineEdit>(page, "lineEdit_playMany"), Qt::Key_End);
        QTest::keyClick(child<QLineEdit>(page, "lineEdit_playMany"), Qt::Key_5);
        QCOMPARE(itemsOf(m_xml, layer), QStringList({"4:1:15:2:3"}));
        child<QComboBox>(page, "comboBox_Macro")->setCurrentIndex(1);
        QCOMPARE(itemsOf(m_xml, layer), QStringList({"4:1:15:2:4"}));
        QCOMPARE(copiesOf(layer, {"3", "4"}), QStringList({"3:2", "4:2"}));
        QCOMPARE(copyCount(m_profile), 0);
        QCOMPARE(signalLog.log.size(), 6);
    }

    // On the model with twin keys the copy is written once, for the first
    // key; the twin finds the macro in use.
    void macroTwinKeysCopyOnce()
    {
        addMacro("3", "Three", 2);
        MainHidInterFace twins(1, QStringLiteral("BalvenRGB"));
        DMacroCmdPage page;
        feed(page, &twins, 5);
        page.loadCustomKeyInfo();
        click(page, "pushButton_OK");
        QCOMPARE(itemsOf(m_xml, m_profile), QStringList({"5:1:1:1:3", "995:1:1:1:3"}));
        QCOMPARE(copyCount(m_profile), 1);
    }
};

QTEST_MAIN(TestKeyFunctionPages)
#include "tst_keyfunctionpages.moc"
