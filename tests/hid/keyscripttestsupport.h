#pragma once

// Pieces shared by the key-function, macro and input-report tests: a link on
// the virtual device with a profile of its own, event scripts of injected
// reports with the reports the link must send back, a platform layer that
// records instead of acting, and the reports the device received written as
// short texts:
//   "K" + the 8 key bytes (0x04)      e.g. K0100040000000000
//   "C" + the 4 consumer bytes (0x06) e.g. C01000000
//   "M" + buttons, wheel (0x13)       e.g. M01ff

#include "ddevicekeyboardlink.h"
#include "hidtestsupport.h"
#include "keyfunctionplatform.h"
#include "xmlinterface.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace keyscript {

using namespace hidtest;

class FakePlatform : public KeyFunctionPlatform
{
public:
    QStringList opened;
    QStringList clipboard;
    bool ownWindowActive = false;

    bool openPath(const QString &path) override
    {
        opened.append(path);
        return true;
    }
    bool setClipboardText(const QString &text) override
    {
        clipboard.append(text);
        return true;
    }
    bool isOwnWindowActive() override { return ownWindowActive; }
};

inline QString textOf(const VirtualRecord &r)
{
    auto bytes = [&](int from, int count) {
        return r.report.mid(from, count).toHex();
    };
    switch (r.cmd()) {
    case HidReport::CmdSixKey:
        return QStringLiteral("K") + QString::fromLatin1(bytes(6, 8));
    case HidReport::CmdMultimedia:
        return QStringLiteral("C") + QString::fromLatin1(bytes(6, 4));
    case HidReport::CmdMouseKey:
        return QStringLiteral("M") + QString::fromLatin1(bytes(6, 1) + bytes(11, 1));
    default:
        return QStringLiteral("X%1").arg(r.cmd(), 2, 16, QLatin1Char('0'));
    }
}

// One assignment of the profile.
struct Item
{
    int keyCode;
    int operateType;
    QByteArray value;
    int mode = 0;
    int repeatNum = 0;
};

// A device on the virtual bus and a link to it reading profile 1 of a
// profile file of its own.
class LinkRig
{
public:
    BusScope scope;
    QTemporaryDir dir;
    QString profile;
    xmlInterface store;
    VirtualHidDevice *device = nullptr;
    std::unique_ptr<DDeviceKeyboardLink> link;

    LinkRig()
    {
        profile = dir.filePath(QStringLiteral("profile.xml"));
        store.createXmlFile(profile);
        store.addConfig(profile, "1", "Profile 1", "", "", 0);
    }

    // Puts the device on the bus and makes the (not yet open) link to it.
    void addDevice(VirtualDeviceScenario s)
    {
        s.serial = QStringLiteral("0123456789abcdef0123456789abcdef");
        device = scope.bus->addDevice(s);
        link.reset(new DDeviceKeyboardLink(1));
        link->setProfileStore(&store, profile.toLocal8Bit().constData());
    }

    // Opens the link as the device list does; type 0 keyboard, 1 mouse.
    void openLink(const char *hidName, int type)
    {
        link->openHidDevice(recordOf(device, hidName, type));
    }

    // Waits up to 5 s until opened() holds (the opening traffic is over),
    // then lets the last answers settle and forgets the records so far.
    bool settle(const std::function<bool()> &opened)
    {
        QElapsedTimer t;
        t.start();
        while (!opened() && t.elapsed() < 5000)
            QTest::qWait(2);
        if (!opened())
            return false;
        QTest::qWait(20);
        device->clearRecords();
        return true;
    }
};

// One injected report and the reports the device must receive for it, in
// order.
struct Step
{
    QByteArray input;
    QList<QByteArray> outputs;
};
using Script = QList<Step>;

// A key or button assignment of a script test's profile.
struct ScriptItem
{
    int keyCode;
    int operateType;
    QByteArray value;
};

inline QStringList hexList(const QList<QByteArray> &reports)
{
    QStringList out;
    for (const QByteArray &r : reports)
        out.append(QString::fromLatin1(r.toHex()));
    return out;
}

// A link that runs event scripts: it compares what the link sends back (the
// records of the relay commands) with what each injected report must give.
class ScriptRig : public LinkRig
{
public:
    QList<int> relayCmds;
    int relayed = 0; // relay records already compared

    explicit ScriptRig(const QList<int> &relayCommands, const QList<ScriptItem> &items)
        : relayCmds(relayCommands)
    {
        for (const ScriptItem &item : items)
            setItem(item);
    }

    void setItem(const ScriptItem &item)
    {
        const QByteArray code = QByteArray::number(item.keyCode);
        store.addCustomKeyInfo(profile, "1", code, code, QByteArray::number(item.operateType), "1", "1",
                               item.value);
    }

