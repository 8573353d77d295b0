#include "platform/ReadFile.h"

#include <QFile>

#include <algorithm>

namespace Platform {

bool ReadFileBytes(const FileRef& f, qint64 maxBytes, QByteArray* bytes, QString* reason) {
    QFile file(f.Path());
    if (file.open(QIODevice::ReadOnly)) {
        // Never more than the file holds, so a large limit costs nothing.
        *bytes = file.read(std::min(maxBytes, file.size()));
        if (file.error() == QFileDevice::NoError) return true;
    }
    if (reason) *reason = file.errorString();
    return false;
}

}  // namespace Platform
