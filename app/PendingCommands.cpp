// Menu commands whose windows are not part of the program yet: each returns
// what the finished command returns and does nothing else.
#include "app/MainWindow.h"

// File viewers.
bool frmMain::FileViewAsText_Action() { return false; }
bool frmMain::FileViewAsHex_Action() { return false; }
bool frmMain::FileViewAsBasic_Action() { return false; }
bool frmMain::FileDisassembleFile_Action() { return false; }
bool frmMain::DiscViewFreeSpaceMap_Action() { return false; }
bool frmMain::DiscViewAsCAT_Action() { return false; }
bool frmMain::DiscViewAsEX_Action() { return false; }
bool frmMain::FileViewAsWordwise_Action(int) { return false; }
bool frmMain::FileViewAsTeletext_Action() { return true; }

// Serial link to a BBC Micro.
bool frmMain::TolvaneSerialPort_Action() { return false; }
bool frmMain::TolvaneSendBasicProgram_Action() { return false; }
bool frmMain::TolvaneCli_Action() { return false; }
