#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Star commands run on the BBC through the BBC-side program, and their
// output read back for the console.
namespace Transfer {

// The console reads a command's output in chunks of at most this many bytes.
constexpr int kConsoleChunk = 1024;
// A command's output beyond this many bytes is cut off: a line that never
// stops talking must not fill the memory or hold the console for ever.
constexpr qsizetype kCommandOutputCap = 1'000'000;
// The BBC-side program takes lines of at most 250 characters; the two stars
// in front of the command are two of them.
constexpr int kCommandTextMax = 248;

// Why the text typed in the console cannot be sent; empty when it can. Only
// printable ASCII goes: a control character or a line end would reach the BBC
// as a keystroke of its own.
QString CommandTextProblem(const QString& text);

// The BBC's output made plain text for display: a line end (CR LF, LF CR, CR
// or LF) becomes "\n"; other control codes, which the BBC uses to drive its
// screen, are left out; other bytes are Latin-1 characters. Fed chunk by
// chunk, it finds the end marker even when a chunk boundary splits it, and
// holds back what may be the start of the marker or half of a line end until
// the next chunk tells.
class ConsoleText {
public:
    // The display text of a new chunk that can be shown now.
    QString Add(QByteArrayView chunk);
    // Whatever is still held back, once no more output will come.
    QString Finish();
    // Whether the end marker has come; nothing after it is shown.
    bool MarkerFound() const { return markerFound_; }

private:
    QString Display(QByteArrayView raw);

    QByteArray held_;
    bool markerFound_ = false;
    char pendingEnd_ = 0;  // a CR or LF whose partner may be the next byte
};

// What the console sees of a running command.
class ConsoleOutput {
public:
    virtual ~ConsoleOutput() = default;
    // True once the console has been closed: the command is abandoned.
    virtual bool Gone() const = 0;
    virtual void Show(const QString& text) = 0;
};

enum class CommandEnd {
    Done,       // output shown to its end
    BbcError,   // the command failed on the BBC; errorText holds the BBC's words
    NoReply,    // no reply, or the error text did not come
    Abandoned,  // the console was closed meanwhile
    Capped,     // the output passed the cap and was cut off; the rest was drained
};

struct CommandOutcome {
    CommandEnd end = CommandEnd::Done;
    QString errorText;
};

// Sends "*" and then "*" + text + CR, and shows the output as it comes until
// the end marker, a pause, or cap bytes. Module1::TXAbort is cleared first:
// a stop left over from a transfer must not silence the command.
CommandOutcome RunStarCommand(const QByteArray& text, ConsoleOutput& output, qsizetype cap = kCommandOutputCap);

}  // namespace Transfer
