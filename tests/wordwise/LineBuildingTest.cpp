/*
 * Tests how bytes of text become lines: word wrap at the default 70 columns, which bytes take a
 * column or are shown differently, filling to tab stops, justification, centring and right
 * alignment, the left margin, and indentation. Each case lays out its byte document through Lay
 * and compares the result, which may be all the lines, the flat text or only the first line.
 */
#include <gtest/gtest.h>

#include "WordWiseDoc.h"

using Doc::Cmd;
using Doc::Lay;
using Doc::Spaces;

namespace {

// Builds a document of s repeated the given number of times.
QByteArray Repeat(const char* s, int times) { return QByteArray(s).repeated(times); }

}  // namespace

TEST(LineBuilding, WordWrapAtTheDefaultLength) {
    struct Case { const char* what; QByteArray doc; QStringList lines; };
    // Seven groups joined by single spaces make 69 columns, which is what the first line keeps.
    const QString seven = QStringList(7, "123456789").join(' ');
    // The first case is 80 columns of "123456789 " groups. The last space within 71 columns is at
    // column 70, so the break falls after the seventh group. The eighth group keeps its trailing
    // space because the CR ends that line.
    const Case cases[] = {
        {"breaks at the last space among the first 71 columns, space dropped",
         Repeat("123456789 ", 8) + "\r", {seven, "123456789 ", ""}},
        {"a word longer than the line is cut after 70 characters",
         QByteArray(80, 'x') + "\r", {QString(70, 'x'), QString(10, 'x'), ""}},
        {"a space arriving when the line is full ends it and is dropped",
         QByteArray(70, 'a') + " next\r", {QString(70, 'a'), "next", ""}},
        {"no final CR: the last line has no line end",
         "one\rtwo", {"one", "two"}},
        {"a space in column 1 is no break point: the word after it is cut",
         "a\r " + QByteArray(80, 'x') + "\r", {"a", " " + QString(69, 'x'), QString(11, 'x'), ""}},
        {"an empty document gives no text", "", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lay(c.doc).lines, c.lines) << c.what;
}

TEST(LineBuilding, BytesOfTheText) {
    struct Case { const char* what; QByteArray doc; QString text; };
    // In the 7 case, 10 letters plus the 7 fill 11 columns, so k wraps; with 127 instead, k fits
    // as the 11th. For bytes above 127, 0xC1 keeps its low bits 0x41 and 0xE2 keeps 0x62.
    const Case cases[] = {
        {"127 and 141 take no column", "ab\x7F" "c\x8D" "d", "abcd"},
        {"7 outside a command takes a column but is not shown",
         Cmd("LL11") + "abcdefghij\x07k", "abcdefghij\rk"},
        {"127 in the same place takes none", Cmd("LL11") + "abcdefghij\x7Fk", "abcdefghijk"},
        {"172 is shown as a comma", "a\xAC" "b", "a,b"},
        {"172 at a line break is dropped like a space",
         Cmd("LL11") + QByteArray(11, 'a') + "\xAC" "bb", QString(11, 'a') + "\rbb"},
        {"a grave accent with the default pound sign", "a`b", "a`b"},
        {"DP chooses the code shown for it", Cmd("DP35") + "a`b", "a#b"},
        {"129 ends the text", "ab\x81" "cd\r", "ab"},
        {"bytes above 127 are shown as their low seven bits", "\xC1\xE2", "Ab"},
        {"the pad character is shown as a space and is no break point",
         Cmd("LL11") + "aaaaa|bbbbbbbbb", "aaaaa bbbbb\rbbbb"},
    };
    // In the pad case the bar sits at column 6 but is no break point, so the line is cut after 11
    // characters and the last 4 b wrap.
    for (const Case& c : cases) EXPECT_EQ(Lay(c.doc).text, c.text) << c.what;
}

TEST(LineBuilding, TabsFillToTheNextStop) {
    struct Case { const char* what; QByteArray doc; QString firstLine; };
    // The DT5,15 case places b on 5 and c on 15, and d still reaches 30. That shows that stops
    // after the fields given are kept.
    const Case cases[] = {
        {"from column 5 the pad fills 6 to 9 and the next character lands on 10",
         "abcde\xDDx\r", "abcde    x"},
        {"at column 9 the next character takes a stop: nothing to fill",
         "abcdefghi\xDDx\r", "abcdefghix"},
        {"past the last stop a tab does nothing",
         Cmd("LL200") + QByteArray(110, 'a') + "\xDDx\r", QString(110, 'a') + "x"},
        {"a tab ignores the line length",
         Cmd("LL15") + "abcdefghijkl\xDDx\r", "abcdefghijkl       "},
        {"another pad character is shown as a space; the bar is text again",
         Cmd("PC*") + "a|b*c\xDDx\r", "a|b c    x"},
        {"DT sets the first stops and keeps the others",
         Cmd("DT5,15") + "a\xDD" "b\xDD" "c\xDD" "d\r", "a   b         c              d"},
        {"an empty field sets all stops back", Cmd("DT5,15") + Cmd("DT10,,30") + "a\xDD" "b\r",
         "a        b"},
        {"a bare DT sets all stops back", Cmd("DT5") + Cmd("DT") + "a\xDD" "b\r", "a        b"},
        {"a tab is a break point", Cmd("LL20") + "abcdefghijklmnop\xDDxyzw\r",
         "abcdefghijklmnop   "},
        {"a tab that fills nothing is no break point", Cmd("LL15") + "abcdefghi\xDDxyzwvuts\r",
         "abcdefghixyzwvu"},
    };
    // Only the first line is compared. In the "ignores the line length" case, the tab fills
    // columns 13 to 19 past LL15 before x wraps.
    for (const Case& c : cases) EXPECT_EQ(Lay(c.doc).lines.value(0), c.firstLine) << c.what;
}

TEST(LineBuilding, JustifiedLinesSpreadAlternatelyFromEachEnd) {
    // Line 1 gets its spaces from the left end, line 2 from the right end; the
    // paragraph's last line stays as it is.
    const auto r = Lay(Cmd("LL12") + Cmd("JO") + "ab cd efg hij k lmn opq\r");
    EXPECT_EQ(r.lines, QStringList({"ab   cd  efg", "hij  k   lmn", "opq", ""}));

    const auto word = Lay(Cmd("LL12") + Cmd("JO") + "abcdefghijklmnop\r");
    EXPECT_EQ(word.lines, QStringList({"abcdefghijkl", "mnop", ""})) << "one long word stays unchanged";

    const auto ended = Lay(Cmd("LL12") + Cmd("JO") + "ab cd" + Cmd("CE") + "x\r");
    // CE after text ends the line there. A line ended that way is left as it stands.
    EXPECT_EQ(ended.lines.value(0), "ab cd") << "a line ended by a command is not justified";

    const auto noJustify = Lay(Cmd("LL12") + Cmd("JO") + Cmd("NJ") + "ab cd efg hij\r");
    EXPECT_EQ(noJustify.lines.value(0), "ab cd efg");
}

TEST(LineBuilding, CentredAndRightAlignedLines) {
    struct Case { const char* what; QByteArray doc; QStringList lines; };
    // A line is preceded by (line length - characters) / 2 spaces, rounded down. So 10 characters
    // get 30 spaces, 11 get 29, and "eeee" at LL20 gets 8. A wrapped first line uses up one count
    // of CE2, so f stays plain.
    const Case cases[] = {
        {"10 characters at line length 70", Cmd("CE") + "0123456789\r",
         {Spaces(30) + "0123456789", ""}},
        {"11 characters", Cmd("CE") + "0123456789A\r", {Spaces(29) + "0123456789A", ""}},
        {"met after text, CE ends the line and centres the next",
         "Hello" + Cmd("CE") + "World\r", {"Hello", Spaces(32) + "World", ""}},
        {"CE3 lasts three lines", Cmd("CE3") + "a\rb\rc\rd\r",
         {Spaces(34) + "a", Spaces(34) + "b", Spaces(34) + "c", "d", ""}},
        {"a wrapped line counts but is not centred",
         Cmd("CE2") + Cmd("LL20") + "aaaa bbbb cccc dddd eeee\rf\r",
         {"aaaa bbbb cccc dddd", Spaces(8) + "eeee", "f", ""}},
        {"centring gives up the indentation", Cmd("IN5") + "a\r" + Cmd("CE") + "b\rc\r",
         {"     a", Spaces(34) + "b", "     c", "     "}},
        {"FI sets the next paragraph's end against the right margin",
         Cmd("FI") + "aaaa bbbb cccc dddd eeee\rx\r",
         {Spaces(46) + "aaaa bbbb cccc dddd eeee", "x", ""}},
        {"a 20-character line right-aligned", Cmd("FI") + "01234567890123456789\r",
         {Spaces(50) + "01234567890123456789", ""}},
        {"a full line does not move", Cmd("LL12") + Cmd("CE") + "abcdefghijkl\r",
         {"abcdefghijkl", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lay(c.doc).lines, c.lines) << c.what;
}

TEST(LineBuilding, LeftMarginIsOutsideTheLine) {
    const auto r = Lay(Cmd("FL5") + Cmd("LL12") + Cmd("JO") + "ab cd efg hij\r");
    // The 5-column margin is added outside the 12 columns, so a justified line spans 17.
    EXPECT_EQ(r.lines, QStringList({"     ab   cd  efg", "     hij", "     "}));
    EXPECT_EQ(Lay(Cmd("LM3") + "a\r" + Cmd("LM") + "b\r").lines,
              QStringList({"   a", "   b", "   "}))
        << "LM without a number keeps the margin";
}

TEST(LineBuilding, IndentationCommands) {
    struct Case { const char* what; QByteArray doc; QStringList lines; };
    // TI6 replaces IN2 for one line only. In the LL20 case, 10 + 10 reaches 20, so the indentation
    // is 0.
    const Case cases[] = {
        {"IN indents this line and the next", Cmd("IN4") + "a\rb\r", {"    a", "    b", "    "}},
        {"IN after text indents from the next line",
         "x\ra" + Cmd("IN4") + "b\rc\r", {"x", "ab", "    c", "    "}},
        {"TI indents one line only", Cmd("IN2") + "a\r" + Cmd("TI6") + "b\rc\r",
         {"  a", "      b", "  c", "  "}},
        {"CI takes the indentation away at once", Cmd("IN4") + "a\r" + Cmd("CI") + "b\rc\r",
         {"    a", "b", "c", ""}},
        {"IN n with n + 10 reaching the line length is 0", Cmd("LL20") + Cmd("IN10") + "a\r",
         {"a", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lay(c.doc).lines, c.lines) << c.what;
}
