// The link against a real BBC Micro's firmware, emulated: what the BBC sends
// over its own serial port is what the link must read.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "FakeTraceView.h"
#include "platform/QtSerialLine.h"
#include "support/EmulatedBbc.h"
#include "support/LinkHarness.h"
#include "transfer/Link.h"
#include "transfer/Replies.h"

namespace {

class EmulatedLink : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        skip = EmulatedBbc::Missing();
        if (!skip.isEmpty()) return;
        bbc = new EmulatedBbc;
        // What a user types before talking to BASIC over the line at 19200 baud.
        const QByteArray boot = EmulatedBbc::BootDisc({"*BASIC", "*FX7,8", "*FX8,8", "*FX3,5", "*FX2,1"});
        if (!bbc->Start(boot)) skip = bbc->Error();
    }
    static void TearDownTestSuite() {
        delete bbc;
        bbc = nullptr;
    }

    void SetUp() override {
        if (!skip.isEmpty()) GTEST_SKIP() << skip.toStdString();
        port.SetPortName(bbc->PortPath());
        link = std::make_unique<LinkHarness>(port, LinkHarness::Emulated());
        ASSERT_TRUE(Module8::Send_Char(QByteArray()));  // opens the port
        if (!booted) {
            // The BASIC prompt after the last line of !BOOT.
            QByteArray seen;
            QElapsedTimer clock;
            clock.start();
            while (!seen.endsWith("*FX2,1\n\r>") && clock.elapsed() < 60000) {
                const int b = Module8::get_char(1000);
                if (b >= 0) seen += char(b);
            }
            ASSERT_TRUE(seen.endsWith("*FX2,1\n\r>")) << "the BBC did not boot: " << seen.right(80).toStdString();
            booted = true;
        }
        Module8::Swallow_Rubbish();
    }

    // Types a line at BASIC's prompt; returns what came back.
    QByteArray Type(const QByteArray& line) {
        Module8::Send_Cmd(line + '\r');
        QByteArray reply;
        Module8::Get_Response(reply, 65535);
        return reply;
    }

    static inline QString skip;
    static inline EmulatedBbc* bbc = nullptr;
    static inline bool booted = false;
    Platform::QtSerialLine port;
    std::unique_ptr<LinkHarness> link;
};

TEST_F(EmulatedLink, BasicAnswersAPrintOverTheLine) {
    FakeTraceView trace;
    const QByteArray reply = Type("PRINT 6*7");
    EXPECT_TRUE(reply.contains("\n\r        42\n\r")) << reply.toStdString();
    EXPECT_TRUE(trace.Messages().first().startsWith("TX: 0000 : 50 52 49 4E 54 20 36 2A 37 0D "));
    EXPECT_TRUE(trace.Messages().filter("RX: ").size() >= 1);
}

TEST_F(EmulatedLink, AProgramOnTheBbcAnswersWithTheMarkerReply) {
    // Quiet while it waits for a key from the line, then the marker alone.
    for (const char* line : {"NEW", "10 *FX3,0", "20 A=GET", "30 *FX3,1", "40 PRINT \"-----BBC-----PC-----\"",
                             "50 *FX3,0", "60 A=GET", "70 *FX3,5", "RUN"})
        Type(line);
    Module8::Swallow_Rubbish();
    QByteArray reply;
    Module8::Send_Cmd("M");  // one key, no line end
    EXPECT_TRUE(Module8::Get_Response(reply, 65535));
    EXPECT_TRUE(Transfer::IsMarkerReply(reply)) << reply.toStdString();
    Module8::Send_Cmd("E");
    Module8::Get_Response(reply, 65535);
    EXPECT_TRUE(reply.endsWith(">")) << "back at BASIC's prompt: " << reply.toStdString();
}

}  // namespace
