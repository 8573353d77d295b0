#pragma once

#include "platform/FileRef.h"

namespace Platform {

// A private folder for this run's temporary files (readable by this user
// only), made on first use and removed when the program ends; none when it
// cannot be made.
FileRef SessionFolder();

}  // namespace Platform
