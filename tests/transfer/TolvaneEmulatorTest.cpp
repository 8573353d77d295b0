// The upload and the console on the emulated BBC Micro: the BBC-side program
// typed in at 1200 baud after three cancelled uploads, run, asked for a disc
// at once, then for a catalogue and a bad command at 19200 baud, then whole
// discs to and from its drive 0. Skipped where MAME, socat or the emulator folder is missing.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include "disc/Module1.h"
#include "platform/EventPump.h"
#include "platform/QtSerialLine.h"
#include "support/EmulatedBbc.h"
#include "support/FakeDialogs.h"
#include "support/LinkHarness.h"
#include "support/TempFolder.h"
#include "support/TransferDoubles.h"
#include "transfer/BasicUpload.h"
#include "transfer/DiscReceive.h"
#include "transfer/DiscSend.h"
#include "transfer/StarCommand.h"

namespace {

using Transfer::UploadEnd;

// The BBC-side program of this checkout, or the one $FENNICK_TOLVANE_BAS names.
QString ProgramPath() {
    const QByteArray env = qgetenv("FENNICK_TOLVANE_BAS");
    return env.isEmpty() ? QStringLiteral(FENNICK_SOURCE_DIR "/resources/tolvane.bas") : QString::fromLocal8Bit(env);
}

// Without the BBC-side program, a small one of our own shows that a typed
// program runs: it prints over the line.
const QByteArray kStandIn = "10 *FX3,1\n20 PRINT \"UPLOADED\";6*7\n30 *FX3,0\n";

class Collected final : public Transfer::ConsoleOutput {
public:
    bool Gone() const override { return false; }
    void Show(const QString& text) override { shown += text; }
    QString shown;
};

class EmulatedUpload : public ::testing::Test {
protected:
    static constexpr int kCancels = 3;

    static void SetUpTestSuite() {
        skip = EmulatedBbc::Missing();
        if (!skip.isEmpty()) return;
        QFile file(ProgramPath());
        program = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // What the user types before an upload; waiting in the keyboard buffer,
        // what the keyboard gives each time an upload hands it back: BASIC's
        // input from the line again after each cancelled upload, RUN after the last.
        QStringList boot{"*BASIC", "*FX7,4", "*FX8,4"};
        QByteArray keys;
        for (int i = 0; i < kCancels; ++i) keys += "*FX2,1\r";
        keys += "RUN\r";
        for (const char c : keys) boot << QStringLiteral("*FX138,0,%1").arg(int(c));
        boot << "*FX2,1";
        drive0 = EmulatedBbc::BootDisc(boot);
        bbc = new EmulatedBbc;
        if (!bbc->Start(drive0)) skip = bbc->Error();
    }
    static void TearDownTestSuite() {
        delete bbc;
        bbc = nullptr;
    }

    void SetUp() override {
        if (!skip.isEmpty()) GTEST_SKIP() << skip.toStdString();
        port.SetPortName(bbc->PortPath());
        link = std::make_unique<LinkHarness>(port, LinkHarness::Emulated());
    }

    UploadEnd Upload(const QByteArray& text, const std::function<void(int)>& progress = {}) {
        return Transfer::UploadProgram(folder.Write(QStringLiteral("tolvane.bas"), text), progress);
    }

