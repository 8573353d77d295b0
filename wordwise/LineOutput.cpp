// A built line's form (right-aligned, centred or justified) and its display.
#include "wordwise/Formatter.h"

namespace WordWise {

void Formatter::FormatOutputBuffer() {
    const bool endsParagraph = CarryFlag && RegA == 13;
    if (FullyIndentMode && endsParagraph) {
        ShiftRight(LineLength - OutputPointer);
        FullyIndentMode = false;
    } else if (CentreMode && endsParagraph) {
        ShiftRight((LineLength - OutputPointer) / 2);
    } else if (Justify && !CarryFlag) {
        JustifyLine();
    }
}

// Inserts one space after column a; the columns after it move right with
// their commands.
void Formatter::MoveOutputBuffer(int a) {
    if (OutputPointer >= kLastColumn) return;
    for (int c = OutputPointer; c > a; --c) OutputBuffer[std::size_t(c + 1)] = OutputBuffer[std::size_t(c)];
    Place(a + 1, 32);
    ++OutputPointer;
}

// Moves the whole line right by shift columns, byte 0 staying in front.
void Formatter::ShiftRight(int shift) {
    for (int a = 0; a < shift; ++a) MoveOutputBuffer(a);
}

// A space that carries no commands: a marked space is no gap.
bool Formatter::PlainSpace(int c) const {
    const Cell& cell = OutputBuffer[std::size_t(c)];
    return cell.code == 32 && cell.run < 0;
}

// Widens the gaps between words until the line reaches the line length, one
// space per gap per pass, alternately spreading from the left and the right end.
void Formatter::JustifyLine() {
    while (OutputPointer > CurIndent && PlainSpace(OutputPointer)) --OutputPointer;
    if (OutputPointer == CurIndent || OutputPointer >= LineLength) return;
    JustifyDirection ^= 1;
    while (JustifyPass()) {
        if (OutputPointer >= LineLength) return;
    }
}

// One pass of JustifyLine; true when it widened a gap and the line is not yet full.
bool Formatter::JustifyPass() {
    bool inserted = false;
    bool previousSpace = true;
    const auto visit = [&](int c) {
        const bool space = PlainSpace(c);
        if (space && !previousSpace) {
            MoveOutputBuffer(c);
            inserted = true;
        }
        previousSpace = space;
        return OutputPointer < LineLength;
    };
    if (JustifyDirection == 1) {
        for (int c = CurIndent; c < OutputPointer; ++c)
            if (!visit(c)) return false;
    } else {
        for (int c = OutputPointer; c > CurIndent; --c)
            if (!visit(c)) return false;
    }
    return inserted;
}

void Formatter::DisplayOutputBuffer() {
    for (int i = 0; i < FLValue; ++i) DisplayCharacter(32);
    for (int c = 0; c <= OutputPointer; ++c) {
        const Cell& cell = OutputBuffer[std::size_t(c)];
        if (c > 0) DisplayCharacter(cell.code & 0x7F);
        if (cell.run >= 0) EmbeddedCommandSequence(cell.run);
    }
}

// The formatter's only output: control codes vanish, the pound sign and the
// pad character are replaced, and the style of the moment goes with the text.
void Formatter::DisplayCharacter(int c) {
    if ((c < 32 || c >= 127) && c != 13) return;
    if (c == 96) c = PoundSign;
    else if (c == PadCharacter) c = 32;
    out_.Put(QChar(char16_t(c)), Viewer::TextStyle{Underline, DoubleStrike});
}

}  // namespace WordWise
