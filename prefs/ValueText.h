#pragma once

#include <QDateTime>
#include <QString>

// The text forms of numbers and dates in a dictionary document.
namespace XMLDictionary {

// The number at the start of text: an optional minus sign, then decimal digits
// with an optional point, which may come first (".5", "-.25"). Reading stops at
// the first character that does not fit; text that does not begin with a
// number reads as 0.
double LeadingNumber(const QString& text);

// The value of a real's text: the words RealText writes for values that are
// not finite ("inf", "-inf", "nan") stand for those values; any other text is
// read by LeadingNumber.
double RealFromText(const QString& text);

// LeadingNumber truncated toward zero and held to the 32-bit range.
qint32 LeadingInteger(const QString& text);

// Hex digits (either case) at the start of text; none read as 0. Only the last
// eight digits count.
quint32 LeadingHex(const QString& text);

// A real as "-#.0##############": rounded to 15 decimals, trailing zeros
// dropped down to one, no 0 before the point (".5", "2.0", "-.25", ".0").
// A value that is not finite gives "nan", "inf" or "-inf".
QString RealText(double value);

// A 64-bit integer held to the 32-bit range.
qint32 Narrow(qint64 value);

// A date and time as ISO 8601 text in UTC with milliseconds, and back; text
// that is no such date gives an invalid QDateTime.
QString DateText(const QDateTime& value);
QDateTime DateFromText(const QString& text);

}  // namespace XMLDictionary
