// The link against the simulated BBC over a pseudo-terminal, faults and all.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "FakeTraceView.h"
#include "platform/EventPump.h"
#include "platform/QtSerialLine.h"
#include "support/LinkHarness.h"
#include "support/SimulatedBbc.h"
#include "transfer/Link.h"
#include "transfer/LinkCrc.h"
#include "transfer/Replies.h"
#include "transfer/TrackPackets.h"

namespace {

using Fault = SimulatedBbc::Fault;
using Kind = SimulatedBbc::FaultKind;
using Transfer::Track;

// A side of 2560-byte tracks filled with 0xE5. Every (97 + seed)th byte becomes the low byte of i
// * seed, and at offset 300 of each track sit the seven bytes 27 27 27 'x' 27 27 27, so each track
// holds a run of the byte the worst-case track below is built from.
QByteArray Side(int tracks, int seed) {
    QByteArray side(tracks * 2560, char(0xE5));
    for (int i = 0; i < side.size(); i += 97 + seed) side[i] = char(i * seed);
    for (int i = 300; i < side.size(); i += 2560) side.replace(i, 7, QByteArray(3, char(27)) + "x" + QByteArray(3, char(27)));
    return side;
}

// Each test gets its own SimulatedBbc behind a pseudo-terminal, and the link uses a QtSerialLine
// opened on that terminal's path.
class PeerLink : public ::testing::Test {
public:
    // The four ways one track attempt can end. Receive reports all four, Send only Ok, NoCrcReply
    // and CrcMismatch.
    enum class Outcome { Ok, PacketFailed, NoCrcReply, CrcMismatch };

protected:
    void SetUp() override {
        ASSERT_FALSE(bbc.PortPath().isEmpty()) << "no pseudo-terminal";
        port.SetPortName(bbc.PortPath());
    }

    // Sends a command and returns whatever reply comes. On a time-out the reply is empty, and the
    // result is not checked.
    QByteArray Command(const QByteArray& command) {
        Module8::Send_Cmd(command);
        QByteArray reply;
        Module8::Get_Response(reply, 65535);
        return reply;
    }

    // One attempt at a track as the receive makes it: drained after a failed
    // packet or a missing CRC reply, not after a mismatch.
    Outcome Receive(int drive, int track, Track& into) {
        Module8::Send_Cmd(Transfer::ReadTrackCommand(drive, track));
        int crc = 0;
        if (!Module8::Get_Track(into, crc)) {
            Module8::Swallow_Rubbish();
            return Outcome::PacketFailed;
        }
        QByteArray reply;
        if (!Module8::Get_Response(reply, 65535)) {
            Module8::Swallow_Rubbish();
            return Outcome::NoCrcReply;
        }
        return Transfer::CrcReplyMatches(reply, crc) ? Outcome::Ok : Outcome::CrcMismatch;
    }

    Outcome Send(int drive, int track, const Track& t) {
        // A write starts only after the BBC answers the write-track command with the marker.
        // Without it the attempt is reported as NoCrcReply.
        if (!Transfer::IsMarkerReply(Command(Transfer::WriteTrackCommand(drive, track)))) return Outcome::NoCrcReply;
        int crc = 0;
        Module9::Send_Track(t, crc);
        QByteArray reply;
        // The CRC the BBC replies with is checked against the crc that Send_Track accumulated over
        // what it sent.
        if (!Module8::Get_Response(reply, 65535)) return Outcome::NoCrcReply;
        return Transfer::CrcReplyMatches(reply, crc) ? Outcome::Ok : Outcome::CrcMismatch;
    }

    // Copies the track's 2560 bytes so they can be compared with slices of a side.
    static QByteArray Bytes(const Track& t) { return QByteArray(reinterpret_cast<const char*>(t.data()), 2560); }

