#pragma once

// Shared by the mouse light tests: fake LED buttons, records, and a virtual
// mouse opened by a transport that runs, as a device link does.

#include "lightrig.h"
#include "mouselightcore.h"
#include "xmlrecords.h"

#include "hidbackend.h"
#include "mainhidinterface.h"
#include "virtualhidbus.h"

#include <QColor>
#include <QList>

#include <memory>
#include <vector>

namespace mouselighttest {

const QString Model = QStringLiteral("MalvenRGB");

using FakeLed = lightrig::FakeSegment;

struct FakeLeds
{
    explicit FakeLeds(int n, int valid = 1)
    {
        for (int i = 0; i < n; ++i) {
            owned.push_back(std::make_unique<FakeLed>(valid));
            list.append(owned.back().get());
        }
    }
    std::vector<std::unique_ptr<FakeLed>> owned;
    QList<FakeLed *> list;
};

using lightrig::effectRecord;

inline QColor ledOf(const QByteArray &values, int led)
{
    if (values.size() < 3 * led + 3)
        return QColor(0, 0, 0);
    return QColor(uchar(values[3 * led]), uchar(values[3 * led + 1]), uchar(values[3 * led + 2]));
}

inline bool isLit(const QColor &c)
{
    return c.red() > 4 || c.green() > 4 || c.blue() > 4;
}

// A virtual mouse (answering on its "col06" interface) opened by a running
// transport of device type 1.
struct OpenMouse : lightrig::OpenDevice
{
    OpenMouse()
        : OpenDevice(VirtualDeviceScenario::mouse(), Model, 1)
    {
    }
};

} // namespace mouselighttest
