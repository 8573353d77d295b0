#pragma once

#include <QtGlobal>

#include <functional>

namespace Transfer {

// The clock a packet's bytes are paced by: milliseconds since a fixed moment,
// and a wait of some milliseconds that serves events meanwhile (0 serves them
// once). The program uses the system's clock and the event pump; tests put
// a clock of their own here and put the old one back.
struct PacketClock {
    std::function<qint64()> now;
    std::function<void(int ms)> wait;
};
PacketClock& PacketPace();

}  // namespace Transfer
