// The Trace menu, the trace window and a whole conversation traced through the
// main window's own port, against the simulated BBC.
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>

#include "FakeTraceView.h"
#include "MainWindowFixture.h"
#include "app/App.h"
#include "platform/EventPump.h"
#include "platform/SerialPorts.h"
#include "prefs/XMLPreferences.h"
#include "support/LinkHarness.h"
#include "support/SimulatedBbc.h"
#include "transfer/Link.h"
#include "transfer/LinkCrc.h"
#include "transfer/LinkSession.h"
#include "transfer/Replies.h"
#include "transfer/TrackPackets.h"
#include "transfer/frmTrace.h"

namespace {

class TraceWindow : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        const QString path = bbc.PortPath();
        // The lister captures the path by value, so in this suite the port list never changes
        // after SetUp.
        Platform::SetSerialPortLister([path] { return QStringList{path}; });
        Module8::Timeouts() = LinkHarness::Simulated();
        LinkHarness::ResetLink();
    }
    void TearDown() override {
        // The trace window is closed before the main window is torn down, so its close handler
        // runs while the program state it resets still exists.
        if (auto* trace = Trace()) trace->close();
        MainWindowTest::TearDown();
        Platform::SetSerialPortLister(nullptr);
        Module8::Timeouts() = Module8::LinkTimeouts();
        LinkHarness::ResetLink();
    }

    // frmTr is cast only while gTraceWindow is set, so a window pointer left over after close is
    // never returned.
    static frmTrace* Trace() { return Module1::gTraceWindow ? qobject_cast<frmTrace*>(Module1::frmTr.data()) : nullptr; }

    // Menu enabling is worked out by the application's event handler, so tests call it before
    // reading an item's enabled state.
    static void EnableItems() { static_cast<class App*>(QCoreApplication::instance())->Event_EnableMenuItems(); }

    SimulatedBbc bbc;
};

TEST_F(TraceWindow, OpensAsTheMenuSaysAndClosingEndsTracing) {
    Start();
    window->RunMenuCommand(QStringLiteral("TraceWindow"));
    frmTrace* trace = Trace();
    ASSERT_NE(trace, nullptr);
    EXPECT_EQ(trace->windowTitle(), "Trace");
    EXPECT_TRUE(trace->isVisible());
    EXPECT_EQ(trace->size(), QSize(762, 359));
    EXPECT_EQ(trace->rtbTrace()->geometry(), QRect(0, 0, 762, 359));
    EnableItems();
    // While the trace window is open its own menu item is disabled, and To File stays enabled
    // until a file has been opened.
    EXPECT_FALSE(window->TraceWindow()->isEnabled());
    EXPECT_TRUE(window->TraceToFile()->isEnabled());

    dialogs.fileChoices.push_back(tmp.Ref("trace.log"));
    window->RunMenuCommand(QStringLiteral("TraceToFile"));
    EXPECT_TRUE(Module1::gTraceFileOpen);
    EnableItems();
    EXPECT_FALSE(window->TraceToFile()->isEnabled());

    QTest::keyClicks(trace->rtbTrace(), "typed");
    // Text typed into the trace area is thrown away, so the window shows only traced traffic.
    EXPECT_TRUE(trace->Text().isEmpty()) << "keys never reach the text area";

    trace->resize(500, 300);
    EXPECT_EQ(trace->rtbTrace()->size(), QSize(500, 300));
    trace->move(40, 30);
    trace->close();
    EXPECT_FALSE(Module1::gTraceWindow);
    // Closing the window also ends file tracing, which makes both menu items available again.
    EXPECT_FALSE(Module1::gTraceFileOpen);
    EnableItems();
    EXPECT_TRUE(window->TraceWindow()->isEnabled());
    EXPECT_TRUE(window->TraceToFile()->isEnabled());
    EXPECT_EQ(XMLPreferences::GetPrefInteger("TraceWidth", 0), 500);
    EXPECT_EQ(XMLPreferences::GetPrefInteger("TraceHeight", 0), 300);

    window->RunMenuCommand(QStringLiteral("TraceWindow"));
    EXPECT_EQ(Trace()->size(), QSize(500, 300)) << "the next window opens where the last one was left";
}

TEST_F(TraceWindow, ToFileCancelledChangesNothingAndAFailureIsTold) {
    Start();
    // With no queued file choice the save dialog counts as cancelled, so no file is opened and no
    // message is shown.
    window->RunMenuCommand(QStringLiteral("TraceToFile"));
    EXPECT_FALSE(Module1::gTraceFileOpen);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    dialogs.fileChoices.push_back(tmp.Ref("no/such/folder/trace.log"));
    window->RunMenuCommand(QStringLiteral("TraceToFile"));
    EXPECT_FALSE(Module1::gTraceFileOpen);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("Cannot create the trace file"));
}

