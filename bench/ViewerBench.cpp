// The BASIC listing and the disassembly against what they are measured by: the
// listing against a hex view of the same bytes, the disassembly against da65 on
// the same 16 KB. Compare in one run: ./build/bench/viewer_bench
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "viewer/BasicListing.h"
#include "viewer/Disassembly.h"

namespace {

template <std::size_t N>
QByteArray Raw(const char (&bytes)[N]) { return QByteArray(bytes, N - 1); }

// A tokenised program of about 20 KB: statements with keywords, strings and
// line-number references, a REM line now and then.
QByteArray BasicProgram(int* lines = nullptr) {
    static const QByteArray statements[] = {
        QByteArray::fromHex("20E320493D3120B8203130308820323AF1208928332938A835293B493AED2049"),  // FOR..NEXT
        Raw("\x20\xF1\x20\"HELLO, WORLD\";\x8A\x31\x30\x29;A$:\xE5\x20\x8D\x54\x4A\x40"),
        Raw("\x20\xE7\x20\x41\x3E\x32\x20\x8C\x20\x8D\x54\x4A\x40\x20\x8B\x20\x8D\x50\x40\x40"),
        Raw("\x20\xF4 Keep the counters below 256 here: PRINT and GOTO are words"),
        Raw("\x20\x41\x24\x3D\xC0\x42\x24\x2C\x33\x29\x2B\xC2\x43\x24\x2C\x32\x29\x3A\xEF\x32\x32"),
    };
    QByteArray program(1, '\r');
    for (int line = 10; program.size() < 20 * 1024; line += 10) {
        const QByteArray& s = statements[(line / 10) % 5];
        program += char(line >> 8);
        program += char(line & 0xFF);
        program += char(s.size() + 4);
        program += s;
        program += '\r';
        if (lines) ++*lines;
    }
    return program + QByteArray::fromHex("FF");
}

// The hex view's rows: offset, sixteen bytes in hex, the bytes as characters.
QString HexRows(const QByteArray& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(bytes.size() / 16 * 75 + 75);
    for (qsizetype row = 0; row < bytes.size(); row += 16) {
        for (int shift = 20; shift >= 0; shift -= 4) out += QLatin1Char(kDigits[(row >> shift) & 15]);
        out += QLatin1String(" : ");
        const qsizetype n = std::min<qsizetype>(16, bytes.size() - row);
        for (qsizetype i = 0; i < 16; ++i) {
            if (i < n) {
                const auto b = std::uint8_t(bytes[row + i]);
                out += QLatin1Char(kDigits[b >> 4]);
                out += QLatin1Char(kDigits[b & 15]);
                out += QLatin1Char(' ');
            } else {
                out += QLatin1String("   ");
            }
        }
        out += QLatin1Char(' ');
        for (qsizetype i = 0; i < n; ++i) {
            const int c = bytes[row + i] & 0x7F;
            out += QLatin1Char(c < 0x20 || c == 0x7F ? '.' : char(c));
        }
        out += QLatin1Char('\r');
    }
    return out;
}

// A firmware image from the emulator's folder where there is one, else 16 KB
// of random bytes (which decode as a mix of instructions and "???").
QByteArray Rom() {
    const QByteArray env = qgetenv("FENNICK_EMULATOR_ROMS");
    QFile rom((env.isEmpty() ? QStringLiteral(FENNICK_EMULATOR_ROMS) : QString::fromLocal8Bit(env)) + "/basic2.rom");
    if (rom.open(QIODevice::ReadOnly)) return rom.readAll();
    QByteArray bytes(16 * 1024, Qt::Uninitialized);
    QRandomGenerator random(12);
    for (char& b : bytes) b = char(random.bounded(256));
    return bytes;
}

void BM_BasicListing(benchmark::State& state) {
    int lines = 0;
    const QByteArray program = BasicProgram(&lines);
    if (Viewer::BasicListing(program, program.size()).count('\r') != lines) {
        state.SkipWithError("the generated program does not list whole");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(Viewer::BasicListing(program, program.size()));
    state.SetBytesProcessed(state.iterations() * program.size());
}
BENCHMARK(BM_BasicListing)->Unit(benchmark::kMicrosecond);

void BM_HexViewOfTheSameProgram(benchmark::State& state) {
    const QByteArray program = BasicProgram();
    for (auto _ : state) benchmark::DoNotOptimize(HexRows(program));
    state.SetBytesProcessed(state.iterations() * program.size());
}
BENCHMARK(BM_HexViewOfTheSameProgram)->Unit(benchmark::kMicrosecond);

void BM_Disassembly(benchmark::State& state) {
    const QByteArray rom = Rom();
    for (auto _ : state) benchmark::DoNotOptimize(Viewer::Disassembly(rom, rom.size(), 0x8000));
    state.SetBytesProcessed(state.iterations() * rom.size());
}
BENCHMARK(BM_Disassembly)->Unit(benchmark::kMicrosecond);

// da65 as one would run it: a process over a file, its listing read back.
void BM_Da65OnTheSameBytes(benchmark::State& state) {
    const QString da65 = QStandardPaths::findExecutable(QStringLiteral("da65"));
    if (da65.isEmpty()) {
        state.SkipWithError("da65 is not installed (Debian package cc65)");
        return;
    }
    QTemporaryDir dir;
    QFile file(dir.filePath("rom.bin"));
    const QByteArray rom = Rom();
    if (!file.open(QIODevice::WriteOnly) || file.write(rom) != rom.size()) {
        state.SkipWithError("cannot write the bytes for da65");
        return;
    }
    file.close();
    for (auto _ : state) {
        QProcess p;
        p.start(da65, {"--cpu", "65sc02", "--comments", "4", "-S", "0x8000", file.fileName()});
        p.waitForFinished(-1);
        benchmark::DoNotOptimize(p.readAllStandardOutput());
    }
    state.SetBytesProcessed(state.iterations() * rom.size());
}
BENCHMARK(BM_Da65OnTheSameBytes)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
