#include "viewer/DiscListings.h"

#include <QStringList>

#include "disc/CatalogueRows.h"
#include "disc/ExListing.h"
#include "disc/Fields.h"
#include "disc/Geometry.h"
#include "disc/Hex.h"
#include "disc/Module1.h"

namespace Viewer {
namespace {

const QLatin1Char kCr('\r');

// A catalogue the listings count more entries of than they read (a name
// beginning with NUL or CR ends the reading) leaves that many empty places.
int UnreadEntries(int drive) {
    return Module7::GetNumberOfDirEntries(drive) - ::ExListing::ReadEntries(drive);
}

// A *CAT cell: the "$" files show without their directory, so their names
// begin with a blank and sort before the other directories.
struct CatRow {
    QString name;  // empty for an unread entry
    QString attr;
};

QList<CatRow> CatRows(int drive) {
    QList<CatRow> rows;
    // The catalogue lists go on past a name beginning with CR; the listings stop there.
    for (const Module3::CatalogueRow& r : Module3::CatalogueRows(drive).first(::ExListing::ReadEntries(drive))) {
        const bool root = r.fileName.startsWith(QLatin1Char('$'));
        rows.append({root ? QLatin1String("  ") + r.fileName.mid(2) : r.fileName, r.attr});
    }
    rows.resize(rows.size() + UnreadEntries(drive));  // where the catalogue holds them: after the read ones
    QStringList keys;
    for (const CatRow& row : rows) keys.append(row.name.toUpper());
    QList<CatRow> sorted;
    for (const qsizetype i : ::ExListing::SortOrder(keys)) sorted.append(rows[i]);
    return sorted;
}

QString CatCell(const CatRow& row) {
    return QLatin1String("  ") + row.name.leftJustified(9, QLatin1Char(' '), true) + QLatin1String("  ") + row.attr +
           QString(6, QLatin1Char(' '));
}

}  // namespace

QString CatListing(int drive) {
    const QStringList header = ::ExListing::HeaderLines(drive);
    QString text = header.join(kCr) + kCr + kCr;
    QString previousFirst;
    int cells = 0;
    bool lineEnded = false;
    for (const CatRow& row : CatRows(drive)) {
        const QString first = row.name.left(1);
        if (previousFirst == QLatin1String(" ") && first != QLatin1String(" ")) {
            if (!lineEnded) text += kCr;
            text += kCr;
            cells = 0;
        }
        previousFirst = first;
        text += CatCell(row);
        lineEnded = ++cells % 2 == 0;
        if (lineEnded) text += kCr;
    }
    if (!lineEnded) text += kCr;
    return text + kCr;
}

QString ExListing(int drive) {
    QString text(UnreadEntries(drive), kCr);
    for (const QString& line : ::ExListing::FileLines(drive)) text += line + kCr;
    return text;
}

QString FreeSpaceMap(int drive) {
    const int side = drive & 1;
    QString text = QStringLiteral("Address : Length\r");
    for (int k = 0; k < Module1::FreeSpaceNum[side]; ++k)
        text += Hex::Digits(unsigned(Module1::FreeSpaceMap[side][k]), 6) + QLatin1String("  : ") +
                Hex::Digits(unsigned(Module1::FreeSpaceLen[side][k]), 6) + kCr;
    return text;
}

}  // namespace Viewer
