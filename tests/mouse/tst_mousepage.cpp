// The mouse picture page: which caption an assignment reaches, the words for
// every kind of assignment, the 110-pixel eliding, the default captions, a
// caption set as it is or back to its default, the clicks on the captions,
// and the layout file's X/Y choice shown or hidden in the DPI editor.

#include "dmouseconfigview.h"
#include "dmousepage.h"
#include "scratch.h"
#include "xmlinterface.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

namespace {

const QStringList kDefaults = {"Left Click",  "Dpi Loop",     "Forward_L", "Backward_L",
                               "Right Click", "Center Click", "Forward_R", "Backward_R"};

CustomKeyInfo record(const char *operateType, const char *value, const char *mode = "1")
{
    CustomKeyInfo info;
    strcpy(info.keyCode, "32");
    strcpy(info.operateType, operateType);
    strcpy(info.mode, mode);
    strncpy(info.Value, value, sizeof info.Value - 1);
    return info;
}

// The eight caption buttons by button number.
QList<QPushButton *> buttonsOf(DMousePage &page)
{
    QList<QPushButton *> buttons = page.findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    return buttons.size() == 8 ? buttons : QList<QPushButton *>();
}

} // namespace

class TestMousePage : public QObject
{
    Q_OBJECT

private slots:
    // An assignment reaches only the button with its key code.
    void keyCodeChoosesButton_data()
    {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<int>("button"); // -1: none
        QTest::newRow("left 1") << 1 << 0;
        QTest::newRow("dpi 32") << 32 << 1;
        QTest::newRow("forward 16") << 16 << 2;
        QTest::newRow("backward 8") << 8 << 3;
        QTest::newRow("right 2") << 2 << 4;
        QTest::newRow("centre 4") << 4 << 5;
        QTest::newRow("forward right 6") << 6 << 6;
        QTest::newRow("backward right 7") << 7 << 7;
        QTest::newRow("no button 99") << 99 << -1;
    }
    void keyCodeChoosesButton()
    {
        QFETCH(int, keyCode);
        QFETCH(int, button);
        DMousePage page(QStringLiteral("MouseModel"));
        const QList<QPushButton *> buttons = buttonsOf(page);
        QVERIFY(!buttons.isEmpty());
        page.setMouseKeyInfo(keyCode, record("5", "0"));
        for (int i = 0; i < 8; ++i) {
            const bool chosen = i == button;
            QCOMPARE(buttons.at(i)->text(), chosen ? QStringLiteral("Disable") : kDefaults.at(i));
            // The left button never gets a tool tip.
            const QString tip = i == 0 ? QString() : (chosen ? QStringLiteral("Disable") : kDefaults.at(i));
            QCOMPARE(buttons.at(i)->toolTip(), tip);
        }
    }

    void describesAssignment_data()
    {
        QTest::addColumn<QString>("operateType");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("expected");
        QTest::newRow("remap") << "0" << "4" << "1" << "A";
        QTest::newRow("remap unnamed key") << "0" << "200" << "1" << "Unknow";
        QTest::newRow("macro not in library") << "1" << "3" << "1" << ":Play once";
        QTest::newRow("macro other mode") << "1" << "3" << "9" << ":";
        QTest::newRow("combination 5") << "2" << "5,4" << "1" << "L_CTRL+L_ALT+A";
        QTest::newRow("combination bit 8 only") << "2" << "256,200" << "1" << "";
        QTest::newRow("media 12") << "3" << "12" << "1" << "Email";
        QTest::newRow("media 7") << "3" << "7" << "1" << "Unknow";
        QTest::newRow("mouse 7") << "4" << "7" << "1" << "Sniper Key";
        QTest::newRow("mouse 8") << "4" << "8" << "1" << "Unknow";
        QTest::newRow("text") << "6" << "héllo" << "1" << "héllo";
        QTest::newRow("profile") << "7" << "2" << "1" << "Gaming";
        QTest::newRow("profile missing") << "7" << "9" << "1" << "";
        QTest::newRow("program path") << "8" << "/usr/bin/tool" << "1" << "tool";
        QTest::newRow("program name") << "8" << "tool" << "1" << "tool";
        QTest::newRow("shortcut 1") << "9" << "1" << "1" << "";
        QTest::newRow("shortcut 11") << "9" << "11" << "1" << "Save";
        QTest::newRow("shortcut 12") << "9" << "12" << "1" << "Unknow";
        QTest::newRow("kind 10") << "10" << "0" << "1" << "Unknow";
        QTest::newRow("kind 42") << "42" << "0" << "1" << "Unknow";
    }
    void describesAssignment()
    {
        QFETCH(QString, operateType);
        QFETCH(QString, value);
        QFETCH(QString, mode);
        QFETCH(QString, expected);
        testsupport::ScratchDir dir(QStringLiteral("mousepage"));
        const QString profilePath = dir.path() + QStringLiteral("/qarvixProFile.xml");
        xmlInterface store;
        store.createXmlFile(profilePath);
        store.addConfig(profilePath, "1", "Default", "", "", 1);
        store.addConfig(profilePath, "2", "Gaming", "", "", 1);

        DMousePage page(QStringLiteral("MouseModel"));
        page.setKeyNameMap({{4, QStringLiteral("A")}});
        page.setXmlInterface(&store);
        page.setXmlPath(profilePath);
        page.setMouseKeyInfo(32, record(operateType.toLatin1().constData(), value.toUtf8().constData(),
                                        mode.toLatin1().constData()));
        QPushButton *dpi = buttonsOf(page).value(1);
        QVERIFY(dpi);
        // The tool tip holds the whole description; the caption may be cut.
        QCOMPARE(dpi->toolTip(), expected);
        const QString caption = dpi->text();
        QVERIFY2(caption == expected || (caption.endsWith(QChar(0x2026)) && expected.startsWith(caption.chopped(1))),
                 qPrintable(caption));
    }

