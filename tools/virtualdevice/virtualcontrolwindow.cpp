/*
 * Builds a small panel that drives the virtual devices by hand and shows what they received. The
 * constructor lays out one block per device on the bus, with controls that depend on the device's
 * kind, and connects them directly to calls on the bus or the device. Nothing reports changes
 * back: a timer calls refresh, which polls each device and rewrites its labels. The label and
 * checkbox lists are filled in the order of the bus's device list, and refresh matches them by
 * index, so that order must stay the same.
 */
#include "virtualcontrolwindow.h"

#include "virtualhidbus.h"
#include "virtualinputreports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSpinBox>
#include <QSignalBlocker>
#include <QTimer>

VirtualControlWindow::VirtualControlWindow(VirtualHidBus *bus, QWidget *parent)
    : QWidget(parent), m_bus(bus)
{
    setWindowTitle(QStringLiteral("Virtual devices"));
    auto *grid = new QGridLayout(this);
    int row = 0;
    for (VirtualHidDevice *d : m_bus->devices()) {
        // A copy taken at construction, good for choosing the controls and their first values.
        // Handlers that need the present state ask the device again.
        const VirtualDeviceScenario s = d->scenario();
        auto *name = new QLabel(QStringLiteral("%1  %2:%3")
                                    .arg(s.model)
                                    .arg(s.vid, 4, 16, QLatin1Char('0'))
                                    .arg(s.pid, 4, 16, QLatin1Char('0')));
        name->setToolTip(d->paths().join(QLatin1Char('\n')));
        auto *plugged = new QCheckBox(QStringLiteral("Plugged in"));
        // Set before the connection is made, so showing the initial state does not call plug or
        // unplug.
        plugged->setChecked(d->isPlugged());
        m_plugged.append(plugged);
        connect(plugged, &QCheckBox::toggled, this, [this, d](bool on) {
            if (on)
                m_bus->plug(d);
            else
                m_bus->unplug(d);
        });
        auto *replug = new QPushButton(QStringLiteral("Replug"));
        connect(replug, &QPushButton::clicked, this, [this, d, plugged] {
            m_bus->replug(d);
            // Emits toggled only if the box was clear; then the handler above also calls plug
            // after the replug. A box already ticked stays as it is and nothing more happens.
            plugged->setChecked(true);
        });

        // The status the next "Send status" reports.
        auto *statusRow = new QHBoxLayout;
        auto *connection = new QComboBox;
        connection->addItems({QStringLiteral("USB"), QStringLiteral("2.4G")});
        // The index itself is later passed to setStatus as the connection mode, so the order of
        // the entries matters: 0 is USB, 1 is 2.4G. Any scenario value other than 1 shows as USB.
        connection->setCurrentIndex(s.connectionMode == 1 ? 1 : 0);
        auto *charging = new QComboBox;
        charging->addItems({QStringLiteral("not charging"), QStringLiteral("charging"), QStringLiteral("full")});
        // Out-of-range scenario values are clamped to a valid entry: 5 becomes 2, "full", and -1
        // becomes 0. Here too the index is the value sent.
        charging->setCurrentIndex(qBound(0, s.charging, 2));
        auto *level = new QSpinBox;
        level->setRange(0, 100);
        level->setSuffix(QStringLiteral(" %"));
        level->setValue(qBound(0, s.battery, 100));
        auto *status = new QPushButton(QStringLiteral("Send status"));
        connect(status, &QPushButton::clicked, this, [d, connection, charging, level] {
            // sendStatus takes no values, so the chosen ones must be stored in the device first.
            // Changing the boxes alone therefore does nothing until the button is pressed.
            d->setStatus(connection->currentIndex(), charging->currentIndex(), level->value());
            d->sendStatus();
        });
        statusRow->addWidget(connection);
        statusRow->addWidget(charging);
        statusRow->addWidget(level);
        statusRow->addWidget(status);
        if (s.kind == VirtualDeviceScenario::Receiver) {
            // The caption names what a click will do, not the present state. is24GValid equal to 1
            // stands for an absent keyboard, so the button then offers to bring it back.
            auto *away = new QPushButton(s.is24GValid == 1 ? QStringLiteral("Keyboard back")
                                                           : QStringLiteral("Keyboard away"));
            connect(away, &QPushButton::clicked, this, [d, away] {
                // The state to switch to, not the current one. From is24GValid 0 a click gives
                // present = false, the keyboard goes away and the caption becomes "Keyboard back".
                const bool present = d->scenario().is24GValid == 1;
                d->setReceiverKeyboardPresent(present);
                away->setText(present ? QStringLiteral("Keyboard away") : QStringLiteral("Keyboard back"));
            });
            statusRow->addWidget(away);
        }
        if (s.kind == VirtualDeviceScenario::Mouse) {
            // Off: the mouse takes the key data of a saved assignment but
            // never acknowledges it.
            auto *keyData = new QCheckBox(QStringLiteral("Answer key data (0x47)"));
            // The box and the device's flag have opposite senses: ticked means the answer is not
            // missing. The negation in the handler below must match this one.
            keyData->setChecked(!d->isAnswerMissing(HidReport::CmdMouseKeyData));
            connect(keyData, &QCheckBox::toggled, this,
                    [d](bool on) { d->setAnswerMissing(HidReport::CmdMouseKeyData, !on); });
            statusRow->addWidget(keyData);
        }
        if (s.kind == VirtualDeviceScenario::Keyboard) {
            // The keyboard's own light keys: the next effect of its list, the
            // next side-light effect (models with a side light), the other
            // custom-light slot.
            auto nextEffectButton = [this, d](const QString &caption, bool side) {
                auto *button = new QPushButton(caption);
                connect(button, &QPushButton::clicked, this, [d, side] {
                    const VirtualDeviceScenario now = d->scenario();
                    const QList<int> &effects = side ? now.sideEffects : now.effects;
                    protocol::LightConfig c = side ? d->lightState().side : d->lightState().keyboard;
                    // Steps through the model's list, not through consecutive numbers. With
                    // effects 1, 3, 7 a current 3 gives 7, and 7 wraps round to 1. An effect not
                    // in the list has index -1, so the next is the first entry. The check for an
                    // empty list avoids a modulo by zero; the present effect is then reported
                    // again.
                    if (!effects.isEmpty())
                        c.effect = effects.at((effects.indexOf(c.effect) + 1) % effects.size());
                    // Only the effect was changed; brightness, speed, colour and the rest go out
                    // as the device holds them.
                    side ? d->reportSideLight(c) : d->reportKeyboardLight(c);
                });
                return button;
            };
            QPushButton *nextEffect = nextEffectButton(QStringLiteral("Next effect (0x07)"), false);
            QPushButton *nextSideEffect = nextEffectButton(QStringLiteral("Next side effect (0x08)"), true);
            nextSideEffect->setEnabled(!s.sideEffects.isEmpty());
            auto *slot = new QPushButton(QStringLiteral("Other custom slot (0x09)"));
            connect(slot, &QPushButton::clicked, this,
                    [d] { d->reportCustomLightSlot(d->lightState().customSlotShown == 0 ? 1 : 0); });
            statusRow->addWidget(nextEffect);
            statusRow->addWidget(nextSideEffect);
            statusRow->addWidget(slot);
        }
        statusRow->addStretch();

        // A key of the keyboard by its HID usage code (0x04 A ... 0x1D Z),
        // pressed and released as the keyboard reports it in driver mode.
        QHBoxLayout *keyRow = nullptr;
        if (s.kind == VirtualDeviceScenario::Keyboard) {
            keyRow = new QHBoxLayout;
            auto *usage = new QSpinBox;
            usage->setObjectName(QStringLiteral("keyUsage"));
            usage->setRange(0x04, 0xE7);
            // Changes only how the number is shown and typed; value() still gives the plain
            // integer that goes into the report.
            usage->setDisplayIntegerBase(16);
            usage->setPrefix(QStringLiteral("usage 0x"));
            auto *press = new QPushButton(QStringLiteral("Press"));
            auto *release = new QPushButton(QStringLiteral("Release"));
            connect(press, &QPushButton::clicked, this,
                    [d, usage] { d->injectInput(virtualreports::keyState(0, {usage->value()})); });
            // The release reports an empty key list and does not read the spin box, so it works
            // even if the usage was changed after the press.
            connect(release, &QPushButton::clicked, this, [d] { d->injectInput(virtualreports::keyState(0, {})); });
            keyRow->addWidget(new QLabel(QStringLiteral("Key")));
            keyRow->addWidget(usage);
            keyRow->addWidget(press);
            keyRow->addWidget(release);
            keyRow->addStretch();
        } else if (s.kind == VirtualDeviceScenario::Mouse) {
            // A mouse button by its value (1 left ... 32 the DPI button),
            // pressed and released as the mouse reports it (0x40).
            keyRow = new QHBoxLayout;
            auto *button = new QSpinBox;
            button->setObjectName(QStringLiteral("mouseButton"));
            // Sent as the button value unchanged. The box starts at 32, so the DPI button can be
            // tried at once.
            button->setRange(1, 128);
            button->setValue(32);
            auto *press = new QPushButton(QStringLiteral("Press"));
            press->setObjectName(QStringLiteral("mouseButtonPress"));
            auto *release = new QPushButton(QStringLiteral("Release"));
            release->setObjectName(QStringLiteral("mouseButtonRelease"));
            connect(press, &QPushButton::clicked, this,
                    [d, button] { d->injectInput(virtualreports::mouseButtons(button->value())); });
            // Value 0 means no button is down, whichever one was pressed before.
            connect(release, &QPushButton::clicked, this, [d] { d->injectInput(virtualreports::mouseButtons(0)); });
            keyRow->addWidget(new QLabel(QStringLiteral("Button")));
            keyRow->addWidget(button);
            keyRow->addWidget(press);
            keyRow->addWidget(release);
            keyRow->addStretch();
        }

        auto *counts = new QLabel;
        // Lets the text be selected and copied out of the window.
        counts->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_counts.append(counts);
        grid->addWidget(name, row, 0);
        grid->addWidget(plugged, row, 1);
        grid->addWidget(replug, row, 2);
        grid->addLayout(statusRow, row + 1, 0, 1, 3);
        grid->addWidget(counts, row + 2, 0, 1, 3);
        auto *light = new QLabel;
        light->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_lights.append(light);
        grid->addWidget(light, row + 3, 0, 1, 3);
        // Each device takes four grid rows, and a keyboard or mouse a fifth for its key row. A
        // keyboard at row 0 uses rows 0 to 4 and the next device starts at 5; after a receiver at
        // row 0 the next starts at 4.
        row += 4;
        if (keyRow)
            grid->addLayout(keyRow, row++, 0, 1, 3);
    }
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &VirtualControlWindow::refresh);
    timer->start(500);
    // Fills the labels now; otherwise they would stay empty until the first timeout, half a second
    // later.
    refresh();
}

