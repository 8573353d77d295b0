// The *EX block of a side: header lines and sorted file lines.
#include <gtest/gtest.h>

#include "disc/ExListing.h"
#include "disc/Module1.h"
#include "support/DiscFixture.h"

using Fixture::Entry;

namespace {

class ExListingTest : public ::testing::Test {
protected:
    void SetUp() override { Fixture::ResetImage(); }
};

TEST_F(ExListingTest, HeaderNamesTitleCycleDriveAndBootOption) {
    struct Case {
        int drive;
        QByteArray title0to7, title8to11;
        char sequence;  // BCD
        int option;
        QStringList expected;
    };
    const Case cases[] = {
        {0, "MY DISC", "", '\x42', 3,
         {"MY DISC (42) FM", "Drive 0             Option 3 (Exec)", "Dir. :0.$           Lib. :0.$"}},
        {1, "", "", '\x05', 0, {" (5) FM", "Drive 1             Option 0 (Off )", "Dir. :1.$           Lib. :1.$"}},
        {0, " LONG\xD4IT", "LE12", '\xFF', 2,  // bit 7 cleared; not BCD: 15 * 10 + 15 wraps to 65
         {"LONGTITLE12 (65) FM", "Drive 0             Option 2 (Run )", "Dir. :0.$           Lib. :0.$"}},
        {1, "DATA", "", '\x99', 1,
         {"DATA (99) FM", "Drive 1             Option 1 (Load)", "Dir. :1.$           Lib. :1.$"}},
    };
    for (const Case& c : cases) {
        Fixture::ResetImage();
        Fixture::Poke(c.drive, 0, c.title0to7);
        Fixture::Poke(c.drive, 256, c.title8to11);
        Fixture::Poke(c.drive, 260, QByteArray(1, c.sequence));
        const QByteArray count = Fixture::Peek(c.drive, 262, 1);  // the option shares its byte with the sector count
        Fixture::Poke(c.drive, 262, QByteArray(1, char(count[0] | c.option << 4)));
        EXPECT_EQ(ExListing::HeaderLines(c.drive), c.expected)
            << c.expected[0].toStdString();
    }
}

TEST_F(ExListingTest, FileLinesAreSortedIgnoringCaseInTheExchangeOrder) {
    const Entry same{"ab", '$', false, 0x1900, 0x8023, 0x300, 0x20};
    Entry AB = same, Aa = same;
    AB.name = "AB";
    Aa.name = "Aa";
    Fixture::MakeSide(0, 80, false,
                      {Entry{"!BOOT", '$', false, 0, 0, 0x22, 2}, same, AB, Aa,
                       Entry{"ELITE", '$', true, 0x31900, 0x3801F, 0x1234, 0x10},
                       Entry{" PAD", 'W', false, 0, 0, 5, 0x31F}, Entry{"CR", '$', false, 0, 0, 1, 0x30},
                       Entry{"STOP", '$', false, 0, 0, 1, 0x40}, Entry{"HIDDEN", '$', false, 0, 0, 1, 0x50}});
    Fixture::Poke(0, 8 + 6 * 8, QByteArray("CR\rXY  ", 7));  // cut at the CR
    Fixture::Poke(0, 8 + 7 * 8, QByteArray(1, '\x80'));      // a NUL name ends the catalogue
    Fixture::Poke(0, 8 + 4 * 8, QByteArray("\xC5LITE", 5));  // bit 7 cleared in the name

    // "ab" comes before "AB" in the catalogue but after it here: equal lines are
    // never exchanged with each other, yet "Aa" moving up carries "ab" past "AB".
    EXPECT_EQ(ExListing::FileLines(0), (QStringList{
                                           "$.!BOOT       000000  000000  000022  002",
                                           "$.Aa          001900  008023  000300  020",
                                           "$.AB          001900  008023  000300  020",
                                           "$.ab          001900  008023  000300  020",
                                           "$.CR          000000  000000  000001  030",
                                           "$.ELITE    L  FF1900  FF801F  001234  010",
                                           "W.PAD         000000  000000  000005  31F",
                                       }));
}

// Upper-cased, "a" is "A", which comes before "_"; folded to lower case it would come after.
TEST_F(ExListingTest, LettersSortAsCapitals) {
    Fixture::MakeSide(0, 80, false, {Entry{"_X", '$', false, 0, 0, 1, 3}, Entry{"a", '$', false, 0, 0, 1, 2},
                                     Entry{"[", '$', false, 0, 0, 1, 4}, Entry{"Z", '$', false, 0, 0, 1, 5}});
    QStringList names;
    for (const QString& line : ExListing::FileLines(0)) names << line.left(9).trimmed();
    EXPECT_EQ(names, (QStringList{"$.a", "$.Z", "$.[", "$._X"}));
}

// The audit leaves out the places of the entries after a name beginning with
// NUL or CR, but they take part in the sort: "$.A" ends before "$.a".
TEST_F(ExListingTest, UnreadEntriesAreLeftOutButSortWithTheRest) {
    const Entry a{"a", '$', false, 0x1900, 0x8023, 0x100, 10};
    Entry A = a, gone = a;
    A.name = "A";
    gone.name = "GONE";
    for (const char first : {'\0', '\r'}) {
        Fixture::MakeSide(0, 80, false, {a, A, gone});
        Fixture::Poke(0, 8 + 2 * 8, QByteArray(1, first));
        EXPECT_EQ(ExListing::FileLines(0), (QStringList{"$.A           001900  008023  000100  00A",
                                                        "$.a           001900  008023  000100  00A"}))
            << int(first);
    }
}

TEST_F(ExListingTest, EveryEntryOfBothWatfordCataloguesIsListed) {
    std::vector<Entry> entries;
    for (int i = 61; i >= 0; --i)
        entries.push_back(Entry{QString("F%1").arg(i, 2, 10, QChar('0')), '$', false, 0, 0, 1, 700 - i});
    Fixture::MakeSide(1, 80, true, entries);
    const QStringList lines = ExListing::FileLines(1);
    ASSERT_EQ(lines.size(), 62);
    EXPECT_EQ(lines.first(), "$.F00         000000  000000  000001  2BC");
    EXPECT_EQ(lines.last(), "$.F61         000000  000000  000001  27F");
}

TEST_F(ExListingTest, AnEmptyCatalogueHasNoFileLines) { EXPECT_TRUE(ExListing::FileLines(0).isEmpty()); }

TEST_F(ExListingTest, EveryCrGetsALineFeed) {
    const std::pair<QString, QString> cases[] = {
        {"", ""}, {"AB", "AB"}, {"AB\r", "AB\r\n"}, {"\r\rX\r", "\r\n\r\nX\r\n"}, {"A\r\nB", "A\r\n\nB"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(ExListing::CrToCrLf(in), out) << in.toStdString();
}

}  // namespace
