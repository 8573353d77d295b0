#pragma once

#include <QString>

// Catalogue fields of an entry as the texts shown everywhere else, and their
// numeric values. "info" is the absolute offset of an entry's information
// record, "name" that of its name record (Module7::GetDirOffset).
namespace Module3 {

QString GetLoad(int info);    // 6 hex digits, "FF" on top when both high bits are set
QString GetExec(int info);    // likewise
QString GetSize(int info);    // 6 hex digits, top "00" to "03"
QString GetSector(int info);  // 3 hex digits
QString GetFileAttr(int name);  // "L" when locked, else " "

// The same texts written into a line: out[0] .. out[5] (out[2] for the sector).
void PutLoad(int info, QChar* out);
void PutExec(int info, QChar* out);
void PutSize(int info, QChar* out);
void PutSector(int info, QChar* out);

// The same start sector and length as numbers.
int StartSectorOf(int info);
int LengthOf(int info);

// Sectors a file of this length occupies: one for an empty file.
inline int SectorsCovered(int length) { return length <= 0 ? 1 : (length - 1) / 256 + 1; }

}  // namespace Module3

namespace Module2 {

// "D.NAME": directory character, a point and the seven name characters, bit 7
// cleared, trimmed. Not cut at a CR.
QString GetName(int drive, int index);

// The name as the catalogue lists show it: the seven name characters (bit 7
// cleared) cut before the first CR and stripped of blanks at both ends, after
// the directory character and a point.
QString GetListName(int drive, int index);
// The same name written to out[0] ..; answers its length, 2 to 9.
int PutListName(int drive, int index, QChar* out);

// Index of the first entry whose name equals `name` ignoring case, or -1. An
// entry whose directory character is NUL ends the search.
int GetPos(int drive, const QString& name);

// The disc title: 12 characters, bit 7 cleared, cut at the first NUL, trimmed.
QString GetTitle(int drive);

// text repeated count times (empty when count < 1).
QString MyString(int count, const QString& text);

}  // namespace Module2
