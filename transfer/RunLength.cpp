/*
 * Encodes a track into a length-prefixed run-length packet and decodes one back. EncodeTrack
 * writes the payload after two reserved bytes, then fills those bytes with the payload's length.
 * TrackDecoder is a state machine fed one byte at a time. The length bytes set how many payload
 * bytes remain; each plain byte, ESC 1 pair or ESC 0 n v group counts off its encoded size, and
 * Finish ends the packet when none remain. DecodePacket feeds a whole packet and stops at the
 * first false.
 */
#include "transfer/RunLength.h"

#include <algorithm>

namespace Transfer {

QByteArray EncodeTrack(const Track& track) {
    // Sized once for the worst track, so encoding never grows the buffer.
    QByteArray packet(kPacketBufferSize, Qt::Uninitialized);
    char* out = packet.data();
    int at = 2;
    const int size = int(track.size());
    for (int i = 0; i < size;) {
        const std::uint8_t v = track[i];
        int run = 1;
        while (run < 255 && i + run < size && track[i + run] == v) ++run;
        // Example: five 7s become ESC 0 5 7 (4 bytes), and three 27s become ESC 1 three times (6
        // bytes). Longer runs split at 255, so 600 equal bytes give runs of 255, 255 and 90.
        if (run >= 4) {
            out[at++] = char(kEsc);
            out[at++] = 0;
            out[at++] = char(run);
            out[at++] = char(v);
        } else {
            for (int k = 0; k < run; ++k) {
                if (v == kEsc) {
                    out[at++] = char(kEsc);
                    out[at++] = 1;
                } else {
                    out[at++] = char(v);
                }
            }
        }
        i += run;
    }
    const int payload = at - 2;
    out[0] = char(payload & 0xFF);
    out[1] = char(payload >> 8);
    packet.truncate(at);
    return packet;
}

bool TrackDecoder::Feed(std::uint8_t b) {
    switch (next_) {
        case Next::LowLength:
            length_ = b;
            next_ = Next::HighLength;
            return true;
        case Next::HighLength:
            length_ += 256 * b;
            if (length_ > kMaxPayload) {
                failure_ = Failure::BadLength;
                next_ = Next::Nothing;
                return false;
            }
            remaining_ = length_;
            next_ = Next::Byte;
            // A payload length of 0 finishes here, failing as WrongLength because nothing was
            // decoded.
            Finish();
            return next_ != Next::Nothing;
        case Next::Byte:
            if (b != kEsc) {
                Output(b, 1);
                remaining_ -= 1;
                Finish();
            } else {
                next_ = Next::Code;
            }
            break;
        case Next::Code:
            if (b == 1) {
                Output(kEsc, 1);
                // The pair counts 2 against the payload and a run group counts 4. Each is taken
                // off only when the group's last byte arrives.
                remaining_ -= 2;
                next_ = Next::Byte;
                Finish();
            } else if (b == 0) {
                next_ = Next::Count;
            } else {
                failure_ = Failure::UnknownEscape;
                next_ = Next::Nothing;
            }
            break;
        case Next::Count:
            count_ = b;
            next_ = Next::Value;
            break;
        case Next::Value:
            Output(b, count_);
            remaining_ -= 4;
            next_ = Next::Byte;
            Finish();
            break;
        case Next::Nothing:
            return false;
    }
    return next_ != Next::Nothing;
}

void TrackDecoder::Output(std::uint8_t v, int count) {
    const int room = std::max(0, int(out_.size()) - decoded_);
    // At most the room left is written, but every byte is counted, so Finish reports an overlong
    // payload as WrongLength.
    std::fill_n(out_.begin() + std::min(decoded_, int(out_.size())), std::min(count, room), v);
    decoded_ += count;
}

void TrackDecoder::Finish() {
    // An escape begun inside the payload is read whole, so the count can go below 0.
    if (remaining_ > 0) return;
    next_ = Next::Nothing;
    if (decoded_ != int(out_.size())) failure_ = Failure::WrongLength;
}

bool DecodePacket(const QByteArray& packet, Track& out) {
    TrackDecoder decoder(out);
    for (const char c : packet)
        if (!decoder.Feed(static_cast<std::uint8_t>(c))) break;
    return decoder.Succeeded();
}

}  // namespace Transfer
