/*
 * Tests how embedded commands act, using Cmd to build a command and Lay to lay out a document.
 * Lay's result gives the lines, the flat text, a marked form and the names that were not
 * recognised. In the marked form < > enclose underlined text and [ ] enclose bold text.
 * FirstLineLength gives the line length taken for the first line after a prefix of commands. The
 * cases cover where each kind of command takes effect, the limits on number parameters, comments
 * and commands cut off by the document's end, the pad character, blank lines and page breaks, and
 * the check on a document's two addresses.
 */
#include <gtest/gtest.h>

#include "WordWiseDoc.h"
#include "wordwise/LayOut.h"

using Doc::Cmd;
using Doc::FirstLineLength;
using Doc::kLongWord;
using Doc::Lay;
using Doc::Spaces;

// The "z\r" line makes "abc" start the second line rather than a page's first line. LL20 then
// applies in the middle of that line, so 3 + 17 x fill exactly 20 columns.
TEST(Commands, ImmediateCommandsActWhereTheyStand) {
    // A class-1 command changes the rest of the line it stands on. (Not on a
    // page's first line: the look-ahead there carries its commands out early.)
    EXPECT_EQ(Lay("z\rabc" + Cmd("LL20") + kLongWord).lines.value(1), "abc" + QString(17, 'x'));
}

TEST(Commands, LineStartCommandsAfterTextEndTheLine) {
    // TI5 met after "one" ends that line, and its indentation applies to "two" on the next line.
    // The trailing empty entry is the line after the final CR.
    EXPECT_EQ(Lay("one" + Cmd("TI5") + "two\r").lines, QStringList({"one", "     two", ""}));
    EXPECT_EQ(Lay("one" + Cmd("SP0") + "two\r").lines, QStringList({"one", "two", ""}))
        << "read again at the next line's start, where SP0 does nothing";
}

TEST(Commands, DisplayTimeCommandsActAfterTheirCharacter) {
    struct Case { const char* what; QByteArray doc; QString marked; };
    // The "both" case shows that every change of style closes the open marks and reopens them. So
    // b, which is underlined and bold, becomes <[b]> between <a> and [c].
    const Case cases[] = {
        {"only b underlined", "a" + Cmd("US") + "b" + Cmd("UE") + "c", "a<b>c"},
        {"before the first word, from that word on", Cmd("US") + "word" + Cmd("UE") + " rest",
         "<word> rest"},
        {"after a word, from the next character on", "word" + Cmd("US") + " rest", "word< rest>"},
        {"bold", "a" + Cmd("DS") + "bc" + Cmd("DE") + "d", "a[bc]d"},
        {"both", Cmd("US") + "a" + Cmd("DS") + "b" + Cmd("UE") + "c" + Cmd("DE") + "d",
         "<a><[b]>[c]d"},
        {"lower case names", Cmd("us") + "a" + Cmd("ue") + "b", "<a>b"},
        {"GF, OC and ES change nothing",
         "a" + Cmd("GF\"x,y\"") + "b" + Cmd("OC1,2,3") + "c" + Cmd("ES") + "d", "abcd"},
        {"style carries over to the next line", "a" + Cmd("US") + "b\rc" + Cmd("UE") + "d",
         "a<b\rc>d"},
    };
    // Only the marked form is compared, so line breaks and spacing matter only as far as they
    // appear in it.
    for (const Case& c : cases) EXPECT_EQ(Lay(c.doc).marked, c.marked) << c.what;
}

TEST(Commands, NumberParameters) {
    struct Case { const char* what; QByteArray prefix; int length; };
    // Up to three digits are read. A refused length falls back to 70, and with indent 5 the
    // boundary lies between 15, which is refused, and 16, which is taken. With indent 80 both 50
    // and 70 are refused, so the earlier 100 stays.
    const Case cases[] = {
        {"default", "", 70},
        {"LL40", Cmd("LL40"), 40},
        {"lower case", Cmd("ll40"), 40},
        {"a space before the digits: no number", Cmd("LL 40"), 70},
        {"a fourth digit is not read", Cmd("LL1234"), 123},
        {"LL10 is too short", Cmd("LL10"), 70},
        {"LL11", Cmd("LL11"), 11},
        {"LL0", Cmd("LL0"), 70},
        {"LL15 with indent 5 is too short", Cmd("IN5") + Cmd("LL15"), 70},
        {"LL16 with indent 5", Cmd("IN5") + Cmd("LL16"), 16},
        {"too short for indent 65: 70", Cmd("LL100") + Cmd("IN65") + Cmd("LL50"), 70},
        {"too short for indent 80, where 70 is too: kept", Cmd("LL100") + Cmd("IN80") + Cmd("LL50"), 100},
        {"no number with indent 80: kept", Cmd("LL100") + Cmd("IN80") + Cmd("LL"), 100},
        {"long enough for indent 80", Cmd("LL100") + Cmd("IN80") + Cmd("LL91"), 91},
        {"a command ended by CR", Cmd("LL40", '\r'), 40},
        {"a command ended by the next one", "\x02LL40" + Cmd("IN2"), 40},
        {"the first field only", Cmd("LL40,50"), 40},
    };
    // Each prefix is laid out on its own, so every case starts from the default length of 70.
    for (const Case& c : cases) EXPECT_EQ(FirstLineLength(c.prefix), c.length) << c.what;
}

