#pragma once

#include <QByteArray>

namespace Module1 {

// The bytes of a file that starts at `startSector` of the side and is `length`
// bytes long, cut at the end of the side: a damaged catalogue can never make a
// reader leave the side or the buffer.
QByteArray FileBytes(int drive, int startSector, qint64 length);

// The same for catalogue entry `index` of the side.
QByteArray EntryBytes(int drive, int index);

}  // namespace Module1
