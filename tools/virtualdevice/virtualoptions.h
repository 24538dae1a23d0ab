#pragma once

// The command line of qarvix-virtual: which virtual devices to attach, and
// what goes on to the program.

#include "virtualdevicescenario.h"

#include <QList>
#include <QString>

#include <vector>

class VirtualHidBus;
class VirtualHidDevice;

struct VirtualOptions
{
    QList<VirtualDeviceScenario> scenarios; // in the order given
    bool plugged = true; // false with --unplugged
    QString recordFile; // --record FILE
    bool help = false;
    QString error; // a scenario file that could not be read
    std::vector<char *> rest; // argv[0] and the program's own arguments

    // Reads argv; without device options one keyboard and one mouse.
    static VirtualOptions parse(int argc, char *argv[]);
    // Adds the devices to the bus in order; a device without serial gets
    // its running number (from 1) as a 32-digit serial.
    QList<VirtualHidDevice *> addDevices(VirtualHidBus &bus) const;
};
