/*
 * Drives the link layer in Module8 against FakeLine, an in-process port, through LinkHarness, with
 * no real serial line. Most input is handed over by FakeLine::FeedOnPolls or StoreReceived, so it
 * arrives while a wait is running. Waits end either on data or on Module8::TimerAction, called
 * from the harness timer or from a poll. The tests cover the receive ring's indices and overflow,
 * when a reply counts, lazy port opening, paced writes and the TXAbort flag, the drain, and the
 * period each wait arms.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "FakeLine.h"
#include "FakeTraceView.h"
#include "support/FakeDialogs.h"
#include "support/LinkHarness.h"
#include "transfer/Link.h"
#include "transfer/TrackPackets.h"

namespace {

// line is declared before link, so it is fully built when LinkHarness takes it by reference.
class LinkLayer : public ::testing::Test {
protected:
    FakeLine line;
    LinkHarness link{line};
};

TEST_F(LinkLayer, ABytePresentIsTakenAtOnceInOrder) {
    // StoreReceived fills the ring as the port's data event would, so get_char finds the bytes
    // without waiting.
    Module8::StoreReceived("ab");
    EXPECT_EQ(Module8::get_char(1000), 'a');
    EXPECT_EQ(Module8::get_char(1000), 'b');
    EXPECT_EQ(line.polls, 0) << "no poll and no pump while bytes wait";
    EXPECT_FALSE(Module1::RXTimeout);
    EXPECT_FALSE(link.timer.Enabled());
}

TEST_F(LinkLayer, TheRingWrapsOnBothSides) {
    // Both indices start two slots before the end, so the four bytes fill the last two slots and
    // the first two. The tail ends at (kRingSize - 2 + 4) mod kRingSize = 2, and reading all four
    // moves the head the same way.
    Module1::RXHead = Module1::RXTail = Module1::kRingSize - 2;
    Module8::StoreReceived(QByteArray("\x00\x01\xFF\x80", 4));
    EXPECT_EQ(Module1::RXTail, 2);
    for (const int expected : {0x00, 0x01, 0xFF, 0x80}) EXPECT_EQ(Module8::get_char(100), expected);
    EXPECT_EQ(Module1::RXHead, 2);
    EXPECT_EQ(Module1::RXLen, 0);
}

TEST_F(LinkLayer, AByteArrivingAsTheWaitRunsOutWaitsForTheNextCall) {
    // The action flags the time-out first and only then stores a byte. get_char has therefore
    // already given up and returns -1, and the byte is left for the next call.
    link.timer.SetAction([] {
        Module8::TimerAction();
        Module8::StoreReceived("x");
    });
    EXPECT_EQ(Module8::get_char(20), -1);
    EXPECT_TRUE(Module1::RXTimeout);
    EXPECT_EQ(Module8::get_char(20), 'x');
}

TEST_F(LinkLayer, ALateTimerActionChangesNothing) {
    line.FeedOnPolls({"y"});
    EXPECT_EQ(Module8::get_char(60000), 'y');
    // A timer action that fires after the byte was taken must not mark the finished wait as timed
    // out.
    Module8::TimerAction();
    EXPECT_FALSE(Module1::RXTimeout);
}

TEST_F(LinkLayer, AFullRingDropsNewBytesAndTheReaderFailsAtTheGap) {
    FakeTraceView trace;
    // kRingSize - 1 bytes leave exactly one free slot, so only L of "LMNOP" is stored and 4 bytes
    // are counted as dropped.
    Module8::StoreReceived(QByteArray(Module1::kRingSize - 1, 'k'));
    Module8::StoreReceived("LMNOP");  // the L fits, the rest is lost
    EXPECT_EQ(Module1::RXLen, Module1::kRingSize);
    EXPECT_EQ(Module8::DroppedBytes(), 4);
    for (int i = 0; i < Module1::kRingSize - 1; ++i) ASSERT_EQ(Module8::get_char(10), 'k');
    // After the k's are read, only L is in the ring, so these five bytes fit. The reader still
    // yields L, then -1 at the point of the loss, then carries on with 'a'.
    Module8::StoreReceived("after");  // arrived behind the gap
    EXPECT_EQ(Module8::get_char(10), 'L');
    EXPECT_EQ(Module8::get_char(10), -1);
    EXPECT_FALSE(Module1::RXTimeout) << "a gap is not a time-out";
    EXPECT_EQ(Module8::get_char(10), 'a');
    // The overflow is traced once, with the count of lost bytes.
    ASSERT_EQ(trace.Messages().size(), 1);
    EXPECT_EQ(trace.Messages()[0], "Receive buffer overflow: 4 bytes lost\r\n");
}

// One row per reply scenario: the input pieces, the byte limit, the expected result and reply, and
// the number of trace lines.
struct ReplyCase {
    const char* what;
    QList<QByteArray> pieces;  // each handed over while the link waits
    int limit;
    bool ok;
    QByteArray reply;
    int traceLines;
};

// The waits run out only when the line has nothing more to hand over, so a
// busy machine cannot end a reply early.
TEST_F(LinkLayer, RepliesOfThreeCharactersOrMoreCount) {
    // Both reply waits are set to a minute, so only the TimerAction that FeedOnPolls runs once its
    // pieces are gone can end a wait.
    Module8::Timeouts().replyFirst = Module8::Timeouts().replyGap = 60000;
    const ReplyCase cases[] = {
        {"nothing", {}, 65535, false, "", 1},
        {"one character", {"a"}, 65535, false, "a", 0},
        {"two characters", {"ab"}, 65535, false, "ab", 0},
        {"three characters", {"abc"}, 65535, true, "abc", 1},
        {"pieces closer than the gap", {"ab", "cd", "ef"}, 65535, true, "abcdef", 1},
        {"the limit reached", {QByteArray(3000, 'z')}, 1024, true, QByteArray(1024, 'z'), 64},
    };
    for (const ReplyCase& c : cases) {
        LinkHarness::ResetLink();
        FakeTraceView trace;
        line.FeedOnPolls(c.pieces, &Module8::TimerAction);
        // "old" shows that Get_Response replaces the buffer: the "nothing" row expects it empty
        // afterwards.
        QByteArray reply = "old";
        EXPECT_EQ(Module8::Get_Response(reply, c.limit), c.ok) << c.what;
        EXPECT_EQ(reply, c.reply) << c.what;
        EXPECT_EQ(trace.lines.size(), c.traceLines) << c.what;
        if (c.traceLines == 1)
            EXPECT_TRUE(trace.Messages().value(0).startsWith(c.ok ? "RX: 0000 : " : "Timeout waiting for response"))
                << c.what;
    }
    // The last row took 1024 of 3000 bytes, so 1976 stay in the ring.
    EXPECT_EQ(Module1::RXLen, 3000 - 1024) << "the rest waits for the next call";
}

TEST_F(LinkLayer, AGapAsLongAsTheLimitEndsTheReply) {
    // Only the first-byte wait is lengthened. The gap wait keeps the harness's value, so its
    // time-out closes "first", and "second" becomes a reply of its own.
    Module8::Timeouts().replyFirst = 60000;
    line.FeedOnPolls({"first"});
    // "second" arrives only as the wait after "first" runs out.
    link.timer.SetAction([sent = false]() mutable {
        Module8::TimerAction();
        // exchange sets sent on the first run, so "second" is stored only once.
        if (!std::exchange(sent, true)) Module8::StoreReceived("second");
    });
    QByteArray reply;
    EXPECT_TRUE(Module8::Get_Response(reply, 65535));
    EXPECT_EQ(reply, "first");
    EXPECT_TRUE(Module8::Get_Response(reply, 65535));
    EXPECT_EQ(reply, "second");
}

TEST_F(LinkLayer, AReplyThatLostBytesToAFullRingIsRefused) {
    // Ten bytes more than the ring holds: the ring fills and ten are dropped. Get_Response hands
    // over all kRingSize bytes but reports failure.
    Module8::StoreReceived(QByteArray(Module1::kRingSize + 10, 'f'));
    QByteArray reply;
    EXPECT_FALSE(Module8::Get_Response(reply, 65535));
    EXPECT_EQ(reply.size(), Module1::kRingSize);
}

TEST_F(LinkLayer, TheFirstWriteOpensThePortOnce) {
    // The port is opened on the first Send_Char and then kept open.
    Module8::Send_Char("a");
    Module8::Send_Char("b");
    EXPECT_EQ(line.opens, 1);
    EXPECT_TRUE(Module1::gSerialPortOpen);
    EXPECT_EQ(line.Written(), "ab");
}

TEST_F(LinkLayer, APortThatWillNotOpenIsReportedAndWrittenToNever) {
    FakeDialogs dialogs;
    // The failure is reported through FakeDialogs, and nothing is written.
    line.opensOk = false;
    EXPECT_FALSE(Module8::Send_Char("a"));
    EXPECT_FALSE(Module1::gSerialPortOpen);
    EXPECT_TRUE(line.writes.isEmpty());
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Error Opening Serial Port"});
    line.opensOk = true;
    EXPECT_TRUE(Module8::Send_Char("b")) << "the next write tries again";
    EXPECT_TRUE(Module1::gSerialPortOpen);
}

TEST_F(LinkLayer, CommandsGoOutWholeAt19200AndPacedBelow) {
    FakeTraceView trace;
    Module8::Send_Cmd("*DISC\r");
    EXPECT_EQ(line.writes, QList<QByteArray>{"*DISC\r"});
    line.writes.clear();
    // Below 19200 a command goes out one character per write with about 10 ms after each, so
    // "RUN\r" takes at least 40 ms. Each command gives one trace line.
    line.speed = Platform::kSpeed1200;
    QElapsedTimer clock;
    clock.start();
    Module8::Send_Cmd("RUN\r");
    EXPECT_EQ(line.writes, (QList<QByteArray>{"R", "U", "N", "\r"}));
    EXPECT_GE(clock.elapsed(), 40) << "10 ms after each character";
    EXPECT_EQ(trace.Messages().size(), 2);
}

TEST_F(LinkLayer, TheStopFlagSilencesWrites) {
    FakeTraceView trace;
    // With TXAbort set, a paced command is neither traced nor written. At 19200 it is traced but
    // not written, and the port is never opened.
    Module1::TXAbort = true;
    line.speed = Platform::kSpeed1200;
    Module8::Send_Cmd("RUN\r");
    EXPECT_TRUE(trace.lines.isEmpty());
    line.speed = Platform::kSpeed19200;
    Module8::Send_Cmd("RUN\r");
    EXPECT_EQ(trace.lines.size(), 1) << "traced at 19200 though not written";
    EXPECT_TRUE(line.writes.isEmpty());
    EXPECT_EQ(line.opens, 0);

    Module1::TXAbort = false;
    line.speed = Platform::kSpeed1200;
    // Setting the flag once two writes are done stops the paced string after "AB".
    line.onWrite = [](int count) { Module1::TXAbort = count == 2; };
    Module8::Send_Cmd("ABCD");
    EXPECT_EQ(line.Written(), "AB") << "a paced string stops at the next character";
}

TEST_F(LinkLayer, TheDrainWaitsForSilenceAfterTheLastByte) {
    // Silence four times the bytes' spacing: a busy machine stalling the test
    // for a moment does not turn their spacing into silence.
    Module8::Timeouts().drainSilence = 600;
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(Module8::Swallow_Rubbish());
    EXPECT_GE(clock.elapsed(), 600);
    line.DeliverSpaced({"a", "b", "c"}, 150);
    clock.restart();
    EXPECT_TRUE(Module8::Swallow_Rubbish());
    EXPECT_GE(clock.elapsed(), 450 + 600);
    EXPECT_EQ(Module1::RXLen, 0);
}

TEST_F(LinkLayer, TheDrainEndsOnANoisyLineAtItsCeilingOrOnAbort) {
    // A byte waits at every poll: the line never falls silent, however slow the machine.
    Module8::Timeouts().drainSilence = 60000;
    int polls = 0;
    // A byte is stored at every poll, so silence never comes. The drain ends at drainCeiling and
    // returns false.
    line.onPoll = [&polls] {
        ++polls;
        Module8::StoreReceived("~");
    };
    Module8::Timeouts().drainCeiling = 600;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(Module8::Swallow_Rubbish());
    EXPECT_GE(clock.elapsed(), 600);
    EXPECT_LT(clock.elapsed(), 10000);

    // The user aborts while the drain reads the twentieth byte.
    Module8::Timeouts().drainCeiling = 60000;
    polls = 0;
    // Abort is raised on the 20th poll, and the drain stops with no further poll.
    line.onPoll = [&polls] {
        Module8::StoreReceived("~");
        if (++polls == 20) Module1::TXAbort = true;
    };
    EXPECT_FALSE(Module8::Swallow_Rubbish());
    EXPECT_EQ(polls, 20) << "the drain ends with the byte read during the abort";
}

// Each wait is armed for the protocol's own time, seen through the link's
// timer at every poll, where the wait runs out at once when nothing is left
// to hand over.
TEST_F(LinkLayer, EachWaitIsArmedForTheProtocolsTime) {
    // The protocol's real timeouts are restored. Each poll records the period the harness timer is
    // armed with, then either feeds one piece or fires TimerAction to end the wait at once.
    Module8::Timeouts() = Module8::LinkTimeouts();
    QList<int> armed;
    QList<QByteArray> input;
    line.onPoll = [&] {
        armed << link.timer.Period();
        if (input.isEmpty())
            Module8::TimerAction();
        else
            Module8::StoreReceived(input.takeFirst());
    };
    Transfer::Track track{};
    const QByteArray packet = Transfer::EncodeTrack(track);  // 2 length bytes, 44 payload bytes
    QList<QByteArray> packetBytes;
    for (const char b : packet) packetBytes << QByteArray(1, b);
    // One 2000 period per payload byte: 44 entries.
    const QList<int> payloadWaits(packet.size() - 2, 2000);
    QByteArray reply;
    int crc = 0;
    struct Case {
        const char* what;
        QList<QByteArray> input;  // one piece a poll
        std::function<void()> run;
        QList<int> armed;
    };
    // Expected periods: a reply arms 10000 for its first byte and 200 for the gap after it. A
    // packet arms 5000 and 1000 for its two length bytes, then 2000 per payload byte. The drain
    // arms 2000 before and after its one byte.
    const Case cases[] = {
        {"a reply", {"abc"}, [&] { Module8::Get_Response(reply, 65535); }, {10000, 200}},
        {"no reply", {}, [&] { Module8::Get_Response(reply, 65535); }, {10000}},
        {"a packet a byte at a time", packetBytes, [&] { Module8::Get_Track(track, crc); },
         QList<int>{5000, 1000} + payloadWaits},
        {"no packet", {}, [&] { Module8::Get_Track(track, crc); }, {5000}},
        {"the drain", {"x"}, [] { Module8::Swallow_Rubbish(); }, {2000, 2000}},
    };
    for (const Case& c : cases) {
        // Each case starts from a reset link with its own input.
        LinkHarness::ResetLink();
        armed.clear();
        input = c.input;
        c.run();
        EXPECT_EQ(armed, c.armed) << c.what;
    }
}

}  // namespace
