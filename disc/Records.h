#pragma once

#include <QString>

#include <cstdint>

// The slots of a side's catalogues as the model's own edits see them: the first
// catalogue in sectors 0-1, on a Watford side a second one in sectors 2-3, each
// with 31 slots of an 8-byte name record and an 8-byte information record 256
// bytes further on. Offsets returned are absolute offsets in the image buffer.
namespace Records {

constexpr int kSlots = 31;

struct Place {
    int catalogue = 0;  // 0 first, 1 second (Watford)
    int slot = 0;
};

// Entries held by a catalogue: its count byte divided by 8.
int Count(int drive, int catalogue);
// Sets the count byte to 8 * count.
void SetCount(int drive, int catalogue, int count);
// The count byte itself (261, or 773 for the second catalogue).
std::uint8_t& CountByte(int drive, int catalogue);

// Offset of the name record of a slot; its information record is 256 further.
int NameRecord(int drive, Place place);

// Where entry `index` of the side's numbering lies, or false when the index is
// not an entry of the side or would lie past the last slot of its catalogue
// (only a damaged count byte gives such an index).
bool PlaceOf(int drive, int index, Place* place);

// Copies both 8-byte records of one slot onto another of the same catalogue, or
// clears both records of a slot to zero bytes.
void CopySlot(int drive, int catalogue, int from, int to);
void ClearSlot(int drive, int catalogue, int slot);

// Writes the fields of an information record, each into its bytes and its two
// bits of the packed byte 6, leaving the other fields as they are.
void SetLoad(int info, unsigned address);   // 18 bits
void SetExec(int info, unsigned address);   // 18 bits
void SetLength(int info, unsigned length);  // 18 bits
void SetStartSector(int info, int sector);  // 10 bits

// Writes the name record: the directory character (bit 7 the lock) and the
// seven name characters, from a name "D.NAME" of plain ASCII padded with blanks.
void SetName(int name, const QString& dfsName, bool locked);

}  // namespace Records
