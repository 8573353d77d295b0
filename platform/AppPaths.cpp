#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace Platform {
namespace {
QString overridePath;
std::optional<FileRef> preferencesOverride;
}  // namespace

FileRef ExecutableFile() {
    if (!overridePath.isEmpty()) return FileRef(overridePath);
    if (!QCoreApplication::instance()) return {};
    return FileRef(QCoreApplication::applicationFilePath());
}

void SetExecutableFileForTests(const QString& path) { overridePath = path; }

FileRef PreferencesFolder() {
    if (preferencesOverride) return *preferencesOverride;
    // The generic folder, not the per-application one: the preferences file
    // lives directly in it.
    return FileRef(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

void SetPreferencesFolderForTests(std::optional<FileRef> folder) { preferencesOverride = std::move(folder); }

}  // namespace Platform
