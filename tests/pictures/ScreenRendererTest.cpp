/*
 * Checks DrawScreen and RenderScreen against the reference reading and against hand-worked bytes.
 * Pictures start filled with kMarker, so a point left undrawn can be told from one drawn black.
 * DistinctColours gives every logical colour its own RGB, so Logical can turn a pixel back into
 * its index. The cases cover random screens in each mode, decoding single bytes, where a byte
 * lands, short files, modes with nothing to draw, palettes that merge two colours, and mode 2's
 * flash phase.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "ScreenReference.h"
#include "pictures/ScreenModes.h"
#include "pictures/ScreenRenderer.h"
#include "support/QtPrinters.h"

using namespace Pictures;

namespace {

constexpr QRgb kMarker = 0xff123456;  // what an undrawn picture point keeps

// Sixteen distinct colours, so every logical colour can be told apart.
LogicalColours DistinctColours() {
    LogicalColours cols;
    // The red part, 16 * k, runs from 0 to 240 and differs for every k. No two entries can match,
    // and none matches kMarker, whose red is 0x12.
    for (int k = 0; k < 16; ++k) cols[k] = qRgb(16 * k, 255 - 16 * k, (37 * k) & 255);
    return cols;
}

QImage Marked() {
    QImage picture = BlankPicture();
    picture.fill(kMarker);
    return picture;
}

// A fixed seed makes each run, and any failure, repeat exactly.
QByteArray RandomBytes(int n, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(n, 0);
    for (char& c : bytes) c = char(random.bounded(256));
    return bytes;
}

int Logical(const QImage& picture, const LogicalColours& cols, int x, int y) {
    for (int k = 0; k < 16; ++k)
        if (cols[k] == picture.pixel(x, y)) return k;
    // -1 means the point holds none of the sixteen colours, as a kMarker point does.
    return -1;
}

}  // namespace

TEST(ScreenRenderer, EveryModeMatchesThePixelByPixelReading) {
    const LogicalColours cols = DistinctColours();
    for (const int mode : {0, 1, 2, 4, 5}) {
        const QByteArray bytes = RandomBytes(20480, 7 + mode);
        QImage picture = Marked();
        // DrawScreen returns how many character rows it drew. A 20480-byte file fills all 32 rows
        // in every mode; modes 4 and 5 need only 10240 of those bytes.
        EXPECT_EQ(DrawScreen(picture, bytes, mode, cols), 32) << mode;
        EXPECT_EQ(Reference::Mismatches(picture, bytes, mode, cols, kMarker), 0) << "mode " << mode;
    }
}

TEST(ScreenRenderer, BytesDecodeToTheMachinesPixels) {
    // Solid colour bytes and single pixels as BBC programs poke them.
    struct Case { int mode; unsigned char byte; std::vector<int> pixels; };
    const Case cases[] = {
        {1, 0x00, {0, 0, 0, 0}}, {1, 0x0F, {1, 1, 1, 1}}, {1, 0xF0, {2, 2, 2, 2}}, {1, 0xFF, {3, 3, 3, 3}},
        {1, 0x88, {3, 0, 0, 0}}, {1, 0x11, {0, 0, 0, 3}}, {5, 0x0F, {1, 1, 1, 1}}, {5, 0x42, {0, 2, 1, 0}},
        {2, 0xAA, {15, 0}},      {2, 0x55, {0, 15}},      {2, 0x80, {8, 0}},       {2, 0x02, {1, 0}},
        {2, 0x01, {0, 1}},       {2, 0x03, {1, 1}},       {2, 0x0C, {2, 2}},       {2, 0x30, {4, 4}},
        {2, 0xC0, {8, 8}},       {2, 0x3F, {7, 7}},       {2, 0xF3, {13, 13}},     {2, 0xFF, {15, 15}},
        {0, 0x80, {1, 0, 0, 0, 0, 0, 0, 0}}, {0, 0x01, {0, 0, 0, 0, 0, 0, 0, 1}},
        {4, 0xA5, {1, 0, 1, 0, 0, 1, 0, 1}},
    };
    const LogicalColours cols = DistinctColours();
    for (const Case& c : cases) {
        const Reference::Layout l = Reference::LayoutOf(c.mode);
        // The byte at the start of every cell of the first character row.
        QByteArray bytes(l.rowBytes, 0);
        // Each cell's first byte is its top scan line, so every cell of row 0 shows the same
        // pixels. That is why the check one cell to the right expects the same colours.
        for (int i = 0; i < l.rowBytes; i += 8) bytes[i] = char(c.byte);
        QImage picture = Marked();
        DrawScreen(picture, bytes, c.mode, cols);
        for (int j = 0; j < int(c.pixels.size()); ++j)
            for (int x = j * l.columnsPerPixel; x < (j + 1) * l.columnsPerPixel; ++x)
                for (const int y : {0, 1}) {
                    EXPECT_EQ(Logical(picture, cols, x, y), c.pixels[j])
                        << "mode " << c.mode << " byte " << int(c.byte) << " at " << x << "," << y;
                    // One cell spans pixelsPerByte * columnsPerPixel picture columns, which is 8
                    // in every mode. For example, mode 1 gives 4 * 2.
                    EXPECT_EQ(Logical(picture, cols, x + l.pixelsPerByte * l.columnsPerPixel, y), c.pixels[j])
                        << "the next cell";
                }
    }
}

TEST(ScreenRenderer, BytesLandInTheirCellScanLineAndCharacterRow) {
    struct Case { int mode; int offset; unsigned char byte; QRect block; };
    const Case cases[] = {
        {0, 0, 0x80, QRect(0, 0, 1, 2)},      // first pixel, top scan line
        {0, 7, 0x01, QRect(7, 14, 1, 2)},     // last pixel of the first cell's bottom line
        {0, 8, 0x80, QRect(8, 0, 1, 2)},      // the second cell
        {0, 640, 0x80, QRect(0, 16, 1, 2)},   // the second character row
        {4, 320, 0x80, QRect(0, 16, 2, 2)},
        {5, 320, 0x88, QRect(0, 16, 4, 2)},
        {2, 20479, 0x01, QRect(636, 510, 4, 2)},
        {1, 639, 0x11, QRect(638, 14, 2, 2)},
    };
    const LogicalColours cols = DistinctColours();
    for (const Case& c : cases) {
        QByteArray bytes(Reference::LayoutOf(c.mode).rowBytes * 32, 0);
        bytes[c.offset] = char(c.byte);
        QImage picture = Marked();
        DrawScreen(picture, bytes, c.mode, cols);
        int lit = 0;
        QRect found;
        // `found` grows to the bounding box of every point not in colour 0, and `lit` counts those
        // points. Equal area then means the block is solid, with nothing lit outside it.
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 640; ++x)
                if (picture.pixel(x, y) != cols[0]) {
                    ++lit;
                    found |= QRect(x, y, 1, 1);
                }
        EXPECT_EQ(found, c.block) << "mode " << c.mode << " offset " << c.offset;
        EXPECT_EQ(lit, c.block.width() * c.block.height()) << "mode " << c.mode << " offset " << c.offset;
    }
}

TEST(ScreenRenderer, OnlyCompleteCharacterRowsUpToTheModesLimitAreDrawn) {
    struct Case { int mode; int size; int rows; };
    // Rows drawn are min(size, 32 * rowBytes) / rowBytes. For example, mode 0 with 700 bytes gives
    // 1, and mode 1 with 30000 bytes is capped at 32.
    const Case cases[] = {
        {0, 700, 1},     // the last 60 bytes are a part row
        {0, 639, 0},     // shorter than a row: nothing
        {5, 319, 0},
        {5, 320, 1},
        {4, 20480, 32},  // a mode 0 sized file: the first 10,240 bytes
        {1, 30000, 32},
        {2, 0, 0},
    };
    const LogicalColours cols = DistinctColours();
    for (const Case& c : cases) {
        const QByteArray bytes = RandomBytes(c.size, 99);
        QImage picture = Marked();
        EXPECT_EQ(DrawScreen(picture, bytes, c.mode, cols), c.rows) << c.mode << "/" << c.size;
        // Using kMarker as the untouched colour also checks that part rows, and everything past
        // the last drawn row, are left exactly as they were.
        EXPECT_EQ(Reference::Mismatches(picture, bytes, c.mode, cols, kMarker), 0) << c.mode << "/" << c.size;
    }
}

TEST(ScreenRenderer, NoModeDrawsNothingAndAPictureOfAnotherShapeIsReplaced) {
    const QByteArray bytes(20480, char(0xFF));
    QImage picture = Marked();
    // A mode with no layout returns 0 and leaves every point of the picture alone.
    for (const int mode : {3, 6, 7, -1}) {
        EXPECT_EQ(DrawScreen(picture, bytes, mode, DistinctColours()), 0);
        EXPECT_EQ(picture, Marked()) << mode;
    }
    // A picture of the wrong size is replaced with a 640 by 512 one before drawing.
    QImage small(10, 10, QImage::Format_RGB888);
    EXPECT_EQ(DrawScreen(small, bytes, 1, DistinctColours()), 32);
    EXPECT_EQ(small.size(), QSize(640, 512));
    // 0xFF in mode 1 is colour 3 in every pixel, down to the last point.
    EXPECT_EQ(small.pixel(639, 511), DistinctColours()[3]);
}

TEST(ScreenRenderer, MappingTwoLogicalColoursToOneRgbGivesTheSamePicture) {
    LogicalColours cols = DistinctColours();
    QByteArray bytes(640 * 32, char(0x0F));  // mode 1 colour 1 everywhere
    // Stepping by 16 changes only the top scan line of every other 8-byte cell, which is enough to
    // put colour 2 in the bytes.
    for (int i = 0; i < bytes.size(); i += 16) bytes[i] = char(0xF0);  // colour 2 in every other cell
    // Once colour 2 has colour 1's RGB, every point should come out in one colour.
    cols[2] = cols[1];
    QImage picture = BlankPicture();
    DrawScreen(picture, bytes, 1, cols);
    QImage expected = BlankPicture();
    expected.fill(cols[1]);
    EXPECT_EQ(picture, expected);
}

TEST(ScreenRenderer, PureRenderUsesTheModesPaletteAndFlashPhase) {
    // Mode 2, every pixel pair of a cell one of the 16 logical colours.
    static const unsigned char both[16] = {0x00, 0x03, 0x0C, 0x0F, 0x30, 0x33, 0x3C, 0x3F,
                                           0xC0, 0xC3, 0xCC, 0xCF, 0xF0, 0xF3, 0xFC, 0xFF};
    QByteArray bytes(640, 0);
    // 640 bytes make exactly one mode 2 character row. Cell c gets both[c % 16], so both of its
    // pixels show logical colour c.
    for (int i = 0; i < 640; ++i) bytes[i] = char(both[(i / 8) % 16]);
    const ScreenPalettes p = ScreenPalettes::Defaults();
    const QRgb eight[8] = {kBlack, kRed, kGreen, kYellow, kBlue, kMagenta, kCyan, kWhite};
    for (const bool phase : {false, true}) {
        const QImage picture = RenderScreen(bytes, 2, p, phase);
        for (int c = 0; c < 16; ++c) {
            // Colours 8 to 15 show eight[c - 8] in the first phase and eight[15 - c] in the
            // second. For example, colour 9 is red, then cyan.
            const QRgb expected = c < 8 ? eight[c] : eight[phase ? 15 - c : c - 8];
            EXPECT_EQ(picture.pixel(c * 8 + 3, 5), expected) << "colour " << c << " phase " << phase;
        }
        // Picture row 16 starts character row 1, which 640 bytes do not reach.
        EXPECT_EQ(picture.pixel(0, 16), kBlack) << "rows below are blank";
    }
    // Onto an earlier picture: what is not drawn stays.
    const QImage before = Marked();
    // Passing `before` makes the undrawn rows keep its marker colour.
    const QImage after = RenderScreen(bytes, 2, p, false, before);
    EXPECT_EQ(after.pixel(0, 16), kMarker);
    EXPECT_EQ(before, Marked()) << "the picture drawn onto is not changed";
}
