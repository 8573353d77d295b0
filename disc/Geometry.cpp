/*
 * Reads and writes a side's catalogue fields directly in the image buffer through
 * ImageBytes::Side. The eight &AA bytes at side offset 512 decide whether a second catalogue
 * exists. Entry counts, entry offsets and the root sector all follow that test, so they change
 * together when the mark is written or cleared.
 */
#include "disc/Geometry.h"

#include "disc/ImageBytes.h"

using ImageBytes::Side;

namespace Module7 {
namespace {

constexpr int kSequenceByte = 260;
constexpr int kOptionByte = 262;  // boot option in bits 5-4, sector count high bits in 1-0

// Each nibble counts as one decimal digit, so &37 gives 37. A nibble above 9 is used as it stands,
// so &3A gives 40.
int FromBcd(int b) { return (b >> 4) * 10 + (b & 15); }

}  // namespace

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
    // Name records start after the 8 title bytes of sector 0, or after the 8 mark bytes at 512.
    // With byte 261 = 40 (five entries), entry 3 lies at base+32 and entry 6 at base+528.
    if (index < m) return base + 8 + 8 * index;
    return base + 520 + 8 * (index - m);
}

int GetNumberOfSectors(int drive) {
    // The low two bits of byte 262 are bits 9-8 of the count: &03 and &20 give 800.
    const int n = (Side(drive, kOptionByte) & 3) * 256 + Side(drive, 263);
    return n > Module1::kSectorsPerSide ? Module1::kSectorsPerSide : n;
}

int BootOption(int drive) { return (Side(drive, kOptionByte) >> 4) & 3; }

bool SetBootOption(int drive, int option) {
    const std::uint8_t value = std::uint8_t((Side(drive, kOptionByte) & 0xCF) | ((option & 3) << 4));
    if (value == Side(drive, kOptionByte)) return false;
    Side(drive, kOptionByte) = value;
    return true;
}

int SequenceNumber(int drive) { return FromBcd(Side(drive, kSequenceByte)) % 100; }

void UpdateSequenceNumber(int drive) {
    const int v = (FromBcd(Side(drive, kSequenceByte)) + 1) % 100;
    // Converts back to BCD: 42 is stored as &42, and 99+1 wraps to 0, stored as &00.
    Side(drive, kSequenceByte) = static_cast<std::uint8_t>((v / 10) * 16 + v % 10);
    Module1::gDirty = true;
}

}  // namespace Module7
