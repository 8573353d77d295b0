/*
 * Builds the program's packet clock on first use: now counts milliseconds from that first call,
 * and wait pumps events.
 */
#include "transfer/PacketClock.h"

#include <QElapsedTimer>

#include "platform/EventPump.h"

namespace Transfer {

PacketClock& PacketPace() {
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    static PacketClock clock{[] { return started.elapsed(); }, [](int ms) { Platform::PumpEvents(ms); }};
    return clock;
}

}  // namespace Transfer
