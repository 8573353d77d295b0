// Whole 80-track sides received from drive 0 of the emulated BBC Micro and
// sent back to it, the emulator running at a real BBC's speed and the
// BBC-side program typed in from drive 0's !BOOT. Before the program, a
// small one on the same BBC times an OSWORD &7F read and write of a whole
// track, the parts of the floor the disc sets.
//
// For each direction: the side's time, a track's time split into the BBC's
// part (from the PC's request to the last byte of the BBC's answer) and the
// PC's part (the rest: reply gaps, waits, its own work, and for a send the
// packet it writes), the bytes each way, and the ratio to the floor:
//   receive floor = track read + packet bytes / 1,920 + 0.2 s, a track
//   send floor    = packet bytes x 1 ms + track write + 0.4 s, a track
// "bbc_clock" is the BBC's own seconds over the host's for the run; below
// about 0.98 the emulator fell behind (a busy machine) and the run should be
// repeated. Run by hand, a quarter of an hour for both sides:
//   ./build/bench/emulated_link_bench
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

#include "disc/Module1.h"
#include "platform/QtSerialLine.h"
#include "support/EmulatedBbc.h"
#include "support/FakeDialogs.h"
#include "support/LinkHarness.h"
#include "support/TempFolder.h"
#include "support/TransferDoubles.h"
#include "transfer/DiscReceive.h"
#include "transfer/DiscSend.h"
#include "transfer/Link.h"
#include "transfer/Replies.h"
#include "transfer/RunLength.h"

