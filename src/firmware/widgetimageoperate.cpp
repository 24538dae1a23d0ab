/*
 * Lets the user drag and zoom a picture, or a list of GIF frames, behind a fixed frame, and emits
 * what the frame shows as pixmaps. The mouse and wheel handlers only record an action. render()
 * applies it to the offset or scale, so this state changes during painting. onCutImageClicked
 * grabs the widget, which runs that paint at once and yields the crop. In GIF mode cutGifFrames
 * repeats this for each frame and emits the crops together. m_source holds the decoded file, and
 * m_picture is a scaled copy rebuilt when needed.
 */
#include "widgetimageoperate.h"

#include "ui_widgetimageoperate.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QWheelEvent>

namespace {

constexpr int kFrameHeight = 150;
constexpr int kClampMargin = 10;
const QString kDefaultPicture = QStringLiteral(":/images/LcdDefaultImage.png");

int scaledLength(int length, float scale)
{
    return static_cast<int>(static_cast<float>(length) * scale);
}

} // namespace

WidgetImageOperate::WidgetImageOperate(QWidget *parent) : QWidget(parent), ui(new Ui::WidgetImageOperate)
{
    ui->setupUi(this);
    m_picturePath = kDefaultPicture;
    loadSource(m_picturePath);
    setCutFrameRatio(250.0f / kFrameHeight);
}

WidgetImageOperate::~WidgetImageOperate()
{
    // The override cursor belongs to the whole application, so a widget destroyed in mid-drag has
    // to give it back.
    if (m_dragging)
        QApplication::restoreOverrideCursor();
    delete ui;
}

void WidgetImageOperate::setCutFrameRatio(float ratio)
{
    // The height is fixed and the ratio sets the width: a ratio of 2 gives a frame of 300 x 150
    // with guide lines every 100 and 50 pixels.
    const int width = static_cast<int>(static_cast<float>(kFrameHeight) * ratio);
    setFixedSize(width, kFrameHeight);
    m_cutFrame = QRect(0, 0, width, kFrameHeight);
    m_thirdWidth = width / 3;
    m_thirdHeight = kFrameHeight / 3;
    m_offset = QPoint();
    m_picture = QPixmap();
    update();
}

void WidgetImageOperate::setFrameColor(const QColor &color)
{
    m_frameColor = color;
    update();
}

void WidgetImageOperate::openPicture(const QString &filePath)
{
    m_picturePath = filePath;
    m_gifMode = false;
    // Must be set before onCutImageClicked at the end, which does nothing while the widget is
    // inactive.
    m_active = true;
    m_frameIndex = -1;
    resetView();
    loadSource(filePath);
    onCutImageClicked();
}

void WidgetImageOperate::openGifFrames(const QList<QString> &framePaths)
{
    // An empty list leaves the current picture and mode as they were.
    if (framePaths.isEmpty())
        return;
    m_gifMode = true;
    m_active = true;
    m_framePaths = framePaths;
    resetView();
    cutGifFrames(0);
}

void WidgetImageOperate::resetView()
{
    m_offset = QPoint();
    m_dragDelta = QPoint();
    m_scale = 1.0f;
    m_action = NoAction;
}

