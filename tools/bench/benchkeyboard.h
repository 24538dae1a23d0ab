#pragma once

// A virtual keyboard on a device page for the benchmarks: the model listed
// as supported, the page shown, the device loaded.

#include "benchdevices.h"
#include "benchstats.h"

#include "ddatamanager.h"
#include "ddevicepage.h"
#include "hidstructinfo.h"
#include "mainhidinterface.h"
#include "virtualhidbus.h"
#include "xmlinterface.h"

namespace benchkeyboard {

// The keyboard scenario of a model with serial number 1.
inline VirtualDeviceScenario scenario(const QString &model)
{
    VirtualDeviceScenario s = VirtualDeviceScenario::keyboard(model);
    s.serial = QStringLiteral("%1").arg(1, 32, 10, QLatin1Char('0'));
    benchdevices::registerSupported(s, "keyboard", 0);
    return s;
}

// Shows the page on the store, plugs the keyboard in and waits until the
// page has loaded it; the device, or null when the page did not load it
// within 10 s.
inline VirtualHidDevice *load(DDevicePage &page, xmlInterface &store, VirtualHidBus &bus, const VirtualDeviceScenario &s)
{
    page.setMacroStore("", &store);
    page.setQuestionAsker([](QWidget *, const QString &, const QString &) { return true; });
    page.resize(1400, 900);
    page.show();
    VirtualHidDevice *kb = bus.addDevice(s);
    page.updateHidDeviceList({benchdevices::recordOf(kb, s.model, 0)});
    if (!benchstats::waitFor(
            [&] { return page.getCurrentHidInterface() && page.getCurrentHidInterface()->isLoopRunning(); }, 10000))
        return nullptr;
    benchstats::runEventLoop(300);
    return kb;
}

} // namespace benchkeyboard