// Here the earlier LL100 stays, so an 80-column indent still leaves 20 columns. The second entry
// is only the indentation written for the empty line after the final CR.
TEST(Commands, AnIndentPastTheDefaultLineLengthStillShowsTheText) {
    // Falling back to 70 here would leave the text no column on any line.
    EXPECT_EQ(Lay(Cmd("LL100") + Cmd("IN80") + Cmd("LL50") + "abc def\r").lines,
              QStringList({Spaces(80) + "abc def", Spaces(80)}));
}

TEST(Commands, ACommandEndedByCrJoinsTheParagraph) {
    // The CR that closes the command belongs to the command, so ab and cd stay on one line.
    EXPECT_EQ(Lay("ab" + Cmd("LL40", '\r') + "cd\r").lines, QStringList({"abcd", ""}));
}

TEST(Commands, CommentsAndCommandsThatAreNone) {
    struct Case { const char* what; QByteArray doc; QString text; };
    // In the second case, LL11 acts at once after the comment. "a" plus 10 x fill 11 columns, and
    // the last 2 of the 12 x wrap.
    const Case cases[] = {
        {"a comment with a comma runs to its end byte", "a" + Cmd("* one, two") + "b", "ab"},
        {"a start byte ends a comment and opens the next command",
         "a\x02* note" + Cmd("LL11") + kLongWord.left(12), "a" + QString(10, 'x') + "\rxx"},
        {"a control byte after the start byte: passed over", "a\x02\x07" "b", "ab"},
        {"a start byte as the last byte", "ab\x02", "ab"},
        {"a start byte as the second last byte", "ab\x02L", "ab"},
        {"a command cut by the document's end", "ab\x02LL", "ab"},
    };
    for (const Case& c : cases) {
        const auto r = Lay(c.doc);
        EXPECT_EQ(r.text, c.text) << c.what;
        // None of these byte runs counts as an unrecognised command.
        EXPECT_TRUE(r.unrecognised.isEmpty()) << c.what;
    }
}

TEST(Commands, UnrecognisedNamesAreReportedOncePerNameAfterTheLayout) {
    // "xy" is not listed again, which shows that a name in lower case matches the same name in
    // upper case. Names are listed in the order they first appear.
    const auto r = Lay("a" + Cmd("XY1,2") + "b" + Cmd("xy") + "c" + Cmd("Q!") + "d\r");
    EXPECT_EQ(r.text, "abcd\r") << "nothing of an unknown command is shown";
    EXPECT_EQ(r.unrecognised, QStringList({"XY", "Q!"}));

    // In a footer the command is parsed on every page, and twice on a first
    // line; it is still reported once.
    QByteArray doc = Cmd("PL12") + Cmd("BS2") + Cmd("FP0") + Cmd("DF") + "f" + Cmd("ZZ") + "\r";
    // With PL12 and BS2, 30 body lines span several pages, so the footer's ZZ is met many times.
    for (int i = 0; i < 30; ++i) doc += "line\r";
    EXPECT_EQ(Lay(doc).unrecognised, QStringList({"ZZ"}));

    EXPECT_EQ(WordWise::UnrecognisedCommandMessage("XY"), "Unrecognised Command XY");
}

TEST(Commands, PadCharacter) {
    struct Case { QByteArray doc; QString text; };
    // PC with no character makes the bar the pad and shows it as a space; the tab byte then fills
    // from column 4 so that x lands on column 10. PC* makes the bar ordinary text. A command cut
    // off at the end shows nothing.
    const Case cases[] = {
        {Cmd("PC") + "a|b\xDDx", "a b      x"},
        {Cmd("PC*") + "a|b\xDDx", "a|b      x"},
        {Cmd("PC\x7F") + "a|b", "a b"},
        {"\x02PC", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Lay(c.doc).text, c.text);
}

TEST(Commands, BlankLinesAndPageBreaks) {
    struct Case { const char* what; QByteArray doc; QStringList lines; };
    // In the SP2 case, "a" ends its line first, and then the two empty lines come before "b".
    const Case cases[] = {
        {"SP3 gives three empty lines", "a\r" + Cmd("SP3") + "b\r", {"a", "", "", "", "b", ""}},
        {"SP after text ends the line first", "a" + Cmd("SP2") + "b\r", {"a", "", "", "b", ""}},
        {"SP without a number does nothing", Cmd("SP") + "b\r", {"b", ""}},
        {"SP right after a display-time command at the line's start still gives its lines",
         "a\r" + Cmd("US") + Cmd("SP3") + "b\r", {"a", "", "", "", "b", ""}},
        {"BP with paging off does nothing", "a\r" + Cmd("BP") + "b\r", {"a", "b", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lay(c.doc).lines, c.lines) << c.what;
}

TEST(Commands, RecognisesAWordWiseDocumentByItsAddresses) {
    // Both addresses FFFFFF are accepted; in each rejected case exactly one of the two addresses
    // differs.
    EXPECT_TRUE(WordWise::IsWordWiseDocument("FFFFFF", "FFFFFF"));
    EXPECT_FALSE(WordWise::IsWordWiseDocument("FFFFFF", "FF8023"));
    EXPECT_FALSE(WordWise::IsWordWiseDocument("001900", "FFFFFF"));
    EXPECT_EQ(WordWise::kNotWordWise, "This does not appear to be a WordWise Document");
}
