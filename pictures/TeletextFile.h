#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace Teletext {

// The catalogue entry a Teletext viewer shows: its name as the catalogue list
// writes it, its side, first sector and length.
struct PageFile {
  QString name;
  int side = 0;
  int startSector = 0;
  qint64 length = 0;
};

// Answers the entry selected in the main window at the moment of asking, or
// none when no row is selected or the row is gone.
using PageFileSource = std::function<std::optional<PageFile>()>;

}  // namespace Teletext
