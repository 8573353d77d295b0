#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

#include "platform/EventPump.h"

// A test that must act in the middle of a running operation, or wait for
// something to have happened, names the condition it waits for: it is checked
// each time the event loop turns (every wait of the link and every pump of a
// long operation lets it turn), never after a guessed time.

// Runs action once, as soon as condition holds.
class WhenTrue {
public:
    WhenTrue(std::function<bool()> condition, std::function<void()> action)
        : condition_(std::move(condition)), action_(std::move(action)) {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            if (done_ || !condition_()) return;
            done_ = true;
            timer_.stop();
            action_();
        });
        timer_.start(1);
    }
    WhenTrue(const WhenTrue&) = delete;
    WhenTrue& operator=(const WhenTrue&) = delete;

    bool Done() const { return done_; }

private:
    std::function<bool()> condition_;
    std::function<void()> action_;
    QTimer timer_;
    bool done_ = false;
};

// Lets events run until condition holds; false if it still does not after
// limitMs, a limit far beyond what the wait takes even on a busy machine.
inline bool WaitUntil(const std::function<bool()>& condition, int limitMs = 30000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() >= limitMs) return false;
        Platform::PumpEvents(5);
    }
    return true;
}
