// Set File Addresses: the load and execution address of the file the user
// works on, through the frmAddr dialog. The row keeps its place; only its
// two address cells are rewritten, in the form the catalogue now holds.
#include "app/MainWindow.h"
#include "commands/frmAddr.h"
#include "disc/CatalogueEdits.h"
#include "disc/Fields.h"
#include "disc/FreeSpace.h"
#include "disc/Geometry.h"
#include "disc/Module1.h"

namespace {

enum Column { kLoad = 2, kExec = 3 };

// The row of list `list` showing catalogue entry `entry`, or nullptr.
QTreeWidgetItem* RowOfEntry(const CatalogueList* list, int entry) {
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (list->topLevelItem(row)->data(0, Qt::UserRole).toInt() == entry) return list->topLevelItem(row);
    return nullptr;
}

}  // namespace

bool frmMain::FileSetFileAddresses_Action() {
    const int side = Module1::cur_drive;
    const int entry = SelectedEntry();
    const QTreeWidgetItem* item = lvwDB(side)->currentItem();
    if (entry < 0 || !item) return false;

    Module1::a_load = item->text(kLoad);
    Module1::a_exec = item->text(kExec);
    ModalDialog::RunNew<frmAddr>(this);
    if (!Module1::a_change) return false;

    // The file is gone when the dialog closes: nothing is written, and True says it was not found again.
    if (entry >= Module7::GetNumberOfDirEntries(side)) return true;
    Module2::SetEntryAddresses(side, entry, Module1::a_load, Module1::a_exec);
    // The list may have been refilled while the dialog was open: find the row afresh.
    QTreeWidgetItem* row = RowOfEntry(lvwDB(side), entry);
    if (!row) return true;
    const int info = Module7::GetInfoOffset(side, entry);
    row->setText(kLoad, Module3::GetLoad(info));
    row->setText(kExec, Module3::GetExec(info));
    Module3::ShowFree(side);
    return false;
}
