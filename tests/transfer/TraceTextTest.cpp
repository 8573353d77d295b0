/*
 * Checks how traffic is turned into trace text and where that text goes. HexDumpRow formats at
 * most sixteen bytes as one row, and DumpHex cuts longer data into such rows. TraceLine puts the
 * date in front of a message and adds LF after each CR. ShowData sends each line to the trace view
 * only while a trace window is registered, and copies it into the trace file only then, splitting
 * long lines into 255-byte records. FakeTraceView stands in for the window and records what it
 * receives.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTimer>

#include "FakeTraceView.h"
#include "support/FakeDialogs.h"
#include "support/TempFolder.h"
#include "transfer/Trace.h"

namespace {

TEST(HexDump, RowsHaveAFixedCharacterColumn) {
    EXPECT_EQ(Transfer::HexDumpRow("*DISC\r", 0, true),
              QStringLiteral("TX: 0000 : 2A 44 49 53 43 0D ") + QString(31, QLatin1Char(' ')) + "*DISC.\r");
    EXPECT_EQ(Transfer::HexDumpRow("q", 16, false),
              QStringLiteral("RX: 0010 : 71 ") + QString(46, QLatin1Char(' ')) + "q\r");
    // The character column strips the top bit (0xC1 shows as A), prints bytes 0x20 to 0x7E as
    // themselves and shows every other byte as a dot; the offset shows only its low four hex
    // digits, 0x12345 as 2345.
    EXPECT_EQ(Transfer::HexDumpRow(QByteArray("\xC1\x00\x1F\x7F\xFF\x20", 6), 0x12345, false),
              QStringLiteral("RX: 2345 : C1 00 1F 7F FF 20 ") + QString(31, QLatin1Char(' ')) + "A.... \r");
}

TEST(HexDump, WritesSixteenBytesARowAndNothingForNoData) {
    FakeTraceView view;
    Module8::DumpHex(QByteArray(17, 'r'), false);
    Module8::DumpHex(QByteArray(), true);
    ASSERT_EQ(view.Messages().size(), 2);
    EXPECT_TRUE(view.Messages()[0].startsWith("RX: 0000 : 72 72"));
    // Seventeen bytes make a full first row and a one-byte second row at offset 0010, and the
    // empty dump adds nothing.
    EXPECT_EQ(view.Messages()[1], QStringLiteral("RX: 0010 : 72 ") + QString(46, QLatin1Char(' ')) + "r\r\n");
}

TEST(TraceLines, CarryTheDateAndAnLfAfterEveryCr) {
    const struct {
        QString message, expected;
    } cases[] = {
        {"no end", "no end"},
        {"one\r", "one\r\n"},
        {"a\rb\r", "a\r\nb\r\n"},
    };
    // The date prefix uses the system locale's short date format, followed by a space.
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    for (const auto& c : cases) {
        const QString line = Transfer::TraceLine(c.message);
        EXPECT_TRUE(line.startsWith(today + ' ')) << line.toStdString();
        EXPECT_TRUE(line.endsWith(' ' + c.expected)) << line.toStdString();
    }
}

TEST(TraceWriter, WritesNothingWhileTheWindowIsClosedEvenWithAFileOpen) {
    TempFolder tmp;
    ASSERT_TRUE(Transfer::OpenTraceFile(tmp.Ref("trace.log")));
    // A trace file is open here but no trace window exists, and that is enough to keep anything
    // from reaching the file.
    Module8::ShowData("unseen\r");
    Module8::DumpHex("unseen", true);
    Transfer::CloseTraceFile();
    EXPECT_TRUE(tmp.Read("trace.log").isEmpty());
}

TEST(TraceWriter, CutsTheFrontOnlyOncePastTheLimit) {
    FakeTraceView view;
    view.text = QString(32000, 'x');
    Module8::ShowData("a\r");
    // Exactly 32,000 characters are not yet past the limit, so nothing is cut.
    EXPECT_EQ(view.text.size(), 32000 + view.lines.last().size()) << "exactly 32,000 characters are kept";
    const int before = int(view.text.size());
    Module8::ShowData("b\r");
    // Once the text is past 32,000 characters, 4096 characters are cut from the front before the
    // new line is added.
    EXPECT_EQ(view.text.size(), before - 4096 + view.lines.last().size());
}

TEST(TraceWriter, DropsTheLineWhenTheWindowClosesDuringItsPump) {
    TempFolder tmp;
    auto* view = new FakeTraceView;
    ASSERT_TRUE(Transfer::OpenTraceFile(tmp.Ref("trace.log")));
    // The zero-delay timer deletes the view during the event pumping that ShowData does, so the
    // line being written finds no window.
    QTimer::singleShot(0, view, [view] { delete view; });
    Module8::ShowData("late\r");
    EXPECT_FALSE(Module1::gTraceWindow);
    // Losing the window also closes the trace file, so the dropped line never reaches the file.
    EXPECT_FALSE(Module1::gTraceFileOpen);
    EXPECT_TRUE(tmp.Read("trace.log").isEmpty());
}

TEST(TraceFile, HoldsOneRecordALineAndSplitsLongLines) {
    TempFolder tmp;
    FakeTraceView view;
    ASSERT_TRUE(Transfer::OpenTraceFile(tmp.Ref("trace.log")));
    Module8::ShowData("short\r");
    Module8::ShowData(QString(300, 'L') + '\r');
    Transfer::CloseTraceFile();
    const QList<QByteArray> records = TraceRecords(tmp.Read("trace.log"));
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0], view.lines[0].toUtf8());
    // A 300-character line plus its CR LF is split into a 255-byte record and a remainder that
    // keeps the line end.
    EXPECT_EQ(records[1].size(), 255);
    EXPECT_EQ(records[1] + records[2], view.lines[1].toUtf8());
    EXPECT_TRUE(records[2].endsWith("L\r\n"));
}

TEST(TraceFile, ANewFileReplacesTheOldAndAFailedWriteIsToldOnce) {
    TempFolder tmp;
    tmp.Write("trace.log", "old contents");
    FakeTraceView view;
    ASSERT_TRUE(Transfer::OpenTraceFile(tmp.Ref("trace.log")));
    // Opening a trace file truncates whatever the file held before.
    EXPECT_TRUE(tmp.Read("trace.log").isEmpty());

    FakeDialogs dialogs;
    // Opening /dev/full succeeds, but every write to it fails, which tests the write-error path.
    ASSERT_TRUE(Transfer::OpenTraceFile(Platform::FileRef(QStringLiteral("/dev/full"))));
    Module8::ShowData("one\r");
    Module8::ShowData("two\r");
    EXPECT_FALSE(Module1::gTraceFileOpen);
    // Only the first failed write is reported, because that failure closes the file.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains("/dev/full"));
    EXPECT_EQ(view.lines.size(), 2) << "the window goes on tracing";

    EXPECT_FALSE(Transfer::OpenTraceFile(tmp.Ref("missing/folder/trace.log")));
    EXPECT_FALSE(Module1::gTraceFileOpen);
}

}  // namespace
