#pragma once

#include <QString>

#include <optional>

#include "platform/FileRef.h"

namespace Platform {

// The running executable's file (name and folder).
FileRef ExecutableFile();

// Tests point the executable somewhere else; an empty path restores the real one.
void SetExecutableFileForTests(const QString& path);

// The user's folder for preference files (~/.config on Linux); none when the
// system cannot say where it is. The folder may not exist.
FileRef PreferencesFolder();

// Tests point the preferences folder somewhere else (a none folder stands for a
// system without one); nullopt restores the real one.
void SetPreferencesFolderForTests(std::optional<FileRef> folder);

}  // namespace Platform
