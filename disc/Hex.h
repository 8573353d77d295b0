#pragma once

#include <QString>

// Hexadecimal text as the catalogue shows it: upper case, zero-padded.
namespace Hex {

// The last `width` digits of value in upper-case hex, zero-padded on the left.
QString Digits(unsigned value, int width);
// The same digits written to out[0] .. out[width - 1].
void PutDigits(unsigned value, int width, QChar* out);

// Two digits of a byte.
inline QString Pair(unsigned value) { return Digits(value & 0xFF, 2); }

// The value of hex text the way "&h" + text is read: leading blanks skipped,
// then hex digits up to the first other character; no digits give 0. Never
// fails and never overflows (only the last eight digits count).
unsigned Value(const QString& text);

// A six-digit address or length text as the catalogue stores it, each pair of
// digits read by Value: digits 5-6 give bits 7-0, digits 3-4 bits 15-8 and of
// digits 1-2 only the two lowest bits count, as bits 17-16 (so "FF1900" and
// "031900" both give &31900). A short text gives what its pairs hold.
unsigned Field18(const QString& text);

// Typed address text made six digits as the catalogue shows addresses: the
// last six characters of "000000" + text, upper-cased. Not checked.
QString SixDigitText(const QString& text);

// Every character is a digit 0-9 or an upper-case letter A-F.
bool IsUpperHex(const QString& text);

}  // namespace Hex
