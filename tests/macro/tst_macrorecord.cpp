// The macro page as recorder and step editor, fed through the capture's
// injected source: recorded steps and their delays, limits, the Record
// click, key capture into the key fields, and Insert, Modify, Delete and
// Move, each compared with the library file.

#include "cbnotice.h"
#include "dcatchkeyandmouseitem.h"
#include "ddatamanager.h"
#include "dmacrolistitem.h"
#include "dmacropage.h"
#include "keypagetests.h"
#include "scratch.h"
#include "waiting.h"
#include "windowshookinterface.h"
#include "winhooktypes.h"
#include "xmlinterface.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using keypagetest::namedChild;

namespace {

constexpr quint32 kVkA = 0x41, kVkB = 0x42, kVkC = 0x43, kVkLCtrl = 0xA2;
constexpr quint32 kScA = 0x1E, kScB = 0x30, kScC = 0x2E, kScCtrl = 0x1D;

// A key of the desktop at time t (ms); the hook's answer (1 kept back).
LRESULT key(quint32 vk, quint32 scan, bool press, quint32 t)
{
    KBDLLHOOKSTRUCT kb{vk, scan, press ? 0u : LLKHF_UP, t, 0};
    return keyboardHookProc(HC_ACTION, press ? WM_KEYDOWN : WM_KEYUP, reinterpret_cast<LPARAM>(&kb));
}

void stroke(quint32 vk, quint32 scan, quint32 t, quint32 held = 10)
{
    key(vk, scan, true, t);
    key(vk, scan, false, t + held);
}

void mouse(WPARAM message, quint32 t)
{
    MSLLHOOKSTRUCT ms{{0, 0}, 0, 0, t, 0};
    mouseHookProc(HC_ACTION, message, reinterpret_cast<LPARAM>(&ms));
}

MacroStepInfo makeStep(const QString &mark, int delay, const char *type, int code, const QString &name,
                       const char *explain)
{
    MacroStepInfo s;
    setFixedText(s.mark, mark.toLatin1().constData());
    setFixedText(s.delay, QByteArray::number(delay).constData());
    setFixedText(s.type, type);
    setFixedText(s.keyCode, QByteArray::number(code).constData());
    setFixedText(s.codeName, name.toUtf8().constData());
    setFixedText(s.operateExplain, explain);
    return s;
}

QList<MacroStepInfo> keyPair(const QString &mark, int usage, const QString &name, int downDelay, int upDelay)
{
    return {makeStep(mark, downDelay, "key", usage, name, "down"), makeStep(mark, upDelay, "key", usage, name, "up")};
}

// A step as one text: "mark delay type keyCode codeName explain".
QString text(const MacroStepInfo &s)
{
    return QStringList{QString::fromLatin1(s.mark), QString::fromLatin1(s.delay), QString::fromLatin1(s.type),
                       QString::fromLatin1(s.keyCode), QString::fromUtf8(s.codeName),
                       QString::fromLatin1(s.operateExplain)}
        .join(QLatin1Char(' '));
}

} // namespace

class TestMacroRecord : public QObject
{
    Q_OBJECT

    struct Rig
    {
        testsupport::ScratchDir dir{QStringLiteral("macrorecord")};
        xmlInterface store;
        QString library;
        DMacroPage page;
        QSignalSpy changed{&page, &DMacroPage::sigMacroListHaveChanged};

