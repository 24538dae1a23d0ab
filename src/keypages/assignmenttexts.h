#pragma once

// Texts that describe a stored key assignment, shared by the two views that
// show one: the custom-event list's rows (translated in the context
// "DCustomEventListItem") and the on-board key captions of the device page
// (context "DDevicePage"). Each table holds its source texts marked for every
// context that translates them; a lookup returns the text translated in the
// context of the family asked for, or nothing when the table has no text for
// the value (the caller then shows its own fallback).

#include <QString>

#include <optional>

enum class AssignmentTextFamily {
    List,    // rows of the custom-event list
    Caption, // captions of the on-board keys
};

// The translation context of a family.
const char *assignmentTextContext(AssignmentTextFamily family);

// Play mode of a macro (the record's mode): 1 to 4.
std::optional<QString> macroPlayModeText(AssignmentTextFamily family, int mode);
// Multimedia function (Value): 0 to 15 except 7.
std::optional<QString> multimediaText(AssignmentTextFamily family, int value);
// Mouse button or wheel function (Value), in the family's own wording:
// 0 to 6 in the list, 0 to 7 in the captions.
std::optional<QString> mouseFunctionText(AssignmentTextFamily family, int value);
// System shortcut (Value), list only: 0 to 11; 1 is the (translated) empty
// text.
std::optional<QString> shortcutText(int value);
// Keyboard function of an on-board key (operateType 19), captions only: mode
// is the function number, value the record's Value field (one number, or for
// the connection function two numbers joined by ","). Nothing for a function
// or setting without a text, and for a connection value that lacks the
// number it needs.
std::optional<QString> keyboardFunctionText(int mode, const char *value);
