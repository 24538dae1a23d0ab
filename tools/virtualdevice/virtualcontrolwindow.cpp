#include "virtualcontrolwindow.h"

#include "virtualhidbus.h"
#include "virtualinputreports.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTimer>

VirtualControlWindow::VirtualControlWindow(VirtualHidBus *bus, QWidget *parent)
    : QWidget(parent), m_bus(bus)
{
    setWindowTitle(QStringLiteral("Virtual devices"));
    auto *grid = new QGridLayout(this);
    int row = 0;
    for (VirtualHidDevice *d : m_bus->devices()) {
        const VirtualDeviceScenario s = d->scenario();
        auto *name = new QLabel(QStringLiteral("%1  %2:%3")
                                    .arg(s.model)
                                    .arg(s.vid, 4, 16, QLatin1Char('0'))
                                    .arg(s.pid, 4, 16, QLatin1Char('0')));
        name->setToolTip(d->paths().join(QLatin1Char('\n')));
        auto *plugged = new QCheckBox(QStringLiteral("Plugged in"));
        plugged->setChecked(d->isPlugged());
        connect(plugged, &QCheckBox::toggled, this, [this, d](bool on) {
            if (on)
                m_bus->plug(d);
            else
                m_bus->unplug(d);
        });
        auto *replug = new QPushButton(QStringLiteral("Replug"));
        connect(replug, &QPushButton::clicked, this, [this, d, plugged] {
            m_bus->replug(d);
            plugged->setChecked(true);
        });
        auto *status = new QPushButton(QStringLiteral("Send status"));
        connect(status, &QPushButton::clicked, this, [d] {
            const VirtualDeviceScenario sc = d->scenario();
            d->injectInput(virtualreports::status(0, sc.charging, sc.battery, sc.connectionMode,
                                                  sc.is24GValid));
        });
        auto *counts = new QLabel;
        counts->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_counts.append(counts);
        grid->addWidget(name, row, 0);
        grid->addWidget(plugged, row, 1);
        grid->addWidget(replug, row, 2);
        grid->addWidget(status, row, 3);
        grid->addWidget(counts, row + 1, 0, 1, 4);
        row += 2;
    }
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &VirtualControlWindow::refresh);
    timer->start(500);
    refresh();
}

void VirtualControlWindow::refresh()
{
    const QList<VirtualHidDevice *> devices = m_bus->devices();
    for (int i = 0; i < devices.size() && i < m_counts.size(); ++i) {
        QMap<int, int> perCmd;
        for (const VirtualRecord &r : devices.at(i)->records())
            ++perCmd[r.cmd()];
        QStringList parts;
        for (auto it = perCmd.cbegin(); it != perCmd.cend(); ++it)
            parts.append(QStringLiteral("0x%1: %2").arg(it.key(), 2, 16, QLatin1Char('0')).arg(it.value()));
        m_counts.at(i)->setText(QStringLiteral("received  ")
                                + (parts.isEmpty() ? QStringLiteral("nothing") : parts.join(QStringLiteral("   "))));
    }
}
