/*
 * Receives a disc from the BBC into a new image file. ReceiveDisc opens the link session, asks for
 * the file, selects the drive, then takes the track count either fixed for both sides or from
 * AskSize. Each pass of its loop requests one track through ReceiveTrack and writes it to the
 * ReceivedImage only when its CRC matched. A failed track is asked for again, so only
 * Module1::TXAbort or a write error ends the loop early, and Commit runs only after every track
 * was written.
 */
#include "transfer/DiscReceive.h"

#include <QFileInfo>

#include "disc/Module1.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/FileChoosers.h"
#include "transfer/Link.h"
#include "transfer/LinkSession.h"
#include "transfer/ReceivedImage.h"
#include "transfer/Replies.h"
#include "transfer/TrackPackets.h"

namespace {

using Transfer::TraceMessage;

// A both-sides receive never asks the BBC for its size and always takes both sides' full track
// count.
constexpr int kBothSidesTracks = 2 * Module1::kTracksPerSide;

// The track count of the single side the BBC reports, or 0 after telling the user.
int AskSize() {
    // With a stop already raised nothing is sent, and the 0 makes the caller give up without a
    // message.
    if (Module1::TXAbort) return 0;
    QByteArray reply;
    {
        // The busy cursor covers only the command and the wait, and is gone before any message box
        // appears.
        const Platform::BusyCursor busy;
        Module8::Send_Cmd(Transfer::SizeCommand());
        Module8::Get_Response(reply, 65535);
    }
    if (Module1::TXAbort) return 0;
    if (reply.isEmpty()) {
        Transfer::RefuseTransfer(QStringLiteral("Problems reading size of disc"));
        return 0;
    }
    // A reply without a number counts as 0 and so falls through to the refusal below.
    const long long size = Transfer::ReplyNumber(reply).value_or(0);
    if (size == 80LL * Module1::kTrackSize) return 80;
    if (size == 40LL * Module1::kTrackSize) return 40;
    // The reply was read to its end: nothing is left to drain.
    Transfer::RefuseTransfer(QStringLiteral("Unknown Disc Size"), false);
    return 0;
}

// One request for a track; true when it arrived and its CRC matched.
bool ReceiveTrack(const Transfer::TrackPlace& place, Transfer::Track& buffer) {
    int crc = 0;
    TraceMessage(QStringLiteral("Reading Track %1 of Drive %2").arg(place.track).arg(place.drive));
    Module8::Send_Cmd(Transfer::ReadTrackCommand(place.drive, place.track));
    // A lost or broken packet may leave bytes on the line; they are swallowed so the repeated
    // request starts from a quiet line.
    if (!Module8::Get_Track(buffer, crc)) {
        Module8::Swallow_Rubbish();
        return false;
    }
    TraceMessage(QStringLiteral("Waiting for Track CRC"));
    QByteArray reply;
    if (!Module8::Get_Response(reply, 65535)) {
        Module8::Swallow_Rubbish();
        return false;
    }
    TraceMessage(QStringLiteral("Received Track CRC of %1").arg(Transfer::ReplyNumber(reply).value_or(0)));
    TraceMessage(QStringLiteral("My CRC = %1").arg(crc));
    // A mismatch swallows nothing because the whole reply was read; the false makes the caller
    // request the same track again.
    if (Transfer::CrcReplyMatches(reply, crc)) return true;
    TraceMessage(QStringLiteral("Mismatch in CRC"));
    return false;
}

// Every pass, the first at a track or a repeat, shows the same line.
QString Status(const Transfer::TrackPlace& place) {
    return QStringLiteral("Receiving Track %1 of Drive %2").arg(place.track).arg(place.drive);
}

bool ReceiveDisc(int drive, bool bothSides, Platform::FileRef& f, const Transfer::TransferUi& ui) {
    // f is reset first, so every return before the user's choice leaves it none.
    f = Platform::FileRef();
    const Transfer::LinkSession session;
    if (session.Refused()) return false;
    Transfer::Track buffer{};
    Module1::TXAbort = false;

    // A single-sided receive always proposes NewDisc.ssd; a both-sides one derives its name from
    // the open image.
    const QString proposed =
        bothSides ? Transfer::DoubleSidedName(Module1::gsRoot) : QStringLiteral("NewDisc.ssd");
    f = Platform::ChooseSaveFileFrom(Module1::gsFile.Parent(), QStringLiteral("Receive Disc Image"), proposed,
                                     {QStringLiteral("Any (*)")});
    if (f.IsNone()) return false;
    if (!Transfer::SelectDrive(drive)) return false;
    const int tracks = bothSides ? kBothSidesTracks : AskSize();
    if (tracks == 0) return false;

    Transfer::ReceivedImage image;
    QString error;
    if (!image.Open(f, &error)) {
        Transfer::RefuseTransfer(QStringLiteral("Cannot create %1: %2").arg(f.Path(), error), false);
        return false;
    }
    const std::unique_ptr<Transfer::TransferProgress> progress = ui.openProgress();
    int done = 0;
    // done counts stored tracks and rises only on success, so a track that keeps failing is
    // requested again until Abort.
    while (done != tracks) {
        if (Module1::TXAbort) {
            // The image is dropped unwritten; the stop request stays raised.
            Module8::Swallow_Rubbish();
            return false;
        }
        // The step is mapped to a drive and track, which for both sides gives the interleaving
        // described for RX_DSD.
        const Transfer::TrackPlace place = Transfer::PlaceOfStep(drive, done, bothSides);
        progress->SetStatus(Status(place));
        if (ReceiveTrack(place, buffer)) {
            // Tracks are written by step index, so the file holds them in the order they were
            // requested.
            if (!image.WriteTrack(done, buffer)) {
                progress->Close();
                Transfer::RefuseTransfer(QStringLiteral("Cannot write %1: %2").arg(f.Path(), image.ErrorString()), false);
                return false;
            }
            ++done;
        }
        // Skipped once a stop is raised; the next pass then swallows the line and returns.
        if (!Module1::TXAbort) progress->SetPercent(Transfer::PercentDone(done, tracks));
    }
    if (!image.Commit(&error)) {
        progress->Close();
        Transfer::RefuseTransfer(QStringLiteral("Cannot write %1: %2").arg(f.Path(), error), false);
        return false;
    }
    progress->Close();
    Transfer::Completed(ui);
    return true;
}

}  // namespace

namespace Module8 {

// The two entry points differ only in bothSides.
bool RX_SSD(int drive, Platform::FileRef& f, const Transfer::TransferUi& ui) { return ReceiveDisc(drive, false, f, ui); }

bool RX_DSD(int drive, Platform::FileRef& f, const Transfer::TransferUi& ui) { return ReceiveDisc(drive, true, f, ui); }

}  // namespace Module8

namespace Transfer {

QString DoubleSidedName(const QString& openImageName) {
    const QFileInfo name(openImageName);
    // "disc.ssd" gives "disc.dsd" and "a.b.ssd" gives "a.b.dsd"; a name with no suffix is kept
    // whole, and an empty one becomes "NewDisc.dsd".
    const QString base = name.suffix().isEmpty() ? openImageName : name.completeBaseName();
    return (base.isEmpty() ? QStringLiteral("NewDisc") : base) + QStringLiteral(".dsd");
}

}  // namespace Transfer
