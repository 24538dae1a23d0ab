#include "textmovewidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>

TextMoveWidget::TextMoveWidget(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);

    // No layout: the label takes the size of its text and is moved by hand.
    // It stays hidden; paintEvent draws its picture.
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignVCenter);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_label->setText(QString());
    m_label->hide();
    m_label->installEventFilter(this);
    setForeground(m_foreground);
    setBackground(m_background);

    // Started by showEvent: nothing moves while the widget is not shown.
    m_timer = new QTimer(this);
    m_timer->setInterval(m_nInterval);
    connect(m_timer, &QTimer::timeout, this, &TextMoveWidget::updatePos);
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

    const int textWidth = this->textWidth();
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
    moveLabel(m_nLabelX, m_nLabelY);
}

void TextMoveWidget::moveLabel(int x, int y)
{
    const QRect before = m_label->geometry();
    if (before.topLeft() == QPoint(x, y))
        return;
    m_label->move(x, y);
    const QRect strip = before.united(m_label->geometry());
    // Sideways, the painted text is scrolled: on an opaque background the
    // toolkit moves the pixels and repaints only the columns that came
    // free; on a translucent one it repaints the strip.
    if (before.y() == y)
        scroll(x - before.x(), 0, strip);
    else
        update(strip);
}

void TextMoveWidget::newPicture()
{
    m_picture = QPixmap();
    update();
}

void TextMoveWidget::fitLabel()
{
    // A hidden label is never sized by the toolkit.
    m_label->adjustSize();
}

int TextMoveWidget::textWidth()
{
    if (m_textWidth < 0)
        m_textWidth = fontMetrics().horizontalAdvance(m_strText);
    return m_textWidth;
}

void TextMoveWidget::setText(QString text)
{
    m_strText = text;
    m_textWidth = -1;
    m_label->setText(text);
    fitLabel();
    newPicture();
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
    fitLabel();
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
    // Opaque: paintEvent fills the background itself and the toolkit
    // paints nothing under the widget.
    setAttribute(Qt::WA_OpaquePaintEvent, background.alpha() == 255);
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

void TextMoveWidget::showEvent(QShowEvent *event)
{
    m_timer->start();
    QWidget::showEvent(event);
}

void TextMoveWidget::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    QWidget::hideEvent(event);
}

void TextMoveWidget::paintEvent(QPaintEvent *event)
{
    const QRect textRect = m_label->geometry();
    const bool text = !textRect.isEmpty() && event->rect().intersects(textRect);
    const bool opaque = testAttribute(Qt::WA_OpaquePaintEvent);
    if (!text && !opaque)
        return;
    QPainter painter(this);
    // An opaque background is filled here, with the one painter of the tick.
    if (opaque)
        painter.fillRect(event->rect(), m_background);
    if (!text)
        return;
    if (m_picture.isNull()) {
        // The label's font and colour, as its style sheet has them.
        m_label->ensurePolished();
        const qreal ratio = devicePixelRatioF();
        QPixmap picture(textRect.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter letters(&picture);
        letters.setFont(m_label->font());
        letters.setPen(m_label->palette().color(QPalette::WindowText));
        letters.drawText(QRect(QPoint(), textRect.size()), int(m_label->alignment()), m_label->text());
        letters.end();
        m_picture = picture;
    }
    painter.drawPixmap(textRect.topLeft(), m_picture);
}

void TextMoveWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_textWidth = -1;
    QWidget::changeEvent(event);
}

bool TextMoveWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label) {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::Resize:
            newPicture();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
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
