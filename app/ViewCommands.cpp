// The main window's commands that open a text view window: the file views
// (text, hex, BBC BASIC, disassembly, WordWise) of the file the user works on,
// and the listings (*CAT, *EX, free-space map) of the current side.
#include "app/MainWindow.h"
#include "disc/Module1.h"
#include "viewer/ViewKind.h"
#include "viewer/frmView.h"

namespace {

// A new window, shown in front and filled; it lives on by itself until the
// user closes it, so several can be open at once.
void OpenView(class frmMain* window, int kind, const Viewer::ViewedFile& file) {
    auto* view = new frmView;
    view->Tag = kind;
    view->File = file;
    view->Side = Module1::cur_drive;
    view->SetQuitTarget(window);
    view->show();
    view->activateWindow();
    view->Show_File();
}

// Nothing at all while no file is chosen.
bool OpenFileView(class frmMain* window, int kind) {
    if (Module1::mSelectedItem < 0) return false;
    const int entry = window->SelectedEntry();
    if (entry < 0) return false;
    OpenView(window, kind, Viewer::TakeFile(Module1::cur_drive, entry));
    return false;
}

bool OpenSideView(class frmMain* window, int kind) {
    OpenView(window, kind, {});
    return false;
}

}  // namespace

bool frmMain::FileViewAsText_Action() { return OpenFileView(this, Viewer::kText); }
bool frmMain::FileViewAsHex_Action() { return OpenFileView(this, Viewer::kHex); }
bool frmMain::FileViewAsBasic_Action() { return OpenFileView(this, Viewer::kBasic); }
bool frmMain::FileDisassembleFile_Action() { return OpenFileView(this, Viewer::kDisassembly); }
bool frmMain::FileViewAsWordwise_Action(int) { return OpenFileView(this, Viewer::kWordWise); }
bool frmMain::DiscViewFreeSpaceMap_Action() { return OpenSideView(this, Viewer::kFreeSpaceMap); }
bool frmMain::DiscViewAsCAT_Action() { return OpenSideView(this, Viewer::kCat); }
bool frmMain::DiscViewAsEX_Action() { return OpenSideView(this, Viewer::kEx); }
