/*
 * Shows a colour disc inside a brightness ring and turns mouse input into signals. A press in the
 * disc samples the colour drawn there and sends the ring back to its minimum; a press or drag
 * elsewhere moves the ring's knob. The ring position is reported from paintEvent, so code that
 * changes it must repaint for listeners to hear of it. The disc is drawn once into m_wheelImage,
 * and paintContents serves both the screen and the sampling.
 */
#include "svcolorarea.h"

#include <QConicalGradient>
#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace {

// Disc and ring share this centre; the disc has radius 60, the ring radius
// 70 with a 6-pixel pen.
const QPoint kWheelCentre(80, 80);
const int kDiscRadius = 60;

} // namespace

SVColorArea::SVColorArea(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(160, 160);
    buildWheelImage();
}

void SVColorArea::buildWheelImage()
{
    const int side = kDiscDiameter + 20;
    m_wheelImage = QPixmap(side, side);
    m_wheelImage.fill(Qt::transparent);
    QPainter painter(&m_wheelImage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const int centre = kDiscDiameter / 2 + 20;
    // Stops run counter-clockwise from -140 degrees, and green stands at both ends so that no seam
    // shows. showColor holds a copy of these stops, so change both together.
    QConicalGradient hues(centre, centre, -140);
    hues.setColorAt(0.0, QColor(0, 255, 0));
    hues.setColorAt(0.16, QColor(0, 255, 255));
    hues.setColorAt(0.32, QColor(0, 0, 255));
    hues.setColorAt(0.48, QColor(255, 0, 255));
    hues.setColorAt(0.64, QColor(255, 0, 0));
    hues.setColorAt(0.8, QColor(255, 255, 0));
    hues.setColorAt(1.0, QColor(0, 255, 0));
    painter.setBrush(hues);
    painter.drawEllipse(20, 20, kDiscDiameter, kDiscDiameter);

    // With a diameter of 120 the corner is 28 and the side 104, so the white fades out 52 pixels
    // from the centre at 80; showColor relies on that 52.
    const int whiteCorner = kDiscDiameter / 2 - 32;
    const int whiteSide = kDiscDiameter - 16;
    QRadialGradient white(centre, centre, whiteSide / 2.0, centre, centre);
    white.setColorAt(0.0, QColor(255, 255, 255));
    white.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(white);
    painter.drawEllipse(whiteCorner, whiteCorner, whiteSide, whiteSide);
}

void SVColorArea::resetRingPosition()
{
    m_ringPosition = kRingMinimum;
    repaint();
}

void SVColorArea::setKnobColor(const QColor &color)
{
    m_knobColor = color;
    repaint();
}

// Emits nothing and leaves the marker out, so that print2 can render the widget without side
// effects.
void SVColorArea::paintContents(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(0, 0, m_wheelImage);

    QConicalGradient shade(70, 70, 83);
    shade.setColorAt(0.0, QColor(255, 255, 255));
    shade.setColorAt(1.0, QColor(0, 0, 0));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(shade), 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawEllipse(10, 10, 140, 140);

    // The caller may go on painting in widget coordinates, as paintEvent does for the marker, so
    // the shift and rotation must be undone.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.translate(kWheelCentre);
    // At the minimum the knob is at the top; negative angles turn it counter-clockwise, so half
    // the range puts it at the bottom, matching updateRing.
    painter.rotate(-360.0 * (m_ringPosition - kRingMinimum) / (kRingMaximum - kRingMinimum));
    QLinearGradient knob(0, 0, 16, 16);
    knob.setColorAt(0.0, m_knobColor);
    knob.setColorAt(1.0, m_knobHighlightColor);
    painter.setBrush(knob);
    painter.drawEllipse(-10, -78, 16, 16);
    painter.restore();
}

void SVColorArea::paintEvent(QPaintEvent *)
{
    {
        QPainter painter(this);
        paintContents(painter);
        // The marker is not part of what a press samples (print2).
        if (!m_markerPosition.isNull()) {
            // A wide dark circle under a thin white one keeps the marker visible on light and dark
            // colours alike.
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(0, 0, 0, 160), 3));
            painter.drawEllipse(QPointF(m_markerPosition), 5, 5);
            painter.setPen(QPen(QColor(255, 255, 255), 1.5));
            painter.drawEllipse(QPointF(m_markerPosition), 5, 5);
        }
    }
    // The painter is gone by now, so slots run with none active on the widget. The report goes out
    // on each paint, even when the ring has not moved.
    const double rotation = -360.0 * (m_ringPosition - kRingMinimum) / (kRingMaximum - kRingMinimum);
    emit sigMoveingStatus(static_cast<int>(m_ringPosition), static_cast<int>(rotation));
}

