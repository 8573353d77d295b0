// The Receive and Send submenus: whole discs from and to the BBC's drives.
#include "app/Accessors.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "disc/Module1.h"
#include "platform/Dialogs.h"
#include "platform/SerialPorts.h"
#include "transfer/DiscReceive.h"
#include "transfer/DiscSend.h"
#include "transfer/PlayWav.h"
#include "transfer/frmRX.h"

namespace {

Transfer::TransferUi WindowUi() {
    // The play-wave option is read each time the transfer asks, not when this bundle is built; a
    // fresh bundle is made for every transfer.
    return {&frmRX::Open, [] { return frmMainMenu()->OptionChecked(QStringLiteral("OptionsPlayWave")); },
            &ModHard::PlayWAV};
}

bool NoSerialPort() {
    // A true answer means the message has been shown and the caller must not start a transfer.
    if (!Platform::SerialPortNames().isEmpty()) return false;
    Platform::MsgBox(QStringLiteral("No Serial Ports Found On System"));
    return true;
}

void Receive(class frmMain* window, int drive, bool bothSides) {
    if (NoSerialPort()) return;
    Platform::FileRef f;
    // On success f names the file the reception wrote.
    const bool received = bothSides ? Module8::RX_DSD(drive, f, WindowUi()) : Module8::RX_SSD(drive, f, WindowUi());
    // A failed reception or a cleared auto-load option ends here; the received file stays on disc
    // unopened.
    if (!received || !frmMainMenu()->OptionChecked(QStringLiteral("OptionsAutoLoad"))) return;
    // The open image's unsaved changes are offered for saving first, never
    // over the file just received; on Cancel the new file stays on disc unopened.
    if (Module1::gDirty && !window->QuerySaveChanges(f == Module1::gsFile)) return;
    // bothSides tells the window to open the file as a double-sided image.
    window->OpenDiscAs(f, bothSides);
}

void Send(int drive, int mode) {
    if (NoSerialPort()) return;
    // The mode is passed on unchanged: the single-sided items below pass 1 and the double-sided
    // ones pass 0.
    Module9::TX_DISC(drive, mode, WindowUi());
}

}  // namespace

// Single-sided reception is offered for drives 0 to 3, double-sided only for drives 0 and 1; each
// action always returns false.
bool frmMain::ReceiveSSDDrive0_Action() { Receive(this, 0, false); return false; }
bool frmMain::ReceiveSSDDrive1_Action() { Receive(this, 1, false); return false; }
bool frmMain::ReceiveSSDDrive2_Action() { Receive(this, 2, false); return false; }
bool frmMain::ReceiveSSDDrive3_Action() { Receive(this, 3, false); return false; }
bool frmMain::ReceiveDSDDrive0_Action() { Receive(this, 0, true); return false; }
bool frmMain::ReceiveDSDDrive1_Action() { Receive(this, 1, true); return false; }

bool frmMain::SendSSDDrive0_Action() { Send(0, 1); return false; }
bool frmMain::SendSSDDrive1_Action() { Send(1, 1); return false; }
bool frmMain::SendSSDDrive2_Action() { Send(2, 1); return false; }
bool frmMain::SendSSDDrive3_Action() { Send(3, 1); return false; }
bool frmMain::SendDSDDrive0_Action() { Send(0, 0); return false; }
bool frmMain::SendDSDDrive1_Action() { Send(1, 0); return false; }
