#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The BBC Micro screen modes the screen viewer shows, as laid out in screen
// memory: 32 character rows, each a run of 8-byte cells, one byte per scan
// line. Every mode fills the same 640 x 512 picture, a scan line on two rows.
namespace Pictures {

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 512;
constexpr int kCharacterRows = 32;
constexpr int kRowsPerScanLine = 2;

struct ScreenMode {
    int number;           // 0, 1, 2, 4 or 5
    int rowBytes;         // bytes of one character row
    int pixelsPerByte;
    int pixelsPerLine;    // pixels of one scan line
    int columnsPerPixel;  // picture columns one pixel covers
    int colours;          // palette entries: 2, 4 or 8
    int ByteLimit() const { return kCharacterRows * rowBytes; }
    // Picture columns one byte covers: 8 in modes 0 to 2, 16 in modes 4 and 5.
    int ColumnsPerByte() const { return pixelsPerByte * columnsPerPixel; }
    QString TitlePrefix() const { return QStringLiteral("View Mode %1 File - ").arg(number); }
};

// The mode of that number, or nullptr for a number that is no screen mode here.
const ScreenMode* FindScreenMode(int mode);

// The logical colours of the pixels of byte b in that mode, leftmost first;
// only the first pixelsPerByte entries count.
std::array<std::uint8_t, 8> DecodeByte(const ScreenMode& mode, std::uint8_t b);

}  // namespace Pictures
