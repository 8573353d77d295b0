#pragma once

#include <QString>
#include <QStringList>

#include "platform/FileRef.h"

class QDialog;

namespace Platform {

enum class Answer { Ok, Cancel, Yes, No };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };

// Every modal interaction of the program goes through this seam: the running
// program installs the widget implementation, tests install one that answers
// from a script, so no test ever waits in a modal loop.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box with an OK button. The text is shown as plain text.
    virtual void Message(const QString& text, const QString& title) = 0;
    virtual Answer Ask(const QString& text, const QString& title, Buttons buttons) = 0;

    // File choosers answer none when cancelled. Filters are Qt filter strings.
    // Each starts in startFolder; none stands for the user's home folder, so a
    // chooser never starts in the program's working folder.
    virtual FileRef ChooseOpenFile(const QString& caption, const QStringList& filters,
                                   const FileRef& startFolder = {}) = 0;
    virtual FileRef ChooseSaveFile(const QString& caption, const QString& proposedName,
                                   const QStringList& filters, const FileRef& startFolder = {}) = 0;
    virtual FileRef ChooseFolder(const QString& caption, const FileRef& startFolder = {}) = 0;

    // Runs one of our own dialogs modally; answers QDialog::Accepted or Rejected.
    virtual int RunModal(QDialog& dialog) = 0;
};

// The installed seam (a quiet fallback that refuses everything until one is set).
Dialogs& Dialog();
// Installs d (not owned); nullptr goes back to the fallback.
void SetDialogs(Dialogs* d);

// Shorthand for the plain message box most refusals use.
void MsgBox(const QString& text, const QString& title = QString());

}  // namespace Platform