void VirtualControlWindow::refresh()
{
    const QList<VirtualHidDevice *> devices = m_bus->devices();
    // Stops at the shorter of the two lists: a device added to the bus after the window was built
    // has no labels and is left out.
    for (int i = 0; i < devices.size() && i < m_counts.size(); ++i) {
        if (i < m_plugged.size() && m_plugged.at(i)->isChecked() != devices.at(i)->isPlugged()) {
            // The plug state can change without a click, for instance when a device goes to its
            // bootloader. Without the blocker, correcting the box would emit toggled and send a
            // plug or unplug back to the bus.
            const QSignalBlocker quiet(m_plugged.at(i));
            m_plugged.at(i)->setChecked(devices.at(i)->isPlugged());
        }
        QStringList parts;
        // Each pair is a command and how often it came: command 7 received three times reads
        // "0x07: 3".
        for (const auto &count : devices.at(i)->commandCounts())
            parts.append(QStringLiteral("0x%1: %2").arg(count.first, 2, 16, QLatin1Char('0')).arg(count.second));
        QString text = QStringLiteral("received  ")
                       + (parts.isEmpty() ? QStringLiteral("nothing") : parts.join(QStringLiteral("   ")));
        text += QStringLiteral("\nserial: %1").arg(devices.at(i)->serial().isEmpty() ? QStringLiteral("none")
                                                                                    : devices.at(i)->serial());
        if (devices.at(i)->scenario().kind == VirtualDeviceScenario::Keyboard) {
            const VirtualHidDevice::SleepTimes sleep = devices.at(i)->sleepTimes();
            text += QStringLiteral("\nsleep: light %1 s, keyboard %2 s%3   profile resets: %4")
                        .arg(sleep.lightSeconds)
                        .arg(sleep.keyboardSeconds)
                        .arg(sleep.prohibitSleep ? QStringLiteral(", prohibited") : QString())
                        .arg(devices.at(i)->profileResetCount());
            const int mode = devices.at(i)->onboardMode();
            // Only 1 and 0 are shown as modes; any other value appears as a dash.
            text += QStringLiteral("   mode: %1")
                        .arg(mode == 1 ? QStringLiteral("on-board") : mode == 0 ? QStringLiteral("APP") : QStringLiteral("-"));
            text += onboardText(devices.at(i));
        } else if (devices.at(i)->scenario().kind == VirtualDeviceScenario::Mouse) {
            text += QLatin1Char('\n') + mouseSettingsText(devices.at(i));
        }
        // The firmware transfer: while the device is away in its
        // bootloader, and once an image went over whole.
        VirtualHidDevice *d = devices.at(i);
        // The bootloader belongs to the bus, not to a device, and may be null. While there is one,
        // every unplugged device shows this line with the same chunk count.
        if (VirtualBootloader *boot = m_bus->bootloader(); boot && !d->isPlugged())
            text += QStringLiteral("\nin its bootloader: %1 chunks received").arg(boot->chunksReceived());
        if (d->upgradeChunks() > 0)
            text += QStringLiteral("\nupgraded to %1: %2 chunks, checksum %3")
                        .arg(d->scenario().firmwareVersion)
                        .arg(d->upgradeChunks())
                        .arg(d->upgradeChecksum(), 8, 16, QLatin1Char('0'));
        m_counts.at(i)->setText(text);
        if (i < m_lights.size())
            m_lights.at(i)->setText(lightText(devices.at(i)));
    }
}

