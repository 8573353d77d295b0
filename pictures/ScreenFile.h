#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace Pictures {

// The file a screen viewer shows: its name as the catalogue list writes it and
// its bytes, cut at the end of its side.
struct ScreenFile {
    QString name;
    QByteArray bytes;
};

// Answers the file selected in the main window at the moment of asking, or
// none when no row is selected or the row is gone.
using ScreenFileSource = std::function<std::optional<ScreenFile>()>;

}  // namespace Pictures
