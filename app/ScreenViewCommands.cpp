// "View As Mode" > "Mode 0" ... "Mode 5": a new screen viewer on the selected
// catalogue entry. The viewer asks for the selection again at every redraw.
#include <QPointer>

#include "app/MainWindow.h"
#include "disc/FileBytes.h"
#include "disc/Module1.h"
#include "pictures/frmMode.h"

namespace {

constexpr int kNameColumn = 0, kSizeColumn = 4, kSectorColumn = 5;

// The file of row mSelectedItem in the list of the current side, read from its
// cells; none once the main window is gone or the row is not there.
Pictures::ScreenFileSource SelectedFileOf(class frmMain* window) {
    return [main = QPointer<class frmMain>(window)]() -> std::optional<Pictures::ScreenFile> {
        if (!main || Module1::mSelectedItem < 0 || Module1::cur_drive < 0 || Module1::cur_drive > 1)
            return std::nullopt;
        const QTreeWidgetItem* row = main->lvwDB(Module1::cur_drive)->topLevelItem(Module1::mSelectedItem);
        if (!row) return std::nullopt;
        bool sizeOk = false, sectorOk = false;
        const qint64 size = row->text(kSizeColumn).toLongLong(&sizeOk, 16);
        const int sector = row->text(kSectorColumn).toInt(&sectorOk, 16);
        if (!sizeOk || !sectorOk) return std::nullopt;
        return Pictures::ScreenFile{row->text(kNameColumn), Module1::FileBytes(Module1::cur_drive, sector, size)};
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
