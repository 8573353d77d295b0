#pragma once

#include <QByteArrayView>

// Where a side's catalogue lies in the image buffer, Acorn (31 files in sectors
// 0-1) or Watford (a second catalogue of 31 in sectors 2-3, marked by eight
// &AA bytes at 512). Every reader locates entries through these.
namespace Module7 {

// Byte offset of the side in the image buffer (drive * 204,800).
int GetStartSectorOfDrive(int drive);

bool IsWatfordDFS(int drive);

// The sector whose first eight bytes mark a Watford side, and whether bytes
// laid at its start would be read as that mark. An edit of an Acorn side never
// lets a file's bytes begin there so, or the side would turn Watford.
constexpr int kWatfordMarkSector = 2;
bool MarksWatford(QByteArrayView sectorStart);

// Entries of the side, both catalogues counted on a Watford side.
int GetNumberOfDirEntries(int drive);

// First data sector: 4 on a Watford side, else 2.
int GetRootSector(int drive);

// Absolute offset of entry index's 8-byte name record; its information record
// lies kInfoRecordOffset bytes further. Entries past the first catalogue's
// count are in the second one.
int GetDirOffset(int drive, int index);

// An entry's information record lies in the catalogue's second sector, at the
// same place as its name record in the first.
constexpr int kInfoRecordOffset = 256;
inline int InfoRecordOf(int nameRecord) { return nameRecord + kInfoRecordOffset; }

// Absolute offset of entry index's information record.
inline int GetInfoOffset(int drive, int index) { return InfoRecordOf(GetDirOffset(drive, index)); }

// Sector count from bytes 262-263, at most 800.
int GetNumberOfSectors(int drive);

// The boot option (0 Off, 1 Load, 2 Run, 3 Exec): bits 5-4 of byte 262.
int BootOption(int drive);

// Stores the boot option in its two bits, leaving the rest of the byte; false
// when the side already had that option. Neither the sequence number nor the
// modified mark changes.
bool SetBootOption(int drive, int option);

// The sequence (cycle) number 0-99, read from its two BCD digits as they stand
// (a digit above 9 is not checked).
int SequenceNumber(int drive);

// Raises the side's BCD sequence number by one (99 wraps to 00) and marks the
// image modified.
void UpdateSequenceNumber(int drive);

}  // namespace Module7