        explicit Rig(const QList<MacroStepInfo> &steps = {})
        {
            library = dir.path() + QStringLiteral("/qarvixMacro.xml");
            store.createXmlFile(library);
            store.addMacro(library, "1", QStringLiteral("First"), steps);
            store.addMacro(library, "2", QStringLiteral("Other"), keyPair(QStringLiteral("ffffffffffffffff"), 5, "B", 1, 2));
            page.setMacroFile(library.toLocal8Bit().constData(), &store);
            page.loadMacroList();
            page.setPageShowing(true);
        }
        ~Rig()
        {
            if (page.isRecording())
                page.toggleRecord();
        }
        QList<MacroStepInfo> steps()
        {
            QList<MacroStepInfo> s;
            store.getMacroItems(library, "1", s);
            return s;
        }
        QList<DCatchKeyAndMouseItem *> rows() const
        {
            QList<DCatchKeyAndMouseItem *> out;
            for (int i = 0; i < page.stepListLayout->count(); ++i)
                if (auto *r = qobject_cast<DCatchKeyAndMouseItem *>(page.stepListLayout->itemAt(i)->widget()))
                    out << r;
            return out;
        }
        // The rows as the steps they show, in list order.
        QStringList shown() const
        {
            QStringList out;
            for (DCatchKeyAndMouseItem *r : rows())
                out << QStringList{r->getMark(), r->getDelay(), r->getType(), r->getKeyCode(), r->getCodeName(),
                                   r->getOperateExplain()}
                           .join(QLatin1Char(' '));
            return out;
        }
        QStringList stored()
        {
            QStringList out;
            for (const MacroStepInfo &s : steps())
                out << text(s);
            return out;
        }
        QString toast() const { return page.notice->text(); }
        QString total() { return namedChild<QLabel>(page, "label_TotalTime")->text(); }
        void click(int row) { QTest::mousePress(rows().at(row), Qt::LeftButton); }
        void press(const char *button) { namedChild<QPushButton>(page, button)->click(); }
        void choose(const char *radio) { namedChild<QRadioButton>(page, radio)->click(); }
        // A key stroke at time t captured into a key field that has the
        // focus, as when the user clicks into it and presses the key.
        bool capture(const char *field, quint32 vk, quint32 scan, quint32 t)
        {
            if (!page.isActiveWindow()) {
                page.show();
                QApplication::setActiveWindow(&page);
                if (!QTest::qWaitForWindowActive(&page))
                    return false;
            }
            auto *edit = namedChild<QLineEdit>(page, field);
            edit->setFocus();
            if (!QTest::qWaitFor([edit] { return edit->hasFocus(); }))
                return false;
            stroke(vk, scan, t);
            edit->clearFocus();
            return !WindowsHookInterface::isInstalled();
        }
        // The library's macros in file order.
        QStringList fileOrder()
        {
            QFile file(library);
            file.open(QIODevice::ReadOnly);
            QStringList out;
            auto it = QRegularExpression(QStringLiteral("<macro index=\"([^\"]*)\"")).globalMatch(QString::fromUtf8(file.readAll()));
            while (it.hasNext())
                out << it.next().captured(1);
            return out;
        }
    };

    // The rows and the file agree step for step.
#define COMPARE_ROWS_WITH_FILE(rig) QCOMPARE((rig).shown(), (rig).stored())

    // A macro of three key pairs A, B, C (marks m...a, m...b, m...c) with
    // the delays 10/20, 30/40, 50/60.
    static QList<MacroStepInfo> threePairs()
    {
        return keyPair(QStringLiteral("000000000000000a"), 4, "A", 10, 20)
               + keyPair(QStringLiteral("000000000000000b"), 5, "B", 30, 40)
               + keyPair(QStringLiteral("000000000000000c"), 6, "C", 50, 60);
    }

private slots:
    void initTestCase()
    {
        WindowsHookInterface::setCaptureSource(WindowsHookInterface::CaptureSource::Injected);
        DDataManager::getInstance()->setUseFontStatus(false);
        DDataManager::getInstance()->loadThemeColors(0);
    }

