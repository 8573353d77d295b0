#pragma once

#include <QByteArray>
#include <QString>

#include "platform/FileRef.h"

namespace Platform {

// Creates or replaces file f with exactly `bytes`. The old file is replaced
// only once every byte is on the disc; a failure leaves it as it was and
// answers false with the system's reason in *reason. Where f is a symbolic
// link, the file it points to is the one replaced.
bool SaveWholeFile(const FileRef& f, const QByteArray& bytes, QString* reason);

}  // namespace Platform
