// "View As Teletext": a new Teletext viewer on the selected catalogue entry.
// The viewer asks for the selection again at every redraw.
#include <QPointer>

#include "app/MainWindow.h"
#include "disc/Module1.h"
#include "pictures/frmTeletext.h"

namespace {

constexpr int kNameColumn = 0, kSizeColumn = 4, kSectorColumn = 5;

// The entry of row mSelectedItem in the list of the current side, read from
// its cells; none once the main window is gone or the row is not there.
Teletext::PageFileSource SelectedEntryOf(frmMain* window) {
    return [main = QPointer<frmMain>(window)]() -> std::optional<Teletext::PageFile> {
        if (!main || Module1::mSelectedItem < 0 || Module1::cur_drive < 0 || Module1::cur_drive > 1)
            return std::nullopt;
        const QTreeWidgetItem* row = main->lvwDB(Module1::cur_drive)->topLevelItem(Module1::mSelectedItem);
        if (!row) return std::nullopt;
        bool lengthOk = false, sectorOk = false;
        const qint64 length = row->text(kSizeColumn).toLongLong(&lengthOk, 16);
        const int sector = row->text(kSectorColumn).toInt(&sectorOk, 16);
        if (!lengthOk || !sectorOk) return std::nullopt;
        return Teletext::PageFile{row->text(kNameColumn), Module1::cur_drive, sector, length};
    };
}

}  // namespace

bool frmMain::FileViewAsTeletext_Action() {
    if (Module1::mSelectedItem < 0) return true;
    new frmTeletext(SelectedEntryOf(this));  // shows itself, and is released when it closes
    return true;
}
