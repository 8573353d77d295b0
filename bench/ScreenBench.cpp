// Rendering a 20 KB screen in each mode, beside Qt's own table lookup of a
// picture the same size: an 8-bit indexed 640 x 512 picture made 32-bit.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QRandomGenerator>

#include "IndexedTo32Bit.h"
#include "pictures/ScreenModes.h"
#include "pictures/ScreenRenderer.h"

namespace {

QByteArray Screen() {
    QByteArray bytes(20480, 0);
    QRandomGenerator random(20480);
    for (char& c : bytes) c = char(random.bounded(256));
    return bytes;
}

void RenderMode(benchmark::State& state) {
    const int mode = int(state.range(0));
    const QByteArray bytes = Screen();
    const Pictures::LogicalColours cols = Pictures::ScreenPalettes::Defaults().ForDraw(mode, false);
    QImage picture = Pictures::BlankPicture();
    for (auto _ : state) {
        Pictures::DrawScreen(picture, bytes, mode, cols);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(RenderMode)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

// The pure form, which makes a new picture every time (the viewer draws into its own).
void RenderScreenPure(benchmark::State& state) {
    const QByteArray bytes = Screen();
    const Pictures::ScreenPalettes palettes = Pictures::ScreenPalettes::Defaults();
    for (auto _ : state) benchmark::DoNotOptimize(Pictures::RenderScreen(bytes, 2, palettes, false).constBits());
}
BENCHMARK(RenderScreenPure)->Unit(benchmark::kMicrosecond);

void QtIndexedTo32Bit(benchmark::State& state) {
    QtIndexedTo32BitOf(state, QSize(Pictures::kPictureWidth, Pictures::kPictureHeight), 16);
}
BENCHMARK(QtIndexedTo32Bit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
