// A whole Teletext page drawn in both flash phases, as every viewer does
// twice a second, beside Qt's own conversion of a picture the same size from
// 8-bit indexed to 32-bit colour.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QRandomGenerator>

#include "IndexedTo32Bit.h"
#include "pictures/TeletextGlyphs.h"
#include "pictures/TeletextPage.h"

namespace {

using namespace Teletext;

GlyphTable Glyphs() {
    QFile file(QStringLiteral(FENNICK_TELETEXT_FONT));
    return BuildGlyphTable(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

// A busy page: on every row a colour, a new background, text, mosaics, a
// flashing stretch and a double-height pair, so runs change colour often.
QByteArray BusyPage() {
    QByteArray page(kPageBytes, ' ');
    QRandomGenerator random(1000);
    for (int r = 0; r < kRows; ++r) {
        QByteArray row;
        row += char(0x81 + r % 7);
        row += char(0x9D);
        row += char(0x80 + (r + 3) % 7 + 1);
        if (r % 4 < 2) row += char(0x8D);
        for (int i = 0; i < 8; ++i) row += char(0x41 + random.bounded(26));
        row += char(0x88);
        for (int i = 0; i < 8; ++i) row += char(0x41 + random.bounded(26));
        row += char(0x89);
        row += char(0x96);
        row += char(0x9A);
        while (row.size() < kColumns) row += char(0x20 + random.bounded(0x20) + (random.bounded(2) ? 0x40 : 0));
        page.replace(r * kColumns, kColumns, row.left(kColumns));
    }
    return page;
}

void TeletextPageBothPhases(benchmark::State& state) {
    const GlyphTable glyphs = Glyphs();
    const QByteArray page = BusyPage();
    QImage picture = NewPagePicture();
    for (auto _ : state) {
        ShowMode7(page, glyphs, false, picture);
        ShowMode7(page, glyphs, true, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(TeletextPageBothPhases)->Unit(benchmark::kMicrosecond);

void QtIndexedTo32Bit(benchmark::State& state) {
    QtIndexedTo32BitOf(state, QSize(kPictureWidth, kPictureHeight), 8);
}
BENCHMARK(QtIndexedTo32Bit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
