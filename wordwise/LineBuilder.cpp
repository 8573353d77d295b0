// Building one output line from the document: indentation, characters, word
// wrap at the line length, tabs, and the embedded commands met on the way.
#include "wordwise/Formatter.h"

namespace WordWise {
namespace {

constexpr int kTab = 221;
constexpr int kSoftSpace = 172;  // a break point shown as a comma
constexpr int kEndOfText = 129;

}  // namespace

// Builds the next line after InputPointer. The status is left in CarryFlag and
// RegA: false for word wrap; true with 13 (CR), 129 (end of text), 254 (blank
// lines asked for, RegX of them) or 255 (a line-start command after text).
void Formatter::PrepareLine() {
    OutputPointer = 0;
    TempOutputPointer = 0;
    runs_.clear();
    for (Cell& cell : OutputBuffer) cell.run = -1;

    const int x = CentreMode ? 0 : Indent;
    for (int c = 0; c <= x; ++c) Place(c, 32);
    CurIndent = OutputPointer = x;

    for (;;) {
        ProcessChar();
        if (CarryFlag) return;
        if (RegA == kTab) {
            Tab();
            continue;
        }
        RegA &= 0x7F;
        if (OutputPointer < LineLength) {
            ++OutputPointer;
            Place(OutputPointer, RegA);
            continue;
        }
        // The line is full.
        CarryFlag = false;
        if (RegA == 32) return;  // the space is dropped
        if (TempOutputPointer != 0) {
            // Back to the last break point; what followed it is read again.
            InputPointer = TempInputPointer;
            OutputPointer = TempOutputPointer;
            return;
        }
        --InputPointer;  // one word fills the line: it goes on on the next
        return;
    }
}

void Formatter::ProcessChar() {
    for (;;) {
        ++InputPointer;
        const int b = doc_.At(InputPointer);
        if (b == Document::kEnd) {
            RegA = kEndOfText;
            CarryFlag = true;
            return;
        }
        RegA = b;
        switch (b) {
        case 127:
        case 141:
            continue;
        case 32:
        case kSoftSpace:
            ProcessSpace();
            return;
        case 2:
            ProcessCommand();
            if (CarryFlag) return;
            continue;
        case 13:
        case kEndOfText:
            CarryFlag = true;
            return;
        default:
            CarryFlag = false;
            return;
        }
    }
}

void Formatter::ProcessSpace() {
    TempInputPointer = InputPointer;
    TempOutputPointer = OutputPointer;
    CarryFlag = false;
}

void Formatter::ProcessCommand() {
    const Command* command = FindCommand();
    if (!command) {
        ++InputPointer;
        SkipCommand();
        return;
    }
    SubCommand(*command);
}

// Fills with the pad character up to the column before the next stop, so the
// next character lands on the stop. The line length does not limit a tab.
void Formatter::Tab() {
    const int t = OutputPointer + 1;
    for (int k = 1; k <= NumTabStops; ++k) {
        const int stop = TabStops[std::size_t(k)];
        if (stop < t) continue;
        if (stop == t) return;
        for (int c = t; c < stop; ++c) Place(c, PadCharacter);
        OutputPointer = stop - 1;
        ProcessSpace();
        return;
    }
}

// Stores a character on the line; a character placed anew carries no commands.
void Formatter::Place(int column, int code) {
    if (column < 0 || column > kLastColumn) return;
    OutputBuffer[std::size_t(column)] = Cell{code, -1};
}

// A display-time command waits on the character at OutputPointer (the last one
// placed, or the line's start) and acts when that character is displayed.
void Formatter::StackDisplayTimeCommand(int start) {
    Cell& cell = OutputBuffer[std::size_t(OutputPointer)];
    if (cell.run < 0) {
        cell.run = int(runs_.size());
        runs_.emplace_back();
    }
    runs_[std::size_t(cell.run)].push_back(start);
}

}  // namespace WordWise
