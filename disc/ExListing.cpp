#include "disc/ExListing.h"

#include <utility>

#include "disc/CatalogueRows.h"
#include "disc/Fields.h"
#include "disc/ImageBytes.h"

namespace ExListing {
namespace {

const char* const kBootOptions[4] = {"Off ", "Load", "Run ", "Exec"};

// The order *EX lists its lines in: each place in turn takes the least of the
// places after it, compared upper-cased. Lines equal but for case are never
// exchanged with each other, so their order depends on where they started;
// a stable sort would not give the same order.
void ExchangeSort(QStringList& lines) {
    QStringList keys;
    for (const QString& line : lines) keys.append(line.toUpper());
    for (qsizetype k = 0; k + 1 < lines.size(); ++k)
        for (qsizetype l = k + 1; l < lines.size(); ++l)
            if (keys[l] < keys[k]) {
                std::swap(keys[k], keys[l]);
                std::swap(lines[k], lines[l]);
            }
}

}  // namespace

QStringList HeaderLines(int drive, int base) {
    const int sequence = ImageBytes::At(base + 260);  // two BCD digits, not checked
    const int cycle = ((sequence >> 4) * 10 + (sequence & 15)) % 100;
    const int option = (ImageBytes::At(base + 262) >> 4) & 3;
    const QString d = QString::number(drive);
    return {Module2::GetTitle(drive) + QStringLiteral(" (%1) FM").arg(cycle),
            QStringLiteral("Drive ") + d + QString(13, QLatin1Char(' ')) +
                QStringLiteral("Option %1 (%2)").arg(option).arg(QLatin1String(kBootOptions[option])),
            (QStringLiteral("Dir. :") + d + QStringLiteral(".$")).leftJustified(19) + QStringLiteral(" Lib. :") + d +
                QStringLiteral(".$")};
}

QStringList FileLines(int drive) {
    QStringList lines;
    const QString gap = QStringLiteral("  ");
    for (const Module3::CatalogueRow& r : Module3::CatalogueRows(drive))
        lines.append(r.fileName.leftJustified(9) + gap + r.attr + gap + r.load + gap + r.exec + gap + r.size + gap +
                     r.sector);
    ExchangeSort(lines);
    return lines;
}

QString CrToCrLf(const QString& text) {
    QString out = text;
    return out.replace(QLatin1Char('\r'), QStringLiteral("\r\n"));
}

}  // namespace ExListing
