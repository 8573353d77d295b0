/*
 * Picks the list row to preselect for a stored port index, and applies a chosen port name with the
 * link's fixed line settings.
 */
#include "transfer/PortChoice.h"

#include "disc/Module1.h"
#include "platform/SerialLine.h"

namespace Transfer {

int PreselectedRow(int stored, int count) {
    // Example: stored 5 with 3 rows gives 0; no rows gives -1.
    if (count <= 0) return -1;
    return stored >= 0 && stored < count ? stored : 0;
}

void ChoosePort(Platform::SerialLine& port, const QString& name) {
    if (port.IsOpen() && port.PortName() != name) {
        port.Close();
        // Clearing the flag makes the next Send_Char open the new port.
        Module1::gSerialPortOpen = false;
    }
    port.SetPortName(name);
    port.SetSpeedCode(Platform::kSpeed19200);
    port.SetLineCodes(0, 3, 0);
    port.Poll();
}

}  // namespace Transfer
