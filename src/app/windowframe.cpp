/*
 * Turns the mouse events of a frameless window into moves, resizes and cursor changes. setUp has
 * to run before the first press, because mousePress uses the title row stored there. While no left
 * press is in progress, a mouse move hit-tests the pointer and keeps the border region in
 * m_region, and a later press relies on that stored region instead of testing again. A drag or
 * resize is offered to the window system first; where that declines, mouseMove changes the
 * geometry itself until mouseRelease clears the state.
 */
#include "windowframe.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Both ends of the band are compared inclusively: with the left edge at x = 100, columns 100 to
// 104 count as border.
const int kBorderBand = 4;

Qt::Edges edgesOf(int region)
{
    switch (region) {
    case WindowFrame::UP: return Qt::TopEdge;
    case WindowFrame::DOWN: return Qt::BottomEdge;
    case WindowFrame::LEFT: return Qt::LeftEdge;
    case WindowFrame::RIGHT: return Qt::RightEdge;
    case WindowFrame::LEFTTOP: return Qt::LeftEdge | Qt::TopEdge;
    case WindowFrame::LEFTBOTTOM: return Qt::LeftEdge | Qt::BottomEdge;
    case WindowFrame::RIGHTBOTTOM: return Qt::RightEdge | Qt::BottomEdge;
    case WindowFrame::RIGHTTOP: return Qt::RightEdge | Qt::TopEdge;
    default: return Qt::Edges();
    }
}

QString windowButtonSheet(const QString &normal, const QString &active)
{
    // The two-argument arg() fills both places in one pass, so a percent sign inside a path is not
    // taken for a placeholder, and %2 serves hover and pressed alike.
    return QStringLiteral("QPushButton{border-image: url(%1);}\n"
                          "QPushButton:hover{border-image: url(%2);}\n"
                          "QPushButton:pressed{border-image: url(%2);}")
        .arg(normal, active);
}

} // namespace

WindowFrame::WindowFrame(QWidget *window) : m_window(window) {}

void WindowFrame::setUp(QWidget *titleRow, std::initializer_list<QWidget *> tracked)
{
    m_titleRow = titleRow;
    // Changing the flags hides a window that is already visible, so this belongs before the first
    // show.
    m_window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                             | Qt::WindowSystemMenuHint);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        m_window->setMinimumSize(minimumSizeFor(screen->availableGeometry().size()));
    else
        m_window->setMinimumSize(minimumSizeFor(QSize()));

    // Without tracking, Qt delivers moves only while a button is held, and the border cursor could
    // not follow a hovering pointer.
    for (QWidget *w : tracked)
        w->setMouseTracking(true);
    m_window->setMouseTracking(true);
    m_region = NONE;
    m_window->setCursor(Qt::ArrowCursor);
}

QSize WindowFrame::minimumSizeFor(const QSize &available)
{
    // One dimension above the limit is enough, while exactly 1920x1080 still gets the smaller
    // size. The invalid QSize() passed when there is no screen has -1 for both sides and gets the
    // smaller size too.
    if (available.width() > 1920 || available.height() > 1080)
        return QSize(1550, 850);
    return QSize(1280, 715);
}

int WindowFrame::hitTest(const QPoint &tl, const QPoint &br, const QPoint &p)
{
    const bool left = p.x() >= tl.x() && p.x() <= tl.x() + kBorderBand;
    const bool right = p.x() >= br.x() - kBorderBand && p.x() <= br.x();
    const bool top = p.y() >= tl.y() && p.y() <= tl.y() + kBorderBand;
    const bool bottom = p.y() >= br.y() - kBorderBand && p.y() <= br.y();
    // Corners come before plain edges, since a corner point satisfies two edge tests. For a window
    // spanning (100,100) to (1379,814), the point (102,104) gives LEFTTOP, while (1377,400) gives
    // only RIGHT.
    if (left && top)
        return LEFTTOP;
    if (right && bottom)
        return RIGHTBOTTOM;
    if (left && bottom)
        return LEFTBOTTOM;
    if (right && top)
        return RIGHTTOP;
    if (left)
        return LEFT;
    if (right)
        return RIGHT;
    if (top)
        return UP;
    if (bottom)
        return DOWN;
    return NONE;
}

Qt::CursorShape WindowFrame::cursorForRegion(int region)
{
    switch (region) {
    case LEFTTOP:
    case RIGHTBOTTOM: return Qt::SizeFDiagCursor;
    case LEFTBOTTOM:
    case RIGHTTOP: return Qt::SizeBDiagCursor;
    case LEFT:
    case RIGHT: return Qt::SizeHorCursor;
    case UP:
    case DOWN: return Qt::SizeVerCursor;
    default: return Qt::ArrowCursor;
    }
}

QRect WindowFrame::globalRect() const
{
    // QRect's bottomRight is the last pixel inside, so a width of 1280 starting at 100 ends at
    // 1379, matching the inclusive comparisons in hitTest.
    const QRect r = m_window->rect();
    return QRect(m_window->mapToGlobal(r.topLeft()), m_window->mapToGlobal(r.bottomRight()));
}

void WindowFrame::setCursorShape(Qt::CursorShape shape)
{
    if (m_window->cursor().shape() != shape)
        m_window->setCursor(shape);
}

