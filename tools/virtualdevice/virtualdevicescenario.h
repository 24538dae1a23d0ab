#pragma once

// What one virtual keyboard, mouse or 2.4 GHz receiver is: its ids, texts,
// effect lists, light configuration and status, and its HID interfaces.

#include "protocol/lcd.h"
#include "protocol/lighting.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct VirtualDeviceScenario
{
    enum Kind { Keyboard, Mouse, Receiver };
    Kind kind = Keyboard; // set by the presets
    QString model = QStringLiteral("BalmunRGB");
    unsigned short vid = 0x0416;
    unsigned short pid = 0xB23C;
    // What the device answers to 0x15 (32 characters on a healthy device).
    QString serial;
    // Sections 0 to 3 and 5 of the information text; section 4 is the model.
    QString chipFamily = QStringLiteral("NUC121");
    QString identity1 = QStringLiteral("TA");
    QString identity2 = QStringLiteral("K87");
    QString identity3 = QStringLiteral("R1");
    QString firmwareVersion = QStringLiteral("V1.02");
    // The whole information text when set (for broken texts); otherwise it
    // is built from the sections above.
    QString infoText;
    // The build-date answer; empty: the device sends none.
    QString dateText = QStringLiteral("Jan  5 2024,10:11:12");
    QString manufacturer = QStringLiteral("TALOSYN");
    QString product = QStringLiteral("Gaming Keyboard");

    // Effect lists: ids, then SpeedMax and BrightnessMax.
    QList<int> effects{1, 2, 3, 4, 5, 6, 7, 8, 10};
    int speedMax = 4;
    int brightnessMax = 4;
    QList<int> sideEffects{1, 2, 3};
    int sideSpeedMax = 4;
    int sideBrightnessMax = 4;
    QList<int> mouseAroundEffects{1, 2, 3};
    QList<int> mouseScrollEffects{1, 2};
    QList<int> mouseLogoEffects{1};
    int mouseSpeedMax = 5;
    int mouseBrightnessMax = 5;

    // The 0x07 and 0x08 answers, given as their payloads: effect,
    // brightness, speed, red, green, blue, background red, green, blue,
    // direction, full-colour flag, on/off (0 on, as a new profile has it).
    protocol::LightConfig keyboardLight =
        protocol::LightConfig::fromPayload(QByteArray::fromHex("010403ff0000000000000100"));
    protocol::LightConfig sideLight =
        protocol::LightConfig::fromPayload(QByteArray::fromHex("02030200ff00000000000000"));
    // A keyboard sends its own 0x07 report (keyboardLight) with its first
    // status answer after it was plugged in, as the keyboards whose light
    // writes wait for it do. JSON: "lightReportOnConnect": true.
    bool lightReportOnConnect = false;
    // The 0x21 answer, given as its payload.
    protocol::LcdConfig lcdConfig =
        protocol::LcdConfig::fromPayload(QByteArray::fromHex("0102030405000a00140203000100"));
    // The 0x26 answers: the screen's information text (sub 0, at most 58
    // bytes) and its build date (sub 1, none when empty). lcdInfoStatus 2
    // answers sub 0 with status 2, "needs LCD firmware", and no text. A 0x20
    // write is answered with status 0 and changes lcdConfig's brightness,
    // colour or speed.
    QString lcdInfoText = QStringLiteral("GD32,TA,K75,L1,BudrovBTRGB LCD,V1.05");
    QString lcdDateText = QStringLiteral("Mar 18 2024,09:30:00");
    int lcdInfoStatus = 0;
    // The screen's transfers. A picture (0x24) or firmware (0x23) header is
    // answered with its command and lcdImageAck or lcdFirmwareAck (0 or 3:
    // go on; -1: no answer); the upgrade start (0x22) with
    // lcdUpgradeStartStatus (-1: no answer; late through answerDelays).
    // Faults (0: none): the write of 0x23/0x24 report lcdFailWriteAt fails;
    // header lcdSilentHeader gets no answer; the keyboard is unplugged when
    // report lcdUnplugAt arrives (reports and headers counted from 1).
    // After a whole firmware upgrade the 0x26 answers give the new version.
    int lcdImageAck = 0;
    int lcdFirmwareAck = 0;
    int lcdUpgradeStartStatus = 0;
    int lcdFailWriteAt = 0;
    int lcdSilentHeader = 0;
    int lcdUnplugAt = 0;

    // Status (0x01 answer and sendStatus), byte by byte.
    int keyFilter = 0; // byte 6
    int charging = 0; // byte 9: 1 charging, 2 full
    int battery = 100; // byte 10
    int connectionMode = 0; // byte 11: 0 cable, 1 through the receiver
    int is24GValid = 0; // byte 12: 1 the receiver has no keyboard behind it
    int sleepAck = 0; // byte 17: 1 the keyboard took new sleep times

    // The sleep times the keyboard holds (0x14 sub 2 answer); a 0x14 sub 1
    // write replaces them. At first those of a new profile: 120 s, 10 min.
    int lightSleepSeconds = 120;
    int keyboardSleepSeconds = 600;
    int prohibitSleep = 0;
    // The status answering a 0x01 report with sleep times (the keyboards
    // without the 0x14 sleep report) acknowledges them (byte 17 = 1): at
    // once (0), this many ms late, or never (-1). JSON: "sleepAckDelayMs".
    int sleepAckDelayMs = 0;

    // Answer timing per command: a delay in ms, or no answer at all. JSON:
    // "answerDelays": {"0x15": 800}, "silent": ["0x02"].
    QMap<int, int> answerDelays;
    QList<int> silent;
    // The n-th answer (from 1) to a command is lost. JSON:
    // "droppedAnswers": {"0x19": 3}.
    QMap<int, int> droppedAnswers;
    // The n-th report (from 1) of a command the program writes is lost on
    // its way: recorded, but neither taken nor answered. JSON:
    // "lostWrites": {"0x16": 1}.
    QMap<int, int> lostWrites;
    // The verdicts of on-board downloads, one per download, told in the
    // status (byte 13) after the last macro slot while the keyboard is in
    // on-board mode: 1 successful, 2 failed, 0 none; the last one stays.
    // That last part sent again tells the same download's verdict again.
    // A keyboard tells success; an empty list tells nothing at all (the
    // mouse preset's). JSON: "downloadVerdicts": [2, 1], or [] for none.
    QList<int> downloadVerdicts{1};

    // Interface suffixes after "vid_xxxx&pid_xxxx&", e.g. "mi_00",
    // "mi_02", "mi_01&col06". The device answers on the first one that
    // contains "col06", else the first that contains "mi_02", else the last.
    QStringList interfaces{QStringLiteral("mi_00"), QStringLiteral("mi_01"),
                           QStringLiteral("mi_02")};

    // Entering the bootloader (0x0B): the value answered to the request
    // (3 ready, -1 no answer); after the confirmation the device leaves and
    // its bootloader (these ids) arrives bootloaderDelayMs later (-1:
    // never). The bootloader answers each data report with
    // bootloaderStatuses[chunk] (the last entry for later chunks; -1 no
    // answer) and leaves at chunk bootloaderLeaveAt (-1: never); from chunk
    // bootloaderHoldFrom on (-1: never) its writes wait until the test ends
    // the hold (VirtualBootloader::holdFrom). After the end report the
    // device comes back with the image's version; with wipeSerialOnUpgrade
    // it comes back without its serial number. JSON: the same names, ids as
    // hex text.
    int enterBootloaderAnswer = 3;
    unsigned short bootloaderVid = 0x0416;
    unsigned short bootloaderPid = 0x3F00;
    int bootloaderDelayMs = 300;
    QList<int> bootloaderStatuses;
    int bootloaderLeaveAt = -1;
    int bootloaderHoldFrom = -1;
    bool wipeSerialOnUpgrade = false;
    // How the device comes back after its bootloader's end report: at
    // once (backAfterUpgrade; false: it stays away until plugged in, as
    // when pulled out at that moment), on other paths (newPathsAfterUpgrade,
    // a node renumbered), and once back, silent to 0x15 for
    // dropAfterUpgradeMs, then off the bus once more and back at once (-1:
    // it stays). A receiver comes back without its keyboard
    // (keyboardAwayAfterUpgrade: byte 12 = 1, answering 0x0D as "Dongle")
    // until setReceiverKeyboardPresent(true). JSON: the same names.
    bool backAfterUpgrade = true;
    bool newPathsAfterUpgrade = false;
    int dropAfterUpgradeMs = -1;
    bool keyboardAwayAfterUpgrade = false;

    // The text the device answers to 0x0D. A receiver without its keyboard
    // (connection 1, byte 12 = 1) calls itself "Dongle".
    QString informationText() const;
    bool isReceiverAlone() const { return connectionMode == 1 && is24GValid == 1; }
    int answeringInterface() const;

    static VirtualDeviceScenario keyboard(const QString &model = QStringLiteral("BalmunRGB"),
                                          unsigned short vid = 0x0416, unsigned short pid = 0xB23C);
    // A mouse whose vendor interface is a collection with report id 6.
    static VirtualDeviceScenario mouse(const QString &model = QStringLiteral("MalvenRGB"),
                                       unsigned short vid = 0x0C45, unsigned short pid = 0xA21C);
    // A keyboard with a 160 x 96 screen: five brightness and speed levels,
    // default colour 255, 49, 53. JSON preset "lcdkeyboard".
    static VirtualDeviceScenario lcdKeyboard(const QString &model = QStringLiteral("BudrovBTRGB"),
                                             unsigned short vid = 0x0C45, unsigned short pid = 0x7043);
    // A 2.4 GHz receiver (USB product text "Dongle") that reaches its
    // keyboard.
    static VirtualDeviceScenario dongle(const QString &model = QStringLiteral("BalmunRGB"),
                                        unsigned short vid = 0x1FC9, unsigned short pid = 0xE8D8);

    // A scenario from JSON: "preset" ("keyboard", "mouse", "dongle") gives
    // the start, the other keys (the field names above; ids as hex text)
    // replace its values.
    static VirtualDeviceScenario fromJson(const QJsonObject &object);
};
