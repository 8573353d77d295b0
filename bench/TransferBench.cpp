// The track packet work of the link against the line it feeds: at 19200 baud
// the line carries 1,920 bytes a second, so every figure here should be far
// above that. Bytes per second count track bytes (2,560 a track).
#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include "transfer/LinkCrc.h"
#include "transfer/RunLength.h"

namespace {

using Transfer::Track;

Track MakeTrack(int kind) {
    Track t;
    QRandomGenerator random(3);
    for (int i = 0; i < int(t.size()); ++i) {
        switch (kind) {
            case 0: t[i] = 0xE5; break;                                       // all one byte
            case 1: t[i] = std::uint8_t(random.bounded(256)); break;          // random
            default: t[i] = i % 4 == 3 ? std::uint8_t(random.bounded(256)) : 27;  // many 27s: the largest payload
        }
    }
    return t;
}

const char* const kKinds[] = {"one byte", "random", "many 27s"};

void Encode(benchmark::State& state) {
    const Track t = MakeTrack(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Transfer::EncodeTrack(t));
    state.SetBytesProcessed(state.iterations() * t.size());
    state.SetLabel(kKinds[state.range(0)]);
}

void Decode(benchmark::State& state) {
    const QByteArray packet = Transfer::EncodeTrack(MakeTrack(int(state.range(0))));
    Track out;
    for (auto _ : state) benchmark::DoNotOptimize(Transfer::DecodePacket(packet, out));
    state.SetBytesProcessed(state.iterations() * out.size());
    state.SetLabel(kKinds[state.range(0)]);
}

void Crc(benchmark::State& state) {
    const QByteArray packet = Transfer::EncodeTrack(MakeTrack(int(state.range(0))));
    for (auto _ : state) {
        int crc = 0;
        for (const char b : packet) Module8::CalcCrc(crc, static_cast<unsigned char>(b));
        benchmark::DoNotOptimize(crc);
    }
    // Per track: the CRC runs over the packet, whose size depends on the track.
    state.SetBytesProcessed(state.iterations() * Transfer::Track().size());
    state.SetLabel(kKinds[state.range(0)]);
}

BENCHMARK(Encode)->DenseRange(0, 2);
BENCHMARK(Decode)->DenseRange(0, 2);
BENCHMARK(Crc)->DenseRange(0, 2);

}  // namespace

BENCHMARK_MAIN();
