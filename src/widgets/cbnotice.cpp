/*
 * Shows a short message in a rounded box that fades and hides itself. The show methods measure the
 * text, size and place the box, then restart a single animation of the opacity effect; when it
 * ends, the finished slot emits sigFinished and hides the box. Show time and fade time share that
 * animation, so no separate timer is needed. A new fade time counts from the next message on.
 */
#include "cbnotice.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>

CbNotice::CbNotice(QWidget *parent)
    : QWidget(parent)
{
    initNotice(parent);
    connect(m_animation, &QPropertyAnimation::finished, this, &CbNotice::onHideAnimotionFinish);
    hide();
}

CbNotice::~CbNotice()
{
    // The animation goes first because it drives the effect's opacity.
    delete m_animation;
    m_animation = nullptr;
    delete m_opacityEffect;
    m_opacityEffect = nullptr;
}

void CbNotice::initNotice(QWidget *parent)
{
    if (parent) {
        m_centre = QPoint(parent->x() + parent->width() / 2, parent->height() * 2 / 3);
    } else {
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect screenRect = screen->geometry();
            m_centre = QPoint(screenRect.width() / 2, screenRect.height() * 2 / 3)
                       + screen->virtualGeometry().topLeft();
        }
        // Without a parent the toast is a window of its own; the translucent background keeps its
        // corners clear outside the rounded box.
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    m_opacityEffect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(m_opacityEffect);
    m_opacityEffect->setOpacity(1);

    QFont noticeFont;
    noticeFont.setFamily(QStringLiteral("Microsoft YaHei"));
    setFont(noticeFont);
    setFontPixelSize(20);

    m_animation = new QPropertyAnimation(m_opacityEffect, "opacity", this);
    m_animation->setEasingCurve(QEasingCurve::Linear);
}

void CbNotice::showNotice()
{
    hide();
    resize(noticeWidth(), m_nNoticeHeight);
    placeAndShow(m_centre);
}

void CbNotice::showNotice(QString text)
{
    showNotice(text, QPoint());
}

void CbNotice::showNotice(QString text, QPoint centre)
{
    hide();
    m_strText = text;
    setFixedSize(noticeWidth(), m_nNoticeHeight);
    // QPoint(0, 0) is the null point, so it selects the stored centre too. With a parent, the
    // point is in the parent's coordinates.
    placeAndShow(centre.isNull() ? m_centre : centre);
}

int CbNotice::noticeWidth() const
{
    // The extra 36 leaves 18 on either side of the centred text.
    return fontMetrics().horizontalAdvance(m_strText) + 36;
}

void CbNotice::placeAndShow(const QPoint &centre)
{
    // Centred by the size that was asked for, whatever the size constraints did.
    move(centre.x() - noticeWidth() / 2, centre.y() - m_nNoticeHeight / 2);
    startShow();
}

void CbNotice::startShow()
{
    // Stopping midway emits no finished(), so a replaced message neither hides the new one nor
    // sends sigFinished.
    m_animation->stop();
    show();
    raise();
    activateWindow();
    m_opacityEffect->setOpacity(1);

    // The effect clamps the opacity to 0..1: the animated value stays above 1
    // for the show time and then falls to 0 over the fade time.
    const qreal showSeconds = m_nShowTime / 1000.0;
    // With 1300 ms shown and 1000 ms of fade the value runs from 2.3 to 0 in 2300 ms, passing 1 at
    // 1300 ms, where the fade becomes visible.
    if (m_nFadeTime > 0) {
        const qreal fadeSeconds = m_nFadeTime / 1000.0;
        m_animation->setStartValue((showSeconds + fadeSeconds) / fadeSeconds);
        m_animation->setEndValue(0.0);
        m_animation->setDuration(m_nShowTime + m_nFadeTime);
    } else {
        // Without a fade there is nothing to divide by; a show time of 1300 ms runs from 2.3 to 1,
        // so the box stays opaque until finished() hides it.
        m_animation->setStartValue(showSeconds + 1.0);
        m_animation->setEndValue(1.0);
        m_animation->setDuration(qMax(0, m_nShowTime));
    }
    m_animation->start();
    repaint();
}

void CbNotice::onActiveHideAnimation()
{
    m_animation->start();
}

void CbNotice::onHideAnimotionFinish()
{
    emit sigFinished();
    hide();
}

void CbNotice::setFontPixelSize(int px)
{
    QFont f = font();
    f.setPixelSize(px);
    setFont(f);
    repaint();
}

void CbNotice::setBackgroundColor(QColor color)
{
    m_bgColor = color;
    repaint();
}

void CbNotice::setTextColor(QColor color)
{
    m_textColor = color;
    repaint();
}

void CbNotice::setNoticeFont(QFont font)
{
    setFont(font);
}

void CbNotice::setNoticeHeight(int height)
{
    m_nNoticeHeight = height;
    resize(width(), m_nNoticeHeight);
    repaint();
}

void CbNotice::setFadeTime(int ms)
{
    m_nFadeTime = ms;
}

int CbNotice::textWidth() const
{
    return fontMetrics().horizontalAdvance(m_strText);
}

void CbNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // At the default height of 40 the radius of 22 exceeds half the height; Qt limits it to 20 and
    // the ends become half circles.
    qreal radius = 12;
    if (m_nNoticeHeight >= 38)
        radius = 22;
    else if (m_nNoticeHeight < 25)
        radius = 3;

    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width(), height()), radius, radius, Qt::AbsoluteSize);
    painter.fillPath(path, m_bgColor);

    QPen pen;
    pen.setBrush(m_textColor);
    painter.setPen(pen);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_strText);
}

void CbNotice::mousePressEvent(QMouseEvent *event)
{
    // A press near the left edge is taken by the toast; elsewhere it also
    // reaches the widget underneath.
    if (event->pos().x() > 5)
        QWidget::mousePressEvent(event);
    // The animation runs on, so sigFinished still comes when the time is up.
    hide();
}
