/*
 * Checks FlowLayout, which sets items side by side and starts a new row when the next one does not
 * fit. Most tests call setGeometry() or heightForWidth() directly, so no window is needed;
 * shownInAWidget() lets a real window drive the layout instead. Spacings given as -1 are looked up
 * elsewhere, in the parent layout or the style, and separate tests cover each source. Box supplies
 * items of a known size, and CountedItem shows who deletes them.
 */
#include "flowlayout.h"
#include "waiting.h"

#include <QSpacerItem>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Widget whose size hint equals its fixed size. A plain QWidget without a layout has an invalid
// size hint, which would give the layout nothing to work with.
class Box : public QWidget
{
public:
    explicit Box(QSize size, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_size(size)
    {
        setFixedSize(size);
    }
    QSize sizeHint() const override { return m_size; }

private:
    QSize m_size;
};

// Item that counts its own deletion. The counter belongs to the test and must outlive the item.
class CountedItem : public QSpacerItem
{
public:
    explicit CountedItem(int *deleted)
        : QSpacerItem(10, 10)
        , m_deleted(deleted)
    {
    }
    ~CountedItem() override { ++*m_deleted; }

private:
    int *m_deleted;
};

using SizeList = QList<QSize>;
using RectList = QList<QRect>;

} // namespace

// Needed for these types to be used as test data columns. The declarations have to stand outside
// the unnamed namespace, at global scope.
Q_DECLARE_METATYPE(SizeList)
Q_DECLARE_METATYPE(RectList)
Q_DECLARE_METATYPE(QMargins)

class TestFlowLayout : public QObject
{
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void styleSpacing();
    void spacingFromParentLayout();
    void itemsWithoutWidget();
    void emptyLayout();
    void minimumSize_data();
    void minimumSize();
    void listOperations();
    void shownInAWidget();
};

void TestFlowLayout::placement_data()
{
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("width");
    QTest::addColumn<SizeList>("sizes");
    QTest::addColumn<RectList>("expected");
    QTest::addColumn<int>("height");
    // Spacing 10 both ways.
    QTest::newRow("three 100 px items in 250 px") << QMargins() << 250
        << SizeList{{100, 30}, {100, 30}, {100, 30}}
        << RectList{{0, 0, 100, 30}, {110, 0, 100, 30}, {0, 40, 100, 30}} << 70;
    // An item may end exactly on the right edge: 100 + 10 + 100 = 210 fits in 210, and one pixel
    // less wraps the second item.
    QTest::newRow("two items that end on the right edge") << QMargins() << 210
        << SizeList{{100, 30}, {100, 30}} << RectList{{0, 0, 100, 30}, {110, 0, 100, 30}} << 30;
    QTest::newRow("one pixel too narrow") << QMargins() << 209
        << SizeList{{100, 30}, {100, 30}} << RectList{{0, 0, 100, 30}, {0, 40, 100, 30}} << 70;
    // The first item of a row is placed even if it is too wide, without an empty row above it. The
    // height is 20 + 10 + 20 = 50.
    QTest::newRow("a wide first item stays and overflows") << QMargins() << 250
        << SizeList{{300, 20}, {50, 20}} << RectList{{0, 0, 300, 20}, {0, 30, 50, 20}} << 50;
    QTest::newRow("a wide later item gets its own row") << QMargins() << 250
        << SizeList{{50, 20}, {300, 20}, {50, 20}}
        << RectList{{0, 0, 50, 20}, {0, 30, 300, 20}, {0, 60, 50, 20}} << 80;
    // The next row starts below the tallest item, at 50 + 10 = 60, and not below the first one.
    QTest::newRow("rows as tall as their tallest item, items top-aligned") << QMargins() << 250
        << SizeList{{100, 30}, {100, 50}, {100, 20}}
        << RectList{{0, 0, 100, 30}, {110, 0, 100, 50}, {0, 60, 100, 20}} << 80;
    // The margins leave 242 px, from x = 5 to 247. Two items end at 215 and a third would reach
    // 325, so it wraps. The height is 7 + 30 + 10 + 30 + 2 = 79.
    QTest::newRow("contents margins") << QMargins(5, 7, 3, 2) << 250
        << SizeList{{100, 30}, {100, 30}, {100, 30}}
        << RectList{{5, 7, 100, 30}, {115, 7, 100, 30}, {5, 47, 100, 30}} << 79;
}

