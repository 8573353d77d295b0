#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>

#include "disc/Module1.h"

namespace Transfer {

// One track as it travels: 10 sectors of 256 bytes in sector order.
using Track = std::array<std::uint8_t, Module1::kTrackSize>;

constexpr std::uint8_t kEsc = 27;
// The largest payload one track can encode to (groups of three 27s and one
// other byte: 7 encoded bytes for every 4), and so the largest accepted.
constexpr int kMaxPayload = 4480;
constexpr int kPacketBufferSize = 4561;

// The whole packet for a track: two length bytes (low, high) and the
// run-length coded payload. Runs of 4 to 255 equal bytes become ESC 0 n v,
// a 27 elsewhere ESC 1, every other byte stands for itself.
QByteArray EncodeTrack(const Track& track);

// Decodes a packet fed to it one byte at a time, as the bytes arrive, into a
// track. It never stores past the track's end; bytes decoded beyond it are
// only counted.
class TrackDecoder {
public:
    // What the next byte fed is read as.
    enum class Next { LowLength, HighLength, Byte, Code, Count, Value, Nothing };
    enum class Failure { None, BadLength, UnknownEscape, WrongLength };

    explicit TrackDecoder(Track& out) : out_(out) {}

    // Takes the next byte of the packet; false once the packet is complete or
    // has failed.
    bool Feed(std::uint8_t b);
    Next Wants() const { return next_; }

    bool Succeeded() const { return next_ == Next::Nothing && failure_ == Failure::None; }
    Failure Failed() const { return failure_; }
    int PayloadLength() const { return length_; }
    int Decoded() const { return decoded_; }

private:
    void Output(std::uint8_t v, int count);
    void Finish();

    Track& out_;
    Next next_ = Next::LowLength;
    Failure failure_ = Failure::None;
    int length_ = 0;
    int remaining_ = 0;
    int decoded_ = 0;
    int count_ = 0;
};

// Decodes a whole packet at once; true when it made exactly one track.
bool DecodePacket(const QByteArray& packet, Track& out);

}  // namespace Transfer
