/*
 * Holds the table of modes shown here, and turns one screen byte into logical colours according to
 * the mode's colour count.
 */
#include "pictures/ScreenModes.h"

namespace Pictures {
namespace {

constexpr ScreenMode kModes[] = {
    {0, 640, 8, 640, 1, 2},
    {1, 640, 4, 320, 2, 4},
    {2, 640, 2, 160, 4, 8},
    {4, 320, 8, 320, 2, 2},
    {5, 320, 4, 160, 4, 4},
};

int Bit(std::uint8_t b, int n) { return (b >> n) & 1; }

}  // namespace

const ScreenMode* FindScreenMode(int mode) {
    for (const ScreenMode& m : kModes)
        if (m.number == mode) return &m;
    return nullptr;
}

std::array<std::uint8_t, 8> DecodeByte(const ScreenMode& mode, std::uint8_t b) {
    std::array<std::uint8_t, 8> pixels{};
    for (int j = 0; j < mode.pixelsPerByte; ++j) {
        // Each pixel's bits are spread across the byte, one pixel apart.
        switch (mode.colours) {
            case 2: pixels[j] = std::uint8_t(Bit(b, 7 - j)); break;
            // Example: b = &A5 (1010 0101) gives pixel 0 from bits 7 and 3, which is 2, and pixel
            // 1 from bits 6 and 2, which is 1.
            case 4: pixels[j] = std::uint8_t(2 * Bit(b, 7 - j) + Bit(b, 3 - j)); break;
            default:
                pixels[j] = std::uint8_t(8 * Bit(b, 7 - j) + 4 * Bit(b, 5 - j) + 2 * Bit(b, 3 - j) + Bit(b, 1 - j));
        }
    }
    return pixels;
}

}  // namespace Pictures
