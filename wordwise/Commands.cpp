// The embedded commands: a start byte (2), a two-letter name, parameters in
// fields separated by "," and an end byte (7 or CR).
#include <QChar>

#include <algorithm>

#include "wordwise/Formatter.h"

namespace WordWise {
namespace {

constexpr int kStartByte = 2;

int Clamp255(int n) { return std::min(n, Formatter::kLastColumn); }

}  // namespace

// Looks up the command whose start byte is at InputPointer. A name cut by the
// document's end is no command, like a control byte after the start byte.
const Command* Formatter::FindCommand() {
    CarryFlag = true;
    const int first = doc_.At(qint64(InputPointer) + 1);
    if (first < 32) return nullptr;
    const int second = doc_.At(qint64(InputPointer) + 2);
    if (second == Document::kEnd) return nullptr;
    const QString name = QString(QChar(first).toUpper()) + QChar(second).toUpper();
    const Command* found = FindInTable(name);
    if (!found) {
        // Reported once per name after the layout, not in the middle of it.
        if (!unrecognised_.contains(name)) unrecognised_.append(name);
        return nullptr;
    }
    CarryFlag = false;
    return found;
}

void Formatter::SubCommand(const Command& command) {
    const int start = InputPointer;
    switch (command.Class()) {
    case CommandClass::LineStart:
        if (AtLineStart()) {
            InputPointer += 3;
            CommandType1(command);
        } else {
            InputPointer = start - 1;  // read again at the start of the next line
            RegA = 255;
            CarryFlag = true;
        }
        return;
    case CommandClass::DisplayTime:
        StackDisplayTimeCommand(start);
        InputPointer += 1;
        SkipCommand();
        return;
    case CommandClass::Immediate:
        InputPointer += 3;
        CommandType1(command);
        SkipCommand();
        return;
    }
}

// Carries out the run of display-time commands that belongs to one character,
// right after that character is displayed.
void Formatter::EmbeddedCommandSequence(int run) {
    const int saved = InputPointer;
    for (const int start : runs_[std::size_t(run)]) {
        InputPointer = start;
        const Command* command = FindCommand();
        if (command) {
            InputPointer += 3;
            CommandType1(*command);
            SkipCommand();
        }
    }
    InputPointer = saved;
}

void Formatter::SkipCommand() {
    do GetNextChar();
    while (CarryFlag);
}

// The parameter scanner. Its offset is a full integer: a field of any length
// ends at its terminator or at the document's end.
void Formatter::GetNextChar() {
    int y = 0;
    for (;;) {
        const int b = doc_.At(qint64(InputPointer) + y);
        if (b == Document::kEnd) break;
        RegA = b;
        if (b == 7 || b == 13) break;
        if (b == kStartByte) {
            --y;
            break;
        }
        ++y;
        if (b == ',') {
            InputPointer += y;
            CarryFlag = true;
            return;
        }
    }
    InputPointer += y;
    CarryFlag = false;
}

// One to three digits at InputPointer; false (and 0) when the field does not
// begin with a digit. A fourth digit is not read.
bool Formatter::GetNumber(int* value) const {
    *value = 0;
    for (int y = 0; y < 3; ++y) {
        const int b = doc_.At(qint64(InputPointer) + y);
        if (b < '0' || b > '9') return y > 0;
        *value = *value * 10 + (b & 15);
    }
    return true;
}

void Formatter::CommandType1(const Command& command) {
    const QString cmd = QString::fromLatin1(command.cmd);
    int n = 0;
    const bool has = GetNumber(&n);

    if (cmd == "IN" || cmd == "TI") {
        if (!has || n + 10 >= LineLength) n = 0;
        if (AtLineStart()) PadSpaces(n);
        if (cmd == "IN") Indent = n;
        else SkipCommand();
    } else if (cmd == "CI") {
        if (AtLineStart()) PadSpaces(0);
        Indent = 0;
    } else if (cmd == "FL") {
        FLValue = n;
    } else if (cmd == "LL") {
        // Beyond column 255 the 8-bit columns cannot go, so a longer line is 255.
        n = Clamp255(n);
        const int length = (!has || n == 0 || n - 1 - Indent < 10) ? 70 : n;
        // With an indentation of 70 or more even the default leaves the text no
        // column: every line would be full before its first character and the
        // layout would never end. The line keeps the length it has.
        if (length > Indent) LineLength = length;
    } else if (cmd == "PL") {
        PageLength = (!has || n < 10) ? 66 : n;
    } else if (cmd == "TS") {
        TopSpace = (!has || n > 79) ? 6 : n;
    } else if (cmd == "BS") {
        BottomSpace = (!has || n > 79) ? 6 : n;
    } else if (cmd == "HP") {
        HeadingPosition = (!has || n > 79) ? 2 : n;
    } else if (cmd == "FP") {
        FootingPosition = (!has || n > 79) ? 2 : n;
    } else if (cmd == "LS") {
        LineSpacing = has ? n : 1;
    } else if (cmd == "SS") {
        LineSpacing = 1;
    } else if (cmd == "CE") {
        CentreValue = has ? n : 1;
        SetLineStart(0);
        CentreMode = true;
        SkipCommand();
    } else if (cmd == "FI") {
        SetLineStart(0);
        FullyIndentMode = true;
        SkipCommand();
    } else if (cmd == "SP" || cmd == "BP" || cmd == "CP") {
        bool breaks = false;
        if (cmd == "SP" && has) {
            RegX = n;
            breaks = n != 0;
        } else if (cmd == "BP") {
            breaks = EnablePaging;
            if (breaks) RegX = 254;
        } else if (cmd == "CP" && has) {
            breaks = LineNumber + n - 1 > LinesLeft();
            if (breaks) RegX = 254;
        }
        SkipCommand();  // before RegA: the scanner sets RegA
        if (breaks) {
            RegA = 254;
            CarryFlag = true;
        }
    } else if (cmd == "PN") {
        if (has) PageNumber = n;
    } else if (cmd == "PC") {
        const int b = doc_.At(InputPointer);
        PadCharacter = (b >= 32 && b <= 126) ? b : 124;
    } else if (cmd == "DH") {
        SetHeaderOrFooter(&HeaderPointer);
    } else if (cmd == "DF") {
        SetHeaderOrFooter(&FooterPointer);
    } else if (cmd == "JO" || cmd == "NJ") {
        Justify = cmd == "JO";
    } else if (cmd == "EP" || cmd == "CO") {
        EnablePaging = cmd == "EP";
    } else if (cmd == "EM" || cmd == "DM") {
        EnableMessage = cmd == "EM";
    } else if (cmd == "DT") {
        SetTabStops();
    } else if (cmd == "DP") {
        PoundSign = has ? n : 96;
    } else if (cmd == "PP") {
        PlacePageNumber();
    } else if (cmd == "LM") {
        if (has) FLValue = n;
    } else if (cmd == "US" || cmd == "UE") {
        Underline = cmd == "US";
    } else if (cmd == "DS" || cmd == "DE") {
        DoubleStrike = cmd == "DS";
    }
    // GF, OC, ES and comments have no effect; their parameters are skipped.
}

// DH and DF: the text after the parameters, up to its CR, is the header or
// footer line; the rest of the command's line is not body text.
void Formatter::SetHeaderOrFooter(int* pointer) {
    SkipCommand();
    *pointer = InputPointer;
    const int last = doc_.Size() - 1;
    while (InputPointer < last && doc_.At(InputPointer) != 13) ++InputPointer;
    InputPointer = std::min(InputPointer, last);
    CarryFlag = false;
}

void Formatter::SetTabStops() {
    for (int k = 1;; ++k) {
        int n = 0;
        if (!GetNumber(&n)) {
            for (int j = 1; j <= NumTabStops; ++j) TabStops[std::size_t(j)] = 10 * j;
            return;
        }
        TabStops[std::size_t(k)] = Clamp255(n);
        if (k == NumTabStops) return;
        GetNextChar();
        if (!CarryFlag) return;
    }
}

// The page number's digits go on the line whether or not it is full; digits
// that would pass the last column are dropped.
void Formatter::PlacePageNumber() {
    for (const QChar digit : QString::number(PageNumber)) {
        if (OutputPointer >= kLastColumn) break;
        ++OutputPointer;
        Place(OutputPointer, digit.unicode());
    }
    CarryFlag = false;
}

// Gives the line at its start the indentation n: columns up to n are spaces and
// the text goes on at n + 1.
void Formatter::PadSpaces(int n) {
    for (int c = OutputPointer + 1; c <= n; ++c) Place(c, 32);
    SetLineStart(n);
}

// Moves the line's start to column n. Commands already stacked on columns past
// n move with it, onto column n, so that they still act before the first
// character and in their order.
void Formatter::SetLineStart(int n) {
    for (int c = n + 1; c <= OutputPointer; ++c) {
        Cell& from = OutputBuffer[std::size_t(c)];
        if (from.run < 0) continue;
        Cell& to = OutputBuffer[std::size_t(n)];
        if (to.run < 0) {
            to.run = from.run;
        } else {
            auto& commands = runs_[std::size_t(to.run)];
            const auto& moved = runs_[std::size_t(from.run)];
            commands.insert(commands.end(), moved.begin(), moved.end());
        }
        from.run = -1;
    }
    OutputPointer = n;
    CurIndent = n;
}

}  // namespace WordWise
