// Typing the BBC-side program in at 1200 baud: the lines, the closing lines
// that always hand the keyboard back, and the port put back at 19200 baud.
#include <gtest/gtest.h>

#include "ClosingLines.h"
#include "FakeLine.h"
#include "disc/Module1.h"
#include "platform/QtSerialLine.h"
#include "support/FakeDialogs.h"
#include "support/LinkHarness.h"
#include "support/SimulatedBbc.h"
#include "support/TempFolder.h"
#include "support/WhenTrue.h"
#include "transfer/BasicUpload.h"
#include "transfer/DiscTransfer.h"

namespace {

using Transfer::UploadEnd;

// Builds what the BBC receives for typed lines, each followed by CR, so {"10 END"} gives the 7
// bytes "10 END\r".
QByteArray Typed(const QList<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines) bytes += line + '\r';
    return bytes;
}

const QByteArray kCompleted = kCompletedClosing;
const QByteArray kStopped = kStoppedClosing;

TEST(ProgramText, LinesAreSplitAtEveryKindOfLineEnd) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QList<QByteArray> lines;
        QList<qint64> ends;
    };
    // Each end is the offset just past that line's line end in the file, so CR LF counts as two
    // bytes: "10 A=1\r\n" ends at 8 and the next line at 16. A last line with no line end, as in
    // the CR case, ends at the file's size, 13.
    const Case cases[] = {
        {"LF", "10 A=1\n20 END\n", {"10 A=1", "20 END"}, {7, 14}},
        {"CR LF", "10 A=1\r\n20 END\r\n", {"10 A=1", "20 END"}, {8, 16}},
        {"CR", "10 A=1\r20 END", {"10 A=1", "20 END"}, {7, 13}},
        {"empty lines kept", "10 A=1\n\n20 END", {"10 A=1", "", "20 END"}, {7, 8, 14}},
        {"empty file", "", {}, {}},
    };
    for (const Case& c : cases) {
        const Transfer::ProgramText text = Transfer::ReadProgramText(c.bytes);
        EXPECT_TRUE(text.error.isEmpty()) << c.name;
        EXPECT_EQ(text.lines, c.lines) << c.name;
        EXPECT_EQ(text.ends, c.ends) << c.name;
    }
}

TEST(ProgramText, ADamagedTextIsRefusedNamingTheLine) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* error;  // empty: accepted
    };
    // A line of exactly kBasicLineMax characters is accepted and one more is refused; the message
    // gives that length as 239, so the limit is 238.
    const QByteArray longest(Transfer::kBasicLineMax, 'A');
    const Case cases[] = {
        {"longest line", "10 REM\n" + longest + "\n", ""},
        {"line too long", "10 REM\n" + longest + "A\n", "line 2 is 239 characters long"},
        {"mode change", "10 REM\n20 \x16\x07\n", "line 2 holds a character that cannot be typed (code 22)"},
        {"escape", "\x1b", "line 1 holds a character that cannot be typed (code 27)"},
        {"tab", "10\tREM", "code 9"},
        {"top-bit byte", "10 PRINT \"\xA3\"", "code 163"},
        {"DEL", "10 \x7f", "code 127"},
        {"binary file", QByteArray(Transfer::kProgramTextMax + 1, 'A'), "larger than any BBC BASIC program"},
    };
    for (const Case& c : cases) {
        const QString error = Transfer::ReadProgramText(c.bytes).error;
        // An empty expected text means the file must be accepted; otherwise the error need only
        // contain the text, so a case can name just the code.
        if (*c.error == 0)
            EXPECT_TRUE(error.isEmpty()) << c.name << ": " << error.toStdString();
        else
            EXPECT_TRUE(error.contains(QLatin1String(c.error))) << c.name << ": " << error.toStdString();
    }
}

// The upload against a port inside the test: every write and speed change seen.
class Upload : public ::testing::Test {
protected:
    // Gives the fake line a port name, so the upload has a port to open.
    void SetUp() override { line.SetPortName(QStringLiteral("ttyTEST")); }

public:
    // Writes the program under the name the upload's messages use, then runs the upload on that
    // file.
    UploadEnd Run(const QByteArray& program) { return Run(folder.Write(QStringLiteral("tolvane.bas"), program)); }
    UploadEnd Run(const Platform::FileRef& file) {
        // At each progress report the percent and the port speed at that moment are recorded for
        // the checks; onProgress then lets a case act at that point, such as raising the stop.
        return Transfer::UploadProgram(file, [this](int percent) {
            progress << percent;
            speedsWhileTyping << line.SpeedCode();
            if (onProgress) onProgress(percent);
        });
    }

