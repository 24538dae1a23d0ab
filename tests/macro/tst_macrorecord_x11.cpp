// A macro recorded from the keys and clicks of its own X display (XTest),
// bound to a key of a virtual keyboard with the macro key page and played
// in driver mode; a step modified with a key captured from the display
// plays the new key at the next press, and reaches a mouse button bound to
// the macro.

#include "cbnotice.h"
#include "dcatchkeyandmouseitem.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dmacrocmdpage.h"
#include "dmacropage.h"
#include "hidtestsupport.h"
#include "keypagetests.h"
#include "macrodevicepages.h"
#include "mainhidinterface.h"
#include "virtualinputreports.h"
#include "waiting.h"
#include "windowshookinterface.h"
#include "xinjector.h"
#include "xmlinterface.h"
#include "xvfbserver.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace hidtest;
using keypagetest::namedChild;
namespace vr = virtualreports;

namespace {

// Kernel input codes.
enum { kInLeftCtrl = 29, kInA = 30, kInB = 48 };

// Steps are 100 ms apart (the default delay); what a loaded machine may add.
constexpr qint64 kStepMs = 100;
constexpr qint64 kLateMs = 1500;
// The player's waits have millisecond resolution.
constexpr qint64 kResolutionNs = 1000000;

struct Played
{
    QByteArray state; // bytes 6 to 13 of the report: modifiers, keys
    qint64 ns; // when the keyboard received it (steady clock)
};

// The 0x04 reports from position `from` on whose key state changed.
QList<Played> playedFrom(VirtualHidDevice *kb, int from)
{
    QList<Played> out;
    const auto records = kb->recordsOf(0x04);
    for (int i = from; i < records.size(); ++i) {
        const QByteArray state = records.at(i).report.mid(6, 8);
        if (out.isEmpty() || out.last().state != state)
            out.append({state, records.at(i).timeNs});
    }
    return out;
}

bool holds(const QByteArray &state, int usage)
{
    return state.mid(2).contains(char(usage));
}

} // namespace

