#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include "pictures/TeletextGlyphs.h"

// Whether cell (row, col) of a rendered page shows `rows` (bit 11 the leftmost
// pixel) in ink on paper, pixel for pixel.
inline ::testing::AssertionResult CellShows(const QImage& picture, int row, int col, const Teletext::GlyphRows& rows,
                                            QRgb ink, QRgb paper) {
  using namespace Teletext;
  int wrong = 0;
  for (int l = 0; l < kCellHeight; ++l)
    for (int px = 0; px < kCellWidth; ++px) {
      const QRgb want = (rows[l] >> (kCellWidth - 1 - px)) & 1 ? ink : paper;
      if (picture.pixel(col * kCellWidth + px, row * kCellHeight + l) != want) ++wrong;
    }
  if (wrong == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "cell " << row << "," << col << ": " << wrong << " pixels differ";
}

// The upper or lower half of a glyph drawn at double height.
inline Teletext::GlyphRows DoubleHeight(const Teletext::GlyphRows& rows, bool lower) {
  Teletext::GlyphRows out{};
  for (int l = 0; l < Teletext::kCellHeight; ++l) out[l] = rows[l / 2 + (lower ? 10 : 0)];
  return out;
}