    QList<QByteArray> relays() const
    {
        QList<QByteArray> out;
        for (const VirtualRecord &r : device->records()) {
            if (relayCmds.contains(r.cmd()))
                out.append(r.report);
        }
        return out;
    }
    // Injects a report and waits until n more relay reports were received.
    QList<QByteArray> send(const QByteArray &input, int n)
    {
        device->injectInput(input);
        QElapsedTimer t;
        t.start();
        while (relays().size() < relayed + n && t.elapsed() < 3000)
            QTest::qWait(1);
        const QList<QByteArray> all = relays();
        const QList<QByteArray> got = all.mid(relayed);
        relayed = all.size();
        return got;
    }
    // Runs the script, then checks that nothing more arrives.
    void run(const Script &script)
    {
        int n = 0;
        for (const Step &step : script) {
            ++n;
            const QList<QByteArray> got = send(step.input, step.outputs.size());
            if (hexList(got) != hexList(step.outputs)) {
                qWarning() << "step" << n << "input" << step.input.left(14).toHex();
                QCOMPARE(hexList(got), hexList(step.outputs));
            }
        }
        QTest::qWait(40);
        QCOMPARE(hexList(relays().mid(relayed)), QStringList());
    }
};

// A keyboard on the virtual bus with a link and profile 1.
class KeyboardRig : public LinkRig
{
public:
    KeyboardRig()
    {
        addDevice(VirtualDeviceScenario::keyboard());
        link->setCurrentProfileIndex(1);
    }

    bool open()
    {
        openLink("BalmunRGB", 0);
        // The side-light list comes last of the opening exchange.
        return settle([this] { return link->isLightTypeListReceived(); });
    }

    void assign(const Item &item)
    {
        const QByteArray code = QByteArray::number(item.keyCode);
        store.removeCustomKeyInfo(profile, "1", code);
        store.addCustomKeyInfo(profile, "1", code, "x", QByteArray::number(item.operateType),
                               QByteArray::number(item.repeatNum), QByteArray::number(item.mode),
                               item.value);
    }
    void unassign(int keyCode) { store.removeCustomKeyInfo(profile, "1", QByteArray::number(keyCode)); }

    void addMacro(int index, const QList<MacroStepInfo> &steps)
    {
        const QByteArray i = QByteArray::number(index);
        store.removeBindMacro(profile, "1", QByteArray("Macro") + i);
        store.addBindMacro(profile, "1", steps, i, QByteArray("Macro") + i);
    }

    // The reports received since the last clear, as texts.
    QStringList received() const
    {
        QStringList out;
        for (const VirtualRecord &r : device->records()) {
            if (r.cmd() != HidReport::CmdHandshake && r.cmd() != HidReport::CmdFullKey)
                out.append(textOf(r));
        }
        return out;
    }

    // Injects a key state (0x04) and waits until the link has handled it.
    bool keys(int modifiers, std::initializer_list<int> usages = {})
    {
        QByteArray r = report({1, HidReport::CmdSixKey, 0, 0, 0, 8, modifiers, 0});
        int i = 8;
        for (int u : usages)
            r[i++] = char(u);
        return injectAndWait(r, HidReport::CmdSixKey);
    }
    // Injects a consumer state (0x06) and waits until the link has handled it.
    bool consumer(int group1, int group2 = 0, int group3 = 0)
    {
        return injectAndWait(report({1, HidReport::CmdMultimedia, 0, 0, 0, 4, group1, group2, group3, 0}),
                             HidReport::CmdMultimedia);
    }

    // Injects a report and waits until the link has handled it: a full-key
    // report (0x05) injected behind it comes back only after it, and nothing
    // else sends 0x05 (macro steps may send 0x04 at any time).
    bool injectAndWait(const QByteArray &r, int cmd)
    {
        Q_UNUSED(cmd)
        const int before = device->countOf(HidReport::CmdFullKey);
        device->injectInput(r);
        device->injectInput(report({1, HidReport::CmdFullKey, 0, 0, 0, 0x15}));
        return waitForCmd(device, HidReport::CmdFullKey, before + 1);
    }
};

inline MacroStepInfo step(int delay, const char *type, int keyCode, const char *explain)
{
    MacroStepInfo s;
    setFixedText(s.mark, "m");
    setFixedText(s.delay, QByteArray::number(delay).constData());
    setFixedText(s.type, type);
    setFixedText(s.keyCode, QByteArray::number(keyCode).constData());
    setFixedText(s.codeName, "k");
    setFixedText(s.operateExplain, explain);
    return s;
}

// Key down and up of one usage, each after delay ms.
inline QList<MacroStepInfo> tap(int usage, int delay)
{
    return {step(delay, "key", usage, "down"), step(delay, "key", usage, "up")};
}

} // namespace keyscript
