#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

#include <initializer_list>

class QMouseEvent;
class QPushButton;
class QWidget;

// The frame of a frameless top-level window: the window flags and minimum
// size, a 4-pixel band along the border whose cursor shows the resize
// direction, dragging by a title row, resizing by the band (handed to the
// window system where it moves windows itself), and the maximise/restore
// toggle with its button pictures. The window passes its mouse events in.
class WindowFrame
{
public:
    // Border regions of the hit test.
    enum Region { UP = 0, DOWN, LEFT, RIGHT, LEFTTOP, LEFTBOTTOM, RIGHTBOTTOM, RIGHTTOP, NONE };

    explicit WindowFrame(QWidget *window);

    // Frameless flags, the minimum size for the primary screen, mouse
    // tracking on the window and the tracked widgets, the arrow cursor.
    // titleRow: the part of the window that drags it.
    void setUp(QWidget *titleRow, std::initializer_list<QWidget *> tracked);

    int region() const { return m_region; }

    // Sets the resize cursor for the border under the pointer (global
    // coordinates) without storing the region; does nothing while a mouse
    // button is held.
    void updateResizeRegion(int globalX, int globalY);
    // The same test; also stores the region.
    void pickResizeRegion(const QPoint &globalPos);
    // The pointer entered the window's content: the arrow cursor.
    void showArrow();

    // The window's mouse handlers. mousePress returns false for a button
    // the window passes on to its base class.
    bool mousePress(QMouseEvent *event);
    void mouseMove(QMouseEvent *event);
    void mouseRelease(QMouseEvent *event);

    // Maximises a normal window or restores a maximised (or full-screen)
    // one, and gives the button the pictures of the other state.
    void toggleMaximized(QPushButton *button);

    // The border hit test: the region of a pointer at p for a window whose
    // own rectangle spans topLeft to bottomRight (both inclusive, global).
    static int hitTest(const QPoint &topLeft, const QPoint &bottomRight, const QPoint &p);
    static Qt::CursorShape cursorForRegion(int region);
    // The minimum window size for the primary screen's available size.
    static QSize minimumSizeFor(const QSize &available);

private:
    QRect globalRect() const;
    void setCursorShape(Qt::CursorShape shape);

    QWidget *m_window;
    QWidget *m_titleRow = nullptr;
    int m_region = NONE;
    bool m_mousePressed = false;
    bool m_titleDrag = false;
    QPoint m_dragOffset;
};
