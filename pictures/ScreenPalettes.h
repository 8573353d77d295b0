#pragma once

#include <QRgb>

#include <array>

// One editable palette per screen mode (row = mode, entry = logical colour),
// starting from the BBC's default colours, and the logical-colour map a
// draw uses. Entries hold opaque RGB colours.
namespace Pictures {

constexpr QRgb kBlack = 0xff000000, kRed = 0xffff0000, kGreen = 0xff00ff00, kYellow = 0xffffff00,
               kBlue = 0xff0000ff, kMagenta = 0xffff00ff, kCyan = 0xff00ffff, kWhite = 0xffffffff;

// Logical colour to RGB for one draw; 8 to 15 serve the flashing colours of mode 2.
using LogicalColours = std::array<QRgb, 16>;

// The number of palette entries of a screen mode, 0 for a number that is none.
int ColourCount(int mode);

class ScreenPalettes {
public:
    // Every entry black; Defaults() has the BBC's colours.
    ScreenPalettes();
    static ScreenPalettes Defaults();

    QRgb Entry(int mode, int k) const;
    // Entries outside the table are ignored.
    void SetEntry(int mode, int k, QRgb colour);
    // Rewrites the default entries of that mode; the other modes keep their edits.
    void Reset(int mode);

    // The map a draw of `mode` uses: entries 0 to n - 1 from the mode's palette;
    // in mode 2 flashing colour 8 + k is entry k, or entry 7 - k in the other
    // flash phase. Entries no pixel of the mode reaches are black.
    LogicalColours ForDraw(int mode, bool flashPhase) const;

    bool operator==(const ScreenPalettes&) const = default;

private:
    std::array<std::array<QRgb, 16>, 6> rows_;
};

}  // namespace Pictures
