#pragma once

#include "transfer/RunLength.h"

namespace Module8 {

// Receives one track packet from the ring, decodes it into track and adds
// every byte received to crc. True when it decoded to exactly one track.
// Bytes of a failed packet that were not read stay for the caller to drain.
bool Get_Track(Transfer::Track& track, int& crc);

}  // namespace Module8

namespace Module9 {

// Encodes track as a packet and sends it a byte at a time, leaving the CRC of
// the bytes sent in crc. Byte i leaves i milliseconds after the first by
// Transfer::PacketPace()'s clock, events served between bytes. Stops after
// the byte during which the user aborted.
void Send_Track(const Transfer::Track& track, int& crc);

}  // namespace Module9
