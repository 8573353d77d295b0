// Disc image model timings against a baseline that only copies an image file's
// bytes into a buffer: run with --benchmark_filter to compare in one run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

#include "disc/Compact.h"
#include "disc/Fields.h"
#include "disc/FreeSpace.h"
#include "disc/Geometry.h"
#include "disc/ImageFiles.h"
#include "disc/Import.h"
#include "disc/Module1.h"

namespace {

// An 80-track double-sided Watford image with 40 files a side, written once.
struct Fixture {
    // The temporary folder, and the image inside it, is removed when the fixture is destroyed.
    QTemporaryDir dir;
    Platform::FileRef image{dir.filePath("bench.dsd")};

    // Both sides are built in DiscImg first and then written as one .dsd file. Module1::Init comes
    // first so that DiscImg exists.
    Fixture() {
        Module1::Init();
        for (int d = 0; d < 2; ++d) {
            Module3::NewDisc(d, 80, true);
            auto* side = Module1::DiscImg.data() + d * Module1::kSideSize;
            for (int i = 0; i < 40; ++i) {
                // Files 0 to 30 go in the first catalogue, starting at offset 8. Files 31 to 39 go
                // in the second, starting at 520, at 8 bytes each. File 33 takes slot 2, at offset
                // 536.
                const bool second = i >= 31;
                const int slot = second ? i - 31 : i;
                const int name = (second ? 520 : 8) + 8 * slot;
                // Bytes 4 and 5 of "FILE   " are then overwritten. For example, file 27 gets 'B'
                // and '1', with byte 7 set to '$'.
                std::memcpy(side + name, "FILE   ", 7);
                side[name + 4] = std::uint8_t('A' + i % 26);
                side[name + 5] = std::uint8_t('0' + i / 26);
                side[name + 7] = '$';
                // Starts run from 780 down to 39 (file 39) in steps of 19. Each 16-sector file
                // therefore has 3 free sectors beside it.
                const int sector = 780 - i * 19;
                side[name + 256 + 4] = 0x00;
                side[name + 256 + 5] = 0x10;  // 4 KB
                side[name + 256 + 6] = std::uint8_t(sector >> 8);
                side[name + 256 + 7] = std::uint8_t(sector);
            }
            // The count bytes hold 8 per entry: 248 and 72, for 40 files in all.
            side[261] = 31 * 8;
            side[773] = 9 * 8;
        }
        Module2::SaveDisc_DSD(image);
    }
};

// Built on first call and shared by every benchmark in this run.
Fixture& Shared() {
    static Fixture f;
    return f;
}

void BM_CopyFileBaseline(benchmark::State& state) {
    std::vector<std::uint8_t> buffer(Module1::kImageSize);
    for (auto _ : state) {
        QFile file(Shared().image.Path());
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        std::memcpy(buffer.data(), bytes.constData(), std::size_t(bytes.size()));
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_CopyFileBaseline);

void BM_LoadDsd(benchmark::State& state) {
    for (auto _ : state) Module2::LoadDisc_DSD(Shared().image);
}
BENCHMARK(BM_LoadDsd);

// Loaded once, outside the timed loop. Only the per-entry field formatting is timed. The summed
// length keeps those calls from being optimised away.
void BM_CatalogueRowsBothSides(benchmark::State& state) {
    Module2::LoadDisc_DSD(Shared().image);
    for (auto _ : state) {
        int chars = 0;
        for (int d = 0; d < 2; ++d) {
            for (int i = 0; i < Module7::GetNumberOfDirEntries(d); ++i) {
                const int name = Module7::GetDirOffset(d, i), info = name + 256;
                chars += (Module2::GetName(d, i) + Module3::GetFileAttr(name) + Module3::GetLoad(info) +
                          Module3::GetExec(info) + Module3::GetSize(info) + Module3::GetSector(info))
                             .size();
            }
        }
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_CatalogueRowsBothSides);

void BM_FreeSpaceMapBothSides(benchmark::State& state) {
    Module2::LoadDisc_DSD(Shared().image);
    for (auto _ : state) {
        Module3::GetFreeSpaceMap(0);
        Module3::GetFreeSpaceMap(1);
    }
}
BENCHMARK(BM_FreeSpaceMapBothSides);

// Each iteration overwrites the same out.dsd in the fixture's folder.
void BM_SaveDsd(benchmark::State& state) {
    Module2::LoadDisc_DSD(Shared().image);
    const Platform::FileRef out(Shared().dir.filePath("out.dsd"));
    for (auto _ : state) Module2::SaveDisc_DSD(out);
}
BENCHMARK(BM_SaveDsd);

// 31 host files of 257 bytes to 5 KB, every other one with a .INF side file.
struct HostFiles {
    QTemporaryDir dir;
    std::vector<Platform::FileRef> files;

    HostFiles() {
        for (int i = 0; i < 31; ++i) {
            const QString name = QStringLiteral("HOST%1").arg(i);
            QFile data(dir.filePath(name));
            data.open(QIODevice::WriteOnly);
            // Sizes are 256 * (1 + i % 20) + 1 bytes. File 0 is 257 bytes and file 19 is 5121;
            // file 20 is back to 257.
            data.write(QByteArray(256 * (1 + i % 20) + 1, char('A' + i % 26)));
            if (i % 2) {
                QFile inf(dir.filePath(name + ".INF"));
                inf.open(QIODevice::WriteOnly);
                // Only odd-numbered files get a side file, with the name zero-padded: file 7
                // becomes "$.FILE07".
                inf.write(QStringLiteral("$.FILE%1   001900 008023 000100 L \n").arg(i, 2, 10, QChar('0')).toLatin1());
            }
            files.emplace_back(dir.filePath(name));
        }
    }
};

void BM_Import31FilesIntoBlankSide(benchmark::State& state) {
    static HostFiles host;
    Module1::Init();
    for (auto _ : state) {
        // Each iteration gets a fresh blank side outside the timing, so every import lands on an
        // empty catalogue.
        state.PauseTiming();
        Module3::NewDisc(0, 80, false);
        state.ResumeTiming();
        for (const Platform::FileRef& f : host.files) Module2::ImportFile(0, f);
    }
    // The check runs after the loop, on the last iteration's side only.
    if (Module7::GetNumberOfDirEntries(0) != 31) state.SkipWithError("not every file was imported");
    state.SetItemsProcessed(state.iterations() * 31);
}
BENCHMARK(BM_Import31FilesIntoBlankSide)->Unit(benchmark::kMicrosecond);

// A Watford side of 25 + 12 files of 1 to 12 sectors, a free sector below each.
std::vector<std::uint8_t> FragmentedWatfordSide() {
    Module1::Init();
    Module3::NewDisc(0, 80, true);
    auto* side = Module1::DiscImg.data();
    // Each file starts sectors + 1 below the previous start. File 0 sits at 788 with 789 left
    // free, and file 1 at 785 to 786 with 787 free.
    int sector = 790;
    for (int i = 0; i < 37; ++i) {
        // The first 12 files, which are the highest on the side, fill the second catalogue. The
        // other 25 fill the first.
        const bool second = i < 12;  // the second catalogue holds the highest files
        const int slot = second ? i : i - 12;
        const int name = (second ? 520 : 8) + 8 * slot;
        const int sectors = 1 + i % 12;
        sector -= sectors + 1;
        std::memcpy(side + name, "FRAG   ", 7);
        side[name + 4] = std::uint8_t('A' + i % 26);
        side[name + 5] = std::uint8_t('0' + i / 26);
        side[name + 7] = '$';
        // Each file ends 10 bytes short of its last sector: 3 sectors hold 758 bytes.
        const int length = sectors * 256 - 10;
        side[name + 256 + 4] = std::uint8_t(length);
        side[name + 256 + 5] = std::uint8_t(length >> 8);
        side[name + 256 + 6] = std::uint8_t(sector >> 8);
        side[name + 256 + 7] = std::uint8_t(sector);
        std::memset(side + sector * 256, i, std::size_t(length));
    }
    side[261] = 25 * 8;
    side[773] = 12 * 8;
    // A copy of side 0 is returned, so every iteration can restore the same fragmented layout.
    return {side, side + Module1::kSideSize};
}

void BM_CompactFragmentedWatfordSide(benchmark::State& state) {
    const std::vector<std::uint8_t> fragmented = FragmentedWatfordSide();
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(fragmented.begin(), fragmented.end(), Module1::DiscImg.begin());
        state.ResumeTiming();
        Module6::Compact(0);
    }
    // After compaction there should be exactly one free run and all 37 entries should remain.
    if (Module1::FreeSpaceNum[0] != 1 || Module7::GetNumberOfDirEntries(0) != 37)
        state.SkipWithError("the side was not compacted");
}
BENCHMARK(BM_CompactFragmentedWatfordSide)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // A core application is enough here, since nothing in this benchmark opens a window.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
