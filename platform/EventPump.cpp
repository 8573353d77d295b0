#include "platform/EventPump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace Platform {

void PumpEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void PumpEvents(int ms) {
    PumpEvents();
    if (ms <= 0 || !QCoreApplication::instance()) return;
    // processEvents(flags, ms) returns as soon as nothing is pending; a local
    // loop with a precise timer really waits and still serves every event.
    QEventLoop loop;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake, &QTimer::timeout, &loop, &QEventLoop::quit);
    wake.start(ms);
    loop.exec();
}

}  // namespace Platform
