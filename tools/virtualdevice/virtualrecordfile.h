#pragma once

// What the virtual devices went through, as qarvix-virtual --record writes
// it when the program ends: a JSON array, one object per device (see
// README.md).

#include <QJsonArray>
#include <QString>

class VirtualHidBus;

QJsonArray virtualDeviceSummary(const VirtualHidBus &bus);
// Writes the summary to file (replaced whole, or left as it was on failure).
bool writeVirtualRecord(const VirtualHidBus &bus, const QString &file, QString *error = nullptr);
