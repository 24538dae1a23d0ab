#pragma once

// What the light engine tests share: key buttons and side segments that keep
// the colours painted on them, a 6 x 22 grid of such keys, and a virtual
// device opened by a running transport, as a device link opens one.

#include "effectrecord.h"
#include "lightdealmain.h"

#include "hidbackend.h"
#include "mainhidinterface.h"
#include "virtualhidbus.h"

#include <QColor>
#include <QStringList>
#include <QThread>

#include <memory>

namespace lightrig {


class FakeKey : public LightKeyButton
{
public:
    FakeKey(int row, int column)
        : m_row(row)
        , m_column(column)
    {
    }
    int getRow() const override { return m_row; }
    int getColumn() const override { return m_column; }
    void setLightColor(const QColor &color) override
    {
        m_color = color;
        ++sets;
    }
    QColor getLightColor() const override { return m_color; }

    int sets = 0;

private:
    int m_row;
    int m_column;
    QColor m_color;
};

class FakeSegment : public LightSideSegment
{
public:
    explicit FakeSegment(int valid = 1)
        : m_valid(valid)
    {
    }
    void setColor(const QColor &c) override
    {
        color = c;
        ++sets;
    }
    int getValidStatus() const override { return m_valid; }

    QColor color;
    int sets = 0;

private:
    int m_valid;
};

// A 6 x 22 grid of fake key buttons handed to an engine.
struct KeyGrid
{
    KeyGrid()
    {
        for (int r = 0; r < LightRows; ++r)
            for (int c = 0; c < LightColumns; ++c)
                keys[r][c] = std::make_unique<FakeKey>(r, c);
    }
    void attach(lightDealMain &engine)
    {
        FakeKey *view[LightRows][LightColumns];
        for (int r = 0; r < LightRows; ++r)
            for (int c = 0; c < LightColumns; ++c)
                view[r][c] = keys[r][c].get();
        engine.setKeyButtons(view);
    }
    FakeKey &at(int r, int c) { return *keys[r][c]; }

    std::unique_ptr<FakeKey> keys[LightRows][LightColumns];
};

// A virtual device on its own bus, opened by a transport that runs; a
// device type of 1 opens it as a mouse.
struct OpenDevice
{
    OpenDevice(const VirtualDeviceScenario &scenario, const QString &model, int deviceType = 0)
    {
        HidBackend::install(&bus);
        device = bus.addDevice(scenario);
        hid = std::make_unique<MainHidInterFace>(1, model);
        if (deviceType != 0)
            hid->setDeviceType(deviceType);
        ok = hid->openHid(device->vendorPath()) == 0;
        if (ok)
            hid->start(QThread::TimeCriticalPriority);
    }
    ~OpenDevice()
    {
        hid.reset();
        HidBackend::install(nullptr);
    }
    OpenDevice(const OpenDevice &) = delete;
    OpenDevice &operator=(const OpenDevice &) = delete;

    // The reports of one command the device received, with their times.
    QList<QByteArray> reportsOf(int cmd, QVector<qint64> *times = nullptr) const
    {
        QList<QByteArray> out;
        for (const VirtualRecord &r : device->recordsOf(cmd)) {
            out.append(r.report);
            if (times)
                times->append(r.timeNs);
        }
        return out;
    }

    VirtualHidBus bus;
    VirtualHidDevice *device = nullptr;
    std::unique_ptr<MainHidInterFace> hid;
    bool ok = false;
};

inline VirtualDeviceScenario keyboardScenario(const QString &model, const QStringList &interfaces)
{
    VirtualDeviceScenario scenario = VirtualDeviceScenario::keyboard(model);
    if (!interfaces.isEmpty())
        scenario.interfaces = interfaces;
    return scenario;
}

struct OpenKeyboard : OpenDevice
{
    explicit OpenKeyboard(const QString &model, const QStringList &interfaces = {})
        : OpenDevice(keyboardScenario(model, interfaces), model)
    {
    }
};

} // namespace lightrig
