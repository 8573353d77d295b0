/*
 * Finds the teletext font in the resources folder, reads up to kFontBytes of it and builds the
 * glyph table from those bytes; either failure gives no table and a user message.
 */
#include "pictures/TeletextFont.h"

#include <QDir>

#include "platform/ReadFile.h"

namespace Teletext {

// *message is written only on a failure path, so it must point to a valid string.
std::optional<GlyphTable> ReadFontFile(const Platform::FileRef& resourceFolder, QString* message) {
  if (resourceFolder.IsNone()) {
    *message = QStringLiteral("Cannot find Teletext font file teletext.fnt");
    return std::nullopt;
  }
  const Platform::FileRef font = resourceFolder.Child(QStringLiteral("Teletext.fnt"));
  QByteArray bytes;
  if (!Platform::ReadFileBytes(font, kFontBytes, &bytes)) {
    *message = QStringLiteral("Cannot open Teletext font file teletext.fnt") + QDir::toNativeSeparators(font.Path());
    return std::nullopt;
  }
  return BuildGlyphTable(bytes);
}

}  // namespace Teletext
