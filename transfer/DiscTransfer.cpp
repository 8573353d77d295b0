#include "transfer/DiscTransfer.h"

#include "disc/Module1.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "transfer/Link.h"
#include "transfer/Replies.h"
#include "transfer/Trace.h"

namespace Transfer {

namespace {

// A command of the handshake and whether its reply is the marker line; the
// user's stop request counts as a refusal too. The wait shows the busy
// cursor: with no BBC there it lasts the whole reply time-out.
bool Answered(const QByteArray& command) {
    if (Module1::TXAbort) return false;
    const Platform::BusyCursor busy;
    Module8::Send_Cmd(command);
    QByteArray reply;
    Module8::Get_Response(reply, 65535);
    return IsMarkerReply(reply);
}

}  // namespace

QString TransferErrorTitle() { return QStringLiteral("GetDisc Error"); }

void RefuseTransfer(const QString& message, bool drain) {
    Platform::MsgBox(message, TransferErrorTitle());
    if (drain) Module8::Swallow_Rubbish();
}

bool SelectDrive(int drive) {
    Module8::SettleLine();
    Module8::Send_Cmd("*");
    if (!Answered(DiscCommand())) {
        if (!Module1::TXAbort) RefuseTransfer(QStringLiteral("Problems changing to DFS"));
        return false;
    }
    if (!Answered(DriveCommand(drive))) {
        if (!Module1::TXAbort) RefuseTransfer(QStringLiteral("Problems setting drive %1").arg(drive));
        return false;
    }
    return true;
}

void Completed(const TransferUi& ui) {
    if (ui.playWave && ui.playWave() && ui.playSound) ui.playSound(QStringLiteral("xfer.wav"));
}

void TraceMessage(const QString& text) {
    if (Module1::gTraceWindow) Module8::ShowData(text + QLatin1Char('\r'));
}

}  // namespace Transfer
