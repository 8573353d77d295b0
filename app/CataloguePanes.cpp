// Filling the catalogue lists and following what the user works on in them.
#include <QHeaderView>

#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "disc/CatalogueRows.h"
#include "disc/FreeSpace.h"
#include "disc/Module1.h"
#include "platform/WaitCursor.h"

namespace {

// Each row keeps its catalogue index in column 0 under this role, so edits reach entries by index,
// not by row position or name.
constexpr int kEntryRole = Qt::UserRole;

// A null item gives -1, the same value used for no selection.
int EntryOf(const QTreeWidgetItem* item) { return item ? item->data(0, kEntryRole).toInt() : -1; }

}  // namespace

void frmMain::SetTitle() {
    QString name = Module1::gsRoot;
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));  // shown literally, not as the modified mark
    // The unsaved mark is appended by hand, e.g. "Fennick - NAME*" while gDirty is set.
    setWindowTitle(QStringLiteral("Fennick - ") + name + (Module1::gDirty ? QStringLiteral("*") : QString()));
}

void frmMain::GetRootTitles(int drive) {
    WaitCursor wait;
    SetTitle();
    // Reset before the rows are deleted, and set to 0 again only if the refilled list has rows.
    Module1::mSelectedItem = -1;
    CatalogueList* list = lvwDB(drive);
    if (list->IsEditing()) list->CancelEdit();  // a refill ends a running rename without renaming
    list->clear();
    MakeRootColumns(drive);

    // Rows go in in the model's list order; the list itself never re-sorts them.
    for (const Module3::CatalogueRow& r : Module3::ListedRows(drive)) {
        auto* item = new QTreeWidgetItem(QStringList{r.fileName, r.attr, r.load, r.exec, r.size, r.sector});
        item->setData(0, kEntryRole, r.index);
        // Deliberately not editable; StartEdit adds the flag only for a rename.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
        list->addTopLevelItem(item);
    }
    Module3::ShowFree(drive);

    // Only a side with rows becomes the current drive; an empty side leaves cur_drive alone and
    // mSelectedItem at -1.
    if (list->topLevelItemCount() > 0) {
        Module1::cur_drive = drive;
        list->clearSelection();
        list->setCurrentItem(list->topLevelItem(0));
        Module1::mSelectedItem = 0;
    }
    list->viewport()->update();
}

void frmMain::MakeRootColumns(int drive) {
    CatalogueList* list = lvwDB(drive);
    list->setColumnCount(6);
    list->SetColumnPercentages({26, 10, 16, 16, 16, 16});
    list->setHeaderLabels({QStringLiteral("FileName"), QStringLiteral("Attr"), QStringLiteral("Load"),
                           QStringLiteral("Exec"), QStringLiteral("Size"), QStringLiteral("Sector")});
    list->header()->setSortIndicatorShown(false);
}

int frmMain::SelectedEntry() const {
    // With no row chosen this answers -1, even if the list still shows a current item.
    if (Module1::mSelectedItem < 0) return -1;
    return EntryOf(lvwDB(Module1::cur_drive)->currentItem());
}

QList<int> frmMain::SelectedEntries() const {
    QList<int> entries;
    if (Module1::mSelectedItem < 0) return entries;
    const CatalogueList* list = lvwDB(Module1::cur_drive);
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (list->topLevelItem(row)->isSelected()) entries.append(EntryOf(list->topLevelItem(row)));
    return entries;
}

void frmMain::lvwDB_CellClick(CatalogueList* list, int row, int) {
    Module1::cur_drive = list->Index();
    Module1::mSelectedItem = row;
}

void frmMain::lvwDB_GotFocus(CatalogueList* list) {
    Module1::cur_drive = list->Index();
    // The row the user works on is the one highlighted in the list now in use.
    lvwDB_CurrentChanged(list);
}

void frmMain::lvwDB_CurrentChanged(CatalogueList* list) {
    // A current-item change in the list not in use leaves the working row alone.
    if (list->Index() != Module1::cur_drive) return;
    QTreeWidgetItem* current = list->currentItem();
    Module1::mSelectedItem = current ? list->indexOfTopLevelItem(current) : -1;
}

void frmMain::tmrRefresh_Action() {
    // Side 0 is refilled last, so when it has rows cur_drive ends at 0; side 1 is refilled only
    // while its list is shown.
    if (!lvwDB(1)->isHidden()) GetRootTitles(1);
    GetRootTitles(0);
}
