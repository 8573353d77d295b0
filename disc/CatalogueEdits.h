#pragma once

#include <QList>
#include <QString>

// Edits of a side's catalogue in place: lock, unlock, delete, rename, load and
// execution addresses, and the disc title. Every edit that changes something
// raises the side's sequence number and marks the image modified; a refusal is
// shown in a message box and changes nothing.
//
// Entries are addressed by their index in the side's numbering (both
// catalogues, Module7::GetDirOffset), so two entries of the same name, or a
// name the lookup cannot find, never send an edit to the wrong file. An index
// that is not an entry of the side does nothing. The name-based forms act on
// Module1::cur_drive and find their entry with Module2::GetPos.
namespace Module2 {

void LockEntry(int drive, int index);
void UnlockEntry(int drive, int index);

// True when refused: a locked entry while force is off ("Cannot Delete Locked
// File : " + its list name). The entries behind it move up a slot within their
// own catalogue; its sectors become free space.
bool DeleteEntry(int drive, int index, bool force);

// The index entry `index` has once the entries `deleted` are gone, all indexes
// counted as they were before the first of those deletions: every deletion
// moves each entry after it one index down (on a Watford side also the whole
// second catalogue after a deletion in the first). -1 for a deleted entry.
int IndexAfterDeletes(int index, const QList<int>& deleted);

// True when there is no such entry or the rename was refused (locked, the new
// name taken, illegal characters, no directory). The lock bit stays.
bool RenameEntry(int drive, int index, const QString& newName, bool force);

// load and exec are 6 hex digits; of the top two only the two lowest bits are
// kept, so "FF" and "03" both store an I/O processor address.
void SetEntryAddresses(int drive, int index, const QString& load, const QString& exec);

void LockFile(const QString& name);
void UnlockFile(const QString& name);
// False also when no entry has that name; a refusal names the file as passed in.
bool DeleteFile(const QString& name, bool force);
bool RenameFile(const QString& newName, const QString& oldName, bool force);
void SetFileAttr(const QString& name, const QString& load, const QString& exec);

// Up to 12 characters (a longer title is cut); refused with a message when it
// holds a control character or one of "-.:*#$&@^".
void SetTitle(int drive, const QString& title);

}  // namespace Module2
