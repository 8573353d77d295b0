#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "wordwise/CommandTable.h"
#include "wordwise/Document.h"
#include "wordwise/StyledOutput.h"
#include "wordwise/TextSink.h"

namespace WordWise {

// Lays out one WordWise document into one sink. Every layout has its own
// formatter, so nothing of one document or view can reach another. The
// routines report through RegA, RegX, RegY and CarryFlag like 8-bit machine
// code, because the format's rules are defined in those terms.
class Formatter {
public:
    Formatter(QByteArray document, Viewer::TextSink& sink);

    // Lays out the whole document, page by page, and answers the names of
    // the unrecognised commands met, each once, in the order first met.
    QStringList Run();

    // Columns are counted in 8 bits, so no line reaches past this column.
    static constexpr int kLastColumn = 255;

private:
    // One column of the line: its 7-bit code and, for a marked character, the
    // index of its run of display-time commands (-1 for none). The run moves
    // with the character, so a character always replays its own commands.
    struct Cell {
        int code = 32;
        int run = -1;
    };

    // Settings, as DoInit gives them and the embedded commands leave them
    int LineLength = 0;
    int PageLength = 0;
    int TopSpace = 0;
    int BottomSpace = 0;
    int HeadingPosition = 0;
    int FootingPosition = 0;
    int LineSpacing = 0;
    int Indent = 0;
    int FLValue = 0;
    int PadCharacter = 0;
    int PoundSign = 0;
    std::array<int, 12> TabStops{};  // stops 1 to NumTabStops; element 0 is not used
    static constexpr int NumTabStops = 11;
    int PageNumber = 0;
    int LineNumber = 0;

    // Modes
    bool Justify = false;
    int JustifyDirection = 0;
    bool CentreMode = false;
    int CentreValue = 0;
    bool FullyIndentMode = false;
    bool EnablePaging = false;
    bool EnableMessage = false;
    bool Underline = false;
    bool DoubleStrike = false;

    // Registers
    int RegA = 0;
    int RegX = 0;
    int RegY = 0;
    bool CarryFlag = false;

    // Positions and the line under construction
    int InputPointer = 0;
    int OutputPointer = 0;
    int CurIndent = 0;
    int TempInputPointer = 0;
    int TempOutputPointer = 0;
    int HeaderPointer = 0;
    int FooterPointer = 0;
    std::array<Cell, kLastColumn + 1> OutputBuffer{};
    std::vector<std::vector<int>> runs_;  // start-byte positions of each run's commands

    Document doc_;
    StyledOutput out_;
    QStringList unrecognised_;

    // Every setting, mode and position back to its default, so that nothing
    // of an earlier layout reaches the next. The registers keep their values:
    // each routine sets what it reports. (Paging.cpp)
    void DoInit();

    // Embedded commands (Commands.cpp)
    const Command* FindCommand();
    void SubCommand(const Command& command);
    void CommandType1(const Command& command);
    void EmbeddedCommandSequence(int run);
    void SkipCommand();
    void GetNextChar();
    bool GetNumber(int* value) const;
    void SetHeaderOrFooter(int* pointer);
    void SetTabStops();
    void PlacePageNumber();
    void SetLineStart(int n);
    void PadSpaces(int n);
    bool AtLineStart() const { return OutputPointer == CurIndent; }
    int LinesLeft() const { return PageLength - BottomSpace; }

    // Line building (LineBuilder.cpp)
    void PrepareLine();
    void ProcessChar();
    void ProcessSpace();
    void ProcessCommand();
    void Tab();
    void Place(int column, int code);
    void StackDisplayTimeCommand(int start);

    // Line forms and output (LineOutput.cpp)
    void FormatOutputBuffer();
    void MoveOutputBuffer(int a);
    void ShiftRight(int shift);
    void JustifyLine();
    bool PlainSpace(int c) const;
    bool JustifyPass();
    void DisplayOutputBuffer();
    void DisplayCharacter(int c);

    // Paging (Paging.cpp)
    void DisplayCR();
    void DisplayBlock(int lines, int position, int pointer);
};

}  // namespace WordWise
