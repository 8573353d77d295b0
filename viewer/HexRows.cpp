#include "viewer/HexRows.h"

#include <algorithm>

namespace Viewer {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";
constexpr int kCellsEnd = 9 + 3 * kHexRowBytes;  // the character column starts one blank later

}  // namespace

QString HexRow(QByteArrayView file, qsizetype offset) {
    const qsizetype count = std::clamp<qsizetype>(file.size() - offset, 0, kHexRowBytes);
    // Filled in place: this runs once per 16 bytes of every file shown.
    QString row(kCellsEnd + 1 + count + 1, QLatin1Char(' '));
    QChar* out = row.data();
    for (int shift = 20, i = 0; shift >= 0; shift -= 4, ++i) out[i] = QLatin1Char(kDigits[(offset >> shift) & 15]);
    out[7] = QLatin1Char(':');
    for (qsizetype i = 0; i < count; ++i) {
        const auto b = static_cast<unsigned char>(file[offset + i]);
        out[9 + 3 * i] = QLatin1Char(kDigits[b >> 4]);
        out[10 + 3 * i] = QLatin1Char(kDigits[b & 15]);
        const unsigned c = b & 0x7F;
        out[kCellsEnd + 1 + i] = QLatin1Char(c < 0x20 || c == 0x7F ? '.' : char(c));
    }
    out[row.size() - 1] = QLatin1Char('\r');
    return row;
}

}  // namespace Viewer
