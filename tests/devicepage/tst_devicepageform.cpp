// The device page's form, built on a plain widget: the names, classes and
// order the page's code relies on, the initial state and the texts.
#include "ui_ddevicepage.h"

#include <QtTest>

namespace {

// Widgets and layouts of the form, without the toolkit's own inner children
// (scroll-area viewports, scroll bars, ...), which carry "qt_" names or none.
bool isFormObject(const QObject *o)
{
    // Unnamed objects are left out, so a form widget that loses its name vanishes from the totals
    // in classTotals and from the loop in checkedState. It is not reported as a wrong object
    // there; only a count that no longer fits shows it.
    const QString name = o->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// Counts by the exact class name that the meta-object reports, not by inheritance. QStackedWidget
// and QLabel both derive from QFrame, yet neither adds to the "QFrame" count, and a promoted
// button counts under its own class only. The root itself is not counted, because findChildren
// returns descendants.
int countClass(const QWidget &root, const char *className)
{
    int n = 0;
    for (const QObject *o : root.findChildren<QObject *>())
        if (isFormObject(o) && qstrcmp(o->metaObject()->className(), className) == 0)
            ++n;
    return n;
}

// Returns the pages in index order, so comparing the result with an expected list finds a missing,
// extra or swapped page in one step. An empty stack gives an empty list.
QStringList pageNames(const QStackedWidget *stack)
{
    QStringList names;
    for (int i = 0; i < stack->count(); ++i)
        names << stack->widget(i)->objectName();
    return names;
}

// The 43 menu entries; the six listed first are not checkable.
const QStringList kUncheckableEntries = {"toolButton_Rotate",   "toolButton_KeyConfigFunction",
                                         "toolButton_AutoRipple", "toolButton_Striation",
                                         "toolButton_Fireworks", "toolButton_SideClose"};

} // namespace

// Checks the form alone: Ui::DDevicePage is set up on a bare QWidget, so no code of the real page
// has run when a test looks at it. Qt Test calls init() and cleanup() around each test function
// and each data row, so a test may change the widgets without affecting the next. The functions
// ending in _data run before init(), while m_page is still null; they may only build rows and must
// not call find().
class TestDevicePageForm : public QObject
{
    Q_OBJECT

    QWidget *m_page = nullptr;
    // Holds pointers to the widgets but does not own them; they belong to m_page through Qt's
    // parent-child tree. It is valid between init() and cleanup() only.
    Ui::DDevicePage *m_ui = nullptr;

    // Looks a widget up by name and type, so an object of the right name but an unrelated class
    // counts as missing too. A base class is accepted: find<QFrame>() also returns a
    // QStackedWidget. The default type lets texts() search without knowing the class.
    template<typename T = QObject>
    T *find(const QString &name) const
    {
        T *o = m_page->findChild<T *>(name);
        // qFatal ends the whole test program, not just the current test, so callers may use the
        // result without a null check. QVERIFY would not do here, since it expands to a return
        // without a value and this function must return a pointer.
        if (!o)
            qFatal("form has no %s", qPrintable(name));
        return o;
    }

private slots:
    // Builds a new form for each run, so the tests see the state that setupUi leaves behind. The
    // page is never shown, which means no window system or user action has altered sizes, focus or
    // the current stack pages.
    void init()
    {
        m_page = new QWidget;
        m_ui = new Ui::DDevicePage;
        m_ui->setupUi(m_page);
    }
    // Runs after a failed test as well. Deleting m_page destroys the whole widget tree, so the
    // pointers inside m_ui would dangle from then on; m_ui is therefore deleted first and both
    // members are reset to null.
    void cleanup()
    {
        delete m_ui;
        delete m_page;
        m_ui = nullptr;
        m_page = nullptr;
    }

