/*
 * Describes one virtual device, either from a preset or from JSON laid over a preset. A preset
 * starts from the struct's keyboard defaults and changes only what differs, and fromJson picks one
 * before it replaces single fields, so for most keys a missing or wrongly typed value leaves the
 * preset's. The two const methods work out the name text and the answering interface from the
 * fields at the time of the call, so they follow later changes of status or interfaces.
 */
#include "virtualdevicescenario.h"

#include <QJsonArray>

#include <type_traits>

// A receiver without its keyboard takes precedence over infoText: its text is built from the
// sections, with "Dongle" in the model's place. With the default fields the result is
// "NUC121,TA,K87,R1,BalmunRGB,V1.02".
QString VirtualDeviceScenario::informationText() const
{
    const bool alone = isReceiverAlone();
    if (!infoText.isEmpty() && !alone)
        return infoText;
    const QString shown = alone ? QStringLiteral("Dongle") : model;
    return QStringList{chipFamily, identity1, identity2, identity3, shown, firmwareVersion}.join(
        QLatin1Char(','));
}

// Two separate passes, so that a "col06" interface wins even when a "mi_02" stands before it: for
// "mi_02", "mi_01&col06" the result is 1, not 0.
int VirtualDeviceScenario::answeringInterface() const
{
    for (int i = 0; i < interfaces.size(); ++i) {
        if (interfaces.at(i).contains(QLatin1String("col06"), Qt::CaseInsensitive))
            return i;
    }
    for (int i = 0; i < interfaces.size(); ++i) {
        if (interfaces.at(i).contains(QLatin1String("mi_02"), Qt::CaseInsensitive))
            return i;
    }
    // An empty list gives -1, for which the device's path() leaves the interface part empty.
    return interfaces.size() - 1;
}

namespace {

// The defaults (a keyboard's) under the given model and ids.
VirtualDeviceScenario named(const QString &model, unsigned short vid, unsigned short pid)
{
    VirtualDeviceScenario s;
    s.model = model;
    s.vid = vid;
    s.pid = pid;
    return s;
}

// Anything but an array, a missing key included, keeps the fallback, while an empty array gives an
// empty list. That difference lets "downloadVerdicts": [] switch the verdicts off. An element that
// is no whole number becomes 0.
QList<int> intList(const QJsonValue &v, const QList<int> &fallback)
{
    if (!v.isArray())
        return fallback;
    QList<int> out;
    for (const QJsonValue &x : v.toArray())
        out.append(x.toInt());
    return out;
}

// A command number as JSON gives it: "0x15", "21" or 21; -1 when none.
int commandOf(const QJsonValue &v)
{
    if (v.isDouble())
        return v.toInt();
    bool ok = false;
    // Base 0 lets the prefix choose the base: "0x15" and "21" both give 21, but "010" is read as
    // octal and gives 8.
    const int cmd = v.toString().trimmed().toInt(&ok, 0);
    return ok ? cmd : -1;
}

// {"0x19": 3}: a number per command (a delay, an answer's or a write's
// place).
QMap<int, int> numbersPerCommand(const QJsonObject &counts)
{
    QMap<int, int> out;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        // Keys that are no command number and values that are no number are skipped. When two keys
        // name the same command, such as "0x19" and "25", the one visited later replaces the
        // other.
        const int cmd = commandOf(it.key());
        if (cmd >= 0 && it.value().isDouble())
            out.insert(cmd, it.value().toInt());
    }
    return out;
}

// Text is read as hex, with or without "0x": "0416" and "0x0416" both give 0x0416. A JSON number
// is taken at its plain value, so 416 without quotes means decimal 416. Text that is not hex, or a
// missing key, keeps the fallback.
unsigned short hexId(const QJsonValue &v, unsigned short fallback)
{
    if (v.isDouble())
        return static_cast<unsigned short>(v.toInt());
    bool ok = false;
    const uint id = v.toString().toUInt(&ok, 16);
    return ok ? static_cast<unsigned short>(id) : fallback;
}

} // namespace

VirtualDeviceScenario VirtualDeviceScenario::keyboard(const QString &model, unsigned short vid,
                                                      unsigned short pid)
{
    return named(model, vid, pid);
}

