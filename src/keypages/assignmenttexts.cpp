/*
 * Turns the numbers of a stored key assignment into display text. The tables hold untranslated
 * source texts, and a number picks its entry by position. Lookups that serve both families go
 * through familyTextAt; shortcuts use the list context and keyboard functions the caption context.
 * keyboardFunctionText first handles the functions whose text is put together from parts, then
 * takes the rest from its table. Translation happens at each call, so a text that a caller holds
 * does not follow a later change of language.
 */
#include "assignmenttexts.h"

#include "keycombinationtext.h"
#include "textnumber.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// translate() finds an entry by context and source text together, so these names must equal the
// contexts written in the QT_TRANSLATE_NOOP marks; on a mismatch Qt returns the source text
// untranslated. The marks repeat the context as a literal because lupdate reads the source and
// does not resolve constants.
constexpr char kListContext[] = "DCustomEventListItem";
constexpr char kCaptionContext[] = "DDevicePage";

// One source text as each family words it (null where the family has none).
// lupdate reads every mark, so a text shown by both families is marked once
// per context.
struct AssignmentFamilyText
{
    // A null member makes familyTextAt return nothing for this family, even when the other member
    // is set.
    const char *list;
    const char *caption;
};

// Play modes count from 1 and rows from 0, so mode 1 is the first row. A source text is also the
// key of its translation: changing one letter here shows the untranslated text until the
// translation files follow.
const AssignmentFamilyText kMacroPlayModeTexts[] = {
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Play once"),
     QT_TRANSLATE_NOOP("DDevicePage", "Play once")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Play multiple times"),
     QT_TRANSLATE_NOOP("DDevicePage", "Play multiple times")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Continous playback on/off"),
     QT_TRANSLATE_NOOP("DDevicePage", "Continous playback on/off")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Play while assigned key is pressed"),
     QT_TRANSLATE_NOOP("DDevicePage", "Play while assigned key is pressed")},
};

// Indexed by the value itself, so the order of the rows is the mapping. The null row holds the
// place of 7; without it "Player" would move from 8 to 7 and the rows after it would shift too.
const AssignmentFamilyText kMultimediaTexts[] = {
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Volume Up"), QT_TRANSLATE_NOOP("DDevicePage", "Volume Up")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Volume Down"), QT_TRANSLATE_NOOP("DDevicePage", "Volume Down")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Mute"), QT_TRANSLATE_NOOP("DDevicePage", "Mute")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Play/Pause"), QT_TRANSLATE_NOOP("DDevicePage", "Play/Pause")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Next track"), QT_TRANSLATE_NOOP("DDevicePage", "Next track")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Prev track"), QT_TRANSLATE_NOOP("DDevicePage", "Prev track")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Stop"), QT_TRANSLATE_NOOP("DDevicePage", "Stop")},
    {nullptr, nullptr}, // 7 has no text
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Player"), QT_TRANSLATE_NOOP("DDevicePage", "Player")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Calculator"), QT_TRANSLATE_NOOP("DDevicePage", "Calculator")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Computer"), QT_TRANSLATE_NOOP("DDevicePage", "Computer")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Browser"), QT_TRANSLATE_NOOP("DDevicePage", "Browser")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Email"), QT_TRANSLATE_NOOP("DDevicePage", "Email")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Screen brightness+"),
     QT_TRANSLATE_NOOP("DDevicePage", "Screen brightness+")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Screen brightness-"),
     QT_TRANSLATE_NOOP("DDevicePage", "Screen brightness-")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Search"), QT_TRANSLATE_NOOP("DDevicePage", "Search")},
};

// The two families word the mouse functions differently; only the captions
// name the sniper key.
const AssignmentFamilyText kMouseFunctionTexts[] = {
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Mouse Left"), QT_TRANSLATE_NOOP("DDevicePage", "Mouse Left")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Mouse Center"), QT_TRANSLATE_NOOP("DDevicePage", "Mouse Center")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Mouse Right"), QT_TRANSLATE_NOOP("DDevicePage", "Mouse Right")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Wheel Up"), QT_TRANSLATE_NOOP("DDevicePage", "Scroll Up")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Wheel Down"), QT_TRANSLATE_NOOP("DDevicePage", "Scroll Down")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Mouse left side key-Go"),
     QT_TRANSLATE_NOOP("DDevicePage", "Forward")},
    {QT_TRANSLATE_NOOP("DCustomEventListItem", "Mouse left side key-Back"),
     QT_TRANSLATE_NOOP("DDevicePage", "Backward")},
    {nullptr, QT_TRANSLATE_NOOP("DDevicePage", "Sniper Key")},
};

