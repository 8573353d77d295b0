#pragma once

#include <QString>

#include <functional>

namespace Transfer {

// Only one conversation reads the receive ring at a time. Every command that
// talks to the BBC holds a session for its whole run; one started while
// another runs (from a menu during the first one's waits) is refused.
class LinkSession {
public:
    LinkSession();
    ~LinkSession();
    LinkSession(const LinkSession&) = delete;
    LinkSession& operator=(const LinkSession&) = delete;

    bool Owns() const { return owns_; }
    // True, after telling the user, when another conversation has the link.
    bool Refused() const;

private:
    bool owns_ = false;
};

// The refusal's text.
QString LinkBusyMessage();

// Whether a conversation holds the link now.
bool LinkBusy();

// Runs action once the link is free: soon after the current conversation has
// ended, or at the next turn of the event loop when none runs.
void WhenLinkIdle(std::function<void()> action);

// Tells the user the port would not open; once per conversation.
void ReportOpenFailure();

}  // namespace Transfer