void TestFlowLayout::placement()
{
    QFETCH(QMargins, margins);
    QFETCH(int, width);
    QFETCH(SizeList, sizes);
    QFETCH(RectList, expected);
    QFETCH(int, height);
    QWidget container;
    // The container owns the layout, so the test does not delete it.
    auto *layout = new FlowLayout(&container, 0, 10, 10);
    layout->setContentsMargins(margins);
    QList<Box *> boxes;
    for (const QSize &size : sizes) {
        boxes << new Box(size);
        layout->addWidget(boxes.last());
    }
    QCOMPARE(layout->count(), sizes.size());
    QVERIFY(layout->hasHeightForWidth());
    // Asked before any geometry is set: the height must follow from the width alone and agree with
    // the rows that setGeometry() makes below.
    QCOMPARE(layout->heightForWidth(width), height);
    QCOMPARE(layout->expandingDirections(), Qt::Orientations());

    layout->setGeometry(QRect(0, 0, width, 400));
    for (int i = 0; i < boxes.size(); ++i)
        QCOMPARE(boxes[i]->geometry(), expected[i]);
}

void TestFlowLayout::styleSpacing()
{
    QWidget container;
    auto *layout = new FlowLayout(&container, -1, -1, -1);
    layout->setContentsMargins(0, 0, 0, 0);
    QStyle *style = container.style();
    // The container has no outer layout, so spacings of -1 are taken from its style.
    const int metricH = style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &container);
    const int metricV = style->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &container);
    QCOMPARE(layout->horizontalSpacing(), metricH);
    QCOMPARE(layout->verticalSpacing(), metricV);

    // -1 from the style: the spacing between two push buttons.
    const int spaceX = metricH != -1 ? metricH
        : style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
    const int spaceY = metricV != -1 ? metricV
        : style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical);
    auto *a = new Box({100, 30});
    auto *b = new Box({100, 30});
    layout->addWidget(a);
    layout->addWidget(b);
    // 150 px cannot hold both boxes, so b wraps and its y shows the vertical spacing. The 400 px
    // below keep them in one row, where its x shows the horizontal one.
    layout->setGeometry(QRect(0, 0, 150, 200));
    QCOMPARE(b->geometry(), QRect(0, 30 + spaceY, 100, 30));
    layout->setGeometry(QRect(0, 0, 400, 200));
    QCOMPARE(b->geometry(), QRect(100 + spaceX, 0, 100, 30));
}

void TestFlowLayout::spacingFromParentLayout()
{
    QWidget container;
    auto *outer = new QVBoxLayout(&container);
    outer->setSpacing(13);
    auto *inner = new FlowLayout(-1, -1, 4);
    QCOMPARE(inner->horizontalSpacing(), -1); // no parent yet
    QCOMPARE(inner->verticalSpacing(), 4);
    // Gives the inner layout a parent. Its horizontal spacing then follows the outer layout's 13,
    // while the explicit 4 stays as it is.
    outer->addLayout(inner);
    QCOMPARE(inner->horizontalSpacing(), 13);
    QCOMPARE(inner->verticalSpacing(), 4);
}

void TestFlowLayout::itemsWithoutWidget()
{
    // A spacer has no widget of its own to ask for the style's spacing.
    QWidget container;
    auto *layout = new FlowLayout(&container, 0, -1, -1);
    layout->addItem(new QSpacerItem(40, 20));
    auto *box = new Box({50, 20});
    layout->addWidget(box);
    layout->setGeometry(QRect(0, 0, 300, 100));
    QCOMPARE(layout->itemAt(0)->geometry(), QRect(0, 0, 40, 20));
    // The gap depends on the style, so only the order is checked: the box may not overlap the 40
    // px spacer.
    QVERIFY(box->x() >= 40);
    QCOMPARE(box->y(), 0);
    QVERIFY(layout->heightForWidth(300) >= 20);
}

void TestFlowLayout::emptyLayout()
{
    QWidget container;
    auto *layout = new FlowLayout(&container, -1, -1, -1);
    layout->setContentsMargins(30, 2, 0, 5);
    // Without items only the top and bottom margins count, 2 + 5 = 7. The same holds for width 0,
    // where the left margin alone is wider than the space.
    QCOMPARE(layout->heightForWidth(100), 7);
    QCOMPARE(layout->heightForWidth(0), 7);
    layout->setContentsMargins(0, 0, 0, 0);
    QCOMPARE(layout->heightForWidth(100), 0);
}

