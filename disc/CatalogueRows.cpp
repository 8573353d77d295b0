/*
 * Builds the rows the catalogue lists show. ListedEntries finds where the catalogue stops,
 * CatalogueRows reads each entry through the Module2 and Module3 field texts, and ListedRows sorts
 * a copy.
 */
#include "disc/CatalogueRows.h"

#include <algorithm>

#include "disc/Fields.h"
#include "disc/Geometry.h"
#include "disc/ImageBytes.h"

namespace Module3 {

QList<CatalogueRow> CatalogueRows(int drive) {
    QList<CatalogueRow> rows;
    const int n = ListedEntries(drive);
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int name = Module7::GetDirOffset(drive, i), info = Module7::InfoRecordOf(name);
        rows.append({i, Module2::GetListName(drive, i), GetFileAttr(name), GetLoad(info), GetExec(info),
                     GetSize(info), GetSector(info)});
    }
    return rows;
}

int ListedEntries(int drive) {
    const int n = Module7::GetNumberOfDirEntries(drive);
    for (int i = 0; i < n; ++i)
        if ((ImageBytes::At(Module7::GetDirOffset(drive, i)) & 127) == 0) return i;  // a NUL name ends the catalogue
    return n;
}

bool ListsBefore(const CatalogueRow& a, const CatalogueRow& b) {
    return a.fileName.compare(b.fileName, Qt::CaseSensitive) < 0;
}

QList<CatalogueRow> ListedRows(int drive) {
    QList<CatalogueRow> rows = CatalogueRows(drive);
    // A stable sort keeps equal names in catalogue order, so the row positions match the lists.
    std::stable_sort(rows.begin(), rows.end(), ListsBefore);
    return rows;
}

}  // namespace Module3
