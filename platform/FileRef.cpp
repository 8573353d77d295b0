/*
 * Holds one cleaned absolute path and asks QFileInfo or stat about it on each query; an empty path
 * is the none reference, and every query answers empty, false or zero for it.
 */
#include "platform/FileRef.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace Platform {

FileRef::FileRef(const QString& path)
    : path_(path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath())) {}

QString FileRef::Name() const { return IsNone() ? QString() : QFileInfo(path_).fileName(); }

FileRef FileRef::Parent() const {
    if (IsNone()) return {};
    return FileRef(QFileInfo(path_).absolutePath());
}

FileRef FileRef::Child(const QString& name) const {
    if (IsNone()) return {};
    return FileRef(QDir(path_).filePath(name));
}

bool FileRef::Exists() const { return !IsNone() && QFileInfo::exists(path_); }

bool FileRef::IsFolder() const { return !IsNone() && QFileInfo(path_).isDir(); }

bool FileRef::IsRegularFile() const {
    if (IsNone()) return false;
    // QFileInfo::isFile() is also true for FIFOs and devices; only S_ISREG is safe to read whole.
    struct stat st {};
    // stat follows symbolic links, so a link to a plain file counts as one.
    if (::stat(QFile::encodeName(path_).constData(), &st) != 0) return false;
    return S_ISREG(st.st_mode);
}

qint64 FileRef::Length() const { return IsNone() ? 0 : QFileInfo(path_).size(); }

}  // namespace Platform
