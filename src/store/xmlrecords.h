#pragma once

// Plain value records that the XML store reads and writes. Texts are fixed
// NUL-terminated byte fields (UTF-8 for user-visible names); integers are
// 32-bit. Fill text fields with setFixedText, which cuts at the field's end.

#include <cstdint>
#include <cstring>

// Copies src into a fixed field, cut to size - 1 bytes and NUL-terminated.
// A cut never splits a UTF-8 sequence.
template<size_t N>
inline void setFixedText(char (&dst)[N], const char *src)
{
    size_t n = src ? strnlen(src, N) : 0;
    if (n == N) { // longer than the field
        n = N - 1;
        while (n > 0 && (static_cast<unsigned char>(src[n]) & 0xC0) == 0x80)
            --n;
    }
    if (n)
        memcpy(dst, src, n);
    dst[n] = 0;
}

// One macro step.
struct MacroStepInfo
{
    char mark[64] = {};
    char delay[16] = {};
    char type[16] = {};
    char keyCode[16] = {};
    char codeName[64] = {};
    char operateExplain[64] = {};
};

// (index, name) of a macro, profile or on-board configuration.
struct IndexNamePair
{
    char index[64] = {};
    char name[64] = {};
};

// What xmlInterface::getMacroInfo finds: a macro's number and name.
struct MacroIndexName
{
    int32_t index = 0;
    char name[48] = {};
};

// The key functions a key assignment carries (its operateType). Classes
// that deal with assignments take the names by deriving from it.
struct KeyFunction
{
    enum OperateType : int {
        NoOperateType = -1, // the key has no assignment
        Remap = 0,
        Macro = 1,
        Combination = 2,
        Multimedia = 3,
        MouseFunction = 4,
        Disable = 5,
        Text = 6,
        ProfileSwitch = 7,
        LaunchProgram = 8,
        Shortcut = 9,
        KnobMode = 11,
        KeyboardFunction = 19,
        BacklightFirst = 20,
        BacklightLast = 27,
        SideLightFirst = 30,
        SideLightLast = 34,
    };
};

// One key assignment (an `item` of a profile's `macro` element).
struct CustomKeyInfo
{
    char keyCode[16] = {};
    char keyChar[64] = {};
    char operateType[8] = {};
    char repeatNum[8] = {};
    char mode[8] = {};
    char Value[5120] = {};
};

// The header of one software profile.
struct ProfileInfo
{
    char index[8] = {};
    char name[128] = {};
    char proFileAppName[256] = {};
    char proFileAppIco[256] = {};
};

// One light zone's effect, in the attribute order of the profile file.
struct colorInfoData
{
    int32_t ledKeyboardOrSide = 0;
    int32_t ledType = 0;
    int32_t ledBrightness = 0;
    int32_t ledSpeed = 0;
    int32_t ledModeR = 0;
    int32_t ledModeG = 0;
    int32_t ledModeB = 0;
    int32_t ledBgR = 0;
    int32_t ledBgG = 0;
    int32_t ledBgB = 0;
    int32_t ledDirection = 0;
    int32_t ledModeType = 0;
    int32_t ledOpenOrClose = 0;
    int32_t ledUpdate = 0;
};

// A user colour swatch.
struct CustomColorInfo
{
    int32_t index = 0;
    int32_t actionStatus = 0;
    int32_t colorR = 0;
    int32_t colorG = 0;
    int32_t colorB = 0;
    int32_t transparentNum = 0;
};

// The header of a named per-key colour set.
struct CustomLightInfo
{
    char index[16] = {};
    char name[64] = {};
    char isUsing[16] = {};
    int32_t usingFlagIndex = 0;
};

// One key of a custom colour set.
struct CustomLightKeyInfo
{
    char keyCode[16] = {};
    char codeName[64] = {};
    int32_t indexX = 0;
    int32_t indexY = 0;
    int32_t colorR = 0;
    int32_t colorG = 0;
    int32_t colorB = 0;
    int32_t transparentNum = 0;
};

// One DPI stage (record order; the file writes `index` first).
struct DpiConfigInfo
{
    int32_t selectStatus = 0;
    int32_t index = 0;
    int32_t isXY = 0;
    int32_t dpiX = 0;
    int32_t dpiY = 0;
    int32_t dpiColorR = 0;
    int32_t dpiColorG = 0;
    int32_t dpiColorB = 0;
};

// An entry of the supported-interface list (hidListSupport.xml).
struct SupportedHidInfo
{
    char hidType[64] = {};
    char addTime[64] = {};
    char Vid[16] = {};
    char Pid[16] = {};
    int32_t type = 0;
    char nucName[128] = {};
};

// An entry of the device-model list (hidList.xml).
struct HidListItem
{
    char hidType[64] = {};
    char addTime[64] = {};
    int32_t transparentImg = 0;
    int32_t SizeWidth = 0;
    int32_t SizeHeight = 0;
    int32_t LanguageNum = 0;
    char hidName[128] = {};
    int32_t keyNum = 0;
    char productName[128] = {};
    char likeName[128] = {};
};
