#pragma once

// The words for a key-combination assignment, shared by every view that
// describes one (the keyboard's hover card, the mouse's button captions).

#include <QMap>
#include <QString>

// Value "<modifier bits>,<key code>" in words, e.g. "L_CTRL+L_ALT+A": the
// names of the set bits 0 to 7 (L_CTRL, L_SHIFT, L_ALT, L_WIN, R_CTRL,
// R_SHIFT, R_ALT, R_WIN; higher bits ignored), then the key's name when
// keyNames has one, joined by "+". Only whole decimal numbers are read, so a
// damaged value never names a key; nothing readable gives the empty text.
QString keyCombinationText(const QString &value, const QMap<int, QString> &keyNames);

// A part of a "," list read as a whole decimal number (blanks around it
// allowed); false for anything else, which callers read as 0 or refuse.
bool readWholeNumber(const QString &text, int *value);
