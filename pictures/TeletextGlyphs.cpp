#include "pictures/TeletextGlyphs.h"

#include <algorithm>

namespace Teletext {
namespace {

// The three bands of a mosaic cell: the code bits of the left and right
// blocks, the rows the band covers, and how many of them a separated mosaic
// lights (the rest of the band is the gap between blocks).
struct Band {
  int leftBit, rightBit, firstRow, rows, separatedRows;
};
constexpr Band kBands[] = {
    {0x01, 0x02, 0, 6, 4},
    {0x04, 0x08, 6, 8, 6},
    {0x10, 0x40, 14, 6, 4},
};
constexpr std::int32_t kLeftBlock = 0xFC0, kRightBlock = 0x03F, kSeparatedMask = 0x3CF;

void AddMosaic(GlyphTable& table, int glyph) {
  const int code = glyph + 0x20;
  for (const Band& band : kBands) {
    std::int32_t pattern = 0;
    if (code & band.leftBit) pattern += kLeftBlock;
    if (code & band.rightBit) pattern += kRightBlock;
    for (int i = 0; i < band.rows; ++i) {
      const int row = band.firstRow + i;
      table.sets[kContiguous][glyph][row] = pattern;
      table.sets[kSeparated][glyph][row] = i < band.separatedRows ? (pattern & kSeparatedMask) : 0;
    }
  }
}

}  // namespace

GlyphTable BuildGlyphTable(const QByteArray& font) {
  GlyphTable table;
  const int available = std::min<int>(font.size(), kFontBytes);
  for (int glyph = 0; glyph < kGlyphCount; ++glyph) {
    for (int row = 0; row < kFontRows; ++row) {
      const int p = (glyph * kFontRows + row) * 2;
      if (p + 1 >= available) break;
      const auto lo = std::uint8_t(font[p]), hi = std::uint8_t(font[p + 1]);
      const std::int32_t value = (lo + 256 * hi) * 4;  // font bit 9 lands on cell bit 11
      for (auto& set : table.sets) set[glyph][row + 2] = value;
    }
  }
  // Codes 0x40-0x5F (glyph bit 5 set) keep their text glyphs in the mosaic sets.
  for (int glyph = 0; glyph < kGlyphCount; ++glyph)
    if (!(glyph & 0x20)) AddMosaic(table, glyph);
  return table;
}

}  // namespace Teletext
