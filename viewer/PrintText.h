#pragma once

#include <QSizeF>

class QPrinter;
class QTextDocument;

namespace Viewer {

// The area, in points, a view prints into without a page set-up of its own.
constexpr QSizeF kDefaultPrintArea(540, 648);

// Prints the styled text of `document` on as many pages as it needs: on each
// page one block of (area - 48 points) at 36, 36 points from the printable
// area's corner, nothing else; no page follows the last block. `area` is the
// page set-up's printable size less 36 points, or kDefaultPrintArea. Text is
// printed at 13 points. False when the printer failed.
bool PrintText(const QTextDocument& document, QPrinter& printer, QSizeF area);

}  // namespace Viewer
