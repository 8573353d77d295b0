// Menu commands whose windows are not part of the program yet: each returns
// what the finished command returns and does nothing else.
#include "app/MainWindow.h"

// Serial link to a BBC Micro.
bool frmMain::ReceiveSSDDrive0_Action() { return false; }
bool frmMain::ReceiveSSDDrive1_Action() { return false; }
bool frmMain::ReceiveSSDDrive2_Action() { return false; }
bool frmMain::ReceiveSSDDrive3_Action() { return false; }
bool frmMain::ReceiveDSDDrive0_Action() { return false; }
bool frmMain::ReceiveDSDDrive1_Action() { return false; }
bool frmMain::SendSSDDrive0_Action() { return false; }
bool frmMain::SendSSDDrive1_Action() { return false; }
bool frmMain::SendSSDDrive2_Action() { return false; }
bool frmMain::SendSSDDrive3_Action() { return false; }
bool frmMain::SendDSDDrive0_Action() { return false; }
bool frmMain::SendDSDDrive1_Action() { return false; }
