#pragma once

// A virtual LCD keyboard, its link and the LCD window wired as the main
// window wires it, for the LCD window's tests.

#include "ddevicekeyboardlink.h"
#include "dlcdscreenabout.h"
#include "hidtestsupport.h"
#include "protocol/lcd.h"

#include <QPointer>

#include <memory>

namespace hidtest {

inline protocol::LcdConfig config(int width, int height, int brightness = 1, int speed = 3)
{
    protocol::LcdConfig c = VirtualDeviceScenario::lcdKeyboard().lcdConfig;
    c.width = width;
    c.height = height;
    c.brightness = brightness;
    c.speed = speed;
    return c;
}

// A virtual LCD keyboard, its link, and a window wired as the main window
// wires it (replies relayed, the configuration asked for at start).
struct Rig
{
    BusScope scope;
    VirtualHidDevice *device = nullptr;
    std::unique_ptr<DDeviceKeyboardLink> link;
    QPointer<DLcdScreenAbout> window;

    explicit Rig(const VirtualDeviceScenario &scenario = VirtualDeviceScenario::lcdKeyboard())
    {
        VirtualDeviceScenario s = scenario;
        s.serial = QStringLiteral("0123456789abcdef0123456789abcdef");
        device = scope.bus->addDevice(s);
        link.reset(new DDeviceKeyboardLink(1));
        link->openHidDevice(recordOf(device, "BudrovBTRGB", 0));
    }
    ~Rig()
    {
        delete window;
        link.reset();
    }
    // The window's replies come within the common bound; a test of a reply
    // wait that runs out passes a short one.
    DLcdScreenAbout *open(int replyWaitMs = testsupport::kDefaultWaitMs)
    {
        window = new DLcdScreenAbout;
        window->setReplyWaitMs(replyWaitMs);
        QObject::connect(link.get(), &DDeviceKeyboardLink::sigRecvedLcdScreenBack_Response01, window,
                         &DLcdScreenAbout::recvedLcdScreenBackResponse);
        DDeviceKeyboardLink *l = link.get();
        QObject::connect(window, &DLcdScreenAbout::sigInitUiIsOver_LCD, l, [l] { l->inquireLcdConfig(); });
        window->setHidInterface(link->getHidInterface());
        window->show();
        return window;
    }
    // The start-up has asked for the build date and is done.
    bool started()
    {
        return waitForCmd(device, HidReport::CmdLcdProductInfo, 2)
               && testsupport::waitUntil([this] { return window && !window->isWaiting(); });
    }
    QList<protocol::LcdSetting> settings() const
    {
        QList<protocol::LcdSetting> out;
        for (const VirtualRecord &r : device->recordsOf(HidReport::CmdLcdTransfer20))
            out << protocol::LcdSetting::decode(reinterpret_cast<const unsigned char *>(r.report.constData()));
        return out;
    }
    template<class T> T *child(const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
};


} // namespace hidtest
