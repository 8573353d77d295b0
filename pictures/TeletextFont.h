#pragma once

#include <QString>

#include <optional>

#include "pictures/TeletextGlyphs.h"
#include "platform/FileRef.h"

namespace Teletext {

// The glyph table from "Teletext.fnt" in the resources folder. None when the
// folder is missing or the file cannot be read, with the message for the user
// in *message.
std::optional<GlyphTable> ReadFontFile(const Platform::FileRef& resourceFolder, QString* message);

}  // namespace Teletext
