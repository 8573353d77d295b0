#include "platform/SafeWrite.h"

#include <QSaveFile>

namespace Platform {

bool WriteFileSafely(const FileRef& f, const QByteArray& bytes, QString* error) {
    if (f.IsNone()) {
        if (error) *error = QStringLiteral("no file");
        return false;
    }
    QSaveFile file(f.Path());
    // A folder that refuses new files (a shared image folder, a mount) leaves no
    // room for the temporary file: a file there that the user may write is then
    // written in place, the one case where a failed write can cut it short.
    file.setDirectWriteFallback(true);
    // Unbuffered, so a short write shows at once: a buffered QSaveFile can still
    // commit a cut-off file when the disc fills while it flushes.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error) *error = file.errorString();
    return false;
}

}  // namespace Platform
