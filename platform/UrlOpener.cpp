/*
 * Opens links through QDesktopServices unless a test function is installed, which then answers
 * instead.
 */
#include "platform/UrlOpener.h"

#include <QDesktopServices>

namespace Platform {
namespace {
std::function<bool(const QUrl&)> testOpener;
}

bool OpenUrl(const QUrl& url) { return testOpener ? testOpener(url) : QDesktopServices::openUrl(url); }

void SetUrlOpenerForTests(std::function<bool(const QUrl&)> opener) { testOpener = std::move(opener); }

}  // namespace Platform
