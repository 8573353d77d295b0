#pragma once

#include <cstdint>

#include "disc/Module1.h"

// Byte access to the image buffer for the model's own code. Offsets come from
// the catalogue geometry, which keeps them inside the buffer.
namespace ImageBytes {

inline std::uint8_t& At(int offset) { return Module1::DiscImg[static_cast<std::size_t>(offset)]; }

inline int SideBase(int drive) { return (drive & 1) * Module1::kSideSize; }

// Byte `offset` counted from the start of the side.
inline std::uint8_t& Side(int drive, int offset) { return At(SideBase(drive) + offset); }

}  // namespace ImageBytes
