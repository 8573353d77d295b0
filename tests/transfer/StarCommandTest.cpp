// Star commands through the BBC-side program: output shown as plain text up
// to the end marker, the BBC's error text, and the ways a command ends early.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <optional>

#include "FakeTraceView.h"
#include "disc/Module1.h"
#include "platform/BusyCursor.h"
#include "platform/QtSerialLine.h"
#include "support/LinkHarness.h"
#include "support/SimulatedBbc.h"
#include "support/WhenTrue.h"
#include "transfer/Replies.h"
#include "transfer/StarCommand.h"

namespace {

using Transfer::CommandEnd;
// An owned copy of the marker line, so text can be concatenated around it.
const QByteArray kMarker = Transfer::kMarkerLine.toByteArray();

// BBC output becomes display text. "\n\r", "\r\n", a lone "\n" and a lone "\r" each become one
// newline, even when split across chunks. The marker is found even when split, and nothing from it
// onward is shown. A prefix that turns out not to be the marker is shown as text once the next
// chunk settles it. Control codes, 0x7F and 0x9D are dropped, bytes are read as Latin-1, and
// markup is not escaped.
TEST(ConsoleText, ShowsPlainTextAndStopsAtTheMarkerWhereverChunksSplit) {
    struct Case {
        const char* name;
        QList<QByteArray> chunks;
        QString shown;
        bool found;
    };
    const Case cases[] = {
        {"BBC line ends", {"Disc\n\r$.A\n\r" + kMarker + "\n\r"}, "Disc\n$.A\n", true},
        {"CR LF and lone LF", {"A\r\nB\nC\r"}, "A\nB\nC\n", false},
        {"blank line", {"A\n\r\n\rB"}, "A\n\nB", false},
        {"line end split", {"A\n", "\rB"}, "A\nB", false},
        {"marker split", {"out-----BBC", "-----PC-----\n\r"}, "out", true},
        {"marker split after one byte", {"out-", "----BBC-----PC-----\r"}, "out", true},
        {"text after the marker", {"out" + kMarker + "\n\rjunk", "more"}, "out", true},
        {"a false start is output", {"x-----BBC-", "y"}, "x-----BBC-y", false},
        {"screen codes left out", {"\x07" "A\x16\x07" "B\x1f\x7f\x9d"}, "AB", false},
        {"Latin-1 and tab", {"\xE9\t!"}, QStringLiteral("\u00E9\t!"), false},
        {"markup stays text", {"<b>&amp;</b>"}, "<b>&amp;</b>", false},
    };
    for (const Case& c : cases) {
        Transfer::ConsoleText text;
        QString shown;
        for (const QByteArray& chunk : c.chunks) shown += text.Add(chunk);
        // Finish is added so that text still held back after the last chunk counts in what is
        // shown.
        shown += text.Finish();
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(text.MarkerFound(), c.found) << c.name;
    }
}

// An empty result means the text is acceptable. Spaces, empty text and exactly kCommandTextMax
// characters pass. One character more fails, as do a carriage return inside the text, escape codes
// and non-ASCII letters.
TEST(ConsoleText, CommandTextIsPrintableAsciiOfLimitedLength) {
    EXPECT_TRUE(Transfer::CommandTextProblem(QStringLiteral(" CAT  ")).isEmpty());
    EXPECT_TRUE(Transfer::CommandTextProblem(QString()).isEmpty());
    EXPECT_TRUE(Transfer::CommandTextProblem(QString(Transfer::kCommandTextMax, 'A')).isEmpty());
    EXPECT_FALSE(Transfer::CommandTextProblem(QString(Transfer::kCommandTextMax + 1, 'A')).isEmpty());
    for (const QString& bad : {QStringLiteral("CAT\rDELETE X"), QStringLiteral("\x1b\x02"), QStringLiteral("\u00E9")})
        EXPECT_FALSE(Transfer::CommandTextProblem(bad).isEmpty()) << bad.toStdString();
}

// Records what is shown and, in seen, the order of shows and busy-cursor switches. Setting gone
// acts as if the console had been closed.
class Output : public Transfer::ConsoleOutput {
public:
    bool Gone() const override { return gone; }
    void Show(const QString& text) override {
        shown += text;
        seen << QStringLiteral("output");
    }
    bool gone = false;
    QString shown;
    QStringList seen;  // "output" for each piece shown, "busy" and "idle" for the busy cursor
};

class StarCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // The simulated BBC must offer a pseudo-terminal for the serial port to open.
        ASSERT_FALSE(bbc.PortPath().isEmpty()) << "no pseudo-terminal";
        port.SetPortName(bbc.PortPath());
    }

    // Passes through to RunStarCommand with the normal output cap unless a test lowers it.
    Transfer::CommandOutcome Run(const QByteArray& text, qsizetype cap = Transfer::kCommandOutputCap) {
        return Transfer::RunStarCommand(text, out, cap);
    }

    SimulatedBbc bbc;
    Platform::QtSerialLine port;
    // Declared after port, so it is constructed after the port it holds by reference.
    LinkHarness link{port, LinkHarness::Simulated()};
    Output out;
};

