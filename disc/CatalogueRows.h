#pragma once

#include <QList>
#include <QString>

// A side's catalogue as the lists and listings show it.
namespace Module3 {

struct CatalogueRow {
    int index;         // catalogue index of the entry
    QString fileName;  // "D.NAME": name cut at its first CR, blanks trimmed
    QString attr, load, exec, size, sector;
};

// The entries of the side in catalogue order, up to (not including) the first
// whose name begins with a NUL character.
QList<CatalogueRow> CatalogueRows(int drive);

// How many entries those are.
int ListedEntries(int drive);

}  // namespace Module3
