#pragma once

#include <QString>

#include <optional>

class frmMain;

// The catalogue row the user works on, as the picture viewers read it on
// every redraw: row mSelectedItem of the list of side cur_drive.
struct SelectedListRow {
    QString name;     // the "FileName" cell
    int side = 0;
    int startSector = 0;  // the "Sector" cell
    qint64 length = 0;    // the "Size" cell
};

// That row read from its cells; none when main is null, nothing is selected,
// the row is not in the list, or its cells are not numbers.
std::optional<SelectedListRow> ReadSelectedListRow(const frmMain* main);
