/*
 * Gives the program's three file kinds as function-local statics, each built once on its first
 * call, and turns each one into a dialog filter string.
 */
#include "app/FileTypes.h"

namespace FileTypes1 {

QString FileType::Filter() const {
    if (extensions.isEmpty()) return name + QStringLiteral(" (*)");
    QStringList globs;
    // Each extension keeps its point, so ".log" becomes "*.log" and LogFiles gives "Log Files
    // (*.log)".
    for (const QString& e : extensions) globs.append(QLatin1Char('*') + e);
    return name + QStringLiteral(" (") + globs.join(QLatin1Char(' ')) + QLatin1Char(')');
}

const FileType& DiscImages() {
    static const FileType t{QStringLiteral("Disc Images"),
                            QString(".img;.ssd;.dsd;.IMG;.SSD;.DSD").split(QLatin1Char(';'))};
    return t;
}

const FileType& Any() {
    static const FileType t{QStringLiteral("Any"), {}};
    return t;
}

const FileType& LogFiles() {
    static const FileType t{QStringLiteral("Log Files"), {QStringLiteral(".log")}};
    return t;
}

}  // namespace FileTypes1
