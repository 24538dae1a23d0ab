// The macro page's library column and its widgets: the form, the theme, the
// step and macro rows, and the library operations (list, add, delete,
// rename, clear, export, import) on a library file.

#include "arrowwidget.h"
#include "cbnotice.h"
#include "dcatchkeyandmouseitem.h"
#include "ddatamanager.h"
#include "dmacrolistitem.h"
#include "desktopfolder.h"
#include "dmacropage.h"
#include "macromenutoolwidget.h"
#include "keypagetests.h"
#include "scratch.h"
#include "waiting.h"
#include "windowshookinterface.h"
#include "widgetpixels.h"
#include "xmlinterface.h"

#include <QButtonGroup>
#include <QGraphicsOpacityEffect>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using keypagetest::namedChild;

namespace {

// Takes the arguments in the order in which the steps are compared later and stores the numbers as
// decimal text, as the fields hold text. A delay of 10 is read back as "10".
MacroStepInfo makeStep(const char *mark, int delay, const char *type, int keyCode, const char *codeName,
                       const char *explain)
{
    MacroStepInfo s;
    setFixedText(s.mark, mark);
    setFixedText(s.delay, QByteArray::number(delay).constData());
    setFixedText(s.type, type);
    setFixedText(s.keyCode, QByteArray::number(keyCode).constData());
    setFixedText(s.codeName, codeName);
    setFixedText(s.operateExplain, explain);
    return s;
}

// A key pressed and released: two steps with one mark.
QList<MacroStepInfo> keyStroke(const char *mark, int usage, const char *name, int delay = 10)
{
    // Both steps carry the full delay, so a stroke adds twice its delay to the total: 10 gives 20
    // ms, and strokes of 10 and 20 together give 60 ms.
    return {makeStep(mark, delay, "key", usage, name, "down"), makeStep(mark, delay, "key", usage, name, "up")};
}

// (index, name) of the file's macros in file order.
QByteArray readAll(const QString &path)
{
    // A file that cannot be opened gives the same empty array as an empty file. The comparisons
    // with "kept" and with the library's bytes still fail for a missing file, as both texts have
    // content.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the raw text because the store's own list is sorted and would hide where a macro lies in
// the file. It relies on the index attribute being written directly before the name, and it
// returns names as they are escaped in the XML.
QList<QPair<QString, QString>> macrosInFileOrder(xmlInterface &store, const QString &path)
{
    QList<QPair<QString, QString>> out;
    // getMacroList sorts; the file order comes from removing what was read.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    const QByteArray text = file.readAll();
    QRegularExpression re(QStringLiteral("<macro index=\"([^\"]*)\" name=\"([^\"]*)\""));
    auto it = re.globalMatch(QString::fromUtf8(text));
    while (it.hasNext()) {
        const auto m = it.next();
        out.append({m.captured(1), m.captured(2)});
    }
    Q_UNUSED(store)
    return out;
}

} // namespace

// Tests the macro page without a device: the bare form, the theme, single rows, and the library
// operations. The library tests use a Rig, which puts a real XML file, the store and the page
// together; a test fills the file, lets the page load it, clicks, then compares the notice, the
// widgets and the file read anew. The theme lies in the one DDataManager and is shared by the
// tests, so those that load another go back to theme 0 at their end.
class TestMacroPage : public QObject
{
    Q_OBJECT

    // A library file, the store and the page on them. The library lies in
    // a scratch folder of its own, or in the folder given.
    struct Rig
    {
        // The order of the members matters. They are destroyed from the last to the first, so the
        // page goes before the store it was given a pointer to, and the folder's object goes last.
        testsupport::ScratchDir dir{QStringLiteral("macropage")};
        xmlInterface store;
        QString library;
        DMacroPage page;
        QStringList folders; // answers of the folder chooser, in turn
        QStringList files;   // answers of the file chooser, in turn
        QStringList starts;  // the folders the choosers were asked to start in
        // The library is created before the page is pointed at it, so the page starts on an
        // existing, empty document. The two choosers capture `this`, so a Rig has to stay where it
        // was built and must not be copied.
        explicit Rig(const QString &libraryFolder = QString())
        {
            library = (libraryFolder.isEmpty() ? dir.path() : libraryFolder) + QStringLiteral("/qarvixMacro.xml");
            store.createXmlFile(library);
            page.setMacroFile(library.toLocal8Bit().constData(), &store);
            page.setFolderChooser([this](QWidget *, const QString &, const QString &start) {
                // The start folder is noted even when there is no answer left. An empty list of
                // answers acts as a cancelled dialog, which the tests use for the case without a
                // folder.
                starts << start;
                return folders.isEmpty() ? QString() : folders.takeFirst();
            });
            page.setFileChooser([this](QWidget *, const QString &, const QString &start, const QString &filter) {
                starts << start;
                // The prepared file is handed out just for this exact filter text. If the page
                // asked with another one, the import would look cancelled and the tests would fail
                // on the notice.
                return filter == QLatin1String("Macro files(*.xml)") && !files.isEmpty() ? files.takeFirst()
                                                                                        : QString();
            });
        }
        void add(const char *index, const QString &name, const QList<MacroStepInfo> &steps = {})
        {
            // Writes to the file behind the page's back. The rows and the selection do not change
            // until the page loads the list, as deleteMacros does with loadMacroList.
            store.addMacro(library, index, name, steps);
        }
        // A list row of its own on macro 1, named "Old" in the library.
        void oldNamedRow(DMacroListItem &row)
        {
            // The row is not part of the page, so it needs the path and the store itself to save a
            // rename. Its index has to match the macro written here, or the rename would go to no
            // macro or to a different one.
            add("1", QStringLiteral("Old"));
            row.setMacroFile(library, &store);
            row.setMacroInfo(QStringLiteral("1"), QStringLiteral("Old"));
        }
        QList<IndexNamePair> list()
        {
            // Read from the file on each call, so the result shows what was saved and not what the
            // page remembers. It comes sorted, so first() is the lowest index and last() the
            // highest.
            QList<IndexNamePair> l;
            store.getMacroList(library, l);
            return l;
        }
        QList<MacroStepInfo> steps(const char *index)
        {
            QList<MacroStepInfo> s;
            store.getMacroItems(library, index, s);
            return s;
        }
        // Gives a null pointer when no row has the index, which some tests check for. The page
        // rebuilds its rows when it reloads the list, so a row should be looked up again after an
        // operation such as adding.
        DMacroListItem *row(const QString &index)
        {
            for (DMacroListItem *r : page.macroListItems)
                if (r->getIndex() == index)
                    return r;
            return nullptr;
        }
        QString toast() const { return page.notice->text(); }
        // Tells by its object name which of the two centre pages is up: page_catchList with the
        // step rows, or page_isEmpty with the caption.
        QWidget *centrePage() const { return page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget_2"))->currentWidget(); }
        QString total() const { return page.findChild<QLabel *>(QStringLiteral("label_TotalTime"))->text(); }
    };

    static QStringList indexes(const QList<IndexNamePair> &list)
    {
        QStringList out;
        for (const IndexNamePair &p : list)
            out << QString::fromUtf8(p.index);
        return out;
    }

private slots:
    void initTestCase()
    {
        // Chosen before the first page is built, because two of the tests below switch recording
        // on and should take their events from the test and not from the real keyboard and mouse.
        WindowsHookInterface::setCaptureSource(WindowsHookInterface::CaptureSource::Injected);
        // themeFonts expects the default family in the labels, which holds with this setting off.
        DDataManager::getInstance()->setUseFontStatus(false);
        DDataManager::getInstance()->loadThemeColors(0);
    }

    // ---- Form ------------------------------------------------------------

    void formWidgets_data()
    {
        // The names are those of the form file, and code and tests find the widgets by them.
        // Renaming a widget in the form breaks its row here first.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        const char *const table[][2] = {
            {"frame_Left", "QFrame"},           {"frame_Center", "QFrame"},
            {"frame_Right", "QFrame"},          {"label_MacroGroup", "QLabel"},
            {"pushButton_Import", "QPushButton"}, {"pushButton_Add", "QPushButton"},
            {"widget_4", "QWidget"},            {"scrollArea_2", "QScrollArea"},
            {"scrollAreaWidgetContents_2", "QWidget"}, {"frame_24", "QFrame"},
            {"radioButton_RecordDelay", "QRadioButton"}, {"lineEdit_DefaultDelayNum", "QLineEdit"},
            {"frame_Record", "QFrame"},         {"frame_RecordIco", "QFrame"},
            {"pushButton_ClearMacroLst", "QPushButton"}, {"pushButton_MoveUp", "QPushButton"},
            {"pushButton_MoveDown", "QPushButton"}, {"stackedWidget_2", "QStackedWidget"},
            {"page_catchList", "QWidget"},      {"page_isEmpty", "QWidget"},
            {"scrollArea_3", "QScrollArea"},    {"label_14", "QLabel"},
            {"pushButton_2", "QPushButton"},    {"label_TotalTime", "QLabel"},
            {"stackedWidget", "QStackedWidget"}, {"lineEdit_EnterKey", "QLineEdit"},
            {"lineEdit_EnterDelayNum", "QLineEdit"}, {"pushButton_InsertMacro", "QPushButton"},
            {"stackedWidget_Property", "QStackedWidget"}, {"lineEdit_PressKey", "QLineEdit"},
            {"radioButton_3right", "QRadioButton"}, {"pushButton_ModifyMacro", "QPushButton"},
        };
        for (const auto &row : table)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
    }
    void formWidgets()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        DMacroPage page;
        // Looked up as a plain QWidget, so a missing widget and a widget of the wrong class fail
        // at different checks. inherits() also accepts subclasses of the named class.
        QWidget *w = page.findChild<QWidget *>(name);
        QVERIFY(w);
        QVERIFY(w->inherits(className.toLatin1().constData()));
    }

