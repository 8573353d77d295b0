#include "disc/ExListing.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "disc/CatalogueRows.h"
#include "disc/Fields.h"
#include "disc/Geometry.h"
#include "disc/ImageBytes.h"

namespace ExListing {
namespace {

const char* const kBootOptions[4] = {"Off ", "Load", "Run ", "Exec"};

// Each place in turn takes the least of the places after it. Keys equal to
// each other are never exchanged, so their order depends on where they
// started; a stable sort would not give the same order.
void ExchangeSort(const QStringList& keys, std::vector<qsizetype>& order) {
    for (std::size_t k = 0; k + 1 < order.size(); ++k)
        for (std::size_t l = k + 1; l < order.size(); ++l)
            if (keys[order[l]] < keys[order[k]]) std::swap(order[k], order[l]);
}

void SortLines(QStringList& lines) {
    QStringList keys;
    keys.reserve(lines.size());
    for (const QString& line : lines) keys.append(line.toUpper());
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const qsizetype i : SortOrder(keys)) sorted.append(lines[i]);
    lines.swap(sorted);
}

}  // namespace

QStringList HeaderLines(int drive, int base) {
    const int sequence = ImageBytes::At(base + 260);  // two BCD digits, not checked
    const int cycle = ((sequence >> 4) * 10 + (sequence & 15)) % 100;
    const int option = (ImageBytes::At(base + 262) >> 4) & 3;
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
        const int name = Module7::GetDirOffset(drive, i), info = name + 256;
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

std::vector<qsizetype> SortOrder(const QStringList& keys) {
    std::vector<qsizetype> order(std::size_t(keys.size()));
    std::iota(order.begin(), order.end(), 0);
    // When no two keys are equal the exchange order is the one sorted order
    // there is, found faster.
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
    for (std::size_t i = 1; i < order.size(); ++i)
        if (keys[order[i - 1]] == keys[order[i]]) {
            std::iota(order.begin(), order.end(), 0);
            ExchangeSort(keys, order);
            break;
        }
    return order;
}

QString CrToCrLf(const QString& text) {
    QString out = text;
    return out.replace(QLatin1Char('\r'), QStringLiteral("\r\n"));
}

}  // namespace ExListing
