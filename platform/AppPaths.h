#pragma once

#include <QString>

#include "platform/FileRef.h"

namespace Platform {

// The running executable's file (name and folder).
FileRef ExecutableFile();

// Tests point the executable somewhere else; an empty path restores the real one.
void SetExecutableFileForTests(const QString& path);

}  // namespace Platform
