#pragma once

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <span>

#include "pictures/TeletextGlyphs.h"

namespace Teletext {

constexpr int kColumns = 40;
constexpr int kRows = 25;
constexpr int kPageBytes = kColumns * kRows;                   // 1,000
constexpr int kPageWidth = kColumns * kCellWidth;              // 480
constexpr int kPageHeight = kRows * kCellHeight;               // 500
constexpr int kPictureWidth = kPageWidth + 4;                  // 484
constexpr int kPictureHeight = kPageHeight + 4;                // 504

// Where the page starts in a file of `length` bytes: a saved 1 KB screen
// (960, 1,023 or 1,024 bytes and more) at its first byte, any other file 104
// bytes in.
int PageOffset(qint64 length);

// Where the page of a file that starts at `startSector` of `side` and is
// `length` bytes long begins in the image of both sides.
qint64 PageStart(int side, int startSector, qint64 length);

// The 1,000 page bytes that start at byte `start` of the image. The page runs
// on past the file into whatever the image holds; bytes past the end of the
// image read as blanks.
QByteArray PageBytes(std::span<const std::uint8_t> image, qint64 start);

// The double-height pairing carried from one text row to the next.
struct RowPairing {
  int CurrentLineBottom = 0;
  int NextLineBottom = 0;
};

// Draws text rows 0 to lastRow of the page into the top left 480 x 500 pixels
// of `picture` (at least that large, 32-bit), with the serial attributes of
// teletext: colours, mosaics, hold, conceal, double height, backgrounds and,
// when `flashOn` is false, flashing cells hidden in their background colour.
void ShowMode7(const QByteArray& page, const GlyphTable& glyphs, bool flashOn, QImage& picture,
               int lastRow = kRows - 1);

// A new picture of the window's size, cleared to black, ready for ShowMode7.
QImage NewPagePicture();

}  // namespace Teletext
