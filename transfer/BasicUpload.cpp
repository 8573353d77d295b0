#include "transfer/BasicUpload.h"

#include <optional>

#include "disc/Module1.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/ReadFile.h"
#include "platform/SerialLine.h"
#include "transfer/Link.h"
#include "transfer/LinkSession.h"
#include "transfer/Replies.h"
#include "transfer/Trace.h"

namespace Transfer {

namespace {

constexpr int kPaceMs = 10;

// Types s one character at a time at the port's speed, whatever Cancel does
// meanwhile; true when a stop was asked for while it typed.
bool TypeInFull(QByteArrayView s) {
    bool stopAsked = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        stopAsked = stopAsked || Module1::TXAbort;
        Module1::TXAbort = false;
        Module8::Send_Char(s.sliced(i, 1));
        Platform::PumpEvents(kPaceMs);
    }
    stopAsked = stopAsked || Module1::TXAbort;
    Module1::TXAbort = false;
    if (Module1::gTraceWindow) Module8::DumpHex(s, true);
    return stopAsked;
}

// Back to the link's standard line, 19200 baud 8N1; the speed change waits
// for what was typed to leave. With reopen, the port is closed and opened
// again, as every later conversation expects to find it.
void PutPortBack(Platform::SerialLine& port, bool reopen) {
    port.SetSpeedCode(Platform::kSpeed19200);
    port.SetLineCodes(0, 3, 0);
    if (!reopen) return;
    port.Poll();
    port.Close();
    Module1::gSerialPortOpen = port.Open();
    if (!Module1::gSerialPortOpen) ReportOpenFailure();
}

// The program's lines, or none after telling the user why there are none.
std::optional<ProgramText> LoadProgram(const Platform::FileRef& file) {
    if (file.IsNone()) {
        Platform::MsgBox(QStringLiteral("tolvane.bas not found: the program's resources folder is missing"));
        return std::nullopt;
    }
    if (!file.Exists()) {
        Platform::MsgBox(QStringLiteral("tolvane.bas not found at ") + file.Path());
        return std::nullopt;
    }
    QByteArray bytes;
    QString reason;
    if (!Platform::ReadFileBytes(file, kProgramTextMax + 1, &bytes, &reason)) {
        Platform::MsgBox(QStringLiteral("tolvane.bas at %1 cannot be read: %2").arg(file.Path(), reason));
        return std::nullopt;
    }
    ProgramText text = ReadProgramText(bytes);
    if (!text.error.isEmpty()) {
        Platform::MsgBox(QStringLiteral("tolvane.bas at %1 cannot be typed into the BBC: %2. Nothing was sent.")
                   .arg(file.Path(), text.error));
        return std::nullopt;
    }
    return text;
}

}  // namespace

ProgramText ReadProgramText(const QByteArray& bytes) {
    ProgramText text;
    text.size = bytes.size();
    if (bytes.size() > kProgramTextMax) {
        text.error = QStringLiteral("it is larger than any BBC BASIC program can be");
        return text;
    }
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != kCR && bytes[end] != kLF) ++end;
        const QByteArray line = bytes.mid(start, end - start);
        const int number = int(text.lines.size()) + 1;
        for (const char c : line)
            if (c < 32 || c > 126) {
                text.error = QStringLiteral("line %1 holds a character that cannot be typed (code %2)")
                                 .arg(number)
                                 .arg(static_cast<unsigned char>(c));
                return text;
            }
        if (line.size() > kBasicLineMax) {
            text.error = QStringLiteral("line %1 is %2 characters long, and BASIC takes at most %3")
                             .arg(number)
                             .arg(line.size())
                             .arg(kBasicLineMax);
            return text;
        }
        if (end < bytes.size()) end += (bytes[end] == kCR && end + 1 < bytes.size() && bytes[end + 1] == kLF) ? 2 : 1;
        text.lines << line;
        text.ends << end;
        start = end;
    }
    return text;
}

QList<QByteArray> ClosingLines(bool completed) {
    const QByteArray frame = "REM " + QByteArray(30, '*');
    if (completed)
        return {"", frame, "REM File Transfer Complete", "REM Type SAVE \"TOLVANE\" to save file",
                "REM Then RUN to start program", frame, "*FX 2,0"};
    return {"", frame, "REM File Transfer Aborted", frame, "*FX 2,0"};
}

UploadEnd UploadProgram(const Platform::FileRef& file, const std::function<void(int)>& progress) {
    Module1::TXAbort = false;
    Platform::SerialLine* port = Module8::LinkPort();
    if (!port) {
        ReportOpenFailure();
        return UploadEnd::PortFailed;
    }
    if (Module1::gSerialPortOpen || port->IsOpen()) {
        port->Close();
        Module1::gSerialPortOpen = false;
    }
    port->SetSpeedCode(Platform::kSpeed1200);
    port->SetLineCodes(0, 3, 0);
    if (!port->Open()) {
        // Left at 1200 baud, the next conversation would open the port at the wrong speed.
        PutPortBack(*port, false);
        ReportOpenFailure();
        return UploadEnd::PortFailed;
    }
    Module1::gSerialPortOpen = true;

    const std::optional<ProgramText> program = LoadProgram(file);
    if (!program) {
        PutPortBack(*port, true);
        return UploadEnd::FileProblem;
    }
    if (progress) progress(0);
    for (qsizetype i = 0; i < program->lines.size() && !Module1::TXAbort; ++i) {
        Module8::Send_Cmd(program->lines[i] + kCR);
        if (!Module1::gSerialPortOpen) {  // the port went away under the upload
            PutPortBack(*port, true);
            return UploadEnd::PortFailed;
        }
        if (!Module1::TXAbort && progress) progress(int(program->ends[i] * 100 / program->size));
        Platform::PumpEvents(-1);
    }
    const bool stopped = Module1::TXAbort;
    Module1::TXAbort = false;
    // A stop in the middle of a line leaves it unfinished at the BBC: the
    // closing lines' first CR ends it.
    for (const QByteArray& line : ClosingLines(!stopped)) TypeInFull(line + kCR);
    PutPortBack(*port, true);
    Module8::MarkLineUnsettled();
    return stopped ? UploadEnd::Stopped : UploadEnd::Completed;
}

}  // namespace Transfer
