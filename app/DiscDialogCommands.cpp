// The Disc menu's two dialog commands. Each dialog applies its own change;
// nothing is refreshed afterwards.
#include "app/MainWindow.h"
#include "commands/frmBoot.h"
#include "commands/frmTitle.h"

bool frmMain::DiscSetTitle_Action() {
    ModalDialog::RunNew<frmTitle>(this);
    return false;
}

bool frmMain::DiscSetBootOptions_Action() {
    ModalDialog::RunNew<frmBoot>(this);
    return false;
}
