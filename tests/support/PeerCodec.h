#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

// The simulated BBC's own coding of track packets, written apart from the
// program's so that a fault in one is not mirrored in the other.
namespace PeerCodec {

constexpr int kTrackSize = 2560;

// The link CRC, bit by bit: polynomial 0x00AF, most significant bit first, from 0.
std::uint16_t Crc(const QByteArray& bytes, std::uint16_t crc = 0);
// Two length bytes and the run-length coded track.
QByteArray Packet(const QByteArray& track);
// The track a whole packet decodes to, or none when it is not exactly one track.
std::optional<QByteArray> Unpack(const QByteArray& packet);
// A number as BBC BASIC's PRINT shows it: right-aligned in 10 columns.
QByteArray PrintNumber(long long n);

}  // namespace PeerCodec
