#pragma once

#include <QByteArrayView>
#include <QString>

namespace Viewer {

// All a file that looks like a tokenised BASIC program (first byte &0D, last
// byte &FF) shows in the disassembly view.
inline constexpr char kLooksLikeBasic[] = "This appears to be a BASIC program";

// The disassembly view's text of a file loaded at `load` (of which only the low
// 16 bits count): one line per instruction, each ending in CR, with one more CR
// after RTS and RTI; or the BASIC refusal alone, without a line end.
//
// `bytes` holds the file from its first byte and may go on with the image bytes
// that follow it: an instruction cut by the file's end takes its missing bytes
// from there, and bytes that are not there read as 00. `length` is the file's
// catalogue length; instructions start only below it and below the end of
// `bytes`, so a file cut short by the image's end lists what there is of it.
QString Disassembly(QByteArrayView bytes, qint64 length, unsigned load);

}  // namespace Viewer
