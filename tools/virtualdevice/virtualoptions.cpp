/*
 * Splits a command line into options that describe virtual devices and arguments left for the
 * program, then attaches those devices to a bus. parse() gathers scenarios in argument order and
 * returns early with error set when a scenario file can't be opened, so error has to be looked at
 * before the other fields are used. addDevices() works on copies of the scenarios and returns the
 * devices in the same order.
 */
#include "virtualoptions.h"

#include "virtualhidbus.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstring>

namespace {

bool isOption(const char *arg)
{
    return arg && arg[0] == '-' && arg[1] == '-';
}

} // namespace

VirtualOptions VirtualOptions::parse(int argc, char *argv[])
{
    VirtualOptions o;
    o.rest.push_back(argc > 0 ? argv[0] : nullptr);
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        // The next argument is a value only if it doesn't begin with two dashes, so "--mouse
        // --unplugged" keeps the default model instead of swallowing the option.
        const bool hasValue = i + 1 < argc && !isOption(argv[i + 1]);
        if (!strcmp(a, "--keyboard") || !strcmp(a, "--mouse") || !strcmp(a, "--dongle")
            || !strcmp(a, "--lcdkeyboard")) {
            const QString model = hasValue ? QString::fromLocal8Bit(argv[++i]) : QString();
            VirtualDeviceScenario s = !strcmp(a, "--mouse")         ? VirtualDeviceScenario::mouse()
                                      : !strcmp(a, "--dongle")      ? VirtualDeviceScenario::dongle()
                                      : !strcmp(a, "--lcdkeyboard") ? VirtualDeviceScenario::lcdKeyboard()
                                                                    : VirtualDeviceScenario::keyboard();
            if (!model.isEmpty())
                s.model = model;
            o.scenarios.append(s);
        } else if (!strcmp(a, "--scenario") && hasValue) {
            QFile f(QString::fromLocal8Bit(argv[++i]));
            if (!f.open(QIODevice::ReadOnly)) {
                o.error = QStringLiteral("cannot read %1").arg(f.fileName());
                return o;
            }
            const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
            // A lone object is wrapped in an array so that both file shapes go through the same
            // loop.
            const QJsonArray list = doc.isArray() ? doc.array() : QJsonArray{doc.object()};
            for (const QJsonValue &v : list)
                o.scenarios.append(VirtualDeviceScenario::fromJson(v.toObject()));
        } else if (!strcmp(a, "--record") && hasValue) {
            o.recordFile = QString::fromLocal8Bit(argv[++i]);
        } else if (!strcmp(a, "--unplugged")) {
            o.plugged = false;
        } else if (!strcmp(a, "--help")) {
            o.help = true;
        } else {
            // Unknown arguments land here, and so do --scenario and --record without a value. The
            // pointers are argv's own, so argv must outlive rest.
            o.rest.push_back(argv[i]);
        }
    }
    if (o.scenarios.isEmpty())
        o.scenarios = {VirtualDeviceScenario::keyboard(), VirtualDeviceScenario::mouse()};
    return o;
}

QList<VirtualHidDevice *> VirtualOptions::addDevices(VirtualHidBus &bus) const
{
    QList<VirtualHidDevice *> out;
    int serial = 1;
    for (VirtualDeviceScenario s : scenarios) {
        // The number counts devices, not missing serials: if the first device brings its own
        // serial, the second still gets 31 zeros and a 2.
        if (s.serial.isEmpty())
            s.serial = QStringLiteral("%1").arg(serial, 32, 10, QLatin1Char('0'));
        // The program's keyboards report their light when talked to.
        if (s.kind == VirtualDeviceScenario::Keyboard)
            s.lightReportOnConnect = true;
        ++serial;
        out.append(bus.addDevice(s, plugged));
    }
    return out;
}
