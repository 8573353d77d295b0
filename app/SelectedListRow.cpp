/*
 * Reads back the catalogue row that the picture viewers show: row mSelectedItem of the list for
 * side cur_drive. It rebuilds name, side, start sector and length from the row's text cells, so it
 * always sees what the list currently displays.
 */
#include "app/SelectedListRow.h"

#include "app/MainWindow.h"
#include "disc/Module1.h"

namespace {
constexpr int kNameColumn = 0, kSizeColumn = 4, kSectorColumn = 5;
}  // namespace

std::optional<SelectedListRow> ReadSelectedListRow(const frmMain* main) {
    // Only sides 0 and 1 are accepted. Any other cur_drive returns none before lvwDB is asked for
    // a list.
    if (!main || Module1::mSelectedItem < 0 || Module1::cur_drive < 0 || Module1::cur_drive > 1) return std::nullopt;
    const QTreeWidgetItem* row = main->lvwDB(Module1::cur_drive)->topLevelItem(Module1::mSelectedItem);
    if (!row) return std::nullopt;
    bool lengthOk = false, sectorOk = false;
    // The size and sector cells are parsed as hexadecimal, so "1F00" gives 7936. If either cell
    // fails to parse, no row is returned rather than one with a zero value.
    const qint64 length = row->text(kSizeColumn).toLongLong(&lengthOk, 16);
    const int sector = row->text(kSectorColumn).toInt(&sectorOk, 16);
    if (!lengthOk || !sectorOk) return std::nullopt;
    return SelectedListRow{row->text(kNameColumn), Module1::cur_drive, sector, length};
}
