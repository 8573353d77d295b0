// Documents at and past the limits of 8-bit column counting: long fields, columns
// beyond 255, and many marked characters on one line.
#include <gtest/gtest.h>

#include "WordWiseDoc.h"

using Doc::Cmd;
using Doc::FirstLineLength;
using Doc::Lay;
using Doc::Spaces;

TEST(Limits, FieldsOfAnyLengthEndAtTheirTerminator) {
    const QByteArray field(300, 'z');
    EXPECT_EQ(Lay("a\x02*" + field + "\x07" "b").text, "ab");
    EXPECT_EQ(Lay("a\x02*" + field).text, "a") << "a field running into the end";
    EXPECT_EQ(FirstLineLength(Cmd("LL40" + field)), 40);
    // The first DT field reads 5 despite the 300 z after it, and the next field reads 7. So a
    // lands on column 1, b on column 5 and c on column 7.
    EXPECT_EQ(Lay(Cmd("DT5" + field + ",7") + "a\xDD" "b\xDD" "c\r").lines.value(0), "a   b c")
        << "the field after a long one is read";
}

// Counts stop at 255. LL above 255 becomes 255, and IN244 still fits because 244 + 10 stays below
// 255.
TEST(Limits, ColumnsStopAt255) {
    struct Case { const char* what; QByteArray prefix; int length; };
    const Case cases[] = {
        {"LL255", Cmd("LL255"), 255},
        {"LL256 is 255", Cmd("LL256"), 255},
        {"LL999 is 255", Cmd("LL999"), 255},
        {"IN244 at LL255", Cmd("LL999") + Cmd("IN244"), 255},
        {"IN300 is too deep: 0", Cmd("LL999") + Cmd("IN300"), 255},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstLineLength(c.prefix), c.length) << c.what;

    EXPECT_EQ(Lay(Cmd("LL999") + Cmd("IN244") + "abc\r").lines.value(0), Spaces(244) + "abc");
    // TI300 is refused like a too-deep IN, so abc starts in column 1.
    EXPECT_EQ(Lay(Cmd("LL999") + Cmd("TI300") + "abc\r").lines.value(0), "abc");
    // a sits in column 1 and the stop is clamped to 255, so 253 spaces come before b.
    EXPECT_EQ(Lay(Cmd("LL999") + Cmd("DT999") + "a\xDD" "b\r").lines.value(0), "a" + Spaces(253) + "b")
        << "a stop past 255 is at 255";
    // Only the first line is checked: 255 a fill it, the tab finds no stop, and b goes onto the
    // next line.
    EXPECT_EQ(Lay(Cmd("LL999") + QByteArray(255, 'a') + "\xDD" "b").lines.value(0), QString(255, 'a'))
        << "no stop beyond the last column";
}

TEST(Limits, PageNumbersOnAFullLineStopAtTheLastColumn) {
    // Each of the 300 PP commands prints page number 1, but the output stops at the 255th column.
    EXPECT_EQ(Lay(Cmd("PP").repeated(300) + "\r").lines.value(0), QString(255, '1'));
    // LL11 is already full after k, yet the page number is still appended as a 12th character.
    EXPECT_EQ(Lay(Cmd("LL11") + "abcdefghijk" + Cmd("PP") + "\r").lines.value(0), "abcdefghijk1")
        << "whether or not the line is full";
}

TEST(MarkedCharacters, EachCharacterReplaysItsOwnCommands) {
    struct Case { const char* what; QByteArray doc; QString marked; };
    // In the justified case the underline starts at the space after ab. The two spaces added to
    // that gap fall inside the mark.
    const Case cases[] = {
        {"two marked characters", "a" + Cmd("US") + "b" + Cmd("UE") + "c" + Cmd("US") + "d" + Cmd("UE") + "e",
         "a<b>c<d>e"},
        {"marks move with justification",
         Cmd("LL12") + Cmd("JO") + "ab" + Cmd("US") + " cd" + Cmd("UE") + " efg hij\r",
         "ab<   cd>  efg\rhij\r"},
    };
    for (const Case& c : cases) EXPECT_EQ(Lay(c.doc).marked, c.marked) << c.what;
}

// The 25 marked words of "a " take 50 columns, so all of them stay on one line of the default 70.
TEST(MarkedCharacters, AnyNumberOnOneLine) {
    QByteArray doc;
    QString marked;
    for (int i = 0; i < 25; ++i) {
        doc += Cmd("US") + "a" + Cmd("UE") + " ";
        marked += "<a> ";
    }
    EXPECT_EQ(Lay(doc).marked, marked);
}

TEST(MarkedCharacters, CommandsAtTheLineStartMoveWithIt) {
    // A command waiting at the start of a line still acts before the first
    // character when CE, FI, IN, TI or CI move that start, and does not leak
    // onto a later character.
    struct Case { const char* what; QByteArray doc; QString marked; };
    // The centred line "Title more" has 10 characters, giving (70 - 10) / 2 = 30 spaces in place
    // of the indent. For FI, "right end" has 9 characters, so 70 - 9 = 61 spaces precede it.
    const Case cases[] = {
        {"CE after an indentation",
         Cmd("IN5") + Cmd("US") + Cmd("CE") + "Title" + Cmd("UE") + " more\rnext\r",
         "<" + Spaces(30) + "Title> more\r     next\r     "},
        {"CI", Cmd("US") + Cmd("CI") + "text" + Cmd("UE") + " more", "<text> more"},
        {"a smaller IN", Cmd("IN6") + "a\r" + Cmd("US") + Cmd("IN2") + "text" + Cmd("UE") + " more\r",
         "      a\r  <text> more\r  "},
        {"FI after an indentation",
         Cmd("IN4") + Cmd("US") + Cmd("FI") + "right" + Cmd("UE") + " end\r",
         "<" + Spaces(61) + "right> end\r    "},
        {"a larger TI keeps it on its column", Cmd("IN2") + Cmd("US") + Cmd("TI6") + "text" + Cmd("UE") + "\r",
         "  <    text>\r  "},
    };
    for (const Case& c : cases) EXPECT_EQ(Lay(c.doc).marked, c.marked) << c.what;
}