    // One row per object, with the name also used as the row's tag so that a failure says which
    // widget is meant. The class is the one the object really has, whatever its name suggests:
    // frame_DeviceList, hidDeviceShowFrame and mouseLightFrame are plain QWidgets, while
    // onboardFrame is a QFrame.
    void objectClasses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        const char *const rows[][2] = {
            // regions and their frames
            {"frame_10", "QFrame"}, {"frame_ConfigSelect", "QFrame"}, {"frame_DeviceList", "QWidget"},
            {"frame_11", "QFrame"}, {"frame", "QFrame"}, {"frame_Custom", "QFrame"},
            {"frame_9", "QFrame"}, {"frame_StatusShow", "QFrame"}, {"frame_HidDeviceTypeChang", "QFrame"},
            {"frame_OnboardProfile", "QFrame"}, {"lightOperateFrame", "QFrame"},
            {"frame_OnboardDownload", "QFrame"}, {"frame_6", "QFrame"}, {"frame_7", "QFrame"},
            {"frame_CustomLight", "QFrame"}, {"frame_OnboardCustomOnlyUse", "QFrame"}, {"frame_30", "QFrame"},
            // the stacked widgets
            {"stackedWidget_CustomAll", "QStackedWidget"}, {"stackedWidget_Customize", "QStackedWidget"},
            {"stackedWidget", "QStackedWidget"}, {"stackedWidget_CustomizeLight", "QStackedWidget"},
            {"stackedWidget_2", "QStackedWidget"}, {"stackedWidget_KeyboardArea", "QStackedWidget"},
            {"stackedWidget_Onboard", "QStackedWidget"}, {"stackedWidget_DeviceChang", "QStackedWidget"},
            {"stackedWidget_Tool", "QStackedWidget"},
            // every stack page
            {"page_CustomKey", "QWidget"}, {"page_CustomLed", "QWidget"}, {"page_ProfileOperate", "QWidget"},
            {"page_Default", "QWidget"}, {"page_Macro", "QWidget"}, {"page_RemapKey", "QWidget"},
            {"page_Mouse", "QWidget"}, {"page_Text", "QWidget"}, {"page_Disable", "QWidget"},
            {"page_Multimedia", "QWidget"}, {"page_CombinationKey", "QWidget"}, {"page_Shortcuts", "QWidget"},
            {"page_SwitchProfile", "QWidget"}, {"page_OpenApp", "QWidget"},
            {"page_KeyboardLightAbout", "QWidget"}, {"page_SideLightAbout", "QWidget"},
            {"page_KeyConfigFunctionAbout", "QWidget"}, {"page_Rotate", "QWidget"},
            {"page_KeyboardLed", "QWidget"}, {"page_SideLed", "QWidget"}, {"page_MouseScrollAndLogo", "QWidget"},
            {"page", "QWidget"}, {"page_2", "QWidget"}, {"page_profileModify", "QWidget"}, {"page_5", "QWidget"},
            {"page_KeyboardShow", "QWidget"}, {"page_TipShow", "QWidget"}, {"page_OnboardOperate", "QWidget"},
            {"page_OnboardModifyName", "QWidget"}, {"page_deviceShow", "QWidget"}, {"page_MouseLight", "QWidget"},
            {"page_Onboard", "QWidget"}, {"page_Performance", "QWidget"}, {"page_CustomList", "QWidget"},
            {"page_SoftKeyboard", "QWidget"}, {"page_LightOffOrOpen", "QWidget"},
            {"page_MousePerformance", "QWidget"}, {"page_MouseDpiConfig", "QWidget"},
            // containers the page fills
            {"scrollAreaWidgetContents", "QWidget"}, {"scrollAreaWidgetContents_2", "QWidget"},
            {"scrollAreaWidgetContents_3", "QWidget"}, {"hidDeviceShowFrame", "QWidget"},
            {"mouseLightFrame", "QWidget"}, {"onboardFrame", "QFrame"},
            // promoted and plain buttons
            {"toolButton_Default", "CustomButton"}, {"toolButton_KeyConfigFunction", "CustomButton"},
            {"toolButton_MouseDPI", "CustomButton"}, {"toolButton_CustomLed", "CustomButton"},
            {"toolButton_SideClose", "CustomButton"}, {"toolButton_MouseScrollAndLogoDPI", "CustomButton"},
            {"label_ElectricityNum", "BatteryItem"}, {"label_currentProfileName", "ElidedLabel"},
            {"toolButton_Explain", "QToolButton"},
            {"toolButton_RestoreFactorySettings", "QToolButton"}, {"toolButton_OnboardDownload", "QToolButton"},
            // the other widgets the page's code addresses
            {"scrollArea", "QScrollArea"}, {"scrollArea_2", "QScrollArea"}, {"scrollArea_3", "QScrollArea"},
            {"textEdit_profileName", "QTextEdit"}, {"textEdit_profileLinkProgram", "QTextEdit"},
            {"lineEdit_OnboardModifyProfileName", "QLineEdit"}, {"comboBox_OnboardProfile", "QComboBox"},
            {"checkBox_LightSynchronize", "QCheckBox"}, {"label_Loading", "QLabel"}, {"label_State", "QLabel"},
            {"pushButton_LightOnOff", "QPushButton"}, {"pushButton_Cancel", "QPushButton"},
            // layouts
            {"verticalLayout_5", "QVBoxLayout"}, {"horizontalLayout", "QHBoxLayout"},
            {"horizontalLayout_24", "QHBoxLayout"}, {"verticalLayout_30", "QVBoxLayout"},
            {"verticalLayout_39", "QVBoxLayout"}, {"verticalLayout_44", "QVBoxLayout"},
            {"horizontalLayout_32", "QHBoxLayout"}, {"horizontalLayout_35", "QHBoxLayout"},
        };
        // The tag and the first column hold the same string. A name entered twice would give two
        // rows that cannot be told apart in the test output.
        for (const auto &row : rows)
            QTest::newRow(row[0]) << QString(row[0]) << QString(row[1]);
    }
    void objectClasses()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        // Searches for any QObject with this name, so widgets and layouts share one name space
        // here. findChild would stop at the first hit; taking the full list also catches a second
        // object of the same name, which would make a lookup by name ambiguous.
        const QList<QObject *> matches = m_page->findChildren<QObject *>(name);
        // Must come before first() is used: on a mismatch QCOMPARE leaves the function, so an
        // empty list is never accessed.
        QCOMPARE(matches.size(), 1);
        // Compares the most derived class. A button that should be promoted but was created as its
        // plain base class fails here, even though a cast to the base would succeed.
        QCOMPARE(QString(matches.first()->metaObject()->className()), className);
    }

    // Complements objectClasses, which looks only at listed names: a widget added to the form or
    // dropped from it changes a total here even if no row mentions it. Whoever changes the form on
    // purpose has to adjust the matching number.
    void classTotals()
    {
        // The numbers tie in with the other tables. The 9 stacked widgets are the 9 rows of
        // stackPages_data, and the 38 pages listed there (3 + 15 + 3 + 2 + 2 + 2 + 2 + 3 + 6) are
        // plain QWidgets, leaving 8 of the 46 for other containers. Adding a stack page therefore
        // changes the QWidget total as well.
        const struct { const char *className; int count; } totals[] = {
            {"QStackedWidget", 9}, {"CustomButton", 43}, {"BatteryItem", 1}, {"ElidedLabel", 1},
            {"QPushButton", 31},   {"QToolButton", 3},   {"QLabel", 14},     {"QScrollArea", 3}, {"QTextEdit", 2},
            {"QLineEdit", 1},      {"QComboBox", 1},     {"QCheckBox", 1},   {"QFrame", 48},
            {"QWidget", 46},
        };
        // Stops at the first class whose total is off and prints its name, but not the number
        // found; further wrong totals show up only after that one is corrected.
        for (const auto &t : totals)
            QVERIFY2(countClass(*m_page, t.className) == t.count, t.className);

        // Unlike countClass this goes by inheritance, so horizontal and vertical box layouts are
        // both found. Nested layouts are QObject children of their parent layout and appear in the
        // list as well. The layout inside a QStackedWidget is no QBoxLayout and stays out.
        const QList<QBoxLayout *> layouts = m_page->findChildren<QBoxLayout *>();
        int boxes = 0;
        int spacers = 0;
        for (QBoxLayout *l : layouts) {
            // Skips box layouts that carry no form name, such as those the toolkit creates inside
            // its own widgets; they would make the totals depend on the Qt in use.
            if (!isFormObject(l))
                continue;
            ++boxes;
            // Looks at the direct items of this layout only. A nested layout is one item here and
            // has its own turn in the outer loop, so no spacer is counted twice. spacerItem() is
            // null for items that hold a widget or a layout.
            for (int i = 0; i < l->count(); ++i)
                if (l->itemAt(i)->spacerItem())
                    ++spacers;
        }
        QCOMPARE(boxes, 92);
        QCOMPARE(spacers, 33);

        // Every entry named toolButton_ is a menu entry, but for the three plain ones.
        for (QToolButton *b : m_page->findChildren<QToolButton *>(QRegularExpression("^toolButton_"))) {
            // These three names are the same three buttons that make up the QToolButton total
            // above. A new plain tool button with the toolButton_ prefix has to be added here too,
            // or the check below takes it for a menu entry.
            const bool plain = b->objectName() == "toolButton_Explain"
                               || b->objectName() == "toolButton_RestoreFactorySettings"
                               || b->objectName() == "toolButton_OnboardDownload";
            // The check works both ways: a menu entry that is not a CustomButton fails, and so
            // does a plain button that has become one. The cast is turned into a bool because
            // QCOMPARE needs the same type on both sides.
            QCOMPARE(bool(qobject_cast<CustomButton *>(b)), !plain);
        }
    }

    // Gives each stack's pages in index order together with the index that is current after
    // setupUi. The order is part of the expectation: moving a page shifts the indexes of those
    // behind it, and any code selecting by number would then open another page.
    void stackPages_data()
    {
        QTest::addColumn<QString>("stack");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<int>("current");
        QTest::newRow("CustomAll") << "stackedWidget_CustomAll"
                                   << QStringList{"page_CustomKey", "page_CustomLed", "page_ProfileOperate"} << 0;
        // The only stack that does not start on its first page: with 15 pages, index 14 is the
        // last one, page_Rotate. These positions must not be mixed up with the function numbers
        // used in tst_devicepagedriver.cpp, where DKeyWithAppPage is opened with 8 although
        // page_OpenApp is at position 10 here.
        QTest::newRow("Customize") << "stackedWidget_Customize"
                                   << QStringList{"page_Default", "page_Macro", "page_RemapKey", "page_Mouse",
                                                  "page_Text", "page_Disable", "page_Multimedia",
                                                  "page_CombinationKey", "page_Shortcuts", "page_SwitchProfile",
                                                  "page_OpenApp", "page_KeyboardLightAbout", "page_SideLightAbout",
                                                  "page_KeyConfigFunctionAbout", "page_Rotate"}
                                   << 14;
        QTest::newRow("effects") << "stackedWidget"
                                 << QStringList{"page_KeyboardLed", "page_SideLed", "page_MouseScrollAndLogo"} << 0;
        QTest::newRow("CustomizeLight") << "stackedWidget_CustomizeLight" << QStringList{"page", "page_2"} << 0;
        QTest::newRow("profile editor") << "stackedWidget_2" << QStringList{"page_profileModify", "page_5"} << 0;
        QTest::newRow("KeyboardArea") << "stackedWidget_KeyboardArea"
                                      << QStringList{"page_KeyboardShow", "page_TipShow"} << 0;
        QTest::newRow("Onboard") << "stackedWidget_Onboard"
                                 << QStringList{"page_OnboardOperate", "page_OnboardModifyName"} << 0;
        QTest::newRow("DeviceChang") << "stackedWidget_DeviceChang"
                                     << QStringList{"page_deviceShow", "page_MouseLight", "page_Onboard"} << 0;
        // The six pages behind the tool tabs. Pages for keyboards and mice share this stack, so
        // the position of a page is not the position of a tab within a visible group.
        QTest::newRow("Tool") << "stackedWidget_Tool"
                              << QStringList{"page_Performance", "page_CustomList", "page_SoftKeyboard",
                                             "page_LightOffOrOpen", "page_MousePerformance", "page_MouseDpiConfig"}
                              << 0;
    }
    // The whole list is compared first. If that fails the function returns, so pages.at(current)
    // below is reached only with a list of the expected length, and the index lies within it.
    void stackPages()
    {
        QFETCH(QString, stack);
        QFETCH(QStringList, pages);
        QFETCH(int, current);
        auto *s = find<QStackedWidget>(stack);
        QCOMPARE(pageNames(s), pages);
        QCOMPARE(s->currentIndex(), current);
        QCOMPARE(s->currentWidget()->objectName(), pages.at(current));
    }

    // Each container the page fills carries the named layout, and the three
    // list layouts end in the spacer the rows are inserted before.
    void containers_data()
    {
        // Pairs a container with the object name of its layout. The numbers in the layout names
        // follow no order, page_Text has verticalLayout_8 between 18 and 19 for example, so they
        // have to be looked up rather than derived.
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("layout");
        const char *const rows[][2] = {
            {"scrollAreaWidgetContents", "horizontalLayout_24"}, {"page_Default", "verticalLayout_7"},
            {"page_Macro", "verticalLayout_16"}, {"page_RemapKey", "verticalLayout_17"},
            {"page_Mouse", "verticalLayout_18"}, {"page_Text", "verticalLayout_8"},
            {"page_Disable", "verticalLayout_19"}, {"page_Multimedia", "verticalLayout_20"},
            {"page_CombinationKey", "verticalLayout_24"}, {"page_Shortcuts", "verticalLayout_23"},
            {"page_SwitchProfile", "verticalLayout_22"}, {"page_OpenApp", "verticalLayout_21"},
            {"page_KeyboardLightAbout", "verticalLayout_46"}, {"page_SideLightAbout", "verticalLayout_45"},
            {"page_KeyConfigFunctionAbout", "verticalLayout_47"}, {"page_Rotate", "verticalLayout_48"},
            {"scrollAreaWidgetContents_3", "verticalLayout_39"}, {"page", "verticalLayout_26"},
            {"scrollAreaWidgetContents_2", "verticalLayout_30"}, {"hidDeviceShowFrame", "horizontalLayout_17"},
            {"mouseLightFrame", "horizontalLayout_31"}, {"onboardFrame", "horizontalLayout_40"},
            {"page_Performance", "horizontalLayout_8"}, {"page_CustomList", "horizontalLayout_9"},
            {"page_SoftKeyboard", "horizontalLayout_14"}, {"page_MousePerformance", "horizontalLayout_27"},
            {"page_MouseDpiConfig", "horizontalLayout_28"},
        };
        for (const auto &row : rows)
            QTest::newRow(row[0]) << QString(row[0]) << QString(row[1]);
    }
    // Runs once per container row. The checks at the end that name page_2, page_5 and
    // frame_OnboardCustomOnlyUse do not depend on the row and are simply repeated each time.
    void containers()
    {
        QFETCH(QString, container);
        QFETCH(QString, layout);
        QWidget *c = find<QWidget>(container);
        // Checked first because the lines below use the layout at once; a container without one
        // fails here instead of crashing the program.
        QVERIFY(c->layout());
        QCOMPARE(c->layout()->objectName(), layout);
        // The three layouts in which rows are lined up. With the spacer as the only item the count
        // is 1, so the place in front of it is index 0, or count() - 1 in general; a row added at
        // the end would land behind the spacer.
        const bool list = layout == "horizontalLayout_24" || layout == "verticalLayout_39"
                          || layout == "verticalLayout_30";
        // For the other containers the layout has to exist and be empty, so that whatever is added
        // later is the only content and fills the area.
        QCOMPARE(c->layout()->count(), list ? 1 : 0);
        if (list)
            QVERIFY(c->layout()->itemAt(0)->spacerItem());
        // The pages left empty have no layout at all.
        QVERIFY(!find<QWidget>("page_2")->layout());
        QVERIFY(!find<QWidget>("page_5")->layout());
        // Differs from the two pages above: this frame does have a layout, but nothing is in it
        // yet.
        QCOMPARE(find<QWidget>("frame_OnboardCustomOnlyUse")->layout()->count(), 0);
    }

    // Checks which buttons start out checked and which can be checked at all. The second loop
    // states the rule for menu entries as an inequality: being checkable and being listed in
    // kUncheckableEntries must differ for each entry, so a listed entry that is checkable fails as
    // well as an unlisted one that is not.
    void checkedState()
    {
        const QStringList checked = {"pushButton_KeyboardLed", "pushButton_AppMode", "pushButton_Default",
                                     "pushButton_Performance"};
        // Has to reach 53: the 43 menu entries less the 6 uncheckable ones give 37, and the other
        // buttons add 3 + 2 + 5 + 2 + 3 + 1 = 16.
        int checkable = 0;
        // QAbstractButton takes in push buttons, tool buttons, menu entries and the check box in
        // one pass.
        for (QAbstractButton *b : m_page->findChildren<QAbstractButton *>()) {
            if (!isFormObject(b))
                continue;
            // Works in both directions: the four listed buttons must be checked and all other form
            // buttons must not be. So no menu entry starts checked, and neither does the
            // light-synchronise box.
            QVERIFY2(b->isChecked() == checked.contains(b->objectName()), qPrintable(b->objectName()));
            if (b->isCheckable())
                ++checkable;
        }
        // The menu entries: all but six are checkable.
        for (CustomButton *b : m_page->findChildren<CustomButton *>())
            QVERIFY2(b->isCheckable() != kUncheckableEntries.contains(b->objectName()), qPrintable(b->objectName()));
        // 37 menu entries, the 3 main tabs, 2 zone tabs, 5 tool tabs, 2 mode and
        // 3 layer buttons, and the light-synchronise check box.
        QCOMPARE(checkable, 37 + 3 + 2 + 5 + 2 + 3 + 1);
    }

    // A widget with NoFocus takes the keyboard focus neither by click nor by Tab, so using these
    // buttons leaves the focus where it was. The test pins this for the listed widgets and for all
    // menu entries.
    void focusPolicies()
    {
        for (const char *name : {"pushButton_Custom", "pushButton_Led", "pushButton_KeyboardLed", "pushButton_SideLed",
                                 "checkBox_LightSynchronize", "pushButton_Performance", "pushButton_CustomList",
                                 "pushButton_SoftKeyboard", "pushButton_LightOnOff", "scrollAreaWidgetContents"})
            QVERIFY2(find<QWidget>(name)->focusPolicy() == Qt::NoFocus, name);
        for (CustomButton *b : m_page->findChildren<CustomButton *>())
            QVERIFY2(b->focusPolicy() == Qt::NoFocus, qPrintable(b->objectName()));
        // The scroll areas differ: StrongFocus accepts Tab and click, WheelFocus accepts the mouse
        // wheel in addition. The strip is therefore not focused by scrolling over it, while the
        // two lists are.
        QCOMPARE(find<QWidget>("scrollArea")->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(find<QWidget>("scrollArea_2")->focusPolicy(), Qt::WheelFocus);
        QCOMPARE(find<QWidget>("scrollArea_3")->focusPolicy(), Qt::WheelFocus);
        // An exception among the buttons at the top: pushButton_Custom and pushButton_Led are in
        // the NoFocus list above, this one can take the focus.
        QCOMPARE(find<QWidget>("pushButton_PerformanceChang")->focusPolicy(), Qt::StrongFocus);
    }

    // The three areas scroll in one direction each: scrollArea sideways only, scrollArea_2 and
    // scrollArea_3 up and down only. The bar for the other direction is switched off, not just
    // hidden while unneeded.
    void scrollAreas()
    {
        auto *strip = find<QScrollArea>("scrollArea");
        QCOMPARE(strip->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(strip->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        // widget() is the inner container that scrolls, which is where rows have to be added; its
        // layout is checked in containers().
        QCOMPARE(strip->widget()->objectName(), QString("scrollAreaWidgetContents"));
        QCOMPARE(strip->frameShape(), QFrame::NoFrame);
        for (const char *name : {"scrollArea_2", "scrollArea_3"}) {
            auto *list = find<QScrollArea>(name);
            QCOMPARE(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
            QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            // Makes the inner container follow the size of the visible area. With the horizontal
            // bar switched off, content that kept a larger width of its own could not be scrolled
            // into view.
            QVERIFY(list->widgetResizable());
            QCOMPARE(list->lineWidth(), 0);
        }
        QCOMPARE(find<QScrollArea>("scrollArea_2")->widget()->objectName(), QString("scrollAreaWidgetContents_2"));
        QCOMPARE(find<QScrollArea>("scrollArea_3")->widget()->objectName(), QString("scrollAreaWidgetContents_3"));
    }

    // Samples the fixed sizes of the form. Where no limit was set Qt reports its defaults, a
    // minimum of 0 and a maximum of QWIDGETSIZE_MAX, so those values stand for "not limited" in
    // the lines below.
    void sizesAndFrames()
    {
        QCOMPARE(m_page->size(), QSize(1382, 844));
        // The maximum set after a larger minimum does not lower the minimum:
        // Qt keeps both as given (only a minimum raises the maximum).
        auto *loading = find<QWidget>("label_Loading");
        // The widths contradict each other, a minimum of 140 against a maximum of 22, and the test
        // holds on to both. Making them agree in the form fails here.
        QCOMPARE(loading->minimumSize(), QSize(140, 22));
        QCOMPARE(loading->maximumSize(), QSize(22, 22));
        auto *dpi = find<QWidget>("toolButton_MouseDPI");
        QCOMPARE(dpi->minimumSize(), QSize(200, 35));
        QCOMPARE(dpi->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        // Only the height is capped, at 35; the width may still grow without limit. The same
        // pattern with 100 applies to textEdit_profileName, whereas textEdit_profileLinkProgram is
        // unlimited both ways.
        QCOMPARE(find<QWidget>("toolButton_Cross")->maximumSize(), QSize(QWIDGETSIZE_MAX, 35));
        QCOMPARE(find<QWidget>("textEdit_profileName")->maximumSize(), QSize(QWIDGETSIZE_MAX, 100));
        QCOMPARE(find<QWidget>("textEdit_profileLinkProgram")->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QCOMPARE(find<QWidget>("textEdit_profileLinkProgram")->minimumSize(), QSize(0, 0));
        // Equal minimum and maximum make the width fixed at 242, so the layout cannot stretch or
        // squeeze this column. label_State is fixed in the same way at 12 by 22.
        QCOMPARE(find<QWidget>("frame_ConfigSelect")->minimumWidth(), 242);
        QCOMPARE(find<QWidget>("frame_ConfigSelect")->maximumWidth(), 242);
        QCOMPARE(find<QWidget>("frame_Custom")->maximumWidth(), 400);
        QCOMPARE(find<QWidget>("frame_6")->maximumHeight(), 200);
        QCOMPARE(find<QWidget>("label_State")->minimumSize(), QSize(12, 22));
        QCOMPARE(find<QWidget>("label_State")->maximumSize(), QSize(12, 22));
        QCOMPARE(find<QWidget>("frame_30")->maximumSize(), QSize(160, 160));
        // Searching for QAbstractButton serves both kinds here, a push button and a tool button,
        // as the icon size belongs to that common base.
        QCOMPARE(find<QAbstractButton>("pushButton_OnboardMoreOperate")->iconSize(), QSize(20, 20));
        QCOMPARE(find<QAbstractButton>("toolButton_Explain")->iconSize(), QSize(14, 14));

        QCOMPARE(find<QFrame>("frame_10")->frameShape(), QFrame::StyledPanel);
        QCOMPARE(find<QFrame>("frame_10")->frameShadow(), QFrame::Raised);
        for (const char *name : {"frame_Custom", "frame_14", "frame_22", "frame_OnboardCustomOnlyUse"})
            QVERIFY2(find<QFrame>(name)->frameShape() == QFrame::NoFrame, name);
        // The stacked widget can be looked up as a QFrame because QStackedWidget derives from it.
        for (const char *name : {"frame_2", "frame_14", "frame_18", "frame_OnboardCustomOnlyUse",
                                 "stackedWidget_CustomAll"})
            QVERIFY2(find<QFrame>(name)->lineWidth() == 0, name);
    }

    // Checks selected box layouts against a table with two markers: -2 as spacing and -1 as margin
    // mean that the value is not compared. For horizontalLayout_37 the row 8, -1, 0, -1, 0 tests a
    // spacing of 8 and top and bottom margins of 0, and leaves left and right alone.
    void layoutSpacingAndMargins()
    {
        // name, spacing (-2: not checked), left, top, right, bottom (-1: the style decides)
        const struct { const char *name; int spacing, l, t, r, b; } boxes[] = {
            {"verticalLayout_5", 6, 0, 9, 0, 5},   {"horizontalLayout", 0, 0, 0, 0, 0},
            {"verticalLayout", 20, 8, 20, 0, 0},   {"verticalLayout_2", 0, 0, 0, 0, 15},
            {"verticalLayout_44", 2, 0, 0, 0, 0},  {"verticalLayout_10", 3, 0, 0, 0, 0},
            {"horizontalLayout_23", 15, 10, 0, 10, 0}, {"horizontalLayout_42", 3, 3, 0, 0, 0},
            {"horizontalLayout_41", 3, 3, 0, -1, 0}, {"horizontalLayout_37", 8, -1, 0, -1, 0},
            {"horizontalLayout_35", -2, -1, 3, 15, 0}, {"horizontalLayout_38", 6, -1, 0, 16, 0},
            {"horizontalLayout_18", 20, 15, 0, 30, 0}, {"verticalLayout_8", 6, 9, 9, 9, -1},
            {"verticalLayout_47", -2, -1, -1, -1, 5}, {"horizontalLayout_21", 15, 0, -1, 0, 0},
        };
        for (const auto &b : boxes) {
            auto *layout = find<QBoxLayout>(b.name);
            if (b.spacing != -2)
                QVERIFY2(layout->spacing() == b.spacing, b.name);
            // For a margin the form does not set, Qt returns the value of the current style, which
            // can differ between platforms. Such sides are marked -1 in the table and skipped
            // below.
            const QMargins m = layout->contentsMargins();
            const int got[] = {m.left(), m.top(), m.right(), m.bottom()};
            // Has to keep the same order as the array above, left, top, right, bottom, since the
            // two are compared index by index.
            const int want[] = {b.l, b.t, b.r, b.b};
            for (int i = 0; i < 4; ++i)
                if (want[i] >= 0)
                    QVERIFY2(got[i] == want[i], b.name);
        }
    }

    // setupUi names the root widget only if it has no name yet: the unnamed widget from init()
    // becomes "DDevicePage", while "myDevicePage" survives. A style rule or lookup that relies on
    // the default name thus works only for a root that was not named before.
    void formName()
    {
        QCOMPARE(m_page->objectName(), QString("DDevicePage"));
        QWidget named;
        named.setObjectName("myDevicePage");
        Ui::DDevicePage ui;
        ui.setupUi(&named);
        QCOMPARE(named.objectName(), QString("myDevicePage"));
        // Adding a page to a stacked widget makes the stack its parent, so this shows that
        // page_Rotate was really inserted and not just created.
        QCOMPARE(ui.page_Rotate->parentWidget(), ui.stackedWidget_Customize);
    }

    // Lists the texts of the form as they are without a translation installed. The property is a
    // column of its own because some buttons are checked twice, for the tool tip and for an empty
    // text. Blanks count: the text of label_MacroGroup ends in one.
    void texts_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("expected");
        const char *const rows[][3] = {
            {"label_currentProfileName", "text", "Profile 1"}, {"pushButton_MoreOperate", "text", ""},
            {"pushButton_Custom", "toolTip", "Key Custom"}, {"pushButton_Custom", "text", ""},
            {"pushButton_Led", "toolTip", "Light Setting"}, {"pushButton_Led", "text", ""},
            {"pushButton_PerformanceChang", "toolTip", "Lcd config"}, {"pushButton_PerformanceChang", "text", ""},
            {"toolButton_Default", "text", "1"}, {"toolButton_Macro", "text", "2"},
            {"toolButton_RemapKey", "text", "3"}, {"toolButton_Mouse", "text", "4"},
            {"toolButton_Text", "text", "5"}, {"toolButton_Disable", "text", "6"},
            {"toolButton_Multimedia", "text", "7"}, {"toolButton_CombinationKey", "text", "8"},
            {"toolButton_Shortcuts", "text", "9"}, {"toolButton_SwitchProfile", "text", "10"},
            {"toolButton_OpenApp", "text", "11"}, {"toolButton_Rotate", "text", "Rotate"},
            {"toolButton_KBLightAbout", "text", "KB light"}, {"toolButton_SideLightAbout", "text", "Atmosphere light"},
            {"toolButton_KeyConfigFunction", "text", "Key config"}, {"pushButton_CloseKeyCustom", "text", ""},
            {"pushButton_KeyboardLed", "text", "Keyboard"}, {"pushButton_SideLed", "text", "Side Light"},
            {"toolButton_Static", "text", "1"}, {"toolButton_Neon", "text", "2"}, {"toolButton_Breath", "text", "3"},
            {"toolButton_Wave", "text", "4"}, {"toolButton_Twinkle", "text", "5"}, {"toolButton_Snack", "text", "6"},
            {"toolButton_Radar", "text", "7"}, {"toolButton_AutoRipple", "text", "Auto Ripple"},
            {"toolButton_Striation", "text", "Striation"}, {"toolButton_Aurora", "text", "8"},
            {"toolButton_Ripple", "text", "9"}, {"toolButton_Reactive", "text", "11"},
            {"toolButton_Cross", "text", "Cross"}, {"toolButton_MouseDPI", "text", "DPI"},
            {"toolButton_Fireworks", "text", "Fireworks"}, {"toolButton_SpeedRespond", "text", "10"},
            {"toolButton_MusicalRhythm", "text", "Musical Rhythm"}, {"toolButton_CustomLed", "text", "12"},
            {"toolButton_SideStatic", "text", "1"}, {"toolButton_SideNeon", "text", "2"},
            {"toolButton_SideBreath", "text", "3"}, {"toolButton_SideWave", "text", "4"},
            {"toolButton_SideCollision", "text", "5"}, {"toolButton_SideClose", "text", "6"},
            {"toolButton_MouseScrollAndLogoStatic", "text", "1"}, {"toolButton_MouseScrollAndLogoNeon", "text", "2"},
            {"toolButton_MouseScrollAndLogoBreath", "text", "3"}, {"toolButton_MouseScrollAndLogoDPI", "text", "4"},
            {"pushButton_CloseLedCustom", "text", ""}, {"label_MacroGroup", "text", "Profile Group "},
            {"pushButton_Import", "text", ""}, {"pushButton_Add", "text", ""}, {"pushButton_CloseProfile", "text", ""},
            {"label", "text", "Profile name"}, {"textEdit_profileName", "placeholderText", "Profile Name"},
            {"label_3", "text", "Link profile to program"},
            {"pushButton_selectAppPath", "text", "Select application"}, {"pushButton_OK", "text", "Ok"},
            {"pushButton_Cancel", "text", "Cancel"}, {"label_ProductName", "text", "Product"},
            {"label_DeviceName", "text", "Keyboard Name"}, {"label_5", "text", "Mode:"},
            {"label_Mode", "text", "Default"}, {"label_4", "text", "State:"}, {"label_6", "text", "Electricity:"},
            {"label_ElectricityNum", "text", "100"}, {"label_State", "text", ""},
            {"pushButton_OnboardMoreOperate", "text", ""}, {"pushButton_OnboardSave", "text", ""},
            {"pushButton_OnboardCancel", "text", ""}, {"pushButton_AppMode", "text", "APP mode"},
            {"pushButton_OnboardMode", "text", "Onboard Editor"}, {"toolButton_Explain", "text", ""},
            {"pushButton_Default", "text", "Default layer"}, {"pushButton_FN", "text", "FN layer"},
            {"pushButton_FN1", "text", "FN1 layer"}, {"pushButton_OnboardConfigMoreOperate", "text", ""},
            {"pushButton_Fn1Key", "text", "Set FN1"}, {"checkBox_LightSynchronize", "text", "Light Synchronize"},
            {"label_LogMsg", "text", "Log infomsg"}, {"label_Loading", "text", "Loading..."},
            {"toolButton_RestoreFactorySettings", "text", "Restore factory settings"},
            {"toolButton_OnboardDownload", "text", "Download"}, {"label_2", "text", "Lighting Effect"},
            {"pushButton_LightOnOff", "text", ""}, {"pushButton_Performance", "text", "Performance"},
            {"pushButton_CustomList", "text", "Custom List"}, {"pushButton_MousePerformance", "text", "Performance"},
            {"pushButton_MouseDpiConfig", "text", "DPI Config"}, {"pushButton_SoftKeyboard", "text", "Soft Keyboard"},
            {"label_Tip", "text", "Device not connected"},
        };
        // The tag joins object and property, "pushButton_Led.toolTip" for example, so that the two
        // rows of one button stay distinct in the output.
        for (const auto &row : rows)
            QTest::newRow(QByteArray(row[0]).append('.').append(row[1]).constData())
                << QString(row[0]) << QByteArray(row[1]) << QString::fromUtf8(row[2]);
        // The property is wrapped in QByteArray because Qt Test turns a bare string literal into a
        // QString, which would not match the type of that column. For the object name that
        // conversion is just what is wanted.
        QTest::newRow("pushButton_Test.text") << "pushButton_Test" << QByteArray("text")
                                              << QString::fromUtf8("测试按键");
    }
    void texts()
    {
        QFETCH(QString, object);
        QFETCH(QByteArray, property);
        QFETCH(QString, expected);
        // Reads through the property system, so one line covers labels, buttons and text fields.
        // An unknown property gives an invalid QVariant that turns into an empty string; in rows
        // expecting an empty text the property name must therefore be spelled exactly.
        QCOMPARE(find(object)->property(property.constData()).toString(), expected);
    }

    void otherTexts()
    {
        QCOMPARE(m_page->windowTitle(), QString("Form"));
        // Only the beginning of the placeholder is fixed, and at least one more character must
        // follow the slash. The colon is the full-width one, not ASCII, hence fromUtf8 for the
        // comparison.
        const QString path = m_ui->textEdit_profileLinkProgram->placeholderText();
        QVERIFY2(path.startsWith(QString::fromUtf8("App path：/")), qPrintable(path));
        QVERIFY(path.size() > QString::fromUtf8("App path：/").size());
    }

    // retranslateUi writes the form's own texts again and does not keep what was set at run time:
    // "Racing" turns back into "Profile 1". Code that calls it on a language change has to set the
    // profile, product, device and mode labels again afterwards.
    void retranslateRestoresPlaceholders()
    {
        m_ui->label_currentProfileName->setText("Racing");
        m_ui->label_ProductName->setText("K87");
        m_ui->label_DeviceName->setText("My keyboard");
        m_ui->label_Mode->setText("Wired");
        m_ui->retranslateUi(m_page);
        QCOMPARE(m_ui->label_currentProfileName->text(), QString("Profile 1"));
        QCOMPARE(m_ui->label_ProductName->text(), QString("Product"));
        QCOMPARE(m_ui->label_DeviceName->text(), QString("Keyboard Name"));
        QCOMPARE(m_ui->label_Mode->text(), QString("Default"));
    }

    // Each row names a widget and the pictures its style sheet must refer to. Most buttons have a
    // pair, one picture ending in Def and one in Sel; for those with a single entry only that one
    // is checked.
    void imageStyles_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QStringList>("pictures");
        const QString dian = ":/images/publicIco/dianDef.png", dianSel = ":/images/publicIco/dianSel.png";
        const QStringList close = {":/images/mainpage/closeWindowDef.png", ":/images/mainpage/closeWindowSel.png"};
        QTest::newRow("MoreOperate") << "pushButton_MoreOperate" << QStringList{dian};
        QTest::newRow("OnboardMoreOperate") << "pushButton_OnboardMoreOperate" << QStringList{dian, dianSel};
        QTest::newRow("OnboardConfigMoreOperate")
            << "pushButton_OnboardConfigMoreOperate" << QStringList{dian, dianSel};
        QTest::newRow("Custom") << "pushButton_Custom"
                                << QStringList{":/images/customMadeDef.png", ":/images/customMadeSel.png"};
        QTest::newRow("Led") << "pushButton_Led" << QStringList{":/images/ledDef.png", ":/images/ledSel.png"};
        QTest::newRow("PerformanceChang") << "pushButton_PerformanceChang" << QStringList{":/images/capabilityDef.png"};
        QTest::newRow("CloseKeyCustom") << "pushButton_CloseKeyCustom" << close;
        QTest::newRow("CloseLedCustom") << "pushButton_CloseLedCustom" << close;
        QTest::newRow("CloseProfile") << "pushButton_CloseProfile" << close;
        QTest::newRow("Import") << "pushButton_Import"
                                << QStringList{":/images/macro/downloadDef.png", ":/images/macro/downloadSel.png"};
        QTest::newRow("Add") << "pushButton_Add"
                             << QStringList{":/images/macro/addDef.png", ":/images/macro/addSel.png"};
        QTest::newRow("OnboardSave") << "pushButton_OnboardSave"
                                     << QStringList{":/images/macro/sureDef.png", ":/images/macro/sureSel.png"};
        QTest::newRow("OnboardCancel") << "pushButton_OnboardCancel"
                                       << QStringList{":/images/macro/cancelDef.png", ":/images/macro/cancelSel.png"};
        QTest::newRow("Explain") << "toolButton_Explain" << QStringList{":/images/publicIco/question.png"};
        QTest::newRow("LightOnOff") << "pushButton_LightOnOff" << QStringList{":/images/deviceLed/ledOn.png"};
        QTest::newRow("State") << "label_State" << QStringList{":/images/publicIco/Charging.png"};
        QTest::newRow("NoConnect") << "frame_30" << QStringList{":/images/NoConnect.png"};
        QTest::newRow("CustomLight check boxes")
            << "frame_CustomLight"
            << QStringList{":/images/publicIco/checkBoxDef.png", ":/images/publicIco/checkBoxSel.png"};
    }
    void imageStyles()
    {
        QFETCH(QString, object);
        QFETCH(QStringList, pictures);
        // styleSheet() returns the sheet set on this very widget, not what it inherits from a
        // parent. That is why the check-box pictures are looked for on frame_CustomLight, whose
        // rules apply to the widgets inside it.
        const QString sheet = find<QWidget>(object)->styleSheet();
        // Expects the exact form url(path) without quotes or blanks. The closing bracket makes
        // sure the path is complete and not just the start of a longer one. Whether the picture
        // exists in the resources is not tested.
        for (const QString &p : pictures)
            QVERIFY2(sheet.contains("url(" + p + ")"), qPrintable(object + ": " + p));
    }

    // Separates widgets that must start without a sheet from those that must bring colours. The
    // second check looks for "rgb(", which "rgba(" does not contain, so a sheet using only colours
    // with transparency would fail.
    void styleSheets()
    {
        // Left without a sheet, or with an explicitly empty one.
        for (const char *name : {"scrollArea", "scrollArea_2", "scrollArea_3", "label_ProductName",
                                 "label_DeviceName", "frame_34", "frame_HidDeviceTypeChang"})
            QVERIFY2(find<QWidget>(name)->styleSheet().isEmpty(), name);
        // The themed widgets start with a colour sheet of their own.
        for (const char *name :
             {"frame_10", "label_currentProfileName", "scrollAreaWidgetContents", "frame", "frame_2", "frame_3",
              "frame_19", "frame_18", "widget_4", "scrollAreaWidgetContents_3", "frame_20", "frame_31", "frame_16",
              "frame_22", "frame_27", "label_MacroGroup", "widget_profile", "scrollAreaWidgetContents_2", "frame_13",
              "page_profileModify", "pushButton_selectAppPath", "frame_26", "frame_9", "frame_StatusShow",
              "comboBox_OnboardProfile", "lineEdit_OnboardModifyProfileName", "frame_ModeSelect", "frame_Onboard",
              "pushButton_Fn1Key", "lightOperateFrame", "toolButton_RestoreFactorySettings",
              "toolButton_OnboardDownload", "label_2", "frame_7", "label_Tip"})
            QVERIFY2(find<QWidget>(name)->styleSheet().contains("rgb("), name);
        // Compared as text, so the blanks after the commas matter as much as the numbers.
        QVERIFY(find<QWidget>("label_LogMsg")->styleSheet().contains("rgb(247, 255, 238)"));
        // A sheet applies to the children of its widget too, so this one rule covers horizontal
        // scroll bars anywhere inside frame_DeviceList.
        QVERIFY(find<QWidget>("frame_DeviceList")->styleSheet().contains("QScrollBar:horizontal"));
    }
};

// Creates the QApplication that the widgets need before the first test runs. The .moc file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestDevicePageForm)
#include "tst_devicepageform.moc"
