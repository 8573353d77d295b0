/*
 * Tests the track run-length coder. A packet is a two-byte length, low byte first, followed by a
 * payload in which byte 27 starts an escape: code 0 with a count and a value is a run, and code 1
 * is a literal 27. TrackDecoder takes a packet one byte at a time into a Track and reports
 * success, the failure kind, the bytes decoded and what it wants next. DecodePacket decodes a
 * whole packet. PeerCodec stands for the BBC's side and must code and decode exactly alike.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "support/PeerCodec.h"
#include "transfer/RunLength.h"

namespace {

using Transfer::Track;
using Transfer::TrackDecoder;

// Every byte of the track set to v.
Track Filled(std::uint8_t v) {
    Track t;
    t.fill(v);
    return t;
}

// A track with no two neighbours equal, so no run forms where the test does not put one.
Track Varied() {
    Track t;
    // Alternates 100 and 101, so bytes next to each other always differ.
    for (int i = 0; i < int(t.size()); ++i) t[i] = std::uint8_t(100 + i % 2);
    return t;
}

// Copies a track into a QByteArray so it can be compared with PeerCodec's output.
QByteArray Bytes(const Track& t) { return QByteArray(reinterpret_cast<const char*>(t.data()), int(t.size())); }

// Drops the two length bytes.
QByteArray Payload(const QByteArray& packet) { return packet.mid(2); }

QByteArray Esc(int code) { return QByteArray(1, char(27)) + char(code); }

// A run of n copies of v: escape, code 0, count, value.
QByteArray RunOf(int n, int v) { return Esc(0) + char(n) + char(v); }

// 2,560 bytes are ten runs of 255 plus one run of 10. Eleven four-byte escapes make a 44-byte
// payload, so the length bytes are 44 and 0 and the packet is 46 bytes. A track of 27s is coded as
// runs like any other value.
TEST(TrackEncoding, ATrackOfOneByteIsElevenRuns) {
    for (const std::uint8_t v : {std::uint8_t(0xE5), std::uint8_t(27)}) {
        const QByteArray packet = Transfer::EncodeTrack(Filled(v));
        ASSERT_EQ(packet.size(), 46) << int(v);
        EXPECT_EQ(packet[0], char(44));
        EXPECT_EQ(packet[1], char(0));
        EXPECT_EQ(Payload(packet), RunOf(255, v).repeated(10) + RunOf(10, v)) << int(v);
    }
}

struct Stretch {
    const char* what;
    QByteArray placed;    // written at the start of a varied track
    QByteArray expected;  // its coding, at the start of the payload
};

// Three equal bytes stay literal and four become a run. Each 27 becomes ESC 1 even in a group of
// three. 258 equal bytes become one run of 255 and three literal bytes, because the remainder is
// shorter than four.
TEST(TrackEncoding, ShortRunsStayLiteralAndLongOnesBecomeEscapes) {
    const Stretch cases[] = {
        {"three equal bytes", QByteArray(3, 'a'), QByteArray(3, 'a')},
        {"four equal bytes", QByteArray(4, 'a'), RunOf(4, 'a')},
        {"three 27s", QByteArray(3, char(27)), Esc(1).repeated(3)},
        {"a single 27", QByteArray("x") + char(27) + "y", QByteArray("x") + Esc(1) + "y"},
        {"258 equal bytes", QByteArray(258, 'b') + "c", RunOf(255, 'b') + "bbbc"},
    };
    for (const Stretch& c : cases) {
        Track t = Varied();
        std::copy(c.placed.begin(), c.placed.end(), t.begin());
        // The varied byte after the stretch comes straight after its coding.
        const QByteArray expected = c.expected + char(t[c.placed.size()]);
        EXPECT_EQ(Payload(Transfer::EncodeTrack(t)).left(expected.size()), expected) << c.what;
    }
}

TEST(TrackEncoding, TheWorstTrackFillsTheLargestPayload) {
    Track t;
    // Three 27s then 'x' is too short for a run, so each 27 costs two bytes. Every 4 input bytes
    // become 7, and 2560 / 4 × 7 = 4480 = kMaxPayload, which is why the header reads 128 and 17
    // (17 × 256 + 128).
    for (int i = 0; i < int(t.size()); ++i) t[i] = i % 4 == 3 ? 'x' : 27;
    const QByteArray packet = Transfer::EncodeTrack(t);
    EXPECT_EQ(packet.size(), 2 + Transfer::kMaxPayload);
    EXPECT_EQ(static_cast<unsigned char>(packet[0]), 128);
    EXPECT_EQ(static_cast<unsigned char>(packet[1]), 17);
    Track back{};
    EXPECT_TRUE(Transfer::DecodePacket(packet, back)) << "a packet this side sends must be one it takes";
    EXPECT_EQ(back, t);
}

// Round trips through our coder and across to the simulated BBC's, both ways.
TEST(TrackEncoding, RoundTripsEveryKindOfTrack) {
    // A fixed seed gives the same "random" tracks on every run.
    QRandomGenerator random(16);
    std::vector<std::pair<std::string, Track>> tracks;
    tracks.emplace_back("all zero", Filled(0));
    tracks.emplace_back("all 27", Filled(27));
    Track noise;
    for (auto& b : noise) b = std::uint8_t(random.bounded(256));
    tracks.emplace_back("random", noise);
    Track runs27 = Varied();
    // Runs of 27 of length 1, 2, … 300 and then 1 again, each followed by one varied byte. This
    // covers both ESC 1 literals and runs of 27.
    for (int at = 0, n = 1; at + n <= int(runs27.size()); at += n + 1, n = n % 300 + 1)
        std::fill_n(runs27.begin() + at, n, 27);
    tracks.emplace_back("runs of 27 of every length", runs27);
    Track tail = Varied();
    std::fill(tail.end() - 300, tail.end(), 0x41);  // a run cut off by the track's end
    tracks.emplace_back("run to the end", tail);
    Track sparse;
    // About one byte in eight is random and the rest are 0xE5.
    for (auto& b : sparse) b = random.bounded(8) == 0 ? std::uint8_t(random.bounded(256)) : 0xE5;
    tracks.emplace_back("mostly empty", sparse);

    for (const auto& [name, t] : tracks) {
        const QByteArray packet = Transfer::EncodeTrack(t);
        Track back{};
        EXPECT_TRUE(Transfer::DecodePacket(packet, back)) << name;
        EXPECT_EQ(back, t) << name;
        // The peer must decode our packet to the original track, and must build the identical
        // packet from the same track.
        EXPECT_EQ(PeerCodec::Unpack(packet), Bytes(t)) << name;
        EXPECT_EQ(PeerCodec::Packet(Bytes(t)), packet) << name << ": both sides must code a track alike";
    }
}

struct DecodeCase {
    const char* what;
    QByteArray payload;
    bool ok;
    TrackDecoder::Failure failure;
    int decoded;
};

// Puts the length, low byte first, before the payload. The length given may differ from the
// payload's real size.
QByteArray WithLength(const QByteArray& payload, int length) {
    return QByteArray(1, char(length & 255)) + char(length >> 8) + payload;
}

TEST(TrackDecoding, AcceptsOnlyPacketsThatMakeOneTrack) {
    // A whole 2,560-byte track: ten runs of 255 and one of 10, all of value 1.
    const QByteArray whole = RunOf(255, 1).repeated(10) + RunOf(10, 1);
    const QByteArray literal2560 = QByteArray(2560, 'z');
    // An ESC 0 with a count of 0 adds nothing. A track one byte short or one byte long fails with
    // WrongLength, showing 2559 or 2561 bytes decoded. ESC 2 fails at once with UnknownEscape. An
    // empty payload is WrongLength.
    const DecodeCase cases[] = {
        {"whole track", whole, true, TrackDecoder::Failure::None, 2560},
        {"ESC 0 0 v adds nothing", RunOf(0, 9) + whole, true, TrackDecoder::Failure::None, 2560},
        {"2,560 literal bytes (high length byte 10)", literal2560, true, TrackDecoder::Failure::None, 2560},
        {"one byte short", whole.left(whole.size() - 4) + RunOf(9, 1), false, TrackDecoder::Failure::WrongLength, 2559},
        {"one byte over", whole + "q", false, TrackDecoder::Failure::WrongLength, 2561},
        {"ESC 2", Esc(2) + whole, false, TrackDecoder::Failure::UnknownEscape, 0},
        {"empty", QByteArray(), false, TrackDecoder::Failure::WrongLength, 0},
    };
    for (const DecodeCase& c : cases) {
        Track t{};
        TrackDecoder decoder(t);
        // Feeds the header and then the payload, stopping at the first byte the decoder refuses.
        for (const char b : WithLength(c.payload, int(c.payload.size())))
            if (!decoder.Feed(static_cast<std::uint8_t>(b))) break;
        EXPECT_EQ(decoder.Succeeded(), c.ok) << c.what;
        EXPECT_EQ(decoder.Failed(), c.failure) << c.what;
        EXPECT_EQ(decoder.Decoded(), c.decoded) << c.what;
        // Whether it succeeded or failed, the decoder wants nothing more afterwards.
        EXPECT_EQ(decoder.Wants(), TrackDecoder::Next::Nothing) << c.what;
    }
}

TEST(TrackDecoding, RefusesLengthsPastTheLargestTrackPayload) {
    // Only lengths above kMaxPayload (4480) are refused as BadLength, as soon as both length bytes
    // are in. 2815 and 4480 pass that check.
    for (const int length : {2815, 4480, 4481, 65535}) {
        Track t{};
        TrackDecoder decoder(t);
        decoder.Feed(std::uint8_t(length & 255));
        decoder.Feed(std::uint8_t(length >> 8));
        EXPECT_EQ(decoder.Failed() == TrackDecoder::Failure::BadLength, length > Transfer::kMaxPayload) << length;
    }
}

TEST(TrackDecoding, ReadsAnEscapeBegunInsideThePayloadWhole) {
    Track t{};
    TrackDecoder decoder(t);
    // The length says 1, yet the four-byte escape is read in full and yields 255 bytes.
    for (const char b : WithLength(RunOf(255, 3), 1)) decoder.Feed(static_cast<std::uint8_t>(b));
    EXPECT_EQ(decoder.Decoded(), 255);
    EXPECT_EQ(decoder.Wants(), TrackDecoder::Next::Nothing);
}

TEST(TrackDecoding, NeverStoresPastTheTrack) {
    // Zeroed bytes placed after the track, so any store past the track's end shows up in after.
    struct Guarded {
        Track track{};
        std::array<std::uint8_t, 64> after{};
    } g;
    // That is 245 bytes more than a track holds. Decoding fails, but the track ends in 7 and the
    // bytes after it stay zero.
    const QByteArray payload = RunOf(255, 7).repeated(11);  // 2,805 bytes
    EXPECT_FALSE(Transfer::DecodePacket(WithLength(payload, int(payload.size())), g.track));
    EXPECT_EQ(g.after, (std::array<std::uint8_t, 64>{}));
    EXPECT_EQ(g.track[2559], 7);
}

}  // namespace