    // A long description is cut to 110 pixels in the caption's own font; the
    // tool tip keeps all of it. The left button is cut the same way.
    void elidesLongDescription()
    {
        DMousePage page(QStringLiteral("MouseModel"));
        const QString longText = QStringLiteral("A very long text assignment that cannot fit a caption");
        const QByteArray bytes = longText.toUtf8();
        page.setMouseKeyInfo(32, record("6", bytes.constData()));
        page.setMouseKeyInfo(1, record("6", bytes.constData()));
        const QList<QPushButton *> buttons = buttonsOf(page);
        for (int i : {0, 1}) {
            QPushButton *button = buttons.at(i);
            const QString caption = button->text();
            QVERIFY2(caption.endsWith(QChar(0x2026)), qPrintable(caption));
            QVERIFY(caption.size() < longText.size());
            QVERIFY(longText.startsWith(caption.chopped(1)));
            QVERIFY(QFontMetrics(button->font()).horizontalAdvance(caption) <= 110);
        }
        QCOMPARE(buttons.at(1)->toolTip(), longText);
        QCOMPARE(buttons.at(0)->toolTip(), QString());

        // A short one stays whole.
        page.setMouseKeyInfo(32, record("5", "0"));
        QCOMPARE(buttons.at(1)->text(), QStringLiteral("Disable"));
    }