    // Checks what every finished upload must leave, even a failed one: the port open at 19200 and
    // the global open flag set, not just the line's own state.
    void ExpectPortBackAt19200() {
        EXPECT_EQ(line.SpeedCode(), Platform::kSpeed19200);
        EXPECT_TRUE(line.IsOpen());
        EXPECT_TRUE(Module1::gSerialPortOpen);
    }

    FakeDialogs dialogs;
    FakeLine line;
    // Declared after line, which it is built on: members are constructed in declaration order, so
    // moving it above line would hand it an unbuilt object.
    LinkHarness link{line};
    TempFolder folder;
    QList<int> progress;
    QList<int> speedsWhileTyping;
    std::function<void(int)> onProgress;
};

TEST_F(Upload, TypesEveryLineOneCharacterAWriteAt1200BaudThenTheCompletedLines) {
    EXPECT_EQ(Run("10 PRINT \"HI\"\r\n\r\n20 END"), UploadEnd::Completed);
    // The CR LF becomes one CR and the empty line an empty typed line: 13 characters, CR, CR, 6
    // characters, CR, then the completed closing lines.
    const QByteArray expected = "10 PRINT \"HI\"\r\r20 END\r" + kCompleted;
    EXPECT_EQ(line.Written(), expected);
    // Counting writes rather than bytes shows that no write carries two characters.
    EXPECT_EQ(line.writes.size(), expected.size()) << "one character a write";
    // One speed per progress report, and each is 1200: the port is never at 19200 while the
    // program is typed.
    EXPECT_EQ(speedsWhileTyping, QList<int>(progress.size(), Platform::kSpeed1200));
    EXPECT_EQ(progress.last(), 100);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    ExpectPortBackAt19200();
}

TEST_F(Upload, ProgressIsTruncatedNotRounded) {
    // The first line ends at byte 200 of 300.
    Run(QByteArray(199, 'A') + "\n" + QByteArray(99, 'B') + "\n");
    // Progress is 0 before the first line, then each line's end times 100 over the file's size,
    // truncated: 200 * 100 / 300 is 66.67, giving 66.
    EXPECT_EQ(progress, (QList<int>{0, 66, 100}));
}

TEST_F(Upload, AnEmptyFileTypesOnlyTheCompletedLines) {
    EXPECT_EQ(Run(QByteArray()), UploadEnd::Completed);
    EXPECT_EQ(line.Written(), kCompleted);
    EXPECT_EQ(progress, QList<int>{0});
    ExpectPortBackAt19200();
}

TEST_F(Upload, AnOpenPortIsClosedAndReopenedAt1200) {
    // Sending no bytes still opens the port, so the upload starts with the link already open.
    ASSERT_TRUE(Module8::Send_Char(QByteArray()));
    ASSERT_TRUE(Module1::gSerialPortOpen);
    const int opensBefore = line.opens;
    Run("10 END\n");
    EXPECT_EQ(speedsWhileTyping.first(), Platform::kSpeed1200);
    EXPECT_EQ(line.opens, opensBefore + 2) << "opened at 1200, then again at 19200";
    ExpectPortBackAt19200();
}