    // Stacks, checks, captions, the hidden delay radio and the validators
    // before anything is touched.
    void formInitialState()
    {
        DMacroPage page;
        QCOMPARE(page.objectName(), QStringLiteral("DMacroPage"));
        for (const char *stack : {"stackedWidget_2", "stackedWidget", "stackedWidget_Property"})
            QCOMPARE(namedChild<QStackedWidget>(page, stack)->currentIndex(), 0);
        // Five radio buttons are checked at the same time because they belong to different
        // choices. Within one choice just one can be on, as the three mouse buttons below show by
        // being off while radioButton_MouseLeft is on.
        for (const char *on : {"radioButton_RecordDelay", "radioButton_InsertAfter", "radioButton_Key",
                               "radioButton_MouseLeft", "radioButton_KeyboardEvent"})
            QVERIFY2(namedChild<QRadioButton>(page, on)->isChecked(), on);
        for (const char *off : {"radioButton_1left", "radioButton_2center", "radioButton_3right"})
            QVERIFY2(!namedChild<QRadioButton>(page, off)->isChecked(), off);
        QVERIFY(!namedChild<QPushButton>(page, "pushButton_2")->isEnabled());
        // isHidden() is true for a widget that was hidden explicitly. isVisible() would prove
        // nothing here, since the page is not shown and so none of its children is visible.
        QVERIFY(namedChild<QRadioButton>(page, "radioButton_Delay")->isHidden());
        QCOMPARE(namedChild<QLineEdit>(page, "lineEdit_DefaultDelayNum")->text(), QStringLiteral("100"));
        QCOMPARE(namedChild<QLabel>(page, "label_TotalTime")->text(), QStringLiteral("0 MS"));
        QCOMPARE(namedChild<QLabel>(page, "label_MacroGroup")->text(), QStringLiteral("Macro Group "));
        QCOMPARE(namedChild<QLabel>(page, "label_14")->text(), QStringLiteral("Record is empty"));
        QCOMPARE(namedChild<QLabel>(page, "label")->text(), QStringLiteral("Record"));
        QCOMPARE(namedChild<QLineEdit>(page, "lineEdit_EnterKey")->placeholderText(), QStringLiteral("Please enter a key"));
        QCOMPARE(namedChild<QLineEdit>(page, "lineEdit_EnterDelayNum")->placeholderText(),
                 QStringLiteral("Please enter delay number"));
        QCOMPARE(namedChild<QPushButton>(page, "pushButton_ModifyMacro")->text(), QStringLiteral("Modify"));
        QCOMPARE(namedChild<QLineEdit>(page, "lineEdit_EnterKey")->maxLength(), 128);

        for (const char *edit : {"lineEdit_EnterDelayNum", "lineEdit_DelayNum", "lineEdit_DefaultDelayNum"}) {
            const QValidator *v = namedChild<QLineEdit>(page, edit)->validator();
            QVERIFY2(v, edit);
            // validate() takes its text and position by reference and may change them, so each
            // round uses a copy of its own. 0 and 65535 are the two ends of the permitted range.
            for (QString ok : {QStringLiteral("0"), QStringLiteral("65535")}) {
                int pos = 0;
                QCOMPARE(v->validate(ok, pos), QValidator::Acceptable);
            }
            // 65536 lies one above the range. A validator may call it Intermediate and not
            // Invalid, because the user could still be editing, so the check just asks that it is
            // not accepted.
            for (QString bad : {QStringLiteral("65536"), QStringLiteral("-1"), QStringLiteral("1a")}) {
                int pos = 0;
                QVERIFY2(v->validate(bad, pos) != QValidator::Acceptable, qPrintable(bad));
            }
        }
    }

    // The three delay radios sit in two frames and still exclude each other.
    void delayRadiosAreOneGroup()
    {
        DMacroPage page;
        page.show();
        auto *record = namedChild<QRadioButton>(page, "radioButton_RecordDelay");
        auto *none = namedChild<QRadioButton>(page, "radioButton_NoDelay");
        auto *fixed = namedChild<QRadioButton>(page, "radioButton_DefaultDelay");
        // Qt lets auto-exclusive radio buttons exclude each other by themselves when they share a
        // parent. The different parents are the condition that makes this test meaningful: here
        // the exclusion needs a button group.
        QVERIFY(record->parentWidget() != fixed->parentWidget());
        // Each of the three is clicked once, so every button is seen going on and also being
        // switched off by another, across the border between the two frames in both directions.
        fixed->click();
        QVERIFY(fixed->isChecked() && !record->isChecked() && !none->isChecked());
        none->click();
        QVERIFY(none->isChecked() && !record->isChecked() && !fixed->isChecked());
        record->click();
        QVERIFY(record->isChecked() && !none->isChecked() && !fixed->isChecked());
    }

    // The image buttons' tips come back after a language change; their
    // pictures exist in both sizes and outlive a theme change.
    void imageButtons()
    {
        DMacroPage page;
        const char *const buttons[][2] = {{"pushButton_Import", "Import"}, {"pushButton_Add", "Add"},
                                          {"pushButton_ClearMacroLst", "Clear"}, {"pushButton_MoveUp", "Up"},
                                          {"pushButton_MoveDown", "Down"}};
        for (const auto &b : buttons) {
            QCOMPARE(namedChild<QPushButton>(page, b[0])->toolTip(), QLatin1String(b[1]));
            // The tip is blanked, so the second round can succeed only if updataAllUI sets it
            // again. Without this, a call that does nothing would pass.
            namedChild<QPushButton>(page, b[0])->setToolTip(QString());
        }
        page.updataAllUI();
        for (const auto &b : buttons)
            QCOMPARE(namedChild<QPushButton>(page, b[0])->toolTip(), QLatin1String(b[1]));

        // Two pictures are named in the one sheet, the normal and the selected one. A theme change
        // that replaced the sheet by a themed one would lose them and leave the button empty,
        // hence the comparison of the whole text.
        const QString clearSheet = namedChild<QPushButton>(page, "pushButton_ClearMacroLst")->styleSheet();
        QVERIFY(clearSheet.contains(QLatin1String(":/images/macro/clearMacroDef.png")));
        QVERIFY(clearSheet.contains(QLatin1String(":/images/macro/clearMacroSel.png")));
        page.updateTheme();
        QCOMPARE(namedChild<QPushButton>(page, "pushButton_ClearMacroLst")->styleSheet(), clearSheet);

        for (const char *name : {"clearMacroDef", "clearMacroSel", "moveUpDef", "moveUpSel", "moveDownDef",
                                 "moveDownSel", "timeDef", "timeSel", "recordDef", "recordSel", "keyboardSel",
                                 "mouseSel", "keyDownSel", "keyUpDef"}) {
            // Both files are opened by their full resource path. Relying on Qt to pick the large
            // one would hide a missing @2x file, because Qt then quietly uses the small picture.
            for (const char *suffix : {".png", "@2x.png"}) {
                const QString path = QStringLiteral(":/images/macro/%1%2").arg(QLatin1String(name), QLatin1String(suffix));
                QImage image(path);
                QVERIFY2(!image.isNull(), qPrintable(path));
                // Something is drawn, and not everywhere.
                int opaque = 0;
                // Counts the pixels that are more than half opaque. For a picture of 16 by 16
                // pixels a count from 1 to 255 passes; 0 means an empty picture and 256 a filled
                // square.
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        opaque += qAlpha(image.pixel(x, y)) > 128;
                QVERIFY2(opaque > 0 && opaque < image.width() * image.height(), qPrintable(path));
            }
        }
    }

    // ---- Theme -------------------------------------------------------------

    void themeToast_data()
    {
        QTest::addColumn<QString>("background");
        QTest::addColumn<QColor>("expected");
        // The notice uses the first three fields as red, green and blue. In "40,50,60,90" the 90
        // is dropped and the colour stays opaque, and a field that is not a number counts as 0, so
        // "x,50,60" gives (0, 50, 60).
        QTest::newRow("three fields") << "40,40,40" << QColor(40, 40, 40);
        QTest::newRow("four fields") << "40,50,60,90" << QColor(40, 50, 60);
        QTest::newRow("not a number") << "x,50,60" << QColor(0, 50, 60);
    }
    void themeToast()
    {
        QFETCH(QString, background);
        QFETCH(QColor, expected);
        DMacroPage page;
        // A local copy, changed and handed to the page directly. The shared theme keeps its
        // colours, so nothing has to be put back afterwards.
        ThemeColors c = DDataManager::getInstance()->getThemeColors();
        c.AllBgColor = background;
        c.TextCheckedColor = QStringLiteral("1,2,3,4");
        page.applyTheme(c);
        QCOMPARE(page.notice->backgroundColor(), expected);
        QCOMPARE(page.notice->textColor(), QColor(1, 2, 3, 255));
        // The sheets take the whole text.
        c.MacroLeftBgColor = QStringLiteral("9,8,7,6");
        page.applyTheme(c);
        QVERIFY(namedChild<QFrame>(page, "frame_29")->styleSheet().contains(QLatin1String("rgb(9,8,7,6)")));
    }