    // Ctrl+A: four steps, first delay 0, a mark per key, Ctrl not kept
    // from the desktop; the panels are off while it runs.
    void recordCtrlA()
    {
        Rig rig;
        rig.page.toggleRecord();
        QVERIFY(rig.page.isRecording());
        QVERIFY(WindowsHookInterface::isInstalled());
        QCOMPARE(namedChild<QLabel>(rig.page, "label")->text(), QStringLiteral("Stop"));
        QVERIFY(!namedChild<QFrame>(rig.page, "frame_Center")->isEnabled());
        auto *right = namedChild<QFrame>(rig.page, "frame_Right");
        QVERIFY(!namedChild<QFrame>(*right, "frame_5")->isEnabled() && !namedChild<QFrame>(*right, "frame_6")->isEnabled());

        QCOMPARE(key(kVkLCtrl, kScCtrl, true, 5000), LRESULT(0));
        QCOMPARE(key(kVkA, kScA, true, 5100), LRESULT(1));
        key(kVkA, kScA, false, 5250);
        // Add, Clear and Import wait for the recording: it stays with its
        // macro.
        rig.press("pushButton_Add");
        rig.press("pushButton_ClearMacroLst");
        rig.press("pushButton_Import");
        QCOMPARE(rig.page.currentMacroIndex(), QStringLiteral("1"));
        key(kVkLCtrl, kScCtrl, false, 5300);
        QCOMPARE(rig.total(), QStringLiteral("300 MS"));
        rig.page.toggleRecord();

        QVERIFY(!WindowsHookInterface::isInstalled());
        QCOMPARE(namedChild<QLabel>(rig.page, "label")->text(), QStringLiteral("Record"));
        QVERIFY(namedChild<QFrame>(rig.page, "frame_Center")->isEnabled());
        const QList<MacroStepInfo> s = rig.steps();
        QCOMPARE(s.size(), 4);
        const QStringList expected{"0 key 224 Left Ctrl down", "100 key 4 A down", "150 key 4 A up",
                                   "50 key 224 Left Ctrl up"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(text(s.at(i)).section(QLatin1Char(' '), 1), expected.at(i));
        QCOMPARE(QByteArray(s.at(0).mark), QByteArray(s.at(3).mark));
        QCOMPARE(QByteArray(s.at(1).mark), QByteArray(s.at(2).mark));
        QVERIFY(QByteArray(s.at(0).mark) != QByteArray(s.at(1).mark));
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{16}$")).match(QString::fromLatin1(s.at(0).mark)).hasMatch());
        COMPARE_ROWS_WITH_FILE(rig);
        QCOMPARE(rig.page.m_recordMacroListDownOperateNum, 2);
        QCOMPARE(rig.changed.count(), 1);
        QCOMPARE(rig.changed.first().at(0).toString(), QStringLiteral("1"));
        QCOMPARE(rig.fileOrder(), (QStringList{"1", "2"}));
    }

    void delayModes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("defaultDelay");
        QTest::addColumn<QStringList>("delays");
        QTest::newRow("recorded") << "radioButton_RecordDelay" << "" << QStringList{"0", "40", "2000", "65535"};
        QTest::newRow("none") << "radioButton_NoDelay" << "100" << QStringList{"0", "0", "0", "0"};
        QTest::newRow("default, empty") << "radioButton_DefaultDelay" << "" << QStringList{"0", "0", "0", "0"};
        QTest::newRow("default 100") << "radioButton_DefaultDelay" << "100"
                                     << QStringList{"100", "100", "100", "100"};
    }

    // Gaps of 40 ms, 2 s and 70 s (which a delay cannot hold).
    void delayModes()
    {
        QFETCH(QString, mode);
        QFETCH(QString, defaultDelay);
        QFETCH(QStringList, delays);
        Rig rig;
        rig.choose(mode.toLatin1().constData());
        namedChild<QLineEdit>(rig.page, "lineEdit_DefaultDelayNum")->setText(defaultDelay);
        rig.page.toggleRecord();
        key(kVkA, kScA, true, 1000);
        key(kVkA, kScA, false, 1040);
        key(kVkB, kScB, true, 3040);
        key(kVkB, kScB, false, 73040);
        rig.page.toggleRecord();
        QStringList got;
        for (const MacroStepInfo &s : rig.steps())
            got << QString::fromLatin1(s.delay);
        QCOMPARE(got, delays);
    }

    // The X clock wraps at 32 bits; the delay is the true gap. The time is
    // the event's own, not when the page gets to it.
    void clockWrap()
    {
        Rig rig;
        rig.page.toggleRecord();
        key(kVkA, kScA, true, 0xFFFFFF00u);
        key(kVkA, kScA, false, 0x50u);
        rig.page.toggleRecord();
        QCOMPARE(QByteArray(rig.steps().at(1).delay), QByteArray("336"));
    }

