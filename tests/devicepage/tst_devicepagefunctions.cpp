// Key functions end to end on the device page with the real key pages and
// virtual devices: a key given a macro through the macro page plays it in
// driver mode in each play mode, a multimedia key sends its consumer code,
// and the knob mode reaches the keyboard as report 0x14, from the knob page
// and from the dialog of the layout's special key.

#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicekeyboardlink.h"
#include "ddevicepage.h"
#include "dmacrocmdpage.h"
#include "dmultimediapage.h"
#include "drotatemodeselpage.h"
#include "dsetingspecialkeymodedia.h"
#include "hidtestsupport.h"
#include "mainhidinterface.h"
#include "textnumber.h"
#include "virtualinputreports.h"
#include "waiting.h"
#include "xmlinterface.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace hidtest;
namespace vr = virtualreports;

namespace {

QString userConfigDir()
{
    return DDataManager::getInstance()->getUserConfigDir();
}

void click(QWidget *page, const char *name)
{
    auto *button = page->findChild<QAbstractButton *>(QLatin1String(name));
    if (!button)
        qFatal("no button %s", name);
    button->click();
}

// The key the macro of the tests types: Z.
constexpr int kMacroUsage = 0x1D;

} // namespace

class TestDevicePageFunctions : public QObject
{
    Q_OBJECT

    // A virtual bus, the store, a macro library and the page on them.
    struct Rig
    {
        BusScope scope;
        xmlInterface store;
        DDevicePage page;
        QString macroPath;
        Rig()
        {
            macroPath = userConfigDir() + QStringLiteral("/qarvixMacro.xml");
            store.createXmlFile(macroPath);
            page.setMacroStore(macroPath.toUtf8().constData(), &store);
        }
    };

    static VirtualHidDevice *loadKeyboard(Rig &rig)
    {
        rig.page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs;
        VirtualHidDevice *kb = rig.scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 31));
        const hidStructInfo info = recordOf(kb, "BalmunRGB", 0);
        if (!rig.page.updateHidDeviceList({info}))
            rig.page.hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
        const bool open = testsupport::waitUntil([&rig] {
            return !rig.page.m_profileXmlPath.isEmpty() && rig.page.m_currentHid
                   && rig.page.m_currentHid->isLoopRunning();
        });
        return open ? kb : nullptr;
    }

    // A macro that presses and releases Z, 10 ms apart.
    static void addTypingMacro(Rig &rig, const char *index)
    {
        rig.store.addMacro(rig.macroPath, index, "Z");
        QList<MacroStepInfo> steps;
        for (int i = 0; i < 2; ++i) {
            MacroStepInfo step;
            setFixedText(step.mark, QByteArray::number(i + 1).constData());
            setFixedText(step.delay, "10");
            setFixedText(step.type, "key");
            setFixedText(step.keyCode, QByteArray::number(kMacroUsage).constData());
            setFixedText(step.operateExplain, i ? "up" : "down");
            steps << step;
        }
        rig.store.addMacroItems(rig.macroPath, steps, index);
    }

    // How often the keyboard was told to press Z.
    static int macroPresses(VirtualHidDevice *kb)
    {
        int n = 0;
        for (const VirtualRecord &r : kb->recordsOf(0x04))
            if (r.report.mid(6, 8).contains(char(kMacroUsage)))
                ++n;
        return n;
    }
    // The count of presses once every macro of the keyboard has ended and
    // what the macros sent has reached it; -1 when that does not come.
    static int pressesAfterTheMacros(Rig &rig, VirtualHidDevice *kb)
    {
        DDevicePage &page = rig.page;
        if (!testsupport::waitUntil(
                [&page] { return page.m_currentLink && page.m_currentLink->liveMacroThreadCount() == 0; }))
            return -1;
        if (!waitUntilQueuedArrived(page.getCurrentHidInterface(), kb))
            return -1;
        return macroPresses(kb);
    }

