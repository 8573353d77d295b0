// Host files dropped on a list are imported into its side; rows dragged out of
// a list become host files with their .INF side files; a context click pops up
// the File menu.
#include <QMenu>

#include <algorithm>

#include "app/MainWindow.h"
#include "disc/FileBytes.h"
#include "disc/HostNames.h"
#include "disc/Import.h"
#include "disc/InfFile.h"
#include "disc/Module1.h"
#include "platform/Dialogs.h"
#include "platform/SafeWrite.h"
#include "platform/SessionFolder.h"

void frmMain::lvwDB_Open(CatalogueList* list) {
    list->AcceptFileDrops();
    list->onDragRows = [this](CatalogueList* from) { return lvwDB_DragRow(from); };
    connect(list, &CatalogueList::DropFiles, this, &frmMain::lvwDB_DropObject);
    connect(list, &CatalogueList::ContextClick, this, &frmMain::lvwDB_MouseDown);
}

void frmMain::lvwDB_DropObject(CatalogueList* list, const QList<Platform::FileRef>& files) {
    for (qsizetype i = 0; i < files.size(); ++i) {
        const std::optional<QString> refusal = Module2::ImportOrRefuse(list->Index(), files[i]);
        if (!refusal) continue;
        // A refusal ends the drop: say which file it was and that the rest stays out.
        const auto after = std::count_if(files.cbegin() + i + 1, files.cend(),
                                         [](const Platform::FileRef& f) { return !Module2::PassedOver(f); });
        const QString name = files[i].Name();
        Platform::MsgBox(*refusal + QLatin1String("\n\n") +
                         (after == 0   ? name + QStringLiteral(" was not imported.")
                          : after == 1 ? name + QStringLiteral(" and the file dropped after it were not imported.")
                                       : name + QStringLiteral(" and the %1 files dropped after it were not imported.")
                                                    .arg(after)));
        break;
    }
    // Refill once the drop has ended; drops in quick succession lead to one refill.
    tmrRefresh()->setSingleShot(true);
    tmrRefresh()->start();
}

QList<Platform::FileRef> frmMain::lvwDB_DragRow(CatalogueList*) {
    QList<Platform::FileRef> files;
    const Platform::FileRef folder = Platform::SessionFolder();
    if (folder.IsNone()) return files;
    const int drive = Module1::cur_drive;
    const CatalogueList* list = lvwDB(drive);
    QList<int> entries;
    QStringList names;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        if (!item->isSelected()) continue;
        entries.append(item->data(0, Qt::UserRole).toInt());
        names.append(item->text(0));
    }
    // Names that come out alike get "~2", "~3"..., as an export gives them.
    const QList<Platform::FileRef> hosts = Module2::HostFilesFor(folder, names);
    for (int i = 0; i < entries.size(); ++i) {
        const Platform::FileRef side = InfFile::SideFileOf(hosts[i]);
        // A file that cannot be written is left out of the drag.
        if (!Platform::WriteFileSafely(hosts[i], Module1::EntryBytes(drive, entries[i])) ||
            !Platform::WriteFileSafely(side, InfFile::SideFileText(InfFile::LineFor(drive, entries[i]))))
            continue;
        files << hosts[i] << side;
    }
    return files;
}

void frmMain::lvwDB_MouseDown(CatalogueList*, const QPoint& globalPos) {
    // A copy of the File menu whose items are the bar's own, so each runs its usual command.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(FileMenu()->menu()->actions());
    menu->popup(globalPos);
}
