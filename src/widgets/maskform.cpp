/*
 * Lays a tinted window over m_topWidget while m_target is shown. setTarget hooks the target's
 * events, eventFilter turns its Show and Hide into the mask's own, and showEvent then copies the
 * top widget's geometry.
 */
#include "maskform.h"

#include <QApplication>
#include <QEvent>

MaskForm::MaskForm(QWidget *parent)
    : QWidget(parent)
    , m_topWidget(QApplication::activeWindow())
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    setMaskColor(QColor(245, 125, 0), 0.6f);
}

void MaskForm::setMaskColor(const QColor &color, float opacity)
{
    if (!color.isValid())
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    setWindowOpacity(opacity);
}

void MaskForm::setTopWidget(QWidget *topWidget)
{
    if (topWidget)
        m_topWidget = topWidget;
}

void MaskForm::setTarget(QWidget *target)
{
    if (!target)
        return;
    target->installEventFilter(this);
    m_target = target; // cleared when the target is destroyed
}

void MaskForm::showEvent(QShowEvent *event)
{
    // Read at each show only, so a top widget moved under a visible mask is not followed.
    if (m_topWidget)
        setGeometry(m_topWidget->geometry());
    QWidget::showEvent(event);
}

bool MaskForm::eventFilter(QObject *watched, QEvent *event)
{
    // Earlier targets keep the filter installed; this test ignores their events.
    if (m_target && watched == m_target) {
        if (event->type() == QEvent::Show)
            show();
        else if (event->type() == QEvent::Hide)
            hide();
    }
    return QWidget::eventFilter(watched, event);
}
