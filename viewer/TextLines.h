#pragma once

#include <QByteArrayView>
#include <QString>

namespace Viewer {

// The text view's piece of `file` that starts at `from`: every byte up to and
// including the next CR, LF bytes left out, each other byte the character of
// its code (control characters and codes from 128 too); the rest of the file,
// without a line end, when no CR follows. *next is where the next piece
// starts, the file's size after the last one. Empty only at the file's end or
// when nothing but LFs is left.
QString TextPiece(QByteArrayView file, qsizetype from, qsizetype* next);

}  // namespace Viewer
