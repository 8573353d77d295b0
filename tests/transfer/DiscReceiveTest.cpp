// Receiving whole discs from the simulated BBC: the image file byte for byte,
// the progress shown, retries after faults, refusals and Abort.
#include <QDir>
#include <QRegularExpression>

#include <algorithm>

#include "DiscTransferFixture.h"
#include "FakeTraceView.h"
#include "disc/Module1.h"
#include "transfer/DiscReceive.h"
#include "transfer/LinkSession.h"

namespace {

using Fault = SimulatedBbc::Fault;
using Kind = SimulatedBbc::FaultKind;

// Adds to the shared disc-transfer fixture a way to run a receive, a way to read back the track
// requests the simulated BBC got, and a list of the files left in the test's folder.
class DiscReceive : public DiscTransferTest {
protected:
    // Runs a receive into the file name, chosen in the save dialog.
    bool Receive(int drive, bool bothSides, const QString& name = QStringLiteral("got.img")) {
        // The fake save dialog answers with this file; chosen is cleared first, so each check sees
        // only what this receive set.
        dialogs.fileChoices.push_back(tmp.Ref(name));
        chosen = Platform::FileRef();
        return bothSides ? Module8::RX_DSD(drive, chosen, Ui()) : Module8::RX_SSD(drive, chosen, Ui());
    }
    // The track requests that went out, as "drive/track".
    QStringList Requests() const {
        QStringList requests;
        // Splitting on CR leaves an empty last piece after the final CR. A request is a two-byte
        // line, G plus a drive digit, followed by a line holding the track, so "G0\r12\r" gives
        // "0/12".
        const QList<QByteArray> lines = bbc.Received().split('\r');
        // Stopping one short keeps the track line, lines[i + 1], in range.
        for (int i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].size() == 2 && lines[i][0] == 'G') requests << lines[i].mid(1) + "/" + lines[i + 1];
        return requests;
    }
    // The files in the test's folder, so a stray temporary file shows.
    QStringList Files() const { return QDir(tmp.Path(QString())).entryList(QDir::Files); }

    Platform::FileRef chosen;
};

struct WholeDisc {
    const char* what;
    int drive;
    bool bothSides;
    int tracks;  // of each side
};

class ReceivesWholeDiscs : public DiscReceive, public ::testing::WithParamInterface<WholeDisc> {};

TEST_P(ReceivesWholeDiscs, ByteForByte) {
    const WholeDisc c = GetParam();
    for (int d = 0; d < 4; ++d) bbc.SetDisc(d, UsedSide(c.tracks, d + 1));
    ASSERT_TRUE(Receive(c.drive, c.bothSides));
    const QByteArray expected =
        c.bothSides ? Interleave(UsedSide(80, c.drive + 1), UsedSide(80, c.drive + 3)) : UsedSide(c.tracks, c.drive + 1);
    const QByteArray got = tmp.Read("got.img");
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected) << "the image holds the disc byte for byte";
    EXPECT_EQ(chosen, tmp.Ref("got.img"));
    EXPECT_EQ(Files(), QStringList{"got.img"}) << "no temporary file is left";

    // One status and one step of the bar per track: 160 for two sides of 80.
    const int steps = c.bothSides ? 160 : c.tracks;
    EXPECT_EQ(progress.opened, 1);
    EXPECT_TRUE(progress.closed);
    EXPECT_TRUE(progress.captions.isEmpty()) << "a receive keeps the window's own captions";
    // (A busy machine may make a track go again: each track is counted once.)
    QStringList firsts = progress.statuses;
    // A retried track repeats its status, so repeats are removed before counting.
    firsts.removeDuplicates();
    ASSERT_EQ(firsts.size(), steps);
    EXPECT_EQ(firsts.filter(QRegularExpression("^Receiving Track \\d+ of Drive \\d$")).size(), steps);
    EXPECT_EQ(firsts.first(), QStringLiteral("Receiving Track 0 of Drive %1").arg(c.drive));
    const int lastDrive = c.bothSides ? c.drive + 2 : c.drive;
    EXPECT_EQ(firsts.last(), QStringLiteral("Receiving Track %1 of Drive %2").arg(c.tracks - 1).arg(lastDrive));
    QList<int> percents = progress.percents;
    // std::unique drops only neighbouring repeats, leaving once each value the bar moved to.
    percents.erase(std::unique(percents.begin(), percents.end()), percents.end());
    // The bar's first value is one step, truncated: 100 / 40 gives 2, 100 / 80 gives 1 and 100 /
    // 160 gives 0.
    EXPECT_EQ(percents.first(), 100 / steps);
    EXPECT_TRUE(percents.contains(50));
    EXPECT_EQ(percents.last(), 100);
    EXPECT_EQ(sounds, QStringList{"xfer.wav"});
    ExpectBusyOnlyWhileTheBbcIsAwaited(true);

    QStringList requests = Requests();
    requests.removeDuplicates();
    ASSERT_EQ(requests.size(), steps);
    if (c.bothSides) {
        const QString d = QString::number(c.drive), other = QString::number(c.drive + 2);
        // Two sides are read track by track, alternating drive and drive + 2, rather than one
        // whole side after the other.
        EXPECT_EQ(requests.mid(0, 4), (QStringList{d + "/0", other + "/0", d + "/1", other + "/1"}));
        EXPECT_EQ(requests.last(), other + "/79");
    }
    EXPECT_TRUE(bbc.Received().startsWith(QByteArray("**DISC\r*DRIVE ") + QByteArray::number(c.drive) + "\r"))
        << "the handshake names the drive itself";
    EXPECT_EQ(bbc.Received().contains("N\r"), !c.bothSides) << "only one side's size is asked";
}

