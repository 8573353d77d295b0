#pragma once

#include <QStringList>

#include <functional>

namespace Platform {

// The system's serial ports by name, in the system's order. Tests install
// their own list (a pseudo-terminal is not among the system's ports).
QStringList SerialPortNames();
// Installs a list maker; an empty function goes back to the system's list.
void SetSerialPortLister(std::function<QStringList()> lister);

}  // namespace Platform
