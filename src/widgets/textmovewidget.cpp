#include "textmovewidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

TextMoveWidget::TextMoveWidget(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);

    // No layout: the label keeps the size it gets when the widget is first
    // shown and is moved by hand.
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignVCenter);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_label->setText(QString());
    setForeground(m_foreground);
    setBackground(m_background);

    m_timer = new QTimer(this);
    m_timer->setInterval(m_nInterval);
    connect(m_timer, &QTimer::timeout, this, &TextMoveWidget::updatePos);
    m_timer->start();
}

TextMoveWidget::~TextMoveWidget()
{
    if (m_timer->isActive())
        m_timer->stop();
}

void TextMoveWidget::updatePos()
{
    if (m_bMouseHoverStop && m_bMouseHover)
        return;

    const int textWidth = fontMetrics().horizontalAdvance(m_strText);
    const int widgetWidth = width();
    int x = m_nLabelX;

    switch (m_moveStyle) {
    case MoveStyleBounce:
        if (textWidth > widgetWidth) {
            // Swing so that both ends stay 10 px inside the widget. The
            // turn at the left is taken once x reaches 10, not only when it
            // lands on 10 exactly: a step that jumps over 10 would otherwise
            // carry the text away to the right for good.
            if (x >= 10)
                m_bMoveRight = false;
            else if (x <= widgetWidth - textWidth - 10)
                m_bMoveRight = true;
        } else {
            if (x + textWidth > widgetWidth)
                m_bMoveRight = false;
            else if (x <= 0)
                m_bMoveRight = true;
        }
        x += m_bMoveRight ? m_nStep : -m_nStep;
        break;
    case MoveStyleRightWrap:
        if (x > widgetWidth)
            x = -textWidth;
        x += m_nStep;
        break;
    case MoveStyleLeftWrap:
        if (x < -textWidth)
            x = widgetWidth;
        x -= m_nStep;
        break;
    default:
        return;
    }

    m_nLabelX = x;
    m_label->move(m_nLabelX, m_nLabelY);
}

void TextMoveWidget::setText(QString text)
{
    m_strText = text;
    m_label->setText(text);
    switch (m_moveStyle) {
    case MoveStyleBounce:
        m_nLabelX = 0;
        break;
    case MoveStyleRightWrap:
        m_nLabelX = -m_label->width();
        break;
    case MoveStyleLeftWrap:
        m_nLabelX = width();
        break;
    }
}

void TextMoveWidget::setTextFont(QString textFont, int textFontSize)
{
    setFont(QFont(textFont, textFontSize));
    m_label->setStyleSheet(QStringLiteral("font: 75 %2pt \"%1\"").arg(textFont).arg(textFontSize));
}

void TextMoveWidget::setStep(int step)
{
    m_nStep = step;
}

void TextMoveWidget::setInterval(int interval)
{
    m_nInterval = interval;
    m_timer->setInterval(interval);
}

void TextMoveWidget::setMouseHoverStop(bool mouseHoverStop)
{
    m_bMouseHoverStop = mouseHoverStop;
}

void TextMoveWidget::setForeground(QColor foreground)
{
    m_foreground = foreground;
    QPalette pal = m_label->palette();
    pal.setColor(QPalette::WindowText, foreground);
    m_label->setPalette(pal);
}

void TextMoveWidget::setBackground(QColor background)
{
    m_background = background;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
}

void TextMoveWidget::setMoveStyle(TextMoveWidget::MoveStyle moveStyle)
{
    m_moveStyle = moveStyle;
}

void TextMoveWidget::resizeEvent(QResizeEvent *event)
{
    m_nLabelY = (height() - fontMetrics().height()) / 2;
    QWidget::resizeEvent(event);
}

void TextMoveWidget::enterEvent(QEvent *event)
{
    m_bMouseHover = true;
    if (m_bMouseHoverStop) {
        QFont f = m_label->font();
        f.setUnderline(true);
        m_label->setFont(f);
        setCursor(Qt::PointingHandCursor);
    }
    QWidget::enterEvent(event);
}

void TextMoveWidget::leaveEvent(QEvent *event)
{
    m_bMouseHover = false;
    if (m_bMouseHoverStop) {
        QFont f = m_label->font();
        f.setUnderline(false);
        m_label->setFont(f);
        setCursor(Qt::ArrowCursor);
    }
    QWidget::leaveEvent(event);
}