VirtualDeviceScenario VirtualDeviceScenario::mouse(const QString &model, unsigned short vid,
                                                   unsigned short pid)
{
    VirtualDeviceScenario s = named(model, vid, pid);
    s.kind = Mouse;
    s.chipFamily = QStringLiteral("SN4B");
    s.identity2 = QStringLiteral("M01");
    s.product = QStringLiteral("Gaming Mouse");
    s.downloadVerdicts.clear(); // no on-board download to judge
    // The "col06" suffix makes the last entry the one answeringInterface() finds. Both "mi_01"
    // entries are listed with interface number 1, since enumerate() reads the number after "mi_".
    s.interfaces = QStringList{QStringLiteral("mi_00"), QStringLiteral("mi_01&col01"),
                               QStringLiteral("mi_01&col06")};
    return s;
}

VirtualDeviceScenario VirtualDeviceScenario::lcdKeyboard(const QString &model, unsigned short vid,
                                                         unsigned short pid)
{
    VirtualDeviceScenario s = named(model, vid, pid);
    s.chipFamily = QStringLiteral("M252");
    s.identity2 = QStringLiteral("K75");
    // Brightness 2, colour 255, 49, 53, speed 2, 160 x 96, 5 and 5 levels,
    // default colour 255, 49, 53.
    s.lcdConfig = protocol::LcdConfig::fromPayload(QByteArray::fromHex("02ff31350200a000600505ff3135"));
    return s;
}

VirtualDeviceScenario VirtualDeviceScenario::dongle(const QString &model, unsigned short vid,
                                                    unsigned short pid)
{
    VirtualDeviceScenario s = named(model, vid, pid);
    s.kind = Receiver;
    s.chipFamily = QStringLiteral("9080");
    s.product = QStringLiteral("Dongle");
    // Connection 1 with is24GValid 0 is a receiver that has its keyboard behind it. With
    // is24GValid 1, isReceiverAlone() would hold and the model would give way to "Dongle" in the
    // information text.
    s.connectionMode = 1;
    s.is24GValid = 0;
    return s;
}

