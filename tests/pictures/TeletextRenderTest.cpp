// Teletext glyph set and page renderer: glyph tables from font bytes, and the
// pixels of rendered rows checked cell by cell against the glyphs they should show.
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

#include <vector>

#include "TeletextCells.h"
#include "pictures/TeletextGlyphs.h"
#include "pictures/TeletextPage.h"

using namespace Teletext;

namespace {

const QRgb kBlackRgb = qRgb(0, 0, 0), kRedRgb = qRgb(255, 0, 0), kBlueRgb = qRgb(0, 0, 255),
           kWhiteRgb = qRgb(255, 255, 255);

// A font whose every glyph row differs from every other, so a wrong glyph or
// a wrong row shows: word = (glyph * 7 + row * 3 + 1) within 10 bits.
QByteArray DistinctFont(int size = kFontBytes) {
  QByteArray font(size, 0);
  for (int i = 0; i + 1 < size; i += 2) {
    const int glyph = i / (kFontRows * 2), row = (i / 2) % kFontRows;
    const int word = (glyph * 7 + row * 3 + 1) & 0x3FF;
    font[i] = char(word & 0xFF);
    font[i + 1] = char(word >> 8);
  }
  return font;
}

QByteArray RowOf(std::initializer_list<int> bytes) {
  QByteArray page(kPageBytes, char(0x20));
  int c = 0;
  for (int b : bytes) page[c++] = char(b);
  return page;
}

struct Picture {
  QImage image = NewPagePicture();
  QRgb At(int x, int y) const { return image.pixel(x, y); }
};

Picture Render(const QByteArray& page, bool flashOn = true) {
  static const GlyphTable glyphs = BuildGlyphTable(DistinctFont());
  Picture p;
  ShowMode7(page, glyphs, flashOn, p.image);
  return p;
}

// Checks that cell (row, col) shows `rows` in ink on paper.
void ExpectCell(const Picture& p, int row, int col, const GlyphRows& rows, QRgb ink, QRgb paper,
                const char* what) {
  EXPECT_TRUE(CellShows(p.image, row, col, rows, ink, paper)) << what;
}

const GlyphTable& Glyphs() {
  static const GlyphTable glyphs = BuildGlyphTable(DistinctFont());
  return glyphs;
}
const GlyphRows& G(int set, int code) { return Glyphs().sets[set][code - 0x20]; }
const GlyphRows kBlank{};
// A space in the text set: blank in a real font, a pattern in the test font.
const GlyphRows& Space() { return G(0, 0x20); }

}  // namespace

TEST(TeletextGlyphs, TextGlyphsComeFromTheFontShiftedIntoTheCell) {
  QByteArray font(kFontBytes + 100, char(0xFF));  // the tail past 3,456 bytes is ignored
  for (int i = 0; i < kFontBytes; i += 2) font[i] = char(0xFF), font[i + 1] = char(0x03);
  const GlyphTable t = BuildGlyphTable(font);
  for (int set = 0; set < 3; ++set)
    for (int code : {0x41, 0x40, 0x5F}) {
      const GlyphRows& g = t.sets[set][code - 0x20];
      EXPECT_EQ(g[0], 0);
      EXPECT_EQ(g[1], 0);
      for (int r = 2; r < kCellHeight; ++r) EXPECT_EQ(g[r], 0xFFC) << set << " " << code << " " << r;
    }
}

