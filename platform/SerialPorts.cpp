/*
 * Lists serial ports from the installed list maker, or, when none is set, as Qt's device paths for
 * the available ports.
 */
#include "platform/SerialPorts.h"

#include <QSerialPortInfo>

namespace Platform {

namespace {
// A function-local static, made on first use.
std::function<QStringList()>& Lister() {
    static std::function<QStringList()> lister;
    return lister;
}
}  // namespace

QStringList SerialPortNames() {
    if (Lister()) return Lister()();
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) names << info.systemLocation();
    return names;
}

void SetSerialPortLister(std::function<QStringList()> lister) { Lister() = std::move(lister); }

}  // namespace Platform
