/*
 * Builds trace lines and writes them to the trace window and the trace file. ShowData stamps a
 * message with the date and time, trims the window's text, pumps events, then appends the line to
 * the window and writes it to the file; DumpHex cuts data into 16-byte rows and passes each
 * through ShowData. The file lives in Module1::gTraceFile with gTraceFileOpen beside it, and
 * OpenTraceFile and CloseTraceFile set both together. A failed write closes the file, so later
 * lines go to the window only.
 */
#include "transfer/Trace.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTime>

#include "disc/Module1.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"

namespace Transfer {

QString TraceLine(const QString& message) {
    const QLocale locale = QLocale::system();
    QString text = message;
    // "a\rb\r" becomes "a\r\nb\r\n", matching the window's count of two characters per line end.
    text.replace(QLatin1Char('\r'), QLatin1String("\r\n"));
    return locale.toString(QDate::currentDate(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(QTime::currentTime(), QLocale::LongFormat) + QLatin1Char(' ') + text;
}

QString HexDumpRow(QByteArrayView row, int offset, bool sent) {
    static const char kHex[] = "0123456789ABCDEF";
    QString text = QLatin1String(sent ? "TX: " : "RX: ");
    // The offset is cut to 16 bits and shown as four upper-case hex digits: 0x12345 shows as 2345.
    text += QStringLiteral("%1 : ").arg(offset & 0xFFFF, 4, 16, QLatin1Char('0')).toUpper();
    for (const char c : row) {
        const auto b = static_cast<unsigned char>(c);
        text += QLatin1Char(kHex[b >> 4]);
        text += QLatin1Char(kHex[b & 15]);
        text += QLatin1Char(' ');
    }
    // Pads a short row so the text column lines up: a full row gets 1 space, a 10-byte row 19.
    text += QString(3 * (16 - int(row.size())) + 1, QLatin1Char(' '));
    for (const char c : row) {
        // The top bit is dropped, so 0xC1 shows as 'A'; control codes and 127 show as '.'.
        const int code = static_cast<unsigned char>(c) & 127;
        text += code < 32 || code == 127 ? QLatin1Char('.') : QLatin1Char(char(code));
    }
    return text + QLatin1Char('\r');
}

bool WriteTraceRecords(QFileDevice& file, const QByteArray& line) {
    qsizetype at = 0;
    // do-while, so an empty line still writes one record of length zero.
    do {
        const QByteArray record = line.mid(at, kTraceRecordMax);
        // A 600-byte line goes as records of 255, 255 and 90 bytes.
        const char length = char(record.size());
        if (file.write(&length, 1) != 1 || file.write(record) != record.size()) return false;
        at += record.size();
    } while (at < line.size());
    // Nothing of the trace is kept back: a crash must not lose the lines before it.
    return file.flush();
}

bool OpenTraceFile(const Platform::FileRef& f) {
    // Closed first, so a failed open leaves no trace file at all.
    CloseTraceFile();
    auto file = std::make_unique<QFile>(f.Path());
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    Module1::gTraceFile = std::move(file);
    Module1::gTraceFileOpen = true;
    return true;
}

void CloseTraceFile() {
    if (Module1::gTraceFile) Module1::gTraceFile->close();
    Module1::gTraceFile.reset();
    Module1::gTraceFileOpen = false;
}

}  // namespace Transfer

namespace Module8 {

namespace {

// Null when the trace window is not a TraceView.
Transfer::TraceView* View() { return dynamic_cast<Transfer::TraceView*>(Module1::frmTr.data()); }

void WriteToFile(const QString& line) {
    if (!Module1::gTraceFileOpen || !Module1::gTraceFile) return;
    if (Transfer::WriteTraceRecords(*Module1::gTraceFile, line.toUtf8())) return;
    // Told once: the file is closed so a full disc does not raise a box per line.
    const QString path = Module1::gTraceFile->fileName();
    Transfer::CloseTraceFile();
    Platform::MsgBox(QStringLiteral("Cannot write the trace file %1. Tracing to the file has stopped.").arg(path));
}

}  // namespace

void ShowData(const QString& message) {
    if (!Module1::gTraceWindow) return;
    const QString line = Transfer::TraceLine(message);
    if (Transfer::TraceView* view = View()) {
        // Trimmed before the append, so the window stays near kTraceTextLimit characters.
        if (view->TextLength() > Transfer::kTraceTextLimit) view->RemoveFront(Transfer::kTraceTextCut);
        view->MoveCaretToEnd();
    }
    Platform::PumpEvents();
    // The window may have closed during the pump; it has then closed the file too.
    if (!Module1::gTraceWindow) return;
    // The view is fetched again, as the pump may have replaced or closed it.
    Transfer::TraceView* view = View();
    if (!view) return;
    view->MoveCaretToEnd();
    view->AppendLine(line);
    WriteToFile(line);
}

void DumpHex(QByteArrayView data, bool sent) {
    // Stops as soon as the trace window closes, even midway through the data; the last row may be
    // shorter than 16.
    for (qsizetype at = 0; at < data.size() && Module1::gTraceWindow; at += 16)
        ShowData(Transfer::HexDumpRow(data.sliced(at, std::min<qsizetype>(16, data.size() - at)), int(at), sent));
}

}  // namespace Module8
