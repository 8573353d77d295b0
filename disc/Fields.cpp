#include "disc/Fields.h"

#include "disc/Geometry.h"
#include "disc/Hex.h"
#include "disc/ImageBytes.h"

using ImageBytes::At;

namespace Module3 {
namespace {

// Six digits of an 18-bit address: "FF" on top marks the I/O processor (both
// high bits set).
QString Address(int high, int mid, int low) {
    QString s = Hex::Digits(unsigned(high << 16 | mid << 8 | low), 6);
    if (high == 3) s[0] = s[1] = QLatin1Char('F');
    return s;
}

}  // namespace

QString GetLoad(int info) { return Address((At(info + 6) >> 2) & 3, At(info + 1), At(info)); }

QString GetExec(int info) { return Address((At(info + 6) >> 6) & 3, At(info + 3), At(info + 2)); }

QString GetSize(int info) { return Hex::Digits(unsigned(LengthOf(info)), 6); }

QString GetSector(int info) { return Hex::Digits(unsigned(StartSectorOf(info)), 3); }

QString GetFileAttr(int name) { return At(name + 7) > 127 ? QStringLiteral("L") : QStringLiteral(" "); }

int StartSectorOf(int info) { return (At(info + 6) & 3) << 8 | At(info + 7); }

int LengthOf(int info) { return ((At(info + 6) >> 4) & 3) << 16 | At(info + 5) << 8 | At(info + 4); }

}  // namespace Module3

namespace Module2 {
namespace {

// The seven name characters of the name record at o, bit 7 cleared.
QString NameChars(int o) {
    QString chars;
    for (int i = 0; i < 7; ++i) chars += QChar(At(o + i) & 127);
    return chars;
}

QString DirectoryAndPoint(int o) { return QChar(At(o + 7) & 127) + QStringLiteral("."); }

}  // namespace

QString GetName(int drive, int index) {
    const int o = Module7::GetDirOffset(drive, index);
    return DirectoryAndPoint(o) + NameChars(o).trimmed();
}

QString GetListName(int drive, int index) {
    const int o = Module7::GetDirOffset(drive, index);
    int end = 0;  // the name characters up to the first CR
    while (end < 7 && (At(o + end) & 127) != 13) ++end;
    int from = 0;
    while (from < end && (At(o + from) & 127) == ' ') ++from;
    while (end > from && (At(o + end - 1) & 127) == ' ') --end;
    QString name(2 + end - from, Qt::Uninitialized);
    name[0] = QChar(At(o + 7) & 127);
    name[1] = QLatin1Char('.');
    for (int i = from; i < end; ++i) name[2 + i - from] = QChar(At(o + i) & 127);
    return name;
}

int GetPos(int drive, const QString& name) {
    const int n = Module7::GetNumberOfDirEntries(drive);
    for (int i = 0; i < n; ++i) {
        const QString s = GetName(drive, i);
        if (s.at(0).unicode() == 0) return -1;
        if (s.compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

QString GetTitle(int drive) {
    const int b = Module7::GetStartSectorOfDrive(drive);
    QString t;
    for (int i = 0; i < 8; ++i) t += QChar(At(b + i) & 127);
    for (int i = 256; i < 260; ++i) t += QChar(At(b + i) & 127);
    const int nul = t.indexOf(QChar(0));
    if (nul >= 0) t.truncate(nul);
    return t.trimmed();
}

QString MyString(int count, const QString& text) { return count < 1 ? QString() : text.repeated(count); }

}  // namespace Module2
