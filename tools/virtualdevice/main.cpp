// qarvix-virtual: the program itself, with virtual devices in place of the
// real ones. See README.md.

#include "devicenotifier.h"
#include "hidbackend.h"
#include "qarvixmain.h"
#include "virtualcontrolwindow.h"
#include "virtualdevicenotifier.h"
#include "virtualhidbus.h"
#include "virtualoptions.h"
#include "virtualrecordfile.h"

#include <cstdio>

namespace {

void usage()
{
    std::fputs("usage: qarvix-virtual [--keyboard [MODEL]] [--mouse [MODEL]] [--dongle [MODEL]]\n"
               "                      [--lcdkeyboard [MODEL]]\n"
               "                      [--scenario FILE.json] [--unplugged] [--record FILE]\n"
               "                      [program arguments]\n"
               "Without device options one keyboard and one mouse are attached.\n",
               stderr);
}

} // namespace

int main(int argc, char *argv[])
{
    // A help request is handled before a parse error, so a command line with both prints the usage
    // and returns 0. A parse error returns 2, before any bus or device exists.
    VirtualOptions options = VirtualOptions::parse(argc, argv);
    if (options.help) {
        usage();
        return 0;
    }
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(options.error));
        return 2;
    }
    // Lives until the process ends: transport threads use it to the last.
    auto *bus = new VirtualHidBus;
    // The devices join the bus before it is installed as the backend, so qarvixMain finds them
    // there from its start.
    options.addDevices(*bus);

    HidBackend::install(bus);
    DeviceNotifier::installFactory(
        [bus](QObject *parent) { return new VirtualDeviceNotifier(bus, parent); });

    VirtualControlWindow *window = nullptr;
    // The count is taken before the null pointer is appended, giving the usual argv layout: two
    // remaining arguments yield restArgc 2 and a third, null entry.
    int restArgc = int(options.rest.size());
    options.rest.push_back(nullptr);
    // The demo never starts with the user's session.
    QarvixMainOptions mainOptions;
    mainOptions.registerAutoStart = false;
    const int code = qarvixMain(
        restArgc, options.rest.data(),
        [&window, bus] {
            window = new VirtualControlWindow(bus);
            window->show();
        },
        mainOptions);

    // The record is written after the program has returned, so it covers the whole run. A failed
    // write turns code 0 into 3, but a program code such as 5 is kept.
    if (!options.recordFile.isEmpty()) {
        QString error;
        if (!writeVirtualRecord(*bus, options.recordFile, &error)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(options.recordFile), qPrintable(error));
            return code == 0 ? 3 : code;
        }
    }
    return code;
}