    SimulatedBbc bbc;
    Platform::QtSerialLine port;
    LinkHarness link{port, LinkHarness::Simulated()};
};

// The handshake is tried with both line ends the simulator can use, and *DRIVE 7 must give the
// error marker.
TEST_F(PeerLink, TheHandshakeAnswersWithMarkers) {
    for (const QByteArray end : {QByteArray("\n\r"), QByteArray("\r")}) {
        bbc.SetLineEnd(end);
        Module8::Send_Cmd("*");
        EXPECT_TRUE(Transfer::IsMarkerReply(Command(Transfer::DiscCommand())));
        EXPECT_TRUE(Transfer::IsMarkerReply(Command(Transfer::DriveCommand(3))));
        EXPECT_TRUE(Transfer::IsErrorMarkerReply(Command("*DRIVE 7\r")));
    }
    // The simulator records every byte it got, including the lone "*" sent before each round.
    EXPECT_EQ(bbc.Received(), "**DISC\r*DRIVE 3\r*DRIVE 7\r**DISC\r*DRIVE 3\r*DRIVE 7\r")
        << "the program's bytes arrive exactly as sent";
}

TEST_F(PeerLink, TheSizeQueryGivesTheDiscSize) {
    bbc.SetDisc(2, Side(40, 3));
    Command(Transfer::DriveCommand(2));
    // 40 tracks × 2560 = 102400. Drive 0, not set in this test, answers 204800, that is 80 tracks.
    EXPECT_EQ(Transfer::ReplyNumber(Command(Transfer::SizeCommand())), 102400);
    Command(Transfer::DriveCommand(0));
    EXPECT_EQ(Transfer::ReplyNumber(Command(Transfer::SizeCommand())), 204800);
}

TEST_F(PeerLink, TracksComeAndGoByteForByte) {
    const QByteArray side = Side(80, 5);
    bbc.SetDisc(1, side);
    for (const int t : {0, 1, 79}) {
        Track got{};
        ASSERT_EQ(Receive(1, t, got), Outcome::Ok) << "track " << t;
        EXPECT_EQ(Bytes(got), side.mid(t * 2560, 2560)) << "track " << t;
    }
    Track worst;
    // Three of every four bytes are 27 and the rest 0. The comment below calls this the largest
    // payload.
    for (int i = 0; i < 2560; ++i) worst[i] = i % 4 == 3 ? 0 : 27;
    EXPECT_EQ(Send(3, 40, worst), Outcome::Ok);
    EXPECT_EQ(bbc.Disc(3).mid(40 * 2560, 2560), Bytes(worst));
    Track back{};
    EXPECT_EQ(Receive(3, 40, back), Outcome::Ok) << "the largest payload comes back too";
    EXPECT_EQ(back, worst);
}

struct FaultCase {
    const char* what;
    Fault fault;
    PeerLink::Outcome first;
};

// Every fault of a track request ends in the outcome the receive retries on,
// and the next attempt brings the track.
TEST_F(PeerLink, EachTrackFaultIsRecoveredByRetrying) {
    const Module8::LinkTimeouts& t = Module8::Timeouts();
    // 2 length bytes plus 44 payload bytes. Offset packet is the first byte after the packet, the
    // start of the CRC reply, and packet + 9 falls inside that reply.
    const int packet = 46;  // an empty track's packet
    using O = PeerLink::Outcome;
    const FaultCase cases[] = {
        {"silence", {Kind::Silence}, O::PacketFailed},
        {"a dropped length byte", {Kind::DropByte, 1}, O::PacketFailed},
        {"a dropped payload byte", {Kind::DropByte, 20}, O::PacketFailed},
        {"a flipped payload byte", {Kind::FlipByte, 5}, O::CrcMismatch},
        {"a flipped CRC digit", {Kind::FlipByte, packet + 9}, O::CrcMismatch},
        {"a wrong CRC", {Kind::WrongCrc}, O::CrcMismatch},
        {"a CRC reply too short", {Kind::ShortCrc}, O::NoCrcReply},
        {"a CRC reply without digits", {Kind::CrcWithoutDigits}, O::CrcMismatch},
        {"a length past one track", {Kind::PacketLength, 0, 0, 4481}, O::PacketFailed},
        {"an unknown escape", {Kind::BadEscape}, O::PacketFailed},
        {"a late first length byte", {Kind::DelayAt, 0, t.packetLow * 16 / 10}, O::PacketFailed},
        {"a late second length byte", {Kind::DelayAt, 1, t.packetHigh * 16 / 10}, O::PacketFailed},
        {"a late payload byte", {Kind::DelayAt, 20, t.packetByte * 16 / 10}, O::PacketFailed},
        {"a late CRC reply", {Kind::DelayAt, packet, t.replyFirst * 16 / 10}, O::NoCrcReply},
        {"a first length byte in time", {Kind::DelayAt, 0, t.packetLow / 2}, O::Ok},
        {"a second length byte in time", {Kind::DelayAt, 1, t.packetHigh / 2}, O::Ok},
        {"a payload byte in time", {Kind::DelayAt, 20, t.packetByte / 2}, O::Ok},
        {"a CRC reply in time", {Kind::DelayAt, packet, t.replyFirst / 2}, O::Ok},
    };
    for (const FaultCase& c : cases) {
        // A fresh trace view per case keeps each case's trace lines apart.
        FakeTraceView trace;
        Fault fault = c.fault;
        // Every case's fault is keyed to command 'G', the track request that Receive sends.
        fault.command = 'G';
        bbc.QueueFault(fault);
        Track got{};
        EXPECT_EQ(Receive(0, 2, got), c.first) << c.what;
        Outcome next = Receive(0, 2, got);
        // Bytes of a late reply can arrive during the second attempt and spoil its packet, so a
        // third attempt is allowed.
        if (next == Outcome::PacketFailed) next = Receive(0, 2, got);  // leftovers of a late reply
        EXPECT_EQ(next, Outcome::Ok) << c.what << ": the retry brings the track";
        // Track 2 of drive 0 is expected to come back as all zeros.
        EXPECT_EQ(got, Track{}) << c.what;
    }
}

TEST_F(PeerLink, ALateOrSilentHandshakeReplyTimesOut) {
    FakeTraceView trace;
    bbc.QueueFault({Kind::Silence});
    // A silent simulator leaves the reply empty and traces the time-out.
    EXPECT_EQ(Command(Transfer::DiscCommand()), "");
    EXPECT_EQ(trace.Messages().last(), "Timeout waiting for response\r\n");
    // Ten times the gap: the PC sees the pause even when a busy machine stalls it for a moment.
    bbc.QueueFault({Kind::DelayAt, 5, Module8::Timeouts().replyGap * 10});
    // The pause after five bytes ends the reply at the gap wait, so those five bytes alone are not
    // a marker.
    EXPECT_FALSE(Transfer::IsMarkerReply(Command(Transfer::DiscCommand()))) << "a pause splits the reply";
    QByteArray rest;
    Module8::Get_Response(rest, 65535);
    // The rest of the marker line, from its sixth byte, arrives as a separate reply followed by
    // "\n\r".
    EXPECT_EQ(rest, Transfer::kMarkerLine.toByteArray().mid(5) + "\n\r") << "the rest comes after the pause";
    EXPECT_TRUE(Transfer::IsMarkerReply(Command(Transfer::DiscCommand())));
}

TEST_F(PeerLink, AFloodPastTheRingFailsTheReplyAndTheLinkRecovers) {
    FakeTraceView trace;
    // Three rings' worth of bytes is sent with no reply being read, so the ring must overflow.
    bbc.QueueFault({Kind::Flood, 0, 0, 3 * Module1::kRingSize});
    Module8::Send_Cmd(Transfer::DiscCommand());
    // A conversation busy elsewhere (a message box, say) while the flood arrives.
    QElapsedTimer clock;
    clock.start();
    while (Module8::DroppedBytes() == 0 && clock.elapsed() < 5000) Platform::PumpEvents(5);
    // PumpEvents lets the port's data events fill the ring until bytes are lost, giving up after 5
    // s.
    ASSERT_GT(Module8::DroppedBytes(), 0);
    EXPECT_EQ(Module1::RXLen, Module1::kRingSize);
    QByteArray reply;
    EXPECT_FALSE(Module8::Get_Response(reply, 65535));
    EXPECT_TRUE(trace.Messages().filter("Receive buffer overflow").size() == 1);
    // The drain clears the leftovers, and the next handshake works again.
    EXPECT_TRUE(Module8::Swallow_Rubbish());
    EXPECT_TRUE(Transfer::IsMarkerReply(Command(Transfer::DiscCommand())));
}

TEST_F(PeerLink, ALineThatNeverFallsSilentEndsTheDrainAtItsCeiling) {
    // Silence far longer than the noise's spacing, which a busy machine may stretch.
    Module8::Timeouts().drainSilence = 1000;
    Module8::Timeouts().drainCeiling = 3000;
    // The noise is set to run longer than the ceiling, so only drainCeiling can end the drain.
    bbc.QueueFault({Kind::Noise, 30, 10000});
    Module8::Send_Cmd(Transfer::DiscCommand());
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(Module8::Swallow_Rubbish());
    EXPECT_LT(clock.elapsed(), 9000) << "ended by the ceiling, long before the noise";
}

TEST_F(PeerLink, AnAbortedPacketLeavesTheDiscAsItWas) {
    const QByteArray before = bbc.Disc(0);
    ASSERT_TRUE(Transfer::IsMarkerReply(Command(Transfer::WriteTrackCommand(0, 5))));
    Track t;
    t.fill(0x42);
    // Thirty bytes of a track packet, then the abort sequence: the BBC must not write the partial
    // track.
    Module8::Send_Char(Transfer::EncodeTrack(t).left(30));
    Module8::Send_Char(Transfer::kAbortSequence);
    EXPECT_TRUE(Module8::Swallow_Rubbish());
    // After the drain the link answers the handshake again, and drive 0 is unchanged.
    EXPECT_TRUE(Transfer::IsMarkerReply(Command(Transfer::DiscCommand())));
    EXPECT_EQ(bbc.Disc(0), before);
}

TEST_F(PeerLink, ASendIsRetriedAfterAMissingMarkerOrAWrongCrc) {
    Track t;
    t.fill(0x33);
    // The silence fault is keyed to command 'g'. With no marker the attempt ends as NoCrcReply,
    // and the abort sequence plus a drain resynchronise the link.
    bbc.QueueFault({Kind::Silence, 0, 0, 0, 'g'});
    EXPECT_EQ(Send(1, 7, t), Outcome::NoCrcReply);
    Module8::Send_Char(Transfer::kAbortSequence);
    Module8::Swallow_Rubbish();
    // A flipped byte keyed to '#' gives a CRC mismatch. The next Send, with no fault queued,
    // writes track 7 of drive 1.
    bbc.QueueFault({Kind::FlipByte, 9, 0, 0, '#'});
    EXPECT_EQ(Send(1, 7, t), Outcome::CrcMismatch);
    EXPECT_EQ(Send(1, 7, t), Outcome::Ok);
    EXPECT_EQ(bbc.Disc(1).mid(7 * 2560, 2560), QByteArray(2560, 0x33));
}

TEST_F(PeerLink, ClosingSaysGoodbyeWithQ) {
    // Q is written before the port closes. Events are pumped for up to 2 s so the simulator can
    // read it.
    Module8::Send_Char("Q");
    port.Close();
    QElapsedTimer clock;
    clock.start();
    while (!bbc.QuitSeen() && clock.elapsed() < 2000) Platform::PumpEvents(5);
    EXPECT_TRUE(bbc.QuitSeen());
}

// A few waits at the protocol's own lengths.
class PeerLinkRealTimes : public PeerLink {
protected:
    // Real protocol timeouts with the simulator's waits unscaled, so the delays below run at the
    // lengths given.
    void SetUp() override {
        PeerLink::SetUp();
        Module8::Timeouts() = Module8::LinkTimeouts();
        bbc.SetWaitScale(1.0);
    }
};

TEST_F(PeerLinkRealTimes, ReplyGapsAndPacketWaitsHoldAtTheirRealLengths) {
    // A 120 ms pause at byte 10 is inside the reply's gap wait, so the marker still arrives whole.
    bbc.QueueFault({Kind::DelayAt, 10, 120});
    EXPECT_TRUE(Transfer::IsMarkerReply(Command(Transfer::DiscCommand()))) << "a 120 ms pause is inside a reply";
    // A 1.7 s pause at byte 30 of the track packet stays inside the packet's wait.
    bbc.QueueFault({Kind::DelayAt, 30, 1700, 0, 'G'});
    Track got{};
    EXPECT_EQ(Receive(0, 0, got), Outcome::Ok) << "a 1.7 s pause is inside a packet";
    QElapsedTimer clock;
    clock.start();
    // With nothing left to read, the drain lasts its silence period, 2000 under LinkTimeouts as
    // armed in LinkLayerTest, and ends before 3 s.
    EXPECT_TRUE(Module8::Swallow_Rubbish());
    EXPECT_GE(clock.elapsed(), 2000);
    EXPECT_LT(clock.elapsed(), 3000);
}

}  // namespace