// Reads the file at its own size. A file that is no picture leaves an empty
// one, whose crops are the frame's black.
void WidgetImageOperate::loadSource(const QString &path)
{
    m_source = QImage(path);
    // ensurePicture reads pixels as 32-bit QRgb values, so any other layout has to be converted
    // first.
    const QImage::Format format = m_source.format();
    if (!m_source.isNull() && format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        m_source = m_source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_sourcePath = path;
    m_sourceWidth = m_source.width();
    m_sourceHeight = m_source.height();
    m_picture = QPixmap(); // rebuilt at the current scale by the next paint
}

// Runs during painting, for a zoom and for each GIF frame being cut. After a drag or zoom,
// cutGifFrames changes only m_picturePath, and the path comparison here is what loads that frame.
// A frame it has already loaded is not read twice.
void WidgetImageOperate::rescaleFromFile()
{
    // Each zoom starts again from the file, never from the last scaled copy.
    if (m_sourcePath != m_picturePath || m_source.isNull())
        loadSource(m_picturePath);
    m_picture = QPixmap();
}

// The scaled picture, or only the part of it around `needed` when the whole
// would pass the pixel limit; `needed` is in the scaled picture's pixels.
void WidgetImageOperate::ensurePicture(int sw, int sh, const QRect &needed)
{
    if (m_source.isNull() || sw <= 0 || sh <= 0) {
        m_picture = QPixmap();
        m_pictureRect = QRect();
        return;
    }
    const QRect whole(0, 0, sw, sh);
    const bool wholeFits = qint64(sw) * sh <= kWholeScalePixelLimit;
    // The copy is reused while the scaled size is the same and it covers the visible part. Loading
    // another source clears m_picture, so an old picture cannot pass this test.
    if (!m_picture.isNull() && m_pictureScaled == QSize(sw, sh) && m_pictureRect.contains(needed))
        return;
    if (wholeFits) {
        m_picture = QPixmap::fromImage(
            m_source.scaled(sw, sh, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        m_pictureRect = whole;
    } else {
        // One frame's width and height of margin around what shows, so a
        // short drag needs no new part.
        const QRect part = needed.adjusted(-m_cutFrame.width(), -m_cutFrame.height(), m_cutFrame.width(),
                                           m_cutFrame.height())
                               .intersected(whole);
        // Nearest pixel, as the whole picture would be scaled: scaled pixel
        // x shows source pixel x * source width / sw.
        QImage image(part.size(), m_source.format());
        const QImage &source = m_source;
        for (int y = 0; y < part.height(); ++y) {
            // For a source 100 rows high scaled to 250, scaled row 249 shows source row 99. The
            // product is 64-bit because a large zoom could overflow an int.
            const int srcY = qMin(m_sourceHeight - 1, int(qint64(part.y() + y) * m_sourceHeight / sh));
            const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(srcY));
            QRgb *out = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < part.width(); ++x)
                out[x] = in[qMin(m_sourceWidth - 1, int(qint64(part.x() + x) * m_sourceWidth / sw))];
        }
        m_picture = QPixmap::fromImage(image);
        m_pictureRect = part;
    }
    // Recorded for the reuse test above: a copy made for another zoom level must not match.
    m_pictureScaled = QSize(sw, sh);
}

void WidgetImageOperate::clampOffset(int sw, int sh)
{
    const int width = m_cutFrame.width();
    const int height = m_cutFrame.height();
    // Keeps a strip of the picture in view. With a frame 250 wide and a picture 100 wide the limit
    // is 125 + 50 - 10 = 165, which leaves 10 pixels of the picture inside the edge.
    const int limitX = width / 2 + sw / 2 - kClampMargin;
    if (qAbs(m_offset.x()) >= limitX)
        m_offset.setX(m_offset.x() > 0 ? limitX : (-width) / 2 + (-sw) / 2 + kClampMargin);
    const int limitY = height / 2 + sh / 2 - kClampMargin;
    if (qAbs(m_offset.y()) >= limitY)
        m_offset.setY(m_offset.y() > 0 ? limitY : (-height) / 2 + (-sh) / 2 + kClampMargin);
}

void WidgetImageOperate::render(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(m_cutFrame, m_background);
    int sw = scaledLength(m_sourceWidth, m_scale);
    int sh = scaledLength(m_sourceHeight, m_scale);

    const bool zoom = m_action == ZoomOut || m_action == ZoomIn;
    // In GIF mode only frame 0 changes the scale, so one wheel step gives all frames the same zoom
    // instead of growing with each frame.
    if (zoom && (!m_gifMode || m_frameIndex == 0)) {
        const double scale = m_scale;
        if (m_action == ZoomOut) {
            // Each step is a tenth of the current scale, so steps do not cancel out: 1.0 goes down
            // to 0.9 and back up to 0.99.
            m_scale = static_cast<float>(scale - scale * 0.1);
            if (m_scale < 0.018f)
                m_scale = kMinScale;
        } else {
            m_scale = static_cast<float>(scale + scale * 0.1);
            // Past the threshold the scale snaps to the limit: from 2.6 the next step would be
            // 2.86, so kMaxScale is used.
            if (m_scale > 2.85f)
                m_scale = kMaxScale;
        }
    }
    if (zoom || (m_gifMode && m_frameIndex != -1)) {
        sw = scaledLength(m_sourceWidth, m_scale);
        sh = scaledLength(m_sourceHeight, m_scale);
        rescaleFromFile();
        m_action = NoAction;
    }
    if (m_action == Moved) {
        m_offset += m_dragDelta;
        // The move is used up here. Otherwise the next repaint would shift the picture again.
        m_dragDelta = QPoint();
        m_action = NoAction;
    }
    clampOffset(sw, sh);

    const int width = m_cutFrame.width();
    const int height = m_cutFrame.height();
    // dx and dy say where the picture starts in the frame, sx and sy which scaled pixel is shown
    // first; per axis at most one is above zero. With a frame 250 wide, a picture 400 wide and an
    // offset of 20, dx is 0, sx is 200 - 125 - 20 = 55 and cw is 250.
    const int dx = qMax(0, width / 2 + m_offset.x() - sw / 2);
    const int dy = qMax(0, height / 2 + m_offset.y() - sh / 2);
    const int sx = qMax(0, sw / 2 - width / 2 - m_offset.x());
    const int sy = qMax(0, sh / 2 - height / 2 - m_offset.y());
    const int cw = qMin(qMin(width, sw - sx), width - dx);
    const int ch = qMin(qMin(height, sh - sy), height - dy);
    if (cw > 0 && ch > 0) {
        const QRect needed(sx, sy, cw, ch);
        ensurePicture(sw, sh, needed);
        // m_picture may hold only a part of the scaled picture, so the source rectangle is shifted
        // by that part's corner.
        if (!m_picture.isNull())
            painter.drawPixmap(QRect(m_cutFrame.topLeft() + QPoint(dx, dy), QSize(cw, ch)), m_picture,
                               needed.translated(-m_pictureRect.topLeft()));
    }

    // The guide lines are for the screen only and must not end up in the crop.
    if (!m_grabbing) {
        QPen pen(m_frameColor, 1);
        pen.setDashPattern({4, 8});
        painter.setPen(pen);
        painter.drawLine(0, m_thirdHeight, width, m_thirdHeight);
        painter.drawLine(0, 2 * m_thirdHeight, width, 2 * m_thirdHeight);
        painter.drawLine(m_thirdWidth, 0, m_thirdWidth, height);
        painter.drawLine(2 * m_thirdWidth, 0, 2 * m_thirdWidth, height);
    }
}

void WidgetImageOperate::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    render(painter);
}

