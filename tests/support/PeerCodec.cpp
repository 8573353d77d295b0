/*
 * Track packets coded independently of the program. Packet run-length codes a track and puts a
 * little-endian payload length in front. Unpack reverses this and rejects anything that is not
 * exactly one track. Crc runs over the raw bytes it is given.
 */
#include "support/PeerCodec.h"

namespace PeerCodec {

std::uint16_t Crc(const QByteArray& bytes, std::uint16_t crc) {
    for (const char c : bytes) {
        crc ^= std::uint16_t(static_cast<unsigned char>(c) << 8);
        // Each byte enters at the top, and each bit shifted out of bit 15 brings the polynomial
        // in.
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x8000) ? std::uint16_t((crc << 1) ^ 0xAF) : std::uint16_t(crc << 1);
    }
    return crc;
}

QByteArray Packet(const QByteArray& track) {
    QByteArray payload;
    for (int i = 0; i < track.size();) {
        int n = 1;
        while (n < 255 && i + n < track.size() && track[i + n] == track[i]) ++n;
        // A run of four or more becomes ESC 0 count value, which is never longer than the run. Ten
        // zeros become 27 0 10 0.
        if (n >= 4) {
            payload += char(27);
            payload += char(0);
            payload += char(n);
            payload += track[i];
        } else {
            // A lone ESC in the track is sent as ESC 1, so the decoder cannot take it for a run.
            for (int k = 0; k < n; ++k) payload += track[i] == char(27) ? QByteArray("\x1b\x01", 2) : QByteArray(1, track[i]);
        }
        i += n;
    }
    // A 528-byte payload gets the length bytes 0x10 0x02.
    return QByteArray(1, char(payload.size() & 255)) + char(payload.size() >> 8) + payload;
}

std::optional<QByteArray> Unpack(const QByteArray& packet) {
    if (packet.size() < 2) return std::nullopt;
    const int length = static_cast<unsigned char>(packet[0]) + 256 * static_cast<unsigned char>(packet[1]);
    QByteArray track;
    int i = 2;
    // Past the end it gives -1, so a packet cut inside an escape fails and is never read out of
    // range.
    auto at = [&](int k) { return k < packet.size() ? static_cast<unsigned char>(packet[k]) : -1; };
    while (i < 2 + length) {
        if (at(i) < 0) return std::nullopt;
        if (at(i) != 27) {
            track += char(at(i++));
        } else if (at(i + 1) == 1) {
            track += char(27);
            i += 2;
        } else if (at(i + 1) == 0 && at(i + 3) >= 0) {
            track += QByteArray(at(i + 2), char(at(i + 3)));
            i += 4;
        } else {
            return std::nullopt;
        }
    }
    if (track.size() != kTrackSize) return std::nullopt;
    return track;
}

QByteArray PrintNumber(long long n) { return QByteArray::number(n).rightJustified(10, ' '); }

}  // namespace PeerCodec