void TestFlowLayout::minimumSize_data()
{
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QSize>("expected");
    // Items of 100 x 30 and 50 x 60.
    QTest::newRow("uniform margins") << QMargins(4, 4, 4, 4) << QSize(108, 68);
    QTest::newRow("no margins") << QMargins(0, 0, 0, 0) << QSize(100, 60);
    QTest::newRow("unequal margins count as -1") << QMargins(5, 0, 0, 0) << QSize(98, 58);
}

void TestFlowLayout::minimumSize()
{
    QFETCH(QMargins, margins);
    QFETCH(QSize, expected);
    QWidget container;
    auto *layout = new FlowLayout(&container, -1, -1, -1);
    layout->setContentsMargins(margins);
    layout->addWidget(new Box({100, 30}));
    layout->addWidget(new Box({50, 60}));
    QCOMPARE(layout->minimumSize(), expected);
    QCOMPARE(layout->sizeHint(), expected);
}

void TestFlowLayout::listOperations()
{
    // Declared outside the block, so that it is still there when the items are deleted and can be
    // read afterwards.
    int deleted = 0;
    {
        auto *layout = new FlowLayout(0, 5, 5);
        auto *first = new CountedItem(&deleted);
        auto *second = new CountedItem(&deleted);
        auto *third = new CountedItem(&deleted);
        layout->addItem(first);
        layout->addItem(second);
        QCOMPARE(layout->itemAt(-1), nullptr);
        QCOMPARE(layout->itemAt(2), nullptr);
        // Out of range, takeAt() returns null and removes nothing, as the count below confirms.
        QCOMPARE(layout->takeAt(-1), nullptr);
        QCOMPARE(layout->takeAt(2), nullptr);
        QCOMPARE(layout->count(), 2);

        // Insertion positions outside the list are clamped to its ends.
        layout->insertItem(-3, third);
        QCOMPARE(layout->itemAt(0), third);
        // takeAt() hands the item over to the caller without deleting it, so the same item can be
        // inserted again.
        QCOMPARE(layout->takeAt(0), third);
        layout->insertItem(99, third);
        QCOMPARE(layout->itemAt(2), third);

        QWidget stranger;
        layout->insertWidget(1, &stranger);
        QCOMPARE(layout->itemAt(1)->widget(), &stranger);
        // The layout has no parent widget yet, so the inserted widget gets none either.
        QCOMPARE(stranger.parentWidget(), nullptr);
        // Deletes the layout item only. The widget is a local variable and must not be deleted
        // through the layout.
        delete layout->takeAt(1);
        QCOMPARE(layout->count(), 3);
        delete layout;
    }
    // Deleting the layout deletes the items still in it. The third item was taken out and put back
    // but counts once.
    QCOMPARE(deleted, 3);
}

void TestFlowLayout::shownInAWidget()
{
    // The way the pages use it: tiles that wrap with the width of their host.
    QWidget container;
    auto *layout = new FlowLayout(&container, -1, 10, 10);
    layout->setContentsMargins(5, 0, 0, 0);
    QList<Box *> tiles;
    for (int i = 0; i < 5; ++i) {
        tiles << new Box({100, 40});
        layout->addWidget(tiles.last());
    }
    // Three tiles end at 5 + 3 * 100 + 2 * 10 = 325 and fit in 335, so the third is at x = 225 and
    // the fourth opens the row at y = 40 + 10 = 50.
    container.resize(335, 300);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    // Resizing reaches the layout through the event loop, so poll for the first position. The same
    // pass places the other tiles, and a plain comparison is enough for them.
    QTRY_COMPARE(tiles[2]->pos(), QPoint(225, 0));
    QCOMPARE(tiles[3]->pos(), QPoint(5, 50));

    // Now two tiles end at 215 and a third would reach 325, so five tiles take three rows, at y =
    // 0, 50 and 100.
    container.resize(230, 300);
    QTRY_COMPARE(tiles[2]->pos(), QPoint(5, 50));
    QCOMPARE(tiles[4]->pos(), QPoint(5, 100));
}

QTEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