class TestMacroRecordX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(m_xvfb.start(QStringLiteral("1024x768x24"), {QStringLiteral("-terminate")}), "cannot start Xvfb");
        m_display = m_xvfb.display().toLatin1();
        QVERIFY(m_inject.open(m_display));
        m_inject.setAutoRepeat(false);
        qputenv("DISPLAY", m_display);
        DDataManager::getInstance()->loadThemeColors(0);
        setSupportedList();
    }

    void cleanupTestCase()
    {
        m_inject.close();
        m_xvfb.stop();
    }

    void recordBindPlayModify()
    {
        MacroDevicePages pages(37);
        DDevicePage &devicePage = pages.devicePage;
        DMacroPage &macroPage = pages.macroPage;
        QVERIFY(testsupport::waitUntil([&devicePage] {
            return !devicePage.m_profileXmlPath.isEmpty() && devicePage.m_currentHid
                   && devicePage.m_currentHid->isLoopRunning();
        }));

        // Recorded from the display: Ctrl+A and a left click.
        macroPage.show();
        QApplication::setActiveWindow(&macroPage);
        QVERIFY(QTest::qWaitForWindowActive(&macroPage));
        macroPage.setPageShowing(true);
        namedChild<QPushButton>(macroPage, "pushButton_Add")->click();
        namedChild<QRadioButton>(macroPage, "radioButton_DefaultDelay")->click();
        namedChild<QLineEdit>(macroPage, "lineEdit_DefaultDelayNum")->setText(QStringLiteral("100"));
        macroPage.toggleRecord();
        QVERIFY(macroPage.isRecording());
        m_inject.key(kInLeftCtrl, true);
        m_inject.key(kInA, true);
        m_inject.key(kInA, false);
        m_inject.key(kInLeftCtrl, false);
        m_inject.button(1, true);
        m_inject.button(1, false);
        QTRY_COMPARE(macroPage.m_CatchKeyAndMouseItemList.size(), 6);
        macroPage.toggleRecord();
        QList<MacroStepInfo> steps;
        pages.store.getMacroItems(pages.library, "1", steps);
        QStringList got;
        for (const MacroStepInfo &s : steps)
            got << QString::fromLatin1(s.keyCode) + QLatin1Char(' ') + QString::fromLatin1(s.operateExplain);
        QCOMPARE(got, (QStringList{"224 down", "4 down", "4 up", "224 up", "513 down", "514 up"}));

        // Bound to Z with the macro key page, played once in driver mode.
        devicePage.onKeyboardClicked(0x1D, QStringLiteral("Z"));
        devicePage.onCurIndexChanged_Key(1);
        DMacroCmdPage *cmdPage = devicePage.m_macroCmdPage;
        QCOMPARE(namedChild<QComboBox>(*cmdPage, "comboBox_Macro")->currentText(), QStringLiteral("Macro1"));
        namedChild<QRadioButton>(*cmdPage, "radioButton_playOne")->click();
        namedChild<QPushButton>(*cmdPage, "pushButton_OK")->click();
        QCOMPARE(devicePage.m_notice->text(), QStringLiteral("Operate successful"));

        const auto playOnce = [&](int usage) {
            // Each step of the bound copy waits the default delay.
            QList<MacroStepInfo> bound;
            pages.store.getBindMacroItems(devicePage.m_profileXmlPath, devicePage.m_strCurrentProfileIndex.toUtf8(),
                                          "1", bound);
            QCOMPARE(bound.size(), 6);
            for (const MacroStepInfo &s : bound)
                QCOMPARE(QByteArray(s.delay), QByteArray::number(kStepMs));
            const int from = pages.keyboard->recordsOf(0x04).size();
            const qint64 pressNs = VirtualRecord::clockNs();
            pages.keyboard->injectInput(vr::keyState(0, {0x1D}));
            pages.keyboard->injectInput(vr::keyState(0, {}));
            // Ctrl, Ctrl+key, Ctrl, nothing: the key steps in order.
            QList<Played> seen;
            const bool done = testsupport::waitUntil([&] {
                seen = playedFrom(pages.keyboard, from);
                for (int i = 0; i + 3 < seen.size(); ++i) {
                    if (seen.at(i).state.at(0) && holds(seen.at(i + 1).state, usage) && seen.at(i + 2).state.at(0)
                        && !holds(seen.at(i + 2).state, usage) && seen.at(i + 3).state == QByteArray(8, 0))
                        return true;
                }
                return false;
            });
            QVERIFY2(done, "the macro's key steps were not played in order");
            for (int i = 0; i + 3 < seen.size(); ++i) {
                if (!(seen.at(i).state.at(0) && holds(seen.at(i + 1).state, usage)))
                    continue;
                // The player waits each step's delay before it sends the
                // step, the first step's too: the n-th key step leaves no
                // sooner than n delays after the press. A step held up on
                // its way to the keyboard may arrive close to the next one,
                // never before that time; nor later after the step before
                // it than a loaded machine may add.
                for (int n = 0; n < 4; ++n) {
                    const qint64 sinceNs = seen.at(i + n).ns - pressNs;
                    QVERIFY2(sinceNs >= (n + 1) * kStepMs * 1000000 - kResolutionNs,
                             qPrintable(QStringLiteral("step %1 after %2 ns").arg(n).arg(sinceNs)));
                    if (n == 0)
                        continue;
                    const qint64 gap = (seen.at(i + n).ns - seen.at(i + n - 1).ns) / 1000000;
                    QVERIFY2(gap <= kStepMs + kLateMs, qPrintable(QString::number(gap)));
                }
                break;
            }
        };
        playOnce(4);

        // A down becomes B, captured from the display into the property
        // field: the next press plays B.
        modifyRowToB(macroPage, 1);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(macroPage.notice->text(), QStringLiteral("Modify successful"));
        QList<MacroStepInfo> bound;
        pages.store.getBindMacroItems(devicePage.m_profileXmlPath, devicePage.m_strCurrentProfileIndex.toUtf8(), "1", bound);
        QCOMPARE(bound.size(), 6);
        QCOMPARE(QByteArray(bound.at(1).keyCode), QByteArray("5"));
        QCOMPARE(QByteArray(bound.at(2).keyCode), QByteArray("5"));
        playOnce(5);
    }

    // A mouse button bound to a recorded macro: modifying a step sends the
    // button's 0x47 reports again, with the new key.
    void aModifiedStepReachesTheMouse()
    {
        MacroDevicePages pages(-1);
        DDevicePage &devicePage = pages.devicePage;
        DMacroPage &macroPage = pages.macroPage;
        VirtualDeviceScenario scenario = VirtualDeviceScenario::mouse();
        scenario.serial = QStringLiteral("%1").arg(39, 32, 10, QLatin1Char('0'));
        VirtualHidDevice *mouse = pages.scope.bus->addDevice(scenario);
        if (!devicePage.updateHidDeviceList({recordOf(mouse, "MalvenRGB", 1)}))
            devicePage.hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
        QVERIFY(testsupport::waitUntil([&devicePage] {
            return devicePage.m_currentHidInfo.type == 1 && devicePage.m_currentHid
                   && devicePage.m_currentHid->isLoopRunning() && !devicePage.m_profileXmlPath.isEmpty();
        }));

        macroPage.show();
        QApplication::setActiveWindow(&macroPage);
        QVERIFY(QTest::qWaitForWindowActive(&macroPage));
        macroPage.setPageShowing(true);
        namedChild<QPushButton>(macroPage, "pushButton_Add")->click();
        macroPage.toggleRecord();
        m_inject.key(kInA, true);
        m_inject.key(kInA, false);
        QTRY_COMPARE(macroPage.m_CatchKeyAndMouseItemList.size(), 2);
        macroPage.toggleRecord();

        devicePage.onMouseButtonClicked(4); // Right Click
        devicePage.onCurIndexChanged_Key(1);
        DMacroCmdPage *cmdPage = devicePage.m_macroCmdPage;
        QCOMPARE(namedChild<QComboBox>(*cmdPage, "comboBox_Macro")->currentText(), QStringLiteral("Macro1"));
        namedChild<QRadioButton>(*cmdPage, "radioButton_playOne")->click();
        namedChild<QPushButton>(*cmdPage, "pushButton_OK")->click();
        // Two steps: one packet of steps and the end packet.
        QTRY_COMPARE(reportsOf(mouse, 0x47).size(), 2);
        const QList<QByteArray> first = reportsOf(mouse, 0x47);

        modifyRowToB(macroPage, 0);
        if (QTest::currentTestFailed())
            return;

        QTRY_COMPARE(reportsOf(mouse, 0x47).size(), 2 * first.size());
        const QList<QByteArray> again = reportsOf(mouse, 0x47).mid(first.size());
        // The same transfer for the same button, A (4) now B (5).
        int changed = 0;
        for (int i = 0; i < first.size(); ++i) {
            for (int b = 0; b < first.at(i).size(); ++b) {
                if (first.at(i).at(b) == again.at(i).at(b))
                    continue;
                QCOMPARE(int(first.at(i).at(b)), 4);
                QCOMPARE(int(again.at(i).at(b)), 5);
                ++changed;
            }
        }
        QCOMPARE(changed, 2);
    }

private:
    // Picks the row, captures B from the display into its key field and
    // modifies the step with it.
    void modifyRowToB(DMacroPage &macroPage, int row)
    {
        QTest::mousePress(macroPage.m_CatchKeyAndMouseItemList.at(row), Qt::LeftButton);
        auto *field = namedChild<QLineEdit>(macroPage, "lineEdit_PressKey");
        field->setFocus();
        QTRY_VERIFY(WindowsHookInterface::isInstalled());
        m_inject.key(kInB, true);
        m_inject.key(kInB, false);
        QTRY_COMPARE(field->text(), QStringLiteral("B"));
        field->clearFocus();
        namedChild<QPushButton>(macroPage, "pushButton_ModifyMacro")->click();
    }

    XvfbServer m_xvfb;
    QByteArray m_display;
    XInjector m_inject;
};

QTEST_MAIN(TestMacroRecordX11)
#include "tst_macrorecord_x11.moc"
