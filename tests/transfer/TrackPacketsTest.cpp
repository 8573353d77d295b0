/*
 * Exercises receiving and sending a track packet over a fake line, with a fake trace view
 * collecting messages. A packet is a two-byte length, low byte first, then a payload in which ESC
 * 0 count value expands to count copies of value and bytes other than ESC stand for themselves.
 * The helpers below build packets by hand, and Transfer::EncodeTrack builds them from a Track.
 * Receive cases check the result, the last trace line, the bytes left unread and that the CRC
 * covers exactly the bytes read; send cases check one write per byte, aborts, and pacing by an
 * injected clock.
 */
#include <gtest/gtest.h>

#include "FakeLine.h"
#include "FakeTraceView.h"
#include "support/LinkHarness.h"
#include "support/TransferDoubles.h"
#include "transfer/LinkCrc.h"
#include "transfer/PacketClock.h"
#include "transfer/TrackPackets.h"

namespace {

using Transfer::Track;

class TrackPackets : public ::testing::Test {
protected:
    FakeLine line;
    // Built from line, so it must stay declared after it, because members are constructed in
    // declaration order.
    LinkHarness link{line};
    FakeTraceView trace;
};

QByteArray Esc(int code) { return QByteArray(1, char(27)) + char(code); }
// Each run is four bytes: in whole, ten runs of 255 and one of 10 give 2560 copies of 0xE5 from 11
// * 4 = 44 payload bytes, the size the trace reports.
QByteArray RunOf(int n, int v) { return Esc(0) + char(n) + char(v); }
// A length argument lets a case announce a size the payload does not have; 4480 is written as 0x80
// then 0x11.
QByteArray Packet(const QByteArray& payload, int length = -1) {
    if (length < 0) length = int(payload.size());
    return QByteArray(1, char(length & 255)) + char(length >> 8) + payload;
}

struct ReceiveCase {
    const char* what;
    QByteArray bytes;  // all there is: a missing byte times out
    bool ok;
    QString lastTrace;
    int leftInRing;
};

TEST_F(TrackPackets, EachFailureEndsTheReceiveWithItsTraceLine) {
    const QByteArray whole = RunOf(255, 0xE5).repeated(10) + RunOf(10, 0xE5);
    // Reading stops where the fault shows: a length of 4481 is refused after the two length bytes,
    // and ESC 2 is refused after its own two bytes, so the 44 bytes of whole stay unread. 4480 is
    // accepted, as 2560 'x' plus 480 empty four-byte runs, while payloads that decode to 2559 or
    // 2561 bytes fail.
    const ReceiveCase cases[] = {
        {"a whole track", Packet(whole), true, "Compressed Packet Size 44\r\n", 0},
        {"the largest payload", Packet(QByteArray(2560, 'x') + RunOf(0, 1).repeated(480)), true,
         "Compressed Packet Size 4480\r\n", 0},
        {"no length byte", "", false, "Timeout waiting for response\r\n", 0},
        {"one length byte", QByteArray(1, 44), false, "Timeout waiting for response\r\n", 0},
        {"a payload cut short", Packet(whole).left(20), false, "Timeout waiting for response\r\n", 0},
        {"an escape cut after its count", Packet(whole, 4).left(5), false, "Timeout waiting for response\r\n", 0},
        {"a length past one track", Packet(whole, 4481), false, "Incorrect packet length received\r\n",
         int(whole.size())},
        {"ESC 2", Packet(Esc(2) + whole), false, "Unknown ESCAPE sequence\r\n", int(whole.size())},
        {"one byte short", Packet(whole.left(whole.size() - 4) + RunOf(9, 1)), false,
         "Track Decompression Failed - Track Length = 2559\r\n", 0},
        {"one byte over", Packet(whole + "!"), false, "Track Decompression Failed - Track Length = 2561\r\n", 0},
    };
    for (const ReceiveCase& c : cases) {
        LinkHarness::ResetLink();
        trace.lines.clear();
        // Everything is stored before the call, so a case that stops short times out rather than
        // waiting for more.
        Module8::StoreReceived(c.bytes);
        Track track{};
        int crc = 0;
        EXPECT_EQ(Module8::Get_Track(track, crc), c.ok) << c.what;
        ASSERT_FALSE(trace.Messages().isEmpty()) << c.what;
        EXPECT_EQ(trace.Messages().last(), c.lastTrace) << c.what;
        EXPECT_EQ(Module1::RXLen, c.leftInRing) << c.what << ": unread bytes stay for the drain";
        // For the 4481 case 46 bytes are stored and 44 left, so the CRC covers only the two length
        // bytes.
        const int read = int(c.bytes.size()) - c.leftInRing;
        EXPECT_EQ(crc, Transfer::LinkCrc(c.bytes.left(read))) << c.what << ": every byte read is in the CRC";
    }
}

TEST_F(TrackPackets, AReceivedTrackIsDecodedAndItsCrcAddedToTheOneHandedIn) {
    Track sent;
    // Values climb from 0 to 59, each held for about 43 bytes, so the track encodes as runs.
    for (int i = 0; i < int(sent.size()); ++i) sent[i] = std::uint8_t(i * 7 / 300);
    const QByteArray packet = Transfer::EncodeTrack(sent);
    Module8::Timeouts().packetLow = Module8::Timeouts().packetHigh = Module8::Timeouts().packetByte = 60000;
    line.FeedOnPolls({packet.left(10), packet.mid(10)});  // in two pieces, as the link waits
    Track got{};
    int crc = 0;
    ASSERT_TRUE(Module8::Get_Track(got, crc));
    EXPECT_EQ(got, sent);
    EXPECT_EQ(crc, Transfer::LinkCrc(packet));
}

TEST_F(TrackPackets, SendingWritesOneByteAtATimeAndLeavesTheCrc) {
    Track t;
    t.fill(27);
    int crc = -1;
    Module9::Send_Track(t, crc);
    const QByteArray packet = Transfer::EncodeTrack(t);
    EXPECT_EQ(line.writes.size(), packet.size());
    EXPECT_EQ(line.Written(), packet);
    EXPECT_EQ(crc, Transfer::LinkCrc(packet));
    EXPECT_EQ(trace.Messages(), QStringList{"Compressed Packet Size 44\r\n"});
}

TEST_F(TrackPackets, AnAbortDuringAPacketStopsItAfterThatByte) {
    Track t{};
    // Raising TXAbort when the fifth write is seen must leave exactly five bytes written, and only
    // those in the CRC.
    line.onWrite = [](int count) {
        if (count == 5) Module1::TXAbort = true;
    };
    int crc = 0;
    Module9::Send_Track(t, crc);
    EXPECT_EQ(line.writes.size(), 5);
    EXPECT_EQ(crc, Transfer::LinkCrc(Transfer::EncodeTrack(t).left(5)));
}

// The pace comes from the clock: byte i leaves at the start plus i ms, so a
// wait that takes longer than asked delays the next byte only and the packet
// still takes about a millisecond a byte, never less.
TEST_F(TrackPackets, APacketsBytesLeaveAtTheirTimesByTheClockWhateverEachWaitTakes) {
    struct PaceCase {
        const char* what;
        int overrun;       // ms a wait takes beyond what it asked
        int stallAt;       // the byte after which one wait takes stall ms more
        int stall;
    };
    const PaceCase cases[] = {
        {"waits that take what they ask", 0, -1, 0},
        {"waits a millisecond over", 1, -1, 0},
        {"waits three milliseconds over", 3, -1, 0},
        {"one wait 40 ms over in the middle", 0, 1000, 40},
    };
    const Transfer::PacketClock system = Transfer::PacketPace();
    const Track track = [] {
        Track t;
        const QByteArray bytes = Incompressible(int(t.size()), 5);
        std::copy(bytes.begin(), bytes.end(), t.begin());
        return t;
    }();
    const QByteArray packet = Transfer::EncodeTrack(track);
    ASSERT_GT(packet.size(), 2500);
    for (const PaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        qint64 now = 5000;
        int waits = 0;
        QList<qint64> sentAt;
        // Each wait adds what it asks plus the overrun, and adds the stall once, on the wait whose
        // index equals stallAt; -1 never matches because the count starts at 0.
        Transfer::PacketPace() = {[&now] { return now; },
                                  [&](int ms) {
                                      // Serving events once takes no time; a real wait overruns.
                                      if (ms > 0) now += ms + c.overrun;
                                      if (waits++ == c.stallAt) now += c.stall;
                                  }};
        line.writes.clear();
        line.onWrite = [&](int) { sentAt << now; };
        int crc = 0;
        Module9::Send_Track(track, crc);
        // Put back before any ASSERT can return, because the injected lambdas refer to this
        // iteration's locals.
        Transfer::PacketPace() = system;
        ASSERT_EQ(line.Written(), packet);
        EXPECT_EQ(waits, packet.size()) << "events are served after every byte";
        // Byte i is due at 5000 + i and may be late by at most the larger delay. With overrun 3,
        // pacing each byte from the previous wait would put byte 1000 near 9000 instead of between
        // 6000 and 6003.
        const int late = std::max(c.overrun, c.stall);
        for (int i = 0; i < sentAt.size(); ++i) {
            ASSERT_GE(sentAt[i], 5000 + i) << "byte " << i << " left before its time";
            ASSERT_LE(sentAt[i], 5000 + i + late) << "byte " << i << " left late: the waits' overruns added up";
        }
    }
}

}  // namespace
