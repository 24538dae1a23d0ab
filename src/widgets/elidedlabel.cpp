/*
 * Shows one line of text, cut with an ellipsis to the label's width. The full text is kept apart
 * from the one QLabel displays, and a change of text, size, font or style cuts it anew. The size
 * hint is measured from the full text, so a cut label can grow back.
 */
#include "elidedlabel.h"

#include "oneline.h"

#include <QEvent>
#include <QFontMetrics>

ElidedLabel::ElidedLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

// QLabel::setText() is not virtual: a call through a QLabel pointer bypasses the full text and the
// tool tip.
void ElidedLabel::setText(const QString &text)
{
    m_fullText = text;
    setToolTip(plainToolTip(text));
    showFitted();
    updateGeometry();
}

void ElidedLabel::setWidthHint(int width)
{
    m_widthHint = width;
    updateGeometry();
}

int ElidedLabel::textWidth() const
{
    // A style sheet's font applies only once the widget is polished, so polishing must come before
    // measuring.
    ensurePolished();
    const QMargins m = contentsMargins();
    return fontMetrics().horizontalAdvance(oneLine(m_fullText)) + 2 * qMax(0, indent()) + 2 * margin() + m.left()
           + m.right() + 1;
}

QSize ElidedLabel::sizeHint() const
{
    return QSize(qMax(textWidth(), m_widthHint), QLabel::sizeHint().height());
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Any width: the text is cut to what the label gets.
    return QSize(0, QLabel::minimumSizeHint().height());
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    showFitted();
}

void ElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        showFitted();
        updateGeometry();
    }
}

void ElidedLabel::showFitted()
{
    // The cut text goes to the base class's setText(); the one of this class would store it as the
    // full text.
    const int room = contentsRect().width() - 2 * margin();
    // A text that fits comes back whole.
    QLabel::setText(fontMetrics().elidedText(oneLine(m_fullText), Qt::ElideRight, room));
}
