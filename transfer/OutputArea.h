#pragma once

class QPlainTextEdit;

namespace Transfer {

// The look of the link's read-only text areas (trace, console output):
// "Courier New" (or another fixed-pitch font) at 13, black on white, the
// selection shown only while the area has the focus.
void SetOutputLook(QPlainTextEdit& area);

}  // namespace Transfer
