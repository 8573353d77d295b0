/*
 * Sends an image file to a BBC drive, one track per step. TX_DISC opens the link session, has the
 * user choose the file, checks it through SendSource and selects the drive before anything is
 * sent. Each step reads one track and passes it to SendStep, which repeats the write request until
 * the BBC answers with the marker line, sends the packet, then compares CRCs. A step advances only
 * on a match, and every abort path ends in Stop.
 */
#include "transfer/DiscSend.h"

#include "disc/Module1.h"
#include "platform/Dialogs.h"
#include "platform/FileChoosers.h"
#include "transfer/Link.h"
#include "transfer/LinkSession.h"
#include "transfer/Replies.h"
#include "transfer/SendSource.h"
#include "transfer/TrackPackets.h"

namespace {

using Transfer::TraceMessage;

// After the user's Abort: the BBC, perhaps in the middle of a packet, is told
// to give up, and the line is left to fall silent.
bool Stop() {
    // Cleared here, unlike in GiveUpAttempt, so the stop request ends with this transfer; the
    // false lets callers write return Stop().
    Module1::TXAbort = false;
    Module8::Send_Cmd(Transfer::kAbortSequence);
    Module8::Swallow_Rubbish();
    return false;
}

// Abandons one attempt but leaves Module1::TXAbort alone, so the loop around it goes on.
void GiveUpAttempt() {
    Module8::Send_Cmd(Transfer::kAbortSequence);
    Module8::Swallow_Rubbish();
}

QString Place(const Transfer::TrackPlace& place) {
    return QStringLiteral("Track %1 of Drive %2").arg(place.track).arg(place.drive);
}

enum class Attempt { Sent, Failed, Aborted };

// One attempt at a step: the request, answered by the marker line (asked
// again until it is, the status line left as it is), then the packet and the
// BBC's CRC of it.
Attempt SendStep(const Transfer::TrackPlace& place, const Transfer::Track& track) {
    QByteArray reply;
    for (;;) {
        // Checked before each request, so a BBC that never answers the request can still be left
        // by aborting.
        if (Module1::TXAbort) return Attempt::Aborted;
        Module8::Send_Cmd(Transfer::WriteTrackCommand(place.drive, place.track));
        Module8::Get_Response(reply, 65535);
        if (Transfer::IsMarkerReply(reply)) break;
        TraceMessage(QStringLiteral("Received no reply for disc %1 track %2 from BBC").arg(place.drive).arg(place.track));
        // The BBC is told to give up the half-started request, and the line is swallowed before
        // asking again.
        GiveUpAttempt();
    }
    int crc = 0;
    // Send_Track fills crc with the PC's own CRC of the packet, which is compared below with the
    // BBC's.
    Module9::Send_Track(track, crc);
    if (Module1::TXAbort) return Attempt::Aborted;
    TraceMessage(QStringLiteral("Waiting for Track CRC"));
    if (!Module8::Get_Response(reply, 65535)) {
        // With no CRC reply, the BBC is told to give up so that the repeated step starts from a
        // quiet line.
        GiveUpAttempt();
        return Attempt::Failed;
    }
    TraceMessage(QStringLiteral("Received Track CRC of %1").arg(Transfer::ReplyNumber(reply).value_or(0)));
    TraceMessage(QStringLiteral("My CRC = %1").arg(crc));
    if (Transfer::CrcReplyMatches(reply, crc)) return Attempt::Sent;
    TraceMessage(QStringLiteral("Mismatch in CRC"));
    // A mismatch sends no abort sequence; the caller simply sends the same track again.
    return Attempt::Failed;
}

}  // namespace

namespace Module9 {

bool TX_DISC(int drive, int mode, const Transfer::TransferUi& ui) {
    const Transfer::LinkSession session;
    if (session.Refused()) return false;
    // Mode 0 is the only both-sides mode, and it doubles the track count SendSource must find in
    // the file.
    const bool bothSides = mode == 0;
    Module1::TXAbort = false;

    const Platform::FileRef f = Platform::ChooseOpenFileFrom(Module1::gsFile.Parent(), QStringLiteral("Send Disc Image"),
                                                             {QStringLiteral("Any (*)")});
    if (f.IsNone()) return false;
    Transfer::SendSource source;
    QString error;
    if (!source.Open(f, bothSides ? 2 * Module1::kTracksPerSide : Module1::kTracksPerSide, &error)) {
        Platform::MsgBox(error, QStringLiteral("Send Disc Image"));
        return false;
    }
    if (!Transfer::SelectDrive(drive)) return false;

    const std::unique_ptr<Transfer::TransferProgress> progress = ui.openProgress();
    progress->SetCaptions(QStringLiteral("Send Disc Image"), QStringLiteral("Send In Progress"));
    Transfer::Track track{};
    const int steps = source.Steps();
    int done = 0;
    while (done != steps) {
        if (Module1::TXAbort) return Stop();
        // Every attempt at a step, the first or a repeat, announces itself alike.
        const Transfer::TrackPlace place = Transfer::PlaceOfStep(drive, done, bothSides);
        progress->SetStatus(QStringLiteral("Sending ") + Place(place));
        TraceMessage(QStringLiteral("Sending ") + Place(place));
        // On a read failure, Stop tells the BBC to give up and clears the stop flag before the
        // user is told why.
        if (!source.Read(done, track)) {
            progress->Close();
            Stop();
            Platform::MsgBox(QStringLiteral("Cannot read %1: %2").arg(f.Path(), source.ErrorString()),
                             QStringLiteral("Send Disc Image"));
            return false;
        }
        switch (SendStep(place, track)) {
            case Attempt::Aborted: return Stop();
            case Attempt::Sent: ++done; break;
            // Failed leaves done unchanged, so the same place is tried again on the next pass.
            case Attempt::Failed: break;
        }
        // Not updated once a stop is raised; the check at the top of the loop then calls Stop.
        if (!Module1::TXAbort) progress->SetPercent(Transfer::PercentDone(done, steps));
    }
    progress->Close();
    Transfer::Completed(ui);
    return true;
}

}  // namespace Module9
