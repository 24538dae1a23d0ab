// The DPI stage editor against a profile file: loading the rows, the
// enable and current-stage rules, the X and Y sliders, the colour sources
// (swatches, edits, colour area and its ring), user colours and the theme.

#include "basiccolorarea.h"
#include "ddatamanager.h"
#include "ddpiconfiglistitem.h"
#include "dmouseconfigview.h"
#include "scratch.h"
#include "svcolorarea.h"
#include "xmlinterface.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QtTest>

using testsupport::fileBytes;

namespace {

template<class T>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// A profile file with the six default stages (current stage 3) and an
// editor on it; spy counts the editor's DPI announcements.
struct Editor
{
    testsupport::ScratchDir dir;
    QString path;
    xmlInterface store;
    DmouseConfigView view;
    std::unique_ptr<QSignalSpy> spy;
    Editor()
    {
        path = dir.filePath(QStringLiteral("profile.xml"));
        store.createXmlFile(path);
        store.addConfig(path, "1", "P1", "", "", 1);
        const int dpi[6] = {800, 1500, 2200, 2900, 3600, 600};
        const QColor colours[6] = {QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0),
                                   QColor(0, 255, 255), QColor(0, 0, 255), QColor(128, 0, 255)};
        for (int i = 0; i < 6; ++i)
            store.addDpiItem(path, "1", 1, i + 1, 0, dpi[i], dpi[i], colours[i].red(), colours[i].green(),
                             colours[i].blue());
        store.setDpiUsingIndex(path, "1", 3);
        view.setXmlInfo(path, &store);
        view.setProfileIndex(1);
        spy = std::make_unique<QSignalSpy>(&view, &DmouseConfigView::sigDpiConfigChanged);
    }
    DpiConfigInfo stored(int index)
    {
        QList<DpiConfigInfo> list;
        store.getDpiItemList(path, "1", list);
        for (const DpiConfigInfo &s : list)
            if (s.index == index)
                return s;
        return DpiConfigInfo{};
    }
    DDpiConfigListItem *row(int index)
    {
        for (DDpiConfigListItem *r : view.rows())
            if (r->getIndex() == index)
                return r;
        return nullptr;
    }
    void click(int index) { emit row(index)->sigDpiConfigItemMouseClicked(index); }
    QLineEdit *edit(const char *name) { return child<QLineEdit>(&view, name); }
};

QColor colourOf(const DpiConfigInfo &s)
{
    return QColor(s.dpiColorR, s.dpiColorG, s.dpiColorB);
}

} // namespace

