#pragma once

#include <QByteArray>
#include <QString>

#include "platform/FileRef.h"

namespace Platform {

// Writes bytes as the whole new contents of f through a temporary file that
// replaces f only once everything is written: a failed write (a full disc, a
// missing folder) leaves the old file as it was. False with the reason in
// *error when the file could not be written. Where f is a symbolic link, the
// file it points to is the one replaced. Only where the folder refuses the
// temporary file is a file that the user may write written in place.
bool WriteFileSafely(const FileRef& f, const QByteArray& bytes, QString* error = nullptr);

}  // namespace Platform
