#pragma once

#include <QByteArray>
#include <QString>

#include "platform/FileRef.h"

namespace Platform {

// Reads at most maxBytes from the start of f into *bytes, and never more than
// its size says it holds (nothing, for a pipe or a device). False, with the
// system's reason in *reason, when the file cannot be opened or read.
bool ReadFileBytes(const FileRef& f, qint64 maxBytes, QByteArray* bytes, QString* reason = nullptr);

}  // namespace Platform
