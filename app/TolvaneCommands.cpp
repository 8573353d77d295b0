// The Tolvane menu's port, upload and console commands.
#include <QTimer>

#include "app/MainWindow.h"
#include "platform/Dialogs.h"
#include "platform/SerialPorts.h"
#include "transfer/LinkSession.h"
#include "transfer/frmCLI.h"
#include "transfer/frmFirst.h"
#include "transfer/frmSerial.h"

namespace {

// False, after telling the user, when the system has no serial port at all.
bool HavePorts() {
    if (!Platform::SerialPortNames().isEmpty()) return true;
    Platform::MsgBox(QStringLiteral("No Serial Ports Found On System"));
    return false;
}

}  // namespace

bool frmMain::TolvaneSerialPort_Action() {
    if (!HavePorts()) return false;
    // The port must not change under a conversation that runs meanwhile.
    Transfer::LinkSession session;
    if (session.Refused()) return false;
    frmSerial dialog(Serial1(), this);
    Platform::Dialog().RunModal(dialog);
    return false;
}

bool frmMain::TolvaneSendBasicProgram_Action() {
    if (!HavePorts()) return false;
    frmFirst window(this);
    Platform::Dialog().RunModal(window);
    return false;
}

bool frmMain::TolvaneCli_Action() {
    if (!HavePorts()) return false;
    frmCLI console(this);
    // Exit in the console's menu leaves the program as the main Exit does, once the console is gone.
    console.onQuit = [this] { close(); };
    Platform::Dialog().RunModal(console);
    return false;
}