TEST_F(TraceWindow, AWholeConversationShowsInTheWindowAndTheFile) {
    Start();
    dialogs.fileChoices.push_back(tmp.Ref("trace.log"));
    window->RunMenuCommand(QStringLiteral("TraceToFile"));
    window->RunMenuCommand(QStringLiteral("TraceWindow"));

    QByteArray reply;
    // The exchange walks through a full track read, then a Silence fault makes the size command go
    // unanswered, which is what produces the timeout line.
    Module8::Send_Cmd("*");
    Module8::Send_Cmd(Transfer::DiscCommand());
    ASSERT_TRUE(Module8::Get_Response(reply, 65535));
    EXPECT_TRUE(Transfer::IsMarkerReply(reply));
    Module8::Send_Cmd(Transfer::ReadTrackCommand(0, 0));
    Transfer::Track track{};
    int crc = 0;
    ASSERT_TRUE(Module8::Get_Track(track, crc));
    ASSERT_TRUE(Module8::Get_Response(reply, 65535));
    EXPECT_TRUE(Transfer::CrcReplyMatches(reply, crc));
    bbc.QueueFault({SimulatedBbc::FaultKind::Silence});
    Module8::Send_Cmd(Transfer::SizeCommand());
    EXPECT_FALSE(Module8::Get_Response(reply, 65535));

    const QString text = Trace()->Text();
    // When the FENNICK_SHOT environment variable is set, a picture of the trace window is saved to
    // that path before the window closes.
    if (qEnvironmentVariableIsSet("FENNICK_SHOT")) Trace()->grab().save(qEnvironmentVariable("FENNICK_SHOT"));
    Trace()->close();

    const QStringList expected = {
        "TX: 0000 : 2A ",
        "TX: 0000 : 2A 44 49 53 43 0D ",
        "RX: 0000 : 2D 2D 2D 2D 2D 42 42 43 2D 2D 2D 2D 2D 50 43 2D  -----BBC-----PC-",
        "RX: 0010 : 2D 2D 2D 2D 0A 0D ",
        "TX: 0000 : 47 30 0D 30 0D ",
        "Compressed Packet Size 44\r\n",
        "RX: 0000 : 20 20 20 20 20 ",
        "TX: 0000 : 4E 0D ",
        "Timeout waiting for response\r\n",
    };
    const QList<QByteArray> records = TraceRecords(tmp.Read("trace.log"));
    ASSERT_EQ(records.size(), expected.size());
    qsizetype at = 0;
    for (int i = 0; i < expected.size(); ++i) {
        // Each record needs only to contain its expected fragment, because records also carry the
        // date prefix and, for hex rows, the rest of the row.
        EXPECT_TRUE(records[i].contains(expected[i].toLatin1())) << i << ": " << records[i].constData();
        EXPECT_TRUE(records[i].endsWith("\r\n")) << i;
        // Each search starts where the last match was found, so the window must show the file's
        // records in the same order.
        at = text.indexOf(QString::fromUtf8(records[i]), at);
        EXPECT_GE(at, 0) << i << ": the window shows what the file holds, in order";
    }
}

TEST_F(TraceWindow, ClosingTheMainWindowDuringAConversationAbortsItFirst) {
    Start();
    Module8::Send_Cmd(Transfer::DiscCommand());  // opens the port
    ASSERT_TRUE(Module1::gSerialPortOpen);
    {
        Transfer::LinkSession conversation;
        // Owns means this session holds the link, so any other session opened while it lives is
        // refused with the busy message.
        ASSERT_TRUE(conversation.Owns());
        Transfer::LinkSession second;
        EXPECT_TRUE(second.Refused()) << "a second conversation is refused";
        EXPECT_EQ(dialogs.MessageTexts(), QStringList{Transfer::LinkBusyMessage()});
        // A close while a conversation holds the link sets the stop flag and leaves the window
        // open until the conversation ends.
        window->close();
        EXPECT_TRUE(window->isVisible()) << "the window waits for the conversation";
        EXPECT_TRUE(Module1::TXAbort) << "and has asked it to stop";
    }
    QElapsedTimer clock;
    clock.start();
    while (window->isVisible() && clock.elapsed() < 2000) QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    while (!bbc.QuitSeen() && clock.elapsed() < 3000) QCoreApplication::processEvents();
    // After closing, the program tells the BBC it has quit and then closes the port.
    EXPECT_TRUE(bbc.QuitSeen()) << "the BBC is told the program has gone";
    EXPECT_FALSE(Module1::gSerialPortOpen);
}

}  // namespace
