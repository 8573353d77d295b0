#pragma once

#include <QUrl>

#include <functional>

namespace Platform {

// Hands a link to the desktop's handler for it (mail program, web browser);
// no shell is involved. False when no handler took it.
bool OpenUrl(const QUrl& url);

// Tests answer in place of the desktop; an empty function restores it.
void SetUrlOpenerForTests(std::function<bool(const QUrl&)> opener);

}  // namespace Platform
