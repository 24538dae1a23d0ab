#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace Ui {
class WidgetImageOperate;
}

// The crop and zoom editor of the LCD window: a widget the size of a crop
// frame with the proportions of the keyboard's screen (150 pixels high).
// Behind the frame it shows the opened picture, or in turn every frame of an
// opened GIF; the wheel zooms, a left-button drag moves the picture. After
// every zoom step and every drag it hands out what lies inside the frame:
// one pixmap for a picture, one per frame for a GIF.
class WidgetImageOperate : public QWidget
{
    Q_OBJECT
public:
    // Zoom bounds and the step (a tenth of the current scale).
    static constexpr float kMinScale = 0.01f;
    static constexpr float kMaxScale = 3.0f;
    // A picture larger than this many pixels at the current scale is not
    // scaled whole: only the part that can show inside the frame is.
    static constexpr qint64 kWholeScalePixelLimit = 4000000;

    explicit WidgetImageOperate(QWidget *parent = nullptr);
    ~WidgetImageOperate() override;

    // ratio = screen width / screen height: the frame becomes
    // (150 x ratio) x 150; the offset goes back to the centre, the scale stays.
    void setCutFrameRatio(float ratio);
    void setFrameColor(const QColor &color);
    // Single-picture mode: loads the file, resets the view and emits its crop.
    void openPicture(const QString &filePath);
    // GIF mode over the frame files (at least one); emits all crops at once.
    void openGifFrames(const QList<QString> &framePaths);
    // Cuts out the frame's content (no guide lines): emitted in picture
    // mode, collected in GIF mode. Nothing while no picture is open.
    void cutGifFrames(int reason);

    float scale() const { return m_scale; }
    QPoint offset() const { return m_offset; }
    QSize sourceSize() const { return QSize(m_sourceWidth, m_sourceHeight); }
    QRect cutFrame() const { return m_cutFrame; }
    bool isActive() const { return m_active; }
    bool isGifMode() const { return m_gifMode; }
    bool isDragging() const { return m_dragging; }
    // Pixels of the picture currently held (for the memory figure).
    qint64 heldPixels() const { return qint64(m_picture.width()) * m_picture.height(); }
    QString picturePath() const { return m_picturePath; }

public slots:
    void onCutImageClicked();

signals:
    void sigBackDealAfterImage(QPixmap pixmap);
    void sigBackDealAfterImageGif(QList<QPixmap> pixmapList);

protected:
    bool event(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum Action { NoAction = 0, ZoomOut = 1, ZoomIn = 2, Moved = 7 };

    void resetView();
    void loadSource(const QString &path);
    void rescaleFromFile();
    void ensurePicture(int sw, int sh, const QRect &needed);
    void clampOffset(int sw, int sh);
    void render(QPainter &painter);

    Ui::WidgetImageOperate *ui;
    QImage m_source; // the file as read, at its own size
    QString m_sourcePath;
    QPixmap m_picture; // the file at the current scale, or its part around the frame
    QRect m_pictureRect; // where m_picture lies within the whole scaled picture
    QSize m_pictureScaled; // the scaled size m_picture was made for
    QString m_picturePath;
    int m_sourceWidth = 0;
    int m_sourceHeight = 0;
    float m_scale = 1.0f;
    int m_action = NoAction;
    QPoint m_dragDelta;
    QPoint m_offset;
    QRect m_cutFrame;
    int m_thirdWidth = 0;
    int m_thirdHeight = 0;
    bool m_grabbing = false;
    QColor m_background = QColor(0, 0, 0);
    QColor m_frameColor = QColor(255, 49, 53);
    bool m_active = false;
    bool m_gifMode = false;
    QStringList m_framePaths;
    QList<QPixmap> m_gifCrops;
    int m_frameIndex = -1;
    bool m_dragging = false;
    QPoint m_lastPos;
};