    void defaultTextsRestoreCaptionsAndToolTips()
    {
        DMousePage page(QStringLiteral("MouseModel"));
        for (int code : {1, 32, 16, 8, 2, 4, 6, 7})
            page.setMouseKeyInfo(code, record("6", "assigned"));
        page.setDefaultButtonTexts();
        const QList<QPushButton *> buttons = buttonsOf(page);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(buttons.at(i)->text(), kDefaults.at(i));
            QCOMPARE(buttons.at(i)->toolTip(), i == 0 ? QString() : kDefaults.at(i));
        }
    }

    // A text reaches only the button with the key code, whole and with "&"
    // shown as itself; the tool tip of the assignment before stays.
    void buttonText_data()
    {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<int>("button"); // -1: none
        QTest::newRow("left 1") << 1 << 0;
        QTest::newRow("right 2") << 2 << 4;
        QTest::newRow("backward right 7") << 7 << 7;
        QTest::newRow("no button 99") << 99 << -1;
        QTest::newRow("no button -1") << -1 << -1;
    }
    void buttonText()
    {
        QFETCH(int, keyCode);
        QFETCH(int, button);
        DMousePage page(QStringLiteral("MouseModel"));
        const QList<QPushButton *> buttons = buttonsOf(page);
        QVERIFY(!buttons.isEmpty());
        for (int code : DMousePage::buttonKeyCodes())
            page.setMouseKeyInfo(code, record("5", "0"));
        const QString tail = QStringLiteral(" paste, a caption far longer than one hundred and ten pixels");
        page.setButtonText(keyCode, QStringLiteral("Copy &") + tail);
        for (int i = 0; i < 8; ++i) {
            const bool chosen = i == button;
            QPushButton *b = buttons.at(i);
            QCOMPARE(b->text(), chosen ? QStringLiteral("Copy &&") + tail : QStringLiteral("Disable"));
            QCOMPARE(b->toolTip(), i == 0 ? QString() : QStringLiteral("Disable"));
        }
    }

    // One button gets its default caption (and, but for the left button,
    // its default tool tip) back; the others keep their assignments.
    void buttonDefaultText_data()
    {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<int>("button"); // -1: none
        QTest::newRow("left 1") << 1 << 0;
        QTest::newRow("dpi 32") << 32 << 1;
        QTest::newRow("centre 4") << 4 << 5;
        QTest::newRow("forward right 6") << 6 << 6;
        QTest::newRow("no button 17") << 17 << -1;
    }
    void buttonDefaultText()
    {
        QFETCH(int, keyCode);
        QFETCH(int, button);
        DMousePage page(QStringLiteral("MouseModel"));
        const QList<QPushButton *> buttons = buttonsOf(page);
        QVERIFY(!buttons.isEmpty());
        for (int code : DMousePage::buttonKeyCodes())
            page.setMouseKeyInfo(code, record("5", "0"));
        QCOMPARE(page.setButtonDefaultText(keyCode), button);
        for (int i = 0; i < 8; ++i) {
            const QString expected = i == button ? kDefaults.at(i) : QStringLiteral("Disable");
            QCOMPARE(buttons.at(i)->text(), expected);
            QCOMPARE(buttons.at(i)->toolTip(), i == 0 ? QString() : expected);
        }
    }

    // supportEnableXY as the model's layout file gives it (test models of
    // mouselayouts.qrc), and the DPI editor's choice shown or hidden by it.
    void supportEnableXY_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("supported");
        QTest::newRow("layout says 1") << "TestXyOn" << 1;
        QTest::newRow("layout says 0") << "TestXyOff" << 0;
        QTest::newRow("layout without \"Mouse\"") << "TestXyNoMouse" << 1;
        QTest::newRow("layout that is no JSON") << "TestXyBroken" << 0;
        QTest::newRow("no layout file") << "MouseModel" << 0;
    }
    void supportEnableXY()
    {
        QFETCH(QString, model);
        QFETCH(int, supported);
        DMousePage page(model);
        QCOMPARE(page.getSupportEnableXY(), 0);
        QSignalSpy loaded(&page, &DMousePage::sigMouseInfoAlreadyLoad);
        page.loadMouseInfo(model);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(page.getSupportEnableXY(), supported);

        // The device page's use of it, once the page is loaded.
        DmouseConfigView view;
        auto *choice = view.findChild<QCheckBox *>(QStringLiteral("checkBox_EnableXY"));
        QVERIFY(choice);
        QCOMPARE(choice->text(), QStringLiteral("Enable X/Y"));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(!choice->isVisible());
        view.setSupportEnableXY(page.getSupportEnableXY() == 1);
        QCOMPARE(choice->isVisible(), supported == 1);
        view.setSupportEnableXY(false);
        QVERIFY(!choice->isVisible());
    }

    // After loading, a click on an offered caption reports its number and
    // checks it alone; the left and the right-hand side captions are not
    // offered.
    void clickReportsButtonNumber_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("offered");
        for (int i = 0; i < 8; ++i)
            QTest::addRow("button %d", i) << i << (i >= 1 && i <= 5);
    }
    void clickReportsButtonNumber()
    {
        QFETCH(int, button);
        QFETCH(bool, offered);
        DMousePage page(QStringLiteral("MouseModel"));
        QSignalSpy loaded(&page, &DMousePage::sigMouseInfoAlreadyLoad);
        page.loadMouseInfo(QStringLiteral("MouseModel"));
        QCOMPARE(loaded.count(), 1);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QList<QPushButton *> buttons = buttonsOf(page);
        // Another caption checked first, so the click must move the check.
        const int other = button == 3 ? 4 : 3;
        QTest::mouseClick(buttons.at(other), Qt::LeftButton, {}, buttons.at(other)->rect().center());

        QSignalSpy clicked(&page, &DMousePage::sigMouseButtonClicked);
        QPushButton *target = buttons.at(button);
        QVERIFY(target->isVisible());
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        if (offered) {
            QCOMPARE(clicked.count(), 1);
            QCOMPARE(clicked.at(0).at(0).toInt(), button);
            QVERIFY(target->isChecked());
            QVERIFY(!buttons.at(other)->isChecked());
        } else {
            QCOMPARE(clicked.count(), 0);
            QVERIFY(buttons.at(other)->isChecked());
        }
    }
};

QTEST_MAIN(TestMousePage)
#include "tst_mousepage.moc"