void WindowFrame::updateResizeRegion(int globalX, int globalY)
{
    // The cursor of a resize in progress has to stay, even if the pointer leaves the band.
    if (m_mousePressed)
        return;
    const QRect r = globalRect();
    setCursorShape(cursorForRegion(hitTest(r.topLeft(), r.bottomRight(), QPoint(globalX, globalY))));
}

void WindowFrame::pickResizeRegion(const QPoint &globalPos)
{
    const QRect r = globalRect();
    m_region = hitTest(r.topLeft(), r.bottomRight(), globalPos);
    setCursorShape(cursorForRegion(m_region));
}

void WindowFrame::showArrow()
{
    m_window->setCursor(Qt::ArrowCursor);
}

bool WindowFrame::mousePress(QMouseEvent *event)
{
    m_titleDrag = false;
    if (event->button() == Qt::RightButton)
        return true;
    if (event->button() != Qt::LeftButton)
        return false;

    m_mousePressed = true;
    // Mapped into window coordinates because it is compared with event->pos(), which is relative
    // to the window.
    const QRect titleRow(m_titleRow->mapTo(m_window, QPoint(0, 0)), m_titleRow->size());
    const bool movable = !m_window->isMaximized() && !m_window->isFullScreen();
    QWindow *handle = m_window->windowHandle();
    if (titleRow.contains(event->pos())) {
        // Keeps the grabbed point under the pointer: a press at (500,300) on a frame at (400,280)
        // stores (100,20), so a move to (510,305) puts the frame at (410,285).
        m_dragOffset = event->globalPos() - m_window->frameGeometry().topLeft();
        event->accept();
        m_titleDrag = true;
        // Where the window system moves windows itself (X11 window
        // managers, Wayland), hand the drag over to it; it keeps the
        // release, so the drag ends here.
        if (movable && handle && handle->startSystemMove()) {
            m_mousePressed = false;
            m_titleDrag = false;
        }
    } else if (m_region != NONE && movable && handle && handle->startSystemResize(edgesOf(m_region))) {
        // The window system now owns the resize. If the press stayed recorded, later moves would
        // go on resizing by hand and updateResizeRegion would stay blocked.
        m_mousePressed = false;
        m_region = NONE;
    }
    return true;
}

void WindowFrame::mouseMove(QMouseEvent *event)
{
    const QPoint p = event->globalPos();
    const bool maximized = m_window->isMaximized() || m_window->isFullScreen();
    if (!m_mousePressed) {
        pickResizeRegion(p);
        return;
    }
    // A title drag never falls through to the resize code, and a maximised or full-screen window
    // keeps its geometry.
    if (m_titleDrag || maximized) {
        if (m_titleDrag && !maximized) {
            m_window->move(p - m_dragOffset);
            event->accept();
        }
        return;
    }

    const QRect current = globalRect();
    const QPoint tl = current.topLeft();
    const QPoint br = current.bottomRight();
    QRect r(tl, br);
    // The right edge stays fixed and the left one follows only while the distance exceeds the
    // minimum width. With the right edge at 1400 and a minimum of 1280, x = 119 is accepted and x
    // = 120 is not. Without this check, Qt would enforce the minimum by widening to the right, and
    // the window would slide along with the pointer.
    const auto moveLeft = [&] {
        if (br.x() - p.x() > m_window->minimumWidth())
            r.setLeft(p.x());
    };
    const auto moveTop = [&] {
        if (br.y() - p.y() > m_window->minimumHeight())
            r.setTop(p.y());
    };
    switch (m_region) {
    case UP: moveTop(); break;
    // The top edge stays put here, so no check is needed: setGeometry raises too small a height to
    // the minimum without moving the window.
    case DOWN: r.setHeight(p.y() - tl.y()); break;
    case LEFT: moveLeft(); break;
    case RIGHT: r.setWidth(p.x() - tl.x()); break;
    case LEFTTOP:
        moveLeft();
        moveTop();
        break;
    case LEFTBOTTOM:
        r.setHeight(p.y() - tl.y());
        moveLeft();
        break;
    case RIGHTBOTTOM:
        r.setWidth(p.x() - tl.x());
        r.setHeight(p.y() - tl.y());
        break;
    case RIGHTTOP:
        r.setWidth(p.x() - tl.x());
        moveTop();
        break;
    default: break;
    }
    m_window->setGeometry(r);
}

void WindowFrame::mouseRelease(QMouseEvent *event)
{
    // Letting go of another button must not end a left-button drag.
    if (event->button() != Qt::LeftButton)
        return;
    m_mousePressed = false;
    m_titleDrag = false;
    if (m_region == NONE)
        return;
    m_window->releaseMouse();
    m_window->setCursor(Qt::ArrowCursor);
    m_region = NONE;
}

void WindowFrame::toggleMaximized(QPushButton *button)
{
    // Read before the switch below, because both the pictures and the branch depend on the state
    // being left.
    const bool maximized = m_window->isMaximized() || m_window->isFullScreen();
    // The pictures show what the next click does.
    const QString stem = maximized ? QStringLiteral(":/images/mainpage/maxWindow")
                                   : QStringLiteral(":/images/mainpage/intoMaxWindow");
    button->setStyleSheet(windowButtonSheet(stem + QStringLiteral("Def.png"), stem + QStringLiteral("Sel.png")));
    if (maximized) {
        m_window->showNormal();
        m_window->setCursor(Qt::ArrowCursor);
    } else {
        m_window->showMaximized();
    }
}
