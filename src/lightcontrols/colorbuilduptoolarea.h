#pragma once

// The colour build-up editor: a multi-colour gradient shown as a bar with
// one draggable handle per colour stop. Dragging a handle moves its stop and
// reports the whole gradient (positions 0.0 to 1.0 and their colours).

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QWidget>

// One stop of the editor's initial set.
struct ColorBuildUpStop
{
    QColor sliderColor; // the handle's pointer triangle
    QColor stopColor;   // the stop's colour and the handle's square
};

class ColorBuildUpSlider : public QWidget
{
    Q_OBJECT
public:
    explicit ColorBuildUpSlider(int index, QWidget *parent = nullptr);

    void setColors(const QColor &sliderColor, const QColor &stopColor);
    int getIndex() const { return m_index; }
    QColor getStopColor() const { return m_stopColor; }

signals:
    void sigSelectSliderStatus(bool selStatus);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_sliderColor;
    QColor m_stopColor;
    int m_index;
    bool m_pressed = false;
};

class ColorBuildUpToolArea : public QWidget
{
    Q_OBJECT
public:
    explicit ColorBuildUpToolArea(QWidget *parent = nullptr);

    // Builds positions, colours and handles from the stops (count of them);
    // the handle spacing follows the editor's width at this moment. Ends by
    // reporting the gradient.
    void setColorStops(const QList<ColorBuildUpStop> &stops, int count);

    QList<double> positions() const { return m_positions; }
    QList<QColor> colors() const { return m_colors; }
    ColorBuildUpSlider *handle(int index) const { return m_handles.value(index); }

signals:
    void sigUpdataColorBuildUp(QList<double> positions, QList<QColor> colors);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private slots:
    void onSelectSliderStatus(bool selStatus);

private:
    QList<ColorBuildUpStop> m_stops;
    int m_segmentCount = 0;
    QMap<int, ColorBuildUpSlider *> m_handles;
    QList<double> m_positions;
    QList<QColor> m_colors;
    QPointer<ColorBuildUpSlider> m_selectedHandle;
    bool m_dragging = false;
    int m_selectedIndex = -1;
};