TEST_F(StarCommand, OutputIsShownUpToTheMarker) {
    bbc.SetStarOutput("CAT", "TITLE (07)\n\rDrive 0   Option 0\n\r\n\r    $.GAME\n\r");
    const Transfer::CommandOutcome outcome = Run("CAT");
    EXPECT_EQ(outcome.end, CommandEnd::Done);
    EXPECT_EQ(out.shown, QStringLiteral("TITLE (07)\nDrive 0   Option 0\n\n    $.GAME\n"));
    // The BBC's "\n\r" line ends are shown as "\n".
    EXPECT_EQ(bbc.Received(), QByteArray("**CAT\r")) << "a lone star, then the command untrimmed";
}

TEST_F(StarCommand, AStopLeftByATransferDoesNotSilenceTheCommand) {
    bbc.SetStarOutput("HELP", "OS 1.20\n\r");
    // TXAbort is left set as if a transfer had been stopped, yet the command still runs to Done.
    Module1::TXAbort = true;
    EXPECT_EQ(Run("HELP").end, CommandEnd::Done);
    EXPECT_EQ(out.shown, QStringLiteral("OS 1.20\n"));
}

TEST_F(StarCommand, ABadCommandBringsTheBbcErrorTextAfterTheEcho) {
    // Checked with both line ends the BBC might use.
    for (const QByteArray& end : {QByteArray("\n\r"), QByteArray("\r")}) {
        bbc.SetLineEnd(end);
        bbc.ClearReceived();
        const Transfer::CommandOutcome outcome = Run("NONSENSE");
        EXPECT_EQ(outcome.end, CommandEnd::BbcError);
        EXPECT_EQ(outcome.errorText, QStringLiteral("Bad command"));
        // What the BBC received: the command, then the error marker sent back to it, after which
        // the BBC's error text comes. Nothing is shown in the console.
        EXPECT_EQ(bbc.Received(), "**NONSENSE\r" + Transfer::kErrorMarker.toByteArray());
        EXPECT_TRUE(out.shown.isEmpty());
    }
}

TEST_F(StarCommand, NoReplyAndNoErrorTextAreBothProblemsSending) {
    // A silence at the star means no reply at all, which ends as NoReply.
    bbc.QueueFault({SimulatedBbc::FaultKind::Silence, 0, 0, 0, '*'});
    EXPECT_EQ(Run("CAT").end, CommandEnd::NoReply);

    // The error marker comes as it should, its text after the echo does not.
    bbc.QueueFault({SimulatedBbc::FaultKind::DelayAt, 0, 0, 0, '*'});
    bbc.QueueFault({SimulatedBbc::FaultKind::Silence, 0, 0, 0, '*'});
    EXPECT_EQ(Run("NONSENSE").end, CommandEnd::NoReply);
    EXPECT_TRUE(bbc.Received().endsWith(Transfer::kErrorMarker.toByteArray())) << "the echo went out";
}

