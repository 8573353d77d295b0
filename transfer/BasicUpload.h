#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

#include "platform/FileRef.h"

// Typing the BBC-side program into the BBC: the BBC's user has made BASIC
// read its keyboard input from the serial line at 1200 baud, and the PC types
// the program's lines as if from the keyboard, then a few closing lines that
// hand the keyboard back.
namespace Transfer {

// The longest line BASIC's line input takes, and the largest program text
// that could ever fit in a BBC Micro.
constexpr int kBasicLineMax = 238;
constexpr qint64 kProgramTextMax = 64 * 1024;

// A program text split into the lines to type (without their line ends), with
// the byte offset in the file just after each line, for the progress bar.
struct ProgramText {
    QList<QByteArray> lines;
    QList<qint64> ends;
    qint64 size = 0;
    QString error;  // why the text cannot be typed; empty when it can
};

// Splits bytes into lines at LF, CR LF or CR. Refuses a text with anything but
// printable ASCII in a line, a line longer than kBasicLineMax or more than
// kProgramTextMax bytes: typed at the BASIC prompt, control codes would act
// on the BBC's screen and keyboard instead of being typed.
ProgramText ReadProgramText(const QByteArray& bytes);

// The lines typed after the program: remarks, and "*FX 2,0" last, which gives
// the BBC its own keyboard back.
QList<QByteArray> ClosingLines(bool completed);

enum class UploadEnd {
    Completed,    // the program and the completed closing lines were typed
    Stopped,      // Cancel came: the stopped closing lines were typed
    PortFailed,   // the port did not open at 1200 baud: nothing was typed
    FileProblem,  // the file is missing, unreadable or refused: nothing was typed
};

// The upload over the link's port: closes the port, opens it at 1200 baud 8N1,
// types every line of the file followed by CR, then the closing lines, and
// puts the port back to 19200 baud 8N1, open, whatever happened. Module1::TXAbort
// set meanwhile (Cancel) stops the program's lines; the closing lines are
// always typed whole. progress gets 0-100 after each line while no stop was
// asked for. The user is told of every failure (through the dialog seam).
// file: "tolvane.bas" in the resources folder, none when that folder is missing.
UploadEnd UploadProgram(const Platform::FileRef& file, const std::function<void(int)>& progress);

}  // namespace Transfer
