// Screens saved by a real BBC Micro (emulated, with its own firmware) from the
// BASIC programs beside them in data/.
#include <gtest/gtest.h>

#include "ScreenReference.h"
#include "disc/FileBytes.h"
#include "disc/Fields.h"
#include "disc/ImageFiles.h"
#include "disc/Module1.h"
#include "pictures/ScreenRenderer.h"
#include "support/QtPrinters.h"

using namespace Pictures;

namespace {

class RealScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Module1::Init();
        QString error;
        ASSERT_TRUE(Module2::LoadDisc_SSD(Platform::FileRef(QStringLiteral(FENNICK_PICTURE_DATA "/screens.ssd")),
                                          &error))
            << error.toStdString();
    }
    static QByteArray Screen(const char* name) {
        const int index = Module2::GetPos(0, QString::fromLatin1(name));
        EXPECT_GE(index, 0) << name;
        return Module1::EntryBytes(0, index);
    }
};

// The colour of the picture's point at BBC graphics coordinates (x, y),
// origin bottom left, 1280 x 1024 units.
QRgb At(const QImage& picture, int x, int y) { return picture.pixel(x / 2, 511 - y / 2); }

}  // namespace

TEST_F(RealScreens, EachScreenIsReadByteForByteAsTheMachineShowsIt) {
    const std::pair<const char*, int> screens[] = {
        {"$.SCR0", 0}, {"$.SCR1", 1}, {"$.SCR2", 2}, {"$.SCR4", 4}, {"$.SCR5", 5}};
    for (const auto& [name, mode] : screens) {
        const QByteArray bytes = Screen(name);
        EXPECT_EQ(bytes.size(), mode < 4 ? 20480 : 10240) << name;
        for (const bool phase : {false, true}) {
            const ScreenPalettes p = ScreenPalettes::Defaults();
            const QImage picture = RenderScreen(bytes, mode, p, phase);
            EXPECT_EQ(Reference::Mismatches(picture, bytes, mode, p.ForDraw(mode, phase), kBlack), 0) << name;
        }
    }
}

TEST_F(RealScreens, ColourBarsShowEveryColourOfTheirMode) {
    const ScreenPalettes p = ScreenPalettes::Defaults();
    // Modes 1 and 5: four bars, 320 units wide, across the bottom half.
    for (const auto& [name, mode] : {std::pair{"$.SCR1", 1}, std::pair{"$.SCR5", 5}}) {
        const QImage picture = RenderScreen(Screen(name), mode, p, false);
        const QRgb bars[] = {kBlack, kRed, kYellow, kWhite};
        for (int c = 0; c < 4; ++c)
            for (const int y : {8, 250, 500}) EXPECT_EQ(At(picture, c * 320 + 160, y), bars[c]) << name << " bar " << c;
    }
    // Mode 2: sixteen bars, 80 units wide; 8 to 15 flash in pairs.
    const QRgb eight[] = {kBlack, kRed, kGreen, kYellow, kBlue, kMagenta, kCyan, kWhite};
    const QByteArray scr2 = Screen("$.SCR2");
    for (const bool phase : {false, true}) {
        const QImage picture = RenderScreen(scr2, 2, p, phase);
        for (int c = 0; c < 16; ++c) {
            const QRgb expected = c < 8 ? eight[c] : eight[phase ? 15 - c : c - 8];
            EXPECT_EQ(At(picture, c * 80 + 40, 300), expected) << "bar " << c << " phase " << phase;
        }
    }
}

TEST_F(RealScreens, TextAndLinesOfTheTwoColourModes) {
    const ScreenPalettes p = ScreenPalettes::Defaults();
    const QImage mode0 = RenderScreen(Screen("$.SCR0"), 0, p, false);
    // The box from (100,100) to (1180,900): its bottom edge is one white line.
    for (const int x : {100, 400, 1000, 1180}) EXPECT_EQ(At(mode0, x, 100), kWhite) << x;
    EXPECT_EQ(At(mode0, 60, 60), kBlack);
    // Row 4 of the text holds one "A" at column 4, an 8 x 8 cell: some of it lit, the cell beside it dark.
    auto litIn = [](const QImage& picture, const QRect& r) {
        int lit = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) lit += picture.pixel(x, y) == kWhite;
        return lit;
    };
    EXPECT_GT(litIn(mode0, QRect(4 * 8, 4 * 16, 8, 16)), 10);
    EXPECT_EQ(litIn(mode0, QRect(5 * 8, 4 * 16, 8, 16)), 0);
    // The heading on text row 1 across 37 columns from column 2.
    EXPECT_GT(litIn(mode0, QRect(2 * 8, 16, 37 * 8, 16)), 37 * 10);

    const QImage mode4 = RenderScreen(Screen("$.SCR4"), 4, p, false);
    EXPECT_EQ(At(mode4, 820, 300), kWhite) << "inside the filled triangle";
    EXPECT_GT(litIn(mode4, QRect(1 * 16, 16, 30 * 16, 16)), 30 * 10) << "the heading, 16 columns a character";
}
