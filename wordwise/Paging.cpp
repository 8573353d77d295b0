// The page loop: header block, body lines with their line spacing, footer
// block and page count, until the text ends.
#include "wordwise/Formatter.h"

namespace WordWise {

Formatter::Formatter(QByteArray document, Viewer::TextSink& sink)
    : doc_(std::move(document)), out_(sink) {}

void Formatter::DoInit() {
    EnableMessage = Justify = CentreMode = FullyIndentMode = EnablePaging = false;
    Indent = 0;
    JustifyDirection = 0;
    CentreValue = 1;
    FLValue = 0;
    LineLength = 70;
    PageLength = 66;
    LineSpacing = 1;
    CurIndent = 0;
    TopSpace = BottomSpace = 6;
    PadCharacter = 124;
    PoundSign = 96;
    HeadingPosition = FootingPosition = 2;
    PageNumber = 1;
    Underline = DoubleStrike = false;
    for (int k = 1; k <= NumTabStops; ++k) TabStops[std::size_t(k)] = 10 * k;
    HeaderPointer = FooterPointer = -1;
    LineNumber = 0;
    InputPointer = -1;  // the first byte read is the document's byte 0
    OutputPointer = 0;
    OutputBuffer.fill(Cell{});
    runs_.clear();
    unrecognised_.clear();
}

QStringList Formatter::Run() {
    DoInit();
    for (;;) {
        // Look ahead: the commands of the page's first line act before its
        // header is built (and again when the line is read for real).
        const int saved = InputPointer;
        PrepareLine();
        InputPointer = saved;
        LineNumber = 1;

        bool pageFull = false;
        while (!pageFull) {
            if (EnablePaging && LineNumber == 1)
                DisplayBlock(TopSpace, HeadingPosition, HeaderPointer);
            PrepareLine();
            const bool ended = CarryFlag;
            const int status = RegA;
            bool blankLines = false;
            if (ended && status == 254) {
                // SP n, or a page break (254): RegY counts the CRs owed. The
                // line's own display can carry out display-time commands stacked
                // before the SP (US, DS); reading their numbers has a counter of
                // its own, so RegY keeps the count and SP still gives its n empty
                // lines (were the digit counter RegY, it would give one).
                RegY = RegX;
                DisplayOutputBuffer();
                blankLines = RegY != 0;
            }
            if (!blankLines) {
                CarryFlag = ended;
                RegA = status;
                FormatOutputBuffer();
                DisplayOutputBuffer();
                if (ended && status == 129) {  // the last line has no CR and no footer
                    out_.Flush();
                    return unrecognised_;
                }
                if (CentreMode && --CentreValue == 0) CentreMode = false;
                RegY = LineSpacing;
            }
            for (;;) {
                DisplayCR();
                if (!CarryFlag) {  // body full: CRs still owed are dropped
                    DisplayBlock(BottomSpace, FootingPosition, FooterPointer);
                    ++PageNumber;
                    pageFull = true;
                    break;
                }
                if (--RegY == 0) break;
            }
        }
    }
}

// CarryFlag true while the page body still has room.
void Formatter::DisplayCR() {
    DisplayCharacter(13);
    ++LineNumber;
    CarryFlag = LineNumber <= LinesLeft();
}

// The header or footer block: `lines` lines, the one at `position` built from
// the text at `pointer`. Centring and right alignment end at that line.
void Formatter::DisplayBlock(int lines, int position, int pointer) {
    for (int i = 0; i < lines; ++i) {
        if (i == position) {
            const int saved = InputPointer;
            InputPointer = pointer;
            if (pointer != -1) {
                PrepareLine();
                FormatOutputBuffer();
                DisplayOutputBuffer();
            }
            InputPointer = saved;
            CentreMode = false;
            FullyIndentMode = false;
        }
        DisplayCR();
    }
}

}  // namespace WordWise
