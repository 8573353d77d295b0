#include "disc/ExListing.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "disc/CatalogueRows.h"
#include "disc/Fields.h"
#include "disc/Geometry.h"

namespace ExListing {
namespace {

const char* const kBootOptions[4] = {"Off ", "Load", "Run ", "Exec"};

// The order *EX lists its lines in: each place in turn takes the least of the
// places after it, compared upper-cased. Lines equal but for case are never
// exchanged with each other, so their order depends on where they started;
// a stable sort would not give the same order.
void ExchangeSort(QStringList& lines, QStringList& keys) {
    for (qsizetype k = 0; k + 1 < lines.size(); ++k)
        for (qsizetype l = k + 1; l < lines.size(); ++l)
            if (keys[l] < keys[k]) {
                std::swap(keys[k], keys[l]);
                std::swap(lines[k], lines[l]);
            }
}

// The same order, found faster when no two keys are equal: then it is the one
// sorted order there is.
void SortLines(QStringList& lines) {
    QStringList keys;
    keys.reserve(lines.size());
    for (const QString& line : lines) keys.append(line.toUpper());
    std::vector<qsizetype> order(std::size_t(lines.size()));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
    for (std::size_t i = 1; i < order.size(); ++i)
        if (keys[order[i - 1]] == keys[order[i]]) return ExchangeSort(lines, keys);
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const qsizetype i : order) sorted.append(lines[i]);
    lines.swap(sorted);
}

}  // namespace

QStringList HeaderLines(int drive) {
    const int cycle = Module7::SequenceNumber(drive);
    const int option = Module7::BootOption(drive);
    const QString d = QString::number(drive);
    return {Module2::GetTitle(drive) + QLatin1String(" (") + QString::number(cycle) + QLatin1String(") FM"),
            QLatin1String("Drive ") + d + QString(13, QLatin1Char(' ')) + QLatin1String("Option ") +
                QString::number(option) + QLatin1String(" (") + QLatin1String(kBootOptions[option]) + QLatin1Char(')'),
            (QLatin1String("Dir. :") + d + QLatin1String(".$")).leftJustified(19) + QLatin1String(" Lib. :") + d +
                QLatin1String(".$")};
}

QStringList FileLines(int drive) {
    QStringList lines;
    const int n = Module3::ListedEntries(drive);
    lines.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int name = Module7::GetDirOffset(drive, i), info = Module7::InfoRecordOf(name);
        QString line = Module2::GetListName(drive, i);
        line.reserve(41);
        line.resize(9, QLatin1Char(' '));  // names are never longer
        const QLatin1String gap("  ");
        line.append(gap).append(Module3::GetFileAttr(name)).append(gap).append(Module3::GetLoad(info)).append(gap);
        line.append(Module3::GetExec(info)).append(gap).append(Module3::GetSize(info)).append(gap);
        line.append(Module3::GetSector(info));
        lines.append(line);
    }
    SortLines(lines);
    return lines;
}

QString CrToCrLf(const QString& text) {
    QString out = text;
    return out.replace(QLatin1Char('\r'), QStringLiteral("\r\n"));
}

}  // namespace ExListing
