#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

#include "platform/FileRef.h"

namespace Platform {

// Reads at most maxBytes from the start of f into *bytes, and never more than
// its size says it holds (nothing, for a pipe or a device). False, with the
// system's reason in *reason, when the file cannot be opened or read.
bool ReadFileBytes(const FileRef& f, qint64 maxBytes, QByteArray* bytes, QString* reason = nullptr);

// A piece of memory a read fills.
struct ReadPiece {
    char* data;
    qint64 size;
};

// The same read straight into the pieces, one after the other (the file's
// first bytes fill the first piece), up to their total size; *got says how many
// bytes arrived, fewer when the file is shorter. Pieces past the file's end
// keep what they held. False, with the reason, as ReadFileBytes.
bool ReadFileInto(const FileRef& f, const std::vector<ReadPiece>& pieces, qint64* got, QString* reason = nullptr);

}  // namespace Platform
