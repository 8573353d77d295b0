/*
 * Makes one QTemporaryDir on the first call and returns its path on each call; an empty FileRef
 * when it could not be made.
 */
#include "platform/SessionFolder.h"

#include <QTemporaryDir>

#include <memory>

namespace Platform {

FileRef SessionFolder() {
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder) folder = std::make_unique<QTemporaryDir>();
    return folder->isValid() ? FileRef(folder->path()) : FileRef();
}

}  // namespace Platform
