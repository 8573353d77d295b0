#include "disc/Geometry.h"

#include "disc/ImageBytes.h"

using ImageBytes::Side;

namespace Module7 {

int GetStartSectorOfDrive(int drive) { return ImageBytes::SideBase(drive); }

bool IsWatfordDFS(int drive) {
    for (int i = 512; i < 520; ++i)
        if (Side(drive, i) != 0xAA) return false;
    return true;
}

bool MarksWatford(QByteArrayView sectorStart) {
    return sectorStart.size() >= 8 && sectorStart.first(8) == QByteArrayView("\xAA\xAA\xAA\xAA\xAA\xAA\xAA\xAA");
}

int GetNumberOfDirEntries(int drive) {
    if (!IsWatfordDFS(drive)) return Side(drive, 261) / 8;
    // Both quotients keep their fractions; only the sum's is dropped.
    return (Side(drive, 261) + Side(drive, 773)) / 8;
}

int GetRootSector(int drive) { return IsWatfordDFS(drive) ? 4 : 2; }

int GetDirOffset(int drive, int index) {
    const int m = Side(drive, 261) / 8;
    const int base = GetStartSectorOfDrive(drive);
    if (index < m) return base + 8 + 8 * index;
    return base + 520 + 8 * (index - m);
}

int GetNumberOfSectors(int drive) {
    const int n = (Side(drive, 262) & 3) * 256 + Side(drive, 263);
    return n > Module1::kSectorsPerSide ? Module1::kSectorsPerSide : n;
}

void UpdateSequenceNumber(int drive) {
    const int b = Side(drive, 260);
    const int v = ((b / 16) * 10 + (b & 15) + 1) % 100;
    Side(drive, 260) = static_cast<std::uint8_t>((v / 10) * 16 + v % 10);
    Module1::gDirty = true;
}

}  // namespace Module7
