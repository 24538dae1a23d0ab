#pragma once

// One side-light segment of the keyboard view: a strip along the case that
// glows in its colour along its middle and fades out towards both ends of
// its long side. The light engine sees it as a LightSideSegment.

#include "lightbuttons.h"

#include <QColor>
#include <QPoint>
#include <QToolButton>

class sideLightButtonCustom : public QToolButton, public LightSideSegment
{
    Q_OBJECT
public:
    explicit sideLightButtonCustom(QWidget *parent = nullptr);

    // Stores the size and fixes the widget's size to it.
    void setButtonSize(int width, int height);
    // The top-left corner in the keyboard view.
    void setButtonPos(int x, int y);
    void setIndexAndValidStatus(int index, int validStatus);
    void setDrawRounded(bool rounded);
    // Stores the colour and repaints.
    void setColor(const QColor &color) override;
    // 1: a real segment of the keyboard.
    int getValidStatus() const override { return m_validStatus; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_segWidth = 10;
    int m_segHeight = 10;
    int m_posX = 0;
    int m_posY = 0;
    int m_ledIndex = 0;
    int m_validStatus = 0;
    QPoint m_anchorPoint;
    QColor m_segColor = QColor(0, 0, 0, 128);
    bool m_drawRounded = false;
};