VirtualDeviceScenario VirtualDeviceScenario::fromJson(const QJsonObject &o)
{
    // The preset has to come first, because the values it sets are the fallbacks of the reads
    // below. Unknown preset names give the keyboard. The kind is settled here too, as no JSON key
    // sets it.
    const QString preset = o.value(QStringLiteral("preset")).toString(QStringLiteral("keyboard"));
    VirtualDeviceScenario s = preset == QLatin1String("mouse")    ? mouse()
                              : preset == QLatin1String("dongle") ? dongle()
                              : preset == QLatin1String("lcdkeyboard") ? lcdKeyboard()
                                                                  : keyboard();
    // An empty text counts as a value and replaces the field: "dateText": "" makes the device send
    // no build date.
    auto str = [&o](const char *key, QString &field) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isString())
            field = v.toString();
    };
    // A number with a fraction passes the type check, but toInt() turns it into 0.
    auto num = [&o](const char *key, int &field) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isDouble())
            field = v.toInt();
    };
    // A layout given as hex text of its payload.
    auto payload = [&o](const char *key, auto &field) {
        // decltype of the reference parameter is a reference type. std::decay_t strips that, so
        // fromPayload of the field's own layout is called, be it a light or a screen
        // configuration.
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isString())
            field = std::decay_t<decltype(field)>::fromPayload(QByteArray::fromHex(v.toString().toLatin1()));
    };
    str("model", s.model);
    num("enterBootloaderAnswer", s.enterBootloaderAnswer);
    s.bootloaderVid = hexId(o.value(QStringLiteral("bootloaderVid")), s.bootloaderVid);
    s.bootloaderPid = hexId(o.value(QStringLiteral("bootloaderPid")), s.bootloaderPid);
    num("bootloaderDelayMs", s.bootloaderDelayMs);
    s.bootloaderStatuses = intList(o.value(QStringLiteral("bootloaderStatuses")), s.bootloaderStatuses);
    num("bootloaderLeaveAt", s.bootloaderLeaveAt);
    num("bootloaderHoldFrom", s.bootloaderHoldFrom);
    s.wipeSerialOnUpgrade = o.value(QStringLiteral("wipeSerialOnUpgrade")).toBool(s.wipeSerialOnUpgrade);
    s.backAfterUpgrade = o.value(QStringLiteral("backAfterUpgrade")).toBool(s.backAfterUpgrade);
    s.newPathsAfterUpgrade = o.value(QStringLiteral("newPathsAfterUpgrade")).toBool(s.newPathsAfterUpgrade);
    num("dropAfterUpgradeMs", s.dropAfterUpgradeMs);
    s.keyboardAwayAfterUpgrade =
        o.value(QStringLiteral("keyboardAwayAfterUpgrade")).toBool(s.keyboardAwayAfterUpgrade);
    s.vid = hexId(o.value(QStringLiteral("vid")), s.vid);
    s.pid = hexId(o.value(QStringLiteral("pid")), s.pid);
    str("serial", s.serial);
    str("chipFamily", s.chipFamily);
    str("identity1", s.identity1);
    str("identity2", s.identity2);
    str("identity3", s.identity3);
    str("firmwareVersion", s.firmwareVersion);
    str("infoText", s.infoText);
    str("dateText", s.dateText);
    str("manufacturer", s.manufacturer);
    str("product", s.product);
    s.effects = intList(o.value(QStringLiteral("effects")), s.effects);
    s.sideEffects = intList(o.value(QStringLiteral("sideEffects")), s.sideEffects);
    s.mouseAroundEffects = intList(o.value(QStringLiteral("mouseAroundEffects")), s.mouseAroundEffects);
    s.mouseScrollEffects = intList(o.value(QStringLiteral("mouseScrollEffects")), s.mouseScrollEffects);
    s.mouseLogoEffects = intList(o.value(QStringLiteral("mouseLogoEffects")), s.mouseLogoEffects);
    num("speedMax", s.speedMax);
    num("brightnessMax", s.brightnessMax);
    num("sideSpeedMax", s.sideSpeedMax);
    num("sideBrightnessMax", s.sideBrightnessMax);
    num("mouseSpeedMax", s.mouseSpeedMax);
    num("mouseBrightnessMax", s.mouseBrightnessMax);
    payload("keyboardLight", s.keyboardLight);
    payload("sideLight", s.sideLight);
    payload("lcdConfig", s.lcdConfig);
    str("lcdInfoText", s.lcdInfoText);
    str("lcdDateText", s.lcdDateText);
    num("lcdInfoStatus", s.lcdInfoStatus);
    num("lcdImageAck", s.lcdImageAck);
    num("lcdFirmwareAck", s.lcdFirmwareAck);
    num("lcdUpgradeStartStatus", s.lcdUpgradeStartStatus);
    num("lcdFailWriteAt", s.lcdFailWriteAt);
    num("lcdSilentHeader", s.lcdSilentHeader);
    num("lcdUnplugAt", s.lcdUnplugAt);
    // Unlike the flags above, a key that is present but not a boolean gives false here instead of
    // keeping the preset's value.
    if (o.contains(QStringLiteral("lightReportOnConnect")))
        s.lightReportOnConnect = o.value(QStringLiteral("lightReportOnConnect")).toBool();
    num("charging", s.charging);
    num("battery", s.battery);
    num("connectionMode", s.connectionMode);
    num("is24GValid", s.is24GValid);
    num("keyFilter", s.keyFilter);
    num("sleepAck", s.sleepAck);
    num("sleepAckDelayMs", s.sleepAckDelayMs);
    num("lightSleepSeconds", s.lightSleepSeconds);
    num("keyboardSleepSeconds", s.keyboardSleepSeconds);
    num("prohibitSleep", s.prohibitSleep);
    // These three maps are replaced as a whole and not merged: without the key the map ends up
    // empty.
    s.answerDelays = numbersPerCommand(o.value(QStringLiteral("answerDelays")).toObject());
    s.droppedAnswers = numbersPerCommand(o.value(QStringLiteral("droppedAnswers")).toObject());
    s.lostWrites = numbersPerCommand(o.value(QStringLiteral("lostWrites")).toObject());
    s.downloadVerdicts = intList(o.value(QStringLiteral("downloadVerdicts")), s.downloadVerdicts);
    // The commands are added to those the preset already silences. Numbers and texts may be mixed;
    // "0x02" and 2 are the same command and are stored once.
    for (const QJsonValue &v : o.value(QStringLiteral("silent")).toArray()) {
        const int cmd = commandOf(v);
        if (cmd >= 0 && !s.silent.contains(cmd))
            s.silent.append(cmd);
    }
    const QJsonValue ifs = o.value(QStringLiteral("interfaces"));
    // An array replaces the whole list. An empty one leaves a device that enumerate() gives no
    // entry for and that cannot be opened by an interface path.
    if (ifs.isArray()) {
        s.interfaces.clear();
        for (const QJsonValue &x : ifs.toArray())
            s.interfaces.append(x.toString());
    }
    return s;
}
