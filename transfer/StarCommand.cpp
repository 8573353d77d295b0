/*
 * Sends a star command to the BBC, reads its reply in chunks and turns the bytes into display
 * text. RunStarCommand drives the exchange: it reads the first reply, answers an error marker with
 * a second round trip for the error's words, and otherwise feeds every chunk through one
 * ConsoleText until the end marker, a pause or the cap. ConsoleText drops the marker and control
 * codes and holds back bytes that a later chunk may complete, so Finish must be called once no
 * more output comes. The ConsoleOutput is checked after every wait, since the console can close
 * while a read blocks.
 */
#include "transfer/StarCommand.h"

#include "disc/Module1.h"
#include "platform/BusyCursor.h"
#include "transfer/Link.h"
#include "transfer/Replies.h"

namespace Transfer {

namespace {

// The length of the longest end of text that is a start of the marker, the marker itself excluded.
qsizetype MarkerStartAtEnd(QByteArrayView text) {
    // Counts down from one less than the marker's length, so the first match found is the longest;
    // a text ending in the marker's first two bytes returns 2.
    for (qsizetype n = std::min(text.size(), kMarkerLine.size() - 1); n > 0; --n)
        if (text.last(n) == kMarkerLine.first(n)) return n;
    return 0;
}

}  // namespace

// Length is checked before the characters, so an over-long line reports its length even when it
// also holds a control character; empty text passes.
QString CommandTextProblem(const QString& text) {
    if (text.size() > kCommandTextMax)
        return QStringLiteral("A * command can be at most %1 characters long.").arg(kCommandTextMax);
    for (const QChar c : text)
        if (c.unicode() < 32 || c.unicode() > 126)
            return QStringLiteral("A * command can hold only printable ASCII characters.");
    return {};
}

QString ConsoleText::Add(QByteArrayView chunk) {
    if (markerFound_) return {};
    // Bytes held from the previous chunk go in front, so a marker split across two chunks is
    // joined again before the search.
    QByteArray text = held_ + chunk.toByteArray();
    held_.clear();
    const qsizetype marker = text.indexOf(kMarkerLine);
    if (marker >= 0) {
        markerFound_ = true;
        // held_ is already empty here, so Finish only adds a line end still pending before the
        // marker.
        return Display(QByteArrayView(text).first(marker)) + Finish();
    }
    // Example: a 10-byte text ending in the marker's first 3 bytes shows 7 bytes now and keeps 3
    // for the next chunk.
    const qsizetype hold = MarkerStartAtEnd(text);
    held_ = text.right(hold);
    return Display(QByteArrayView(text).first(text.size() - hold));
}

QString ConsoleText::Finish() {
    QString text = Display(held_);
    held_.clear();
    if (pendingEnd_) text += QLatin1Char('\n');
    pendingEnd_ = 0;
    return text;
}

QString ConsoleText::Display(QByteArrayView raw) {
    QString text;
    text.reserve(raw.size());
    for (const char c : raw) {
        const auto b = static_cast<unsigned char>(c);
        if (pendingEnd_) {
            // Only the other kind of line end pairs up: CR LF gives one "\n", while CR CR gives
            // two, the second CR becoming pending in turn.
            const bool partner = (b == kCR || b == kLF) && c != pendingEnd_;
            text += QLatin1Char('\n');
            pendingEnd_ = 0;
            if (partner) continue;
        }
        if (b == kCR || b == kLF)
            pendingEnd_ = c;
        else if (b == '\t' || (b >= 32 && b != 127 && (b < 128 || b >= 160)))
            text += QChar(b);
    }
    return text;
}

CommandOutcome RunStarCommand(const QByteArray& text, ConsoleOutput& output, qsizetype cap) {
    Module1::TXAbort = false;
    Module8::SettleLine();
    Module8::Send_Cmd("*");
    Module8::Send_Cmd("*" + text + kCR);
    QByteArray chunk;
    {
        // Nothing shows until the BBC answers, which may take the whole reply time-out.
        const Platform::BusyCursor busy;
        // The first chunk is read under a busy cursor so the wait shows.
        Module8::Get_Response(chunk, kConsoleChunk);
    }
    if (output.Gone()) return {CommandEnd::Abandoned, {}};
    if (IsErrorMarkerReply(chunk)) {
        // The BBC sends the error's text once it hears its marker echoed.
        Module8::Send_Cmd(kErrorMarker);
        QByteArray error;
        bool came = false;
        {
            const Platform::BusyCursor busy;
            came = Module8::Get_Response(error, kConsoleChunk);
        }
        if (output.Gone()) return {CommandEnd::Abandoned, {}};
        // came is false when the error text did not arrive; that counts as no reply rather than an
        // error.
        if (!came) return {CommandEnd::NoReply, {}};
        ConsoleText words;
        // The error text goes through ConsoleText too, so control codes and the marker are
        // stripped before trimming.
        QString said = words.Add(error) + words.Finish();
        return {CommandEnd::BbcError, said.trimmed()};
    }
    if (chunk.isEmpty()) return {CommandEnd::NoReply, {}};
    ConsoleText shown;
    qsizetype total = 0;
    for (;;) {
        total += chunk.size();
        output.Show(shown.Add(chunk));
        if (shown.MarkerFound()) return {CommandEnd::Done, {}};
        // The cap counts raw bytes, dropped ones included, and is checked after a chunk is shown;
        // with 1024-byte chunks a 1,000,000 cap trips after 977 chunks, at 1,000,448 bytes.
        if (total >= cap) {
            output.Show(shown.Finish());
            // What the BBC still sends is read and thrown away so it does not reach the next
            // command.
            Module8::Swallow_Rubbish();
            return {output.Gone() ? CommandEnd::Abandoned : CommandEnd::Capped, {}};
        }
        const bool whole = Module8::Get_Response(chunk, kConsoleChunk);
        if (output.Gone()) return {CommandEnd::Abandoned, {}};
        // A pause, or a scrap of 1 or 2 bytes, ends the output; the scrap is not shown.
        if (!whole) {
            output.Show(shown.Finish());
            return {CommandEnd::Done, {}};
        }
    }
}

}  // namespace Transfer
