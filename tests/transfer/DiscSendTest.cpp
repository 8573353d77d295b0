// Sending image files to the simulated BBC's drives: byte for byte, the
// file checked before anything goes out, retries after faults, and Abort.
#include <QRegularExpression>

#include "DiscTransferFixture.h"
#include "FakeTraceView.h"
#include "disc/Module1.h"
#include "transfer/DiscSend.h"

namespace {

using Fault = SimulatedBbc::Fault;
using Kind = SimulatedBbc::FaultKind;

class DiscSend : public DiscTransferTest {
protected:
    // Sends the bytes, as a file chosen in the open dialog, to drive in mode.
    bool Send(const QByteArray& image, int drive, int mode) {
        dialogs.fileChoices.push_back(tmp.Write("sent.img", image));
        const bool sent = Module9::TX_DISC(drive, mode, Ui());
        bbc.WaitSent(1000);
        return sent;
    }
    // The track writes that went out, as "drive/track".
    QStringList Requests() const {
        QStringList requests;
        const QList<QByteArray> lines = bbc.Received().split('\r');
        for (int i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].endsWith("g0") || lines[i].endsWith("g1") || lines[i].endsWith("g2") || lines[i].endsWith("g3"))
                requests << lines[i].right(1) + "/" + lines[i + 1];
        return requests;
    }
};

struct WholeImage {
    const char* what;
    int drive;
    int mode;    // 0 both sides, 1 one side
    int tracks;  // of each side
    bool used;   // a used disc, else one of empty tracks
};

class SendsWholeImages : public DiscSend, public ::testing::WithParamInterface<WholeImage> {};

