/*
 * Finds text case-insensitively at 1-based positions and picks the scroll top that brings a line
 * into view.
 */
#include "viewer/FindText.h"

#include <algorithm>

namespace Viewer {

qsizetype FindFrom(const QString& text, const QString& needle, qsizetype start) {
    if (needle.isEmpty() || start < 1) return 0;
    // Adding 1 turns indexOf's -1 into 0.
    return text.indexOf(needle, start - 1, Qt::CaseInsensitive) + 1;
}

int ScrollTopFor(int visible, int line, int top) {
    if (top <= line && line <= top + visible - 1) return top;
    return std::max(0, int(line - visible / 2.0));
}

}  // namespace Viewer
