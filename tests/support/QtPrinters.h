/*
 * Makes GoogleTest print readable QStrings, QByteArrays and FileRefs. FileRef's overload is in
 * Platform, where argument-dependent lookup finds it.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

#include "platform/FileRef.h"

// Readable Qt values in GoogleTest failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) {
    *os << b.size() << " bytes";
    // Hex only up to 64 bytes, so a whole track shows as its size alone.
    if (b.size() <= 64) *os << " " << b.toHex(' ').toStdString();
}

namespace Platform {
inline void PrintTo(const FileRef& f, std::ostream* os) { *os << (f.IsNone() ? std::string("none") : f.Path().toStdString()); }
}  // namespace Platform
