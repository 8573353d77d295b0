// "View As Teletext": a new Teletext viewer on the selected catalogue entry.
// The viewer asks for the selection again at every redraw.
#include <QPointer>

#include "app/MainWindow.h"
#include "app/SelectedListRow.h"
#include "disc/Module1.h"
#include "pictures/frmTeletext.h"

namespace {

// The selected row; none once the main window is gone or the row is not there.
Teletext::PageFileSource SelectedEntryOf(frmMain* window) {
    return [main = QPointer<frmMain>(window)]() -> std::optional<Teletext::PageFile> {
        const std::optional<SelectedListRow> row = ReadSelectedListRow(main);
        if (!row) return std::nullopt;
        return Teletext::PageFile{row->name, row->side, row->startSector, row->length};
    };
}

}  // namespace

bool frmMain::FileViewAsTeletext_Action() {
    if (Module1::mSelectedItem < 0) return true;
    new frmTeletext(SelectedEntryOf(this));  // shows itself, and is released when it closes
    return true;
}
