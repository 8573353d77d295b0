#pragma once

#include <QString>

namespace Platform {

// A reference to a file or folder on the host by its absolute path, or "none".
// Queries go to the file system on every call; nothing is cached.
class FileRef {
public:
    FileRef() = default;  // none
    explicit FileRef(const QString& path);

    bool IsNone() const { return path_.isEmpty(); }
    QString Path() const { return path_; }
    QString Name() const;
    FileRef Parent() const;
    FileRef Child(const QString& name) const;

    bool Exists() const;
    bool IsFolder() const;
    // A plain file: not a folder, FIFO, socket or device.
    bool IsRegularFile() const;
    qint64 Length() const;

    bool operator==(const FileRef& other) const = default;

private:
    QString path_;
};

}  // namespace Platform
