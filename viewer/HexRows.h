#pragma once

#include <QByteArrayView>
#include <QString>

namespace Viewer {

// Bytes a hex row shows.
constexpr int kHexRowBytes = 16;

// The hex row of `file` that starts at `offset`: the offset as six hex
// digits, " : ", a cell "XX " per byte (three blanks for each byte a short last
// row lacks), a blank, a character per byte (bit 7 cleared, "." for control
// characters and DEL) and a CR. A full row is 74 characters before its CR.
QString HexRow(QByteArrayView file, qsizetype offset);

}  // namespace Viewer
