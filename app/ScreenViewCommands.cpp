// "View As Mode" > "Mode 0" ... "Mode 5": a new screen viewer on the selected
// catalogue entry. The viewer asks for the selection again at every redraw.
#include <QPointer>

#include "app/MainWindow.h"
#include "app/SelectedListRow.h"
#include "disc/FileBytes.h"
#include "disc/Module1.h"
#include "pictures/frmMode.h"

namespace {

// The file of the selected row, cut at the end of its side; none once the
// main window is gone or the row is not there.
Pictures::ScreenFileSource SelectedFileOf(class frmMain* window) {
    return [main = QPointer<class frmMain>(window)]() -> std::optional<Pictures::ScreenFile> {
        const std::optional<SelectedListRow> row = ReadSelectedListRow(main);
        if (!row) return std::nullopt;
        return Pictures::ScreenFile{row->name, Module1::FileBytes(row->side, row->startSector, row->length)};
    };
}

void mnuFileViewAsMode(class frmMain* window, int mode) {
    if (Module1::mSelectedItem < 0) return;
    auto* viewer = new frmMode(SelectedFileOf(window));
    viewer->SetTag(mode);
    viewer->show();
    viewer->Show_File();
}

}  // namespace

bool frmMain::ViewAsModeMode0_Action() {
    mnuFileViewAsMode(this, 0);
    return true;
}

bool frmMain::ViewAsModeMode1_Action() {
    mnuFileViewAsMode(this, 1);
    return true;
}

bool frmMain::ViewAsModeMode2_Action() {
    mnuFileViewAsMode(this, 2);
    return true;
}

bool frmMain::ViewAsModeMode4_Action() {
    mnuFileViewAsMode(this, 4);
    return true;
}

bool frmMain::ViewAsModeMode5_Action() {
    mnuFileViewAsMode(this, 5);
    return true;
}
