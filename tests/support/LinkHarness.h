#pragma once

#include <QElapsedTimer>

#include "platform/OneShotTimer.h"
#include "platform/SerialLine.h"
#include "transfer/Link.h"

// Puts a port under the link for one test, as the main window does with its
// own: a timer for the waits, received bytes into the ring, the ring and the
// link's flags cleared, and time-outs short enough for tests. Everything is
// put back afterwards.
class LinkHarness {
public:
    explicit LinkHarness(Platform::SerialLine& port, const Module8::LinkTimeouts& timeouts = Fast());
    ~LinkHarness();
    LinkHarness(const LinkHarness&) = delete;
    LinkHarness& operator=(const LinkHarness&) = delete;

    // A tenth of the protocol's waits, but never so short that a busy machine
    // breaks a reply apart: 1 s for a reply, 100 ms between its bytes.
    static Module8::LinkTimeouts Fast();
    // For the simulated BBC, a peer on another thread: it answers at once,
    // but a busy machine may keep either side from running for a long moment,
    // so a reply and a packet are awaited 5 s and a packet's next byte 1 s.
    static Module8::LinkTimeouts Simulated();
    // For the emulated BBC: the protocol's wait for a reply, a little more
    // between its bytes, and a drain quick enough for a test group.
    static Module8::LinkTimeouts Emulated();
    // The receive ring empty and every flag of the link cleared.
    static void ResetLink();
    // Asks "*DISC" until the BBC-side program answers it with its marker (it
    // does once it listens at 19200 baud) or `since` passes `limitMs`; the
    // protocol's waits are in force afterwards. True when it answered.
    static bool AwaitProgram(const QElapsedTimer& since, qint64 limitMs);

    Platform::OneShotTimer timer;

private:
    Platform::SerialLine& port_;
};
