/*
 * Recurses up to the first existing ancestor, then creates each level on the way back; anything in
 * the way that is not a folder fails.
 */
#include "platform/MakeFolder.h"

#include <QDir>
#include <QFile>

namespace Platform {

bool MakeFolder(const FileRef& folder) {
    if (folder.IsNone()) return false;
    if (folder.IsFolder()) return true;
    if (folder.Exists() || !MakeFolder(folder.Parent())) return false;
    QDir().mkdir(folder.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder.IsFolder();
}

}  // namespace Platform