private slots:
    void initTestCase()
    {
        DDataManager::getInstance()->loadThemeColors(0);
        setSupportedList();
    }

    void init()
    {
        QDir(userConfigDir()).removeRecursively();
        QVERIFY(QDir().mkpath(userConfigDir()));
    }

    // The macro page assigns the macro; a press of the key plays it as the
    // play mode says.
    void aMacroKeyPlaysInEachMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("once") << "radioButton_playOne";
        QTest::newRow("three times") << "radioButton_playMany";
        QTest::newRow("on and off") << "radioButton_playKeyPressRelStop";
        QTest::newRow("while held") << "radioButton_playWhellKeyPress";
    }
    void aMacroKeyPlaysInEachMode()
    {
        QFETCH(QString, mode);
        Rig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        QVERIFY(kb);
        addTypingMacro(rig, "3");
        rig.page.onKeyboardClicked(4, QStringLiteral("A"));
        rig.page.onCurIndexChanged_Key(1);
        DMacroCmdPage *macroPage = rig.page.m_macroCmdPage;
        QCOMPARE(macroPage->findChild<QComboBox *>(QStringLiteral("comboBox_Macro"))->currentText(),
                 QStringLiteral("Z"));
        click(macroPage, mode.toLatin1().constData());
        if (mode == QLatin1String("radioButton_playMany"))
            macroPage->findChild<QLineEdit *>(QStringLiteral("lineEdit_playMany"))->setText(QStringLiteral("3"));
        click(macroPage, "pushButton_OK");
        QCOMPARE(rig.page.m_notice->text(), QStringLiteral("Operate successful"));

        auto press = [kb] { kb->injectInput(vr::keyState(0, {0x04})); };
        auto release = [kb] { kb->injectInput(vr::keyState(0, {})); };
        // Each mode sees the macro play Z before it waits for the macros to
        // end: until the press is handled there is none to wait for.
        int played = -1;
        if (mode == QLatin1String("radioButton_playOne")) {
            press();
            release();
            QVERIFY(testsupport::waitUntil([kb] { return macroPresses(kb) >= 1; }));
            played = pressesAfterTheMacros(rig, kb);
            QCOMPARE(played, 1);
        } else if (mode == QLatin1String("radioButton_playMany")) {
            press();
            release();
            QVERIFY(testsupport::waitUntil([kb] { return macroPresses(kb) >= 3; }));
            played = pressesAfterTheMacros(rig, kb);
            QCOMPARE(played, 3);
        } else if (mode == QLatin1String("radioButton_playKeyPressRelStop")) {
            press();
            release();
            QVERIFY(testsupport::waitUntil([kb] { return macroPresses(kb) >= 3; }));
            press();
            release();
            played = pressesAfterTheMacros(rig, kb);
            QVERIFY(played >= 3);
        } else {
            press();
            QVERIFY(testsupport::waitUntil([kb] { return macroPresses(kb) >= 3; }));
            release();
            played = pressesAfterTheMacros(rig, kb);
            QVERIFY(played >= 3);
        }
        // Nothing plays on.
        QTest::qWait(500);
        QCOMPARE(macroPresses(kb), played);
        // Z is let go in the end.
        QCOMPARE(kb->recordsOf(0x04).last().report.mid(6, 8).count(char(kMacroUsage)), 0);
    }

    // A key given "Volume Up" on the multimedia page sends the consumer
    // code while it is held.
    void aMultimediaKeySendsItsConsumerCode()
    {
        Rig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        QVERIFY(kb);
        rig.page.onKeyboardClicked(4, QStringLiteral("A"));
        rig.page.onCurIndexChanged_Key(6);
        click(rig.page.m_multimediaPage, "radioButton_volAdd");
        click(rig.page.m_multimediaPage, "pushButton_OK");

        const int before = kb->countOf(0x06);
        kb->injectInput(vr::keyState(0, {0x04}));
        QVERIFY(waitForCmd(kb, 0x06, before + 1));
        QByteArray sent = kb->recordsOf(0x06).last().report;
        sent[0] = 1;
        QCOMPARE(sent, vr::consumerState(0x01));
        kb->injectInput(vr::keyState(0, {}));
        QVERIFY(waitForCmd(kb, 0x06, before + 2));
        sent = kb->recordsOf(0x06).last().report;
        sent[0] = 1;
        QCOMPARE(sent, vr::consumerState(0));
    }

    // The knob page and the special key's dialog both send the mode to the
    // keyboard as 0x14 with the mode in byte 13.
    void theKnobModeReachesTheKeyboard()
    {
        Rig rig;
        VirtualHidDevice *kb = loadKeyboard(rig);
        QVERIFY(kb);
        auto knobModes = [kb] {
            QList<int> modes;
            for (const VirtualRecord &r : kb->recordsOf(0x14))
                if (r.report.at(2) == 0 && r.report.at(5) == 1)
                    modes << r.report.at(13);
            return modes;
        };
        const QList<int> before = knobModes();

        rig.page.onKeyboardClicked(253, QStringLiteral("Knob"));
        rig.page.onCurIndexChanged_Key(11);
        click(rig.page.m_rotateModeSelPage, "radioButton_RotateBrightness");
        click(rig.page.m_rotateModeSelPage, "pushButton_OK");
        QVERIFY(testsupport::waitUntil([&] { return knobModes().size() == before.size() + 1; }));
        QCOMPARE(knobModes().last(), 2);

        rig.page.onKeyboardClicked_Special(8889, QStringLiteral("Fn"));
        QPointer<DSetingSpecialKeyModeDia> dialog = rig.page.findChild<DSetingSpecialKeyModeDia *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        click(dialog, "pushButton_Submit");
        QVERIFY(testsupport::waitUntil([&] { return knobModes().size() == before.size() + 2; }));
        QCOMPARE(knobModes().last(), 1);
        QCOMPARE(rig.page.m_notice->text(), QStringLiteral("Operate successful"));
        click(dialog, "pushButton_Close");
        QTRY_VERIFY(dialog.isNull());
    }
};

QTEST_MAIN(TestDevicePageFunctions)
#include "tst_devicepagefunctions.moc"
