#pragma once

#include <QString>

class QWidget;

// Find and Find Next as every window with a text area runs them: the search
// text is the one confirmed last in any Find dialog (Module1::gStr). Both
// answer the 1-based position of the match, or 0 when there is none.
namespace Viewer {

// Asks for the text in the Find dialog and looks for it from the start of
// `text`; says "Text Not Found" when it is not there (a cancelled dialog
// says nothing).
qsizetype FindWithDialog(QWidget* parent, const QString& text);

// Looks again after the match at `last` (0: from the start).
qsizetype FindNextAfter(const QString& text, qsizetype last);

}  // namespace Viewer
