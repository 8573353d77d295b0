#pragma once

#include "platform/FileRef.h"
#include "transfer/DiscTransfer.h"

// Receiving a whole disc from a BBC drive into a new image file.
namespace Module8 {

// One side of the disc in BBC drive 0-3 into a new 40- or 80-track ".ssd"
// file, the size as the BBC reports it. f gets the file chosen as soon as
// the user has chosen it (none when cancelled). True only when every track
// arrived and the file is in place; false after a cancelled choice, a refused
// handshake, a file that could not be written, or the user's Abort (which
// leaves Module1::TXAbort raised). Failed tracks are asked for again until
// they arrive or the user aborts.
bool RX_SSD(int drive, Platform::FileRef& f, const Transfer::TransferUi& ui);

// Both sides of the disc in BBC drive 0 or 1 into a new 160-track ".dsd"
// file, tracks interleaved: track t of drive d, then of drive d + 2.
bool RX_DSD(int drive, Platform::FileRef& f, const Transfer::TransferUi& ui);

}  // namespace Module8

namespace Transfer {

// The name the double-sided receive proposes: the open image's name as a ".dsd".
QString DoubleSidedName(const QString& openImageName);

}  // namespace Transfer
