#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace Platform {

// A timer whose "enabled" is its own flag rather than whether Qt still has it
// running: a single-shot QTimer has already stopped when its action runs, and
// an action must be able to tell a live timer from one disarmed meanwhile.
class OneShotTimer : public QObject {
    Q_OBJECT
public:
    explicit OneShotTimer(QObject* parent = nullptr);

    bool Enabled() const { return enabled_; }
    // Enabling (re)starts the period; disabling stops the timer.
    void SetEnabled(bool on);
    void SetPeriod(int ms);
    int Period() const { return timer_.interval(); }
    void SetSingleShot(bool single) { timer_.setSingleShot(single); }

    // Runs, while the timer is enabled, each time its period has run out. A
    // single-shot timer is disabled once its action has run.
    void SetAction(std::function<void()> action) { action_ = std::move(action); }

private:
    void Fire();

    QTimer timer_;
    bool enabled_ = false;
    std::function<void()> action_;
};

}  // namespace Platform