void WidgetImageOperate::onCutImageClicked()
{
    if (!m_active)
        return;
    m_grabbing = true;
    update();
    // grab() paints the widget before it returns, so a pending zoom or drag is applied first and
    // shows in the crop.
    const QPixmap crop = grab(m_cutFrame);
    m_grabbing = false;
    update();
    // In GIF mode the crop is only collected here. cutGifFrames emits the list after the last
    // frame.
    if (m_gifMode)
        m_gifCrops.append(crop);
    else
        emit sigBackDealAfterImage(crop);
}

void WidgetImageOperate::cutGifFrames(int reason)
{
    if (!m_active)
        return;
    m_gifCrops.clear();
    m_frameIndex = -1;
    for (int i = 0; i < m_framePaths.size(); ++i) {
        // While the index is not -1, render() refreshes the picture for each frame. Index 0 also
        // permits the zoom step.
        m_frameIndex = i;
        m_picturePath = m_framePaths.at(i);
        // Only 0, a newly opened list, loads the frames here. After a drag (1) or a zoom (2, 3),
        // rescaleFromFile does it during the grab.
        if (reason == 0) {
            loadSource(m_picturePath);
            update();
        }
        onCutImageClicked();
    }
    m_frameIndex = -1;
    m_picturePath = m_framePaths.value(0);
    // A copy, so a slot that starts another cut and clears m_gifCrops does not change the list it
    // is being given.
    const QList<QPixmap> crops = m_gifCrops;
    emit sigBackDealAfterImageGif(crops);
}

bool WidgetImageOperate::event(QEvent *event)
{
    // Until a picture has been opened, the default one can be neither dragged nor cropped.
    if (!m_active)
        return QWidget::event(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A drag starts only inside the frame and only once, so each override cursor set here is
        // matched by one restore.
        if (mouse->button() == Qt::LeftButton && m_cutFrame.contains(mouse->pos()) && !m_dragging) {
            m_dragging = true;
            QApplication::setOverrideCursor(Qt::OpenHandCursor);
            m_lastPos = mouse->pos();
        }
        break;
    }
    case QEvent::MouseMove:
        if (m_dragging) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            m_dragDelta = mouse->pos() - m_lastPos;
            m_lastPos = mouse->pos();
            m_action = Moved;
            update();
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_dragging && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_dragging = false;
            QApplication::restoreOverrideCursor();
            // New crops are made when the button is released, not on each move, since cutting all
            // GIF frames means loading and painting every one.
            if (m_gifMode)
                cutGifFrames(1);
            else
                onCutImageClicked();
        }
        break;
    default:
        break;
    }
    // Events still go to the base class, which passes paint and wheel events on to their handlers.
    return QWidget::event(event);
}

void WidgetImageOperate::wheelEvent(QWheelEvent *event)
{
    if (!m_active) {
        QWidget::wheelEvent(event);
        return;
    }
    const bool zoomIn = event->angleDelta().y() > 0;
    // Has to be set before the crop below, because the paint inside grab() is what carries out the
    // zoom.
    m_action = zoomIn ? ZoomIn : ZoomOut;
    update();
    if (m_gifMode)
        cutGifFrames(zoomIn ? 3 : 2);
    else
        onCutImageClicked();
    // Keeps the wheel step from also reaching a parent that might scroll.
    event->accept();
}
