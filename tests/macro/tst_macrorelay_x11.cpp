// Keys of the X display reach the remap page while its key field has the
// focus: the page's own hook object starts the capture, the macro page's
// (built after it) receives the events and relays the HID usage codes.

#include "dchangekeypage.h"
#include "dmacropage.h"
#include "waiting.h"
#include "windowshookinterface.h"
#include "xinjector.h"
#include "xvfbserver.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Kernel input codes.
enum RelayInputCode { kRelayA = 30, kRelayEnter = 28, kRelayKeypadEnter = 96 };

} // namespace

class TestMacroRelayX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void physicalKeysReachTheRemapPage_data();
    void physicalKeysReachTheRemapPage();

private:
    XvfbServer m_xvfb;
    QByteArray m_display;
    XInjector m_inject;
};

void TestMacroRelayX11::initTestCase()
{
    QVERIFY2(m_xvfb.start(QStringLiteral("1024x768x24"), {QStringLiteral("-terminate")}), "cannot start Xvfb");
    m_display = m_xvfb.display().toLatin1();
    QVERIFY(m_inject.open(m_display));
    m_inject.setAutoRepeat(false);
    qputenv("DISPLAY", m_display);
}

void TestMacroRelayX11::cleanupTestCase()
{
    m_inject.close();
    m_xvfb.stop();
}

void TestMacroRelayX11::physicalKeysReachTheRemapPage_data()
{
    QTest::addColumn<int>("inputCode");
    QTest::addColumn<int>("dec");
    QTest::addColumn<QString>("shown");

    QTest::newRow("A") << int(kRelayA) << 4 << QStringLiteral("A");
    QTest::newRow("main Enter") << int(kRelayEnter) << 40 << QStringLiteral("Enter");
    QTest::newRow("keypad Enter") << int(kRelayKeypadEnter) << 88 << QStringLiteral("Num Enter");
}

void TestMacroRelayX11::physicalKeysReachTheRemapPage()
{
    QFETCH(int, inputCode);
    QFETCH(int, dec);
    QFETCH(QString, shown);

    // The main window's order: the device page's key pages, then the macro
    // page. The device page hands key-downs to the focused remap page; a
    // direct connection stands in for it here.
    DChangeKeyPage remap;
    remap.setKeyNameMap({{4, QStringLiteral("A")}, {40, QStringLiteral("Enter")}, {88, QStringLiteral("Num Enter")}});
    DMacroPage macro;
    macro.setPageShowing(false);
    QSignalSpy relayed(&macro, &DMacroPage::sigHookKeyboardRecviveStream);
    connect(&macro, &DMacroPage::sigHookKeyboardRecviveStream, &remap, [&remap](int, int keyCode, int flag) {
        if (flag == 1)
            remap.setCapturedKey(keyCode);
    });

    auto *edit = remap.findChild<QLineEdit *>(QStringLiteral("lineEdit_changForKey"));
    QVERIFY(edit);
    remap.show();
    QApplication::setActiveWindow(&remap);
    remap.setHidAndXmlInterface(nullptr, nullptr); // gives the key field the focus
    QTRY_VERIFY(edit->hasFocus());
    QTRY_VERIFY(WindowsHookInterface::isInstalled());

    m_inject.key(inputCode, true);
    m_inject.key(inputCode, false);
    QTRY_COMPARE(relayed.size(), 2);
    QCOMPARE(relayed.at(0), (QList<QVariant>{0, dec, 1}));
    QCOMPARE(relayed.at(1), (QList<QVariant>{0, dec, 0}));
    QCOMPARE(remap.capturedKey(), dec);
    QCOMPARE(edit->text(), shown);

    // Focus away from the field ends the capture.
    edit->clearFocus();
    QTRY_VERIFY(!WindowsHookInterface::isInstalled());
}

QTEST_MAIN(TestMacroRelayX11)
#include "tst_macrorelay_x11.moc"
