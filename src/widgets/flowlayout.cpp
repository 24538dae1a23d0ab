/*
 * Keeps the items in one ordered list that the layout owns and leaves all row breaking to
 * doLayout. heightForWidth runs it as a trial and setGeometry runs it again to move the items, so
 * the height asked for and the rows placed follow the same rules. A gap comes from the constructor
 * unless negative, then from the parent, and last from the style of the item being placed.
 */
#include "flowlayout.h"

#include <QApplication>
#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_nHSpace(hSpacing)
    , m_nVSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : m_nHSpace(hSpacing)
    , m_nVSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    // takeAt(0) answers null once the list is empty, which ends the loop. Deleting a QWidgetItem
    // leaves its widget alive.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_itemList.append(item);
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // value() gives null for an index outside the list, the end mark that Qt's walks over a layout
    // rely on.
    return m_itemList.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index >= 0 && index < m_itemList.size())
        return m_itemList.takeAt(index);
    return nullptr;
}

int FlowLayout::count() const
{
    return m_itemList.size();
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    // Width and height grow separately: items of 40x20 and 30x50 give 40x50.
    for (QLayoutItem *item : m_itemList)
        size = size.expandedTo(item->minimumSize());

    // The uniform margin, or -1 when the four margins differ.
    const QMargins m = contentsMargins();
    const bool uniform = m.left() == m.top() && m.left() == m.right() && m.left() == m.bottom();
    const int margin = uniform ? m.left() : -1;
    size += QSize(2 * margin, 2 * margin);
    return size;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // The height of 0 does no harm, as doLayout reads only the left, top and right edges.
    return doLayout(QRect(0, 0, width, 0), true);
}

int FlowLayout::horizontalSpacing() const
{
    if (m_nHSpace >= 0)
        return m_nHSpace;
    return smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    if (m_nVSpace >= 0)
        return m_nVSpace;
    return smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

void FlowLayout::insertItem(int index, QLayoutItem *item)
{
    m_itemList.insert(qBound(0, index, m_itemList.size()), item);
}

void FlowLayout::insertWidget(int index, QWidget *widget)
{
    insertItem(index, new QWidgetItem(widget));
}

// A result of -1, as without a parent, sends doLayout to the item's own style.
int FlowLayout::smartSpacing(QStyle::PixelMetric pm) const
{
    QObject *parentObject = parent();
    if (!parentObject)
        return -1;
    if (parentObject->isWidgetType()) {
        auto *parentWidget = static_cast<QWidget *>(parentObject);
        return parentWidget->style()->pixelMetric(pm, nullptr, parentWidget);
    }
    return static_cast<QLayout *>(parentObject)->spacing();
}

QStyle *FlowLayout::itemStyle(QLayoutItem *item) const
{
    // Spacers and nested layouts have no widget of their own.
    if (QWidget *widget = item->widget())
        return widget->style();
    if (QWidget *owner = parentWidget())
        return owner->style();
    return QApplication::style();
}

// Returns the height used, margins included. With width 100, no margins, gaps of 5 and three 40x20
// items, the first two start at x 0 and 45; the third would end at 130, so it goes to x 0, y 25,
// and the result is 45.
int FlowLayout::doLayout(const QRect &rect, bool testOnly) const
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect effectiveRect = rect.adjusted(+left, +top, -right, -bottom);
    int x = effectiveRect.x();
    int y = effectiveRect.y();
    // Zero also marks a row as still empty, which is why a wrap resets it.
    int lineHeight = 0;

    for (QLayoutItem *item : m_itemList) {
        int spaceX = horizontalSpacing();
        if (spaceX == -1)
            spaceX = itemStyle(item)->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                                    Qt::Horizontal);
        int spaceY = verticalSpacing();
        if (spaceY == -1)
            spaceY = itemStyle(item)->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                                    Qt::Vertical);

        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + spaceX;
        // Wrap when the item would pass the right edge; an item that ends on
        // the edge still fits. The first item of a row never wraps.
        if (x + hint.width() > effectiveRect.right() + 1 && lineHeight > 0) {
            x = effectiveRect.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }

        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));

        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    // y already holds the top margin; taking off rect.y() turns the coordinate into a height.
    return y + lineHeight - rect.y() + bottom;
}