// One text per row instead of a pair, since shortcutText translates in the list context only. The
// row is the value: 5 is "Copy".
const char *const kShortcutTexts[] = {
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Close window"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", ""),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Show desktop"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Open my computer"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Lock computer"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Copy"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Cut"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Stick"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Find"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "New"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Print"),
    QT_TRANSLATE_NOOP("DCustomEventListItem", "Save"),
};

// Keyboard functions (captions only), by function number: a function whose
// text does not depend on its setting has one text, the others one text per
// setting. Functions 3, 11 and 14 are put together in keyboardFunctionText.
struct KeyboardFunctionTexts
{
    // When set, this text is used and the setting is not read.
    const char *fixed;
    // Settings count from 0. Places that a row leaves out are null: function 1 names three texts,
    // so its setting 3 has none.
    const char *bySetting[4];
};

// The position in the array is the function number; the numbers in the comments are not checked,
// so a row inserted in the middle would change the text of every later function. Rows 3, 11 and 14
// only hold their places, because keyboardFunctionText returns before it reads the table for them.
const KeyboardFunctionTexts kKeyboardFunctionTexts[] = {
    /* 0 */ {QT_TRANSLATE_NOOP("DDevicePage", "Lock keyboard"), {}},
    /* 1 */ {nullptr,
             {QT_TRANSLATE_NOOP("DDevicePage", "Switch loop"), QT_TRANSLATE_NOOP("DDevicePage", "Six key"),
              QT_TRANSLATE_NOOP("DDevicePage", "Full key")}},
    /* 2 */ {nullptr,
             {QT_TRANSLATE_NOOP("DDevicePage", "Switch loop"), QT_TRANSLATE_NOOP("DDevicePage", "Lock win"),
              QT_TRANSLATE_NOOP("DDevicePage", "Unlock win")}},
    /* 3 */ {nullptr, {}},
    /* 4 */ {nullptr,
             {QT_TRANSLATE_NOOP("DDevicePage", "Close all"), QT_TRANSLATE_NOOP("DDevicePage", "Close back light"),
              QT_TRANSLATE_NOOP("DDevicePage", "Close side light")}},
    /* 5 */ {QT_TRANSLATE_NOOP("DDevicePage", "Stop back light"), {}},
    /* 6 */ {QT_TRANSLATE_NOOP("DDevicePage", "Stop side light"), {}},
    /* 7 */ {QT_TRANSLATE_NOOP("DDevicePage", "Macro key enable"), {}},
    /* 8 */ {nullptr,
             {QT_TRANSLATE_NOOP("DDevicePage", "Default layer"), QT_TRANSLATE_NOOP("DDevicePage", "FN layer"),
              QT_TRANSLATE_NOOP("DDevicePage", "FN1 layer")}},
    /* 9 */ {nullptr,
             {QT_TRANSLATE_NOOP("DDevicePage", "Windows"), QT_TRANSLATE_NOOP("DDevicePage", "Mac OS"),
              QT_TRANSLATE_NOOP("DDevicePage", "IOS"), QT_TRANSLATE_NOOP("DDevicePage", "Android")}},
    /* 10 */ {QT_TRANSLATE_NOOP("DDevicePage", "Power query"), {}},
    /* 11 */ {nullptr, {}},
    /* 12 */ {QT_TRANSLATE_NOOP("DDevicePage", "Lock F1~F12"), {}},
    /* 13 */ {nullptr,
              {QT_TRANSLATE_NOOP("DDevicePage", "Lcd Open/Close"), QT_TRANSLATE_NOOP("DDevicePage", "Lcd Home/View")}},
    /* 14 */ {nullptr, {}},
    /* 15 */ {QT_TRANSLATE_NOOP("DDevicePage", "Keyboard shutdown"), {}},
    /* 16 */ {QT_TRANSLATE_NOOP("DDevicePage", "Power saving"), {}},
};

// N is deduced from the table passed in, so the range check follows when a row is added.
template<size_t N>
std::optional<QString> familyTextAt(const AssignmentFamilyText (&table)[N], AssignmentTextFamily family,
                                    int index)
{
    // This also catches play mode 0, which macroPlayModeText passes on as -1.
    if (index < 0 || index >= static_cast<int>(N))
        return std::nullopt;
    // Mouse function 7 gives "Sniper Key" for the captions and nothing for the list, whose member
    // is null.
    const char *text = family == AssignmentTextFamily::List ? table[index].list : table[index].caption;
    if (!text)
        return std::nullopt;
    return QCoreApplication::translate(assignmentTextContext(family), text);
}