// Sums up the on-board key tables and macro slots of a keyboard. The result begins with a line
// break, because refresh appends it directly to its text, and it is empty when there is nothing to
// tell.
QString VirtualControlWindow::onboardText(VirtualHidDevice *device)
{
    QStringList layers;
    for (int layer = 0; layer < 3; ++layer) {
        const QByteArray table = device->onboardKeyTable(layer);
        int set = 0;
        // A key takes four bytes and counts as set if any of them is non-zero. A 12-byte table
        // with only bytes 4 to 7 filled gives "1 of 3 keys set". The loop condition leaves out an
        // incomplete entry at the end.
        for (int key = 0; key + 4 <= table.size(); key += 4)
            set += table.mid(key, 4) != QByteArray(4, '\0') ? 1 : 0;
        if (!table.isEmpty())
            layers.append(QStringLiteral("layer %1: %2 of %3 keys set").arg(layer).arg(set).arg(table.size() / 4));
    }
    const QMap<int, protocol::OnboardMacroSlot> slotMap = device->onboardMacroSlots();
    QStringList macros;
    for (const protocol::OnboardMacroSlot &slot : slotMap) {
        // Slots without steps are not listed but still count in the total: one slot with 5 steps
        // and one with none give "macro slots received: 2" with a single entry in brackets.
        if (slot.steps > 0)
            macros.append(QStringLiteral("slot %1: %2 steps, mode %3").arg(slot.slot).arg(slot.steps).arg(slot.playMode));
    }
    // The verdict count is not part of this test, so verdicts alone do not make the text appear.
    if (layers.isEmpty() && slotMap.isEmpty() && device->factoryResetCount() == 0)
        return QString();
    return QStringLiteral("\non-board: %1\nmacro slots received: %2%3   verdicts told: %4   factory resets: %5")
        .arg(layers.isEmpty() ? QStringLiteral("no key table") : layers.join(QStringLiteral(", ")))
        .arg(slotMap.size())
        .arg(macros.isEmpty() ? QString() : QStringLiteral(" (") + macros.join(QStringLiteral("; ")) + QLatin1Char(')'))
        .arg(device->onboardDownloadVerdicts())
        .arg(device->factoryResetCount());
}