TEST(TeletextGlyphs, MosaicCodesAreBuiltFromTheirBits) {
  const GlyphTable t = BuildGlyphTable(DistinctFont());
  struct Case {
    int code;
    int set;
    std::vector<int> rows;  // the 20 expected rows
  };
  auto bands = [](int top, int mid, int bottom, bool separated) {
    std::vector<int> rows(kCellHeight, 0);
    for (int r = 0; r < kCellHeight; ++r) {
      const int band = r < 6 ? top : r < 14 ? mid : bottom;
      const bool gap = separated && (r == 4 || r == 5 || r == 12 || r == 13 || r == 18 || r == 19);
      rows[r] = gap ? 0 : (separated ? band & 0x3CF : band);
    }
    return rows;
  };
  const Case cases[] = {
      {0x20, 1, bands(0, 0, 0, false)},
      {0x20, 2, bands(0, 0, 0, true)},
      {0x7F, 1, bands(0xFFF, 0xFFF, 0xFFF, false)},
      {0x7F, 2, bands(0xFFF, 0xFFF, 0xFFF, true)},
      {0x35, 1, bands(0xFC0, 0xFC0, 0xFC0, false)},
      {0x35, 2, bands(0xFC0, 0xFC0, 0xFC0, true)},
      {0x60, 1, bands(0, 0, 0x03F, false)},
      {0x60, 2, bands(0, 0, 0x03F, true)},
  };
  for (const Case& c : cases)
    for (int r = 0; r < kCellHeight; ++r)
      EXPECT_EQ(t.sets[c.set][c.code - 0x20][r], c.rows[r]) << std::hex << c.code << " set " << c.set << " row " << std::dec << r;
  // 0x40-0x5F keep the font's glyph in every set.
  for (int code = 0x40; code <= 0x5F; ++code)
    EXPECT_EQ(t.sets[1][code - 0x20], t.sets[0][code - 0x20]);
  EXPECT_EQ(t.sets[2][0x41 - 0x20], t.sets[0][0x41 - 0x20]);
}

TEST(TeletextGlyphs, AShortFontFillsWhatItHasAndLeavesTheRestBlank) {
  const GlyphTable t = BuildGlyphTable(DistinctFont(40));  // the first glyph and one more row
  EXPECT_NE(t.sets[0][0][2], 0);
  EXPECT_NE(t.sets[0][1][3], 0);
  EXPECT_EQ(t.sets[0][1][4], 0);
  EXPECT_EQ(t.sets[0][0x41 - 0x20], kBlank);
  const GlyphTable none = BuildGlyphTable(QByteArray());
  EXPECT_EQ(none.sets[0][0x41 - 0x20], kBlank);
  EXPECT_EQ(none.sets[1][0x7F - 0x20][0], 0xFFF);  // mosaics need no font
}

TEST(TeletextGlyphs, TheGeneratedFontHasTheLetterShapes) {
  QFile file(FENNICK_TELETEXT_FONT);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << FENNICK_TELETEXT_FONT;
  const QByteArray font = file.readAll();
  ASSERT_EQ(font.size(), kFontBytes);
  const GlyphTable t = BuildGlyphTable(font);
  // "A": a point at the top, both legs down to the last row of the 5x9 matrix.
  const GlyphRows& a = t.sets[0][0x41 - 0x20];
  EXPECT_EQ(a[2] >> 2, 0x030);   // ....##....
  EXPECT_EQ(a[10] >> 2, 0x3FF);  // the bar
  EXPECT_EQ(a[12] >> 2, 0x303);  // the legs
  EXPECT_EQ(a[15] >> 2, 0x303);  // the legs
  EXPECT_EQ(a[16], 0);
  EXPECT_EQ(t.sets[0][0], kBlank);  // space
}

TEST(TeletextPage, PageOffsetDependsOnTheFileLength) {
  const std::pair<qint64, int> cases[] = {{960, 0},  {1023, 0}, {1024, 0}, {5000, 0},
                                          {1000, 104}, {0, 104}, {959, 104}, {1022, 104}};
  for (auto [length, offset] : cases) EXPECT_EQ(PageOffset(length), offset) << length;
  EXPECT_EQ(PageStart(1, 10, 1000), 204800 + 10 * 256 + 104);
  EXPECT_EQ(PageStart(0, 2, 0x400), 2 * 256);
}

TEST(TeletextPage, PageBytesPastTheImageReadAsBlanks) {
  std::vector<std::uint8_t> image(2000, 0x41);
  EXPECT_EQ(PageBytes(image, 0), QByteArray(kPageBytes, 'A'));
  const QByteArray tail = PageBytes(image, 1500);
  EXPECT_EQ(tail.left(500), QByteArray(500, 'A'));
  EXPECT_EQ(tail.mid(500), QByteArray(500, ' '));
  EXPECT_EQ(PageBytes(image, 5000), QByteArray(kPageBytes, ' '));
}

