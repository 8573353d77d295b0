// Renaming a file by editing its name in the list: the command starts the
// edit and waits; the end of the edit (Enter, focus loss, Escape or a refill)
// finishes it. The side and the entry are fixed when the edit starts, so the
// rename can only ever reach the file whose name was being edited.
#include "app/Accessors.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "disc/CatalogueEdits.h"
#include "disc/Module1.h"

bool frmMain::FileRenameFile_Action() {
    if (rename_.loop) return false;  // one rename at a time
    const int side = Module1::cur_drive;
    CatalogueList* list = lvwDB(side);
    QTreeWidgetItem* item = list->currentItem();
    if (Module1::mSelectedItem < 0 || !item) return false;

    Module1::gOldString = item->text(0);
    rename_.side = side;
    rename_.entry = item->data(0, Qt::UserRole).toInt();
    Module1::gDone = false;
    list->StartEdit(item);

    QEventLoop loop;
    rename_.loop = &loop;
    if (!Module1::gDone) loop.exec();
    rename_ = Rename{};
    GetRootTitles(side);
    return false;
}

void frmMain::lvwDB_CellAction(CatalogueList* list, int row, int column) {
    if (list->Index() != rename_.side || !rename_.loop) return;
    const QTreeWidgetItem* item = list->topLevelItem(row);
    const QString text = item ? item->text(column) : QString();
    if (!text.isEmpty()) {
        const bool force = frmMainMenu()->OptionChecked(QStringLiteral("OptionsDeleteLockedFiles"));
        Module2::RenameEntry(rename_.side, rename_.entry, text, force);  // a refusal shows its own message
    }
    EndRename();
}

bool frmMain::lvwDB_CellKeyDown(CatalogueList*, int, int, const QString& key) {
    if (key == QString(QChar(27))) Module1::gDone = true;
    return false;
}

void frmMain::lvwDB_EditEscaped(CatalogueList* list) {
    if (list->Index() == rename_.side) EndRename();
}

void frmMain::EndRename() {
    Module1::gDone = true;
    if (rename_.loop) rename_.loop->quit();
}

void frmMain::FinishRename() {
    if (rename_.loop) lvwDB(rename_.side)->CommitEdit();
}
