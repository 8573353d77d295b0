/*
 * Moves bytes between the serial port and the BBC-side program. The port's data event feeds
 * StoreReceived, which appends to Module1's receive ring. get_char takes bytes off the ring's
 * head; for each wait it arms the one-shot timer, whose TimerAction marks the wait as run out, and
 * it polls the port and pumps events meanwhile. Get_Response and Swallow_Rubbish read replies and
 * drains through get_char, while Send_Char and Send_Cmd write, opening the port on first use.
 * AttachLink comes first: with no timer get_char fails at once, and with no port nothing is sent.
 */
#include "transfer/Link.h"

#include <QElapsedTimer>

#include "disc/Module1.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/OneShotTimer.h"
#include "platform/SerialLine.h"
#include "transfer/LinkSession.h"
#include "transfer/Trace.h"

namespace Module8 {

namespace {

Platform::SerialLine* port = nullptr;
bool unsettled = false;
Platform::OneShotTimer* timer = nullptr;

// Bytes dropped on a full ring, and how many unread bytes came before the
// first of them: the reader fails when it gets that far.
struct Overrun {
    int lost = 0;
    // Each byte read counts this down, so it reaches 0 exactly when the reader arrives at the
    // first dropped byte.
    int before = 0;
} overrun;

void Disarm() {
    if (timer) timer->SetEnabled(false);
}

bool Tracing() { return Module1::gTraceWindow; }

}  // namespace

LinkTimeouts& Timeouts() {
    static LinkTimeouts timeouts;
    return timeouts;
}

void AttachLink(Platform::SerialLine* p, Platform::OneShotTimer* t) {
    port = p;
    timer = t;
    overrun = {};  // nothing has been dropped from a port just attached
    unsettled = false;
}

Platform::SerialLine* LinkPort() { return port; }

void StoreReceived(QByteArrayView bytes) {
    int stored = 0;
    for (const char c : bytes) {
        // Example: when the ring holds kRingSize unread bytes, the first dropped byte sets before
        // to kRingSize, so the reader gets all of those bytes before it fails at the gap.
        if (Module1::RXLen + stored >= Module1::kRingSize) {
            // Unread bytes are never overwritten: the new ones are lost instead.
            if (overrun.lost == 0) overrun.before = Module1::RXLen + stored;
            ++overrun.lost;
            continue;
        }
        Module1::RXBuff[Module1::RXTail] = static_cast<unsigned char>(c);
        Module1::RXTail = (Module1::RXTail + 1) % Module1::kRingSize;
        ++stored;
    }
    Module1::RXLen += stored;
}

void TimerAction() {
    if (timer && timer->Enabled()) Module1::RXTimeout = true;
}

int DroppedBytes() { return overrun.lost; }

int get_char(int timeoutMs) {
    if (!timer) return -1;
    // The timer is disabled before it is reset, so a run-out from an earlier wait cannot land in
    // this one; RXTimeout is cleared only after the timer is armed.
    timer->SetEnabled(false);
    timer->SetPeriod(timeoutMs);
    timer->SetSingleShot(true);
    timer->SetEnabled(true);
    Module1::RXTimeout = false;
    for (;;) {
        // The reader has reached the dropped bytes. The record is cleared so that bytes stored
        // after the gap read normally, and RXTimeout stays false to set this -1 apart from a
        // timeout.
        if (overrun.lost > 0 && overrun.before == 0) {
            const int lost = overrun.lost;
            overrun = {};
            Disarm();
            if (Tracing()) ShowData(QStringLiteral("Receive buffer overflow: %1 bytes lost\r").arg(lost));
            Module1::RXTimeout = false;
            return -1;
        }
        if (Module1::RXLen > 0) {
            const int value = Module1::RXBuff[Module1::RXHead];
            Module1::RXHead = (Module1::RXHead + 1) % Module1::kRingSize;
            --Module1::RXLen;
            if (overrun.lost > 0) --overrun.before;
            Disarm();
            Module1::RXTimeout = false;
            return value;
        }
        if (port) port->Poll();
        // Pumping events is what lets the data event and the timer's action run; without it
        // neither RXLen nor RXTimeout changes.
        Platform::PumpEvents(1);
        if (Module1::RXTimeout) {
            Disarm();
            return -1;
        }
    }
}

bool Send_Char(QByteArrayView bytes) {
    if (Module1::TXAbort || !port) return false;
    if (!Module1::gSerialPortOpen || !port->IsOpen()) {
        if (!port->Open()) {
            Module1::gSerialPortOpen = false;
            Transfer::ReportOpenFailure();
            return false;
        }
        Module1::gSerialPortOpen = true;
    }
    port->Write(bytes.toByteArray());
    return true;
}

void Send_Cmd(QByteArrayView s) {
    // At 19200 baud, or with no port, the whole string goes in one write. Slower lines get one
    // character per write with a 10 ms pump between writes, and an abort drops the rest.
    if (!port || port->SpeedCode() == Platform::kSpeed19200) {
        Send_Char(s);
    } else {
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (Module1::TXAbort) return;
            Send_Char(s.sliced(i, 1));
            Platform::PumpEvents(10);
        }
    }
    if (Tracing()) DumpHex(s, true);
}

bool Get_Response(QByteArray& s, int limit) {
    s.clear();
    int b = get_char(Timeouts().replyFirst);
    if (b < 0) {
        if (Module1::RXTimeout && Tracing()) ShowData(QStringLiteral("Timeout waiting for response\r"));
        return false;
    }
    s.append(char(b));
    do {
        b = get_char(Timeouts().replyGap);
        if (b < 0) {
            // Bytes of this reply were lost to a full ring: it cannot be trusted.
            if (!Module1::RXTimeout) return false;
            break;
        }
        s.append(char(b));
    } while (s.size() < limit);
    // A reply of 2 or fewer characters counts as no reply.
    if (s.size() <= 2) return false;
    if (Tracing()) DumpHex(s, false);
    return true;
}

bool Swallow_Rubbish() {
    // An abort that was already set when the drain started does not end it; only an abort raised
    // during the drain does.
    const bool abortedBefore = Module1::TXAbort;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // A -1 with RXTimeout false means bytes were lost, not silence, so the drain goes on.
        if (get_char(Timeouts().drainSilence) < 0 && Module1::RXTimeout) return true;
        if ((Module1::TXAbort && !abortedBefore) || clock.elapsed() >= Timeouts().drainCeiling) {
            if (Tracing()) ShowData(QStringLiteral("The line did not fall silent\r"));
            return false;
        }
    }
}

void MarkLineUnsettled() { unsettled = true; }

void SettleLine() {
    if (!unsettled) return;
    // The mark is cleared before the drain, so one mark gives one drain even when the drain fails.
    unsettled = false;
    Swallow_Rubbish();
}

}  // namespace Module8
