#pragma once

#include <QByteArrayView>
#include <QString>

namespace Viewer {

// All the BASIC listing view shows of a file that does not start with a CR.
inline constexpr char kNotBasic[] = "This does not appear to be a BASIC program";

// The BASIC listing view's text of a tokenised BBC BASIC II program: one line
// per program line, its number right-aligned in five columns, a blank and the
// line's text with keyword tokens and line-number references written out, each
// line ending in CR; or the refusal alone, without a line end.
//
// `bytes` holds the file from its first byte and may go on with the image bytes
// that follow it; `length` is the file's catalogue length. Only the first byte
// decides the refusal, even for an empty file (a missing byte counts as 00).
// Nothing at or past `length` or the end of `bytes` is listed: a line the file
// ends in the middle of is left out.
QString BasicListing(QByteArrayView bytes, qint64 length);

}  // namespace Viewer
