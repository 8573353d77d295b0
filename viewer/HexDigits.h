#pragma once

#include <QString>

namespace Viewer {

// Appends the last `digits` hex digits of value, upper case and zero-padded.
inline void AppendHex(QString& out, unsigned value, int digits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += QLatin1Char(kDigits[(value >> shift) & 15]);
}

}  // namespace Viewer