TEST(TeletextPage, ColoursAndBackgrounds) {
  {
    const Picture p = Render(RowOf({0x41, 0xC1}));
    ExpectCell(p, 0, 0, G(0, 0x41), kWhiteRgb, kBlackRgb, "white A");
    ExpectCell(p, 0, 1, G(0, 0x41), kWhiteRgb, kBlackRgb, "bit 7 ignored");
  }
  for (int code : {0x01, 0x81}) {
    const Picture p = Render(RowOf({code, 0x41}));
    ExpectCell(p, 0, 0, Space(), kWhiteRgb, kBlackRgb, "the code's own cell keeps the old ink");
    ExpectCell(p, 0, 1, G(0, 0x41), kRedRgb, kBlackRgb, "red from the next cell on");
  }
  {
    const Picture p = Render(RowOf({0x84, 0x9D, 0x87, 0x41, 0x9C, 0x41}));
    ExpectCell(p, 0, 0, Space(), kWhiteRgb, kBlackRgb, "blue ink set");
    ExpectCell(p, 0, 1, Space(), kBlueRgb, kBlueRgb, "new background");
    ExpectCell(p, 0, 2, Space(), kBlueRgb, kBlueRgb, "white ink from the next cell");
    ExpectCell(p, 0, 3, G(0, 0x41), kWhiteRgb, kBlueRgb, "white on blue");
    ExpectCell(p, 0, 4, Space(), kWhiteRgb, kBlackRgb, "black background");
    ExpectCell(p, 0, 5, G(0, 0x41), kWhiteRgb, kBlackRgb, "white on black again");
  }
  {
    const Picture p = Render(RowOf({0x81, 0x41}));  // the next row starts white again
    ExpectCell(p, 1, 1, Space(), kWhiteRgb, kBlackRgb, "second row");
  }
}

TEST(TeletextPage, MosaicsSeparatedAndHeld) {
  {
    const Picture p = Render(RowOf({0x97, 0x7F, 0x41}));
    ExpectCell(p, 0, 1, G(1, 0x7F), kWhiteRgb, kBlackRgb, "contiguous block");
    ExpectCell(p, 0, 2, G(0, 0x41), kWhiteRgb, kBlackRgb, "letters keep their glyphs");
  }
  {
    const Picture p = Render(RowOf({0x97, 0x9A, 0x7F, 0x99, 0x7F}));
    ExpectCell(p, 0, 2, G(2, 0x7F), kWhiteRgb, kBlackRgb, "separated block");
    ExpectCell(p, 0, 4, G(1, 0x7F), kWhiteRgb, kBlackRgb, "contiguous again");
  }
  {
    const Picture p = Render(RowOf({0x97, 0x7F, 0x9E, 0x94, 0x7F, 0x9F, 0x7F}));
    ExpectCell(p, 0, 2, G(1, 0x7F), kWhiteRgb, kBlackRgb, "hold shows the held block");
    ExpectCell(p, 0, 3, G(1, 0x7F), kWhiteRgb, kBlackRgb, "still white in the colour code's cell");
    ExpectCell(p, 0, 4, G(1, 0x7F), kBlueRgb, kBlackRgb, "blue from the next cell");
    ExpectCell(p, 0, 5, kBlank, kBlueRgb, kBlackRgb, "release shows a space");
  }
  {
    // Only a mosaic byte met in mosaic mode is held: the letter before the
    // hold is not, so the first mosaic colour code shows a space.
    const Picture p = Render(RowOf({0x61, 0x9E, 0x91}));
    ExpectCell(p, 0, 2, kBlank, kWhiteRgb, kBlackRgb, "a letter is never the held mosaic");
  }
  {
    const Picture p = Render(RowOf({0x97, 0x7F, 0x9E, 0x98, 0x7F}));
    ExpectCell(p, 0, 3, kBlank, kBlackRgb, kBlackRgb, "conceal draws the cell in the background");
    ExpectCell(p, 0, 4, G(1, 0x7F), kWhiteRgb, kBlackRgb, "conceal lasts one cell");
  }
}