    // 20 presses in the macro: a key press is refused, a release still
    // fills a key field. At 39 rows a press is refused, so no release is
    // left without its press.
    void limits()
    {
        QList<MacroStepInfo> nineteen;
        for (int i = 0; i < 19; ++i)
            nineteen += keyPair(QStringLiteral("%1").arg(i, 16, 10, QLatin1Char('0')), 4, "A", 1, 1);
        {
            Rig rig(nineteen);
            rig.page.toggleRecord();
            stroke(kVkB, kScB, 100);
            QCOMPARE(rig.rows().size(), 40);
            key(kVkC, kScC, true, 200);
            QCOMPARE(rig.toast(), QStringLiteral("The record of events has reached the limit"));
            key(kVkC, kScC, false, 210);
            rig.page.toggleRecord();
            QCOMPARE(rig.steps().size(), 40);
            COMPARE_ROWS_WITH_FILE(rig);

            // Capture: the press is refused, the release names the key.
            rig.page.pressKeyName.clear();
            key(kVkC, kScC, true, 300);
            QVERIFY(rig.page.pressKeyName.isEmpty());
            key(kVkC, kScC, false, 310);
            QCOMPARE(rig.page.pressKeyName, QStringLiteral("C"));
            QCOMPARE(namedChild<QLineEdit>(rig.page, "lineEdit_PressKey")->text(), QStringLiteral("C"));
        }
        {
            // 39 rows: 19 pairs and a lone press.
            QList<MacroStepInfo> steps = nineteen;
            steps << makeStep(QStringLiteral("1111111111111111"), 1, "mouse", 513, "Left Click Down", "down");
            Rig rig(steps.mid(2)); // 18 pairs and the lone press: 37 rows
            rig.page.toggleRecord();
            mouse(WM_RBUTTONDOWN, 10);
            mouse(WM_RBUTTONUP, 20);
            QCOMPARE(rig.rows().size(), 39);
            mouse(WM_LBUTTONDOWN, 30);
            QCOMPARE(rig.toast(), QStringLiteral("The record of events has reached the limit"));
            mouse(WM_LBUTTONUP, 40);
            key(kVkA, kScA, true, 50);
            key(kVkA, kScA, false, 60);
            rig.page.toggleRecord();
            QCOMPARE(rig.steps().size(), 39);
            QCOMPARE(QByteArray(rig.steps().last().keyCode), QByteArray("517"));
        }
    }

    // A key held over Record: its release is no step. A key held over Stop:
    // its press goes. The Record click is not recorded, nor the Stop click
    // whose press came before the pointer's enter; only the three buttons
    // count.
    void pressesWithoutReleases()
    {
        Rig rig;
        auto *record = namedChild<QFrame>(rig.page, "frame_Record");
        key(kVkA, kScA, true, 10);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(record, &enter);
        mouse(WM_LBUTTONDOWN, 15);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(record, &release);
        QVERIFY(rig.page.isRecording());
        mouse(WM_LBUTTONUP, 20);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(record, &leave);

        key(kVkA, kScA, false, 100);
        for (WPARAM m : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MBUTTONDOWN, WM_MBUTTONUP,
                         WM_MOUSEMOVE, WM_MOUSEWHEEL, WM_XBUTTONDOWN, WM_XBUTTONUP})
            mouse(m, 200);
        key(kVkC, kScC, true, 300);
        // The Stop click: its press outruns the pointer's enter.
        mouse(WM_LBUTTONDOWN, 400);
        QCoreApplication::sendEvent(record, &enter);
        mouse(WM_LBUTTONUP, 410);
        QCoreApplication::sendEvent(record, &release);
        QVERIFY(!rig.page.isRecording());
        QCoreApplication::sendEvent(record, &leave);

