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

// Lines compared as their upper-cased texts are. Lines hold ASCII only,
// where upper-casing changes nothing but a-z.
int CompareUpper(const QString& a, const QString& b) {
    const auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = upper(a[i].unicode()), y = upper(b[i].unicode());
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The exchange order of rows 0..n-1 under compare(i, j) (below, equal or
// above 0): each place in turn takes the least of the places after it. Rows
// comparing equal are never exchanged with each other, so their order depends
// on where they started; a stable sort would not give the same order. When no
// two rows compare equal it is the one sorted order there is, found faster.
template <typename Compare>
std::vector<qsizetype> ExchangeOrder(qsizetype n, Compare compare) {
    std::vector<qsizetype> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return compare(a, b) < 0; });
    for (std::size_t i = 1; i < order.size(); ++i)
        if (compare(order[i - 1], order[i]) == 0) {
            std::iota(order.begin(), order.end(), 0);
            for (std::size_t k = 0; k + 1 < order.size(); ++k)
                for (std::size_t l = k + 1; l < order.size(); ++l)
                    if (compare(order[l], order[k]) < 0) std::swap(order[k], order[l]);
            break;
        }
    return order;
}

// Lines in the exchange order of their upper-cased texts, without making those texts.
void SortLines(QStringList& lines) {
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const qsizetype i :
         ExchangeOrder(lines.size(), [&lines](qsizetype a, qsizetype b) { return CompareUpper(lines[a], lines[b]); }))
        sorted.append(lines[i]);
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

int ReadEntries(int drive) {
    const int n = Module3::ListedEntries(drive);  // up to a name beginning with NUL
    for (int i = 0; i < n; ++i)
        if ((ImageBytes::At(Module7::GetDirOffset(drive, i)) & 127) == 13) return i;  // cut at its CR, it is empty
    return n;
}

QStringList FileLines(int drive) {
    QStringList lines;
    const int read = ReadEntries(drive);
    lines.reserve(Module7::GetNumberOfDirEntries(drive));
    for (int i = 0; i < read; ++i) {
        // "NAME     " (never longer), then the fields two blanks apart, built in place.
        const int name = Module7::GetDirOffset(drive, i), info = Module7::InfoRecordOf(name);
        QString line(41, QLatin1Char(' '));
        QChar* out = line.data();
        Module2::PutListName(drive, i, out);
        out[11] = Module3::GetFileAttr(name).at(0);
        Module3::PutLoad(info, out + 14);
        Module3::PutExec(info, out + 22);
        Module3::PutSize(info, out + 30);
        Module3::PutSector(info, out + 38);
        lines.append(std::move(line));
    }
    // Where rows of equal keys end depends on every row the exchange passes,
    // the empty ones too. Those all come first, and go.
    const qsizetype unread = Module7::GetNumberOfDirEntries(drive) - read;
    lines.resize(read + unread);
    SortLines(lines);
    lines.remove(0, unread);
    return lines;
}

std::vector<qsizetype> SortOrder(const QStringList& keys) {
    return ExchangeOrder(keys.size(), [&keys](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]); });
}

QString CrToCrLf(const QString& text) {
    QString out = text;
    return out.replace(QLatin1Char('\r'), QStringLiteral("\r\n"));
}

}  // namespace ExListing
