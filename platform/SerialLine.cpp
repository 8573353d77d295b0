/*
 * Maps a speed code to its baud rate by table index for codes 0 to 15, so 10 gives 19200; any
 * other code gives 0.
 */
#include "platform/SerialLine.h"

#include <array>

namespace Platform {

int BaudOfSpeedCode(int code) {
    static constexpr std::array<int, 16> kBauds = {300,   600,   1200,  1800,  2400,  3600,  4800,   7200,
                                                   9600,  14400, 19200, 28800, 38400, 57600, 115200, 230400};
    return code >= 0 && code < int(kBauds.size()) ? kBauds[code] : 0;
}

}  // namespace Platform
