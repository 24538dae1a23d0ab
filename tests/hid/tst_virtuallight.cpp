// The virtual device's light: what the light writes of the program set
// (0x07, 0x08, 0x09, 0x42) and what a keyboard reports of its own (its light
// configuration once talked to, an effect change, a custom-light slot).

#include "hidtestsupport.h"
#include "protocol/handshake.h"
#include "protocol/lighting.h"
#include "protocol/mouselight.h"
#include "virtualhidbus.h"

#include <QtTest>

using namespace hidtest;
using namespace protocol;

namespace {

struct Handle
{
    Handle(VirtualHidBus &bus, VirtualHidDevice *d) : bus(bus)
    {
        h = bus.openPath(d->vendorPath().toLatin1().constData());
    }
    ~Handle() { bus.close(h); }
    void write(const std::function<void(unsigned char *)> &encode)
    {
        unsigned char r[HidReport::Size];
        encode(r);
        bus.write(h, r, sizeof r);
    }
    // The reports of a command waiting on the handle (the device answers
    // while it is written to), and those that come within ms more.
    QList<QByteArray> readAll(int cmd, int ms)
    {
        QList<QByteArray> out;
        unsigned char r[HidReport::Size];
        const auto take = [&](int waitMs) {
            const int n = bus.readTimeout(h, r, sizeof r, waitMs);
            if (n > 0 && r[HidReport::CmdByte] == cmd)
                out.append(QByteArray(reinterpret_cast<const char *>(r), HidReport::Size));
            return n > 0;
        };
        while (take(0)) {
        }
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            take(20);
        return out;
    }

    VirtualHidBus &bus;
    HidHandle *h = nullptr;
};

LightConfig configOf(const char *hex)
{
    return LightConfig::fromPayload(QByteArray::fromHex(hex));
}

} // namespace

class TestVirtualLight : public QObject
{
    Q_OBJECT

private slots:
    // A written configuration is kept and answered from then on; an
    // inquiry changes nothing.
    void lightWritesAreKeptAndAnswered_data()
    {
        QTest::addColumn<int>("cmd");
        QTest::newRow("keyboard") << int(HidReport::CmdKeyboardLightConfig);
        QTest::newRow("side light") << int(HidReport::CmdSideLightConfig);
    }
    void lightWritesAreKeptAndAnswered()
    {
        QFETCH(int, cmd);
        VirtualHidBus bus;
        VirtualHidDevice *kb = bus.addDevice(VirtualDeviceScenario::keyboard());
        Handle h(bus, kb);
        const LightConfig written = configOf("0203010a0b0c01020304000100");
        h.write([&](unsigned char *r) { written.encode(r, uchar(cmd)); });
        h.write([&](unsigned char *r) { encodeInquiry(r, uchar(cmd), LightConfig::SubInquiry); });
        const VirtualLightState state = kb->lightState();
        const bool side = cmd == HidReport::CmdSideLightConfig;
        QCOMPARE(side ? state.side : state.keyboard, written);
        QCOMPARE(side ? state.sideWrites : state.keyboardWrites, 1);
        const QList<QByteArray> answers = h.readAll(cmd, 300);
        QCOMPARE(answers.size(), 1);
        QCOMPARE(LightConfig::decode(reinterpret_cast<const unsigned char *>(answers.first().constData())), written);
    }

    // Eight 0x09 packets fill a slot's 132 key colours; a slot out of range
    // is not taken.
    void customLightPacketsFillTheSlot()
    {
        VirtualHidBus bus;
        VirtualHidDevice *kb = bus.addDevice(VirtualDeviceScenario::keyboard());
        Handle h(bus, kb);
        for (int p = 0; p < CustomLightPacket::Packets; ++p) {
            QByteArray colours;
            const int keys = p < 7 ? 18 : 6;
            for (int k = 0; k < keys; ++k)
                colours.append(char(p)).append(char(k)).append(char(200));
            h.write([&](unsigned char *r) { CustomLightPacket{1, p, colours}.encode(r); });
        }
        h.write([](unsigned char *r) { CustomLightPacket{9, 0, QByteArray(54, char(1))}.encode(r); });
        const VirtualLightState state = kb->lightState();
        QCOMPARE(state.customPackets, 8);
        QCOMPARE(state.customSlotWritten, 1);
        QCOMPARE(state.customKey(1, 0), QColor(0, 0, 200));
        QCOMPARE(state.customKey(1, 18 * 3 + 5), QColor(3, 5, 200));
        QCOMPARE(state.customKey(1, 131), QColor(7, 5, 200));
        QCOMPARE(state.customKey(0, 0), QColor(0, 0, 0));
    }

