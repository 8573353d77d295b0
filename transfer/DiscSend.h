#pragma once

#include "transfer/DiscTransfer.h"

// Sending an image file to a BBC drive, track by track.
namespace Module9 {

// mode 0: both sides of drive 0 or 1 from a ".dsd" file (its tracks taken in
// turn for drive d and drive d + 2); any other mode: one side of drive 0-3.
// The file is chosen and checked before anything goes to the BBC. Failed
// tracks are sent again until the BBC has them or the user aborts; an abort
// tells the BBC to give up (ESC 2) and clears Module1::TXAbort. True when
// every track arrived.
bool TX_DISC(int drive, int mode, const Transfer::TransferUi& ui);

}  // namespace Module9
