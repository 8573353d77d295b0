// Whole discs to and from the emulated BBC Micro running the BBC-side
// program: the firmware reads and writes the tracks, the program speaks the
// protocol. One emulator start for the group.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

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

namespace {

constexpr int kTrack = Module1::kTrackSize;

// The BBC-side program: $FENNICK_TOLVANE_BAS, else the one in resources/.
QString ProgramPath() {
    const QByteArray env = qgetenv("FENNICK_TOLVANE_BAS");
    return env.isEmpty() ? QStringLiteral(FENNICK_TOLVANE_BAS) : QString::fromLocal8Bit(env);
}

// A catalogue of one side: title, files (name, start sector, length), sector count.
void Catalogue(QByteArray& side, const QByteArray& title, const QList<std::tuple<QByteArray, int, int>>& files) {
    side.replace(0, 512, QByteArray(512, 0));
    side.replace(0, 8, title.leftJustified(8, ' '));
    side.replace(256, 4, title.mid(8).leftJustified(4, ' '));
    side[256 + 5] = char(8 * files.size());
    side[256 + 6] = char(3 << 4 | (800 >> 8));  // boot option 3: *EXEC !BOOT
    side[256 + 7] = char(800 & 255);
    int slot = 0;
    for (const auto& [name, sector, length] : files) {
        side.replace(8 + 8 * slot, 8, name.leftJustified(7, ' ') + "$");
        const int at = 256 + 8 + 8 * slot;
        side[at + 4] = char(length & 255);
        side[at + 5] = char(length >> 8 & 255);
        side[at + 6] = char((length >> 16 & 3) << 4 | (sector >> 8 & 3));
        side[at + 7] = char(sector & 255);
        ++slot;
    }
}

// Drive 0: boots into BASIC, types the program in from !BOOT and runs it;
// a used disc beside it: text, code and data over half the side.
QByteArray SourceDisc(const QByteArray& program) {
    QByteArray boot = "*BASIC\r";
    for (const QByteArray& line : program.split('\n'))
        if (!line.trimmed().isEmpty()) boot += line.trimmed() + '\r';
    boot += "RUN\r";
    QByteArray side(80 * 10 * 256, char(0xE5));
    const int bootSectors = int(boot.size() + 255) / 256;
    const int dataStart = 2 + bootSectors;
    QByteArray data;
    quint32 x = 99;
    while (data.size() < 300 * 256) {
        data += "10 PRINT \"A LINE OF TEXT ON THE DISC\";I%\r";
        for (int i = 0; i < 40; ++i) {
            x = x * 1103515245u + 12345u;
            data += char(x >> 24);
        }
        data += QByteArray(200, char(data.size() % 251));
    }
    Catalogue(side, "TOLVANE", {{"!BOOT", 2, int(boot.size())}, {"DATA", dataStart, int(data.size())}});
    side.replace(512, boot.size(), boot);
    side.replace(dataStart * 256, data.size(), data);
    return side;
}

// What goes back to drive 1: a 40-track image (a send takes about a second a
// track here) with a catalogue and a file, distinct per track.
QByteArray SentDisc() {
    QByteArray side(40 * kTrack, 0);
    Catalogue(side, "SENT", {{"NOTES", 2, 5000}});
    for (int t = 0; t < 40; ++t) side.replace(t * kTrack + 700, 16, QByteArray("TRACK ").append(QByteArray::number(t)).leftJustified(16, '.'));
    side.replace(512, 40, "Notes written by the PC for the BBC disc");
    return side;
}

class EmulatedDisc : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        skip = EmulatedBbc::Missing();
        QFile program(ProgramPath());
        if (skip.isEmpty() && !program.open(QIODevice::ReadOnly))
            skip = QStringLiteral("the BBC-side program %1 is missing").arg(ProgramPath());
        if (!skip.isEmpty()) return;
        source = new QByteArray(SourceDisc(program.readAll()));
        // The emulator's run cap is emulated time, which runs ahead of the clock.
        qputenv("BBC_SECONDS", "3000");
        bbc = new EmulatedBbc;
        // The emulator takes only discs whose catalogue it can read.
        QByteArray blank(80 * kTrack, 0);
        Catalogue(blank, "BLANK", {});
        if (!bbc->Start(*source, blank)) skip = bbc->Error();
    }
    static void TearDownTestSuite() {
        delete bbc;
        delete source;
        bbc = nullptr;
        source = nullptr;
    }

    void SetUp() override {
        if (!skip.isEmpty()) GTEST_SKIP() << skip.toStdString();
        port.SetPortName(bbc->PortPath());
        link = std::make_unique<LinkHarness>(port, Module8::LinkTimeouts());
        ASSERT_TRUE(Module8::Send_Char(QByteArray()));  // opens the port
        if (!running) {
            QElapsedTimer clock;
            clock.start();
            running = LinkHarness::AwaitProgram(clock, 90000);
            ASSERT_TRUE(running) << "the program did not start on the emulated BBC";
        }
    }

    Transfer::TransferUi Ui() { return {[] { return std::make_unique<NoProgressWindow>(); }, [] { return false; }, {}}; }

    static inline QString skip;
    static inline EmulatedBbc* bbc = nullptr;
    static inline QByteArray* source = nullptr;
    static inline bool running = false;
    Platform::QtSerialLine port;
    std::unique_ptr<LinkHarness> link;
    FakeDialogs dialogs;
    TempFolder tmp;
};

TEST_F(EmulatedDisc, AWholeDiscComesFromDriveZeroAndAnImageGoesToDriveOne) {
    QElapsedTimer clock;
    clock.start();
    dialogs.fileChoices.push_back(tmp.Ref("drive0.ssd"));
    Platform::FileRef f;
    ASSERT_TRUE(Module8::RX_SSD(0, f, Ui()));
    const QByteArray got = tmp.Read("drive0.ssd");
    EXPECT_EQ(got.size(), 80 * kTrack);
    EXPECT_TRUE(got == *source) << "drive 0 arrives byte for byte";
    const qint64 received = clock.restart();

    const QByteArray sent = SentDisc();
    dialogs.fileChoices.push_back(tmp.Write("back.ssd", sent));
    ASSERT_TRUE(Module9::TX_DISC(1, 1, Ui()));
    const qint64 sending = clock.restart();
    link.reset();
    bbc->Stop();  // writes the discs back
    const QByteArray written = bbc->Disc(1);
    EXPECT_TRUE(written.left(sent.size()) == sent) << "drive 1 holds what was sent, byte for byte";
    EXPECT_TRUE(written.mid(sent.size()) == QByteArray(40 * kTrack, 0)) << "and nothing else changed";
    std::printf("[ received 80 tracks in %.1f s, sent 40 in %.1f s ]\n", received / 1000.0, sending / 1000.0);
}

}  // namespace
