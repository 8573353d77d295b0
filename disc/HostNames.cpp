/*
 * Maps names between DFS catalogue entries and host files. DFS_TO_MAC makes a host-usable name,
 * HostFileFor and HostFilesFor place that name inside a folder, with the latter keeping names
 * unique within a batch. DfsNameFor turns a host or side-file name into a DFS name.
 */
#include "disc/HostNames.h"

#include <QSet>
#include <QStringList>

#include "disc/InfFile.h"

namespace Module2 {
namespace {

bool IsPrintableAscii(QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7E; }

}  // namespace

QString DFS_TO_MAC(const QString& name) {
    QString out;
    for (const QChar c : name) {
        const bool separator = c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':');
        out += separator || !IsPrintableAscii(c) ? QLatin1Char('_') : c;
    }
    if (out == QLatin1String(".") || out == QLatin1String("..")) out.prepend(QLatin1Char('_'));
    static const QStringList devices{"CON", "PRN", "LPT", "COM"};
    if (devices.contains(out, Qt::CaseInsensitive)) out += QLatin1Char('_');
    return out;
}

Platform::FileRef HostFileFor(const Platform::FileRef& folder, const QString& dfsName) {
    if (folder.IsNone()) return {};
    QString name = DFS_TO_MAC(dfsName);
    if (name.isEmpty()) name = QStringLiteral("_");
    const Platform::FileRef file = folder.Child(name);
    // DFS_TO_MAC leaves no separator and no "." or ".." to leave the folder by.
    if (file.Parent() != folder || file.Name() != name) return {};
    return file;
}

QList<Platform::FileRef> HostFilesFor(const Platform::FileRef& folder, const QStringList& dfsNames) {
    QList<Platform::FileRef> out;
    QSet<QString> given;
    for (const QString& dfsName : dfsNames) {
        // HostFileFor's name has no separator and is no "." or "..", so a suffix keeps it in the folder.
        const QString base = HostFileFor(folder, dfsName).Name();
        if (base.isEmpty()) {
            out.append(Platform::FileRef());
            continue;
        }
        // Each name also claims its side file's name, so a later data file cannot take a name an
        // earlier file's side file uses.
        const auto sideName = [&](const QString& name) { return InfFile::SideFileOf(folder.Child(name)).Name(); };
        QString name = base;
        // $.A/B and $.A_B both map to $.A_B; the second finds it given and tries $.A_B~2.
        for (int n = 2; given.contains(name) || given.contains(sideName(name)); ++n)
            name = base + QStringLiteral("~") + QString::number(n);
        given << name << sideName(name);
        out.append(folder.Child(name));
    }
    return out;
}

QString DfsNameFor(const QString& text) {
    QString name;
    for (const QChar c : text) name += IsPrintableAscii(c) ? c : QLatin1Char('_');
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);

    // Blanks become "_" before the second-character test below, so "T HELLO" ends as T.HELLO.
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    const int point = name.indexOf(QLatin1Char('.'));
    // Leading points are already gone, so only a point at index 1 survives as the directory
    // separator. "GAME.TXT" is cut to "GAME" and later becomes $.GAME, while "T.HELLO" is kept.
    if (point >= 2) name.truncate(point);
    if (name.size() >= 2 && name.at(1) == QLatin1Char('_')) name[1] = QLatin1Char('.');
    else if (!name.contains(QLatin1Char('.'))) name = QStringLiteral("$.") + name.left(7);
    return name;
}

}  // namespace Module2
