/*
 * Keeps a colour for each mode and logical colour. The table starts black, and Defaults fills it
 * with each mode's standard colours. ForDraw builds the array a drawing uses, picking mode 2's
 * flashing colours by phase.
 */
#include "pictures/ScreenPalettes.h"

#include "pictures/ScreenModes.h"

namespace Pictures {
namespace {

constexpr std::array<QRgb, 8> kEightColours{kBlack, kRed, kGreen, kYellow, kBlue, kMagenta, kCyan, kWhite};
constexpr std::array<QRgb, 8> kFourColours{kBlack, kRed, kYellow, kWhite};
constexpr std::array<QRgb, 8> kTwoColours{kBlack, kWhite};

const std::array<QRgb, 8>& DefaultRow(int colours) {
    return colours == 8 ? kEightColours : colours == 4 ? kFourColours : kTwoColours;
}

bool InTable(int mode, int k) { return mode >= 0 && mode < 6 && k >= 0 && k < 16; }

}  // namespace

int ColourCount(int mode) {
    const ScreenMode* m = FindScreenMode(mode);
    return m ? m->colours : 0;
}

ScreenPalettes::ScreenPalettes() {
    for (auto& row : rows_) row.fill(kBlack);
}

ScreenPalettes ScreenPalettes::Defaults() {
    ScreenPalettes p;
    for (int mode : {0, 1, 2, 4, 5}) p.Reset(mode);
    return p;
}

QRgb ScreenPalettes::Entry(int mode, int k) const { return InTable(mode, k) ? rows_[mode][k] : kBlack; }

void ScreenPalettes::SetEntry(int mode, int k, QRgb colour) {
    if (InTable(mode, k)) rows_[mode][k] = colour;
}

void ScreenPalettes::Reset(int mode) {
    const int n = ColourCount(mode);
    // Entries past the mode's colour count keep their colours. A number that is not a mode here
    // has a count of 0, so nothing changes.
    for (int k = 0; k < n; ++k) rows_[mode][k] = DefaultRow(n)[k];
}

LogicalColours ScreenPalettes::ForDraw(int mode, bool flashPhase) const {
    LogicalColours cols;
    cols.fill(kBlack);
    const int n = ColourCount(mode);
    for (int k = 0; k < n; ++k) cols[k] = rows_[mode][k];
    if (mode == 2)
        for (int k = 0; k < 8; ++k) cols[8 + k] = rows_[2][flashPhase ? 7 - k : k];
    return cols;
}

}  // namespace Pictures
