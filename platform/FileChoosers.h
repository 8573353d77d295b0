#pragma once

#include <QString>
#include <QStringList>

#include "platform/FileRef.h"

namespace Platform {

// The file choosers as the program's commands open them, through the dialog
// seam. Each starts in `preferred` (the open image's folder) when that is an
// existing folder, else in the last folder chosen through them in this
// session, else in the home folder: never in the working folder. The folder
// of what the user chooses becomes the last one chosen.
FileRef ChooseOpenFileFrom(const FileRef& preferred, const QString& caption, const QStringList& filters);
FileRef ChooseSaveFileFrom(const FileRef& preferred, const QString& caption, const QString& proposedName,
                           const QStringList& filters);
FileRef ChooseFolderFrom(const FileRef& preferred, const QString& caption);

// The folder a chooser of the above would start in.
FileRef StartFolder(const FileRef& preferred);

// Tests start each session afresh.
void ForgetChosenFolderForTests();

}  // namespace Platform
