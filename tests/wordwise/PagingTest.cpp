/*
 * Tests how lines are spread over pages: body lines per page, header and footer blocks and the
 * line where their text sits, page numbers, where a header definition takes effect, blank lines
 * and page breaks near the page end, line spacing, and a Formatter run twice. Paragraphs builds
 * one-line paragraphs, and Names and Empty build the lines expected for them, with a trailing
 * empty entry for the line after the final CR. kSmallPage shrinks the page so that a few
 * paragraphs cross page boundaries.
 */
#include <gtest/gtest.h>

#include "WordWiseDoc.h"
#include "wordwise/Formatter.h"

using Doc::Cmd;
using Doc::Lay;
using Doc::Spaces;

namespace {

// Paragraphs named prefix1, prefix2, ... one line each.
QByteArray Paragraphs(const char* prefix, int from, int to) {
    QByteArray doc;
    for (int i = from; i <= to; ++i) doc += prefix + QByteArray::number(i) + "\r";
    return doc;
}

QStringList Names(const char* prefix, int from, int to) {
    QStringList names;
    for (int i = from; i <= to; ++i) names << prefix + QString::number(i);
    return names;
}

QStringList Empty(int n) { return QStringList(n, QString()); }

// Small pages keep the fixtures short: 12 lines, 2 of them the footer block,
// so the body ends at line 10.
const QByteArray kSmallPage = Cmd("PL12") + Cmd("BS2");

}  // namespace

TEST(Paging, DefaultPagesWithoutPaging) {
    // 60 body lines, then the 6 lines of the footer block; no header lines.
    const auto r = Lay(Paragraphs("L", 1, 130));
    // Every 60 body lines the 6-line footer block follows: L61 starts after index 65, and L121
    // after the second block.
    EXPECT_EQ(r.lines, Names("L", 1, 60) + Empty(6) + Names("L", 61, 120) + Empty(6) +
                           Names("L", 121, 130) + Empty(1));
}

TEST(Paging, DefaultPagesWithHeadersAndFooters) {
    // EP on the first line: page 1 already starts with its header block; the
    // third line of each block carries its text, and 54 body lines fit.
    const auto r = Lay(Cmd("EP") + Cmd("DH") + "Head\r" + Cmd("DF") + "Foot\r" + Paragraphs("L", 1, 130));
    const QStringList header{"", "", "Head", "", "", ""};
    const QStringList footer{"", "", "Foot", "", "", ""};
    // With EP the default page gives 6 header lines, 54 body lines and 6 footer lines, 66 in all.
    // The last page ends with the paragraphs and no footer.
    EXPECT_EQ(r.lines, header + Names("L", 1, 54) + footer + header + Names("L", 55, 108) + footer +
                           header + Names("L", 109, 130) + Empty(1));
}

TEST(Paging, ThreePagesWithPageNumbersInHeaderAndFooter) {
    // TS2 and BS2 leave 8 body lines of the 12. HP0 puts the header text on the block's first line
    // and FP1 puts the footer text on its second.
    const QByteArray setup = kSmallPage + Cmd("TS2") + Cmd("HP0") + Cmd("FP1") + Cmd("EP") +
                             Cmd("DH") + "Page " + Cmd("PP") + "\r" +
                             Cmd("DF") + Cmd("CE") + "- " + Cmd("PP") + " -\r";
    const auto r = Lay(setup + Paragraphs("L", 1, 17));
    // The footer "- 1 -" has 5 characters, so it gets (70 - 5) / 2 = 32 spaces.
    const QString centred = Spaces(32);
    EXPECT_EQ(r.lines, QStringList({"Page 1", ""}) + Names("L", 1, 8) + QStringList({"", centred + "- 1 -"}) +
                           QStringList({"Page 2", ""}) + Names("L", 9, 16) + QStringList({"", centred + "- 2 -"}) +
                           QStringList({"Page 3", "", "L17", ""}));
}

