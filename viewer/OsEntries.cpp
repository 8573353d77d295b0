#include "viewer/OsEntries.h"

#include <cstdint>

namespace Module5 {

namespace {

struct Entry {
    std::uint8_t low;  // of the entry's address &FFxx
    const char* name;
};

// Searched in this order; the last entry only ends the search and names nothing.
constexpr Entry kEntries[] = {
    {0xB9, "rdrm"}, {0xBF, "even"}, {0xCE, "find"}, {0xD1, "gbpb"}, {0xD4, "bput"},
    {0xD7, "bget"}, {0xDA, "args"}, {0xDD, "file"}, {0xE0, "rdch"}, {0xE3, "asci"},
    {0xE7, "newl"}, {0xEE, "wrch"}, {0xF1, "word"}, {0xF4, "byte"}, {0xF7, "cli "},
    {0xFF, nullptr},
};

std::uint8_t ByteAt(QByteArrayView bytes, qsizetype pos) {
    return pos >= 0 && pos < bytes.size() ? std::uint8_t(bytes[pos]) : 0;
}

}  // namespace

int os(QByteArrayView bytes, qsizetype pos, QString& line) {
    if (ByteAt(bytes, pos + 2) != 0xFF) return 0;
    const std::uint8_t low = ByteAt(bytes, pos + 1);
    for (const Entry& e : kEntries) {
        if (e.low == 0xFF) break;
        if (e.low == low) {
            line += QLatin1String("os");
            line += QLatin1String(e.name);
            return 6;
        }
    }
    return 0;
}

}  // namespace Module5
