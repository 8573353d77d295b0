/*
 * Decodes an entry's catalogue fields from the image bytes. The Put functions write fixed-width
 * hex into a caller's line, and the Get forms wrap them into strings through Text. The high bits
 * of load, exec, length and start all come from byte 6 of the information record. Name texts come
 * from the seven name bytes plus the directory character in byte 7, with bit 7 cleared. GetPos
 * matches on GetName, and GetTitle reads the twelve title bytes.
 */
#include "disc/Fields.h"

#include "disc/Geometry.h"
#include "disc/Hex.h"
#include "disc/ImageBytes.h"

using ImageBytes::At;

namespace Module3 {
namespace {

// Six digits of an 18-bit address: "FF" on top marks the I/O processor (both
// high bits set).
void PutAddress(int high, int mid, int low, QChar* out) {
    Hex::PutDigits(unsigned(high << 16 | mid << 8 | low), 6, out);
    // High 3 with mid 0x19 and low 0 turns "031900" into "FF1900"; high 1 stays "011900".
    if (high == 3) out[0] = out[1] = QLatin1Char('F');
}

// The text a Put function writes, as a string of its own.
template <typename Put>
QString Text(int width, Put put) {
    QString s(width, Qt::Uninitialized);
    put(s.data());
    return s;
}

}  // namespace

// Byte 6 packs two high bits per field. With 0x4C, load gets (0x4C >> 2) & 3 = 3, exec gets 1, and
// length and start get 0.
void PutLoad(int info, QChar* out) { PutAddress((At(info + 6) >> 2) & 3, At(info + 1), At(info), out); }

void PutExec(int info, QChar* out) { PutAddress((At(info + 6) >> 6) & 3, At(info + 3), At(info + 2), out); }

void PutSize(int info, QChar* out) { Hex::PutDigits(unsigned(LengthOf(info)), 6, out); }

void PutSector(int info, QChar* out) { Hex::PutDigits(unsigned(StartSectorOf(info)), 3, out); }

QString GetLoad(int info) { return Text(6, [info](QChar* out) { PutLoad(info, out); }); }

QString GetExec(int info) { return Text(6, [info](QChar* out) { PutExec(info, out); }); }

QString GetSize(int info) { return Text(6, [info](QChar* out) { PutSize(info, out); }); }

QString GetSector(int info) { return Text(3, [info](QChar* out) { PutSector(info, out); }); }

QString GetFileAttr(int name) { return At(name + 7) > 127 ? QStringLiteral("L") : QStringLiteral(" "); }

// Ten bits: with byte 6 & 3 = 1 and byte 7 = 0x20, the start is 0x120 = 288.
int StartSectorOf(int info) { return (At(info + 6) & 3) << 8 | At(info + 7); }

// Eighteen bits: two from byte 6, then bytes 5 and 4.
int LengthOf(int info) { return ((At(info + 6) >> 4) & 3) << 16 | At(info + 5) << 8 | At(info + 4); }

}  // namespace Module3

namespace Module2 {
namespace {

// On byte 7 this strips the lock flag and leaves the directory character.
int NameChar(int at) { return At(at) & 127; }

// Whitespace as QString::trimmed() sees it among the codes a name can hold.
bool IsTrimmed(int c) { return c == ' ' || (c >= 9 && c <= 13); }

// "D." and the name characters from..end-1 of the name record at o, bit 7 cleared.
int PutName(int o, int from, int end, QChar* out) {
    // The directory character comes first, then the name bytes from..end-1 after the point.
    out[0] = QChar(NameChar(o + 7));
    out[1] = QLatin1Char('.');
    for (int i = from; i < end; ++i) out[2 + i - from] = QChar(NameChar(o + i));
    return 2 + end - from;
}

QString Name(int o, int from, int end) {
    QString name(2 + end - from, Qt::Uninitialized);
    PutName(o, from, end, name.data());
    return name;
}

}  // namespace

QString GetName(int drive, int index) {
    const int o = Module7::GetDirOffset(drive, index);
    int from = 0, end = 7;
    while (from < end && IsTrimmed(NameChar(o + from))) ++from;
    while (end > from && IsTrimmed(NameChar(o + end - 1))) --end;
    return Name(o, from, end);
}

int PutListName(int drive, int index, QChar* out) {
    const int o = Module7::GetDirOffset(drive, index);
    int end = 0;  // the name characters up to the first CR
    while (end < 7 && NameChar(o + end) != 13) ++end;
    int from = 0;
    while (from < end && NameChar(o + from) == ' ') ++from;
    while (end > from && NameChar(o + end - 1) == ' ') --end;
    return PutName(o, from, end, out);
}

QString GetListName(int drive, int index) {
    QChar name[9];
    // Nine characters are enough: two for "D." plus at most seven.
    return QString(name, PutListName(drive, index, name));
}

int GetPos(int drive, const QString& name) {
    const int n = Module7::GetNumberOfDirEntries(drive);
    for (int i = 0; i < n; ++i) {
        const QString s = GetName(drive, i);
        // Character 0 is the directory character, so a NUL there ends the search.
        if (s.at(0).unicode() == 0) return -1;
        if (s.compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

QString GetTitle(int drive) {
    const int b = Module7::GetStartSectorOfDrive(drive);
    QString t;
    for (int i = 0; i < 8; ++i) t += QChar(At(b + i) & 127);
    // Title characters 8-11 sit 256 bytes after the first eight.
    for (int i = 256; i < 260; ++i) t += QChar(At(b + i) & 127);
    const int nul = t.indexOf(QChar(0));
    if (nul >= 0) t.truncate(nul);
    return t.trimmed();
}

QString MyString(int count, const QString& text) { return count < 1 ? QString() : text.repeated(count); }

}  // namespace Module2
