#pragma once

// One key of the keyboard view: a tool button placed at the key's position
// over the keyboard picture that paints only an outline and a translucent
// fill for its state (hovered, selected, assigned, multi-marked, light
// colour), an L-shaped outline for the L-shaped Enter key or a ring for the
// rotary-knob keys. It reports presses with the mouse button and the mouse
// entering and leaving it. The light engine sees it as a LightKeyButton.

#include "lightbuttons.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QSize>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QToolButton>
#include <QVector>

#include <memory>

// The keys of one view whose light colours changed in a frame: the view
// repaints the one rectangle round them when the frame is done.
struct KeyRepaintBatch
{
    QRect pending;
};

// The preview look of a key of one size (keyboardbutcustom.cpp).
struct KeyPreviewShape;

class keyboardButCustom : public QToolButton, public LightKeyButton
{
    Q_OBJECT
public:
    explicit keyboardButCustom(QWidget *parent = nullptr);

    // Stores the size and fixes the widget's size to it.
    void setKeySize(int width, int height);
    // The key's top-left corner in the view.
    void setKeyPos(int x, int y);
    void setKeyInfo(int keyDec, const QString &keyCharacter);
    void setRowColumn(int row, int column);
    // Stores the flag and repaints.
    void setAssigned(bool assigned);
    // Repaints only when repaint is true.
    void setSelected(bool selected, bool repaint);
    // The notch of the L-shaped Enter key; call after setKeySize.
    void setEnterShape(int notchX, int notchY);
    // 1: L-shaped outline.
    void setEnterShapeType(int type);
    void setSpecialEnter(bool specialEnter);
    // The theme's key colours; repaints.
    void setThemeColors(const QColor &clicked, const QColor &haveCustom);
    // These four store their flag without repainting.
    void setShowKeyFace(bool show);
    void setLightDisplay(bool on);
    void setLivePreview(bool on);
    void setMultiMarked(bool marked);
    // The knob keys (252 to 254) never take a light colour; repaints only
    // while the live preview is on.
    void setLightColor(const QColor &color) override;

    int getKeyDec() const { return m_keyDec; }
    QString getKeyCharacter() const { return m_keyCharacter; }
    int getRow() const override { return m_row; }
    int getColumn() const override { return m_column; }
    int getPosX() const { return m_posX; }
    int getPosY() const { return m_posY; }
    bool isSelected() const { return m_selected; }
    bool isAssigned() const { return m_assigned; }
    bool isLivePreview() const { return m_livePreview; }
    QColor getLightColor() const override { return m_lightColor; }

    // A key placed in a keyboard view is painted by the view, with all its
    // keys in one pass (paintKey), and paints nothing itself: a hundred key
    // widgets painting apart cost far more than one view painting them.
    void setPaintedByView(bool byView);
    bool isPaintedByView() const { return m_paintedByView; }
    // Paints the key's look for its state into a painter whose origin is
    // the key's top-left corner (clipped to the key by the caller).
    void paintKey(QPainter &painter);
    // A plain rectangular key in its preview look (no key face, no per-key
    // light editing): a fill and an outline in the light colour.
    bool showsPlainPreview() const;
    // Blends that look into a picture of the view (device pixels at the
    // given ratio, premultiplied ARGB), within the area (device pixels): the
    // same pixels paintKey gives there, from the key's coverage worked out
    // once per size, so that a frame costs no path filling.
    void blendPreview(QImage &frame, const QRect &area, qreal ratio);
    // The same a row at a time, for a view that composes its picture row by
    // row: preparePreview readies the key for a frame and gives its place
    // (device pixels); blendPreviewRow blends its part of row y between the
    // columns from and to (exclusive).
    QRect preparePreview(qreal ratio);
    void blendPreviewRow(uint *row, int y, int from, int to) const;
    // Repaints the key: through its view when the view paints it.
    void refresh();
    // The L-shaped Enter, clipped to its mask when painted.
    bool hasEnterShape() const { return m_specialEnter && m_enterShapeType == 1; }
    // The batch of the view the key lies in (owned by the view); without
    // one the batch is kept in a property of the parent.
    void setRepaintBatch(KeyRepaintBatch *batch) { m_repaintBatch = batch; }

signals:
    void sigCustomButMouseEnter();
    void sigCustomButMouseLeave();
    // 1 left, 2 right, 4 middle button.
    void sigMouseClickedType(int typeMode);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Repaints the key for a new light colour, with the other keys of the frame.
    void repaintLight();
    bool isRingKey() const;
    bool isKnobKey() const;
    void drawWith(QPainter &painter, const QColor &fill, const QColor &outline);
    void drawKeyShape(QPainter &painter, const QColor &fill, const QColor &outline);
    void drawEnterShape(QPainter &painter, const QColor &fill, const QColor &outline);
    // The L-shaped Enter takes no presses in its notch.
    void updateEnterMask();

    bool m_hovered = false;
    int m_keyWidth = 34;
    int m_keyHeight = 38;
    bool m_assigned = false;
    bool m_selected = false;
    int m_posX = 0;
    int m_posY = 0;
    int m_row = 0;
    int m_column = 0;
    int m_keyDec = 0;
    QString m_keyCharacter;
    QPoint m_anchorPoint;
    int m_enterShapeType = 0;
    bool m_specialEnter = false;
    int m_notchX = 0;
    int m_notchY = 0;
    int m_notchRestWidth = 0;
    int m_notchRestHeight = 0;
    QColor m_paintFill = Qt::transparent;
    QColor m_paintOutline = Qt::transparent;
    bool m_showKeyFace = true;
    bool m_lightDisplay = false;
    bool m_livePreview = false;
    QColor m_hoverFill = QColor(255, 49, 53, 50);
    QColor m_hoverOutline = QColor(255, 49, 53, 255);
    QColor m_selectedFill = QColor(255, 128, 0, 50);
    QColor m_selectedOutline = QColor(255, 128, 0, 255);
    QColor m_assignedFill = QColor(255, 49, 53, 50);
    QColor m_assignedOutline = QColor(255, 49, 53, 255);
    QColor m_lightColor = QColor(0, 0, 0, 0);
    QColor m_highlightColor = QColor(255, 49, 53, 255);
    bool m_multiMarked = false;
    bool m_paintedByView = false;
    KeyRepaintBatch *m_repaintBatch = nullptr;
    // The outline's stroke and the key size it was made for.
    QPainterPath m_outlinePath;
    QSize m_outlineSize;
    // The preview's look for the key's size (shared by keys of one size),
    // and what preparePreview readied for the frame being composed: the
    // key's place (device pixels) and its light colour.
    std::shared_ptr<const KeyPreviewShape> m_previewShape;
    qreal m_previewRatio = 0;
    QSize m_previewSize;
    QRect m_previewArea;
    uint m_previewAlpha = 0;
    uint m_previewOpaque = 0;
    std::shared_ptr<const QVector<uchar>> m_previewLeft;
};