// Each case's what becomes its test name.
INSTANTIATE_TEST_SUITE_P(Discs, ReceivesWholeDiscs,
                         ::testing::Values(WholeDisc{"Ssd40Drive1", 1, false, 40}, WholeDisc{"Ssd80Drive2", 2, false, 80},
                                           WholeDisc{"Dsd80Drive0", 0, true, 80}, WholeDisc{"Dsd80Drive1", 1, true, 80}),
                         [](const auto& info) { return std::string(info.param.what); });

struct TrackFault {
    const char* what;
    Fault fault;
    QStringList failed;  // what one failed attempt wrote to the trace
};

class RetriesAfterAFault : public DiscReceive, public ::testing::WithParamInterface<TrackFault> {};

// A failed track is asked for again until it comes; neither the status line
// nor the bar moves on meanwhile, and the trace tells each attempt.
TEST_P(RetriesAfterAFault, UntilTheTrackArrives) {
    FakeTraceView trace;
    bbc.SetDisc(0, UsedSide(40, 7));
    Fault fault = GetParam().fault;
    // The fault is tied to the track request command G, whatever command the parameter named.
    fault.command = 'G';
    // Tracks 0 and 1 come; track 2 fails twice.
    bbc.QueueFault({Kind::DelayAt, 0, 0, 0, 'G'});
    bbc.QueueFault({Kind::DelayAt, 0, 0, 0, 'G'});
    bbc.QueueFault(fault);
    bbc.QueueFault(fault);
    ASSERT_TRUE(Receive(0, false));
    EXPECT_TRUE(tmp.Read("got.img") == UsedSide(40, 7));
    // 40 tracks plus the two failed attempts at track 2 make 42 statuses.
    ASSERT_EQ(progress.statuses.size(), 42);
    EXPECT_EQ(progress.statuses.mid(2, 4), (QStringList{"Receiving Track 2 of Drive 0", "Receiving Track 2 of Drive 0",
                                                        "Receiving Track 2 of Drive 0", "Receiving Track 3 of Drive 0"}));
    // The bar holds through the retries: 5 is 2 * 100 / 40, and it reaches 7, 3 * 100 / 40
    // truncated, only after them.
    EXPECT_EQ(progress.percents.mid(1, 4), (QList<int>{5, 5, 5, 7}));
    // Track 2 was asked for three times: two failures and then the success.
    EXPECT_EQ(Requests().mid(2, 3), (QStringList{"0/2", "0/2", "0/2"}));

    const QStringList traced = TransferTrace(trace.Messages());
    // The trace from the first line about track 2 up to the one about track 3 must hold the failed
    // attempt's lines twice, then those of the good attempt.
    const qsizetype from = traced.indexOf("Reading Track 2 of Drive 0");
    const qsizetype to = traced.indexOf("Reading Track 3 of Drive 0");
    ASSERT_TRUE(from >= 0 && to > from) << traced.join('\n').toStdString();
    // The CRC values appear as n in the trace lines compared here.
    const QStringList arrived{"Reading Track 2 of Drive 0", "Waiting for Track CRC", "Received Track CRC of n",
                              "My CRC = n"};
    EXPECT_EQ(traced.mid(from, to - from), GetParam().failed + GetParam().failed + arrived);
}

