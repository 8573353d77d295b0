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

// The order the catalogue lists show: ascending by file name, compared code by
// code with letter case counting ("$.B" before "$.a"); rows of equal names
// keep their catalogue order.
bool ListsBefore(const CatalogueRow& a, const CatalogueRow& b);

// CatalogueRows(drive) in that order: the rows as list `drive` shows them, so
// row k of the list is element k.
QList<CatalogueRow> ListedRows(int drive);

}  // namespace Module3
