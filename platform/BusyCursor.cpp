/*
 * A guard calls the installed switch with true when it is built and with false when it is
 * destroyed, but only if it switched on.
 */
#include "platform/BusyCursor.h"

namespace Platform {

namespace {

std::function<void(bool)> installed;

}  // namespace

BusyCursor::BusyCursor() {
    if (!installed) return;
    installed(true);
    shown_ = true;
}

BusyCursor::~BusyCursor() {
    if (shown_ && installed) installed(false);
}

void SetBusyCursorSwitch(std::function<void(bool busy)> onOff) { installed = std::move(onOff); }

}  // namespace Platform
