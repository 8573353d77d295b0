#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

#include "platform/FileRef.h"

namespace Transfer {

// What the trace writer needs of the trace window: its text counted the way
// the trace writes it (a line end is CR LF, two characters), a cut from the
// front, and an append at the end.
class TraceView {
public:
    virtual ~TraceView() = default;
    virtual int TextLength() const = 0;
    virtual void RemoveFront(int count) = 0;
    virtual void MoveCaretToEnd() = 0;
    virtual void AppendLine(const QString& line) = 0;
};

// The window's text is cut by this much from the front once it holds more
// than kTraceTextLimit characters, so appending stays cheap.
constexpr int kTraceTextLimit = 32000;
constexpr int kTraceTextCut = 4096;
// A trace file record: one length byte, then at most this many bytes of line.
constexpr int kTraceRecordMax = 255;

// The message with the date and time in front and an LF after every CR.
QString TraceLine(const QString& message);

// One hex dump row of up to 16 bytes, starting at offset within its data,
// ending with CR: "TX: 0000 : 2A 44 ... *D.".
QString HexDumpRow(QByteArrayView row, int offset, bool sent);

// Appends the line to the file as records of one length byte and the line's
// bytes; a line longer than one record allows goes in several records.
// False when the file could not take it.
bool WriteTraceRecords(QFileDevice& file, const QByteArray& line);

// Creates f as the new, empty trace file, closing one that was open. False
// (and no trace file) when it cannot be created.
bool OpenTraceFile(const Platform::FileRef& f);
// Closes the trace file if one is open.
void CloseTraceFile();

}  // namespace Transfer

namespace Module8 {

// Writes one trace line to the trace window and, when one is open, to the
// trace file; nothing while the trace window is closed. Messages end with CR.
void ShowData(const QString& message);
// Writes data as hex dump rows of 16 bytes, "TX: " when sent, "RX: " when received.
void DumpHex(QByteArrayView data, bool sent);

}  // namespace Module8