TEST_P(SendsWholeImages, ByteForByte) {
    const WholeImage c = GetParam();
    const bool bothSides = c.mode == 0;
    const auto side = [&c](int seed) { return c.used ? UsedSide(c.tracks, seed) : SparseSide(c.tracks, seed); };
    const QByteArray side0 = side(11), side1 = side(12);
    ASSERT_TRUE(Send(bothSides ? Interleave(side0, side1) : side0, c.drive, c.mode));
    EXPECT_TRUE(bbc.Disc(c.drive).left(side0.size()) == side0);
    if (bothSides) {
        EXPECT_TRUE(bbc.Disc(c.drive + 2).left(side1.size()) == side1) << "the second side goes to drive d + 2";
    }
    EXPECT_TRUE(bbc.Disc(c.drive).mid(side0.size()) == QByteArray(80 * 2560 - side0.size(), 0))
        << "nothing past the image's tracks is written";

    const int steps = bothSides ? 2 * c.tracks : c.tracks;
    EXPECT_EQ(progress.captions, (QStringList{"Send Disc Image", "Send In Progress"}));
    QStringList statuses = progress.statuses;
    statuses.removeDuplicates();  // a busy machine may make a step go again
    EXPECT_EQ(statuses.filter(QRegularExpression("^Sending Track \\d+ of Drive \\d$")).size(), steps);
    EXPECT_EQ(statuses.size(), steps);
    EXPECT_EQ(progress.statuses.first(), QStringLiteral("Sending Track 0 of Drive %1").arg(c.drive));
    EXPECT_EQ(progress.percents.last(), 100);
    EXPECT_TRUE(progress.closed);
    EXPECT_EQ(sounds, QStringList{"xfer.wav"});
    ExpectBusyOnlyWhileTheBbcIsAwaited(true);
    const QByteArray received = bbc.Received();
    EXPECT_TRUE(received.startsWith(QByteArray("**DISC\r*DRIVE ") + QByteArray::number(c.drive) + "\rg"))
        << "the drive is named once, before the first track";
    QStringList requests = Requests();
    requests.removeDuplicates();  // a busy machine may make a step go again
    ASSERT_EQ(requests.size(), steps);
    if (bothSides) {
        const QString d = QString::number(c.drive), other = QString::number(c.drive + 2);
        EXPECT_EQ(requests.mid(0, 3), (QStringList{d + "/0", other + "/0", d + "/1"}));
        EXPECT_EQ(requests.last(), other + "/" + QString::number(c.tracks - 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Images, SendsWholeImages,
                         ::testing::Values(WholeImage{"Ssd40Drive1", 1, 1, 40, true}, WholeImage{"Ssd80Drive2", 2, 1, 80, false},
                                           WholeImage{"Dsd80Drive0", 0, 0, 80, false},
                                           WholeImage{"DsdOfThreeTracksDrive1", 1, 0, 3, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(DiscSend, APartialLastTrackGoesOutAsWholeSectorsAndZeros) {
    // Three tracks, one whole sector more and 100 bytes of the next.
    const QByteArray image = UsedSide(4, 3).left(3 * 2560 + 256 + 100);
    ASSERT_TRUE(Send(image, 0, 1));
    EXPECT_EQ(progress.statuses.size(), 4);
    const QByteArray expected = image.left(3 * 2560 + 256) + QByteArray(2560 - 256, 0);
    EXPECT_TRUE(bbc.Disc(0).left(4 * 2560) == expected) << "the trailing part-sector is not sent";
}

struct BadFile {
    const char* what;
    std::function<Platform::FileRef(TempFolder&)> make;
    int mode;
    const char* message;  // how the message starts
};

class RefusesTheFile : public DiscSend, public ::testing::WithParamInterface<BadFile> {};

// A file that cannot be sent is refused before anything goes to the BBC.
TEST_P(RefusesTheFile, BeforeTheHandshake) {
    Module8::Send_Char(QByteArray());  // the port is open, so a byte sent would arrive
    dialogs.fileChoices.push_back(GetParam().make(tmp));
    EXPECT_FALSE(Module9::TX_DISC(0, GetParam().mode, Ui()));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(GetParam().message)) << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(dialogs.messages[0].title, "Send Disc Image");
    EXPECT_TRUE(bbc.WaitSent(100));
    EXPECT_TRUE(bbc.Received().isEmpty());
    EXPECT_EQ(progress.opened, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusesTheFile,
    ::testing::Values(
        BadFile{"Empty", [](TempFolder& t) { return t.Write("empty.ssd", {}); }, 1, "empty.ssd is empty"},
        BadFile{"Missing", [](TempFolder& t) { return t.Ref("gone.ssd"); }, 1, "Cannot read "},
        BadFile{"AFolder", [](TempFolder& t) { return t.Ref(""); }, 1, "Cannot read "},
        BadFile{"DoubleSidedToOneSide", [](TempFolder& t) { return t.Write("two.dsd", QByteArray(409600, 'x')); }, 1,
                "two.dsd holds 160 tracks, more than the 80"},
        BadFile{"PastBothSides", [](TempFolder& t) { return t.Write("big.dsd", QByteArray(409601, 'x')); }, 0,
                "big.dsd holds 161 tracks, more than the 160"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DiscSend, CancellingTheChoiceSendsNothing) {
    Module8::Send_Char(QByteArray());
    EXPECT_FALSE(Module9::TX_DISC(0, 1, Ui()));
    EXPECT_TRUE(bbc.WaitSent(100));
    EXPECT_TRUE(bbc.Received().isEmpty());
    EXPECT_EQ(dialogs.fileAsks.value(0).filters, QStringList{"Any (*)"});
}

TEST_F(DiscSend, ARefusedHandshakeSaysSo) {
    bbc.QueueFault({Kind::DelayAt, 0, 0, 0, '*'});
    bbc.QueueFault({Kind::Silence, 0, 0, 0, '*'});
    EXPECT_FALSE(Send(UsedSide(40, 1), 3, 1));
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Problems setting drive 3"});
    EXPECT_EQ(dialogs.messages.value(0).title, "GetDisc Error");
    EXPECT_TRUE(Requests().isEmpty());
    ExpectBusyOnlyWhileTheBbcIsAwaited(false);
}

struct SendFault {
    const char* what;
    Fault fault;
    bool escape;       // whether the BBC is told to give up (ESC 2) after the failure
    QList<int> shown;  // the first values of the bar: a failed request is asked again at once
    QStringList traced;  // the trace of track 0, its failures and its arrival
};

class ResendsAfterAFault : public DiscSend, public ::testing::WithParamInterface<SendFault> {};

// A step that fails is made again until the BBC has the track. Each attempt
// at the step announces the track in the status line and the trace; a request
// asked again within an attempt does not.
TEST_P(ResendsAfterAFault, UntilTheBbcHasTheTrack) {
    FakeTraceView trace;
    const QByteArray side = UsedSide(3, 21);
    bbc.QueueFault(GetParam().fault);
    bbc.QueueFault(GetParam().fault);
    ASSERT_TRUE(Send(side, 1, 1));
    EXPECT_TRUE(bbc.Disc(1).left(side.size()) == side);
    EXPECT_EQ(Requests().mid(0, 4), (QStringList{"1/0", "1/0", "1/0", "1/1"}));
    // What went out from each request for track 0 to the next request.
    const QByteArray received = bbc.Received();
    QList<qsizetype> starts;
    for (qsizetype at = received.indexOf("g1\r0\r"); at >= 0; at = received.indexOf("g1\r0\r", at + 1)) starts << at;
    starts << received.indexOf("g1\r1\r");
    ASSERT_EQ(starts.size(), 4);
    for (int i : {0, 1})
        EXPECT_EQ(received.mid(starts[i], starts[i + 1] - starts[i]).contains("\x1b\x02"), GetParam().escape)
            << "after failure " << i + 1;
    EXPECT_FALSE(received.mid(starts[2], starts[3] - starts[2]).contains("\x1b\x02")) << "not after the track arrived";
    EXPECT_EQ(progress.percents.mid(0, 3), GetParam().shown);

    const QStringList traced = TransferTrace(trace.Messages());
    const qsizetype from = traced.indexOf("Sending Track 0 of Drive 1");
    const qsizetype to = traced.indexOf("Sending Track 1 of Drive 1");
    ASSERT_TRUE(from >= 0 && to > from) << traced.join('\n').toStdString();
    EXPECT_EQ(traced.mid(from, to - from), GetParam().traced);
    const QStringList attempts = GetParam().traced.filter(QRegularExpression("^Sending"));
    const QStringList later{"Sending Track 1 of Drive 1", "Sending Track 2 of Drive 1"};
    EXPECT_EQ(progress.statuses, attempts + later);
}

const QStringList kSent{"Waiting for Track CRC", "Received Track CRC of n", "My CRC = n"};
const QString kTrack0 = "Sending Track 0 of Drive 1";
const QString kNoMarker = "Received no reply for disc 1 track 0 from BBC";
const QString kTimeout = "Timeout waiting for response";

INSTANTIATE_TEST_SUITE_P(
    Faults, ResendsAfterAFault,
    ::testing::Values(
        SendFault{"NoMarker", {Kind::Silence, 0, 0, 0, 'g'}, true, {33, 66, 100},
                  QStringList{kTrack0, kTimeout, kNoMarker, kTimeout, kNoMarker} + kSent},
        SendFault{"DamagedMarker", {Kind::FlipByte, 4, 0, 0, 'g'}, true, {33, 66, 100},
                  QStringList{kTrack0, kNoMarker, kNoMarker} + kSent},
        SendFault{"NoCrcReply", {Kind::Silence, 0, 0, 0, '#'}, true, {0, 0, 33},
                  QStringList{kTrack0, kSent[0], kTimeout, kTrack0, kSent[0], kTimeout, kTrack0} + kSent},
        SendFault{"ShortCrcReply", {Kind::ShortCrc, 0, 0, 0, '#'}, true, {0, 0, 33},
                  QStringList{kTrack0, kSent[0], kTrack0, kSent[0], kTrack0} + kSent},
        SendFault{"WrongCrc", {Kind::WrongCrc, 0, 0, 0, '#'}, false, {0, 0, 33},
                  QStringList{kTrack0} + kSent + QStringList{"Mismatch in CRC", kTrack0} + kSent +
                      QStringList{"Mismatch in CRC", kTrack0} + kSent},
        SendFault{"CrcWithoutDigits", {Kind::CrcWithoutDigits, 0, 0, 0, '#'}, false, {0, 0, 33},
                  QStringList{kTrack0} + kSent + QStringList{"Mismatch in CRC", kTrack0} + kSent +
                      QStringList{"Mismatch in CRC", kTrack0} + kSent}),
    [](const auto& info) { return std::string(info.param.what); });

struct SendAbort {
    const char* what;
    QString status;
    // Empty: at once; else as soon as this holds, while the send goes on.
    std::function<bool(const SimulatedBbc&)> when;
    int track;  // the track being sent
    std::optional<Fault> fault;
};

class SendAborts : public DiscSend, public ::testing::WithParamInterface<SendAbort> {};

// Abort tells the BBC to give up (ESC 2 is the last thing sent), writes no
// more tracks, plays nothing, and leaves the stop request cleared.
TEST_P(SendAborts, TellingTheBbc) {
    const SendAbort& c = GetParam();
    // An incompressible track makes a packet long enough to abort inside it.
    QByteArray image = UsedSide(4, 9);
    image.replace(2 * 2560, 2560, Incompressible(2560, 9));
    if (c.fault) {
        bbc.QueueFault(*c.fault);  // the first attempt fails, the second is aborted
        bbc.QueueFault(*c.fault);
    }
    if (c.when)
        AbortAt(c.status, [this, when = c.when] { return when(bbc); });
    else
        AbortAt(c.status);
    EXPECT_FALSE(Send(image, 0, 1));
    EXPECT_FALSE(Module1::TXAbort);
    EXPECT_TRUE(bbc.Received().endsWith("\x1b\x02"));
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(progress.statuses.last(), c.status);
    EXPECT_TRUE(bbc.Disc(0).mid(c.track * 2560) == QByteArray((80 - c.track) * 2560, 0))
        << "neither the aborted track nor any after it is written";
    EXPECT_TRUE(bbc.Disc(0).left(c.track * 2560) == image.left(c.track * 2560));

    // The next send starts afresh.
    progress = {};
    const QByteArray next = UsedSide(3, 2);
    ASSERT_TRUE(Send(next, 1, 1));
    EXPECT_TRUE(bbc.Disc(1).left(next.size()) == next);
}

INSTANTIATE_TEST_SUITE_P(
    Points, SendAborts,
    ::testing::Values(SendAbort{"BeforeTheFirstTrack", "Sending Track 0 of Drive 0", {}, 0, {}},
                      SendAbort{"InsideAPacket", "Sending Track 2 of Drive 0",
                                [](const SimulatedBbc& b) {
                                    const QByteArray got = b.Received();
                                    const qsizetype request = got.lastIndexOf("g0\r2\r");
                                    return request >= 0 && got.size() - request > 100;  // the packet has begun
                                },
                                2, {}},
                      SendAbort{"WhileTheMarkerIsAwaited", "Sending Track 0 of Drive 0",
                                [](const SimulatedBbc& b) { return b.Received().count("g0\r0\r") == 2; }, 0,
                                Fault{Kind::Silence, 0, 0, 0, 'g'}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
