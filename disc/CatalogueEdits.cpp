/*
 * Applies catalogue edits directly to the image bytes of a side. Each public form turns an entry
 * index into its name record through Records::PlaceOf. It then either refuses with a message box
 * or writes the bytes in place. The name-based forms find the index with GetPos on
 * Module1::cur_drive and use the caller's name in messages; the index forms show the entry's list
 * name. A change that goes through ends with Module7::UpdateSequenceNumber. Delete also rebuilds
 * the free-space table afterwards, so the table matches the shifted slots.
 */
#include "disc/CatalogueEdits.h"

#include <algorithm>

#include "disc/Fields.h"
#include "disc/FreeSpace.h"
#include "disc/Geometry.h"
#include "disc/Hex.h"
#include "disc/ImageBytes.h"
#include "disc/Module1.h"
#include "disc/Records.h"
#include "platform/Dialogs.h"

using ImageBytes::At;

namespace Module2 {
namespace {

// Name record of entry index, or -1 when the side has no such entry.
int NameRecordOf(int drive, int index) {
    Records::Place place;
    // Returning -1 lets every caller stop before touching any byte.
    return Records::PlaceOf(drive, index, &place) ? Records::NameRecord(drive, place) : -1;
}

// The entry's name as its list row shows it, for the messages.
QString ShownName(int drive, int index) { return NameRecordOf(drive, index) < 0 ? QString() : GetListName(drive, index); }

// The lock flag is bit 7 of byte 7, the directory character's byte, so any value above 127 means
// locked.
bool IsLocked(int name) { return At(name + 7) > 127; }

// Codes outside 32-127 and the listed characters are refused.
bool HasRefusedCharacter(const QString& text, const QString& refused) {
    // Checks UTF-16 code units. For example, "$.A B" is refused for its inner blank when the
    // refused set holds a space.
    for (const QChar c : text)
        if (c.unicode() < 32 || c.unicode() > 127 || refused.contains(c)) return true;
    return false;
}

void SetLockBit(int drive, int index, bool locked) {
    const int o = NameRecordOf(drive, index);
    if (o < 0) return;
    // Only bit 7 changes and the directory character survives: '$' (0x24) becomes 0xA4 when locked
    // and 0x24 again when unlocked.
    At(o + 7) = locked ? (At(o + 7) | 0x80) : (At(o + 7) & 0x7F);
    // Raised even when the bit already had the requested value.
    Module7::UpdateSequenceNumber(drive);
}

bool Delete(int drive, int index, bool force, const QString& shownName) {
    Records::Place place;
    if (!Records::PlaceOf(drive, index, &place)) return false;
    // The lock is tested before anything moves, so a refusal leaves the catalogue untouched; true
    // means refused.
    if (!force && IsLocked(Records::NameRecord(drive, place))) {
        Platform::MsgBox(QStringLiteral("Cannot Delete Locked File : ") + shownName);
        return true;
    }
    // Later slots move up within the same catalogue only. Deleting slot 2 copies slot 3 to 2, 4 to
    // 3, and so on up to the last slot.
    for (int k = place.slot; k < Records::kSlots - 1; ++k) Records::CopySlot(drive, place.catalogue, k + 1, k);
    // The last slot's content now also sits one slot up, so it is cleared.
    Records::ClearSlot(drive, place.catalogue, Records::kSlots - 1);
    // Lowered by 8, keeping whatever low bits a damaged count byte has, and never below 0.
    std::uint8_t& count = Records::CountByte(drive, place.catalogue);
    // A count of 40 becomes 32; a count of 5 stays 5.
    if (count >= 8) count -= 8;
    Module7::UpdateSequenceNumber(drive);
    // Rebuilt after the count drops, so the deleted file's sectors show up as a gap.
    Module3::GetFreeSpaceMap(drive);
    return false;
}

// The new name as typed, made a full DFS name: trimmed, at most 9 characters,
// "$." in front when it names no directory.
QString AdjustedName(const QString& typed) {
    // " games " gives "$.games". "ABCDEFGHIJK" is cut to nine characters, and with no point
    // becomes "$.ABCDEFG" (seven kept). "A.LONGNAME1" becomes "A.LONGNAM".
    QString name = typed.trimmed().left(9);
    if (!name.contains(QLatin1Char('.'))) name = QStringLiteral("$.") + name.left(7);
    return name;
}

bool Rename(int drive, int index, const QString& newName, bool force, const QString& shownOldName) {
    const int o = NameRecordOf(drive, index);
    // A missing entry counts as refused, with no message.
    if (o < 0) return true;
    if (!force && IsLocked(o)) {
        Platform::MsgBox(QStringLiteral("Cannot Rename Locked File : ") + shownOldName);
        return true;
    }
    const QString name = AdjustedName(newName);
    // GetPos ignores case, so renaming an entry to its own name in other letters is refused as
    // taken.
    if (GetPos(drive, name) >= 0) {
        Platform::MsgBox(name + QStringLiteral(" Already Exists"));
        return true;
    }
    // The name is already trimmed, so the blank here catches inner blanks only; '.' and '$' pass.
    if (HasRefusedCharacter(name, QStringLiteral(" -:*#&@^"))) {
        Platform::MsgBox(QStringLiteral("File ") + name + QStringLiteral(" Contains Illegal Characters"));
        return true;
    }
    // The point must be second, so the directory is one character: "AB.C" is refused.
    if (name.size() < 2 || name.at(1) != QLatin1Char('.')) {
        Platform::MsgBox(QStringLiteral("File ") + name + QStringLiteral(" Does Not Contain A Valid Directory Name"));
        return true;
    }
    // The current lock flag is passed back, so the rename keeps it.
    Records::SetName(o, name, IsLocked(o));
    Module7::UpdateSequenceNumber(drive);
    return false;
}

}  // namespace

void LockEntry(int drive, int index) { SetLockBit(drive, index, true); }

void UnlockEntry(int drive, int index) { SetLockBit(drive, index, false); }

bool DeleteEntry(int drive, int index, bool force) {
    return Delete(drive, index, force, ShownName(drive, index));
}

// Index 7 with deleted {2, 4, 9} gives 7 - 2 = 5; index 4 gives -1.
int IndexAfterDeletes(int index, const QList<int>& deleted) {
    if (deleted.contains(index)) return -1;
    return index - int(std::count_if(deleted.cbegin(), deleted.cend(), [index](int d) { return d < index; }));
}

bool RenameEntry(int drive, int index, const QString& newName, bool force) {
    return Rename(drive, index, newName, force, ShownName(drive, index));
}

void SetEntryAddresses(int drive, int index, const QString& load, const QString& exec) {
    const int o = NameRecordOf(drive, index);
    if (o < 0) return;
    // Both addresses go into the information record that belongs to the entry's name record.
    Records::SetExec(Module7::InfoRecordOf(o), Hex::Field18(exec));
    Records::SetLoad(Module7::InfoRecordOf(o), Hex::Field18(load));
    Module7::UpdateSequenceNumber(drive);
}

void LockFile(const QString& name) { LockEntry(Module1::cur_drive, GetPos(Module1::cur_drive, name)); }

void UnlockFile(const QString& name) { UnlockEntry(Module1::cur_drive, GetPos(Module1::cur_drive, name)); }

bool DeleteFile(const QString& name, bool force) {
    // Messages show the name as passed, not as listed.
    return Delete(Module1::cur_drive, GetPos(Module1::cur_drive, name), force, name);
}

bool RenameFile(const QString& newName, const QString& oldName, bool force) {
    return Rename(Module1::cur_drive, GetPos(Module1::cur_drive, oldName), newName, force, oldName);
}

void SetFileAttr(const QString& name, const QString& load, const QString& exec) {
    SetEntryAddresses(Module1::cur_drive, GetPos(Module1::cur_drive, name), load, exec);
}

void SetTitle(int drive, const QString& title) {
    const QString t = title.trimmed();
    // Unlike names, titles refuse '.' and '$' as well.
    if (HasRefusedCharacter(t, QStringLiteral("-.:*#$&@^"))) {
        Platform::MsgBox(QStringLiteral("Title ") + t + QStringLiteral(" Contains Illegal Characters"));
        return;
    }
    // NUL padding then cutting to 12: "DISC" becomes "DISC" plus eight NULs, which GetTitle cuts
    // off again at the first NUL.
    const QString t12 = (t + MyString(12, QString(QChar(0)))).left(12);
    const int b = Module7::GetStartSectorOfDrive(drive);
    // Characters 0-7 go to the side's first bytes and 8-11 to the four bytes 256 further on. All
    // codes are at most 127 after the check, so the cast loses nothing.
    for (int i = 0; i < 8; ++i) At(b + i) = static_cast<std::uint8_t>(t12.at(i).unicode());
    for (int i = 0; i < 4; ++i) At(b + 256 + i) = static_cast<std::uint8_t>(t12.at(8 + i).unicode());
    Module7::UpdateSequenceNumber(drive);
}

}  // namespace Module2
