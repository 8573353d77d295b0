#pragma once

#include <QString>

// The text search of the text views (and of any other window with a Find
// command), kept apart from the windows so its positions can be checked alone.
namespace Viewer {

// The 1-based position of the first occurrence of `needle` in `text` that
// begins at or after 1-based position `start`, or 0 when there is none.
// Letter case is ignored; an empty needle is never found.
qsizetype FindFrom(const QString& text, const QString& needle, qsizetype start);

// The first visible line after bringing `line` into view: `top` when the line
// already lies among the `visible` lines from `top`, otherwise the line that
// puts it in the middle (line - visible / 2, truncated), never below 0.
int ScrollTopFor(int visible, int line, int top);

}  // namespace Viewer