// Each fault's lines show where the receive gave up on the track, from a timeout to a CRC
// mismatch.
INSTANTIATE_TEST_SUITE_P(
    Faults, RetriesAfterAFault,
    ::testing::Values(
        TrackFault{"Silence", {Kind::Silence}, {"Reading Track 2 of Drive 0", "Timeout waiting for response"}},
        TrackFault{"DroppedLengthByte", {Kind::DropByte, 1},
                   {"Reading Track 2 of Drive 0", "Incorrect packet length received"}},
        TrackFault{"DroppedPayloadByte", {Kind::DropByte, 30},
                   {"Reading Track 2 of Drive 0", "Track Decompression Failed - Track Length = 2283"}},
        TrackFault{"FlippedPayloadByte", {Kind::FlipByte, 9},
                   {"Reading Track 2 of Drive 0", "Waiting for Track CRC", "Received Track CRC of n", "My CRC = n",
                    "Mismatch in CRC"}},
        TrackFault{"WrongCrc", {Kind::WrongCrc},
                   {"Reading Track 2 of Drive 0", "Waiting for Track CRC", "Received Track CRC of n", "My CRC = n",
                    "Mismatch in CRC"}},
        TrackFault{"ShortCrc", {Kind::ShortCrc}, {"Reading Track 2 of Drive 0", "Waiting for Track CRC"}},
        TrackFault{"CrcWithoutDigits", {Kind::CrcWithoutDigits},
                   {"Reading Track 2 of Drive 0", "Waiting for Track CRC", "Received Track CRC of n", "My CRC = n",
                    "Mismatch in CRC"}},
        TrackFault{"LengthPastATrack", {Kind::PacketLength, 0, 0, 4481},
                   {"Reading Track 2 of Drive 0", "Incorrect packet length received"}},
        TrackFault{"UnknownEscape", {Kind::BadEscape}, {"Reading Track 2 of Drive 0", "Unknown ESCAPE sequence"}},
        TrackFault{"StalledPayload", {Kind::DelayAt, 20, 2000},
                   {"Reading Track 2 of Drive 0", "Timeout waiting for response"}}),
    [](const auto& info) { return std::string(info.param.what); });

struct Refusal {
    const char* what;
    std::function<void(SimulatedBbc&)> arrange;
    const char* message;
};

class RefusesBeforeAnyTrack : public DiscReceive, public ::testing::WithParamInterface<Refusal> {};

// A handshake or size the receive cannot accept ends it with a message; no
// file is made and one already there is left alone.
TEST_P(RefusesBeforeAnyTrack, WithAMessage) {
    GetParam().arrange(bbc);
    // An existing file at the chosen name, which a refused receive must leave as it was.
    tmp.Write("got.img", "an old file");
    EXPECT_FALSE(Receive(2, false));
    EXPECT_EQ(chosen, tmp.Ref("got.img"));
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{GetParam().message});
    // Every refusal here comes under the same dialog title.
    EXPECT_EQ(dialogs.messages.value(0).title, "GetDisc Error");
    EXPECT_EQ(tmp.Read("got.img"), "an old file");
    EXPECT_EQ(Files(), QStringList{"got.img"});
    EXPECT_TRUE(Requests().isEmpty());
    // No progress window opens when the receive ends before any track.
    EXPECT_EQ(progress.opened, 0);
    EXPECT_TRUE(sounds.isEmpty());
    ExpectBusyOnlyWhileTheBbcIsAwaited(false);
}

