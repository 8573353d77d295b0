#include "platform/EventPump.h"

#include <QCoreApplication>

namespace Platform {

void PumpEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace Platform