// Ends as Done without waiting for a time-out. FakeTraceView collects the trace messages, which
// are searched for "Timeout".
TEST_F(StarCommand, AMarkerSplitAcrossTwoChunksEndsTheCommandAtOnce) {
    // The marker starts 10 bytes before the end of the first 1,024-byte chunk.
    const QByteArray output = QByteArray(1014, 'x');
    bbc.SetStarOutput("DUMP", output);
    FakeTraceView trace;
    EXPECT_EQ(Run("DUMP").end, CommandEnd::Done);
    EXPECT_TRUE(trace.Messages().filter("Timeout").isEmpty()) << "ended by the marker, not by a time-out";
    EXPECT_EQ(out.shown, QString::fromLatin1(output)) << "nothing of the marker shown";
}

TEST_F(StarCommand, OutputPastTheCapIsCutOffAndTheLineDrained) {
    QByteArray flood;
    for (int i = 0; i < 300; ++i) flood += "line " + QByteArray::number(i) + "\n\r";
    bbc.SetStarOutput("FLOOD", flood);
    // Paced at 20,000 bytes a second, so the flood is still arriving when the cap is reached.
    bbc.SetBytesPerSecond(20000);
    EXPECT_EQ(Run("FLOOD", 1500).end, CommandEnd::Capped);
    // The cap is checked per chunk, so the output shown can overshoot it by less than one
    // kConsoleChunk.
    EXPECT_LT(out.shown.size(), 1500 + Transfer::kConsoleChunk);
    EXPECT_TRUE(out.shown.startsWith(QStringLiteral("line 0\nline 1\n")));

    // Nothing of the flood is left to spoil the next command.
    bbc.SetStarOutput("HELP", "OS 1.20\n\r");
    out.shown.clear();
    EXPECT_EQ(Run("HELP").end, CommandEnd::Done);
    EXPECT_EQ(out.shown, QStringLiteral("OS 1.20\n"));
}

TEST_F(StarCommand, ClosingTheConsoleDuringACommandAbandonsIt) {
    bbc.SetStarOutput("SLOW", "first\n\r");
    // A DelayAt fault at the star holds back the BBC's answer.
    bbc.QueueFault({SimulatedBbc::FaultKind::DelayAt, 0, 400, 0, '*'});
    // Closed once the command has reached the BBC, while its answer is awaited.
    WhenTrue closing([this] { return bbc.Received() == "**SLOW\r"; }, [this] { out.gone = true; });
    EXPECT_EQ(Run("SLOW").end, CommandEnd::Abandoned);
    EXPECT_TRUE(closing.Done());
    EXPECT_TRUE(out.shown.isEmpty()) << "nothing written to a closed console";
}

// With no BBC there the console would show nothing for the whole wait: the
// busy cursor shows while an answer is awaited and goes before anything is shown.
TEST_F(StarCommand, TheBusyCursorShowsWhileTheBbcsAnswerIsAwaited) {
    // Records each busy-cursor switch among the shows, so their order can be matched.
    Platform::SetBusyCursorSwitch([this](bool busy) { out.seen << (busy ? "busy" : "idle"); });
    bbc.SetStarOutput("CAT", "$.A\n\r");
    struct Case {
        const char* what;
        std::optional<SimulatedBbc::Fault> fault;
        QByteArray command;
        const char* seen;  // a pattern
    };
    // For output, one busy/idle pair comes before any output is shown. A BBC error gives a second
    // pair while its text is awaited after the echo. No answer gives a single pair.
    const Case cases[] = {
        {"output", {}, "CAT", "^busy idle (output )+$"},
        {"the BBC's error, awaited after the echo", {}, "NONSENSE", "^busy idle busy idle $"},
        {"no answer", SimulatedBbc::Fault{SimulatedBbc::FaultKind::Silence, 0, 0, 0, '*'}, "CAT", "^busy idle $"},
    };
    for (const Case& c : cases) {
        out.seen.clear();
        if (c.fault) bbc.QueueFault(*c.fault);
        Run(c.command);
        // A trailing space, so that every entry in the patterns ends with a space.
        const QString seen = out.seen.join(' ') + ' ';
        EXPECT_TRUE(QRegularExpression(c.seen).match(seen).hasMatch()) << c.what << ": " << seen.toStdString();
    }
    // Removes the hook so later tests do not write into this fixture's Output.
    Platform::SetBusyCursorSwitch(nullptr);
}

}  // namespace