    // A notice of the library column ("Add macro successful", "Delete macro
    // successful") is the top-most child of the page wherever it lies, and
    // hides what lies behind it: the caption "Record is empty" of an empty
    // macro, or the step rows. Inside its box (the rounded ends left out)
    // the notice looks the same on black and on white, and the page shows
    // there what the notice paints on its own.
    void noticeHidesWhatLiesBehind_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<bool>("steps");
        // Labels for the row names. The theme itself is chosen by the number, the position in this
        // list, and with two operations and two kinds of content the five themes make 20 rows.
        const char *const themes[] = {"Black", "Light", "Blue", "Pink", "Other"};
        for (int theme = 0; theme < 5; ++theme) {
            for (bool deleting : {false, true}) {
                for (bool steps : {false, true})
                    QTest::addRow("%s, %s, %s", themes[theme], deleting ? "delete" : "add",
                                  steps ? "recorded steps" : "Record is empty")
                        << theme << deleting << steps;
            }
        }
    }
    void noticeHidesWhatLiesBehind()
    {
        QFETCH(int, theme);
        QFETCH(bool, deleting);
        QFETCH(bool, steps);
        DDataManager::getInstance()->loadThemeColors(theme);
        // A failed check returns from the test at once. The guard still runs then, so the tests
        // that follow find theme 0 again.
        const auto themeBack = qScopeGuard([] { DDataManager::getInstance()->loadThemeColors(0); });
        Rig rig;
        QList<MacroStepInfo> recorded;
        // 20 strokes make 40 step rows, enough to fill the middle column so that rows lie behind
        // the notice. Each stroke has a mark of its own, "100" to "119".
        for (int i = 0; i < 20; ++i)
            recorded += keyStroke(QByteArray::number(100 + i).constData(), 4 + i, "K");
        rig.add("1", QStringLiteral("First"), steps ? recorded : QList<MacroStepInfo>());
        // The second macro exists just to be deleted. The first, with or without steps, stays
        // selected, so its content is what lies behind the notice in both operations.
        if (deleting)
            rig.add("2", QStringLiteral("Second"));
        rig.page.resize(1200, 791);
        rig.page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.page));
        // The theme was loaded before the page was built, but the page takes the colours over when
        // it is told to. This comes before the click, so the notice appears in the colours under
        // test.
        rig.page.updateTheme();
        if (deleting)
            rig.row(QStringLiteral("2"))->onMacroDelete();
        else
            namedChild<QPushButton>(rig.page, "pushButton_Add")->click();
        QCOMPARE(rig.toast(), QString::fromLatin1(deleting ? "Delete macro successful" : "Add macro successful"));
        QCOMPARE(rig.centrePage()->objectName(), QString::fromLatin1(steps ? "page_catchList" : "page_isEmpty"));
        // The rows are laid out with the next turns of the event loop.
        QTRY_VERIFY(rig.page.macroListItems.first()->isVisible()
                    && (!steps || rig.page.m_CatchKeyAndMouseItemList.last()->isVisible()));

        // Held in its shown state, whatever the time the pictures take.
        CbNotice *notice = rig.page.notice;
        QVERIFY(notice->isVisible());
        // The animation is paused before the opacity is set, since its next step would overwrite
        // the value. Taking the pictures may last longer than the notice stays, and a half-faded
        // notice would let the ground through.
        notice->findChild<QPropertyAnimation *>()->pause();
        qobject_cast<QGraphicsOpacityEffect *>(notice->graphicsEffect())->setOpacity(1);
        // The rounded ends are at most half the height wide, and 2 pixels are added for their
        // smoothed edge. For a height of 40 that leaves out 22 pixels on the left and on the
        // right, where the ground may show.
        const int end = notice->height() / 2 + 2;
        const QRect box = notice->rect().adjusted(end, 2, -end, -2);
        // An empty box would let the loops below run zero times and the test would pass without
        // having looked at a pixel.
        QVERIFY(!box.isEmpty());

        for (int y = box.top(); y <= box.bottom(); y += 4) {
            for (int x = box.left(); x <= box.right(); x += 4) {
                // childAt() wants the point in the page's coordinates, and mapToParent() gives
                // them as the notice is a direct child of the page. It returns the deepest child
                // there, which may be a label inside the notice, so the notice's own children
                // count too.
                QWidget *top = rig.page.childAt(notice->mapToParent(QPoint(x, y)));
                QVERIFY2(top == notice || notice->isAncestorOf(top),
                         qPrintable(QStringLiteral("%1 above the notice").arg(top ? top->objectName() : QString())));
            }
        }

        // What is drawn opaque looks the same on both grounds. Drawn at 90 percent, black and
        // white behind it would differ by about 25 of 255 in each channel, well above the 4
        // allowed for rounding.
        const QImage onBlack = testsupport::render(notice, Qt::black);
        const QImage onWhite = testsupport::render(notice, Qt::white);
        // Brought to a fixed pixel format, because a grab may come in another one. This picture
        // contains the page with its children stacked as the user sees them, so a widget lying
        // over the notice would show as a difference.
        const QImage page = rig.page.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint at = notice->pos();
        int seeThrough = 0;
        int shownOnPage = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb own = onBlack.pixel(x, y);
                seeThrough = qMax(seeThrough, testsupport::channelDistance(own, onWhite.pixel(x, y)));
                // Compares the notice painted alone with the same spot of the page. The largest
                // difference counts, so a single deviating pixel is enough to fail and cannot be
                // averaged away.
                shownOnPage = qMax(shownOnPage, testsupport::channelDistance(own, page.pixel(at + QPoint(x, y))));
            }
        }
        QVERIFY2(seeThrough <= 4, qPrintable(QStringLiteral("the ground shows through by %1").arg(seeThrough)));
        QVERIFY2(shownOnPage <= 6, qPrintable(QStringLiteral("the page differs by %1").arg(shownOnPage)));
    }

    void themeTemplates_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("Black") << 0;
        QTest::newRow("Light") << 1;
    }
    void themeTemplates()
    {
        QFETCH(int, theme);
        DDataManager::getInstance()->loadThemeColors(theme);
        const ThemeColors c = DDataManager::getInstance()->getThemeColors();
        DMacroPage page;
        page.updateTheme();

        // The whole sheet is compared, so an extra or a missing blank in the template counts as
        // well. The two-argument arg() fills both places in one pass, which keeps a percent sign
        // in a colour text from being taken for a placeholder.
        QCOMPARE(namedChild<QFrame>(page, "frame_Record")->styleSheet(),
                 QStringLiteral("QFrame#frame_Record{ border-radius: 8px; border: 2px solid rgb(%1);}"
                                "QFrame#frame_Record:hover{ border: 2px solid rgb(%2);}")
                     .arg(c.MacroBorderColor, c.TextCheckedColor));
        QCOMPARE(namedChild<QFrame>(page, "frame_2")->styleSheet(),
                 QStringLiteral("QFrame#frame_2{border: none; border-top: 2px solid rgb(%1);}").arg(c.MacroBorderColor));
        QCOMPARE(namedChild<QLabel>(page, "label_MacroGroup")->styleSheet(),
                 QStringLiteral("QLabel#label_MacroGroup{color: rgb(%1);}").arg(c.TextCheckedColor));
        // Panels: %1 background, %2 text, %3 accent, %4 font.
        const QString delay = namedChild<QFrame>(page, "frame_24")->styleSheet();
        // These panel sheets are long, so just their first rule and a few others are compared.
        // Each contains() ties one placeholder to its theme colour; swapped arguments in the
        // template would show here.
        QVERIFY(delay.startsWith(QStringLiteral("QFrame#frame_24{ background-color: rgb(%1);}").arg(c.MacroLeftBgColor)));
        QVERIFY(delay.contains(QStringLiteral("QRadioButton:checked{ color: rgb(%1); font: 75 10pt \"%2\";}")
                                   .arg(c.TextCheckedColor, c.TextFont)));
        QVERIFY(delay.contains(QStringLiteral("QLabel#label_11{ color: rgb(%1); font: 75 11pt").arg(c.TextDefaultColor)));
        const QString insert = namedChild<QFrame>(page, "frame_6")->styleSheet();
        QVERIFY(insert.startsWith(QStringLiteral("QFrame#frame_6{ background-color: rgb(%1);}").arg(c.MacroRightBgColor)));
        QVERIFY(insert.contains(QStringLiteral("QLabel{ color: rgb(%1);}").arg(c.TextDefaultColor)));
        // The insert panel styles its labels by one general rule. Its title label_10 is left out
        // of this sheet, which would otherwise address it by name.
        QVERIFY(!insert.contains(QLatin1String("label_10")));
        // The button template's six placeholders.
        const QString button = namedChild<QPushButton>(page, "pushButton_InsertMacro")->styleSheet();
        QCOMPARE(namedChild<QPushButton>(page, "pushButton_ModifyMacro")->styleSheet(), button);
        QVERIFY(button.contains(QStringLiteral("border: 1px solid rgb(%1); background-color: rgb(%2); color: rgb(%3);")
                                    .arg(c.MacroBorderColor, c.MacroRightBgColor, c.TextDefaultColor)));
        QVERIFY(button.contains(QStringLiteral(":hover{ background-color: rgb(%1); border: 1px solid rgb(%2);}")
                                    .arg(c.MacroListItemSelectedColor, c.TextCheckedColor)));
        // The numbers stand in the order %2, %1 in this text: the text colour is the checked
        // colour and the background the hover colour. arg() goes by the number and not by the
        // position.
        QVERIFY(button.contains(QStringLiteral(":pressed{ color: rgb(%2); background-color: rgb(%1);")
                                    .arg(c.MacroListItemHoverColor, c.TextCheckedColor)));
        // See-through scroll areas, the step list's scroll bar at once.
        QVERIFY(namedChild<QScrollArea>(page, "scrollArea_3")->styleSheet().contains(QLatin1String("#01000000")));
        QVERIFY(namedChild<QWidget>(page, "widget_5")->styleSheet().contains(
            QStringLiteral("background: rgb(%1); border-radius: 3px;").arg(c.HomeScrollBarBgColor)));
        // The theme is shared by the class, and later tests such as themeFonts and the row tests
        // expect theme 0.
        DDataManager::getInstance()->loadThemeColors(0);
    }

    // With local fonts off every title and label takes the default font at
    // its size.
    void themeFonts()
    {
        DMacroPage page;
        page.show();
        page.updateTheme();
        // The family is asked for and not written down, as the default font may differ from one
        // computer to another. The sizes are fixed and compared exactly.
        const QString family = DDataManager::getInstance()->getFont(0).family();
        const char *const sizes[][2] = {{"label_MacroGroup", "12"}, {"label_10", "12"}, {"label_Property", "12"},
                                        {"label", "11"}, {"pushButton_InsertMacro", "11"}, {"label_14", "18"},
                                        {"label_5", "10"}, {"label_13", "10"}};
        for (const auto &s : sizes) {
            const QFont f = namedChild<QWidget>(page, s[0])->font();
            QVERIFY2(f.pointSize() == QByteArray(s[1]).toInt(), s[0]);
            QVERIFY2(f.family() == family, s[0]);
        }
        QCOMPARE(page.recordCaptionFont.pointSize(), 11);
    }

    // Two theme changes in quick succession: every sheet the list column
    // receives is the later theme's.
    void quickThemeChangesLeaveTheLaterScrollSheet()
    {
        DMacroPage page;
        QWidget *column = namedChild<QWidget>(page, "widget_4");
        QStringList seen;
        struct Watch : QObject
        {
            // Collects the column's sheet at the moment of each StyleChange event. The struct
            // needs no Q_OBJECT, since it has no signals or slots and just overrides a virtual
            // method, and it returns false so the widget still handles the event.
            QStringList *seen;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::StyleChange)
                    seen->append(static_cast<QWidget *>(o)->styleSheet());
                return false;
            }
        } watch;
        watch.seen = &seen;
        // Installed after the page was built, so the filter sees the sheets that arrive from now
        // on.
        column->installEventFilter(&watch);

        DDataManager::getInstance()->loadThemeColors(0);
        // Both theme changes run without a turn of the event loop between them. A sheet that is
        // put together at the first call and applied later would carry the first theme's colour
        // and be caught below.
        page.updateTheme();
        DDataManager::getInstance()->loadThemeColors(1);
        page.updateTheme();
        const QString later = DDataManager::getInstance()->getThemeColors().HomeScrollBarBgColor;
        // Turns the event loop until both sheets have arrived. Comparing at once would find too
        // few, because the column receives them later than the calls.
        QTRY_COMPARE(seen.size(), 2);
        for (const QString &sheet : seen)
            QVERIFY(sheet.contains(QStringLiteral("rgb(%1)").arg(later)));
        DDataManager::getInstance()->loadThemeColors(0);
    }

    // ---- Step row ------------------------------------------------------------

    void stepRow_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("codeName");
        QTest::addColumn<QString>("explain");
        QTest::addColumn<QString>("kindIcon");
        QTest::addColumn<QString>("directionIcon");
        QTest::addColumn<QString>("text");
        // A row holds type, code name and direction word, then the expected kind picture,
        // direction picture and text. Keys show their code name unchanged; mouse steps show the
        // click without the direction, so "Left Click Down" becomes "Left Click".
        QTest::newRow("key down") << "key" << "A" << "down" << "keyboardSel" << "keyDownSel" << "A";
        QTest::newRow("key up") << "key" << "Left Shift" << "up" << "keyboardSel" << "keyUpDef" << "Left Shift";
        QTest::newRow("mouse left down") << "mouse" << "Left Click Down" << "down" << "mouseSel" << "keyDownSel"
                                         << "Left Click";
        QTest::newRow("mouse centre up") << "mouse" << "Center Click Up" << "up" << "mouseSel" << "keyUpDef"
                                         << "Center Click";
        // A text that names two buttons is shown as the left one. A mouse step that names no
        // button, such as the wheel in the next row, gets an empty text but still the mouse
        // picture.
        QTest::newRow("left and right") << "mouse" << "Left Right" << "down" << "mouseSel" << "keyDownSel"
                                        << "Left Click";
        QTest::newRow("wheel") << "mouse" << "Wheel Up" << "down" << "mouseSel" << "keyDownSel" << "";
        QTest::newRow("other direction") << "key" << "B" << "hold" << "keyboardSel" << "keyUpDef" << "B";
        // A type other than "key" and "mouse" gets the clock picture, and its arrow stays at
        // keyUpDef even though the word is "down". The comparison minds the case, so "Mouse" ends
        // up here too.
        QTest::newRow("delay") << "delay" << "100" << "down" << "timeSel" << "keyUpDef" << "100";
        QTest::newRow("Mouse is no mouse") << "Mouse" << "Left" << "down" << "timeSel" << "keyUpDef" << "Left";
        // The label is set to plain text, so markup in a code name from a file is displayed as it
        // stands and not rendered.
        QTest::newRow("markup is text") << "key" << "<b>x</b>" << "up" << "keyboardSel" << "keyUpDef" << "<b>x</b>";
    }
    void stepRow()
    {
        QFETCH(QString, type);
        QFETCH(QString, codeName);
        QFETCH(QString, explain);
        QFETCH(QString, kindIcon);
        QFETCH(QString, directionIcon);
        QFETCH(QString, text);
        DCatchKeyAndMouseItem row(QStringLiteral("0123456789abcdef"));
        row.setEventInfo(25, type, 4, codeName, explain);
        QVERIFY(namedChild<QPushButton>(row, "pushButton_EventSelect")->styleSheet().contains(kindIcon + QStringLiteral(".png")));
        QVERIFY(namedChild<QPushButton>(row, "pushButton_EventStatus")->styleSheet().contains(directionIcon + QStringLiteral(".png")));
        auto *label = namedChild<QLabel>(row, "label_CatchEventExplain");
        QCOMPARE(label->text(), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(namedChild<QLabel>(row, "label_DelayTime")->text(), QStringLiteral("25 MS"));
        QCOMPARE(row.getMark(), QStringLiteral("0123456789abcdef"));
        // The getters return what was put in and not what is displayed. For "Left Click Down" the
        // label says "Left Click", while getCodeName() keeps the full text that has to go back
        // into the file.
        QCOMPARE(row.getType(), type);
        QCOMPARE(row.getCodeName(), codeName);
        QCOMPARE(row.getOperateExplain(), explain);
        QCOMPARE(row.getDelay(), QStringLiteral("25"));
        QCOMPARE(row.getKeyCode(), QStringLiteral("4"));
    }

    // A second step of another direction word keeps the first's arrow.
    void stepRowKeepsDirectionOfAnUnknownWord()
    {
        DCatchKeyAndMouseItem row(QStringLiteral("m"));
        row.setEventInfo(1, QStringLiteral("key"), 4, QStringLiteral("A"), QStringLiteral("down"));
        // The arrow is changed by the two known words. On a fresh row an unknown word leaves the
        // up arrow, as stepRow shows for "hold"; after "down" it leaves the down arrow.
        row.setEventInfo(2, QStringLiteral("key"), 4, QStringLiteral("A"), QStringLiteral("held"));
        QVERIFY(namedChild<QPushButton>(row, "pushButton_EventStatus")->styleSheet().contains(QLatin1String("keyDownSel.png")));
        // 0 is a proper delay. It has to reach both the label and the stored value, because the
        // getter is what is read when the step is saved.
        row.setDelayTime(0);
        QCOMPARE(namedChild<QLabel>(row, "label_DelayTime")->text(), QStringLiteral("0 MS"));
        QCOMPARE(row.getDelay(), QStringLiteral("0"));
    }

    // Any button's press reports the step; the delete button shows while
    // the mouse is over the row; the highlights take the theme's colours.
    void stepRowPressHoverAndHighlight()
    {
        const ThemeColors c = DDataManager::getInstance()->getThemeColors();
        DCatchKeyAndMouseItem row(QStringLiteral("m"));
        row.setEventInfo(7, QStringLiteral("key"), 29, QStringLiteral("Z"), QStringLiteral("down"));
        row.show();
        QSignalSpy clicked(&row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick);
        // The right button is used to show that the row does not look at which button was pressed.
        // The press alone is enough; no release follows.
        QTest::mousePress(&row, Qt::RightButton, {}, QPoint(300, 20));
        QCOMPARE(clicked.count(), 1);
        // The signal carries its five values as text, numbers included, in the order of
        // setEventInfo: 7 arrives as "7" and key 29 as "29".
        QCOMPARE(clicked.first(), (QList<QVariant>{QStringLiteral("7"), QStringLiteral("key"), QStringLiteral("29"),
                                                   QStringLiteral("Z"), QStringLiteral("down")}));

        auto *remove = namedChild<QPushButton>(row, "pushButton_Delete");
        QVERIFY(remove->isHidden());
        QEvent enter(QEvent::Enter);
        // The event is sent directly, so the result does not depend on where the real mouse
        // pointer is. sendEvent() returns after the row has handled it, and the button can be
        // checked at once.
        QApplication::sendEvent(&row, &enter);
        QVERIFY(!remove->isHidden());
        QSignalSpy deleted(&row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent);
        remove->click();
        QCOMPARE(deleted.count(), 1);
        // Still 1: the delete button does not also report a click on the step, which would
        // otherwise select the row that is about to go.
        QCOMPARE(clicked.count(), 1);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&row, &leave);
        QVERIFY(remove->isHidden());

        // The row's sheet: its frame, the delay cell and the texts.
        QVERIFY(row.styleSheet().contains(QStringLiteral("QFrame#frame{border: none; border-bottom: 1px solid rgb(%1); "
                                                         "background-color: rgb(%2);}")
                                              .arg(c.MacroBorderColor, c.MacroCenterBgColor)));
        QVERIFY(row.styleSheet().contains(QLatin1String("#01000000")));
        row.setSelected(true);
        QVERIFY(row.styleSheet().contains(QStringLiteral("background-color: rgb(%1)").arg(c.MacroListItemSelectedColor)));
        QVERIFY(row.styleSheet().contains(QStringLiteral("color: rgb(%1); font: 75 10pt").arg(c.MacroListItemTextColor)));
        // A current row keeps the selected background and takes the checked colour for its text.
        // Selected alone uses the list's text colour, as checked just before.
        row.setCurrent(true);
        QVERIFY(row.styleSheet().contains(QStringLiteral("color: rgb(%1); font: 75 10pt").arg(c.TextCheckedColor)));
        // Ending the current state also takes the selected background away, although
        // setSelected(true) was called earlier and not undone. The two states are thus not
        // independent of each other.
        row.setCurrent(false);
        QVERIFY(row.styleSheet().contains(QStringLiteral("background-color: rgb(%1)").arg(c.MacroCenterBgColor)));
        QVERIFY(!row.styleSheet().contains(QStringLiteral("rgb(%1)").arg(c.MacroListItemSelectedColor)));
    }

    // ---- Macro row -------------------------------------------------------------

    void listRowRename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("signal");
        QTest::newRow("a name") << "Drive" << "Drive" << "success";
        // Just the empty text and a text made of digits alone are refused. Blanks pass, and so
        // does "2a", because one letter is enough to make it no number; "0042" is a number in
        // spite of its zeros.
        QTest::newRow("blanks are a name") << "   " << "   " << "success";
        QTest::newRow("CJK") << QString::fromUtf8("宏一") << QString::fromUtf8("宏一") << "success";
        QTest::newRow("empty") << "" << "Old" << "empty";
        QTest::newRow("digits") << "2" << "Old" << "number";
        QTest::newRow("many digits") << "0042" << "Old" << "number";
        QTest::newRow("digits and a letter") << "2a" << "2a" << "success";
    }
    void listRowRename()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, signal);
        Rig rig;
        DMacroListItem row;
        // The row stands alone here, without the page, so its signals are counted directly. In the
        // page the same signals lead to the notices.
        rig.oldNamedRow(row);
        QSignalSpy empty(&row, &DMacroListItem::sigModifyMacroItemNameIsEmpty);
        QSignalSpy number(&row, &DMacroListItem::sigModifyMacroItemNameIsNumber);
        QSignalSpy success(&row, &DMacroListItem::sigModifyMacroItemNameSuccess);

        row.onMacroModifyNanme();
        QVERIFY(row.isRenaming());
        QCOMPARE(namedChild<QLineEdit>(row, "lineEdit_MacroName")->text(), QStringLiteral("Old"));
        namedChild<QLineEdit>(row, "lineEdit_MacroName")->setText(typed);
        namedChild<QPushButton>(row, "pushButton_Save")->click();

        // Exactly one of the three signals comes per save. Counting the other two as 0 catches a
        // row that reports a refusal and then saves all the same.
        QCOMPARE(empty.count(), signal == QLatin1String("empty") ? 1 : 0);
        QCOMPARE(number.count(), signal == QLatin1String("number") ? 1 : 0);
        QCOMPARE(success.count(), signal == QLatin1String("success") ? 1 : 0);
        // After a refusal the edit field stays open, so the user can correct the name. Nothing has
        // changed by then: the file, the row and its label still say "Old".
        QCOMPARE(row.isRenaming(), signal != QLatin1String("success"));
        QCOMPARE(QString::fromUtf8(rig.list().first().name), stored);
        QCOMPARE(row.getName(), stored);
        QCOMPARE(namedChild<QLabel>(row, "label_MacroName")->text(), stored);
    }

    // The keyboard finishes a rename as the two buttons do: Enter (either
    // key) saves the typed name, Escape leaves the stored one.
    void listRowRenameByKeys_data()
    {
        // The key travels through the data table as an int, a type the table knows without
        // registration, and is turned back into Qt::Key when it is pressed.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("saved");
        QTest::newRow("Return") << int(Qt::Key_Return) << "Typed" << 1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "Typed" << 1;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "Old" << 0;
    }
    void listRowRenameByKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, stored);
        QFETCH(int, saved);
        Rig rig;
        DMacroListItem row;
        rig.oldNamedRow(row);
        QSignalSpy success(&row, &DMacroListItem::sigModifyMacroItemNameSuccess);
        row.onMacroModifyNanme();
        auto *edit = namedChild<QLineEdit>(row, "lineEdit_MacroName");
        edit->setText(QStringLiteral("Typed"));
        // Sent to the edit field, where the typing happens, so the row has to catch the key from
        // there.
        QTest::keyClick(edit, Qt::Key(key));

        QVERIFY(!row.isRenaming());
        QCOMPARE(success.count(), saved);
        QCOMPARE(QString::fromUtf8(rig.list().first().name), stored);
        QCOMPARE(row.getName(), stored);
        QCOMPARE(namedChild<QLabel>(row, "label_MacroName")->text(), stored);
        // Opened a second time, the field must show the stored name. After Escape this proves that
        // the abandoned "Typed" was thrown away and does not come back.
        row.onMacroModifyNanme();
        QCOMPARE(edit->text(), stored);
    }

    // Names and steps take the theme's list-text colour inside the page.
    void rowTextColoursInThePage()
    {
        Rig rig;
        rig.add("1", QStringLiteral("One"), keyStroke("aa", 4, "A"));
        // The page is shown so that its style sheets are applied to the rows; a widget's palette
        // takes over the sheet's colour when it is polished. The rows inherit from sheets of the
        // page, so testing them alone would not be enough.
        rig.page.resize(1200, 700);
        rig.page.show();
        rig.page.updateTheme();
        QApplication::processEvents();
        const QColor expected = themeColor(DDataManager::getInstance()->getThemeColors().MacroListItemTextColor);
        auto *name = namedChild<QLabel>(*rig.row(QStringLiteral("1")), "label_MacroName");
        QCOMPARE(name->palette().color(QPalette::WindowText), expected);
        // One stroke, two step rows. The check also makes first() below valid.
        QCOMPARE(rig.page.m_CatchKeyAndMouseItemList.size(), 2);
        for (const char *label : {"label_CatchEventExplain", "label_DelayTime"}) {
            auto *text = namedChild<QLabel>(*rig.page.m_CatchKeyAndMouseItemList.first(), label);
            QCOMPARE(text->palette().color(QPalette::WindowText), expected);
        }
    }

    void listRowCancelAndPlainText()
    {
        // No library and no store are set: opening and cancelling a rename must manage without
        // them.
        DMacroListItem row;
        row.setMacroInfo(QStringLiteral("3"), QStringLiteral("<i>Keep</i>"));
        auto *label = namedChild<QLabel>(row, "label_MacroName");
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QTest::mouseDClick(&row, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(row.isRenaming());
        namedChild<QLineEdit>(row, "lineEdit_MacroName")->setText(QStringLiteral("Other"));
        namedChild<QPushButton>(row, "pushButton_Cancel")->click();
        QVERIFY(!row.isRenaming());
        // Label, name and, on reopening, the edit field must all have the old text. The angle
        // brackets show that the name passes through unchanged and is not taken for markup on its
        // way.
        QCOMPARE(label->text(), QStringLiteral("<i>Keep</i>"));
        QCOMPARE(row.getName(), QStringLiteral("<i>Keep</i>"));
        row.onMacroModifyNanme();
        QCOMPARE(namedChild<QLineEdit>(row, "lineEdit_MacroName")->text(), QStringLiteral("<i>Keep</i>"));
    }

    // A press of any button selects; the menu acts on the release only,
    // closing itself before the chosen entry's signal.
    void listRowClickAndMenu()
    {
        DMacroListItem row;
        row.setMacroInfo(QStringLiteral("4"), QStringLiteral("Four"));
        row.resize(300, 45);
        row.show();
        QSignalSpy clicked(&row, &DMacroListItem::sigMacroItemMouseClicked);
        QTest::mousePress(&row, Qt::RightButton, {}, QPoint(2, 2));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first(), (QList<QVariant>{QStringLiteral("4"), QStringLiteral("Four")}));

        const struct
        {
            const char *label;
            // The signal expected after the menu closes. "rename" has none in this list: it is
            // handled by the row itself, and its effect is seen at the end. It stands last because
            // it leaves the row in its edit state.
            const char *signal;
        } entries[] = {{"label_Export", "export"}, {"label_Delete", "delete"}, {"label_ModifyNanme", "rename"}};
        for (const auto &entry : entries) {
            // The menu closes after each choice, so it is opened again for every entry, and the
            // bubble is asked for anew and not kept from the round before.
            namedChild<QPushButton>(row, "pushButton_MacroOperate")->click();
            ArrowWidget *bubble = row.menuBubble();
            QVERIFY(bubble && bubble->isVisible());
            auto *menu = bubble->findChild<macroMenuToolWidget *>();
            QVERIFY(menu);
            QStringList order;
            connect(menu, &macroMenuToolWidget::sigCloseMenuWidow, [&order] { order << "close"; });
            const auto exported = connect(&row, &DMacroListItem::sigExportMacroChildList, [&order] { order << "export"; });
            const auto deleted = connect(&row, &DMacroListItem::sigDeleteMacro, [&order] { order << "delete"; });
            auto *label = namedChild<QLabel>(*menu, entry.label);
            QTest::mousePress(label, Qt::LeftButton);
            // After the press nothing may have been sent. Acting on the press would close the menu
            // under a button still held down, and the release would go to whatever lies beneath.
            QVERIFY(order.isEmpty());
            QTest::mouseRelease(label, Qt::LeftButton);
            // The close signal has to come first. An export opens a dialog and a deletion removes
            // the row, and the menu should be gone before either begins.
            const QStringList expected = QString::fromLatin1(entry.signal) == QLatin1String("rename")
                                             ? QStringList{QStringLiteral("close")}
                                             : QStringList{QStringLiteral("close"), QLatin1String(entry.signal)};
            // The row lives on into the next round while `order` ends with this one, so these two
            // connections are cut before the list they write to is gone.
            disconnect(exported);
            disconnect(deleted);
            QCOMPARE(order, expected);
            QVERIFY(!bubble->isVisible());
        }
        QVERIFY(row.isRenaming());
    }

    // ---- The page and the library ----------------------------------------------

    void addTakesTheSmallestFreeIndex_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("added");
        QTest::newRow("empty") << QStringList{} << "1";
        // The gap is filled first: with 1, 2 and 4 in use the new macro gets 3 and not 5. The
        // order in the file plays no part, as the last row shows.
        QTest::newRow("1, 2, 4") << QStringList{"1", "2", "4"} << "3";
        QTest::newRow("2, 3") << QStringList{"2", "3"} << "1";
        QTest::newRow("1, 2, 3") << QStringList{"1", "2", "3"} << "4";
        QTest::newRow("unsorted 3, 1") << QStringList{"3", "1"} << "2";
    }
    void addTakesTheSmallestFreeIndex()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, added);
        Rig rig;
        for (const QString &i : existing)
            rig.add(i.toLatin1().constData(), QStringLiteral("M") + i);
        rig.page.loadMacroList();
        namedChild<QPushButton>(rig.page, "pushButton_Add")->click();
        QCOMPARE(rig.toast(), QStringLiteral("Add macro successful"));
        QVERIFY(rig.row(added));
        // The name is built from the index, so the macro added to 1, 2 and 4 is "Macro3", though
        // it is the fourth in number.
        QCOMPARE(rig.row(added)->getName(), QStringLiteral("Macro") + added);
        QCOMPARE(rig.page.macroListItems.size(), existing.size() + 1);
        // The list is reloaded with the lowest index selected.
        QCOMPARE(rig.page.currentMacroIndex(), indexes(rig.list()).first());
    }

    // The lowest index is selected and its steps shown with their total.
    void loadSelectsTheLowestIndex()
    {
        Rig rig;
        rig.add("5", QStringLiteral("Five"));
        // Two strokes are four steps, and two of them are presses, which is what
        // m_recordMacroListDownOperateNum counts. The delays add up to 10 + 10 + 20 + 20 = 60 ms.
        rig.add("2", QStringLiteral("Two"), keyStroke("aa", 4, "A", 10) + keyStroke("bb", 5, "B", 20));
        rig.add("9", QStringLiteral("Nine"));
        rig.page.loadMacroList();
        QCOMPARE(rig.page.currentMacroIndex(), QStringLiteral("2"));
        QCOMPARE(rig.page.currentMacroName(), QStringLiteral("Two"));
        QStringList shown;
        for (DMacroListItem *row : rig.page.macroListItems)
            shown << row->getIndex();
        QCOMPARE(shown, (QStringList{"2", "5", "9"}));
        QVERIFY(rig.row(QStringLiteral("2"))->isSelected() && !rig.row(QStringLiteral("5"))->isSelected());
        QCOMPARE(rig.page.m_CatchKeyAndMouseItemList.size(), 4);
        QCOMPARE(rig.page.m_recordMacroListDownOperateNum, 2);
        QCOMPARE(rig.total(), QStringLiteral("60 MS"));
        QCOMPARE(rig.centrePage()->objectName(), QStringLiteral("page_catchList"));

        // A click on another row shows its steps; an empty one "Record is empty".
        QTest::mousePress(rig.row(QStringLiteral("5")), Qt::LeftButton);
        QCOMPARE(rig.page.currentMacroIndex(), QStringLiteral("5"));
        QCOMPARE(rig.page.currentMacroItem, rig.row(QStringLiteral("5")));
        // Goes through all the rows, so a row that stays highlighted next to the new one is found.
        for (DMacroListItem *row : rig.page.macroListItems)
            QCOMPARE(row->isSelected(), row->getIndex() == QLatin1String("5"));
        QCOMPARE(rig.centrePage()->objectName(), QStringLiteral("page_isEmpty"));
        QCOMPARE(rig.total(), QStringLiteral("0 MS"));

        // Not while recording.
        rig.page.toggleRecord();
        QTest::mousePress(rig.row(QStringLiteral("9")), Qt::LeftButton);
        QCOMPARE(rig.page.currentMacroIndex(), QStringLiteral("5"));
        rig.page.toggleRecord();
    }

    // Deleting another macro leaves the selection; deleting the current one
    // selects the lowest; deleting the last leaves nothing to write back.
    void deleteMacros()
    {
        Rig rig;
        rig.add("1", QStringLiteral("One"), keyStroke("aa", 4, "A"));
        rig.add("2", QStringLiteral("Two"));
        rig.add("3", QStringLiteral("Three"), keyStroke("cc", 6, "C"));
        rig.page.loadMacroList();
        QCOMPARE(rig.page.currentMacroIndex(), QStringLiteral("1"));
        // A copy of the pointers to the step rows. If they are equal after the deletion, the rows
        // were left alone and not built again with the same content.
        const auto shownSteps = rig.page.m_CatchKeyAndMouseItemList;

        rig.row(QStringLiteral("2"))->onMacroDelete();
        QCOMPARE(rig.toast(), QStringLiteral("Delete macro successful"));
        QCOMPARE(indexes(rig.list()), (QStringList{"1", "3"}));
        QCOMPARE(rig.page.currentMacroIndex(), QStringLiteral("1"));
        QCOMPARE(rig.page.m_CatchKeyAndMouseItemList, shownSteps);

        rig.row(QStringLiteral("1"))->onMacroDelete();
        QCOMPARE(indexes(rig.list()), QStringList{"3"});
        QCOMPARE(rig.page.currentMacroIndex(), QStringLiteral("3"));
        // The old current row is gone with its macro. The page's pointer must already be at the
        // new row, or the next operation would use a deleted object.
        QCOMPARE(rig.page.currentMacroItem, rig.row(QStringLiteral("3")));
        QCOMPARE(rig.page.m_CatchKeyAndMouseItemList.size(), 2);

        // The last one: the page forgets it and Clear writes nothing back.
        QSignalSpy changed(&rig.page, &DMacroPage::sigMacroListHaveChanged);
        rig.row(QStringLiteral("3"))->onMacroDelete();
        QVERIFY(rig.list().isEmpty());
        QVERIFY(rig.page.currentMacroIndex().isEmpty());
        QVERIFY(rig.page.currentMacroName().isEmpty());
        QVERIFY(rig.page.m_CatchKeyAndMouseItemList.isEmpty());
        QCOMPARE(rig.centrePage()->objectName(), QStringLiteral("page_isEmpty"));
        // With no macro left there is nothing to clear. If the page still remembered index 3,
        // Clear would write an empty macro 3 back into the library, which the check on the list
        // would show.
        namedChild<QPushButton>(rig.page, "pushButton_ClearMacroLst")->click();
        QCOMPARE(rig.toast(), QStringLiteral("Please select a macro first"));
        QVERIFY(rig.list().isEmpty());
        QCOMPARE(changed.count(), 0);

        // Deleting while recording does nothing.
        rig.add("4", QStringLiteral("Four"));
        rig.page.loadMacroList();
        rig.page.toggleRecord();
        rig.row(QStringLiteral("4"))->onMacroDelete();
        QCOMPARE(indexes(rig.list()), QStringList{"4"});
        rig.page.toggleRecord();
    }

    // Clear keeps index and name, puts the macro last, removes its steps
    // and tells the device page.
    void clearTheCurrentMacro()
    {
        Rig rig;
        rig.add("1", QStringLiteral("One"), keyStroke("aa", 4, "A", 30));
        rig.add("2", QStringLiteral("Two"), keyStroke("bb", 5, "B"));
        rig.page.loadMacroList();
        QCOMPARE(rig.total(), QStringLiteral("60 MS"));
        QSignalSpy changed(&rig.page, &DMacroPage::sigMacroListHaveChanged);
        namedChild<QPushButton>(rig.page, "pushButton_ClearMacroLst")->click();
        QCOMPARE(rig.toast(), QStringLiteral("Clear record macro successful"));
        QCOMPARE(changed.count(), 1);
        // The signal names the macro by index and name. The device page needs this to bring the
        // copy in a key's binding up to date.
        QCOMPARE(changed.first(), (QList<QVariant>{QStringLiteral("1"), QStringLiteral("One")}));
        // Looked up in the raw file, since the sorted list would give 1 before 2 either way. The
        // cleared macro is removed and written again without steps, which puts it behind the
        // other.
        QCOMPARE(macrosInFileOrder(rig.store, rig.library),
                 (QList<QPair<QString, QString>>{{"2", "Two"}, {"1", "One"}}));
        QVERIFY(rig.steps("1").isEmpty());
        // The neighbour keeps its two steps; the clear must not touch more than the selected
        // macro.
        QCOMPARE(rig.steps("2").size(), 2);
        QCOMPARE(rig.total(), QStringLiteral("0 MS"));
        QCOMPARE(rig.centrePage()->objectName(), QStringLiteral("page_isEmpty"));
        QVERIFY(rig.page.m_CatchKeyAndMouseItemList.isEmpty());
        // The selection stays on 1 even though the macro is now the last in the file, because the
        // page goes by the index.
        QCOMPARE(rig.page.currentMacroIndex(), QStringLiteral("1"));
    }

    // A rename of the current macro is what a later Clear writes; a rename
    // of another row changes nothing on the page.
    void clearAfterRenameKeepsTheNewName()
    {
        Rig rig;
        rig.add("1", QStringLiteral("One"), keyStroke("aa", 4, "A"));
        rig.add("2", QStringLiteral("Two"));
        rig.page.loadMacroList();
        DMacroListItem *current = rig.row(QStringLiteral("1"));
        current->onMacroModifyNanme();
        // Clear writes the name the page remembers. If the page missed the rename, the file would
        // go back to "One" at the next clear.
        namedChild<QLineEdit>(*current, "lineEdit_MacroName")->setText(QStringLiteral("Renamed"));
        namedChild<QPushButton>(*current, "pushButton_Save")->click();
        QCOMPARE(rig.toast(), QStringLiteral("Modify macro name successful"));
        DMacroListItem *other = rig.row(QStringLiteral("2"));
        other->onMacroModifyNanme();
        namedChild<QLineEdit>(*other, "lineEdit_MacroName")->setText(QStringLiteral("Other"));
        namedChild<QPushButton>(*other, "pushButton_Save")->click();
        // The second rename ran on a row that is not the current one. Had the page taken over the
        // name without comparing the row, it would say "Other" here and Clear would give both
        // macros the same name.
        QCOMPARE(rig.page.currentMacroName(), QStringLiteral("Renamed"));

        QSignalSpy changed(&rig.page, &DMacroPage::sigMacroListHaveChanged);
        namedChild<QPushButton>(rig.page, "pushButton_ClearMacroLst")->click();
        QCOMPARE(changed.first().at(1).toString(), QStringLiteral("Renamed"));
        QCOMPARE(macrosInFileOrder(rig.store, rig.library),
                 (QList<QPair<QString, QString>>{{"2", "Other"}, {"1", "Renamed"}}));
    }

    // A name of digits is refused with a toast and the file keeps the old
    // name, so the store never takes it for another macro's index.
    void aNameOfDigitsIsRefused()
    {
        Rig rig;
        rig.add("1", QStringLiteral("One"), keyStroke("aa", 4, "A"));
        rig.add("2", QStringLiteral("Two"), keyStroke("bb", 5, "B"));
        rig.page.loadMacroList();
        DMacroListItem *row = rig.row(QStringLiteral("1"));
        row->onMacroModifyNanme();
        // "2" is chosen because it is the index of the other macro. Stored as a name, it could
        // make a search for macro 2 end at macro 1, whose step is "A" and not "B".
        namedChild<QLineEdit>(*row, "lineEdit_MacroName")->setText(QStringLiteral("2"));
        namedChild<QPushButton>(*row, "pushButton_Save")->click();
        QCOMPARE(rig.toast(), QStringLiteral("Macro name can't be a number"));
        QVERIFY(row->isRenaming());
        QCOMPARE(macrosInFileOrder(rig.store, rig.library),
                 (QList<QPair<QString, QString>>{{"1", "One"}, {"2", "Two"}}));
        // Macro 2 is still found as itself.
        QCOMPARE(QByteArray(rig.steps("2").first().codeName), QByteArray("B"));
    }

    void exportMacro_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName"); // empty: refused
        QTest::newRow("plain") << "Game" << "Game.xml";
        // A separator or a control character becomes an underscore, one for one: "a/../b" has two
        // slashes and gives "a_.._b". The dots may stay, since without a separator they no longer
        // lead out of the folder.
        QTest::newRow("slash") << "a/../b" << "a_.._b.xml";
        QTest::newRow("control") << "x\ty\nz" << "x_y_z.xml";
        QTest::newRow("CJK") << QString::fromUtf8("游戏 宏") << QString::fromUtf8("游戏 宏.xml");
        QTest::newRow("dots inside") << "v1.2" << "v1.2.xml";
        // ".", ".." and an empty name leave nothing usable as a file name, so the export is
        // refused and not given a made-up name.
        QTest::newRow("dot") << "." << "";
        QTest::newRow("dot dot") << ".." << "";
        QTest::newRow("empty") << "" << "";
    }
    void exportMacro()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        Rig rig;
        rig.add("7", name, keyStroke("aa", 4, "A") + keyStroke("bb", 5, "B"));
        testsupport::ScratchDir out(QStringLiteral("export"));
        rig.page.loadMacroList();
        rig.folders << out.path();
        rig.row(QStringLiteral("7"))->onMacroExport();
        if (fileName.isEmpty()) {
            QVERIFY(rig.toast() != QStringLiteral("Export macro successful"));
            // QDir::Hidden is included because a file such as ".xml", the result of an empty name,
            // counts as hidden on Unix and would be missed in a plain listing.
            QVERIFY(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
            QVERIFY(!QFile::exists(out.path() + QStringLiteral("/.xml")));
            return;
        }
        QCOMPARE(rig.toast(), QStringLiteral("Export macro successful"));
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{fileName});
        const QString path = out.path() + QLatin1Char('/') + fileName;
        // Inside the file the macro is called after its index, "Macro7", whatever its name in the
        // library. The real name lives in the file name, and the import takes it from there.
        QCOMPARE(macrosInFileOrder(rig.store, path), (QList<QPair<QString, QString>>{{"7", "Macro7"}}));
        QList<MacroStepInfo> steps;
        rig.store.getMacroItems(path, "7", steps);
        QCOMPARE(steps.size(), 4);
        // Position 2 is the press of the second stroke. Together with the count of four this shows
        // that the steps kept their order.
        QCOMPARE(QByteArray(steps.at(2).codeName), QByteArray("B"));
    }

    // A file of that name is replaced; no folder, a folder that cannot be
    // written: the toast says so.
    void exportFailures()
    {
        Rig rig;
        rig.add("7", QStringLiteral("Game"), keyStroke("aa", 4, "A"));
        rig.page.loadMacroList();
        testsupport::ScratchDir out(QStringLiteral("export"));
        QFile old(out.path() + QStringLiteral("/Game.xml"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old content is no XML, so adding the macro to the existing file could not work. The
        // export succeeds only by replacing it, and hasDocument then finds a readable document.
        old.write("not xml at all");
        old.close();
        rig.folders << out.path();
        rig.row(QStringLiteral("7"))->onMacroExport();
        QCOMPARE(rig.toast(), QStringLiteral("Export macro successful"));
        QVERIFY(rig.store.hasDocument(out.path() + QStringLiteral("/Game.xml")));

        // The single prepared folder is used up, so the chooser returns an empty string. The page
        // must notice this before it builds a path, or the file would land at "/Game.xml".
        rig.row(QStringLiteral("7"))->onMacroExport(); // no folder chosen
        QCOMPARE(rig.toast(), QStringLiteral("Please select save directory first"));

        // The folder does not exist, and the export does not create it but reports the failure.
        rig.folders << out.path() + QStringLiteral("/missing/deeper");
        rig.row(QStringLiteral("7"))->onMacroExport();
        QCOMPARE(rig.toast(), QStringLiteral("Export macro failed"));
    }

    // The folder of the library and the device folders below it hold the
    // program's own files: an export there is refused and every file stays
    // as it was, whatever the macro's name. A folder of the same name
    // elsewhere takes the export.
    void exportNeverReplacesProgramFiles_data()
    {
        QTest::addColumn<QString>("subFolder"); // below the library's folder; "-": a folder elsewhere
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        // Macro 7 gets the name from the row, so its target is the library, the profile or the
        // layer file itself. "library, another name" would overwrite nothing and is refused all
        // the same: the folder counts, not just the file.
        QTest::newRow("library") << "" << "qarvixMacro" << true;
        QTest::newRow("library, another name") << "" << "Game" << true;
        QTest::newRow("profile") << "BalmunRGB/0001" << "qarvixProFile" << true;
        QTest::newRow("layer file") << "BalmunRGB/0001" << "OnboardDefaultProFile" << true;
        QTest::newRow("through a link") << "link" << "qarvixMacro" << true;
        QTest::newRow("elsewhere") << "-" << "qarvixMacro" << false;
    }
    void exportNeverReplacesProgramFiles()
    {
        QFETCH(QString, subFolder);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        // The library where the program keeps it.
        const QString home = DDataManager::getInstance()->getUserConfigDir();
        // Emptied before the Rig is built, because its constructor creates the library file in
        // this folder. The folder is shared with other tests, and remains such as an old link
        // would disturb the checks.
        QDir(home).removeRecursively();
        QVERIFY(QDir().mkpath(home));
        Rig rig(home);
        rig.add("1", QStringLiteral("One"), keyStroke("aa", 4, "A"));
        rig.add("7", name, keyStroke("bb", 5, "B"));
        rig.page.loadMacroList();
        const QString kept = home + QStringLiteral("/BalmunRGB/0001");
        QVERIFY(QDir().mkpath(kept));
        for (const char *file : {"/qarvixProFile.xml", "/OnboardDefaultProFile.xml"}) {
            QFile f(kept + QLatin1String(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kept");
        }
        testsupport::ScratchDir elsewhere(QStringLiteral("export"));
        QString folder = home + QLatin1Char('/') + subFolder;
        if (subFolder == QLatin1String("-"))
            folder = elsewhere.path();
        // The folder built from home and "link" above does not exist; the link is made in the
        // scratch folder and points to home. Its path says nothing about the library, so the page
        // has to resolve it.
        if (subFolder == QLatin1String("link")) {
            folder = elsewhere.path() + QStringLiteral("/link");
            QVERIFY(QFile::link(home, folder));
        }
        // Taken after both macros were added, as the bytes must be the same before and after the
        // export. Comparing bytes also finds a file that was rewritten with the same macros in
        // another order.
        const QByteArray library = readAll(rig.library);
        rig.folders << folder;
        rig.row(QStringLiteral("7"))->onMacroExport();
        if (!refused) {
            QCOMPARE(rig.toast(), QStringLiteral("Export macro successful"));
            // The new file has the library's name but holds macro 7 alone, so it is an export and
            // not a copy of the library.
            QCOMPARE(macrosInFileOrder(rig.store, folder + QStringLiteral("/qarvixMacro.xml")),
                     (QList<QPair<QString, QString>>{{"7", "Macro7"}}));
            QCOMPARE(readAll(rig.library), library);
            return;
        }
        QCOMPARE(rig.toast(), QStringLiteral("Export macro failed: the program keeps its own files in this folder"));
        QCOMPARE(readAll(rig.library), library);
        QCOMPARE(rig.list().size(), 2);
        QCOMPARE(readAll(kept + QStringLiteral("/qarvixProFile.xml")), QByteArray("kept"));
        QCOMPARE(readAll(kept + QStringLiteral("/OnboardDefaultProFile.xml")), QByteArray("kept"));
        QVERIFY(!QFile::exists(home + QStringLiteral("/Game.xml")));
    }

    // The file's highest-indexed macro comes in under the next free index,
    // named after the file up to its first dot.
    void importMacro()
    {
        Rig rig;
        rig.add("1", QStringLiteral("One"));
        rig.add("5", QStringLiteral("Five"));
        rig.page.loadMacroList();
        testsupport::ScratchDir in(QStringLiteral("import"));
        // The name has two dots to show that it is cut at the first one: "Drive.final.xml" gives
        // "Drive".
        const QString file = in.path() + QStringLiteral("/Drive.final.xml");
        rig.store.createXmlFile(file);
        // Macro 3 is written before macro 2, so the one taken is neither the last in the file nor
        // the one with the lowest index. The code name "C" and the delay 15 identify it below.
        rig.store.addMacro(file, "3", "Three", keyStroke("cc", 6, "C", 15));
        rig.store.addMacro(file, "2", "Two", keyStroke("bb", 5, "B"));
        rig.files << file;
        QCOMPARE(namedChild<QPushButton>(rig.page, "pushButton_Import")->toolTip(), QStringLiteral("Import"));
        namedChild<QPushButton>(rig.page, "pushButton_Import")->click();
        QCOMPARE(rig.toast(), QStringLiteral("Import macro successful"));
        // The import goes behind the highest index: with 1 and 5 it gives 6, although 2 to 4 are
        // free. Adding a macro by the button would have filled the gap at 2.
        QCOMPARE(indexes(rig.list()), (QStringList{"1", "5", "6"}));
        QCOMPARE(QString::fromUtf8(rig.list().last().name), QStringLiteral("Drive"));
        const QList<MacroStepInfo> steps = rig.steps("6");
        QCOMPARE(steps.size(), 2);
        QCOMPARE(QByteArray(steps.first().codeName), QByteArray("C"));
        QCOMPARE(QByteArray(steps.first().delay), QByteArray("15"));
        QCOMPARE(rig.page.macroListItems.size(), 3);

        // Both dialogs start on the desktop (home when there is none).
        QCOMPARE(rig.starts, QStringList{desktopFolder()});
        // Cancelled: nothing.
        namedChild<QPushButton>(rig.page, "pushButton_Import")->click();
        QCOMPARE(rig.list().size(), 3);
    }

    void importEdgeFiles_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("steps");
        // The two refused files are those that are no XML document. A valid document without a
        // macro is accepted and gives an empty macro named after the file.
        QTest::newRow("not XML") << "Broken.xml" << QByteArray("<Parameters><macro index=") << false << "" << 0;
        QTest::newRow("empty file") << "Empty.xml" << QByteArray() << false << "" << 0;
        QTest::newRow("no macros") << "Bare.xml"
                                   << QByteArray("<?xml version=\"1.0\"?><Parameters profileIndex=\"1\"/>") << true
                                   << "Bare" << 0;
        QTest::newRow("macro without steps") << "Hollow.xml"
                                             << QByteArray("<Parameters><macro index=\"4\" name=\"x\"/></Parameters>")
                                             << true << "Hollow" << 0;
        // The file name up to the dot is "2", which is not allowed as a name because it reads as
        // an index. The macro falls back to "Macro" plus its new index 3, as it does when nothing
        // stands before the dot.
        QTest::newRow("digits name") << "2.xml"
                                     << QByteArray("<Parameters><macro index=\"1\" name=\"x\"><item mark=\"m\" "
                                                   "delay=\"5\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
                                                   "operateExplain=\"down\"/></macro></Parameters>")
                                     << true << "Macro3" << 1;
        QTest::newRow("nothing before the dot") << ".hidden.xml"
                                                << QByteArray("<Parameters/>") << true << "Macro3" << 0;
    }
    void importEdgeFiles()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(bool, added);
        QFETCH(QString, name);
        QFETCH(int, steps);
        Rig rig;
        rig.add("1", QStringLiteral("One"), keyStroke("aa", 4, "A"));
        rig.add("2", QStringLiteral("Two"), keyStroke("bb", 5, "B"));
        rig.page.loadMacroList();
        testsupport::ScratchDir in(QStringLiteral("import"));
        QFile f(in.path() + QLatin1Char('/') + fileName);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        // Closed before the import, since the written bytes may still be in the buffer and the
        // page would read an incomplete file.
        f.close();
        rig.files << f.fileName();
        namedChild<QPushButton>(rig.page, "pushButton_Import")->click();
        if (!added) {
            QCOMPARE(rig.toast(), QStringLiteral("Import macro failed"));
            // After a failure the library must be unchanged; an index reserved before the file was
            // read would show up here as a third macro.
            QCOMPARE(indexes(rig.list()), (QStringList{"1", "2"}));
            return;
        }
        QCOMPARE(rig.toast(), QStringLiteral("Import macro successful"));
        QCOMPARE(indexes(rig.list()), (QStringList{"1", "2", "3"}));
        QCOMPARE(QString::fromUtf8(rig.list().last().name), name);
        QCOMPARE(rig.steps("3").size(), steps);
        // Macro 2 is still itself.
        QCOMPARE(QByteArray(rig.steps("2").first().codeName), QByteArray("B"));
    }

    // The three columns' widths follow the page: a tenth of 45 gives 125.
    void resizeLimitsTheColumns()
    {
        // Inside a parent, so that the page may be narrower than its layout
        // would like.
        QWidget host;
        host.resize(1000, 700);
        // The host owns the page and deletes it, so there is no delete here. As a child the page
        // is shown together with the host.
        auto *page = new DMacroPage(&host);
        host.show();
        // Set while the page is visible, because Qt then delivers the resize event at once; for a
        // hidden widget it would wait until the page is shown. The limits can therefore be read
        // directly afterwards.
        page->setGeometry(0, 0, 455, 700);
        // Confirms the width the limits are worked out from. If a minimum width or a margin had
        // changed it, the numbers below would fail for a reason that is hard to see. The three
        // limits add up to 448 of the 455 pixels.
        QCOMPARE(page->contentsRect().width(), 455);
        QCOMPARE(namedChild<QFrame>(*page, "frame_Left")->maximumWidth(), 125);
        QCOMPARE(namedChild<QFrame>(*page, "frame_Center")->maximumWidth(), 198);
        QCOMPARE(namedChild<QFrame>(*page, "frame_Right")->maximumWidth(), 125);
    }
};

// Creates the application object before the test class is run, as the pages are widgets and cannot
// be built without it.
QTEST_MAIN(TestMacroPage)
#include "tst_macropage.moc"
