/*
 * Draws a copy of BBC screen memory into the fixed-size picture. BuildSpans first turns every
 * possible byte value into its run of picture pixels for the mode and colours in force. DrawScreen
 * then copies those runs, character row by character row, onto both picture rows of each scan
 * line. RenderScreen wraps DrawScreen, taking the colours from a palette set and drawing onto a
 * copy of a given picture or a blank one.
 */
#include "pictures/ScreenRenderer.h"

#include <algorithm>
#include <cstring>

#include "pictures/ScreenModes.h"

namespace Pictures {
namespace {

// The slot size per byte value in ByteSpans, so a mode's ColumnsPerByte must fit within it.
constexpr int kMaxColumnsPerByte = 16;

// The picture columns of every byte value, so a byte is drawn with two copies
// (one per picture row of its scan line) instead of pixel by pixel.
using ByteSpans = std::array<QRgb, 256 * kMaxColumnsPerByte>;

// Pixel j of byte b fills columnsPerPixel columns from j * columnsPerPixel in the byte's slot;
// slot columns past the mode's width are never written or copied.
void BuildSpans(const ScreenMode& m, const LogicalColours& cols, ByteSpans& spans) {
    for (int b = 0; b < 256; ++b) {
        const auto pixels = DecodeByte(m, std::uint8_t(b));
        QRgb* out = spans.data() + b * kMaxColumnsPerByte;
        for (int j = 0; j < m.pixelsPerByte; ++j)
            std::fill_n(out + j * m.columnsPerPixel, m.columnsPerPixel, cols[pixels[j]]);
    }
}

}  // namespace

QImage BlankPicture() {
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    picture.fill(kBlack);
    return picture;
}

int DrawScreen(QImage& picture, const QByteArray& bytes, int mode, const LogicalColours& cols) {
    const ScreenMode* m = FindScreenMode(mode);
    if (!m) return 0;
    if (picture.size() != QSize(kPictureWidth, kPictureHeight)) picture = BlankPicture();
    if (picture.format() != QImage::Format_RGB32) picture = picture.convertToFormat(QImage::Format_RGB32);

    // Bytes past the mode's limit are ignored, and the division drops a trailing part row; say
    // rowBytes were 640, then 1,000 bytes give one row.
    const int count = std::min<qsizetype>(bytes.size(), m->ByteLimit());
    const int rows = count / m->rowBytes;
    if (rows == 0) return 0;

    ByteSpans spans;
    BuildSpans(*m, cols, spans);
    const int width = m->ColumnsPerByte();
    const std::size_t spanBytes = std::size_t(width) * sizeof(QRgb);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());

    for (int r = 0; r < rows; ++r) {
        const std::uint8_t* row = data + r * m->rowBytes;
        for (int line = 0; line < 8; ++line) {
            // The first of the two picture rows that scan line `line` of character row r fills;
            // top and bottom receive identical copies.
            const int y = (r * 8 + line) * kRowsPerScanLine;
            auto* top = reinterpret_cast<QRgb*>(picture.scanLine(y));
            auto* bottom = reinterpret_cast<QRgb*>(picture.scanLine(y + 1));
            // Cell c holds this scan line in its byte c * 8 + line.
            for (int x = 0, i = line; i < m->rowBytes; x += width, i += 8) {
                const QRgb* span = spans.data() + row[i] * kMaxColumnsPerByte;
                std::memcpy(top + x, span, spanBytes);
                std::memcpy(bottom + x, span, spanBytes);
            }
        }
    }
    return rows;
}

QImage RenderScreen(const QByteArray& bytes, int mode, const ScreenPalettes& palettes, bool flashPhase,
                    const QImage& onto) {
    QImage picture = onto.isNull() ? BlankPicture() : onto;
    DrawScreen(picture, bytes, mode, palettes.ForDraw(mode, flashPhase));
    return picture;
}

}  // namespace Pictures
