// qarvix-virtual: the program itself, with virtual devices in place of the
// real ones. See README.md.

#include "devicenotifier.h"
#include "hidbackend.h"
#include "qarvixmain.h"
#include "virtualcontrolwindow.h"
#include "virtualdevicenotifier.h"
#include "virtualhidbus.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

void usage()
{
    std::fputs("usage: qarvix-virtual [--keyboard [MODEL]] [--mouse [MODEL]] [--dongle [MODEL]]\n"
               "                      [--scenario FILE.json] [--unplugged] [program arguments]\n"
               "Without device options one keyboard and one mouse are attached.\n",
               stderr);
}

bool isOption(const char *arg)
{
    return arg && arg[0] == '-' && arg[1] == '-';
}

} // namespace

int main(int argc, char *argv[])
{
    // Lives until the process ends: transport threads use it to the last.
    auto *bus = new VirtualHidBus;
    std::vector<char *> rest{argv[0]};
    QList<VirtualDeviceScenario> scenarios;
    bool plugged = true;

    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        const bool hasValue = i + 1 < argc && !isOption(argv[i + 1]);
        if (!strcmp(a, "--keyboard") || !strcmp(a, "--mouse") || !strcmp(a, "--dongle")) {
            const QString model = hasValue ? QString::fromLocal8Bit(argv[++i]) : QString();
            VirtualDeviceScenario s = !strcmp(a, "--mouse")    ? VirtualDeviceScenario::mouse()
                                      : !strcmp(a, "--dongle") ? VirtualDeviceScenario::dongle()
                                                               : VirtualDeviceScenario::keyboard();
            if (!model.isEmpty())
                s.model = model;
            scenarios.append(s);
        } else if (!strcmp(a, "--scenario") && hasValue) {
            QFile f(QString::fromLocal8Bit(argv[++i]));
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", argv[i]);
                return 2;
            }
            const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
            const QJsonArray list = doc.isArray() ? doc.array() : QJsonArray{doc.object()};
            for (const QJsonValue &v : list)
                scenarios.append(VirtualDeviceScenario::fromJson(v.toObject()));
        } else if (!strcmp(a, "--unplugged")) {
            plugged = false;
        } else if (!strcmp(a, "--help")) {
            usage();
            return 0;
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (scenarios.isEmpty())
        scenarios = {VirtualDeviceScenario::keyboard(), VirtualDeviceScenario::mouse()};
    int serial = 1;
    for (VirtualDeviceScenario s : scenarios) {
        if (s.serial.isEmpty())
            s.serial = QStringLiteral("%1").arg(serial, 32, 10, QLatin1Char('0'));
        ++serial;
        bus->addDevice(s, plugged);
    }

    HidBackend::install(bus);
    DeviceNotifier::installFactory(
        [bus](QObject *parent) { return new VirtualDeviceNotifier(bus, parent); });

    VirtualControlWindow *window = nullptr;
    int restArgc = int(rest.size());
    rest.push_back(nullptr);
    // The demo never starts with the user's session.
    QarvixMainOptions options;
    options.registerAutoStart = false;
    return qarvixMain(
        restArgc, rest.data(),
        [&window, bus] {
            window = new VirtualControlWindow(bus);
            window->show();
        },
        options);
}
