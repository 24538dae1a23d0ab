#pragma once

// The records of found devices that the scanner builds and the pages read.
// Plain values of fixed NUL-terminated 8-bit text fields; fill texts with
// setFixedText (xmlrecords.h), which cuts them to fit.

#include <QMetaType>

#include <cstdint>
#include <cstring>

// One found HID interface.
struct hidStructInfo
{
    int32_t vid = 0;
    int32_t pid = 0;
    char hidPath[256] = {}; // the key of every per-device map
    char manufacturer[64] = {}; // Latin-1
    char product[64] = {}; // Latin-1
    // "Hid Name" until the information query names the device; the model
    // name then; "Dongle" for a receiver reached without its keyboard.
    char hidName[64] = {};
    // Section 5 of the information text: the firmware version the device
    // runs; empty until the information query answers.
    char firmwareVersion[64] = {};
    char identity[64] = {}; // sections 0 to 3 of the information text, joined
    char reserved2[64] = {};
    int32_t type = 0; // 0 keyboard, 1 mouse
};

// The hidName of a receiver reached without its keyboard (also the USB
// product text of receivers).
inline constexpr char kReceiverAloneName[] = "Dongle";

inline bool isReceiverAlone(const hidStructInfo &info)
{
    return std::strcmp(info.hidName, kReceiverAloneName) == 0;
}

// The hidName the device page gives a receiver whose keyboard came back,
// until the keyboard's information answer names it.
inline constexpr char kReceiverWaitName[] = "DongleWait";

inline bool isWaitingForInformation(const hidStructInfo &info)
{
    return std::strcmp(info.hidName, kReceiverWaitName) == 0;
}

// One device's identity from its information text.
struct HidDeviceInfo
{
    char chipFamily[64] = {}; // section 0
    char identity1[64] = {};
    char identity2[64] = {};
    char identity3[64] = {};
    char model[128] = {}; // section 4
    char firmwareVersion[64] = {}; // section 5
    char hidPath[320] = {};
    // The version of the newer image built in; the scanner leaves it empty,
    // the firmware check fills it for the devices it finds upgradeable.
    char newVersion[64] = {};
};

Q_DECLARE_METATYPE(hidStructInfo)
Q_DECLARE_METATYPE(HidDeviceInfo)
