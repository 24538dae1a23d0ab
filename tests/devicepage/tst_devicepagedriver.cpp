// End to end in driver mode: a key of the virtual keyboard is given its
// function through the device page and the real key pages (remap, reset,
// combination, hot key, text, launch program), then pressed on the device;
// the test checks what the keyboard is told to send and what the program
// does on the computer (the clipboard and the program runner are replaced).

#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dchangekeypage.h"
#include "dhotkeypage.h"
#include "dkeycombinationpage.h"
#include "dkeywithapppage.h"
#include "dkeywithtextpage.h"
#include "dresetdefaultpage.h"
#include "hidtestsupport.h"
#include "keyfunctionplatform.h"
#include "mainhidinterface.h"
#include "virtualinputreports.h"
#include "waiting.h"
#include "xmlinterface.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

using namespace hidtest;
namespace vr = virtualreports;

namespace {

// Records what the key functions would do on the computer.
class RecordingPlatform : public KeyFunctionPlatform
{
public:
    QStringList opened;
    QStringList clipboard;
    bool openPath(const QString &path) override
    {
        opened.append(path);
        return true;
    }
    bool setClipboardText(const QString &text) override
    {
        clipboard.append(text);
        return true;
    }
    bool isOwnWindowActive() override { return false; }
};

template<class W>
W *named(QWidget *page, const char *name)
{
    return page->findChild<W *>(QString::fromLatin1(name));
}

void clickOk(QWidget *page)
{
    named<QPushButton>(page, "pushButton_OK")->click();
}

// The virtual bus, the store and a device page with a keyboard loaded.
struct DriverRig
{
    BusScope scope;
    xmlInterface store;
    DDevicePage page;
    VirtualHidDevice *kb = nullptr;

    DriverRig()
    {
        const QString macroPath = DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/qarvixMacro.xml");
        store.createXmlFile(macroPath);
        page.setMacroStore(macroPath.toUtf8().constData(), &store);
        giveAnswerTime();
        kb = scope.bus->addDevice(keyboardWithSerial(QStringLiteral("BalmunRGB"), 31));
        const hidStructInfo info = recordOf(kb, "BalmunRGB", 0);
        if (!page.updateHidDeviceList({info}))
            page.hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
        // Keys pressed before the load is over are not what the tests look at.
        waitLoaded();
    }
    void giveAnswerTime();
    void waitLoaded();
    // Until no more writes arrive.
    void settle()
    {
        for (int seen = -1; kb->records().size() != seen;) {
            seen = kb->records().size();
            QTest::qWait(300);
        }
    }

    // Selects the key and opens the page of the function, as the clicks on
    // the key and on the key-function button do, once the device is open.
    template<class Page>
    Page *open(int keyDec, const QString &name, int function)
    {
        auto *keyPage = page.findChild<Page *>();
        if (!keyPage)
            return nullptr;
        testsupport::waitUntil([&] { return !page.currentHidPath().isEmpty(); });
        const bool ready = testsupport::waitUntil([&] {
            page.onKeyboardClicked(keyDec, name);
            page.onCurIndexChanged_Key(function);
            if (keyPage->currentKeyDec() == keyDec && keyPage->targetXmlPath()[0] && keyPage->hidInterface()
                && keyPage->hidInterface()->isLoopRunning())
                return true;
            QTest::qWait(50);
            return false;
        });
        return ready ? keyPage : nullptr;
    }

    // Presses and releases a key on the keyboard; the six-key report the
    // program sent for the press.
    QByteArray press(int usage)
    {
        settle();
        const int before = kb->countOf(0x04);
        kb->injectInput(vr::keyState(0, {usage}));
        if (!waitForCmd(kb, 0x04, before + 1))
            return QByteArray();
        // The last key report before the release: an echo of an earlier
        // key-state report may come first.
        settle();
        const QByteArray sent = kb->recordsOf(0x04).last().report;
        kb->injectInput(vr::keyState(0, {}));
        waitForCmd(kb, 0x04, before + 2);
        return sent;
    }
};

// A key-name map for the capture pages when the soft keyboard has none.
void ensureKeyNames(DKeyPage *page)
{
    page->setKeyNameMap({{4, QStringLiteral("A")}, {5, QStringLiteral("B")}, {0xE0, QStringLiteral("Ctrl")}});
}

} // namespace

class TestDevicePageDriver : public QObject
{
    Q_OBJECT

