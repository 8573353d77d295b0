/*
 * Puts a serial port under the link for one test and gives back the link's global state
 * afterwards. The constructor clears the ring and flags, sets the time-outs, points the timer at
 * the link's timer action, sends each batch of arriving bytes to StoreReceived, and only then
 * attaches port and timer. The destructor does the same steps in reverse.
 */
#include "support/LinkHarness.h"

#include "disc/Module1.h"
#include "transfer/Replies.h"

LinkHarness::LinkHarness(Platform::SerialLine& port, const Module8::LinkTimeouts& timeouts) : port_(port) {
    ResetLink();
    Module8::Timeouts() = timeouts;
    timer.SetAction(&Module8::TimerAction);
    // The port's whole pending input is read at once, so the ring gets the bytes in the order they
    // came.
    port.SetDataAvailable([&port] { Module8::StoreReceived(port.ReadAll()); });
    Module8::AttachLink(&port, &timer);
}

LinkHarness::~LinkHarness() {
    // The link lets go of port and timer before the callback is cleared and the port closed, so
    // nothing reaches the link while the port is being torn down.
    Module8::AttachLink(nullptr, nullptr);
    port_.SetDataAvailable(nullptr);
    port_.Close();
    // Default time-outs are put back, not whatever was in force before the harness.
    Module8::Timeouts() = Module8::LinkTimeouts();
    ResetLink();
}

Module8::LinkTimeouts LinkHarness::Fast() {
    Module8::LinkTimeouts t;
    t.replyFirst = 1000;
    t.replyGap = 100;
    t.packetLow = 500;
    t.packetHigh = 200;
    t.packetByte = 200;
    t.drainSilence = 200;
    t.drainCeiling = 3000;
    return t;
}

Module8::LinkTimeouts LinkHarness::Simulated() {
    Module8::LinkTimeouts t = Fast();
    t.replyFirst = 5000;
    t.packetLow = 5000;
    t.packetHigh = 1000;
    t.packetByte = 1000;
    return t;
}

Module8::LinkTimeouts LinkHarness::Emulated() {
    Module8::LinkTimeouts t = Fast();
    t.replyFirst = 10000;
    t.replyGap = 300;
    t.drainSilence = 500;
    t.drainCeiling = 10000;
    return t;
}

void LinkHarness::ResetLink() {
    Module1::RXHead = Module1::RXTail = Module1::RXLen = 0;
    Module1::RXTimeout = false;
    Module1::TXAbort = false;
    Module1::gSerialPortOpen = false;
}

bool LinkHarness::AwaitProgram(const QElapsedTimer& since, qint64 limitMs) {
    bool running = false;
    // Short waits for each try, so a BBC not yet listening costs about a second per round and not
    // the protocol's full wait.
    Module8::Timeouts().replyFirst = 1000;
    Module8::Timeouts().drainSilence = 300;
    while (!running && since.elapsed() < limitMs) {
        Module8::Send_Cmd("*");
        Module8::Send_Cmd(Transfer::DiscCommand());
        QByteArray reply;
        Module8::Get_Response(reply, 65535);
        running = Transfer::IsMarkerReply(reply);
        // Anything left over from a failed try is drained before the next "*" and DISC go out.
        Module8::Swallow_Rubbish();
    }
    Module8::Timeouts() = Module8::LinkTimeouts();
    return running;
}
