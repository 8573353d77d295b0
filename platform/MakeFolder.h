#pragma once

#include "platform/FileRef.h"

namespace Platform {

// Makes `folder` and every missing folder above it, each readable by this
// user only. True when `folder` is a folder afterwards, also when it already was.
bool MakeFolder(const FileRef& folder);

}  // namespace Platform