QString VirtualControlWindow::mouseSettingsText(VirtualHidDevice *device)
{
    const VirtualHidDevice::MouseSettings m = device->mouseSettings();
    // The current stage is counted from 0 in the report and from 1 on screen: current 0 with five
    // stages reads "DPI stage 1 of 5".
    QString text = m.dpiReceived ? QStringLiteral("DPI stage %1 of %2:").arg(m.dpi.current + 1).arg(m.dpi.stages.size())
                                 : QStringLiteral("DPI: nothing received");
    int n = 1;
    // Disabled stages are listed too, so the numbers keep matching the current stage above. A
    // first stage that is off, with codes 8 and 8 and pure red, reads "1(off) 8/8 #ff0000".
    for (const protocol::DpiStagesReport::Stage &st : m.dpi.stages)
        text += QStringLiteral("  %1%2 %3/%4 #%5%6%7")
                    .arg(n++)
                    .arg(st.enabled ? QString() : QStringLiteral("(off)"))
                    .arg(st.codeX)
                    .arg(st.codeY)
                    .arg(st.red, 2, 16, QLatin1Char('0'))
                    .arg(st.green, 2, 16, QLatin1Char('0'))
                    .arg(st.blue, 2, 16, QLatin1Char('0'));
    text += QStringLiteral("\nreport interval %1   profile resets: %2")
                .arg(m.reportIntervalMs ? QStringLiteral("%1 ms").arg(m.reportIntervalMs) : QStringLiteral("not set"))
                .arg(device->profileResetCount());
    return text;
}