namespace {

constexpr int kTrack = Module1::kTrackSize;
constexpr int kTracks = 80;
constexpr double kLineRate = 1920.0;  // bytes a second at 19,200 baud

// Times the BBC's own disc work in centiseconds of its clock: ten reads and
// ten writes of a whole track (the same bytes written back), each after a
// pause of up to 0.2 s so the disc is anywhere in its turn, then four reads
// and four writes after 3 s idle (the drive's motor stops after two seconds
// idle and takes more than a second to start again). Prints one line to
// the serial line at 19200 baud (a byte or two of noise may come before it,
// as the line changes speed).
const char* const kFloorProgram[] = {
    "10 DIM B% 2600,O% 16:D%=0:R%=0:W%=0:I%=0:J%=0:N%=10",
    "20 FOR T%=40 TO 39+N%",
    "30 PROCw(RND(20)):Z%=TIME:PROCd(&53,T%):R%=R%+TIME-Z%",
    "40 PROCw(RND(20)):Z%=TIME:PROCd(&4B,T%):W%=W%+TIME-Z%",
    "50 NEXT",
    "60 FOR T%=50 TO 53:PROCw(300):Z%=TIME:PROCd(&53,T%):I%=I%+TIME-Z%:PROCw(300):Z%=TIME:PROCd(&4B,T%):J%=J%+TIME-Z%:NEXT",
    "70 *FX7,8",
    "80 *FX8,8",
    "85 PROCw(50)",
    "90 *FX3,1",
    "100 PRINT \"FLOOR READ \";R%*10/N%;\" WRITE \";W%*10/N%;\" IDLEREAD \";I%*10/4;\" IDLEWRITE \";J%*10/4;\" END\"",
    "110 *FX3,0",
    "120 END",
    "130 DEF PROCw(C%):Z%=TIME:REPEAT UNTIL TIME>Z%+C%:ENDPROC",
    "140 DEF PROCd(C%,T%)",
    "150 ?O%=D%:O%!1=B% OR &FFFF0000:O%?5=3:O%?6=C%:O%?7=T%:O%?8=0:O%?9=&2A:O%?10=255",
    "160 A%=&7F:X%=O% MOD 256:Y%=O% DIV 256:CALL &FFF1",
    "170 IF O%?10 THEN R%=-99999:W%=-99999",
    "180 ENDPROC",
};

// What the disc measured, in seconds a track.
struct Floor {
    double read = 0;
    double write = 0;
    double idleRead = 0;
    double idleWrite = 0;
};

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// !BOOT: the floor program run, then the BBC-side program typed in and run.
QByteArray BootText(const QByteArray& program) {
    QByteArray boot = "*BASIC\r";
    for (const char* line : kFloorProgram) boot += QByteArray(line) + '\r';
    boot += "RUN\rNEW\r";
    for (const QByteArray& line : program.split('\n'))
        if (!line.trimmed().isEmpty()) boot += line.trimmed() + '\r';
    return boot + "RUN\r";
}

void PutEntry(QByteArray& side, int slot, const QByteArray& name, int sector, int length) {
    side.replace(8 + 8 * slot, 8, name.leftJustified(7, ' ') + "$");
    const int at = 256 + 8 + 8 * slot;
    side[at + 4] = char(length & 255);
    side[at + 5] = char(length >> 8 & 255);
    side[at + 6] = char((length >> 16 & 3) << 4 | (sector >> 8 & 3));
    side[at + 7] = char(sector & 255);
}

// A side whose catalogue holds !BOOT (boot option 3) and the files given as
// (name, start sector, bytes); the bytes are put in place.
QByteArray Side(const QByteArray& title, const QByteArray& boot, const QList<std::pair<QByteArray, QByteArray>>& files,
                char fill) {
    QByteArray side(kTracks * kTrack, fill);
    side.replace(0, 512, QByteArray(512, 0));
    side.replace(0, 8, title.leftJustified(8, ' '));
    side[256 + 5] = char(8 * (files.size() + 1));
    side[256 + 6] = char(3 << 4 | (kTracks * 10) >> 8);
    side[256 + 7] = char(kTracks * 10 & 255);
    // The catalogue lists files from the end of the disc down.
    int sector = 2;
    QList<std::tuple<QByteArray, int, int>> entries{{"!BOOT", sector, int(boot.size())}};
    side.replace(sector * 256, boot.size(), boot);
    sector += int(boot.size() + 255) / 256;
    for (const auto& [name, bytes] : files) {
        entries.prepend({name, sector, int(bytes.size())});
        side.replace(sector * 256, bytes.size(), bytes);
        sector += int(bytes.size() + 255) / 256;
    }
    for (int i = 0; i < entries.size(); ++i)
        PutEntry(side, i, std::get<0>(entries[i]), std::get<1>(entries[i]), std::get<2>(entries[i]));
    return side;
}

// Words of text in lines, no byte repeated four times running.
QByteArray TextLike(int size, quint32 seed) {
    static const char* const words[] = {"the", "disc", "BBC", "Micro", "PRINT", "track", "sector", "of", "and",
                                        "catalogue", "REM", "GOTO", "file", "load", "a", "to", "in", "Acorn"};
    QByteArray text;
    quint32 x = seed * 2654435761u + 1;
    int column = 0;
    while (text.size() < size) {
        x = x * 1103515245u + 12345u;
        const QByteArray word = words[(x >> 16) % (sizeof words / sizeof *words)];
        text += word + QByteArray::number(int(x >> 8 & 63));
        column += int(word.size()) + 2;
        if (column > 60) {
            text += '\r';
            column = 0;
        } else {
            text += ' ';
        }
    }
    return text.left(size);
}

// Dense: after !BOOT, files filling the side, each sector text-like or
// random in turn, no two alike.
QByteArray DenseSide(const QByteArray& boot) {
    const int bootSectors = int(boot.size() + 255) / 256;
    const int sectors = kTracks * 10 - 2 - bootSectors;
    QList<std::pair<QByteArray, QByteArray>> files;
    const int perFile = sectors / 8;
    for (int f = 0; f < 8; ++f) {
        QByteArray bytes;
        const int count = f == 7 ? sectors - 7 * perFile : perFile;
        for (int s = 0; s < count; ++s)
            bytes += s % 2 ? Incompressible(256, f * 1000 + s) : TextLike(256, quint32(f * 1000 + s));
        files.append({"DATA" + QByteArray::number(f), bytes});
    }
    return Side("DENSE", boot, files, 0);
}

// Sparse, as a used disc looks: a BASIC program, code, a screen and a few
// short files over a fifth of the side; the rest as formatting left it.
QByteArray SparseSide(const QByteArray& boot) {
    QByteArray basic;
    for (int n = 10; basic.size() < 6000; n += 10)
        basic += "\r" + QByteArray(1, char(n >> 8)) + char(n & 255) + "\x18\xf1\"SCORE \";S%;\" LIVES \";L%";
    QByteArray code;
    quint32 x = 7;
    while (code.size() < 9000) {
        x = x * 1103515245u + 12345u;
        const int r = int(x >> 24);
        code += char(0xA9 + (r & 0x1F));
        code += char(r & 0x7F);
        code += (r & 3) ? char(0) : char(0x0E);
    }
    QByteArray screen(20480, 0);
    for (int i = 0; i < screen.size(); i += 160) screen.replace(i, 40, TextLike(40, quint32(i)));
    return Side("SPARSE", boot,
                {{"GAME", basic}, {"CODE", code}, {"SCREEN", screen}, {"HISCORE", TextLike(300, 3)}, {"NOTES", TextLike(2000, 4)}},
                char(0xE5));
}

// The port with a time stamp on every write and every read from it.
class TimedLine final : public Platform::SerialLine {
public:
    struct Event {
        qint64 ns;
        bool sent;
        QByteArray bytes;
    };

