/*
 * Wraps a single-shot, precise QTimer whose timeout calls Fire; Fire runs the action only while
 * the class's own enabled flag is set.
 */
#include "platform/OneShotTimer.h"

namespace Platform {

OneShotTimer::OneShotTimer(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &OneShotTimer::Fire);
}

void OneShotTimer::SetEnabled(bool on) {
    enabled_ = on;
    if (on)
        timer_.start();
    else
        timer_.stop();
}

void OneShotTimer::SetPeriod(int ms) {
    timer_.setInterval(ms);
    // Restarts the countdown so the new period counts from now.
    if (enabled_) timer_.start();
}

void OneShotTimer::Fire() {
    if (!enabled_) return;
    if (action_) action_();
    if (timer_.isSingleShot()) enabled_ = false;
}

}  // namespace Platform