        QStringList got;
        for (const MacroStepInfo &s : rig.steps())
            got << QString::fromLatin1(s.keyCode) + QLatin1Char(' ') + QString::fromLatin1(s.operateExplain);
        QCOMPARE(got, (QStringList{"513 down", "514 up", "516 down", "517 up", "519 down", "520 up"}));
        COMPARE_ROWS_WITH_FILE(rig);
        QCOMPARE(rig.page.m_recordMacroListDownOperateNum, 3);
    }

    // While the page is hidden the keys go to the device page only, and
    // clicks nowhere.
    void hiddenPageOnlyRelays()
    {
        Rig rig;
        QSignalSpy relayed(&rig.page, &DMacroPage::sigHookKeyboardRecviveStream);
        rig.page.toggleRecord();
        rig.page.setPageShowing(false);
        stroke(kVkA, kScA, 10);
        mouse(WM_LBUTTONDOWN, 20);
        mouse(WM_LBUTTONUP, 30);
        QCOMPARE(relayed.count(), 2);
        QVERIFY(rig.page.m_CatchKeyAndMouseItemList.isEmpty());
        rig.page.setPageShowing(true);
        rig.page.toggleRecord();
        QVERIFY(rig.steps().isEmpty());
    }

    // Without a desktop capture Record says so and nothing changes; without
    // a macro it does nothing.
    void recordingUnavailable()
    {
        Rig rig;
        WindowsHookInterface::setCaptureSource(WindowsHookInterface::CaptureSource::Unavailable);
        rig.page.toggleRecord();
        WindowsHookInterface::setCaptureSource(WindowsHookInterface::CaptureSource::Injected);
        QVERIFY(!rig.page.isRecording());
        QVERIFY(rig.toast().contains(QStringLiteral("Recording is not available")));
        QVERIFY(namedChild<QFrame>(rig.page, "frame_Center")->isEnabled());

        rig.store.createXmlFile(rig.library);
        rig.page.loadMacroList();
        rig.page.toggleRecord();
        QVERIFY(!rig.page.isRecording());
    }

    void keyCapture_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("insert key") << "lineEdit_EnterKey";
        QTest::newRow("property key") << "lineEdit_PressKey";
    }

    // Focus into a field starts the capture, a key fills it, focus out ends
    // the capture; typed or pasted text never becomes its text.
    void keyCapture()
    {
        QFETCH(QString, field);
        Rig rig;
        rig.page.show();
        QApplication::setActiveWindow(&rig.page);
        QVERIFY(QTest::qWaitForWindowActive(&rig.page));
        auto *edit = namedChild<QLineEdit>(rig.page, field.toLatin1().constData());
        auto *other = namedChild<QLineEdit>(rig.page, field == QLatin1String("lineEdit_EnterKey") ? "lineEdit_PressKey"
                                                                                                  : "lineEdit_EnterKey");
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QVERIFY(WindowsHookInterface::isInstalled());
        key(kVkB, kScB, true, 10);
        QCOMPARE(edit->text(), QStringLiteral("B"));
        key(kVkB, kScB, false, 20);
        key(0x0D, 0x1C, true, 30); // the main Enter
        QCOMPARE(edit->text(), QStringLiteral("Enter"));
        QCOMPARE(field == QLatin1String("lineEdit_EnterKey") ? rig.page.captureKeyDec : rig.page.pressKeyDec, 40);
        QVERIFY(other->text().isEmpty());
        key(0x0D, 0x1C, false, 40);

        edit->clearFocus();
        QTRY_VERIFY(!edit->hasFocus());
        QVERIFY(!WindowsHookInterface::isInstalled());

        // Without a capture, what the user types or pastes stays out.
        WindowsHookInterface::setCaptureSource(WindowsHookInterface::CaptureSource::Unavailable);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClicks(edit, QStringLiteral("xy"));
        QApplication::clipboard()->setText(QStringLiteral("Left Ctrl"));
        edit->paste();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("Enter"));
        WindowsHookInterface::setCaptureSource(WindowsHookInterface::CaptureSource::Injected);
        edit->clearFocus();
    }

    // While the capture runs, text of an input method reaches no widget.
    void captureHoldsComposedText()
    {
        QLineEdit edit;
        edit.show();
        QApplication::setActiveWindow(&edit);
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        WindowsHookInterface hook;
        QVERIFY(hook.startHook(1));
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("x"));
        QCoreApplication::sendEvent(&edit, &composed);
        hook.stopHook();
        QVERIFY(edit.text().isEmpty());
        QCoreApplication::sendEvent(&edit, &composed);
        QCOMPARE(edit.text(), QStringLiteral("x"));
    }

    // Recording started with a key field focused: the panels go off, the
    // field loses its focus, and the recording still runs.
    void recordingKeepsItsCaptureWhenFocusMoves()
    {
        Rig rig;
        rig.page.show();
        QApplication::setActiveWindow(&rig.page);
        QVERIFY(QTest::qWaitForWindowActive(&rig.page));
        auto *edit = namedChild<QLineEdit>(rig.page, "lineEdit_EnterKey");
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        rig.page.toggleRecord();
        QTRY_VERIFY(!edit->hasFocus());
        QVERIFY(WindowsHookInterface::isInstalled());
        stroke(kVkA, kScA, 10);
        rig.page.toggleRecord();
        QCOMPARE(rig.steps().size(), 2);
    }

    // A click marks the step, its other half and fills the property panel.
    void stepSelection()
    {
        Rig rig(threePairs() << makeStep(QStringLiteral("000000000000000d"), 7, "mouse", 516, "Right Click Down", "down")
                             << makeStep(QStringLiteral("000000000000000d"), 8, "mouse", 517, "Right Click Up", "up"));
        const QString plain = rig.rows().at(0)->styleSheet();
        rig.click(3);
        QVERIFY(rig.page.stepSelected);
        QCOMPARE(rig.page.selectedHalf, 1);
        QCOMPARE(namedChild<QLineEdit>(rig.page, "lineEdit_DelayNum")->text(), QStringLiteral("40"));
        QCOMPARE(namedChild<QLineEdit>(rig.page, "lineEdit_PressKey")->text(), QStringLiteral("B"));
        QVERIFY(namedChild<QRadioButton>(rig.page, "radioButton_KeyboardEvent")->isChecked());
        const auto rows = rig.rows();
        QVERIFY(rows.at(2)->styleSheet() != plain);
        QVERIFY(rows.at(3)->styleSheet() != plain && rows.at(3)->styleSheet() != rows.at(2)->styleSheet());
        for (int i : {0, 1, 4, 5, 6, 7})
            QCOMPARE(rows.at(i)->styleSheet(), plain);

        rig.click(6);
        QVERIFY(namedChild<QRadioButton>(rig.page, "radioButton_MouseEvent")->isChecked());
        QVERIFY(namedChild<QRadioButton>(rig.page, "radioButton_3right")->isChecked());
        QCOMPARE(namedChild<QStackedWidget>(rig.page, "stackedWidget_Property")->currentWidget()->objectName(),
                 QStringLiteral("page_2"));
        QCOMPARE(rig.rows().at(3)->styleSheet(), plain);
    }

    void insert_data()
    {
        QTest::addColumn<int>("clicked");
        QTest::addColumn<bool>("after");
        QTest::addColumn<int>("at");
        QTest::newRow("before the first") << 0 << false << 0;
        QTest::newRow("after the first") << 0 << true << 1;
        QTest::newRow("before the last") << 5 << false << 5;
        QTest::newRow("after the last") << 5 << true << 6;
    }

    // A captured key as a pair of delay 0 at the place; the macro is
    // rewritten last in the file; a second insert goes by the same step.
    void insert()
    {
        QFETCH(int, clicked);
        QFETCH(bool, after);
        QFETCH(int, at);
        Rig rig(threePairs());
        rig.click(clicked);
        rig.choose(after ? "radioButton_InsertAfter" : "radioButton_InsertBefore");
        QVERIFY(rig.capture("lineEdit_EnterKey", kVkC, kScC, 1)); // the page not recording
        rig.press("pushButton_InsertMacro");
        QCOMPARE(rig.toast(), QStringLiteral("Insert successful"));
        QCOMPARE(rig.rows().size(), 8);
        const QString mark = rig.rows().at(at)->getMark();
        QCOMPARE(rig.shown().at(at), mark + QStringLiteral(" 0 key 6 C down"));
        QCOMPARE(rig.shown().at(at + 1), mark + QStringLiteral(" 0 key 6 C up"));
        COMPARE_ROWS_WITH_FILE(rig);
        QCOMPARE(rig.fileOrder(), (QStringList{"2", "1"}));
        QCOMPARE(rig.changed.count(), 1);
        QCOMPARE(rig.total(), QStringLiteral("210 MS"));

        // A middle click next to the same highlighted step.
        DCatchKeyAndMouseItem *highlighted = rig.page.selectedStepItem;
        rig.choose("radioButton_Mouse");
        rig.choose("radioButton_MouseCenter");
        rig.press("pushButton_InsertMacro");
        const int place = rig.rows().indexOf(highlighted) + (after ? 1 : -2);
        QCOMPARE(rig.shown().at(place).section(QLatin1Char(' '), 1), QStringLiteral("0 mouse 519 Center Click Down down"));
        QCOMPARE(rig.shown().at(place + 1).section(QLatin1Char(' '), 1), QStringLiteral("0 mouse 520 Center Click Up up"));
        COMPARE_ROWS_WITH_FILE(rig);
    }

    // Nothing selected, no key captured, 40 rows.
    void insertRefusals()
    {
        Rig rig(threePairs());
        rig.press("pushButton_InsertMacro");
        QCOMPARE(rig.toast(), QStringLiteral("Please select a specific location first"));
        rig.click(0);
        rig.press("pushButton_InsertMacro");
        QCOMPARE(rig.toast(), QStringLiteral("Please enter a key"));

        QList<MacroStepInfo> twenty;
        for (int i = 0; i < 20; ++i)
            twenty += keyPair(QStringLiteral("%1").arg(i, 16, 10, QLatin1Char('0')), 4, "A", 1, 1);
        Rig full(twenty);
        full.click(0);
        full.choose("radioButton_Mouse");
        full.press("pushButton_InsertMacro");
        QCOMPARE(full.toast(), QStringLiteral("The record of events has reached the limit"));
        QCOMPARE(full.steps().size(), 40);
        QCOMPARE(rig.changed.count() + full.changed.count(), 0);
    }

    // A key step becomes a right click: both halves, the delay only on the
    // clicked one; then a newly captured key; an empty key field refuses.
    void modify()
    {
        Rig rig(threePairs());
        rig.click(3); // B up
        rig.choose("radioButton_MouseEvent");
        rig.choose("radioButton_3right");
        namedChild<QLineEdit>(rig.page, "lineEdit_DelayNum")->setText(QStringLiteral("7"));
        rig.press("pushButton_ModifyMacro");
        QCOMPARE(rig.toast(), QStringLiteral("Modify successful"));
        QCOMPARE(rig.shown().at(2), QStringLiteral("000000000000000b 30 mouse 516 Right Click Down down"));
        QCOMPARE(rig.shown().at(3), QStringLiteral("000000000000000b 7 mouse 517 Right Click Up up"));
        COMPARE_ROWS_WITH_FILE(rig);
        QCOMPARE(rig.total(), QStringLiteral("177 MS"));

        // Back to a key: the key captured into the field.
        rig.click(2);
        rig.choose("radioButton_KeyboardEvent");
        rig.press("pushButton_ModifyMacro");
        QCOMPARE(rig.toast(), QStringLiteral("Please enter a key"));
        auto *field = namedChild<QLineEdit>(rig.page, "lineEdit_PressKey");
        rig.page.show();
        QApplication::setActiveWindow(&rig.page);
        QVERIFY(QTest::qWaitForWindowActive(&rig.page));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        key(kVkLCtrl, kScCtrl, true, 1);
        key(kVkLCtrl, kScCtrl, false, 2);
        field->clearFocus();
        QVERIFY(!WindowsHookInterface::isInstalled());
        rig.press("pushButton_ModifyMacro");
        QCOMPARE(rig.shown().at(2), QStringLiteral("000000000000000b 30 key 224 Left Ctrl down"));
        QCOMPARE(rig.shown().at(3), QStringLiteral("000000000000000b 7 key 224 Left Ctrl up"));
        COMPARE_ROWS_WITH_FILE(rig);
        QCOMPARE(rig.changed.count(), 2);
    }

    void keyFieldsKeepTheirOwnKey_data()
    {
        QTest::addColumn<bool>("pressKeyFirst");
        QTest::newRow("Press Key field first") << true;
        QTest::newRow("insert field first") << false;
    }

    // A key captured into the insert field and another into the step's
    // Press Key field, in either order: Modify stores the Press Key
    // field's key with its own code, Insert the insert field's.
    void keyFieldsKeepTheirOwnKey()
    {
        QFETCH(bool, pressKeyFirst);
        Rig rig(threePairs());
        rig.click(2); // B down
        if (pressKeyFirst) {
            QVERIFY(rig.capture("lineEdit_PressKey", kVkA, kScA, 1));
            QVERIFY(rig.capture("lineEdit_EnterKey", kVkC, kScC, 20));
        } else {
            QVERIFY(rig.capture("lineEdit_EnterKey", kVkC, kScC, 1));
            QVERIFY(rig.capture("lineEdit_PressKey", kVkA, kScA, 20));
        }
        QCOMPARE(namedChild<QLineEdit>(rig.page, "lineEdit_PressKey")->text(), QStringLiteral("A"));
        QCOMPARE(namedChild<QLineEdit>(rig.page, "lineEdit_EnterKey")->text(), QStringLiteral("C"));

        rig.press("pushButton_ModifyMacro");
        QCOMPARE(rig.toast(), QStringLiteral("Modify successful"));
        QCOMPARE(rig.shown().at(2), QStringLiteral("000000000000000b 30 key 4 A down"));
        QCOMPARE(rig.shown().at(3), QStringLiteral("000000000000000b 40 key 4 A up"));

        rig.choose("radioButton_InsertAfter");
        rig.press("pushButton_InsertMacro");
        QCOMPARE(rig.toast(), QStringLiteral("Insert successful"));
        const QString mark = rig.rows().at(3)->getMark();
        QCOMPARE(rig.shown().at(3), mark + QStringLiteral(" 0 key 6 C down"));
        QCOMPARE(rig.shown().at(4), mark + QStringLiteral(" 0 key 6 C up"));
        COMPARE_ROWS_WITH_FILE(rig);
    }

    void deleteEitherHalf_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("down") << 2;
        QTest::newRow("up") << 3;
    }

    // Both rows and steps of the pair go, and only they: a short imported
    // mark that other steps' delays or codes contain takes nothing else.
    void deleteEitherHalf()
    {
        QFETCH(int, row);
        QList<MacroStepInfo> steps = keyPair(QStringLiteral("a1"), 10, "G", 10, 10);
        steps += keyPair(QStringLiteral("1"), 30, "1", 1, 100);
        steps += keyPair(QStringLiteral("b1"), 11, "H", 5, 5);
        Rig rig(steps);
        rig.click(row);
        emit rig.rows().at(row)->sigDeleteKeyAndMouseEvent();
        QCOMPARE(rig.rows().size(), 4);
        COMPARE_ROWS_WITH_FILE(rig);
        QCOMPARE(rig.total(), QStringLiteral("30 MS"));
        QVERIFY(!rig.page.stepSelected);
        QCOMPARE(rig.page.m_recordMacroListDownOperateNum, 2);
        QCOMPARE(rig.changed.count(), 1);
        rig.press("pushButton_MoveUp");
        QCOMPARE(rig.toast(), QStringLiteral("Please select a specific location first"));
    }

    // Move never crosses a half over its other half nor past the ends; it
    // moves the highlighted row, also after an insert before it.
    void move()
    {
        Rig rig(threePairs());
        const QStringList before = rig.shown();
        rig.click(1); // A up under A down
        rig.press("pushButton_MoveUp");
        rig.click(0);
        rig.press("pushButton_MoveUp");
        rig.click(5);
        rig.press("pushButton_MoveDown");
        rig.click(4); // C down over C up
        rig.press("pushButton_MoveDown");
        QCOMPARE(rig.shown(), before);
        QCOMPARE(rig.changed.count(), 0);

        rig.click(2); // B down goes up over A up
        rig.press("pushButton_MoveUp");
        QCOMPARE(rig.shown().at(1).left(16), QStringLiteral("000000000000000b"));
        COMPARE_ROWS_WITH_FILE(rig);

        // Insert before C up, then move C up: C up itself moves.
        rig.click(5);
        rig.choose("radioButton_InsertBefore");
        QVERIFY(rig.capture("lineEdit_EnterKey", kVkA, kScA, 1));
        rig.press("pushButton_InsertMacro");
        DCatchKeyAndMouseItem *cUp = rig.rows().at(7);
        QCOMPARE(cUp->getOperateExplain() + cUp->getCodeName(), QStringLiteral("upC"));
        rig.press("pushButton_MoveUp");
        QCOMPARE(rig.rows().at(6), cUp);
        COMPARE_ROWS_WITH_FILE(rig);
        rig.press("pushButton_MoveDown");
        rig.press("pushButton_MoveDown");
        QCOMPARE(rig.rows().at(7), cUp);
        COMPARE_ROWS_WITH_FILE(rig);
    }
};

QTEST_MAIN(TestMacroRecord)
#include "tst_macrorecord.moc"
