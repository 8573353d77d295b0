/*
 * Reads BBC screen bytes point by point, independently of the renderer, to say which logical
 * colour each picture point should have. LogicalAt uses LayoutOf's numbers to find the byte, and
 * PixelOf picks that pixel's bits out of it. Mismatches runs LogicalAt over all 640 by 512 points
 * and compares each one with the picture.
 */
#include "ScreenReference.h"

namespace Reference {

Layout LayoutOf(int mode) {
    switch (mode) {
        case 0: return {640, 8, 1};
        case 1: return {640, 4, 2};
        case 2: return {640, 2, 4};
        case 4: return {320, 8, 2};
        // Modes with no case of their own, such as 3, 6, 7 or negative values, get mode 5's layout
        // here.
        default: return {320, 4, 4};
    }
}

int PixelOf(int mode, unsigned char b, int j) {
    // Shift the byte left j times and read the pixel at the left end.
    const unsigned char v = (unsigned char)(b << j);
    const Layout l = LayoutOf(mode);
    if (l.pixelsPerByte == 8) return (v & 0x80) ? 1 : 0;
    // With four pixels a byte, bit 7 gives the high bit and bit 3 the low one. For example, 0x42
    // at j = 1 shifts to 0x84, which gives colour 2.
    if (l.pixelsPerByte == 4) return ((v & 0x80) ? 2 : 0) + ((v & 0x08) ? 1 : 0);
    // With two pixels a byte, bits 7, 5, 3 and 1 give the colour from high to low. For example,
    // 0xF3 at j = 0 gives 8 + 4 + 1 = 13.
    return ((v & 0x80) ? 8 : 0) + ((v & 0x20) ? 4 : 0) + ((v & 0x08) ? 2 : 0) + ((v & 0x02) ? 1 : 0);
}

std::optional<int> LogicalAt(const QByteArray& bytes, int mode, int x, int y) {
    const Layout l = LayoutOf(mode);
    // Each screen scan line covers two picture rows.
    const int scanLine = y / 2;
    const int characterRow = scanLine / 8;
    // Only whole 8-line character rows count, and never more than 32. For example, 700 bytes in
    // mode 0 give 700 / 640 = 1 row.
    const int rowsComplete = std::min<int>(bytes.size(), 32 * l.rowBytes) / l.rowBytes;
    if (characterRow >= rowsComplete) return std::nullopt;
    const int pixel = x / l.columnsPerPixel;
    const int cell = pixel / l.pixelsPerByte;
    const int at = characterRow * l.rowBytes + cell * 8 + scanLine % 8;
    return PixelOf(mode, (unsigned char)bytes[at], pixel % l.pixelsPerByte);
}

int Mismatches(const QImage& picture, const QByteArray& bytes, int mode, const Pictures::LogicalColours& cols,
               QRgb untouched) {
    int wrong = 0;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 640; ++x) {
            const std::optional<int> logical = LogicalAt(bytes, mode, x, y);
            const QRgb expected = logical ? cols[*logical] : untouched;
            if (picture.pixel(x, y) != expected) ++wrong;
        }
    return wrong;
}

}  // namespace Reference
