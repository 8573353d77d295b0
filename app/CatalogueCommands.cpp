// The catalogue-editing commands of the main window: select all, lock,
// unlock and delete the selected files of the current side, and compact the
// side. Files are reached by their catalogue index, taken from the selected
// rows before the first edit, so two files of the same name can never redirect
// an edit. Every command that edits refills the list once at the end.
#include "app/Accessors.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "disc/CatalogueEdits.h"
#include "disc/Compact.h"
#include "disc/Geometry.h"
#include "disc/Module1.h"

namespace {

// Applies edit(side, entry) to each selected entry of the current side, top
// row first, then refills the list. Nothing at all while no row is chosen.
template <typename Edit>
bool EditSelectedEntries(class frmMain* window, Edit edit) {
    if (Module1::mSelectedItem < 0) return false;
    const int side = Module1::cur_drive;
    for (const int entry : window->SelectedEntries()) edit(side, entry);
    window->GetRootTitles(side);
    return false;
}

}  // namespace

bool frmMain::FileSelectAll_Action() {
    CatalogueList* list = lvwDB(Module1::cur_drive);
    if (list->topLevelItemCount() == 0) return false;
    list->setCurrentItem(list->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);  // the file worked on: row 0
    list->selectAll();
    Module1::mSelectedItem = 0;
    list->setFocus();
    list->viewport()->update();
    return false;
}

bool frmMain::FileLockFile_Action() { return EditSelectedEntries(this, Module2::LockEntry); }

bool frmMain::FileUnlockFile_Action() { return EditSelectedEntries(this, Module2::UnlockEntry); }

bool frmMain::FileDeleteFile_Action() {
    QList<int> deleted;  // entries deleted so far, by their index before the first deletion
    return EditSelectedEntries(this, [&deleted](int side, int entry) {
        const int now = Module2::IndexAfterDeletes(entry, deleted);
        const int before = Module7::GetNumberOfDirEntries(side);
        const bool force = frmMainMenu()->OptionChecked(QStringLiteral("OptionsDeleteLockedFiles"));
        Module2::DeleteEntry(side, now, force);  // a refused locked file has shown its message; go on
        if (Module7::GetNumberOfDirEntries(side) < before) deleted.append(entry);
    });
}

bool frmMain::DiscCompactDisc_Action() {
    const int side = Module1::cur_drive;
    Module6::Compact(side);  // a refusal has shown its message and changed nothing
    GetRootTitles(side);
    return false;
}