TEST(Paging, HeaderDefinedOnAPageFirstLineAppliesToThatPage) {
    const QByteArray setup = kSmallPage + Cmd("TS2") + Cmd("HP0") + Cmd("EP");
    // H2 is defined on the first line of page 2 and shows there. H3 comes in the middle of page 2
    // and first shows on page 3. The DH lines themselves take no body line.
    const auto r = Lay(setup + Cmd("DH") + "H1\r" + Paragraphs("a", 1, 8) +
                       Cmd("DH") + "H2\r" + "b1\r" + Cmd("DH") + "H3\r" + Paragraphs("b", 2, 8) + "c1\r");
    EXPECT_EQ(r.lines, QStringList({"H1", ""}) + Names("a", 1, 8) + Empty(2) +
                           QStringList({"H2", ""}) + Names("b", 1, 8) + Empty(2) +
                           QStringList({"H3", "", "c1", ""}));
}

TEST(Paging, CommandsOnAPageFirstLineKeepItsText) {
    // The page's first line is read twice, its commands acting both times;
    // its text is shown once.
    struct Case { const char* what; QByteArray commands; };
    const Case cases[] = {
        {"a known command", Cmd("LL40")},
        {"an unknown one", Cmd("XX")},
        {"both", Cmd("LL40") + Cmd("XX")},
    };
    const QByteArray text = "A short document.\r\rIt has two paragraphs.\r";
    for (const Case& c : cases) {
        EXPECT_EQ(Lay(c.commands + text).lines,
                  QStringList({"A short document.", "", "It has two paragraphs.", ""})) << c.what;
        // After 10 body lines and 2 footer lines, the commands sit on the first line of page 2.
        EXPECT_EQ(Lay(kSmallPage + Paragraphs("L", 1, 10) + c.commands + "next\r").lines,
                  Names("L", 1, 10) + Empty(2) + QStringList({"next", ""})) << c.what << " on page 2";
    }
}

