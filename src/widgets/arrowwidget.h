#pragma once

#include <QColor>
#include <QDialog>

// A popup bubble with a pointer and a drop shadow, shown next to a button or
// key; it hides itself when it loses activation.
class ArrowWidget : public QDialog
{
    Q_OBJECT
public:
    // arrowDirection: 0 pointer on top, 1 pointer at the bottom, else none.
    explicit ArrowWidget(int arrowDirection, QWidget *parent = nullptr);

    void setWidgetSize(int width, int height);
    void setArrowPos(int x);
    void setCenterWidget(QWidget *content);

    // The bubble colour of a theme colour text "r,g,b" (a fourth component is
    // ignored); an empty or malformed text gives the default colour.
    static QColor bubbleColorFromText(const QString &text);
    static QColor defaultBubbleColor() { return QColor(50, 50, 50); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_nArrowX = 50;
    int m_nArrowDirection = 0;
    QColor m_bubbleColor;
};
