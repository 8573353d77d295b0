#pragma once

#include <QByteArrayView>
#include <QString>

namespace Module5 {

// Names a call or jump to one of the operating system's entry points at &FFxx:
// when the two bytes after the opcode at `pos` address an entry, appends "os"
// and its four-character name to `line` and returns 6, the operand's width;
// otherwise leaves `line` alone and returns 0. Bytes past the end of `bytes`
// read as 00, so they never name an entry.
int os(QByteArrayView bytes, qsizetype pos, QString& line);

}  // namespace Module5
