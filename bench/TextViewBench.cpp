// The hex text of a 200 KB file and the *CAT of a 62-file Watford side, as
// formatted text alone and filling a text view window, beside xxd on the same
// 200 KB in the same run:
//   ./build/bench/text_view_bench --benchmark_repetitions=10
// On a busy machine compare the "_min" rows: other work only ever adds time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

#include "disc/Module1.h"
#include "platform/AppPaths.h"
#include "prefs/XMLPreferences.h"
#include "support/DiscFixture.h"
#include "viewer/DiscListings.h"
#include "viewer/HexRows.h"
#include "viewer/ViewKind.h"
#include "viewer/frmView.h"

namespace {

constexpr int kFileSize = 200 * 1024;

QByteArray FileBytes() {
    QByteArray bytes(kFileSize, Qt::Uninitialized);
    for (int i = 0; i < kFileSize; ++i) bytes[i] = char((i * 37) ^ (i >> 8));
    return bytes;
}

// A Watford side holding 62 files, in side 0 of the image buffer.
void MakeWatfordSide() {
    Fixture::ResetImage();
    std::vector<Fixture::Entry> entries;
    for (int i = 0; i < 62; ++i)
        entries.push_back({QStringLiteral("F%1").arg((i * 17) % 62, 2, 10, QChar('0')), i % 3 ? '$' : char('A' + i % 5),
                           i % 4 == 0, 0x1900, 0x8023, 256, 4 + 2 * i});
    Fixture::MakeSide(0, 80, true, entries);
}

double Least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void BM_HexText200K(benchmark::State& state) {
    const QByteArray file = FileBytes();
    for (auto _ : state) {
        QString text;
        text.reserve(kFileSize / 16 * 75);
        for (qsizetype at = 0; at < file.size(); at += Viewer::kHexRowBytes) text += Viewer::HexRow(file, at);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_HexText200K)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least);

// xxd started on the same bytes, its output thrown away.
void BM_Xxd200K(benchmark::State& state) {
    const QString xxd = QStandardPaths::findExecutable(QStringLiteral("xxd"));
    if (xxd.isEmpty()) return state.SkipWithError("xxd is not installed");
    QTemporaryDir dir;
    QFile out(dir.filePath("file.bin"));
    if (!out.open(QIODevice::WriteOnly) || out.write(FileBytes()) != kFileSize) return state.SkipWithError("no file");
    out.close();
    for (auto _ : state) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(xxd, {out.fileName()});
        if (!process.waitForFinished() || process.exitCode() != 0) return state.SkipWithError("xxd failed");
    }
}
BENCHMARK(BM_Xxd200K)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least);

void BM_CatText62(benchmark::State& state) {
    MakeWatfordSide();
    for (auto _ : state) benchmark::DoNotOptimize(Viewer::CatListing(0));
}
BENCHMARK(BM_CatText62)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Least);

// A new window of that kind shown and filled; closing it is not timed.
void FillWindows(benchmark::State& state, int kind) {
    Viewer::ViewedFile file;
    file.name = QStringLiteral("$.DATA");
    file.bytes = FileBytes();
    for (auto _ : state) {
        auto* view = new frmView;
        view->Tag = kind;
        view->File = file;
        view->show();
        view->Show_File();
        state.PauseTiming();
        if (view->Text().isEmpty()) state.SkipWithError("nothing shown");
        view->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_HexWindow200K(benchmark::State& state) { FillWindows(state, Viewer::kHex); }
BENCHMARK(BM_HexWindow200K)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least);

void BM_CatWindow62(benchmark::State& state) {
    MakeWatfordSide();
    FillWindows(state, Viewer::kCat);
}
BENCHMARK(BM_CatWindow62)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir preferences;
    Platform::SetPreferencesFolderForTests(Platform::FileRef(preferences.path()));
    QApplication app(argc, argv);
    XMLPreferences::InitPrefFile(QStringLiteral("Fennick.pref"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