    static inline QString skip;
    static inline EmulatedBbc* bbc = nullptr;
    static inline QByteArray program;
    static inline QByteArray drive0;
    static inline bool booted = false;
    FakeDialogs dialogs;
    TempFolder folder;
    Platform::QtSerialLine port;
    std::unique_ptr<LinkHarness> link;
};

// In order: the cancelled uploads, the whole upload, then the console.
TEST_F(EmulatedUpload, CancelledUploadsHandTheKeyboardBackEachTime) {
    Platform::PumpEvents(6000);  // the boot disc prepares the BBC
    const QByteArray lines = "REM a line typed whole\nREM " + QByteArray(150, 'x') + "\nREM the last line\n";
    struct Cancel {
        const char* when;
        std::function<void(int)> progress;
    };
    const Cancel cancels[kCancels] = {
        {"at the start", [](int p) { Module1::TXAbort = Module1::TXAbort || p == 0; }},
        {"in the middle of a line",
         [](int p) {
             if (p > 0 && p < 100) QTimer::singleShot(300, [] { Module1::TXAbort = true; });
         }},
        {"while the closing lines are typed",
         [](int p) {
             if (p == 100) QTimer::singleShot(200, [] { Module1::TXAbort = true; });
         }},
    };
    for (const Cancel& cancel : cancels) {
        SCOPED_TRACE(cancel.when);
        const UploadEnd end = Upload(lines, cancel.progress);
        EXPECT_EQ(end, cancel.when[0] == 'w' ? UploadEnd::Completed : UploadEnd::Stopped);
        EXPECT_FALSE(Module1::TXAbort);
        EXPECT_EQ(port.SpeedCode(), Platform::kSpeed19200);
        EXPECT_TRUE(port.IsOpen());
        Platform::PumpEvents(1000);  // BASIC takes its input from the line again
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
    booted = true;
}

TEST_F(EmulatedUpload, TheProgramIsTypedAt1200BaudAndRuns) {
    if (!booted) FAIL() << "the cancelled uploads did not leave the BBC ready";
    const bool real = !program.isEmpty();
    QList<int> speeds;
    EXPECT_EQ(Upload(real ? program : kStandIn, [this, &speeds](int) { speeds << port.SpeedCode(); }),
              UploadEnd::Completed);
    EXPECT_EQ(speeds.first(), Platform::kSpeed1200);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.MessageTexts().join('\n').toStdString();
    if (real) return;  // the console's test talks to it
    QByteArray said;
    for (int i = 0; i < 20 && !said.contains("42"); ++i) {
        QByteArray chunk;
        Module8::Get_Response(chunk, 65535);
        said += chunk;
    }
    EXPECT_TRUE(said.contains("UPLOADED42")) << said.toStdString();
}

// The user runs the program and asks for a disc straight away: the first
// command of the first conversation is answered at its first try.
TEST_F(EmulatedUpload, TheFirstReceiveAfterTheUploadSucceedsAtOnce) {
    if (!booted) FAIL() << "the cancelled uploads did not leave the BBC ready";
    if (program.isEmpty())
        GTEST_SKIP() << "the BBC-side program " << ProgramPath().toStdString() << " is not in this checkout";
    const Transfer::TransferUi ui{[] { return std::make_unique<NoProgressWindow>(); }, [] { return false; }, {}};
    dialogs.fileChoices.push_back(folder.Ref(QStringLiteral("drive0.ssd")));
    Platform::FileRef received;
    EXPECT_TRUE(Module8::RX_SSD(0, received, ui));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.MessageTexts().join('\n').toStdString();
    EXPECT_TRUE(folder.Read(QStringLiteral("drive0.ssd")) == drive0) << "drive 0 arrives byte for byte";
}

TEST_F(EmulatedUpload, TheConsoleShowsTheCatalogueAndTheBbcErrorText) {
    if (!booted) FAIL() << "the cancelled uploads did not leave the BBC ready";
    if (program.isEmpty())
        GTEST_SKIP() << "the BBC-side program " << ProgramPath().toStdString() << " is not in this checkout";
    Collected catalogue;
    Transfer::CommandOutcome outcome = Transfer::RunStarCommand("CAT", catalogue);
    EXPECT_EQ(outcome.end, Transfer::CommandEnd::Done);
    EXPECT_TRUE(catalogue.shown.contains(QLatin1String("!BOOT"))) << catalogue.shown.toStdString();
    EXPECT_TRUE(catalogue.shown.contains(QLatin1String("Option 3"))) << catalogue.shown.toStdString();
    EXPECT_EQ(port.SpeedCode(), Platform::kSpeed19200);

    Collected nothing;
    outcome = Transfer::RunStarCommand("XYZZY", nothing);
    EXPECT_EQ(outcome.end, Transfer::CommandEnd::BbcError);
    EXPECT_EQ(outcome.errorText, QStringLiteral("Bad command"));
    EXPECT_TRUE(nothing.shown.isEmpty());

    // And it still answers afterwards.
    Collected again;
    EXPECT_EQ(Transfer::RunStarCommand("CAT", again).end, Transfer::CommandEnd::Done);
    EXPECT_EQ(again.shown, catalogue.shown);
}

// An 80-track image for drive 0: a catalogue, then tracks that differ from one
// another, each a run and a stretch no run-length coding shrinks. Mostly runs:
// the PC paces a packet a millisecond a byte, so a track of bytes that do not
// shrink takes three seconds here.
QByteArray ImageForDriveZero() {
    QByteArray side = EmulatedBbc::BootDisc({});
    side.replace(0, 8, "FROM PC ");
    for (int t = 1; t < 80; ++t) {
        const QByteArray mixed = Incompressible(64, t);
        side.replace(t * Module1::kTrackSize, Module1::kTrackSize, QByteArray(Module1::kTrackSize, char(t)));
        side.replace(t * Module1::kTrackSize + 1000, mixed.size(), mixed);
    }
    return side;
}

TEST_F(EmulatedUpload, AWholeDiscComesFromDriveZeroAndAnotherGoesBackToIt) {
    if (!booted) FAIL() << "the cancelled uploads did not leave the BBC ready";
    if (program.isEmpty())
        GTEST_SKIP() << "the BBC-side program " << ProgramPath().toStdString() << " is not in this checkout";
    const Transfer::TransferUi ui{[] { return std::make_unique<NoProgressWindow>(); }, [] { return false; }, {}};
    QElapsedTimer clock;
    clock.start();
    dialogs.fileChoices.push_back(folder.Ref(QStringLiteral("drive0.ssd")));
    Platform::FileRef received;
    ASSERT_TRUE(Module8::RX_SSD(0, received, ui));
    EXPECT_TRUE(folder.Read(QStringLiteral("drive0.ssd")) == drive0) << "drive 0 arrives byte for byte";
    const qint64 receiving = clock.restart();

    const QByteArray sent = ImageForDriveZero();
    dialogs.fileChoices.push_back(folder.Write(QStringLiteral("back.ssd"), sent));
    ASSERT_TRUE(Module9::TX_DISC(0, 1, ui));
    std::printf("[ received 80 tracks in %.1f s, sent 80 in %.1f s ]\n", receiving / 1000.0, clock.elapsed() / 1000.0);
    link.reset();
    bbc->Stop();  // writes the discs back
    EXPECT_TRUE(bbc->Disc(0) == sent) << "drive 0 holds what was sent, byte for byte";
}

}  // namespace