void SVColorArea::mousePressEvent(QMouseEvent *event)
{
    const int x = event->pos().x();
    const int y = event->pos().y();
    const float dx = float(x - kWheelCentre.x());
    const float dy = float(y - kWheelCentre.y());
    // Fractions are cut off: 36 across and 48 down give exactly 60, which already belongs to the
    // ring.
    const int distance = static_cast<int>(std::sqrt(dx * dx + dy * dy));
    emit sigMouseIsPress(true);
    if (distance < kDiscRadius) {
        m_pressedInDisc = true;
        m_pressPosition = event->pos();
        m_markerPosition = event->pos();
        // These two come from the pixel position, not from the colour drawn: a press at (100, 60)
        // gives 100 and 195. The colour itself is reported by print2.
        m_saturation = qBound(0, x, 255);
        m_value = qBound(0, 255 - y, 255);
        emit svChangedSignal(m_hue, m_saturation, m_value);
        print2();
        m_ringPosition = kRingMinimum;
        repaint();
    } else {
        m_pressedInDisc = false;
        updateRing(event->localPos());
    }
}

void SVColorArea::mouseMoveEvent(QMouseEvent *event)
{
    // A drag that began in the disc moves nothing, and neither does a move without a button held.
    if (m_pressedInDisc || event->buttons() == Qt::NoButton)
        return;
    updateRing(event->localPos());
}

void SVColorArea::mouseReleaseEvent(QMouseEvent *)
{
    emit sigMouseIsPress(false);
}

void SVColorArea::updateRing(const QPointF &position)
{
    // The knob angle is measured from straight down towards the right. The
    // repaint is immediate so that the position is reported before the
    // release that ends a drag.
    const QPointF centre = rect().center();
    const double dx = position.x() - centre.x();
    const double dy = position.y() - centre.y();
    // Straight down is 0 and gives half the range; right is 90 and gives three quarters. The two
    // ends of the range meet at the top.
    const double angle = std::atan2(dx, dy) * 180.0 / M_PI;
    const double span = kRingMaximum - kRingMinimum;
    m_ringPosition = qBound(kRingMinimum, (180.0 + angle) * span / 360.0 + kRingMinimum, kRingMaximum);
    repaint();
}

void SVColorArea::print2()
{
    // The colour the widget shows at the press position: its own rendering
    // on its background, the same pixel the screen shows wherever nothing
    // covers the widget.
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    // The disc's image is transparent around the disc, so the background has to be there before
    // painting.
    image.fill(palette().color(backgroundRole()));
    {
        QPainter painter(&image);
        paintContents(painter);
    }
    const QPoint at(qBound(0, m_pressPosition.x(), width() - 1), qBound(0, m_pressPosition.y(), height() - 1));
    const QColor color = image.pixelColor(at);
    const int red = color.red();
    const int green = color.green();
    const int blue = color.blue();
    // Each part is padded to two digits: 255, 8, 0 becomes #FF0800.
    const QString hex = QStringLiteral("#%1%2%3")
                            .arg(red, 2, 16, QLatin1Char('0'))
                            .arg(green, 2, 16, QLatin1Char('0'))
                            .arg(blue, 2, 16, QLatin1Char('0'))
                            .toUpper();
    emit sigGetRGB(red, green, blue);
    emit sigGetHexRGB(hex);
}

// Moves the marker to where the disc shows the colour's hue and saturation; brightness has no
// influence. No colour signal is emitted, so a listener may call this without starting a loop.
void SVColorArea::showColor(const QColor &color)
{
    // The disc's hue stops (see buildWheelImage) as hue -> share of the turn
    // from the gradient's start; between stops the hue goes linearly.
    static const double hueAt[] = {120, 180, 240, 300, 360, 420, 480};
    static const double turnAt[] = {0.0, 0.16, 0.32, 0.48, 0.64, 0.8, 1.0};
    const QColor hsv = color.toHsv();
    // Greys have no hue and report a negative one; 0 stands in, and their saturation of 0 puts the
    // marker at the centre anyway.
    double hue = hsv.hsvHueF() < 0 ? 0 : hsv.hsvHueF() * 360;
    // Brings the hue into the table's span of 120 to 480. Pure red becomes 360, turn 0.64 and 90.4
    // degrees, so the marker lands at (80, 28).
    if (hue < 120)
        hue += 360;
    double turn = 0;
    for (int i = 0; i < 6; ++i) {
        if (hue <= hueAt[i + 1]) {
            turn = turnAt[i] + (hue - hueAt[i]) / (hueAt[i + 1] - hueAt[i]) * (turnAt[i + 1] - turnAt[i]);
            break;
        }
    }
    // Angles count counter-clockwise from three o'clock, as the gradient's.
    const double angle = qDegreesToRadians(-140.0 + turn * 360.0);
    // The white middle fades out over the inner 52 pixels.
    const double radius = qBound(0.0, hsv.hsvSaturationF(), 1.0) * 52.0;
    const QPoint centre(kDiscDiameter / 2 + 20, kDiscDiameter / 2 + 20);
    // The sine is negated because y grows downwards in the widget.
    m_markerPosition = centre + QPoint(qRound(radius * std::cos(angle)), -qRound(radius * std::sin(angle)));
    update();
}

// Widget coordinates fit directly, since the image is drawn at (0, 0). A point outside the image
// gives an invalid QColor, one beside the disc a transparent colour.
QColor SVColorArea::discColorAt(const QPoint &point) const
{
    const QImage disc = m_wheelImage.toImage();
    return disc.valid(point) ? disc.pixelColor(point) : QColor();
}
