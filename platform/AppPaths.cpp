#include "platform/AppPaths.h"

#include <QCoreApplication>

namespace Platform {
namespace {
QString overridePath;
}

FileRef ExecutableFile() {
    if (!overridePath.isEmpty()) return FileRef(overridePath);
    if (!QCoreApplication::instance()) return {};
    return FileRef(QCoreApplication::applicationFilePath());
}

void SetExecutableFileForTests(const QString& path) { overridePath = path; }

}  // namespace Platform