TEST(Paging, HeaderLines) {
    struct Case { const char* what; QByteArray doc; QStringList lines; };
    // TS4 gives a 4-line header block. The default HP puts its text on the third of those lines.
    const QByteArray page = kSmallPage + Cmd("TS4") + Cmd("EP");
    const Case cases[] = {
        {"HP without a number is 2", page + Cmd("HP") + Cmd("DH") + "H\ra\r",
         {"", "", "H", "", "a", ""}},
        {"a position past the block shows no header", page + Cmd("HP5") + Cmd("DH") + "H\ra\r",
         {"", "", "", "", "a", ""}},
        {"the left margin reaches header lines", page + Cmd("FL2") + Cmd("HP0") + Cmd("DH") + "H\ra\r",
         {"  H", "", "", "", "  a", "  "}},
        {"only the header's first line is shown",
         page + Cmd("HP0") + Cmd("DH") + Cmd("LL11") + "aaaa bbbb cccc\rx\r",
         {"aaaa bbbb", "", "", "", "x", ""}},
        {"PN sets the page number", page + Cmd("HP0") + Cmd("PN7") + Cmd("DH") + "Page " + Cmd("PP") + "\ra\r",
         {"Page 7", "", "", "", "a", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lay(c.doc).lines, c.lines) << c.what;
}

TEST(Paging, BlankLinesAtThePageEnd) {
    struct Case { const char* what; QByteArray doc; QStringList lines; };
    // With 8 lines used, SP3 finds only 2 body lines left, and Empty(4) is those 2 plus the 2-line
    // footer. CP2 needs 2 lines but only the 10th is free, so that line stays empty and x moves to
    // page 2.
    const Case cases[] = {
        {"SP3 with two body lines left: two, then the footer",
         kSmallPage + Paragraphs("L", 1, 8) + Cmd("SP3") + "next\r",
         Names("L", 1, 8) + Empty(4) + QStringList({"next", ""})},
        {"BP with paging on: the rest of the page stays empty",
         kSmallPage + Cmd("TS2") + Cmd("EP") + "a\r" + Cmd("BP") + "b\r",
         Empty(2) + QStringList({"a"}) + Empty(7 + 2 + 2) + QStringList({"b", ""})},
        {"CP1 on the last body line fits", kSmallPage + Paragraphs("L", 1, 9) + Cmd("CP1") + "x\r",
         Names("L", 1, 9) + QStringList({"x"}) + Empty(3)},
        {"CP2 there breaks the page", kSmallPage + Paragraphs("L", 1, 9) + Cmd("CP2") + "x\r",
         Names("L", 1, 9) + Empty(3) + QStringList({"x", ""})},
    };
    for (const Case& c : cases) EXPECT_EQ(Lay(c.doc).lines, c.lines) << c.what;
}

TEST(Paging, LineSpacing) {
    struct Case { const char* what; QByteArray doc; QStringList lines; };
    // In the first case PL11 and BS2 leave 9 body lines. e fills the 9th, so its spacing line is
    // dropped and the two footer lines follow.
    const Case cases[] = {
        {"LS2: an empty line after each; the second CR is dropped at the body limit",
         Cmd("PL11") + Cmd("BS2") + Cmd("LS2") + "a\rb\rc\rd\re\rf\r",
         {"a", "", "b", "", "c", "", "d", "", "e", "", "", "f", "", ""}},
        {"SS goes back to single lines", Cmd("LS2") + "a\r" + Cmd("SS") + "b\rc\r",
         {"a", "", "b", "c", ""}},
        {"LS0: one text line a page", kSmallPage + Cmd("LS0") + "a\rb\r",
         QStringList({"a"}) + Empty(11) + QStringList({"b"}) + Empty(12)},
        // The text ends on a new page, which still begins with its header block.
        {"TS60: one text line a page with paging on", Cmd("TS60") + Cmd("EP") + "a\rb\r",
         Empty(60) + QStringList({"a"}) + Empty(66) + QStringList({"b"}) + Empty(6 + 60 + 1)},
    };
    // In the TS60 case, Empty(66) after "a" is the 6-line footer followed by the next page's
    // 60-line header.
    for (const Case& c : cases) EXPECT_EQ(Lay(c.doc).lines, c.lines) << c.what;
}

TEST(Paging, CentringEndsAtTheFooter) {
    // CE0 never counts down to 0: it centres until a header or footer ends it.
    const auto r = Lay(kSmallPage + Cmd("FP0") + Cmd("CE0") + Paragraphs("c", 1, 11));
    QStringList expected;
    // c1 to c9 have 2 characters each, so (70 - 2) / 2 = 34 spaces; c10 has 3, so 33.
    for (int i = 1; i <= 9; ++i) expected << Spaces(34) + "c" + QString::number(i);
    expected << Spaces(33) + "c10";
    // The empty footer ends the centring, so c11 on page 2 is plain.
    EXPECT_EQ(r.lines, expected + Empty(2) + QStringList({"c11", ""}));
}

TEST(Paging, EveryLayoutStartsFromTheDefaults) {
    // The first page shows the defaults (tab stops, pad character, pound sign,
    // line length, page length, page number, plain text); the end changes them all.
    const QByteArray doc = "`a\xDD" "b|c\r" + QByteArray("word ").repeated(16) + "\r" + Cmd("DF") + Cmd("PP") +
                           "\r" + Paragraphs("L", 1, 58) + Cmd("LL50") + Cmd("DT5") + Cmd("EP") + Cmd("PN7") +
                           Cmd("IN3") + Cmd("FL2") + Cmd("PC*") + Cmd("DP35") + Cmd("JO") + Cmd("LS2") +
                           Cmd("PL20") + Cmd("TS1") + Cmd("BS1") + Cmd("HP0") + Cmd("FP0") + Cmd("DH") + "head\r" +
                           Cmd("CE9") + "end" + Cmd("US") + Cmd("DS") + "x";
    // The same Formatter runs twice over one document. Equal pieces show that nothing set near the
    // document's end reaches the second run's first page.
    Doc::Recorder recorder;
    WordWise::Formatter formatter(doc, recorder);
    formatter.Run();
    const auto first = recorder.pieces;
    // Entries 60 to 62 are the first footer block, whose third line shows page number 1 from DF
    // and PP.
    ASSERT_EQ(recorder.Text().split('\r').mid(60, 3), QStringList({"", "", "1"})) << "the first footer";
    recorder.pieces.clear();
    formatter.Run();
    EXPECT_EQ(recorder.pieces, first);
}
