// The "*EX Drive" audit of a generated tree of images, against a baseline that
// only reads every file's bytes: run both in one go to compare,
//   ./build/bench/audit_bench --benchmark_filter=/2000 --benchmark_repetitions=10
// On a busy machine compare the "_min" rows: other work only ever adds time.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "app/Accessors.h"
#include "app/App.h"
#include "app/MainWindow.h"
#include "disc/ImageFiles.h"
#include "disc/Module1.h"
#include "platform/AppPaths.h"
#include "support/FakeDialogs.h"

namespace {

using Module1::DiscImg;

// One side of image i: 8 to 30 files (8 to 57 on a Watford catalogue) of one
// to eight sectors, spread over the first 500 sectors.
void FillSide(int drive, int i, bool watford) {
    std::uint8_t* side = DiscImg.data() + drive * Module1::kSideSize;
    const int files = watford ? 8 + i % 50 : 8 + i % 23;
    const int root = watford ? 4 : 2;
    for (int f = 0; f < files; ++f) {
        const bool second = f >= 31;
        const int name = (second ? 520 : 8) + 8 * (second ? f - 31 : f);
        const QByteArray text =
            QStringLiteral("G%1%2").arg(i % 1000, 3, 10, QChar('0')).arg(f, 2, 10, QChar('0')).toLatin1();
        std::memcpy(side + name, text.constData(), 6);
        side[name + 6] = ' ';
        side[name + 7] = std::uint8_t(f % 3 ? '$' : 'A' + f % 26) | (f % 5 ? 0 : 0x80);
        const int length = 256 * (1 + f % 8) - f, sector = root + f * 9;
        std::uint8_t* info = side + name + 256;
        info[0] = 0x00; info[1] = 0x19; info[2] = 0x23; info[3] = 0x80;
        info[4] = std::uint8_t(length); info[5] = std::uint8_t(length >> 8);
        info[6] = std::uint8_t((f % 4 ? 0 : 0xCC) | sector >> 8);
        info[7] = std::uint8_t(sector);
        std::memset(side + sector * 256, f, std::size_t(length));
    }
    side[261] = std::uint8_t(8 * std::min(files, 31));
    if (watford) side[773] = std::uint8_t(8 * std::max(files - 31, 0));
}

// n images, .ssd and .dsd, Acorn and Watford, names in upper and lower case,
// one to three folders deep, and a listing file beside the tree.
struct Tree {
    QTemporaryDir dir;
    Platform::FileRef root{dir.filePath("tree")}, listing{dir.filePath("exall.txt")};

    explicit Tree(int n) {
        if (DiscImg.empty()) Module1::Init();
        for (int i = 0; i < n; ++i) {
            const bool dsd = i % 2, watford = i % 4 >= 2;
            QString folder = QStringLiteral("tree/d%1").arg(i % 8);
            if (i % 3 > 0) folder += QStringLiteral("/e%1").arg(i % 5);
            if (i % 3 > 1) folder += QStringLiteral("/f%1").arg(i % 4);
            QDir().mkpath(dir.filePath(folder));
            const QString ext = dsd ? QStringLiteral(".dsd") : QStringLiteral(".ssd");
            const QString name = QStringLiteral("/img%1").arg(i) + (i % 3 ? ext : ext.toUpper());
            const Platform::FileRef f(dir.filePath(folder + name));
            Module3::NewImage(dsd, 80, watford);
            FillSide(0, i, watford);
            if (dsd) FillSide(1, i + 1, watford);
            if (!(dsd ? Module2::SaveDisc_DSD(f) : Module2::SaveDisc_SSD(f))) qFatal("cannot write the tree");
        }
    }
};

double Least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

Tree& TreeOf(int n) {
    static std::map<int, std::unique_ptr<Tree>> trees;
    auto& t = trees[n];
    if (!t) t = std::make_unique<Tree>(n);
    return *t;
}

void BM_ReadEveryFileBaseline(benchmark::State& state) {
    const Tree& tree = TreeOf(int(state.range(0)));
    for (auto _ : state) {
        qint64 bytes = 0;
        QDirIterator it(tree.root.Path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly)) bytes += f.readAll().size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadEveryFileBaseline)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least);

void BM_AuditTree(benchmark::State& state) {
    const int n = int(state.range(0));
    const Tree& tree = TreeOf(n);
    FakeDialogs dialogs;
    class frmMain* window = frmMain();
    for (auto _ : state) {
        dialogs.fileChoices = {tree.root, tree.listing};
        window->DiscEXDrive_Action();
    }
    if (window->FileCount != n || !dialogs.messages.isEmpty())
        state.SkipWithError("the audit did not list every image");
}
BENCHMARK(BM_AuditTree)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir preferences;
    Platform::SetPreferencesFolderForTests(Platform::FileRef(preferences.path()));
    class App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    frmMain::DestroyForTests();
    return 0;
}
