#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

// Places its items left to right in their preferred sizes and starts a new
// row when the next item would pass the right edge. A negative spacing means
// that the spacing comes from the style.
class FlowLayout : public QLayout
{
    Q_OBJECT
public:
    explicit FlowLayout(QWidget *parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit FlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect &rect) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    int horizontalSpacing() const;
    int verticalSpacing() const;
    // Insert at index (clamped to the list) without reparenting the widget and
    // without invalidating the layout.
    void insertItem(int index, QLayoutItem *item);
    void insertWidget(int index, QWidget *widget);

private:
    int doLayout(const QRect &rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric pm) const;
    QStyle *itemStyle(QLayoutItem *item) const;

    QList<QLayoutItem *> m_itemList;
    int m_nHSpace = -1;
    int m_nVSpace = -1;
};