    RecordingPlatform m_platform;

public:
    static bool keyboardLoaded(const DDevicePage &page) { return page.m_isKeyboardLoadOver; }
    static void giveAnswerTime(DDevicePage &page) { page.m_linkWaitMs = testsupport::kDeviceAnswerWaitMs; }

private slots:
    void initTestCase() { KeyFunctionPlatform::install(&m_platform); }
    // Every test starts without profiles: the keyboard's file would keep
    // the last test's assignments.
    void init()
    {
        const QString dir = DDataManager::getInstance()->getUserConfigDir();
        QDir(dir).removeRecursively();
        QVERIFY(QDir().mkpath(dir));
    }
    void cleanupTestCase() { KeyFunctionPlatform::install(nullptr); }

    // A remap captured through the focus of the key field and a soft-keyboard
    // click; the reset gives the key back.
    void remapAndReset()
    {
        DriverRig rig;
        QCOMPARE(rig.press(0x04), vr::sixKeyOut(0, {0x04}));

        auto *remap = rig.open<DChangeKeyPage>(4, QStringLiteral("A"), 2);
        QVERIFY(remap);
        QLineEdit *edit = named<QLineEdit>(remap, "lineEdit_changForKey");
        QFocusEvent focusIn(QEvent::FocusIn);
        QApplication::sendEvent(edit, &focusIn);
        rig.page.onSoftKeyboardClicked(5, QStringLiteral("B"));
        if (remap->capturedKey() != 5) {
            ensureKeyNames(remap);
            rig.page.onSoftKeyboardClicked(5, QStringLiteral("B"));
        }
        QCOMPARE(remap->capturedKey(), 5);
        clickOk(remap);
        QCOMPARE(rig.press(0x04), vr::sixKeyOut(0, {0x05}));

        auto *reset = rig.open<DResetDefaultPage>(4, QStringLiteral("A"), 0);
        QVERIFY(reset);
        clickOk(reset);
        QCOMPARE(rig.press(0x04), vr::sixKeyOut(0, {0x04}));
    }

    void combination()
    {
        DriverRig rig;
        auto *page = rig.open<DKeyCombinationPage>(4, QStringLiteral("A"), 7);
        QVERIFY(page);
        ensureKeyNames(page);
        page->captureKey(0xE0);
        page->captureKey(5);
        clickOk(page);
        QCOMPARE(rig.press(0x04), vr::sixKeyOut(0x01, {0x05}));
    }

    // "Copy" is left Ctrl with C.
    void hotKey()
    {
        DriverRig rig;
        auto *page = rig.open<DHotKeyPage>(4, QStringLiteral("A"), 9);
        QVERIFY(page);
        named<QRadioButton>(page, "radioButton_Copy")->click();
        clickOk(page);
        QCOMPARE(rig.press(0x04), vr::sixKeyOut(0x01, {0x06}));
    }

    // The text goes whole to the clipboard and the keyboard sends Ctrl+V;
    // 5000 CJK characters are 15,000 bytes in the file.
    void text_data()
    {
        QTest::addColumn<QString>("text");
        QString cjk;
        for (int i = 0; i < 5000; ++i)
            cjk.append(QChar(0x4E00 + (i * 7) % 2000));
        QTest::newRow("short") << QStringLiteral("Grüße, <b>x</b>");
        QTest::newRow("5000 CJK characters") << cjk;
    }
    void text()
    {
        QFETCH(QString, text);
        DriverRig rig;
        auto *page = rig.open<DKeyWithTextPage>(4, QStringLiteral("A"), 4);
        QVERIFY(page);
        named<QTextEdit>(page, "textEdit_keyText")->setPlainText(text);
        clickOk(page);
        m_platform.clipboard.clear();
        QCOMPARE(rig.press(0x04), vr::sixKeyOut(0x01, {0x19}));
        QCOMPARE(m_platform.clipboard.size(), 1);
        QCOMPARE(m_platform.clipboard.first().size(), text.size());
        QVERIFY(m_platform.clipboard.first() == text);
    }

    // The program chosen on the page is started when the key is pressed; the
    // key itself sends nothing.
    void launchProgram()
    {
        DriverRig rig;
        auto *page = rig.open<DKeyWithAppPage>(4, QStringLiteral("A"), 8);
        QVERIFY(page);
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("wérkzeug"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        page->setAppChooser([program](QWidget *, const QString &, const QString &, const QString &) { return program; });
        named<QPushButton>(page, "pushButton_selectAppPath")->click();
        clickOk(page);
        m_platform.opened.clear();
        QCOMPARE(rig.press(0x04), vr::sixKeyOut(0, {}));
        QCOMPARE(m_platform.opened, QStringList{program});
    }
};

void DriverRig::giveAnswerTime()
{
    TestDevicePageDriver::giveAnswerTime(page);
}

void DriverRig::waitLoaded()
{
    testsupport::waitUntil([this] { return TestDevicePageDriver::keyboardLoaded(page); });
}

QTEST_MAIN(TestDevicePageDriver)
#include "tst_devicepagedriver.moc"
