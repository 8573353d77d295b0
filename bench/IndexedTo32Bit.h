#pragma once

#include <benchmark/benchmark.h>

#include <QImage>
#include <QList>
#include <QRandomGenerator>
#include <QSize>

// The yardstick of the picture benchmarks: Qt's own table lookup that makes
// an 8-bit indexed picture of `size` (random pixels of `colours` colours)
// into a 32-bit one.
inline void QtIndexedTo32BitOf(benchmark::State& state, QSize size, int colours) {
    QImage indexed(size, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int k = 0; k < colours; ++k) table.append(qRgb(16 * k, 255 - 16 * k, 7 * k));
    indexed.setColorTable(table);
    QRandomGenerator random(size.width());
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x) indexed.scanLine(y)[x] = uchar(random.bounded(colours));
    for (auto _ : state) benchmark::DoNotOptimize(indexed.convertToFormat(QImage::Format_RGB32).constBits());
}
