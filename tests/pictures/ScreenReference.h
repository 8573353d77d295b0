#pragma once

#include <QByteArray>
#include <QImage>

#include <array>
#include <optional>

#include "pictures/ScreenPalettes.h"

// An independent reading of BBC screen memory, pixel by pixel, to hold the
// renderer's pictures against: for a picture point, which byte and which bits
// of it give its colour.
namespace Reference {

struct Layout {
    int rowBytes;         // 640 in modes 0 to 2, 320 in modes 4 and 5
    int pixelsPerByte;    // 8, 4 or 2
    int columnsPerPixel;  // picture columns one screen pixel covers
};
Layout LayoutOf(int mode);

// The logical colour of pixel j (from the left) of byte b, worked out the way
// the machine's video logic shifts a byte out.
int PixelOf(int mode, unsigned char b, int j);

// The logical colour at picture point (x, y), or none when that point lies in
// a character row the bytes do not complete (up to the mode's 32 rows).
std::optional<int> LogicalAt(const QByteArray& bytes, int mode, int x, int y);

// Counts the points whose colour differs from what `bytes` give through
// `cols`, where points outside the drawn rows must hold `untouched`.
int Mismatches(const QImage& picture, const QByteArray& bytes, int mode, const Pictures::LogicalColours& cols,
               QRgb untouched);

}  // namespace Reference
