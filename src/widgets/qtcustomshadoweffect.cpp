/*
 * Paints the source over a blurred, tinted copy of its own shape. draw fetches the source as a
 * pixmap already padded to boundingRectFor, enlarges and blurs it, recolours the result and paints
 * shadow and source at the same offset.
 */
#include "qtcustomshadoweffect.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

// Qt Widgets' own image blur, the one its drop-shadow effect uses.
void qt_blurImage(QPainter *p, QImage &blurImage, qreal radius, bool quality, bool alphaOnly, int transposed = 0);

QtCustomShadowEffect::QtCustomShadowEffect(QObject *parent)
    : QGraphicsEffect(parent)
{
}

// With the defaults each side gains 10 + 4 = 14, so a 100x50 source gets 128x78.
QRectF QtCustomShadowEffect::boundingRectFor(const QRectF &rect) const
{
    const qreal delta = m_blurRadius + m_distance;
    return rect.united(rect.adjusted(-delta, -delta, delta, delta));
}

void QtCustomShadowEffect::draw(QPainter *painter)
{
    if (m_blurRadius + m_distance <= 0) {
        drawSource(painter);
        return;
    }

    QPoint offset;
    const QPixmap px = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (px.isNull())
        return;

    const QTransform restoreTransform = painter->worldTransform();
    const bool restoreAntialiasing = painter->testRenderHint(QPainter::Antialiasing);
    // The pixmap and offset are in device coordinates; a world transform left in place would be
    // applied to them a second time.
    painter->setWorldTransform(QTransform());
    painter->setRenderHint(QPainter::Antialiasing, true);

    // The source's shape, grown by the distance on every side.
    const QSize grown(qRound(px.width() + 2 * m_distance), qRound(px.height() + 2 * m_distance));
    const QPixmap scaled = px.scaled(grown, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage shadow(grown, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    QPainter shadowPainter(&shadow);
    shadowPainter.setCompositionMode(QPainter::CompositionMode_Source);
    // Shifting back by the distance keeps the enlarged shape centred: a width of 128 becomes 136,
    // and its centre 68 lands on 64 again.
    shadowPainter.drawPixmap(QPointF(-m_distance, -m_distance), scaled);
    shadowPainter.end();

    QImage blurred(shadow.size(), QImage::Format_ARGB32_Premultiplied);
    blurred.fill(Qt::transparent);
    QPainter blurPainter(&blurred);
    qt_blurImage(&blurPainter, shadow, m_blurRadius, false, true);
    // An image takes one active painter at a time, so each ends before the next begins.
    blurPainter.end();

    // Only the blurred alpha is kept; the colour is the shadow's.
    QPainter colourPainter(&blurred);
    colourPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // SourceIn scales the colour by the alpha already there: full alpha ends at the colour's 80,
    // zero stays clear.
    colourPainter.fillRect(blurred.rect(), m_color);
    colourPainter.end();

    painter->drawImage(offset, blurred);
    painter->drawPixmap(offset, px);

    painter->setWorldTransform(restoreTransform);
    painter->setRenderHint(QPainter::Antialiasing, restoreAntialiasing);
}
