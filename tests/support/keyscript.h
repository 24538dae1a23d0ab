#pragma once

// The rig of the key-function, macro and input-report tests: a link on the
// virtual device with a profile of its own, which plays event scripts
// (eventscript.h) and single reports and keeps what the device received,
// and a platform layer that records instead of acting.

#include "ddevicekeyboardlink.h"
#include "eventscript.h"
#include "hidtestsupport.h"
#include "keyfunctionplatform.h"
#include "waiting.h"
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

// A light engine and key buttons, shaped like the real ones as the link
// sees them.
class FakeLightEngine : public QObject
{
public:
    QList<QPair<int, int>> calls; // row, column of each key-press effect
    void triggerKeyPressEffect(int row, int column) { calls.append({row, column}); }
};

struct FakeButton
{
    int row;
    int column;
    int getRow() const { return row; }
    int getColumn() const { return column; }
};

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
// profile file of its own. What the device receives is compared as the
// records of comparedCmds, or of every command but the handshake and the
// full-key report (which keys() uses to know that an input was handled)
// when comparedCmds is empty.
class LinkRig
{
public:
    BusScope scope;
    QTemporaryDir dir;
    QString profile;
    xmlInterface store;
    VirtualHidDevice *device = nullptr;
    std::unique_ptr<DDeviceKeyboardLink> link;
    QList<int> comparedCmds;
    int compared = 0; // records already compared by send() and run()

    explicit LinkRig(const QList<Item> &items = {}, const QList<int> &compared = {})
        : comparedCmds(compared)
    {
        profile = dir.filePath(QStringLiteral("profile.xml"));
        store.createXmlFile(profile);
        store.addConfig(profile, "1", "Profile 1", "", "", 0);
        for (const Item &item : items)
            assign(item);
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
    void openLink(const char *hidName, int type) { link->openHidDevice(recordOf(device, hidName, type)); }

    // Waits up to 5 s until opened() holds (the opening traffic is over),
    // then lets the last answers settle and forgets the records so far.
    bool settle(const std::function<bool()> &opened)
    {
        if (!testsupport::waitUntil(opened))
            return false;
        QTest::qWait(20);
        device->clearRecords();
        compared = 0;
        return true;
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

    // The compared reports the device received since the opening.
    QList<QByteArray> records() const
    {
        QList<QByteArray> out;
        for (const VirtualRecord &r : device->records()) {
            const bool wanted = comparedCmds.isEmpty()
                                    ? r.cmd() != HidReport::CmdHandshake && r.cmd() != HidReport::CmdFullKey
                                    : comparedCmds.contains(r.cmd());
            if (wanted)
                out.append(r.report);
        }
        return out;
    }
    // The same as texts.
    QStringList received() const { return textsOf(records()); }

    // Injects a report and waits until n more compared reports arrived;
    // returns them.
    QList<QByteArray> send(const QByteArray &input, int n)
    {
        device->injectInput(input);
        testsupport::waitUntil([&] { return records().size() >= compared + n; });
        const QList<QByteArray> all = records();
        const QList<QByteArray> got = all.mid(compared);
        compared = all.size();
        return got;
    }

    // Runs the script step by step, then checks that nothing more arrives.
    void run(const Script &script)
    {
        int n = 0;
        for (const Step &step : script) {
            ++n;
            const QStringList got = textsOf(send(step.input, step.outputs.size()));
            if (got != textsOf(step.outputs)) {
                qWarning() << "step" << n << "input" << step.input.left(14).toHex();
                QCOMPARE(got, textsOf(step.outputs));
            }
        }
        QTest::qWait(40);
        QCOMPARE(textsOf(records().mid(compared)), QStringList());
    }

    // Waits until the link has handled every report injected so far (those
    // the device dropped unread aside) and the transport has written what
    // the link sent meanwhile: a report the link passes over (0x03) goes in
    // last, the transport hands the reports over in the order they came,
    // and each reaches the link before it reaches the rig.
    bool waitUntilIdle()
    {
        MainHidInterFace *hid = link->getHidInterface();
        const QByteArray marker = report({1, 0x03, 0x1D, 0x1E, ++m_idleMarks});
        bool handled = false;
        QObject after; // connected after the link
        QObject::connect(hid, &MainHidInterFace::sigHidDataArrived, &after,
                         [&](const QByteArray &r) { handled = handled || r == marker; });
        device->injectInput(marker);
        return testsupport::waitUntil([&] { return handled && hid->waitForCommandsWritten(0); });
    }

    // Injects a key state (0x04) and waits until the link has handled it.
    bool keys(int modifiers, std::initializer_list<int> usages = {})
    {
        return injectAndWait(virtualreports::keyState(modifiers, usages));
    }
    // Injects a consumer state (0x06) and waits until the link has handled it.
    bool consumer(int group1, int group2 = 0, int group3 = 0)
    {
        return injectAndWait(virtualreports::consumerState(group1, group2, group3));
    }

    // Injects a report and waits until the link has handled it: a full-key
    // report (0x05) injected behind it comes back only after it, and nothing
    // else sends 0x05 (macro steps may send 0x04 at any time).
    bool injectAndWait(const QByteArray &r)
    {
        const int before = device->countOf(HidReport::CmdFullKey);
        device->injectInput(r);
        device->injectInput(report({1, HidReport::CmdFullKey, 0, 0, 0, 0x15}));
        return waitForCmd(device, HidReport::CmdFullKey, before + 1);
    }

private:
    int m_idleMarks = 0; // tells waitUntilIdle's markers apart
};

// A keyboard on the virtual bus with a link and profile 1.
class KeyboardRig : public LinkRig
{
public:
    explicit KeyboardRig(const QList<Item> &items = {}) : LinkRig(items)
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

Q_DECLARE_METATYPE(keyscript::Item)
Q_DECLARE_METATYPE(QList<keyscript::Item>)
Q_DECLARE_METATYPE(keyscript::Script)
