#include "disc/Fields.h"

#include "disc/Geometry.h"
#include "disc/Hex.h"
#include "disc/ImageBytes.h"

using ImageBytes::At;

namespace Module3 {
namespace {

// Top two digits of an 18-bit address: "FF" marks the I/O processor (both bits set).
QString AddressTop(int highBits) { return highBits == 3 ? QStringLiteral("FF") : Hex::Pair(highBits); }

}  // namespace

QString GetLoad(int info) {
    return AddressTop((At(info + 6) >> 2) & 3) + Hex::Pair(At(info + 1)) + Hex::Pair(At(info));
}

QString GetExec(int info) {
    return AddressTop((At(info + 6) >> 6) & 3) + Hex::Pair(At(info + 3)) + Hex::Pair(At(info + 2));
}

QString GetSize(int info) {
    return Hex::Pair((At(info + 6) >> 4) & 3) + Hex::Pair(At(info + 5)) + Hex::Pair(At(info + 4));
}

QString GetSector(int info) { return Hex::Digits(At(info + 6) & 3, 1) + Hex::Pair(At(info + 7)); }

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
    QString chars = NameChars(o);
    const int cr = chars.indexOf(QChar(13));
    if (cr >= 0) chars.truncate(cr);
    while (chars.startsWith(QLatin1Char(' '))) chars.remove(0, 1);
    while (chars.endsWith(QLatin1Char(' '))) chars.chop(1);
    return DirectoryAndPoint(o) + chars;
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