    TimedLine() {
        inner_.SetDataAvailable([this] { DataAvailable(); });
        clock_.start();
    }
    void SetPortName(const QString& name) override { inner_.SetPortName(name); }
    QString PortName() const override { return inner_.PortName(); }
    void SetSpeedCode(int code) override { inner_.SetSpeedCode(code); }
    int SpeedCode() const override { return inner_.SpeedCode(); }
    void SetLineCodes(int p, int d, int s) override { inner_.SetLineCodes(p, d, s); }
    bool Open() override { return inner_.Open(); }
    bool IsOpen() const override { return inner_.IsOpen(); }
    void Close() override { inner_.Close(); }
    void Write(const QByteArray& bytes) override {
        events.push_back({clock_.nsecsElapsed(), true, bytes});
        inner_.Write(bytes);
    }
    void Poll() override { inner_.Poll(); }
    QByteArray ReadAll() override {
        QByteArray bytes = inner_.ReadAll();
        if (!bytes.isEmpty()) events.push_back({clock_.nsecsElapsed(), false, bytes});
        return bytes;
    }
    qint64 Now() const { return clock_.nsecsElapsed(); }

    std::vector<Event> events;

private:
    Platform::QtSerialLine inner_;
    QElapsedTimer clock_;
};

// The BBC's clock from the emulator's time file, in seconds.
std::optional<double> BbcSeconds(const QString& path) {
    bool ok = false;
    const double s = ReadFile(path).trimmed().toDouble(&ok);
    return ok ? std::optional<double>(s) : std::nullopt;
}

// One direction's figures. Each interval between two events on the line
// goes to whoever made the later one: the BBC thinks from the PC's last byte
// to its own first and sends from its first to its last; the PC waits from
// the BBC's last byte to its own first (the reply gap and its own work) and
// writes from its first byte to its last.
struct Figures {
    double side = 0;  // seconds
    // Seconds a track:
    double bbcThink = 0;
    double bbcSend = 0;
    double pcWait = 0;
    double pcWrite = 0;
    double Bbc() const { return bbcThink + bbcSend; }
    double Pc() const { return pcWait + pcWrite; }
    qint64 toBbc = 0;
    qint64 fromBbc = 0;
    int requests = 0;  // track requests: more than the tracks when some were retried
};

double Seconds(qint64 ns) { return ns / 1e9; }

// Each track step begins with a request whose first byte is `command` and
// ends where the next one begins, the last at `end`.
Figures Analyse(const std::vector<TimedLine::Event>& events, size_t from, qint64 start, qint64 end, char command,
                int tracks) {
    Figures f;
    f.side = Seconds(end - start);
    std::vector<size_t> steps;
    for (size_t i = from; i < events.size(); ++i) {
        (events[i].sent ? f.toBbc : f.fromBbc) += events[i].bytes.size();
        // A packet goes a byte a write: a request is a whole command line.
        const QByteArray& b = events[i].bytes;
        if (events[i].sent && b.size() > 3 && b.startsWith(command) && b.endsWith('\r')) steps.push_back(i);
    }
    f.requests = int(steps.size());
    qint64 think = 0, send = 0, wait = 0, write = 0;
    for (size_t k = 0; k < steps.size(); ++k) {
        const size_t next = k + 1 < steps.size() ? steps[k + 1] : events.size();
        qint64 before = events[steps[k]].ns;
        bool pcBefore = true;
        for (size_t i = steps[k] + 1; i <= next; ++i) {
            const bool pc = i == next || events[i].sent;
            const qint64 at = i == next ? (next < events.size() ? events[next].ns : end) : events[i].ns;
            (pc ? (pcBefore ? write : wait) : (pcBefore ? think : send)) += at - before;
            before = at;
            pcBefore = pc;
        }
    }
    f.bbcThink = Seconds(think) / tracks;
    f.bbcSend = Seconds(send) / tracks;
    f.pcWait = Seconds(wait) / tracks;
    f.pcWrite = Seconds(write) / tracks;
    return f;
}

qint64 PacketBytes(const QByteArray& side) {
    qint64 bytes = 0;
    for (int t = 0; t < kTracks; ++t) {
        Transfer::Track track;
        std::copy_n(side.constData() + t * kTrack, kTrack, reinterpret_cast<char*>(track.data()));
        bytes += Transfer::EncodeTrack(track).size();
    }
    return bytes;
}

// Each track but the first turned by one byte: as dense as the side, and a
// write that did not happen shows.
QByteArray Turned(const QByteArray& side) {
    QByteArray turned = side;
    for (int t = 1; t < kTracks; ++t) {
        const QByteArray track = side.mid(t * kTrack, kTrack);
        turned.replace(t * kTrack, kTrack, track.mid(1) + track.left(1));
    }
    return turned;
}

void Report(benchmark::State& state, const char* way, const Figures& f, double floor, double bbcClock) {
    const std::string p = way;
    state.counters[p + "_side_s"] = f.side;
    state.counters[p + "_bbc_s"] = f.Bbc();
    state.counters[p + "_pc_s"] = f.Pc();
    state.counters[p + "_to_bbc"] = double(f.toBbc);
    state.counters[p + "_from_bbc"] = double(f.fromBbc);
    state.counters[p + "_floor_s"] = floor;
    state.counters[p + "_ratio"] = f.side / floor;
    state.counters[p + "_clock"] = bbcClock;
}

void Print(const char* way, const Figures& f, double floor, double bbcClock) {
    std::printf("  %-7s %6.1f s (floor %.1f s, ratio %.2f; BBC clock/host %.3f), a track: BBC %.3f s (thinks %.3f, "
                "sends %.3f), PC %.3f s (waits %.3f, writes %.3f); bytes to BBC %lld, from BBC %lld; %d requests\n",
                way, f.side, floor, f.side / floor, bbcClock, f.Bbc(), f.bbcThink, f.bbcSend, f.Pc(), f.pcWait,
                f.pcWrite, f.toBbc, f.fromBbc, f.requests);
}

void RunSide(benchmark::State& state, bool dense) {
    if (const QString missing = EmulatedBbc::Missing(); !missing.isEmpty()) {
        state.SkipWithError(missing.toStdString().c_str());
        return;
    }
    const QByteArray program = ReadFile(QStringLiteral(FENNICK_TOLVANE_BAS));
    if (program.isEmpty()) {
        state.SkipWithError("the BBC-side program is missing");
        return;
    }
    const QByteArray boot = BootText(program);
    const QByteArray side = dense ? DenseSide(boot) : SparseSide(boot);
    const QByteArray back = Turned(side);
    QTemporaryDir work;
    const QString clockFile = work.filePath(QStringLiteral("clock"));
    qputenv("BBC_TIME_FILE", clockFile.toLocal8Bit());
    if (qgetenv("BBC_THROTTLE").isEmpty()) qputenv("BBC_THROTTLE", "1");
    qputenv("BBC_SECONDS", "20000");

    for (auto _ : state) {
        EmulatedBbc bbc;
        if (!bbc.Start(side)) {
            state.SkipWithError(bbc.Error().toStdString().c_str());
            return;
        }
        TimedLine port;
        port.SetPortName(bbc.PortPath());
        auto link = std::make_unique<LinkHarness>(port, Module8::LinkTimeouts());
        Module8::Send_Char(QByteArray());  // opens the port

        // The floor program's line, then the BBC-side program's answer to "*DISC".
        QByteArray said;
        QElapsedTimer waited;
        waited.start();
        while (!said.contains(" END") && waited.elapsed() < 300000) {
            QByteArray chunk;
            Module8::Get_Response(chunk, 65535);
            said += chunk;
        }
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("([-\\d.]+) WRITE ([-\\d.]+) IDLEREAD ([-\\d.]+) IDLEWRITE ([-\\d.]+) END"))
                .match(QString::fromLatin1(said));
        Floor floor;
        if (m.hasMatch()) {
            floor.read = m.captured(1).toDouble() / 1000;
            floor.write = m.captured(2).toDouble() / 1000;
            floor.idleRead = m.captured(3).toDouble() / 1000;
            floor.idleWrite = m.captured(4).toDouble() / 1000;
        }
        if (floor.read <= 0 || floor.write <= 0) {
            state.SkipWithError(("the disc's timing did not come: " + said.right(200)).toStdString().c_str());
            return;
        }
        const bool running = LinkHarness::AwaitProgram(waited, 600000);
        if (!running) {
            state.SkipWithError("the BBC-side program did not start");
            return;
        }

        FakeDialogs dialogs;
        TempFolder tmp;
        const Transfer::TransferUi ui{[] { return std::make_unique<NoProgressWindow>(); }, [] { return false; }, {}};
        const qint64 packetsIn = PacketBytes(side);
        const qint64 packetsOut = PacketBytes(back);

        // Receive.
        const std::optional<double> bbcStart = BbcSeconds(clockFile);
        size_t from = port.events.size();
        qint64 start = port.Now();
        dialogs.fileChoices.push_back(tmp.Ref(QStringLiteral("got.ssd")));
        Platform::FileRef f;
        const bool received = Module8::RX_SSD(0, f, ui);
        qint64 end = port.Now();
        const std::optional<double> bbcMiddle = BbcSeconds(clockFile);
        if (!received || tmp.Read(QStringLiteral("got.ssd")) != side) {
            state.SkipWithError("drive 0 did not arrive byte for byte");
            return;
        }
        const Figures in = Analyse(port.events, from, start, end, 'G', kTracks);
        const double inClock = bbcStart && bbcMiddle ? (*bbcMiddle - *bbcStart) / in.side : 0;

        // Send back.
        from = port.events.size();
        start = port.Now();
        dialogs.fileChoices.push_back(tmp.Write(QStringLiteral("back.ssd"), back));
        const bool sent = Module9::TX_DISC(0, 1, ui);
        end = port.Now();
        const std::optional<double> bbcEnd = BbcSeconds(clockFile);
        const Figures out = Analyse(port.events, from, start, end, 'g', kTracks);
        const double outClock = bbcMiddle && bbcEnd ? (*bbcEnd - *bbcMiddle) / out.side : 0;
        link.reset();
        bbc.Stop();
        if (!sent || bbc.Disc(0) != back) {
            state.SkipWithError("drive 0 does not hold what was sent, byte for byte");
            return;
        }
        state.SetIterationTime(in.side + out.side);

        const double inFloor = kTracks * (floor.read + 0.2) + packetsIn / kLineRate;
        const double outFloor = kTracks * (floor.write + 0.4) + packetsOut / 1000.0;
        Report(state, "rx", in, inFloor, inClock);
        Report(state, "tx", out, outFloor, outClock);
        state.counters["track_read_s"] = floor.read;
        state.counters["track_write_s"] = floor.write;
        state.counters["idle_read_s"] = floor.idleRead;
        state.counters["idle_write_s"] = floor.idleWrite;

        std::printf("\n%s side: packets %lld bytes in, %lld out; the disc: track read %.3f s, write %.3f s, "
                    "after 3 s idle: read %.3f s, write %.3f s\n",
                    dense ? "dense" : "sparse", packetsIn, packetsOut, floor.read, floor.write, floor.idleRead, floor.idleWrite);
        Print("receive", in, inFloor, inClock);
        Print("send", out, outFloor, outClock);
        if (inClock < 0.98 || outClock < 0.98)
            std::printf("  the emulator fell behind real time: repeat the run on a quieter machine\n");
        std::fflush(stdout);
    }
}

void DenseSide80(benchmark::State& state) { RunSide(state, true); }
void SparseSide80(benchmark::State& state) { RunSide(state, false); }

}  // namespace

BENCHMARK(DenseSide80)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(SparseSide80)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