    // A mouse keeps each zone's effect with its own-effect byte.
    void mouseZonesAreKeptPerZone()
    {
        VirtualHidBus bus;
        VirtualHidDevice *mouse = bus.addDevice(VirtualDeviceScenario::mouse());
        Handle h(bus, mouse);
        const LightConfig breath = configOf("0103020000ff000000000100");
        h.write([&](unsigned char *r) { MouseLightZoneConfig{MouseLightZoneConfig::Scroll, breath, 1}.encode(r); });
        h.write([&](unsigned char *r) { MouseLightZoneConfig{MouseLightZoneConfig::Logo, breath, 0}.encode(r); });
        const VirtualLightState state = mouse->lightState();
        QCOMPARE(state.mouseZoneWrites[0], 0);
        QCOMPARE(state.mouseZoneWrites[1], 1);
        QCOMPARE(state.mouseZone[1].config, breath);
        QCOMPARE(state.mouseZone[1].ownEffect, 1);
        QCOMPARE(state.mouseZone[2].ownEffect, 0);
    }

    // With lightReportOnConnect a keyboard reports its light once after it
    // was plugged in, with its first status answer; again after a replug.
    void keyboardReportsItsLightWhenTalkedTo_data()
    {
        QTest::addColumn<bool>("reports");
        QTest::newRow("reports") << true;
        QTest::newRow("quiet") << false;
    }
    void keyboardReportsItsLightWhenTalkedTo()
    {
        QFETCH(bool, reports);
        VirtualHidBus bus;
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
        s.lightReportOnConnect = reports;
        VirtualHidDevice *kb = bus.addDevice(s);
        {
            Handle h(bus, kb);
            for (int i = 0; i < 2; ++i)
                h.write([](unsigned char *r) { Handshake{true}.encode(r); });
            const QList<QByteArray> light = h.readAll(HidReport::CmdKeyboardLightConfig, 300);
            QCOMPARE(light.size(), reports ? 1 : 0);
            if (reports)
                QCOMPARE(LightConfig::decode(reinterpret_cast<const unsigned char *>(light.first().constData())),
                         s.keyboardLight);
        }
        bus.replug(kb);
        Handle again(bus, kb);
        again.write([](unsigned char *r) { Handshake{true}.encode(r); });
        QCOMPARE(again.readAll(HidReport::CmdKeyboardLightConfig, 300).size(), reports ? 1 : 0);
    }

    // The keyboard's own light keys: a new effect (kept and reported as
    // 0x07), a new side-light effect (0x08) and the other custom slot (0x09
    // with the slot).
    void keyboardsOwnChanges()
    {
        VirtualHidBus bus;
        VirtualHidDevice *kb = bus.addDevice(VirtualDeviceScenario::keyboard());
        Handle h(bus, kb);
        const LightConfig neon = configOf("030202ff00ff000000000100");
        kb->reportKeyboardLight(neon);
        const QList<QByteArray> light = h.readAll(HidReport::CmdKeyboardLightConfig, 300);
        QCOMPARE(light.size(), 1);
        QCOMPARE(LightConfig::decode(reinterpret_cast<const unsigned char *>(light.first().constData())), neon);
        QCOMPARE(kb->lightState().keyboard, neon);
        QCOMPARE(kb->scenario().keyboardLight, neon);

        const LightConfig sideWave = configOf("030402ff0000000000000100");
        kb->reportSideLight(sideWave);
        const QList<QByteArray> side = h.readAll(HidReport::CmdSideLightConfig, 300);
        QCOMPARE(side.size(), 1);
        QCOMPARE(LightConfig::decode(reinterpret_cast<const unsigned char *>(side.first().constData())), sideWave);
        QCOMPARE(kb->lightState().side, sideWave);
        QCOMPARE(kb->scenario().sideLight, sideWave);
        QCOMPARE(kb->lightState().keyboard, neon);

        kb->reportCustomLightSlot(1);
        const QList<QByteArray> slot = h.readAll(HidReport::CmdCustomLight, 300);
        QCOMPARE(slot.size(), 1);
        QCOMPARE(int(uchar(slot.first().at(HidReport::SubByte))), 1);
        QCOMPARE(kb->lightState().customSlotShown, 1);
    }
};

QTEST_GUILESS_MAIN(TestVirtualLight)
#include "tst_virtuallight.moc"
