// A whole 80-track side received from the simulated BBC, which paces its
// bytes as a 19,200-baud line carries them (1,920 a second), over a
// pseudo-terminal. The figure to watch is "ratio": the receive's time over
// the wire time of every byte that crossed the line plus the protocol's fixed
// silences (each reply ends only after 200 ms without a byte); 1.00 means
// the receive adds nothing of its own. Minutes a run:
//   ./build/bench/disc_receive_bench
// The CTest smoke run receives 40 tracks unpaced with short waits.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "disc/Module1.h"
#include "platform/QtSerialLine.h"
#include "support/FakeDialogs.h"
#include "support/LinkHarness.h"
#include "support/SimulatedBbc.h"
#include "support/TempFolder.h"
#include "support/TransferDoubles.h"
#include "transfer/DiscReceive.h"

namespace {

constexpr int kLineRate = 1920;  // bytes a second at 19,200 baud

// A used disc: a catalogue, BASIC text, 6502-like code and a few data files
// over a third of it; the rest empty sectors as the format leaves them.
QByteArray UsedDisc(int tracks) {
    QByteArray side(tracks * Module1::kTrackSize, char(0xE5));
    side.replace(0, 8, "GAMES   ");
    side[256 + 6] = char(tracks * 10 >> 8);
    side[256 + 7] = char(tracks * 10 & 255);
    const QByteArray basic = "\r\x00\x0a\x15\xf1\"Welcome to the game\"\r\x00\x14\x0e\xe7 A%>10 \x8c\xe5 100\r";
    quint32 x = 12345;
    for (int at = 2 * 256; at < side.size() / 3; at += 256) {
        const int sector = at / 256;
        if (sector % 3 == 0) {
            for (int i = 0; i + basic.size() <= 256; i += int(basic.size())) side.replace(at + i, basic.size(), basic);
        } else {
            for (int i = 0; i < 256; ++i) {
                x = x * 1103515245u + 12345u;
                // Code: opcodes from a small set, operands often zero page or page-aligned.
                const int r = int(x >> 24);
                side[at + i] = char(i % 3 == 0 ? (0xA9 + (r & 0x1F)) : i % 3 == 1 ? (r & 0x7F) : (r & 3) ? 0 : 0x0E);
            }
        }
    }
    return side;
}

void ReceiveSide(benchmark::State& state, const QByteArray& disc, bool paced) {
    SimulatedBbc bbc;
    bbc.SetDisc(0, disc);
    if (paced) bbc.SetBytesPerSecond(kLineRate);
    Platform::QtSerialLine port;
    port.SetPortName(bbc.PortPath());
    Module8::LinkTimeouts timeouts;  // the protocol's own waits
    if (!paced) {
        timeouts = LinkHarness::Fast();
        timeouts.replyGap = 40;
        bbc.SetWaitScale(0.1);
    }
    LinkHarness link(port, timeouts);
    FakeDialogs dialogs;
    TempFolder tmp;
    const Transfer::TransferUi ui{[] { return std::make_unique<NoProgressWindow>(); }, [] { return false; }, {}};
    const int tracks = int(disc.size() / Module1::kTrackSize);
    for (auto _ : state) {
        bbc.ClearReceived();
        const qint64 sentBefore = bbc.BytesSent();
        dialogs.fileChoices.push_back(tmp.Ref(QStringLiteral("got.ssd")));
        Platform::FileRef f;
        QElapsedTimer clock;
        clock.start();
        const bool ok = Module8::RX_SSD(0, f, ui);
        const double seconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        if (!ok || tmp.Read(QStringLiteral("got.ssd")) != disc) {
            state.SkipWithError("the disc did not arrive byte for byte");
            return;
        }
        // Every byte both ways at the line's rate, and one reply gap for each
        // reply read to its end: "*DISC", "*DRIVE", "N" and a CRC a track.
        const qint64 bytes = bbc.BytesSent() - sentBefore + bbc.Received().size();
        const double wire = double(bytes) / kLineRate;
        const double silences = (3 + tracks) * timeouts.replyGap / 1000.0;
        state.counters["bytes"] = double(bytes);
        state.counters["wire_s"] = wire;
        state.counters["silences_s"] = silences;
        state.counters["ratio"] = seconds / (wire + silences);
    }
}

void UsedSide80(benchmark::State& state) { ReceiveSide(state, UsedDisc(80), true); }
void IncompressibleSide80(benchmark::State& state) { ReceiveSide(state, Incompressible(80 * Module1::kTrackSize, 0), true); }
void Smoke(benchmark::State& state) { ReceiveSide(state, UsedDisc(40), false); }

}  // namespace

BENCHMARK(UsedSide80)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(IncompressibleSide80)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(Smoke)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
