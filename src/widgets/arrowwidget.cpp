/*
 * Draws a frameless, translucent popup bubble with an optional pointer and hides it once its
 * window is deactivated. The constructor fixes the pointer direction, on which both the content
 * margins and the painted outline depend. Size, pointer position and content are set afterwards by
 * the caller, and painting works from the current values.
 */
#include "arrowwidget.h"

#include "ddatamanager.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

ArrowWidget::ArrowWidget(int arrowDirection, QWidget *parent)
    : QDialog(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowOpacity(0.9);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(Qt::gray);
    shadow->setBlurRadius(15);
    setGraphicsEffect(shadow);

    // The dialog filters its own events, which is how eventFilter gets to see WindowDeactivate.
    installEventFilter(this);
    m_nArrowDirection = arrowDirection;
    m_bubbleColor = bubbleColorFromText(DDataManager::getInstance()->getThemeColors().AllBgColor);
}

QColor ArrowWidget::bubbleColorFromText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() < 3)
        return defaultBubbleColor();
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        rgb[i] = parts.at(i).trimmed().toInt(&ok, 10);
        // One bad component rejects the whole text: "50,60,300" gives the default colour because
        // 300 is out of range.
        if (!ok || rgb[i] < 0 || rgb[i] > 255)
            return defaultBubbleColor();
    }
    return QColor(rgb[0], rgb[1], rgb[2], 255);
}

void ArrowWidget::setWidgetSize(int width, int height)
{
    setFixedSize(width, height);
}

void ArrowWidget::setArrowPos(int x)
{
    m_nArrowX = x;
}

void ArrowWidget::setCenterWidget(QWidget *content)
{
    // To be called once, as a widget can have only one layout.
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(content);
    layout->setSpacing(0);
    // With the pointer on top, 15 px of shadow band and 10 px of pointer make 25, where paintEvent
    // starts the body.
    layout->setContentsMargins(15, m_nArrowDirection == 0 ? 25 : 15, 15, 15);
}

bool ArrowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate)
        hide();
    return QDialog::eventFilter(watched, event);
}

void ArrowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_bubbleColor);

    const int w = width();
    const int h = height();
    const int a = m_nArrowX;

    // The 15 px band around the body leaves room for the shadow.
    QPainterPath path;
    if (m_nArrowDirection == 0) {
        QPolygonF pointer;
        // For a = 50 the triangle runs from (50, 25) over the tip (57, 15) to (65, 25).
        pointer << QPointF(a, 25) << QPointF(a + 7, 15) << QPointF(a + 15, 25);
        path.addPolygon(pointer);
        path.addRoundedRect(QRectF(15, 25, w - 30, h - 40), 5, 5);
    } else if (m_nArrowDirection == 1) {
        QPolygonF pointer;
        // This pointer reaches down through the shadow band to the widget's edge, so the body
        // keeps its full height of h - 30.
        pointer << QPointF(a, h - 15) << QPointF(a + 7, h) << QPointF(a + 15, h - 15);
        path.addPolygon(pointer);
        path.addRoundedRect(QRectF(15, 15, w - 30, h - 30), 5, 5);
    } else {
        path.addRoundedRect(QRectF(15, 15, w - 30, h - 30), 5, 5);
    }
    // Winding fill, so that the pointer's overlap with the body stays filled.
    path.setFillRule(Qt::WindingFill);
    painter.drawPath(path);
}
