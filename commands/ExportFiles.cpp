/*
 * Copies DFS catalogue entries out to a host folder. Take captures each entry's list name, .INF
 * line and bytes; HostFiles maps those names to distinct host files; Write saves each data file
 * and then its side file. Every save goes through SaveInFolder, which first removes a symbolic
 * link of that name. Events run between files, which is why the entries are captured in full
 * before any writing starts.
 */
#include "commands/ExportFiles.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

#include "disc/FileBytes.h"
#include "disc/Fields.h"
#include "disc/HostNames.h"
#include "disc/InfFile.h"
#include "platform/EventPump.h"
#include "platform/SafeWrite.h"

namespace ExportFiles {
namespace {

// Writes file f in the export folder. A symbolic link of that name is itself
// replaced, never followed, so nothing is written outside the folder.
bool SaveInFolder(const Platform::FileRef& f, const QByteArray& bytes, QString* reason) {
    // Only a link is removed here; an ordinary file of that name is left for
    // Platform::WriteFileSafely to write over.
    if (QFileInfo(f.Path()).isSymLink() && !QFile::remove(f.Path())) {
        *reason = QStringLiteral("the link there cannot be replaced");
        return false;
    }
    return Platform::WriteFileSafely(f, bytes, reason);
}

}  // namespace

QList<File> Take(int drive, const QList<int>& entries) {
    QList<File> files;
    for (const int entry : entries)
        files.append({Module2::GetListName(drive, entry), InfFile::LineFor(drive, entry),
                      Module1::EntryBytes(drive, entry)});
    return files;
}

QList<Platform::FileRef> HostFiles(const Platform::FileRef& folder, const QList<File>& files) {
    QStringList names;
    for (const File& file : files) names.append(file.dfsName);
    return Module2::HostFilesFor(folder, names);
}

bool Write(const Platform::FileRef& folder, const QList<File>& files, QString* error) {
    const QList<Platform::FileRef> hosts = HostFiles(folder, files);
    for (int i = 0; i < files.size(); ++i) {
        // The data file is written before its .INF side file, so when the data write fails no side
        // file is written for that entry.
        const std::pair<Platform::FileRef, QByteArray> writes[] = {
            {hosts[i], files[i].bytes},
            {InfFile::SideFileOf(hosts[i]), InfFile::SideFileText(files[i].infLine)}};
        for (const auto& [target, bytes] : writes) {
            QString reason;
            if (!SaveInFolder(target, bytes, &reason)) {
                *error = QStringLiteral("%1 could not be exported to \"%2\": %3")
                             .arg(files[i].dfsName, target.Path(), reason);
                return false;
            }
        }
        // Events run only once both writes of an entry have succeeded, never between them.
        Platform::PumpEvents();
    }
    return true;
}

}  // namespace ExportFiles