TEST(TeletextPage, DoubleHeightPairsRows) {
  QByteArray page(kPageBytes, char(0x20));
  const int rowBytes[3][3] = {{0x8D, 0x41, 0x20}, {0x8D, 0x41, 0x42}, {0x8D, 0x41, 0x20}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) page[r * kColumns + c] = char(rowBytes[r][c]);
  page[3 * kColumns] = 0x41;
  const Picture p = Render(page);
  const GlyphRows top = DoubleHeight(G(0, 0x41), false), bottom = DoubleHeight(G(0, 0x41), true);
  ExpectCell(p, 0, 1, top, kWhiteRgb, kBlackRgb, "upper half");
  ExpectCell(p, 1, 1, bottom, kWhiteRgb, kBlackRgb, "lower half");
  // Row 1 is a lower row; its 0x8D does not make row 2 one, so row 2 starts a new pair.
  ExpectCell(p, 2, 1, top, kWhiteRgb, kBlackRgb, "a new upper half");
  ExpectCell(p, 3, 0, Space(), kWhiteRgb, kBlackRgb, "normal height on a lower row is blank");
}

TEST(TeletextPage, FlashingCellsHideInTheFirstPhase) {
  const QByteArray page = RowOf({0x88, 0x41, 0x89, 0x41, 0x84, 0x9D, 0x88, 0x41});
  const Picture hidden = Render(page, false), shown = Render(page, true);
  ExpectCell(hidden, 0, 1, kBlank, kWhiteRgb, kBlackRgb, "hidden");
  ExpectCell(shown, 0, 1, G(0, 0x41), kWhiteRgb, kBlackRgb, "shown");
  ExpectCell(hidden, 0, 3, G(0, 0x41), kWhiteRgb, kBlackRgb, "steady after 0x89");
  ExpectCell(hidden, 0, 7, kBlank, kBlueRgb, kBlueRgb, "hidden in its own background");
  ExpectCell(shown, 0, 7, G(0, 0x41), kBlueRgb, kBlueRgb, "blue on blue when shown");
}

TEST(TeletextPage, TheStripsRightAndBelowThePageAreLeftAlone) {
  Picture p;
  p.image.fill(qRgb(1, 2, 3));
  ShowMode7(QByteArray(kPageBytes, char(0x7F)), Glyphs(), true, p.image);
  for (int y = 0; y < kPictureHeight; ++y)
    for (int x = kPageWidth; x < kPictureWidth; ++x) ASSERT_EQ(p.At(x, y), qRgb(1, 2, 3));
  for (int y = kPageHeight; y < kPictureHeight; ++y)
    for (int x = 0; x < kPictureWidth; ++x) ASSERT_EQ(p.At(x, y), qRgb(1, 2, 3));
  EXPECT_NE(p.At(kPageWidth - 1, kPageHeight - 1), qRgb(1, 2, 3));
}

TEST(TeletextPage, EveryPixelOfThePageIsDrawnWhateverThePictureHeldBefore) {
  // Random fonts (bits above the cell's twelve included) and random pages:
  // the page comes out the same over two different fillings, which a run
  // left undrawn or drawn in the wrong place would not.
  QRandomGenerator random(7);
  for (int round = 0; round < 20; ++round) {
    QByteArray font(kFontBytes, 0), page(kPageBytes, 0);
    for (char& b : font) b = char(random.bounded(256));
    for (char& b : page) b = char(random.bounded(256));
    const GlyphTable glyphs = BuildGlyphTable(font);
    QImage first = NewPagePicture(), second = NewPagePicture();
    first.fill(qRgb(1, 2, 3));
    second.fill(qRgb(4, 5, 6));
    const bool flashOn = round % 2;
    ShowMode7(page, glyphs, flashOn, first);
    ShowMode7(page, glyphs, flashOn, second);
    EXPECT_EQ(first.copy(0, 0, kPageWidth, kPageHeight), second.copy(0, 0, kPageWidth, kPageHeight)) << round;
  }
}

TEST(TeletextPage, FontBitsAboveTheCellAreNeverDrawn) {
  const GlyphTable glyphs = BuildGlyphTable(QByteArray(kFontBytes, char(0xFF)));  // every word 0xFFFF
  Picture p;
  ShowMode7(RowOf({0x41, 0x41}), glyphs, true, p.image);
  GlyphRows visible = glyphs.sets[0][0x41 - 0x20];
  for (auto& row : visible) row &= 0xFFF;
  EXPECT_EQ(visible[2], 0xFFC);
  ExpectCell(p, 0, 0, visible, kWhiteRgb, kBlackRgb, "first cell");
  ExpectCell(p, 0, 1, visible, kWhiteRgb, kBlackRgb, "second cell");
}