TEST_F(Upload, CancelStopsTheProgramButNeverTheClosingLines) {
    const QByteArray program = "10 REM ONE\n20 REM TWO TWO TWO TWO\n30 END\n";
    struct Case {
        const char* when;
        std::function<void(Upload&)> arm;
        std::function<void(const QByteArray&)> check;
    };
    const Case cases[] = {
        {"before the first line",
         [](Upload& t) { t.onProgress = [](int p) { Module1::TXAbort = Module1::TXAbort || p == 0; }; },
         [](const QByteArray& written) { EXPECT_EQ(written, kStopped); }},
        {"in the middle of the second line",
         [](Upload& t) {
             // The first line, "10 REM ONE\r", takes 11 writes; a stop raised at write 19 leaves
             // "20 REM T" typed before the stopped closing lines.
             t.line.onWrite = [](int writes) {
                 if (writes == 11 + 8) Module1::TXAbort = true;  // 8 characters into line 2
             };
         },
         [](const QByteArray& written) { EXPECT_EQ(written, "10 REM ONE\r20 REM T" + kStopped); }},
        {"while the completed closing lines are typed",
         [](Upload& t) {
             t.line.onWrite = [](int writes) {
                 // The program is typed in 11 + 23 + 7 = 41 writes, so this stop comes 20
                 // characters into the completed closing lines; it is ignored and they are typed
                 // in full.
                 if (writes == 41 + 20) Module1::TXAbort = true;
             };
         },
         [](const QByteArray& written) {
             EXPECT_EQ(written, "10 REM ONE\r20 REM TWO TWO TWO TWO\r30 END\r" + kCompleted);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // The fixture is shared by all the cases, so the writes and both hooks are reset before
        // each case arms its own.
        line.writes.clear();
        line.onWrite = nullptr;
        onProgress = nullptr;
        c.arm(*this);
        const UploadEnd end = Run(program);
        c.check(line.Written());
        // Only a stop raised during the closing lines still ends as Completed.
        EXPECT_EQ(end, std::string(c.when).starts_with("while") ? UploadEnd::Completed : UploadEnd::Stopped);
        EXPECT_FALSE(Module1::TXAbort) << "the stop is handled and cleared";
        ExpectPortBackAt19200();
    }
}

TEST_F(Upload, AStopLeftByCancelBeforeGoIsClearedByGo) {
    // A stop raised before the upload starts is cleared by the upload, not taken as a Cancel.
    Module1::TXAbort = true;
    EXPECT_EQ(Run("10 END\n"), UploadEnd::Completed);
    EXPECT_EQ(line.Written(), "10 END\r" + kCompleted);
}

TEST_F(Upload, AMissingOrDamagedFileTypesNothingAndPutsThePortBack) {
    // The path a missing file would have; the damaged case writes to the same path, so its message
    // names that path too.
    const Platform::FileRef missing = folder.Ref(QStringLiteral("tolvane.bas"));
    struct Case {
        const char* name;
        std::function<Platform::FileRef()> file;
        QString message;
    };
    // A null file reference gets the message for a missing resources folder.
    const Case cases[] = {
        {"missing file", [&] { return missing; }, QStringLiteral("tolvane.bas not found at ") + missing.Path()},
        {"no resources folder", [] { return Platform::FileRef(); },
         QStringLiteral("tolvane.bas not found: the program's resources folder is missing")},
        {"damaged file", [&] { return folder.Write(QStringLiteral("tolvane.bas"), "10 REM\n20 \x1b\n"); },
         QStringLiteral("tolvane.bas at %1 cannot be typed into the BBC: line 2 holds a character that cannot be "
                        "typed (code 27). Nothing was sent.")
             .arg(missing.Path())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        line.writes.clear();
        EXPECT_EQ(Run(c.file()), UploadEnd::FileProblem);
        EXPECT_EQ(dialogs.MessageTexts(), QStringList{c.message});
        EXPECT_TRUE(line.writes.isEmpty()) << "not even the closing lines";
        ExpectPortBackAt19200();
    }
}

TEST_F(Upload, APortThatWillNotOpenIsLeftAt19200) {
    // The fake line refuses to open, so the upload stops before typing, leaves the speed at 19200
    // and clears the open flag.
    line.opensOk = false;
    EXPECT_EQ(Run("10 END\n"), UploadEnd::PortFailed);
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{QStringLiteral("Error Opening Serial Port")});
    EXPECT_TRUE(line.writes.isEmpty());
    EXPECT_EQ(line.SpeedCode(), Platform::kSpeed19200);
    EXPECT_FALSE(Module1::gSerialPortOpen);

    // Go again, with the port back.
    line.opensOk = true;
    // The failure leaves nothing behind that blocks a second upload.
    dialogs.messages.clear();
    EXPECT_EQ(Run("10 END\n"), UploadEnd::Completed);
    ExpectPortBackAt19200();
}

TEST_F(Upload, APortThatWillNotReopenAt19200IsSaidAndMarkedClosed) {
    const QByteArray program = "10 END\n";
    // The bytes written in all: 7 for "10 END\r" plus the completed closing lines.
    const int total = int(Typed({"10 END"}).size() + kCompleted.size());
    line.onWrite = [this, total](int writes) {
        // Because opens are refused only after the last character, the one failing open is the
        // reopen at 19200.
        if (writes == total) line.opensOk = false;
    };
    // The program reached the BBC, so the upload still reports Completed and says the failure in a
    // message.
    EXPECT_EQ(Run(program), UploadEnd::Completed);
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{QStringLiteral("Error Opening Serial Port")});
    EXPECT_FALSE(Module1::gSerialPortOpen) << "so the next write tries to open it again";
    EXPECT_EQ(line.SpeedCode(), Platform::kSpeed19200);
}

// The same upload through a real port to the simulated BBC: the characters
// leave at least 10 ms apart, as BASIC needs them.
TEST(UploadToPeer, CharactersArePacedAndEveryByteArrives) {
    // The simulated BBC sits at the far end of a pseudo-terminal, so this run goes through a real
    // serial port object with real timing.
    SimulatedBbc bbc;
    ASSERT_FALSE(bbc.PortPath().isEmpty()) << "no pseudo-terminal";
    bbc.SetUploadMode(true);
    Platform::QtSerialLine port;
    port.SetPortName(bbc.PortPath());
    FakeDialogs dialogs;
    LinkHarness link(port);
    TempFolder folder;
    const QByteArray program = "10 PRINT \"TOLVANE\"\n20 GOTO 10\n";
    EXPECT_EQ(Transfer::UploadProgram(folder.Write(QStringLiteral("tolvane.bas"), program), {}), UploadEnd::Completed);
    const QByteArray expected = "10 PRINT \"TOLVANE\"\r20 GOTO 10\r" + kCompleted;
    // The last characters may still be on their way after the upload returns, so the test waits
    // until the peer holds them all.
    ASSERT_TRUE(WaitUntil([&] { return bbc.Received().size() >= expected.size(); }));
    const QByteArray received = bbc.Received();
    EXPECT_EQ(received, expected);
    // The peer's time of arrival for each byte. n bytes leave n - 1 gaps of at least 10 ms each,
    // and 95% of that total is required: 40 bytes need 39 * 10 * 95 / 100 = 370 ms.
    const QList<qint64> at = bbc.ReceivedTimes();
    ASSERT_EQ(at.size(), received.size());
    // A busy machine may hand the peer two characters at once, never a line's worth early.
    EXPECT_GE(at.last() - at.first(), (at.size() - 1) * 10 * 95 / 100);
    // With the real port, as with the fake line, the upload ends with the port open at 19200.
    EXPECT_TRUE(port.IsOpen());
    EXPECT_EQ(port.SpeedCode(), Platform::kSpeed19200);
}

// The BBC starts the program only after the upload, and its change of speed
// can put a garbled byte on the line: the first conversation afterwards
// lets the line fall silent before its first command, so the noise is not
// read as the start of the reply.
TEST(UploadToPeer, TheFirstCommandAfterTheUploadIsAnsweredDespiteNoiseFromTheSpeedChange) {
    SimulatedBbc bbc;
    ASSERT_FALSE(bbc.PortPath().isEmpty()) << "no pseudo-terminal";
    bbc.SetUploadMode(true);
    Platform::QtSerialLine port;
    port.SetPortName(bbc.PortPath());
    FakeDialogs dialogs;
    LinkHarness link(port);
    TempFolder folder;
    EXPECT_EQ(Transfer::UploadProgram(folder.Write(QStringLiteral("tolvane.bas"), "10 REM\n"), {}),
              UploadEnd::Completed);
    ASSERT_TRUE(bbc.WaitSent(1000));
    bbc.SetUploadMode(false);
    // A stray byte sent before any command plays the part of the noise from the speed change;
    // SelectDrive must still succeed and show no message.
    bbc.Send("\xF8");
    EXPECT_TRUE(Transfer::SelectDrive(0));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.MessageTexts().join('\n').toStdString();
}

}  // namespace

