/*
 * Keeps one process-wide busy flag so that only one LinkSession at a time owns the link. The first
 * session built while the flag is clear owns the link until it is destroyed. Actions queued with
 * WhenLinkIdle while the link is busy are posted to the event loop when that owner ends.
 */
#include "transfer/LinkSession.h"

#include <QCoreApplication>
#include <QTimer>

#include <vector>

#include "platform/Dialogs.h"

namespace Transfer {

namespace {

bool busy = false;
bool openFailureShown = false;
std::vector<std::function<void()>> whenIdle;

void RunLater(std::function<void()> action) {
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), std::move(action));
    else
        action();
}

}  // namespace

LinkSession::LinkSession() {
    // A second session leaves busy alone and owns nothing, so its destructor releases nothing.
    if (busy) return;
    busy = owns_ = true;
    openFailureShown = false;
}

LinkSession::~LinkSession() {
    if (!owns_) return;
    busy = false;
    std::vector<std::function<void()>> actions;
    // The list is taken out before posting, so the next session starts with none.
    actions.swap(whenIdle);
    for (auto& action : actions) RunLater(std::move(action));
}

bool LinkSession::Refused() const {
    if (owns_) return false;
    Platform::MsgBox(LinkBusyMessage());
    return true;
}

QString LinkBusyMessage() {
    return QStringLiteral("The BBC link is busy with another command. Wait for it to end or abort it first.");
}

bool LinkBusy() { return busy; }

void WhenLinkIdle(std::function<void()> action) {
    if (busy)
        whenIdle.push_back(std::move(action));
    else
        RunLater(std::move(action));
}

void ReportOpenFailure() {
    if (busy && openFailureShown) return;
    // Outside a session busy is false, so the flag stays clear and every failure is shown.
    openFailureShown = busy;
    Platform::MsgBox(QStringLiteral("Error Opening Serial Port"));
}

}  // namespace Transfer
