#pragma once

#include <QWidget>

// The main window. For now: the window that the application object creates,
// shows and brings to the front.
class DMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DMainWidget(QWidget *parent = nullptr);

    // Sets the resize cursor for the window border under the pointer
    // (global coordinates); the frameless frame uses it.
    void updateResizeRegion(int globalX, int globalY);
};