// Describes the lighting as the device holds it. A mouse returns early with its zones; the other
// kinds get the keyboard and side lights, the custom slots and the LCD settings.
QString VirtualControlWindow::lightText(VirtualHidDevice *device)
{
    const VirtualLightState l = device->lightState();
    auto config = [](const protocol::LightConfig &c) {
        return QStringLiteral("effect %1, brightness %2, speed %3, colour #%4%5%6, direction %7, %8")
            .arg(c.effect)
            .arg(c.brightness)
            .arg(c.speed)
            .arg(c.red, 2, 16, QLatin1Char('0'))
            .arg(c.green, 2, 16, QLatin1Char('0'))
            .arg(c.blue, 2, 16, QLatin1Char('0'))
            .arg(c.direction)
            .arg(c.on == 0 ? QStringLiteral("on") : QStringLiteral("off"));
    };
    if (device->scenario().kind == VirtualDeviceScenario::Mouse) {
        // The order must match the zone index used in mouseZone and mouseZoneWrites.
        static const char *const names[3] = {"Around", "Scroll", "Logo"};
        QStringList zones;
        for (int z = 0; z < 3; ++z) {
            // A zone that was never written holds only defaults, so it is skipped. If this applies
            // to all three, the text says "not set".
            if (l.mouseZoneWrites[z] == 0)
                continue;
            // The three strings go to one arg call, which fills all markers in a single pass. Zone
            // 0 is Around itself, so only the other two can be marked as following it, when their
            // ownEffect is 0.
            zones.append(QStringLiteral("%1: %2%3")
                             .arg(QLatin1String(names[z]), config(l.mouseZone[z].config),
                                  z > 0 && l.mouseZone[z].ownEffect == 0 ? QStringLiteral(" (follows Around)")
                                                                         : QString()));
        }
        return QStringLiteral("light  ") + (zones.isEmpty() ? QStringLiteral("not set") : zones.join(QStringLiteral("; ")));
    }
    // Counts keys whose colour is not black, so a key explicitly set to black counts as unlit.
    auto litKeys = [&l](int slot) {
        int n = 0;
        for (int k = 0; k < protocol::CustomLightPacket::Keys; ++k)
            if (l.customKey(slot, k) != QColor(0, 0, 0))
                ++n;
        return n;
    };
    // The LCD settings come from the device's scenario, unlike the lights above, which come from
    // its light state.
    const protocol::LcdConfig lcd = device->scenario().lcdConfig;
    return QStringLiteral("light  %1\nside  %2\ncustom slots: 0 %3 keys lit, 1 %4 keys lit; slot shown %5\n"
                          "LCD  %6 x %7, brightness %8, colour #%9, speed %10")
        .arg(config(l.keyboard), config(l.side))
        .arg(litKeys(0))
        .arg(litKeys(1))
        .arg(l.customSlotShown)
        .arg(lcd.width)
        .arg(lcd.height)
        .arg(lcd.brightness)
        .arg(QStringLiteral("%1%2%3")
                 .arg(lcd.red, 2, 16, QLatin1Char('0'))
                 .arg(lcd.green, 2, 16, QLatin1Char('0'))
                 .arg(lcd.blue, 2, 16, QLatin1Char('0')))
        .arg(lcd.speed);
}