// Sizes are the bytes of one side at 2560 a track: 409600 is 160 tracks, a double-sided disc, and
// is refused just as 0 and a reply with no number are.
INSTANTIATE_TEST_SUITE_P(
    Handshakes, RefusesBeforeAnyTrack,
    ::testing::Values(
        Refusal{"MarkerEndedCrLf", [](SimulatedBbc& b) { b.SetLineEnd("\r\n"); }, "Problems changing to DFS"},
        Refusal{"SilentBbc", [](SimulatedBbc& b) { b.QueueFault({Kind::Silence}); }, "Problems changing to DFS"},
        Refusal{"DriveRefused",
                [](SimulatedBbc& b) {
                    b.QueueFault({Kind::DelayAt, 0, 0, 0, '*'});  // "*DISC" answered as it should be
                    // The second starred command, the *DRIVE line, gets its reply with byte 3
                    // flipped, so the drive is taken as refused.
                    b.QueueFault({Kind::FlipByte, 3, 0, 0, '*'});
                },
                "Problems setting drive 2"},
        Refusal{"DriveNotAnswered",
                [](SimulatedBbc& b) {
                    b.QueueFault({Kind::DelayAt, 0, 0, 0, '*'});
                    // Here the *DRIVE line gets no reply at all.
                    b.QueueFault({Kind::Silence, 0, 0, 0, '*'});
                },
                "Problems setting drive 2"},
        Refusal{"SizeNotAnswered", [](SimulatedBbc& b) { b.QueueFault({Kind::Silence, 0, 0, 0, 'N'}); },
                "Problems reading size of disc"},
        Refusal{"DoubleSidedSize", [](SimulatedBbc& b) { b.SetSizeReply("409600"); }, "Unknown Disc Size"},
        Refusal{"SizeZero", [](SimulatedBbc& b) { b.SetSizeReply("0"); }, "Unknown Disc Size"},
        Refusal{"SizeWithoutNumber", [](SimulatedBbc& b) { b.SetSizeReply("abc"); }, "Unknown Disc Size"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DiscReceive, TheMarkerEndedByLfCrAndAFortyTrackSizeAreAccepted) {
    // A marker ended by LF CR is accepted, where CR LF is refused, and the size may carry leading
    // spaces.
    bbc.SetLineEnd("\n\r");
    bbc.SetSizeReply("    102400");
    bbc.SetDisc(3, UsedSide(80, 2));
    ASSERT_TRUE(Receive(3, false));
    // 102400 is 40 tracks of 2560 bytes, so only half of the 80-track disc is read.
    EXPECT_TRUE(tmp.Read("got.img") == UsedSide(80, 2).left(40 * 2560)) << "the first 40 tracks, as the size said";
}

TEST_F(DiscReceive, CancellingTheChoiceSendsNothing) {
    Module8::Send_Char(QByteArray());  // the port is open, so a byte sent would arrive
    // No file choice is queued, so the save dialog gives none, and RX_SSD returns false with
    // chosen left empty.
    EXPECT_FALSE(Module8::RX_SSD(0, chosen, Ui()));
    EXPECT_TRUE(chosen.IsNone());
    EXPECT_TRUE(bbc.WaitSent(100));
    EXPECT_TRUE(bbc.Received().isEmpty());
    // The dialog was still asked, with NewDisc.ssd proposed and only the Any (*) filter.
    EXPECT_EQ(dialogs.fileAsks.value(0).proposedName, "NewDisc.ssd");
    EXPECT_EQ(dialogs.fileAsks.value(0).filters, QStringList{"Any (*)"});
}

TEST_F(DiscReceive, TheDoubleSidedChoiceProposesTheOpenImageAsADsd) {
    const struct {
        const char* open;
        const char* proposed;
    } cases[] = {{"NewDisc.dsd", "NewDisc.dsd"}, {"Games.ssd", "Games.dsd"}, {"my.disc.img", "my.disc.dsd"}, {"plain", "plain.dsd"}};
    // The last extension is replaced by .dsd, or .dsd is added when there is none: my.disc.img
    // becomes my.disc.dsd and plain becomes plain.dsd.
    for (const auto& c : cases) EXPECT_EQ(Transfer::DoubleSidedName(c.open), c.proposed) << c.open;
    // gsRoot is the open image's name, from which the double-sided proposal is made; it is global,
    // so it is set back at the end.
    Module1::gsRoot = "Games.ssd";
    EXPECT_FALSE(Module8::RX_DSD(0, chosen, Ui()));
    EXPECT_EQ(dialogs.fileAsks.value(0).proposedName, "Games.dsd");
    Module1::gsRoot = "NewDisc.dsd";
}

TEST_F(DiscReceive, AFileThatCannotBeMadeAsksForNoTrack) {
    // The folders in this path do not exist, so the image file cannot be created.
    dialogs.fileChoices.push_back(tmp.Ref("no/such/folder/got.ssd"));
    EXPECT_FALSE(Module8::RX_SSD(0, chosen, Ui()));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("Cannot create " + tmp.Path("no/such/folder/got.ssd")));
    // The failure to create the file comes before any track is asked for or the window opens.
    EXPECT_TRUE(Requests().isEmpty());
    EXPECT_EQ(progress.opened, 0);
}

TEST_F(DiscReceive, ASecondTransferStartedDuringOneIsRefused) {
    bbc.SetDisc(0, UsedSide(40, 1));
    bool second = true;
    // At track 3 the status callback starts a second receive from inside the first, while the link
    // is still in use.
    progress.onStatus = [&](const QString& text) {
        if (text != "Receiving Track 3 of Drive 0") return;
        Platform::FileRef other;
        second = Module8::RX_DSD(1, other, Ui());
    };
    ASSERT_TRUE(Receive(0, false));
    EXPECT_FALSE(second);
    // The second receive is refused with the link-busy message before its own file dialog, and the
    // first still completes intact.
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{Transfer::LinkBusyMessage()});
    EXPECT_EQ(dialogs.fileAsks.size(), 1) << "the second one asked for no file";
    EXPECT_TRUE(tmp.Read("got.img") == UsedSide(40, 1));
}

