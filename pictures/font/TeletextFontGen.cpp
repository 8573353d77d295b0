// Builds "Teletext.fnt" from the 5x9 teletext glyph matrices: each pixel
// becomes 2x2, then the diagonals are rounded as a teletext character
// generator does, filling the two inner half-pixels of every lone diagonal.
// Output: 96 glyphs (codes 0x20-0x7F) of 18 rows, each row a little-endian
// 16-bit word with bit 9 the leftmost of its 10 pixels.
//   usage: teletext_fontgen GLYPHS.txt OUT.fnt
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr int kGlyphs = 96;
constexpr int kRows = 9, kCols = 5;

using Matrix = std::array<std::array<bool, kCols>, kRows>;
using Cell = std::array<std::array<bool, 2 * kCols>, 2 * kRows>;

Cell Round(const Matrix& m) {
  Cell out{};
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      if (m[r][c])
        for (int dr = 0; dr < 2; ++dr)
          for (int dc = 0; dc < 2; ++dc) out[2 * r + dr][2 * c + dc] = true;
  for (int r = 0; r + 1 < kRows; ++r) {
    for (int c = 0; c + 1 < kCols; ++c) {
      const bool a = m[r][c], b = m[r][c + 1], d = m[r + 1][c], e = m[r + 1][c + 1];
      if (a && e && !b && !d) {  // a stroke running down to the right
        out[2 * r + 1][2 * c + 2] = true;
        out[2 * r + 2][2 * c + 1] = true;
      }
      if (b && d && !a && !e) {  // a stroke running down to the left
        out[2 * r + 1][2 * c + 1] = true;
        out[2 * r + 2][2 * c + 2] = true;
      }
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: teletext_fontgen GLYPHS.txt OUT.fnt\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  std::array<Matrix, kGlyphs> glyphs{};
  std::array<bool, kGlyphs> seen{};
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string codeText;
    fields >> codeText;
    const int code = std::stoi(codeText, nullptr, 16);
    if (code < 0x20 || code > 0x7F) {
      std::cerr << argv[1] << ":" << lineNo << ": code out of range\n";
      return 1;
    }
    Matrix& m = glyphs[code - 0x20];
    for (int r = 0; r < kRows; ++r) {
      std::string rowText;
      if (!(fields >> rowText)) {
        std::cerr << argv[1] << ":" << lineNo << ": fewer than nine rows\n";
        return 1;
      }
      const int bits = std::stoi(rowText, nullptr, 8);  // bit 4 is the leftmost pixel
      for (int c = 0; c < kCols; ++c) m[r][c] = (bits >> (kCols - 1 - c)) & 1;
    }
    seen[code - 0x20] = true;
  }
  for (int g = 0; g < kGlyphs; ++g)
    if (!seen[g]) {
      std::cerr << argv[1] << ": no glyph for code " << std::hex << (g + 0x20) << "\n";
      return 1;
    }

  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  for (const Matrix& m : glyphs) {
    const Cell cell = Round(m);
    for (const auto& row : cell) {
      std::uint16_t word = 0;
      for (int x = 0; x < 2 * kCols; ++x)
        if (row[x]) word |= std::uint16_t(1u << (2 * kCols - 1 - x));
      out.put(char(word & 0xFF));
      out.put(char(word >> 8));
    }
  }
  if (!out.flush()) {
    std::cerr << "cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
