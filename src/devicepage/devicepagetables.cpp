/*
 * Supplies the lookup data of the device page: which buttons form a group and under which ids,
 * which caption and icon a panel button carries, and which code stands for a DPI value. The button
 * tables are function-local statics, built on the first call and handed out by const reference.
 * The four panel tables repeat object names and ids of buttonGroups(), so a button that is added,
 * renamed or renumbered has to change in both places. The DPI codes work differently:
 * dpiCodeTable() returns a new map by value, and dpiCodeOf() looks codes up in whatever map it is
 * given.
 */
#include "devicepagetables.h"

#include <QtGlobal>

namespace DevicePageTables {

// The position in the vector is the GroupIndex value, and nothing checks that the two agree:
// SideEffectGroup is 4 and has to find "side effects" as the fifth entry. Insert or move a group
// here only together with its enumerator.
const QVector<ButtonGroup> &buttonGroups()
{
    // Ids are unique only within their group; id 0 occurs in all nine. They may also have gaps:
    // the key functions jump from 11 to 19, 20 and 30, so an id must not be used as a position in
    // the button list.
    static const QVector<ButtonGroup> groups = {
        {"main tabs", {{"pushButton_Custom", 0}, {"pushButton_Led", 1}, {"pushButton_PerformanceChang", 2}}},
        {"key functions",
         {{"toolButton_Default", 0},
          {"toolButton_Macro", 1},
          {"toolButton_RemapKey", 2},
          {"toolButton_Mouse", 3},
          {"toolButton_Text", 4},
          {"toolButton_Disable", 5},
          {"toolButton_Multimedia", 6},
          {"toolButton_CombinationKey", 7},
          {"toolButton_OpenApp", 8},
          {"toolButton_Shortcuts", 9},
          {"toolButton_SwitchProfile", 10},
          {"toolButton_Rotate", 11},
          {"toolButton_KeyConfigFunction", 19},
          {"toolButton_KBLightAbout", 20},
          {"toolButton_SideLightAbout", 30}}},
        {"light zone", {{"pushButton_KeyboardLed", 0}, {"pushButton_SideLed", 1}}},
        {"keyboard effects",
         {{"toolButton_Static", 0},
          {"toolButton_Neon", 1},
          {"toolButton_Breath", 2},
          {"toolButton_Wave", 3},
          {"toolButton_Twinkle", 4},
          {"toolButton_Snack", 5},
          {"toolButton_Radar", 6},
          {"toolButton_Aurora", 7},
          {"toolButton_Ripple", 8},
          {"toolButton_SpeedRespond", 9},
          {"toolButton_Reactive", 10},
          {"toolButton_CustomLed", 11},
          {"toolButton_Cross", 12},
          {"toolButton_MouseDPI", 13},
          {"toolButton_MusicalRhythm", 14},
          {"toolButton_AutoRipple", 15},
          {"toolButton_Striation", 16},
          {"toolButton_Fireworks", 17}}},
        {"side effects",
         {{"toolButton_SideStatic", 0},
          {"toolButton_SideNeon", 1},
          {"toolButton_SideBreath", 2},
          {"toolButton_SideWave", 3},
          {"toolButton_SideCollision", 4},
          {"toolButton_SideClose", 5}}},
        {"mouse scroll and logo effects",
         {{"toolButton_MouseScrollAndLogoStatic", 0},
          {"toolButton_MouseScrollAndLogoNeon", 1},
          {"toolButton_MouseScrollAndLogoBreath", 2},
          {"toolButton_MouseScrollAndLogoDPI", 3}}},
        {"tool area",
         {{"pushButton_Performance", 0},
          {"pushButton_CustomList", 1},
          {"pushButton_SoftKeyboard", 2},
          {"pushButton_MousePerformance", 3},
          {"pushButton_MouseDpiConfig", 4}}},
        {"mode", {{"pushButton_AppMode", 0}, {"pushButton_OnboardMode", 1}}},
        {"on-board layer", {{"pushButton_Default", 0}, {"pushButton_FN1", 1}, {"pushButton_FN", 2}}},
    };
    return groups;
}

// Look an entry up by its id field, not by index: up to "Rotate" the two agree, but id 19 sits at
// index 12, 20 at 13 and 30 at 14.
const QVector<PanelButton> &keyFunctionButtons()
{
    // QT_TRANSLATE_NOOP only marks a caption for Qt's translation tools and leaves the source text
    // in the table. The caption therefore has to be translated where it is used, with the same
    // "DDevicePage" context, and the table stays valid when the language changes.
    static const QVector<PanelButton> buttons = {
        {0, "toolButton_Default", QT_TRANSLATE_NOOP("DDevicePage", "Default"), ":/images/device/defaultDef.png"},
        {1, "toolButton_Macro", QT_TRANSLATE_NOOP("DDevicePage", "Macro"), ":/images/device/macroDef.png"},
        {2, "toolButton_RemapKey", QT_TRANSLATE_NOOP("DDevicePage", "Remap key"), ":/images/device/RemapKeyDef.png"},
        {3, "toolButton_Mouse", QT_TRANSLATE_NOOP("DDevicePage", "Mouse"), ":/images/device/mouseDef.png"},
        {4, "toolButton_Text", QT_TRANSLATE_NOOP("DDevicePage", "Text"), ":/images/device/textDef.png"},
        {5, "toolButton_Disable", QT_TRANSLATE_NOOP("DDevicePage", "Disable"), ":/images/device/disableDef.png"},
        {6, "toolButton_Multimedia", QT_TRANSLATE_NOOP("DDevicePage", "Multimedia"),
         ":/images/device/multimediaDef.png"},
        {7, "toolButton_CombinationKey", QT_TRANSLATE_NOOP("DDevicePage", "key combination"),
         ":/images/device/combinationKeyDef.png"},
        {8, "toolButton_OpenApp", QT_TRANSLATE_NOOP("DDevicePage", "Launch application"),
         ":/images/device/openAppDef.png"},
        {9, "toolButton_Shortcuts", QT_TRANSLATE_NOOP("DDevicePage", "Shortcuts"),
         ":/images/device/ShortcutsDef.png"},
        {10, "toolButton_SwitchProfile", QT_TRANSLATE_NOOP("DDevicePage", "Switch profile"),
         ":/images/device/SwitchProfileDef.png"},
        {11, "toolButton_Rotate", QT_TRANSLATE_NOOP("DDevicePage", "Rotate"), ":/images/device/RotateDef.png"},
        {19, "toolButton_KeyConfigFunction", QT_TRANSLATE_NOOP("DDevicePage", "Key config"),
         ":/images/device/onboardLight/keyConfigDef.png"},
        {20, "toolButton_KBLightAbout", QT_TRANSLATE_NOOP("DDevicePage", "KB light"),
         ":/images/device/onboardLight/KBLightModeChangedDef.png"},
        {30, "toolButton_SideLightAbout", QT_TRANSLATE_NOOP("DDevicePage", "Atmosphere light"),
         ":/images/device/onboardLight/SideLightModeChangedDef.png"},
    };
    // The static lives until the program exits, so the reference can be kept without copying the
    // table.
    return buttons;
}

// Here ids run from 0 to 17 without a gap, so id and index agree. An entry placed out of order
// would break that for code relying on it.
const QVector<PanelButton> &keyboardEffectButtons()
{
    // The object names have to match the "keyboard effects" group letter for letter, since they
    // are plain strings the compiler can't compare. Spellings such as "Snack" are therefore part
    // of the key and can't be corrected in one table alone.
    static const QVector<PanelButton> buttons = {
        {0, "toolButton_Static", QT_TRANSLATE_NOOP("DDevicePage", "Static"), ":/images/deviceLed/StaticDef.png"},
        {1, "toolButton_Neon", QT_TRANSLATE_NOOP("DDevicePage", "Neon"), ":/images/deviceLed/NeonDef.png"},
        {2, "toolButton_Breath", QT_TRANSLATE_NOOP("DDevicePage", "Breath"), ":/images/deviceLed/BreathDef.png"},
        {3, "toolButton_Wave", QT_TRANSLATE_NOOP("DDevicePage", "Wave"), ":/images/deviceLed/WaveDef.png"},
        {4, "toolButton_Twinkle", QT_TRANSLATE_NOOP("DDevicePage", "Twinkle"), ":/images/deviceLed/TwinkleDef.png"},
        {5, "toolButton_Snack", QT_TRANSLATE_NOOP("DDevicePage", "Snack"), ":/images/deviceLed/SnackDef.png"},
        {6, "toolButton_Radar", QT_TRANSLATE_NOOP("DDevicePage", "Radar"), ":/images/deviceLed/RadarDef.png"},
        {7, "toolButton_Aurora", QT_TRANSLATE_NOOP("DDevicePage", "Aurora"), ":/images/deviceLed/AuroraDef.png"},
        {8, "toolButton_Ripple", QT_TRANSLATE_NOOP("DDevicePage", "Ripple"), ":/images/deviceLed/RippleDef.png"},
        {9, "toolButton_SpeedRespond", QT_TRANSLATE_NOOP("DDevicePage", "Speed Respond"),
         ":/images/deviceLed/SpeedRespondDef.png"},
        {10, "toolButton_Reactive", QT_TRANSLATE_NOOP("DDevicePage", "Reactive"),
         ":/images/deviceLed/ReactiveDef.png"},
        {11, "toolButton_CustomLed", QT_TRANSLATE_NOOP("DDevicePage", "Custom"),
         ":/images/deviceLed/CustomLedDef.png"},
        {12, "toolButton_Cross", QT_TRANSLATE_NOOP("DDevicePage", "Cross"), ":/images/deviceLed/CrossDef.png"},
        {13, "toolButton_MouseDPI", QT_TRANSLATE_NOOP("DDevicePage", "DPI"), ":/images/deviceLed/DpiDef.png"},
        {14, "toolButton_MusicalRhythm", QT_TRANSLATE_NOOP("DDevicePage", "Musical Rhythm"),
         ":/images/deviceLed/MusicalRhythmDef.png"},
        {15, "toolButton_AutoRipple", QT_TRANSLATE_NOOP("DDevicePage", "Auto Ripple"),
         ":/images/deviceLed/AutoRippleDef.png"},
        {16, "toolButton_Striation", QT_TRANSLATE_NOOP("DDevicePage", "Striation"),
         ":/images/deviceLed/StriationDef.png"},
        {17, "toolButton_Fireworks", QT_TRANSLATE_NOOP("DDevicePage", "Fireworks"),
         ":/images/deviceLed/FireworksDef.png"},
    };
    return buttons;
}

// These ids are a numbering of their own, although they start like the keyboard effects: 0 to 3
// carry the same captions in both tables, but 4 is "Collision" here and "Twinkle" there. An id
// means nothing without knowing its table.
const QVector<PanelButton> &sideEffectButtons()
{
    // The first four entries reuse the keyboard effects' icon files, so replacing such a picture
    // changes both panels.
    static const QVector<PanelButton> buttons = {
        {0, "toolButton_SideStatic", QT_TRANSLATE_NOOP("DDevicePage", "Static"), ":/images/deviceLed/StaticDef.png"},
        {1, "toolButton_SideNeon", QT_TRANSLATE_NOOP("DDevicePage", "Neon"), ":/images/deviceLed/NeonDef.png"},
        {2, "toolButton_SideBreath", QT_TRANSLATE_NOOP("DDevicePage", "Breath"), ":/images/deviceLed/BreathDef.png"},
        {3, "toolButton_SideWave", QT_TRANSLATE_NOOP("DDevicePage", "Wave"), ":/images/deviceLed/WaveDef.png"},
        {4, "toolButton_SideCollision", QT_TRANSLATE_NOOP("DDevicePage", "Collision"),
         ":/images/deviceLed/CollisionDef.png"},
        {5, "toolButton_SideClose", QT_TRANSLATE_NOOP("DDevicePage", "Close"), ":/images/deviceLed/CloseDef.png"},
    };
    return buttons;
}

// Again a separate numbering: "DPI" has id 3 here but 13 among the keyboard effects, so ids can't
// be carried over from one panel to the other.
const QVector<PanelButton> &scrollLogoEffectButtons()
{
    // All four icons are shared with the keyboard effect table; only the object names differ,
    // which keeps the buttons distinct within one form.
    static const QVector<PanelButton> buttons = {
        {0, "toolButton_MouseScrollAndLogoStatic", QT_TRANSLATE_NOOP("DDevicePage", "Static"),
         ":/images/deviceLed/StaticDef.png"},
        {1, "toolButton_MouseScrollAndLogoNeon", QT_TRANSLATE_NOOP("DDevicePage", "Neon"),
         ":/images/deviceLed/NeonDef.png"},
        {2, "toolButton_MouseScrollAndLogoBreath", QT_TRANSLATE_NOOP("DDevicePage", "Breath"),
         ":/images/deviceLed/BreathDef.png"},
        {3, "toolButton_MouseScrollAndLogoDPI", QT_TRANSLATE_NOOP("DDevicePage", "DPI"),
         ":/images/deviceLed/DpiDef.png"},
    };
    return buttons;
}

// The codes rise by 2 or 3 per step of 100 DPI, which is why they are listed and not computed.
QMap<int, int> dpiCodeTable()
{
    // Seven columns per row, rows starting at 200, 900, ... 4400 DPI.
    static const int codes[49] = {4,  6,  8,  11, 13, 15, 18, 20, 22,  25,  27,  29,  32,  34,  36,  39, 41,
                                  43, 46, 48, 50, 52, 55, 57, 59, 62,  64,  66,  69,  71,  73,  76,  78, 80,
                                  83, 85, 87, 90, 92, 94, 97, 99, 101, 104, 106, 108, 111, 113, 115};
    QMap<int, int> table;
    // Index i stands for 200 + 100 * i DPI: i = 0 gives 200 with code 4, i = 8 gives 1000 with
    // code 22, and i = 48 gives 5000 with code 115. The array length, this loop's limit and the
    // bounds in dpiCodeOf() have to change together.
    for (int i = 0; i < 49; ++i)
        table.insert(200 + 100 * i, codes[i]);
    return table;
}

// Expects a map filled by dpiCodeTable(). With an empty map the lookup yields 0, QMap's default
// for a missing key, which is not one of the codes.
int dpiCodeOf(const QMap<int, int> &table, int dpi)
{
    // Bounding comes before rounding, so the rounded value is a key of the full table: 0 becomes
    // 200 (code 4) and 9000 becomes 5000 (code 115). It also keeps the addition below from
    // overflowing for huge values.
    const int bounded = qBound(200, dpi, 5000);
    // Integer division drops the remainder, so adding 50 first rounds to the nearest hundred, with
    // halves going up: 1249 gives 1299, then 1200 and code 27, while 1250 gives 1300 and code 29.
    return table.value((bounded + 50) / 100 * 100);
}

} // namespace DevicePageTables
