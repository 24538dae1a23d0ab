// The mouse picture page: which caption an assignment reaches, the words for
// every kind of assignment, the 110-pixel eliding, the default captions, a
// caption set as it is or back to its default, the captions placed and the
// connectors drawn from the layout file, the clicks on the captions with the
// selected connector, and the layout file's X/Y choice shown or hidden in
// the DPI editor.

#include "ddatamanager.h"
#include "dmouseconfigview.h"
#include "dmousepage.h"
#include "mouselayoutfile.h"
#include "scratch.h"
#include "themecolors.h"
#include "xmlinterface.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QScopeGuard>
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

// Whether two colours differ by at most `tolerance` in each channel.
bool near(const QColor &a, const QColor &b, int tolerance = 24)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

ThemeColors theme()
{
    return DDataManager::getInstance()->getThemeColors();
}

// The colour a caption's text is drawn in. The widget is rendered over
// black and over white: a pixel covered to the fraction a by the text shows
// a * colour + (1 - a) * background, which gives a and the colour; the most
// covered pixel tells it.
QColor textColourOf(QWidget *widget)
{
    QImage onBlack(widget->size(), QImage::Format_RGB32);
    QImage onWhite(widget->size(), QImage::Format_RGB32);
    onBlack.fill(Qt::black);
    onWhite.fill(Qt::white);
    widget->render(&onBlack, QPoint(), QRegion(), QWidget::DrawChildren);
    widget->render(&onWhite, QPoint(), QRegion(), QWidget::DrawChildren);
    QColor best;
    double bestCover = 0;
    for (int y = 0; y < onBlack.height(); ++y) {
        for (int x = 0; x < onBlack.width(); ++x) {
            const QColor b = onBlack.pixelColor(x, y);
            const QColor w = onWhite.pixelColor(x, y);
            const double cover =
                1.0 - ((w.red() - b.red()) + (w.green() - b.green()) + (w.blue() - b.blue())) / (3.0 * 255.0);
            if (cover > bestCover) {
                bestCover = cover;
                best = QColor(qBound(0, qRound(b.red() / cover), 255), qBound(0, qRound(b.green() / cover), 255),
                              qBound(0, qRound(b.blue() / cover), 255));
            }
        }
    }
    return best;
}

// The centre of an entry's caption-side dot (the 4 x 4 dot's corner + 2):
// (x3 - 1, y3) left of the mouse, (x3 + 3, y3) right of it.
QPoint captionDot(int x3, int y3, bool left)
{
    return left ? QPoint(x3 - 1, y3) : QPoint(x3 + 3, y3);
}

} // namespace

class TestMousePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DDataManager::getInstance()->loadThemeColors(0);
    }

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
        QTest::addColumn<bool>("loads");
        QTest::newRow("layout says 1") << "TestXyOn" << 1 << true;
        QTest::newRow("layout says 0") << "TestXyOff" << 0 << true;
        QTest::newRow("layout without \"Mouse\"") << "TestXyNoMouse" << 1 << true;
        // Not loaded: the default stays and the page says nothing.
        QTest::newRow("layout that is no JSON") << "TestXyBroken" << 1 << false;
        QTest::newRow("no layout file") << "MouseModel" << 1 << false;
    }
    void supportEnableXY()
    {
        QFETCH(QString, model);
        QFETCH(int, supported);
        QFETCH(bool, loads);
        DMousePage page(model);
        QCOMPARE(page.getSupportEnableXY(), 1);
        QSignalSpy loaded(&page, &DMousePage::sigMouseInfoAlreadyLoad);
        page.loadMouseInfo(model);
        QCOMPARE(loaded.count(), loads ? 1 : 0);
        QCOMPARE(page.isLoaded(), loads);
        QCOMPARE(page.getSupportEnableXY(), supported);

        // The device page's use of it, once the page is loaded.
        DmouseConfigView view;
        auto *choice = view.findChild<QCheckBox *>(QStringLiteral("checkBox_EnableXY"));
        QVERIFY(choice);
        auto *caption = view.findChild<QLabel *>(QStringLiteral("label_EnableXY"));
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("Enable X/Y"));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(!choice->isVisible());
        view.setSupportEnableXY(page.getSupportEnableXY() == 1);
        QCOMPARE(choice->isVisible(), supported == 1);
        QCOMPARE(caption->isVisible(), supported == 1);
        view.setSupportEnableXY(false);
        QVERIFY(!choice->isVisible());
        QVERIFY(!caption->isVisible());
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
        DMousePage page(QStringLiteral("MalvenRGB"));
        QSignalSpy loaded(&page, &DMousePage::sigMouseInfoAlreadyLoad);
        page.loadMouseInfo(QStringLiteral("MalvenRGB"));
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
    // The captions not offered (Forward_R, Backward_R) look like the left
    // button, which is not offered either, in every theme; the offered ones
    // keep the theme's text colour.
    void captionsNotOfferedLookDisabled_data()
    {
        QTest::addColumn<int>("themeIndex");
        for (int i = 0; i < 5; ++i)
            QTest::addRow("theme %d", i) << i;
    }
    void captionsNotOfferedLookDisabled()
    {
        QFETCH(int, themeIndex);
        DDataManager::getInstance()->loadThemeColors(themeIndex);
        const auto restore = qScopeGuard([] { DDataManager::getInstance()->loadThemeColors(0); });
        DMousePage page(QStringLiteral("MalvenRGB"));
        page.loadMouseInfo(QStringLiteral("MalvenRGB"));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QList<QPushButton *> buttons = buttonsOf(page);
        QCOMPARE(buttons.size(), 8);
        const QColor notOffered = themeColor(theme().DeviceMouseLeftKeyTextColor);
        const QColor offered = themeColor(theme().TextDefaultColor);
        QVERIFY(!near(notOffered, offered, 16));
        QVERIFY2(near(textColourOf(buttons.at(0)), notOffered, 8), qPrintable(textColourOf(buttons.at(0)).name()));
        for (int i : {6, 7}) {
            QVERIFY(!buttons.at(i)->isEnabled());
            const QColor shown = textColourOf(buttons.at(i));
            QVERIFY2(near(shown, notOffered, 8), qPrintable(QString::number(i) + QLatin1Char(' ') + shown.name()));
        }
        for (int i = 1; i <= 5; ++i) {
            const QColor shown = textColourOf(buttons.at(i));
            QVERIFY2(near(shown, offered, 8), qPrintable(QString::number(i) + QLatin1Char(' ') + shown.name()));
        }
    }

    // A macro of the library is named with its play mode.
    void macroCaption_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mode 2") << "2" << "Burst:Play multiple times";
        QTest::newRow("mode 3") << "3" << "Burst:Continous playback on/off";
        QTest::newRow("mode 4") << "4" << "Burst:Play while assigned key is pressed";
    }
    void macroCaption()
    {
        QFETCH(QString, mode);
        QFETCH(QString, expected);
        const QString folder = DDataManager::getInstance()->getUserConfigDir();
        QVERIFY(QDir().mkpath(folder));
        const QString library = folder + QStringLiteral("/qarvixMacro.xml");
        xmlInterface store;
        store.createXmlFile(library);
        store.addMacro(library, "3", "Burst");
        DMousePage page(QStringLiteral("MalvenRGB"));
        page.setXmlInterface(&store);
        page.setMouseKeyInfo(2, record("1", "3", mode.toLatin1().constData()));
        QPushButton *right = buttonsOf(page).value(4);
        QVERIFY(right);
        QCOMPARE(right->toolTip(), expected);
        QVERIFY(expected.startsWith(right->text().remove(QChar(0x2026))));
        QFile::remove(library);
    }

    // Texts that look like markup show as they stand in the tool tip; an
    // "&" is no shortcut mark, in a described assignment as in a set text.
    void markupAndAmpersand_data()
    {
        QTest::addColumn<QString>("operateType");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("text with markup") << "6" << "<b>bold</b>" << "<b>bold</b>";
        QTest::newRow("text with &") << "6" << "Cut & Run" << "Cut & Run";
        QTest::newRow("program path with markup") << "8" << "/opt/a<b>&c" << "a<b>&c";
    }
    void markupAndAmpersand()
    {
        QFETCH(QString, operateType);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        DMousePage page(QStringLiteral("MalvenRGB"));
        page.setMouseKeyInfo(32, record(operateType.toLatin1().constData(), value.toUtf8().constData()));
        QPushButton *dpi = buttonsOf(page).value(1);
        QVERIFY(dpi);
        // The button shows "&&" as one "&".
        QCOMPARE(dpi->text(), QString(shown).replace(QLatin1Char('&'), QLatin1String("&&")));
        // Shown as plain text: either the text itself, or escaped for a tool
        // tip that would be taken for markup.
        const QString tip = dpi->toolTip();
        if (Qt::mightBeRichText(tip)) {
            QTextDocument doc;
            doc.setHtml(tip);
            QCOMPARE(doc.toPlainText(), shown);
        } else {
            QCOMPARE(tip, shown);
        }
        page.setButtonText(4, shown);
        QCOMPARE(buttonsOf(page).value(5)->text(), QString(shown).replace(QLatin1Char('&'), QLatin1String("&&")));
    }

    // The shipped layout: captions beside the connectors' third points,
    // width 125 and height 20; nothing placed or painted before it is
    // applied; the signal once.
    void placesCaptionsFromLayout()
    {
        DMousePage page(QStringLiteral("MalvenRGB"));
        DMousePage fresh(QStringLiteral("MalvenRGB"));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QList<QPushButton *> buttons = buttonsOf(page);
        for (int i = 1; i < 8; ++i)
            QVERIFY(buttons.at(i)->isHidden());
        const QImage before = page.grab().toImage();
        QCOMPARE(before, fresh.grab().toImage());
        const QColor dot = themeColor(theme().DeviceMouseDrawEllipseColor);
        QVERIFY(!near(before.pixelColor(captionDot(170, 70, true)), dot, 8));

        QSignalSpy loaded(&page, &DMousePage::sigMouseInfoAlreadyLoad);
        page.loadMouseInfo(QStringLiteral("MalvenRGB"));
        QCOMPARE(loaded.count(), 1);
        const int y3[8] = {25, 70, 125, 170, 25, 75, 125, 170};
        for (int i = 0; i < 8; ++i) {
            QVERIFY(buttons.at(i)->isVisible());
            QCOMPARE(buttons.at(i)->geometry(), QRect(i < 4 ? 41 : 536, y3[i] - 10, 125, 20));
        }
        // Resizing places them again, in the same places.
        page.resize(page.size());
        QCOMPARE(buttons.at(1)->geometry(), QRect(41, 60, 125, 20));
        // The connectors' caption-side dots are drawn, the left button's in
        // its own colour.
        const QImage after = page.grab().toImage();
        for (int i = 1; i < 8; ++i)
            QVERIFY2(near(after.pixelColor(captionDot(i < 4 ? 170 : 530, y3[i], i < 4)), dot),
                     qPrintable(QString::number(i)));
        QVERIFY(near(after.pixelColor(captionDot(170, 25, true)),
                     themeColor(theme().DeviceMouseDrawEllipseLeftKeyColor)));
        // The picture beside the program lies under the connectors' first
        // points (the mouse's body is opaque there).
        if (!QImage(mouselayout::picturePath(QStringLiteral("MalvenRGB"))).isNull())
            QVERIFY(after.pixelColor(350, 160) != before.pixelColor(350, 160));
        loaded.clear();
        page.resize(page.size());
        QCOMPARE(loaded.count(), 0);
    }

    // Odd entries: an Index outside 0 to 7 places no caption; of two entries
    // with one Index the later one places the caption.
    void oddEntries()
    {
        DMousePage page(QStringLiteral("MouseModel"));
        page.parseMouseInfo("{\"EveryKeyInfo_Row00\": ["
                            "{\"Index\": 9, \"PosX01\": 300, \"PosY01\": 20, \"PosX02\": 250, \"PosY02\": 20,"
                            " \"PosX03\": 200, \"PosY03\": 20},"
                            "{\"Index\": 2, \"PosX03\": 170, \"PosY03\": 100},"
                            "{\"Index\": 2, \"PosX03\": 170, \"PosY03\": 150}]}");
        QVERIFY(page.isLoaded());
        const QList<QPushButton *> buttons = buttonsOf(page);
        QVERIFY(buttons.at(2)->isVisibleTo(&page));
        QCOMPARE(buttons.at(2)->geometry(), QRect(56, 140, 110, 20));
        for (int i : {1, 3, 4, 5, 6, 7})
            QVERIFY(!buttons.at(i)->isVisibleTo(&page));
    }

    // A click draws the caption's connector and its glow in the selection
    // colour; the selection stays through a profile load.
    void clickSelectsConnector()
    {
        DMousePage page(QStringLiteral("MalvenRGB"));
        page.loadMouseInfo(QStringLiteral("MalvenRGB"));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QColor selection = themeColor(theme().TextCheckedColor);
        const QColor dot = themeColor(theme().DeviceMouseDrawEllipseColor);
        const QPoint rightDot = captionDot(530, 25, false);
        // The glow round the first dot, beside it: (375 - 5 + 2, 45 - 1 + 2) + (4, 0).
        const QPoint glow(376, 46);
        const QImage before = page.grab().toImage();
        QVERIFY(near(before.pixelColor(rightDot), dot));

        QPushButton *right = buttonsOf(page).value(4);
        QTest::mouseClick(right, Qt::LeftButton, {}, right->rect().center());
        const QImage selected = page.grab().toImage();
        QVERIFY(near(selected.pixelColor(rightDot), selection));
        const auto distance = [](const QColor &a, const QColor &b) {
            return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
        };
        QVERIFY(distance(selected.pixelColor(glow), selection) < distance(before.pixelColor(glow), selection));
        // The other connectors keep their colour.
        QVERIFY(near(selected.pixelColor(captionDot(530, 75, false)), dot));

        // A profile load restores the captions; the selection stays.
        page.setDefaultButtonTexts();
        page.setMouseKeyInfo(2, record("5", "0"));
        page.updateTheme();
        QVERIFY(right->isChecked());
        QVERIFY(near(page.grab().toImage().pixelColor(rightDot), selection));

        // Another click moves it.
        QPushButton *centre = buttonsOf(page).value(5);
        QTest::mouseClick(centre, Qt::LeftButton, {}, centre->rect().center());
        const QImage moved = page.grab().toImage();
        QVERIFY(near(moved.pixelColor(rightDot), dot));
        QVERIFY(near(moved.pixelColor(captionDot(530, 75, false)), selection));
    }
};

QTEST_MAIN(TestMousePage)
#include "tst_mousepage.moc"
