#pragma once

#include <QString>

// Hexadecimal text as the catalogue shows it: upper case, zero-padded.
namespace Hex {

// The last `width` digits of value in upper-case hex, zero-padded on the left.
QString Digits(unsigned value, int width);

// Two digits of a byte.
inline QString Pair(unsigned value) { return Digits(value & 0xFF, 2); }

// The value of hex text the way "&h" + text is read: leading blanks skipped,
// then hex digits up to the first other character; no digits give 0. Never
// fails and never overflows (only the last eight digits count).
unsigned Value(const QString& text);

}  // namespace Hex
