#pragma once

// A small window beside the program: one row per virtual device, to plug,
// unplug and replug it, send it a status report, and see what it received.

#include <QWidget>

class QLabel;
class VirtualHidBus;

class VirtualControlWindow : public QWidget
{
    Q_OBJECT
public:
    explicit VirtualControlWindow(VirtualHidBus *bus, QWidget *parent = nullptr);

private:
    void refresh();

    VirtualHidBus *m_bus;
    QList<QLabel *> m_counts;
};