TEST_F(DiscReceive, WithoutPlayWaveNoSoundIsPlayed) {
    // playWave comes from the fixture; when it is off, a good receive plays no sound.
    playWave = false;
    bbc.SetDisc(0, UsedSide(40, 1));
    ASSERT_TRUE(Receive(0, false));
    EXPECT_TRUE(sounds.isEmpty());
}

struct AbortPoint {
    const char* what;
    QString status;  // pressed when the status line first reads this
    // Empty: at once; else as soon as this holds, while the link waits.
    std::function<bool(const SimulatedBbc&)> when;
    // Queued before the receive, for the cases that need the BBC to behave a certain way when
    // Abort comes.
    std::optional<Fault> fault;
};

class AbortsCleanly : public DiscReceive, public ::testing::WithParamInterface<AbortPoint> {};

// Abort leaves no partial image and the file that was there untouched; no
// message, no sound; the stop request stays raised until the next transfer.
TEST_P(AbortsCleanly, LeavingTheOldFile) {
    const AbortPoint& c = GetParam();
    bbc.SetDisc(0, UsedSide(80, 4));
    if (c.fault) bbc.QueueFault(*c.fault);
    if (c.when)
        AbortAt(c.status, [this, when = c.when] { return when(bbc); });
    else
        AbortAt(c.status);
    tmp.Write("got.img", "the user's old image");
    EXPECT_FALSE(Receive(0, false));
    EXPECT_TRUE(Module1::TXAbort);
    EXPECT_EQ(tmp.Read("got.img"), "the user's old image");
    EXPECT_EQ(Files(), QStringList{"got.img"});
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_EQ(progress.statuses.last(), c.status) << "nothing is shown after Abort";
    // After Abort the receive does not close the window; the window closes itself.
    EXPECT_FALSE(progress.closed) << "the window closed itself";
    // At most one track request went out for each status shown.
    EXPECT_LE(Requests().size(), progress.statuses.size());

    // The next receive starts afresh.
    progress = {};
    ASSERT_TRUE(bbc.WaitSent(2000));
    // A different drive and disc, so stale data from the aborted receive would not match.
    bbc.SetDisc(1, UsedSide(40, 5));
    ASSERT_TRUE(Receive(1, false));
    EXPECT_TRUE(tmp.Read("got.img") == UsedSide(40, 5));
}

// The last case leaves track 0 unanswered and aborts once the BBC holds the request "G0\r0\r", so
// Abort lands while the link waits for a reply.
INSTANTIATE_TEST_SUITE_P(
    Points, AbortsCleanly,
    ::testing::Values(AbortPoint{"BeforeTheFirstTrack", "Receiving Track 0 of Drive 0", {}, {}},
                      AbortPoint{"MidDisc", "Receiving Track 37 of Drive 0", {}, {}},
                      // At the first turn of the event loop after the request: inside the wait for the packet.
                      AbortPoint{"WhileATrackComes", "Receiving Track 5 of Drive 0",
                                 [](const SimulatedBbc&) { return true; }, {}},
                      AbortPoint{"WhileATrackIsAwaited", "Receiving Track 0 of Drive 0",
                                 [](const SimulatedBbc& b) { return b.Received().endsWith("G0\r0\r"); },
                                 Fault{Kind::Silence, 0, 0, 0, 'G'}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
