#pragma once

// The one reading of an integer held as text (attribute values, key-item
// fields): like atoi, but clamped to the int range instead of overflowing.

#include <climits>

// Skips leading blanks (space, \t, \n, \v, \f, \r), takes one optional sign
// and the digits up to the first other character. No digit, an empty text
// and null give 0; a value past the int range gives INT_MAX or INT_MIN. The
// result does not depend on the locale.
inline int textToInt(const char *text)
{
    if (!text)
        return 0;
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    // Counted up to one past INT_MAX, which is INT_MIN's magnitude.
    constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > kLimit)
            value = kLimit;
    }
    if (negative)
        return static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}