QString captionText(const char *text)
{
    return QCoreApplication::translate(kCaptionContext, text);
}

// A part of a "," list; anything but a whole number reads as 0.
int assignmentListNumber(const QString &part)
{
    // The result of readWholeNumber decides, so whatever a failed read leaves in value is not
    // used.
    int value = 0;
    return readWholeNumber(part, &value) ? value : 0;
}

// Function 11: connection kind, then for Bluetooth the pattern.
std::optional<QString> connectionText(const char *value)
{
    static const char *const patterns[] = {QT_TRANSLATE_NOOP("DDevicePage", "Pattern 1"),
                                           QT_TRANSLATE_NOOP("DDevicePage", "Pattern 2"),
                                           QT_TRANSLATE_NOOP("DDevicePage", "Pattern 3")};
    // split() returns at least one part even for an empty text, so at(0) is in range. "0,2" gives
    // kind 0 and pattern index 2, shown as "Bluetooth Pattern 3" when untranslated.
    const QStringList parts = QString::fromUtf8(value).split(QLatin1Char(','));
    switch (assignmentListNumber(parts.at(0))) {
    case 0: {
        // Kind 0 needs the second number, so "0" by itself has no text. Kinds 1 and 2 ignore any
        // further parts.
        if (parts.size() < 2)
            return std::nullopt;
        const int pattern = assignmentListNumber(parts.at(1));
        // Keeps the index inside patterns; a further pattern needs both the array and this limit
        // extended.
        if (pattern < 0 || pattern > 2)
            return std::nullopt;
        //: %1 is one of "Pattern 1" to "Pattern 3"
        return captionText(QT_TRANSLATE_NOOP("DDevicePage", "Bluetooth %1")).arg(captionText(patterns[pattern]));
    }
    case 1:
        return captionText(QT_TRANSLATE_NOOP("DDevicePage", "2.4G switching"));
    case 2:
        return captionText(QT_TRANSLATE_NOOP("DDevicePage", "USB switching"));
    default:
        return std::nullopt;
    }
}

} // namespace

const char *assignmentTextContext(AssignmentTextFamily family)
{
    return family == AssignmentTextFamily::List ? kListContext : kCaptionContext;
}

std::optional<QString> macroPlayModeText(AssignmentTextFamily family, int mode)
{
    // Modes 1 to 4 become rows 0 to 3; 0 and 5 fall outside the table and give nothing.
    return familyTextAt(kMacroPlayModeTexts, family, mode - 1);
}

std::optional<QString> multimediaText(AssignmentTextFamily family, int value)
{
    return familyTextAt(kMultimediaTexts, family, value);
}

std::optional<QString> mouseFunctionText(AssignmentTextFamily family, int value)
{
    return familyTextAt(kMouseFunctionTexts, family, value);
}

std::optional<QString> shortcutText(int value)
{
    if (value < 0 || value >= static_cast<int>(std::size(kShortcutTexts)))
        return std::nullopt;
    return QCoreApplication::translate(kListContext, kShortcutTexts[value]);
}

std::optional<QString> keyboardFunctionText(int mode, const char *value)
{
    // These functions must return before the table lookup, since their rows there are empty. For
    // function 3 a value of 1500 gives "Pressing time:1500MS" when untranslated.
    switch (mode) {
    case 3: // pressing time in milliseconds
        //: %1 is the pressing time in milliseconds
        return captionText(QT_TRANSLATE_NOOP("DDevicePage", "Pressing time:%1MS")).arg(textToInt(value));
    case 11:
        return connectionText(value);
    case 14: // the logo light
        // "Logo " is added outside the translation, so it reads the same in every language; value
        // is not used.
        return QStringLiteral("Logo ") + captionText(QT_TRANSLATE_NOOP("DDevicePage", "Overall light"));
    default:
        break;
    }
    if (mode < 0 || mode >= static_cast<int>(std::size(kKeyboardFunctionTexts)))
        return std::nullopt;
    const KeyboardFunctionTexts &texts = kKeyboardFunctionTexts[mode];
    if (texts.fixed)
        return captionText(texts.fixed);
    const int setting = textToInt(value);
    // The null test is needed besides the range test: function 13 with setting 2 is inside the
    // array but has no text, while function 9 with setting 3 gives "Android".
    if (setting < 0 || setting >= static_cast<int>(std::size(texts.bySetting)) || !texts.bySetting[setting])
        return std::nullopt;
    return captionText(texts.bySetting[setting]);
}