class TestDpiConfigView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DDataManager::getInstance()->loadThemeColors(0); }

    // Six rows in file order, "Sniper" on the sixth, the current stage
    // selected with its radio checked and check box hidden, the sliders at
    // its value / 100, one announcement.
    void load()
    {
        Editor e;
        e.view.loadDpiAndColorList();
        QCOMPARE(e.view.rows().size(), 6);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(e.view.rows().at(i)->getIndex(), i + 1);
        auto *stack = child<QStackedWidget>(e.row(6), "stackedWidget_2");
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_Sniper"));
        QCOMPARE(child<QLabel>(e.row(6), "label_Sniper")->text(), QStringLiteral("Sniper"));
        QCOMPARE(child<QStackedWidget>(e.row(1), "stackedWidget_2")->currentWidget()->objectName(),
                 QStringLiteral("page_Select"));
        QCOMPARE(e.view.selectedRow(), e.row(3));
        QVERIFY(child<QRadioButton>(e.row(3), "radioButton_hasSet")->isChecked());
        QVERIFY(child<QCheckBox>(e.row(3), "checkBox_Select")->isHidden());
        QVERIFY(!child<QCheckBox>(e.row(2), "checkBox_Select")->isHidden());
        QCOMPARE(child<QSlider>(&e.view, "horizontalSlider_X")->value(), 22);
        QCOMPARE(e.spy->count(), 1);
        QCOMPARE(e.view.currentIndex(), 3);
    }

    // A usingIndex that names no stage: no row selected, nothing announced.
    void loadWithoutCurrentStage()
    {
        Editor e;
        e.store.setDpiUsingIndex(e.path, "1", 9);
        e.view.loadDpiAndColorList();
        QCOMPARE(e.view.rows().size(), 6);
        QVERIFY(!e.view.selectedRow());
        QCOMPARE(e.spy->count(), 0);
    }

    // Unchecking disables and unchecks the radio and stores selectStatus 0;
    // checking again enables the radio without checking it. The radio of an
    // enabled stage makes it current.
    void checkBoxAndRadioRules()
    {
        Editor e;
        e.view.loadDpiAndColorList();
        e.spy->clear();
        auto *box = child<QCheckBox>(e.row(2), "checkBox_Select");
        auto *radio = child<QRadioButton>(e.row(2), "radioButton_hasSet");
        box->click();
        QVERIFY(!radio->isEnabled());
        QVERIFY(!radio->isChecked());
        QCOMPARE(e.stored(2).selectStatus, 0);
        QCOMPARE(e.spy->count(), 1);
        box->click();
        QVERIFY(radio->isEnabled());
        QVERIFY(!radio->isChecked());
        QCOMPARE(e.stored(2).selectStatus, 1);
        radio->click();
        QCOMPARE(e.store.getDpiUsingIndex(e.path, "1"), 2);
        QVERIFY(box->isHidden());
        QVERIFY(!child<QCheckBox>(e.row(3), "checkBox_Select")->isHidden());
        QVERIFY(!child<QRadioButton>(e.row(3), "radioButton_hasSet")->isChecked());
        QCOMPARE(e.spy->count(), 3);
    }

    // A press anywhere on a row selects its stage, the radio and the check
    // box included: the sliders and the colour show that stage. A click on
    // the radio also makes the stage current.
    void pressAnywhereSelectsTheRow_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("current");
        QTest::newRow("current-stage radio") << "radioButton_hasSet" << 4;
        QTest::newRow("enable check box") << "checkBox_Select" << 3;
        QTest::newRow("value label") << "label_XandY" << 3;
        QTest::newRow("colour swatch") << "frame_DpiColor" << 3;
        QTest::newRow("row frame") << "frame_DpiMain" << 3;
    }
    void pressAnywhereSelectsTheRow()
    {
        QFETCH(QString, target);
        QFETCH(int, current);
        Editor e;
        e.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e.view));
        e.view.loadDpiAndColorList();
        QCOMPARE(e.view.selectedRow(), e.row(3));
        auto *widget = e.row(4)->findChild<QWidget *>(target);
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(e.view.selectedRow(), e.row(4));
        QVERIFY(e.row(4)->isSelected());
        QVERIFY(!e.row(3)->isSelected());
        QCOMPARE(child<QSlider>(&e.view, "horizontalSlider_X")->value(), 29);
        QCOMPARE(e.edit("lineEdit_G")->text(), QStringLiteral("255"));
        QCOMPARE(e.edit("lineEdit_B")->text(), QStringLiteral("255"));
        QCOMPARE(e.edit("lineEdit_R")->text(), QStringLiteral("0"));
        QCOMPARE(e.view.currentIndex(), current);
        QCOMPARE(e.store.getDpiUsingIndex(e.path, "1"), current);
        // The check box keeps its own meaning: its click still toggles the
        // stage.
        QCOMPARE(e.stored(4).selectStatus, target == QLatin1String("checkBox_Select") ? 0 : 1);
    }

    // Dragging X to 35 updates the row only; the release stores 3500 for X
    // and Y and announces once.
    void xSliderSavesOnRelease()
    {
        Editor e;
        e.view.loadDpiAndColorList();
        e.spy->clear();
        auto *x = child<QSlider>(&e.view, "horizontalSlider_X");
        x->setSliderDown(true);
        for (int v : {25, 30, 35})
            x->setSliderPosition(v);
        QCOMPARE(e.row(3)->getDpiX(), 3500);
        QCOMPARE(child<QLabel>(e.row(3), "label_XandY")->text(), QStringLiteral("3500"));
        QCOMPARE(e.stored(3).dpiX, 2200);
        QCOMPARE(e.spy->count(), 0);
        x->setSliderDown(false);
        QCOMPARE(e.stored(3).dpiX, 3500);
        QCOMPARE(e.stored(3).dpiY, 3500);
        QCOMPARE(e.spy->count(), 1);
    }

    // "Enable X/Y" on a 1500 DPI stage: Y slider 15, "X:" 1500 "Y:" 1500,
    // isXY 1 stored; off again stores isXY 0 with Y = X.
    void enableXY()
    {
        Editor e;
        e.view.loadDpiAndColorList();
        e.click(2);
        auto *xy = child<QCheckBox>(&e.view, "checkBox_EnableXY");
        xy->click();
        QCOMPARE(child<QSlider>(&e.view, "horizontalSlider_Y")->value(), 15);
        QVERIFY(!child<QFrame>(&e.view, "frame_Y")->isHidden());
        QCOMPARE(child<QStackedWidget>(e.row(2), "stackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("page_ConfigType2"));
        QCOMPARE(child<QLabel>(e.row(2), "label_X")->text(), QStringLiteral("1500"));
        QCOMPARE(child<QLabel>(e.row(2), "label_Y")->text(), QStringLiteral("1500"));
        QCOMPARE(e.stored(2).isXY, 1);
        auto *y = child<QSlider>(&e.view, "horizontalSlider_Y");
        y->setSliderDown(true);
        y->setSliderPosition(8);
        y->setSliderDown(false);
        QCOMPARE(e.stored(2).dpiY, 800);
        QCOMPARE(e.stored(2).dpiX, 1500);
        xy->click();
        QCOMPARE(e.stored(2).isXY, 0);
        QCOMPARE(e.stored(2).dpiY, 1500);
        QVERIFY(child<QFrame>(&e.view, "frame_Y")->isHidden());
    }

    // One last accepted value is shared by the three edits.
    void editsShareTheLastValue()
    {
        Editor e;
        e.view.loadDpiAndColorList();
        e.edit("lineEdit_R")->setText(QStringLiteral("120"));
        e.edit("lineEdit_G")->setText(QStringLiteral("300"));
        QCOMPARE(e.edit("lineEdit_G")->text(), QStringLiteral("120"));
        e.edit("lineEdit_G")->clear();
        QTest::keyClicks(e.edit("lineEdit_G"), QStringLiteral("300"));
        QCOMPARE(e.edit("lineEdit_G")->text(), QStringLiteral("30"));
        QCOMPARE(colourOf(e.stored(3)), QColor(120, 30, 255 * 0));
    }

    // The ring darkens the base colour: position 40 gives value 153, 50
    // gives 127, 0 changes nothing.
    void ringValue_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("40") << 40 << QColor(153, 0, 0);
        QTest::newRow("50") << 50 << QColor(127, 0, 0);
        QTest::newRow("0") << 0 << QColor(0, 255, 0);
    }
    void ringValue()
    {
        QFETCH(int, position);
        QFETCH(QColor, colour);
        Editor e;
        e.view.loadDpiAndColorList();
        emit e.view.swatchGrid()->colorItemSelcSignal(QColor(255, 0, 0));
        if (position == 0)
            emit e.view.swatchGrid()->colorItemSelcSignal(QColor(0, 255, 0));
        emit e.view.colorArea()->sigMoveingStatus(position, 0);
        QCOMPARE(e.row(3)->getColor(), colour);
        QCOMPARE(colourOf(e.stored(3)), colour);
        QCOMPARE(e.edit("lineEdit_R")->text().toInt(), colour.red());
    }

    // While the area is pressed the ring only recolours the row; the
    // release stores the colour and announces it once; idle repaints after
    // it write and announce nothing.
    void ringDragSavedAtRelease()
    {
        Editor e;
        e.view.loadDpiAndColorList();
        emit e.view.swatchGrid()->colorItemSelcSignal(QColor(255, 0, 0));
        e.spy->clear();
        SVColorArea *area = e.view.colorArea();
        emit area->sigMouseIsPress(true);
        emit area->sigMoveingStatus(40, 0);
        QCOMPARE(e.row(3)->getColor(), QColor(153, 0, 0));
        QCOMPARE(colourOf(e.stored(3)), QColor(255, 0, 0));
        QCOMPARE(e.spy->count(), 0);
        emit area->sigMouseIsPress(false);
        QCOMPARE(colourOf(e.stored(3)), QColor(153, 0, 0));
        QCOMPARE(e.spy->count(), 1);
        const QByteArray file = fileBytes(e.path);
        for (int i = 0; i < 5; ++i)
            emit area->sigMoveingStatus(40, 0);
        QCOMPARE(e.spy->count(), 1);
        QCOMPARE(fileBytes(e.path), file);
    }

    // The DPI key moves the selection while the area is held: the release
    // still stores the stage that was edited, and that stage's later edits
    // are stored as usual.
    void ringDragAcrossDpiKey()
    {
        Editor e;
        e.view.loadDpiAndColorList();
        emit e.view.swatchGrid()->colorItemSelcSignal(QColor(255, 0, 0));
        SVColorArea *area = e.view.colorArea();
        emit area->sigMouseIsPress(true);
        emit area->sigMoveingStatus(40, 0);
        e.view.switchNextDpiStage();
        QCOMPARE(e.view.selectedRow(), e.row(4));
        emit area->sigMouseIsPress(false);
        QCOMPARE(colourOf(e.stored(3)), QColor(153, 0, 0));
        QCOMPARE(colourOf(e.stored(4)), QColor(0, 255, 255));

        e.click(3);
        emit e.view.swatchGrid()->colorItemSelcSignal(QColor(0, 0, 255));
        QCOMPARE(colourOf(e.stored(3)), QColor(0, 0, 255));
        QCOMPARE(colourOf(e.stored(4)), QColor(0, 255, 255));
    }

    // The square stores every move, also while pressed.
    void squareSavesEveryMove()
    {
        Editor e;
        e.view.loadDpiAndColorList();
        e.spy->clear();
        SVColorArea *area = e.view.colorArea();
        emit area->sigMouseIsPress(true);
        emit area->sigGetRGB(10, 20, 30);
        QCOMPARE(colourOf(e.stored(3)), QColor(10, 20, 30));
        emit area->sigGetRGB(40, 50, 60);
        QCOMPARE(colourOf(e.stored(3)), QColor(40, 50, 60));
        QCOMPARE(e.spy->count(), 2);
        emit area->sigMouseIsPress(false);
        QCOMPARE(e.spy->count(), 3);
    }

    // A swatch with no row selected changes only the edits and preview.
    void swatchWithoutRow()
    {
        Editor e;
        e.store.setDpiUsingIndex(e.path, "1", 9);
        e.view.loadDpiAndColorList();
        const QByteArray file = fileBytes(e.path);
        emit e.view.swatchGrid()->colorItemSelcSignal(QColor(1, 2, 3));
        QCOMPARE(e.edit("lineEdit_B")->text(), QStringLiteral("3"));
        QCOMPARE(fileBytes(e.path), file);
        QCOMPARE(e.spy->count(), 0);
    }

    // Slot 4 with the edits at 10, 20, 30: the item {4, 1, 10, 20, 30, 128}
    // and the swatch; a taken slot stores nothing; deleting removes it.
    void userColours()
    {
        Editor e;
        e.view.loadDpiAndColorList();
        e.edit("lineEdit_R")->setText(QStringLiteral("10"));
        e.edit("lineEdit_G")->setText(QStringLiteral("20"));
        e.edit("lineEdit_B")->setText(QStringLiteral("30"));
        emit e.view.swatchGrid()->sigAddColor(4);
        QList<CustomColorInfo> list;
        e.store.getCustomColorList(e.path, "1", list);
        QCOMPARE(list.size(), 1);
        const CustomColorInfo c = list.first();
        QCOMPARE((QList<int>{c.index, c.actionStatus, c.colorR, c.colorG, c.colorB, c.transparentNum}),
                 (QList<int>{4, 1, 10, 20, 30, 128}));
        QVERIFY(e.view.swatchGrid()->userColorItem(4));
        emit e.view.swatchGrid()->sigAddColor(4);
        list.clear();
        e.store.getCustomColorList(e.path, "1", list);
        QCOMPARE(list.size(), 1);
        // A reload shows it again.
        e.view.loadDpiAndColorList();
        QVERIFY(e.view.swatchGrid()->userColorItem(4));
        emit e.view.swatchGrid()->sigDeleteColor(4);
        list.clear();
        e.store.getCustomColorList(e.path, "1", list);
        QVERIFY(list.isEmpty());
    }

    // A theme change rebuilds the rows and ends with one announcement.
    void themeChange()
    {
        Editor e;
        e.view.loadDpiAndColorList();
        e.spy->clear();
        DDataManager::getInstance()->loadThemeColors(1);
        e.view.updateTheme();
        DDataManager::getInstance()->loadThemeColors(0);
        QCOMPARE(e.view.rows().size(), 6);
        QCOMPARE(e.spy->count(), 1);
    }
};

QTEST_MAIN(TestDpiConfigView)
#include "tst_dpiconfigview.moc"
