#pragma once

// The circular colour picker: a hue disc (saturated hues round the rim,
// white in the middle) inside a ring shaded from white to black with a knob
// that rides on it. A press inside the disc picks the colour shown under the
// pointer; pressing on or outside the ring and dragging moves the knob, whose
// position (0 to 100) is reported at every repaint. The widget keeps no
// colour of its own.

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QImage;

class SVColorArea : public QWidget
{
    Q_OBJECT
public:
    explicit SVColorArea(QWidget *parent = nullptr);

    // Knob back to the top (position 0), then repaint.
    void resetRingPosition();
    // Start colour of the knob's gradient, then repaint.
    void setKnobColor(const QColor &color);

    // Knob position, 0 to 100.
    double ringPosition() const { return m_ringPosition; }

    // Marks where a colour lies on the disc (its hue round the centre, its
    // saturation out from the white middle), as for a colour chosen from the
    // swatches or typed in; a press in the disc marks the pressed point.
    void showColor(const QColor &color);
    // The marked point; null before anything was marked.
    QPoint markerPosition() const { return m_markerPosition; }
    // The colour the disc shows at a point (the ring and knob left out).
    QColor discColorAt(const QPoint &point) const;

public slots:
    // Reads the colour shown at the last press position and reports it with
    // sigGetRGB and sigGetHexRGB.
    void print2();

signals:
    void svChangedSignal(int hue, int saturation, int value);
    void sigGetRGB(int R, int G, int B);
    void sigGetHexRGB(QString strHexRGB);
    void sigMoveingStatus(int valueRotate, int degRotate);
    void sigMouseIsPress(bool isPress);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void buildWheelImage();
    // Disc, ring and knob as the widget shows them.
    void paintContents(QPainter &painter) const;
    void updateRing(const QPointF &position);

    static constexpr int kDiscDiameter = 120;
    static constexpr double kRingMinimum = 0.0;
    static constexpr double kRingMaximum = 100.0;

    int m_hue = 0;
    int m_saturation = 0;
    int m_value = 0;
    QPixmap m_wheelImage;
    QColor m_knobColor{255, 49, 53};
    QColor m_knobHighlightColor{250, 250, 250};
    double m_ringPosition = 0.0;
    bool m_pressedInDisc = false;
    // Where the last press landed, in widget coordinates; print2 reads the
    // colour there.
    QPoint m_pressPosition{80, 80};
    QPoint m_markerPosition;
};
