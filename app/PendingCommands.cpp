// Menu commands whose windows are not part of the program yet: each returns
// what the finished command returns and does nothing else.
#include "app/MainWindow.h"

// Serial link to a BBC Micro.
bool frmMain::TolvaneSerialPort_Action() { return false; }
bool frmMain::TolvaneSendBasicProgram_Action() { return false; }
bool frmMain::TolvaneCli_Action() { return false; }
