#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>

namespace Teletext {

constexpr int kCellWidth = 12;
constexpr int kCellHeight = 20;
constexpr int kGlyphCount = 96;     // codes 0x20-0x7F
constexpr int kFontRows = 18;       // pixel rows of a glyph in the font file
constexpr int kFontBytes = kGlyphCount * kFontRows * 2;  // 3,456

enum GlyphSet { kText = 0, kContiguous = 1, kSeparated = 2 };

// One pixel row of a cell in its low 12 bits, bit 11 the leftmost pixel.
using GlyphRows = std::array<std::int32_t, kCellHeight>;

// The glyphs of the three character sets, indexed by set, code - 0x20, row.
struct GlyphTable {
  std::array<std::array<GlyphRows, kGlyphCount>, 3> sets{};
  bool operator==(const GlyphTable&) const = default;
};

// Builds the table from the bytes of "Teletext.fnt": the text glyphs from the
// font (rows of a short file that are missing stay blank; bytes past 3,456 are
// ignored), the mosaic glyphs from the bits of their codes.
GlyphTable BuildGlyphTable(const QByteArray& font);

}  // namespace Teletext
