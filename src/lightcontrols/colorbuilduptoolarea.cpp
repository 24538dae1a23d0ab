/*
 * Lets the user shift the stops of a gradient along a bar. A handle reports press and release
 * through sigSelectSliderStatus; ColorBuildUpToolArea notes the sender as the dragged handle, and
 * its own mouseMoveEvent then turns the cursor's x into a position between 0 and 1, moves the
 * handle and emits the whole gradient. Stops, positions and colours are parallel lists addressed
 * by the handle's index, and setColorStops rebuilds them together.
 */
#include "colorbuilduptoolarea.h"

#include "lightcontrolslog.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QWheelEvent>

namespace {

// Handles are 10 pixels wide; the bar leaves 6 pixels on either side.
const int kHandleTop = 12;
const int kHandleWidth = 10;
const int kHandleHeight = 20;
// Both sides together: an editor 185 pixels wide has a drag track of 173.
const int kBarMargin = 12;

} // namespace

// ---- ColorBuildUpSlider ---------------------------------------------------------

ColorBuildUpSlider::ColorBuildUpSlider(int index, QWidget *parent)
    : QWidget(parent)
    , m_index(index)
{
    // The handle takes presses and releases; it leaves moves to the editor,
    // which receives them in its own coordinates.
    setFixedSize(kHandleWidth, kHandleHeight);
}

void ColorBuildUpSlider::setColors(const QColor &sliderColor, const QColor &stopColor)
{
    m_sliderColor = sliderColor;
    m_stopColor = stopColor;
    update();
}

void ColorBuildUpSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_sliderColor);
    painter.setBrush(m_sliderColor);
    painter.drawPolygon(QPolygon({QPoint(5, 20), QPoint(0, 10), QPoint(10, 10)}));
    painter.setPen(m_stopColor);
    painter.setBrush(m_stopColor);
    painter.drawRect(QRect(QPoint(0, 0), QPoint(10, 10)));
}

void ColorBuildUpSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        emit sigSelectSliderStatus(true);
        update();
    } else if (event->button() == Qt::RightButton) {
        qCDebug(lcLightControls) << "build-up handle: right button";
    }
}

// The release of any button ends the drag, not just the left one's.
void ColorBuildUpSlider::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
    emit sigSelectSliderStatus(false);
    update();
}

// ---- ColorBuildUpToolArea ----------------------------------------------------------

ColorBuildUpToolArea::ColorBuildUpToolArea(QWidget *parent)
    : QWidget(parent)
{
    qCDebug(lcLightControls) << "build-up editor ready";
}

void ColorBuildUpToolArea::setColorStops(const QList<ColorBuildUpStop> &stops, int count)
{
    // The old handles go before the new set is built, and m_selectedHandle is dropped with them,
    // so a drag under way ends here.
    qDeleteAll(m_handles);
    m_handles.clear();
    m_positions.clear();
    m_colors.clear();
    m_selectedHandle.clear();
    m_dragging = false;
    m_selectedIndex = -1;

    // A count of 8 with six stops uses six, a negative count uses none; the lists below all end up
    // with this length.
    const int used = qBound(0, count, stops.size());
    if (used != count)
        qCWarning(lcLightControls) << "build-up editor:" << count << "stops announced," << stops.size() << "given";
    m_stops = stops.mid(0, used);
    m_segmentCount = used - 1;

    // With fewer than two stops there are no segments: a single stop sits at
    // 0 and the spacing is nil.
    if (m_segmentCount >= 1) {
        // Six stops make five segments: 0, 0.2, 0.4, 0.6 and 0.8. The last position is appended as
        // exactly 1 instead of being computed, so rounding cannot shift it.
        for (int i = 0; i < m_segmentCount; ++i)
            m_positions.append(i == 0 ? 0.0 : i * (1.0 / m_segmentCount));
        m_positions.append(1.0);
    } else if (used == 1) {
        qCWarning(lcLightControls) << "build-up editor: one stop makes no gradient";
        m_positions.append(0.0);
    }
    // Whole pixels: (185 - 12) / 5 gives 34, so six handles start at x 0, 34, 68 and on to 170.
    const int spacing = m_segmentCount >= 1 ? (width() - kBarMargin) / m_segmentCount : 0;

    for (int j = 0; j < used; ++j) {
        auto *handle = new ColorBuildUpSlider(j, this);
        handle->setColors(m_stops.at(j).sliderColor, m_stops.at(j).stopColor);
        connect(handle, &ColorBuildUpSlider::sigSelectSliderStatus, this, &ColorBuildUpToolArea::onSelectSliderStatus);
        m_handles.insert(j, handle);
        handle->setGeometry(spacing * j, kHandleTop, kHandleWidth, kHandleHeight);
        handle->show();
        m_colors.append(m_stops.at(j).stopColor);
    }
    emit sigUpdataColorBuildUp(m_positions, m_colors);
    update();
}

void ColorBuildUpToolArea::onSelectSliderStatus(bool selStatus)
{
    if (selStatus) {
        // The signal carries no handle, so the sender tells which one was pressed; a direct call
        // without a sender starts no drag.
        m_selectedHandle = qobject_cast<ColorBuildUpSlider *>(sender());
        m_dragging = m_selectedHandle != nullptr;
    } else {
        m_dragging = false;
        m_selectedIndex = -1;
    }
}

void ColorBuildUpToolArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        qCDebug(lcLightControls) << "build-up editor: right button";
    update();
}

void ColorBuildUpToolArea::mouseReleaseEvent(QMouseEvent *)
{
    update();
}

void ColorBuildUpToolArea::mouseMoveEvent(QMouseEvent *event)
{
    // The handle pointer stays set after a release, so m_dragging decides whether a move counts.
    if (!m_dragging || !m_selectedHandle || event->buttons() == Qt::NoButton)
        return;
    const int x = event->pos().x();
    if (x < 0 || x > width())
        return;
    const int track = width() - kBarMargin;
    if (track <= 0)
        return;
    // At width 185, x 86 gives 86 / 173, about 0.5. The values 0 and 1 themselves are refused, so
    // a dragged stop stays strictly between the ends.
    const double value = double(x) / track;
    if (!(value > 0.0 && value < 1.0))
        return;
    m_selectedHandle->setGeometry(x, kHandleTop, kHandleWidth, kHandleHeight);
    m_selectedIndex = m_selectedHandle->getIndex();
    if (m_selectedIndex < 0 || m_selectedIndex >= m_positions.size())
        return;
    // The list is not sorted again: dragged stops may pass each other, and each keeps its index
    // and colour.
    m_positions[m_selectedIndex] = value;
    emit sigUpdataColorBuildUp(m_positions, m_colors);
    update();
}

void ColorBuildUpToolArea::wheelEvent(QWheelEvent *event)
{
    qCDebug(lcLightControls) << "build-up editor: wheel" << event->angleDelta().y();
}

void ColorBuildUpToolArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient gradient(0, 10, width(), 10);
    const int stops = qMin(m_stops.size(), m_positions.size());
    for (int i = 0; i < stops; ++i)
        gradient.setColorAt(qBound(0.0, m_positions.at(i), 1.0), m_stops.at(i).stopColor);
    gradient.setSpread(QGradient::RepeatSpread);
    painter.setBrush(gradient);
    painter.drawRect(6, 35, width() - kBarMargin, 35);
}
