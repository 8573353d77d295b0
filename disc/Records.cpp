/*
 * Reads and writes catalogue slots at absolute offsets in the image buffer. It keeps counts as
 * eight times the number of entries, maps entries onto the first or second catalogue, and copies
 * or clears slots. It also packs the information-record fields, whose top bits share byte 6. The
 * setters expect offsets from NameRecord or Module7::InfoRecordOf.
 */
#include "disc/Records.h"

#include "disc/Geometry.h"
#include "disc/ImageBytes.h"

using ImageBytes::At;
using ImageBytes::Side;

namespace Records {
namespace {

// The second catalogue starts two sectors, 512 bytes, after the start of the side.
int CatalogueStart(int drive, int catalogue) { return ImageBytes::SideBase(drive) + (catalogue == 0 ? 0 : 512); }

void Put(int at, unsigned value) { At(at) = static_cast<std::uint8_t>(value & 0xFF); }

// Replaces the two bits of the packed byte 6 at `shift` with the top bits of an 18-bit value.
void PutHighBits(int info, int shift, unsigned value) {
    // Example: with shift 2 and value &31900, bits 2-3 are cleared and then set to (&31900 >> 16)
    // & 3 = 3, so byte 6 gains &0C.
    const unsigned packed = (At(info + 6) & ~(3u << shift)) | (((value >> 16) & 3u) << shift);
    Put(info + 6, packed);
}

}  // namespace

std::uint8_t& CountByte(int drive, int catalogue) { return Side(drive, catalogue == 0 ? 261 : 773); }

int Count(int drive, int catalogue) { return CountByte(drive, catalogue) / 8; }

void SetCount(int drive, int catalogue, int count) { CountByte(drive, catalogue) = static_cast<std::uint8_t>(8 * count); }

int NameRecord(int drive, Place place) { return CatalogueStart(drive, place.catalogue) + 8 + 8 * place.slot; }

bool PlaceOf(int drive, int index, Place* place) {
    if (index < 0 || index >= Module7::GetNumberOfDirEntries(drive)) return false;
    const int m = Count(drive, 0);
    *place = index < m ? Place{0, index} : Place{1, index - m};
    return place->slot < kSlots;
}

void CopySlot(int drive, int catalogue, int from, int to) {
    const int src = NameRecord(drive, {catalogue, from});
    const int dst = NameRecord(drive, {catalogue, to});
    for (int i = 0; i < 8; ++i) {
        At(dst + i) = At(src + i);
        At(Module7::InfoRecordOf(dst) + i) = At(Module7::InfoRecordOf(src) + i);
    }
}

void ClearSlot(int drive, int catalogue, int slot) {
    const int name = NameRecord(drive, {catalogue, slot});
    for (int i = 0; i < 8; ++i) At(name + i) = At(Module7::InfoRecordOf(name) + i) = 0;
}

void SetLoad(int info, unsigned address) {
    Put(info, address);
    Put(info + 1, address >> 8);
    PutHighBits(info, 2, address);
}

void SetExec(int info, unsigned address) {
    Put(info + 2, address);
    Put(info + 3, address >> 8);
    PutHighBits(info, 6, address);
}

void SetLength(int info, unsigned length) {
    Put(info + 4, length);
    Put(info + 5, length >> 8);
    PutHighBits(info, 4, length);
}

void SetStartSector(int info, int sector) {
    // The top two bits of the sector go in bits 0-1 of byte 6. For example, sector &2A3 puts 2
    // there and &A3 in byte 7.
    Put(info + 6, (At(info + 6) & 0xFCu) | ((unsigned(sector) >> 8) & 3u));
    Put(info + 7, unsigned(sector));
}

void SetName(int name, const QString& dfsName, bool locked) {
    // After padding or truncating to nine characters, character 0 is the directory and characters
    // 2-8 are the name; character 1, the dot, is skipped.
    const QString padded = dfsName.leftJustified(9, QLatin1Char(' '), true);
    for (int i = 0; i < 7; ++i) Put(name + i, padded.at(2 + i).unicode());
    Put(name + 7, (padded.at(0).unicode() & 0x7Fu) | (locked ? 0x80u : 0u));
}

}  // namespace Records
