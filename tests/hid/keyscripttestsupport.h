#pragma once

// Pieces shared by the key-function and macro tests: an open keyboard link on
// the virtual device with a profile of its own, a platform layer that records
// instead of acting, and the reports the device received written as short
// texts:
//   "K" + the 8 key bytes (0x04)      e.g. K0100040000000000
//   "C" + the 4 consumer bytes (0x06) e.g. C01000000
//   "M" + buttons, wheel (0x13)       e.g. M01ff

#include "ddevicekeyboardlink.h"
#include "hidtestsupport.h"
#include "keyfunctionplatform.h"
#include "xmlinterface.h"

#include <QTemporaryDir>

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

// A keyboard on the virtual bus with an open link and profile 1.
class KeyboardRig
{
public:
    BusScope scope;
    QTemporaryDir dir;
    QString profile;
    xmlInterface store;
    VirtualHidDevice *device = nullptr;
    std::unique_ptr<DDeviceKeyboardLink> link;

    KeyboardRig()
    {
        profile = dir.filePath(QStringLiteral("profile.xml"));
        store.createXmlFile(profile);
        store.addConfig(profile, "1", "Profile 1", "", "", 0);
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
        s.serial = QStringLiteral("0123456789abcdef0123456789abcdef");
        device = scope.bus->addDevice(s);
        link.reset(new DDeviceKeyboardLink(1));
        link->setProfileStore(&store, profile.toLocal8Bit().constData());
        link->setCurrentProfileIndex(1);
    }

    bool open()
    {
        hidStructInfo info;
        info.vid = device->scenario().vid;
        info.pid = device->scenario().pid;
        setFixedText(info.hidPath, device->vendorPath().toLatin1().constData());
        setFixedText(info.hidName, "BalmunRGB");
        info.type = 0;
        link->openHidDevice(info);
        // The side-light list comes last of the opening exchange.
        QElapsedTimer t;
        t.start();
        while (!link->isLightTypeListReceived() && t.elapsed() < 5000)
            QTest::qWait(2);
        QTest::qWait(20);
        device->clearRecords();
        return link->isLightTypeListReceived();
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
