/*
 * Checks the picture helpers. It covers default palettes per screen mode, the logical colours mode
 * 2 draws with in each flash phase, resetting a single mode, PNG output, and the rectangle a
 * picture is printed in. ScreenPalettes holds sixteen entries per mode. ForDraw turns one mode's
 * entries into the colours for one flash phase.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "pictures/PictureOutput.h"
#include "pictures/ScreenPalettes.h"
#include "pictures/ScreenRenderer.h"
#include "support/QtPrinters.h"

using namespace Pictures;

TEST(ScreenPalettes, DefaultsAreTheBbcColoursOfEachMode) {
    const ScreenPalettes p = ScreenPalettes::Defaults();
    const std::vector<QRgb> two{kBlack, kWhite}, four{kBlack, kRed, kYellow, kWhite},
        eight{kBlack, kRed, kGreen, kYellow, kBlue, kMagenta, kCyan, kWhite};
    // Modes 0 and 4 have two colours, 1 and 5 have four, and 2 has eight; entries past a mode's
    // count are black.
    const std::pair<int, const std::vector<QRgb>*> rows[] = {{0, &two}, {1, &four}, {2, &eight}, {4, &two},
                                                             {5, &four}};
    for (const auto& [mode, colours] : rows) {
        EXPECT_EQ(ColourCount(mode), int(colours->size()));
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(p.Entry(mode, k), k < int(colours->size()) ? (*colours)[k] : kBlack) << mode << "/" << k;
    }
    // Mode 3 has no colours, and every entry is black.
    EXPECT_EQ(ColourCount(3), 0);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(p.Entry(3, k), kBlack);
}

TEST(ScreenPalettes, FlashingColoursFollowTheirPairInEachPhase) {
    ScreenPalettes p = ScreenPalettes::Defaults();
    p.SetEntry(2, 1, kBlue);
    // Logical colours 0-7 are the entries themselves in both phases. Colour 8 + k shows entry k in
    // the off phase and entry 7 - k in the on phase. So with entry 1 set to blue, on[9] is entry 6
    // (cyan) and on[14] is entry 1 (blue).
    const LogicalColours off = p.ForDraw(2, false), on = p.ForDraw(2, true);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(off[k], on[k]) << "steady colour " << k;
        EXPECT_EQ(off[8 + k], p.Entry(2, k));
        EXPECT_EQ(on[8 + k], p.Entry(2, 7 - k));
    }
    EXPECT_EQ(off[1], kBlue);
    EXPECT_EQ(off[9], kBlue);
    EXPECT_EQ(on[9], kCyan);
    EXPECT_EQ(on[14], kBlue);
    // Only mode 2 has flashing colours.
    EXPECT_EQ(p.ForDraw(1, true), p.ForDraw(1, false));
}

TEST(ScreenPalettes, ResetRestoresOnlyItsOwnMode) {
    ScreenPalettes p = ScreenPalettes::Defaults();
    p.SetEntry(1, 3, kGreen);
    p.SetEntry(5, 0, kBlue);
    p.SetEntry(2, 7, kRed);
    // Only mode 1 goes back to its defaults; its entry 3 is white again.
    p.Reset(1);
    EXPECT_EQ(p.Entry(1, 3), kWhite);
    EXPECT_EQ(p.Entry(5, 0), kBlue) << "mode 5 has as many colours, but its own palette";
    EXPECT_EQ(p.Entry(2, 7), kRed);
    p.Reset(3);
    // Mode 9 and colour 16 lie outside the table, so the palette equals the defaults plus the two
    // changes that were kept.
    p.SetEntry(9, 0, kRed);   // outside the table: ignored
    p.SetEntry(0, 16, kRed);
    ScreenPalettes expected = ScreenPalettes::Defaults();
    expected.SetEntry(5, 0, kBlue);
    expected.SetEntry(2, 7, kRed);
    EXPECT_EQ(p, expected);
}

TEST(PictureOutput, PngBytesReadBackAsTheSamePicture) {
    // 20480 bytes, each 7·i mod 256, which takes every byte value.
    QByteArray bytes(20480, 0);
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 7);
    const QImage picture = RenderScreen(bytes, 2, ScreenPalettes::Defaults(), true);
    const QByteArray png = PngBytes(picture);
    ASSERT_TRUE(png.startsWith("\x89PNG"));
    QImage back;
    ASSERT_TRUE(back.loadFromData(png, "PNG"));
    EXPECT_EQ(back.size(), QSize(640, 512));
    // Read back as RGB32, the picture compares pixel for pixel; an empty image gives no bytes.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_TRUE(PngBytes(QImage()).isEmpty());
}

TEST(PictureOutput, PrintedPixelsArePointsScaledDownToFitThePage) {
    struct Case { QSize pixels; double dpi; QRectF page; QRectF expected; };
    // The size is pixels × dpi / 72, scaled down evenly to fit the page and placed at its
    // top-left. At 300 dpi, 640 × 512 becomes 2666.7 × 2133.3. On a 5000 × 1000 page the height
    // allows 1000 / 2133.3 = 0.46875, giving 1250 × 1000. A picture with no pixels gives an empty
    // rectangle.
    const Case cases[] = {
        // 640 points is wider than the 451 points of A4's printable width.
        {{640, 512}, 72, {0, 0, 451, 698}, {0, 0, 451, 451 * 512.0 / 640}},
        {{640, 512}, 600, {0, 0, 4960, 7016}, {0, 0, 4960, 4960 * 512.0 / 640}},
        // A page wider than the picture: one pixel to one point, unscaled.
        {{640, 512}, 72, {0, 0, 842, 595}, {0, 0, 640, 512}},
        {{640, 512}, 300, {0, 0, 3508, 2480}, {0, 0, 640 * 300 / 72.0, 512 * 300 / 72.0}},
        // A low page: the height decides the scale.
        {{640, 512}, 300, {0, 0, 5000, 1000}, {0, 0, 1250, 1000}},
        {{640, 512}, 72, {10, 20, 2000, 2000}, {10, 20, 640, 512}},
        {{0, 0}, 72, {0, 0, 100, 100}, {}},
    };
    for (const Case& c : cases) {
        const QRectF r = PrintRect(c.pixels, c.dpi, c.dpi, c.page);
        EXPECT_NEAR(r.x(), c.expected.x(), 1e-6);
        EXPECT_NEAR(r.y(), c.expected.y(), 1e-6);
        EXPECT_NEAR(r.width(), c.expected.width(), 1e-6) << c.dpi << " " << c.page.width();
        EXPECT_NEAR(r.height(), c.expected.height(), 1e-6) << c.dpi << " " << c.page.width();
    }
}
