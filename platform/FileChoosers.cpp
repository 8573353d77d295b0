/*
 * Wraps the seam's choosers so each starts in the folder StartFolder picks and records where the
 * user went; lastChosen is shared by all three for the session.
 */
#include "platform/FileChoosers.h"

#include <QDir>

#include "platform/Dialogs.h"

namespace Platform {
namespace {

FileRef lastChosen;

FileRef Remember(const FileRef& chosen, const FileRef& folder) {
    // A cancelled chooser answers none and leaves the remembered folder as it was.
    if (!chosen.IsNone()) lastChosen = folder;
    return chosen;
}

}  // namespace

FileRef StartFolder(const FileRef& preferred) {
    if (!preferred.IsNone() && preferred.IsFolder()) return preferred;
    // Checked on each call, so a remembered folder deleted since then falls through to home.
    if (!lastChosen.IsNone() && lastChosen.IsFolder()) return lastChosen;
    return FileRef(QDir::homePath());
}

FileRef ChooseOpenFileFrom(const FileRef& preferred, const QString& caption, const QStringList& filters) {
    const FileRef f = Dialog().ChooseOpenFile(caption, filters, StartFolder(preferred));
    return Remember(f, f.Parent());
}

FileRef ChooseSaveFileFrom(const FileRef& preferred, const QString& caption, const QString& proposedName,
                           const QStringList& filters) {
    const FileRef f = Dialog().ChooseSaveFile(caption, proposedName, filters, StartFolder(preferred));
    return Remember(f, f.Parent());
}

FileRef ChooseFolderFrom(const FileRef& preferred, const QString& caption) {
    const FileRef f = Dialog().ChooseFolder(caption, StartFolder(preferred));
    // A chosen folder is itself remembered, where the file choosers remember the file's parent.
    return Remember(f, f);
}

void ForgetChosenFolderForTests() { lastChosen = FileRef(); }

}  // namespace Platform
