#include "pictures/TeletextPage.h"

#include <algorithm>
#include <array>

#include "disc/Module1.h"

namespace Teletext {
namespace {

constexpr std::array<QRgb, 8> kColours = {
    qRgb(0, 0, 0),     qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),   qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
constexpr int kBlack = 0, kWhite = 7;
constexpr std::uint32_t kCellMask = (1u << kCellWidth) - 1;

// The serial attributes of one text row, reset at the start of every row.
struct RowState {
  int ink = kWhite;
  int background = kBlack;
  bool mosaic = false;
  bool separated = false;
  bool hold = false;
  int held = 0x20;
  bool flash = false;
  bool doubleHeight = false;
  int set = kText;
};

// Each pixel row of a text row is drawn in runs of one colour: a blank or
// solid stretch of any width, across as many cells as it spans, is one fill.
// Inside a glyph row of both colours the run breaks and the twelve pixels are
// written straight in, which costs less than a fill for every short stretch.
struct Run {
  QRgb colour = kColours[kWhite];
  int start = 0;
  int length = 0;
};

// Draws `length` pixels from column x of a picture row `width` pixels wide.
void doHorizLine(QRgb* line, int width, QRgb colour, int x, int length) {
  if (!line || x < 0) return;
  length = std::min(length, width - x);
  if (length > 0) std::fill_n(line + x, length, colour);
}

class RowPainter {
 public:
  // The picture's rows are looked up once a text row, not once a run.
  RowPainter(QImage& picture, int textRow) : width_(picture.width()) {
    const int top = textRow * kCellHeight;
    for (int l = 0; l < kCellHeight; ++l)
      lines_[l] = top + l < picture.height() ? reinterpret_cast<QRgb*>(picture.scanLine(top + l)) : nullptr;
  }

  void Cell(const std::int32_t rowBits[kCellHeight], QRgb ink, QRgb paper, int x) {
    for (int l = 0; l < kCellHeight; ++l) {
      const std::uint32_t bits = std::uint32_t(rowBits[l]) & kCellMask;  // higher bits are never drawn
      if (bits == 0 || ink == paper)
        Add(l, paper, x, kCellWidth);
      else if (bits == kCellMask)
        Add(l, ink, x, kCellWidth);
      else
        Glyph(l, bits, ink, paper, x);
    }
  }

  void Finish() {
    for (int l = 0; l < kCellHeight; ++l) Flush(l);
  }

 private:
  void Add(int l, QRgb colour, int x, int count) {
    Run& run = runs_[l];
    if (run.length > 0 && run.colour == colour) {
      run.length += count;
      return;
    }
    Flush(l);
    run = {colour, x, count};
  }

  void Flush(int l) {
    Run& run = runs_[l];
    if (run.length > 0) doHorizLine(lines_[l], width_, run.colour, run.start, run.length);
    run.length = 0;
  }

  void Glyph(int l, std::uint32_t bits, QRgb ink, QRgb paper, int x) {
    Flush(l);
    QRgb* line = lines_[l];
    if (!line) return;
    const int count = std::min(kCellWidth, width_ - x);
    if (count == kCellWidth) {  // the usual case, with a fixed count the compiler can vectorise
      for (int px = 0; px < kCellWidth; ++px) line[x + px] = (bits >> (kCellWidth - 1 - px)) & 1 ? ink : paper;
      return;
    }
    for (int px = 0; px < count; ++px) line[x + px] = (bits >> (kCellWidth - 1 - px)) & 1 ? ink : paper;
  }

  std::array<QRgb*, kCellHeight> lines_{};
  int width_;
  std::array<Run, kCellHeight> runs_{};
};

// Applies control code b (0x80-0x9F) to the row's attributes; cellInk is the
// ink of the code's own cell, which conceal changes for that cell only.
void ApplyControl(int b, RowState& s, int& cellInk, RowPairing& pairing) {
  switch (b) {
    case 0x81: case 0x82: case 0x83: case 0x84: case 0x85: case 0x86: case 0x87:
      s.ink = b - 0x80;
      s.mosaic = false;
      break;
    case 0x88: s.flash = true; break;
    case 0x89: s.flash = false; break;
    case 0x8C: s.doubleHeight = false; break;
    case 0x8D:
      s.doubleHeight = true;
      if (pairing.CurrentLineBottom == 0) pairing.NextLineBottom = 1;
      break;
    case 0x91: case 0x92: case 0x93: case 0x94: case 0x95: case 0x96: case 0x97:
      s.ink = b - 0x90;
      s.mosaic = true;
      break;
    case 0x98: cellInk = s.background; break;
    case 0x99: s.separated = false; break;
    case 0x9A: s.separated = true; break;
    case 0x9C: s.background = kBlack; break;
    case 0x9D: s.background = cellInk; break;
    case 0x9E: s.hold = true; break;
    case 0x9F: s.hold = false; break;
    default: break;
  }
}

}  // namespace

int PageOffset(qint64 length) {
  length = std::min<qint64>(length, 1024);
  return (length == 960 || length == 1023 || length == 1024) ? 0 : 104;
}

qint64 PageStart(int side, int startSector, qint64 length) {
  return qint64(side) * Module1::kSideSize + qint64(startSector) * Module1::kSectorSize + PageOffset(length);
}

QByteArray PageBytes(std::span<const std::uint8_t> image, qint64 start) {
  QByteArray page(kPageBytes, char(0x20));
  if (start < 0) return page;
  const qint64 size = qint64(image.size());
  const qint64 count = std::clamp<qint64>(size - start, 0, kPageBytes);
  if (count > 0) std::copy_n(image.begin() + start, count, page.begin());
  return page;
}

void ShowMode7(const QByteArray& page, const GlyphTable& glyphs, bool flashOn, QImage& picture,
               int lastRow) {
  RowPairing pairing;
  lastRow = std::min(lastRow, kRows - 1);
  for (int r = 0; r <= lastRow; ++r) {
    RowState s;
    RowPainter painter(picture, r);
    for (int c = 0; c < kColumns; ++c) {
      int cellInk = s.ink;
      const int at = r * kColumns + c;
      int b = at < page.size() ? std::uint8_t(page[at]) : 0x20;
      if (b < 0x20) b += 0x80;
      if (s.mosaic && (b & 0x20)) s.held = b;
      if (b >= 0x80 && b <= 0x9F) {
        ApplyControl(b, s, cellInk, pairing);
        b = (s.hold && s.mosaic) ? s.held : 0x20;
        s.set = !s.mosaic ? kText : (s.separated ? kSeparated : kContiguous);
      }
      // The lower row of a double-height pair leaves normal-height characters blank.
      if (pairing.CurrentLineBottom == 1 && !s.doubleHeight && (b & 0x7F) > 31) b = 0x20;
      const int glyph = std::max((b & 0x7F) - 32, 0);
      const int drawInk = (s.flash && !flashOn) ? s.background : cellInk;

      const GlyphRows& rows = glyphs.sets[s.set][glyph];
      std::int32_t cellRows[kCellHeight];
      for (int l = 0; l < kCellHeight; ++l)
        cellRows[l] = !s.doubleHeight ? rows[l] : rows[l / 2 + (pairing.CurrentLineBottom ? 10 : 0)];
      painter.Cell(cellRows, kColours[drawInk], kColours[s.background], c * kCellWidth);
    }
    painter.Finish();
    pairing.CurrentLineBottom = pairing.NextLineBottom;
    pairing.NextLineBottom = 0;
  }
}

QImage NewPagePicture() {
  QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  picture.fill(kColours[kBlack]);
  return picture;
}

}  // namespace Teletext
