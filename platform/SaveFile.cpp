#include "platform/SaveFile.h"

#include <QSaveFile>

namespace Platform {

bool SaveWholeFile(const FileRef& f, const QByteArray& bytes, QString* reason) {
    QSaveFile file(f.Path());
    // Unbuffered, so a short write (a full disc) shows here and nothing half-written is committed.
    if (f.IsNone() || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(bytes) != bytes.size() || !file.commit()) {
        if (reason) *reason = f.IsNone() ? QStringLiteral("no file") : file.errorString();
        return false;
    }
    return true;
}

}  // namespace Platform
