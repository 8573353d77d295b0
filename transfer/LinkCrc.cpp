#include "transfer/LinkCrc.h"

#include <array>

namespace {

// The eight shifts of one byte, worked out once for each of the 256 high bytes.
constexpr std::array<std::uint16_t, 256> MakeTable() {
    std::array<std::uint16_t, 256> table{};
    for (int high = 0; high < 256; ++high) {
        unsigned x = unsigned(high) << 8;
        for (int bit = 0; bit < 8; ++bit) x = (x & 0x8000) ? (x << 1) ^ 0x00AF : x << 1;
        table[high] = std::uint16_t(x);
    }
    return table;
}

constexpr std::array<std::uint16_t, 256> kTable = MakeTable();

inline unsigned Step(unsigned crc, unsigned b) { return ((crc << 8) ^ kTable[((crc >> 8) ^ b) & 0xFF]) & 0xFFFF; }

}  // namespace

namespace Module8 {

void CalcCrc(int& crc, int b) { crc = int(Step(unsigned(crc) & 0xFFFF, unsigned(b) & 0xFF)); }

}  // namespace Module8

namespace Transfer {

int LinkCrc(QByteArrayView bytes) {
    unsigned crc = 0;
    for (const char c : bytes) crc = Step(crc, static_cast<unsigned char>(c));
    return int(crc);
}

}  // namespace Transfer
