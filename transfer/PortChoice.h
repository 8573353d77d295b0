#pragma once

#include <QString>

namespace Platform {
class SerialLine;
}

// Choosing the serial port the link talks through.
namespace Transfer {

// The row to preselect among count rows for the stored port index: that row
// when it still exists, else the first, else none (-1). A port that has gone
// since it was chosen must not leave the list without a choice.
int PreselectedRow(int stored, int count);

// Points the port at the named system port with the link's standard line,
// 19200 baud 8N1. A port open on another device is closed first, so the next
// write opens the one chosen.
void ChoosePort(Platform::SerialLine& port, const QString& name);

}  // namespace Transfer
