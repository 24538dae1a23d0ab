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

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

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

// SIGTERM ends the program as a normal quit does: the handler only writes a
// byte to this pipe, and the event loop reads it and quits.
int g_termPipe[2] = {-1, -1};

extern "C" void onTerminate(int)
{
    const char byte = 1;
    const ssize_t n = ::write(g_termPipe[1], &byte, 1);
    (void)n;
}

void catchTerminate()
{
    if (pipe2(g_termPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction sa{};
    sa.sa_handler = onTerminate;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
}

// Once the application exists: a SIGTERM (also one that came earlier) quits
// the event loop.
void quitOnTerminate()
{
    if (g_termPipe[0] < 0)
        return;
    auto *notifier = new QSocketNotifier(g_termPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char byte;
        while (::read(g_termPipe[0], &byte, 1) > 0) {
        }
        QCoreApplication::quit();
    });
}

} // namespace

int main(int argc, char *argv[])
{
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
    options.addDevices(*bus);

    HidBackend::install(bus);
    DeviceNotifier::installFactory(
        [bus](QObject *parent) { return new VirtualDeviceNotifier(bus, parent); });
    if (!options.recordFile.isEmpty())
        catchTerminate();

    VirtualControlWindow *window = nullptr;
    int restArgc = int(options.rest.size());
    options.rest.push_back(nullptr);
    // The demo never starts with the user's session.
    QarvixMainOptions mainOptions;
    mainOptions.registerAutoStart = false;
    const int code = qarvixMain(
        restArgc, options.rest.data(),
        [&window, bus] {
            quitOnTerminate();
            window = new VirtualControlWindow(bus);
            window->show();
        },
        mainOptions);

    if (!options.recordFile.isEmpty()) {
        QString error;
        if (!writeVirtualRecord(*bus, options.recordFile, &error)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(options.recordFile), qPrintable(error));
            return code == 0 ? 3 : code;
        }
    }
    return code;
}
