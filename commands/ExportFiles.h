#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/FileRef.h"

// Export of DFS files to a host folder: each file as a data file under a safe
// host name, with a .INF side file beside it holding its one line.
namespace ExportFiles {

struct File {
    QString dfsName;   // the name the list shows: names the host file and any failure
    QString infLine;   // the 34-character side-file line, exact DFS name included
    QByteArray bytes;  // the file's bytes, cut at the end of its side
};

// The catalogue entries of the side, taken whole before anything is written,
// so nothing that happens while the files are written can change them.
QList<File> Take(int drive, const QList<int>& entries);

// The data file of each file in folder, in order, by Module2::HostFilesFor:
// a name given to an earlier file of the same export is never given again.
QList<Platform::FileRef> HostFiles(const Platform::FileRef& folder, const QList<File>& files);

// Writes each file and then its side file into folder, replacing files (and
// symbolic links) of those names, and lets pending events run after each. Stops at the first
// failure with *error naming the file, its host file and the reason.
bool Write(const Platform::FileRef& folder, const QList<File>& files, QString* error);

}  // namespace ExportFiles
