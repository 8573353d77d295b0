#include "disc/InfFile.h"

#include <QStringList>

#include <cctype>

#include "disc/Fields.h"
#include "disc/Geometry.h"

namespace InfFile {
namespace {

// Column n (from 1) is a blank; false past the end of the line.
bool BlankAt(const QString& line, int n) { return n <= line.size() && line.at(n - 1) == QLatin1Char(' '); }

// Columns from..from+count-1 (from 1), as much of them as the line has.
QString Columns(const QString& line, int from, int count = -1) { return line.mid(from - 1, count); }

bool FitsSixDigitLayout(const QString& line) {
    return line.size() >= 30 && line.at(1) == QLatin1Char('.') && BlankAt(line, 11) && BlankAt(line, 18) &&
           BlankAt(line, 25);
}

bool FitsEightDigitLayout(const QString& line) {
    return line.size() >= 37 && BlankAt(line, 11) && BlankAt(line, 20) && BlankAt(line, 29) && BlankAt(line, 38);
}

// A field of 6 or 8 hex digits, as its last six digits.
bool HexField(const QString& field, QString* six) {
    if (field.size() != 6 && field.size() != 8) return false;
    for (const QChar c : field)
        if (c.unicode() > 0x7F || !std::isxdigit(c.unicode())) return false;
    *six = field.right(6);
    return true;
}

bool LockField(const QString& field) {
    return field.compare(QLatin1String("L"), Qt::CaseInsensitive) == 0 ||
           field.compare(QLatin1String("Locked"), Qt::CaseInsensitive) == 0;
}

// The form other tools write, fields apart by blanks: name, load, execution,
// then an optional length and lock flag, then KEY=value fields, which are
// ignored. Fields the line does not hold keep their values.
bool ReadByFields(const QString& line, Fields* fields) {
    const QStringList parts = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    Fields read = *fields;
    if (parts.size() < 3 || !HexField(parts[1], &read.load) || !HexField(parts[2], &read.exec)) return false;
    read.name = parts[0].left(9);  // as wide as the name columns of the other layouts
    qsizetype next = 3;
    if (next < parts.size() && HexField(parts[next], &read.length)) ++next;
    if (next < parts.size() && LockField(parts[next])) read.attr = parts[next++];
    for (; next < parts.size(); ++next)
        if (parts[next].indexOf(QLatin1Char('=')) <= 0) return false;
    *fields = read;
    return true;
}

}  // namespace

QString Line(const QString& name, const QString& load, const QString& exec, const QString& length,
             const QString& attr) {
    return name.leftJustified(10, QLatin1Char(' ')) + QLatin1Char(' ') + load + QLatin1Char(' ') + exec +
           QLatin1Char(' ') + length + QLatin1Char(' ') + attr + QLatin1Char(' ');
}

QString LineFor(int drive, int index) {
    QString name = Module2::GetListName(drive, index);
    for (QChar& c : name)
        if (c.unicode() < 32 || c.unicode() == 127) c = QLatin1Char('_');
    const int o = Module7::GetDirOffset(drive, index);
    const int info = Module7::InfoRecordOf(o);
    return Line(name, Module3::GetLoad(info), Module3::GetExec(info), Module3::GetSize(info), Module3::GetFileAttr(o));
}

QByteArray SideFileText(const QString& line) { return (line + QLatin1Char('\n')).toLatin1(); }

Platform::FileRef SideFileOf(const Platform::FileRef& hostFile) {
    return hostFile.Parent().Child(hostFile.Name() + QStringLiteral(".INF"));
}

Platform::FileRef FindSideFile(const Platform::FileRef& hostFile) {
    for (const char* suffix : {".INF", ".inf"}) {
        const Platform::FileRef f = hostFile.Parent().Child(hostFile.Name() + QLatin1String(suffix));
        if (f.IsRegularFile()) return f;
    }
    return {};
}

QString FirstLine(const QByteArray& bytes) {
    qsizetype end = bytes.size();
    for (const char stop : {'\r', '\n'}) {
        const qsizetype at = bytes.indexOf(stop);
        if (at >= 0 && at < end) end = at;
    }
    return QString::fromLatin1(bytes.left(end));
}

bool Parse(const QString& line, Fields* fields) {
    bool matched = false;
    if (FitsSixDigitLayout(line)) {
        *fields = {Columns(line, 1, 9).trimmed(), Columns(line, 12, 6), Columns(line, 19, 6), Columns(line, 26, 6),
                   Columns(line, 33, 1)};
        matched = true;
    }
    if (FitsEightDigitLayout(line)) {
        *fields = {Columns(line, 1, 9).trimmed(), Columns(line, 14, 6), Columns(line, 23, 6), Columns(line, 32, 6),
                   Columns(line, 39)};
        matched = true;
    }
    return matched || ReadByFields(line, fields);
}

bool IsLocked(const QString& attr) { return attr.contains(QLatin1Char('L'), Qt::CaseInsensitive); }

}  // namespace InfFile
