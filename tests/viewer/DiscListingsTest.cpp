// The *CAT, *EX and free-space map listings of a side.
#include <gtest/gtest.h>

#include <QStringList>

#include <string>

#include "disc/Module1.h"
#include "support/DiscFixture.h"
#include "viewer/DiscListings.h"

using Fixture::Entry;

namespace {

// The header expected for side 0 with its title left blank: title line, drive and option,
// directory and library, then an empty line.
const QString kHeader0 = QStringLiteral(
    " (0) FM\r"
    "Drive 0             Option 0 (Off )\r"
    "Dir. :0.$           Lib. :0.$\r\r");

// Every file shares load &1900, exec &8023 and length &100, so rows differ only in name,
// directory, sector and lock; sector 10 shows as 00A in the *EX column.
Entry File(const char* name, char dir, int sector, bool locked = false) {
    return Entry{name, dir, locked, 0x1900, 0x8023, 0x100, sector};
}

class DiscListingsTest : public ::testing::Test {
protected:
    // Each test starts from a reset image, so sides made in one test do not reach the next.
    void SetUp() override { Fixture::ResetImage(); }
};

// Names sort by directory and then by name ignoring case. The $ names come first without a prefix
// and the rest as "D.NAME", two cells to a line, with L marking a locked file. An empty line
// separates the $ group from the rest when both exist.
TEST_F(DiscListingsTest, CatListsNamesTwoToALineWithTheRootDirectoryFirst) {
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        QString body;
    };
    const Case cases[] = {
        {"three $ files, then the others on a fresh line after an empty one",
         {File("ZED", '$', 10), File("BETA", 'B', 11), File("!BOOT", '$', 12, true), File("GAMMA", 'A', 13),
          File("ALPHA", '$', 14)},
         "    !BOOT    L          ALPHA           \r"
         "    ZED             \r"
         "\r"
         "  A.GAMMA             B.BETA            \r"
         "\r"},
        {"only $ files, an odd number", {File("B", '$', 10), File("A", '$', 11), File("C", '$', 12)},
         "    A                   B               \r"
         "    C               \r"
         "\r"},
        {"no $ files: no break", {File("X", 'W', 10), File("Y", 'A', 11), File("Z", 'W', 12)},
         "  A.Y                 W.X               \r"
         "  W.Z               \r"
         "\r"},
        {"names equal but for case keep the exchange order",
         {File("ab", '$', 10), File("AB", '$', 11), File("Aa", '$', 12)},
         "    Aa                  AB              \r"
         "    ab              \r"
         "\r"},
        {"an empty catalogue", {}, "\r\r"},
    };
    for (const Case& c : cases) {
        Fixture::MakeSide(0, 80, false, c.entries);
        EXPECT_EQ(Viewer::CatListing(0), kHeader0 + c.body) << c.what;
    }
}

// A name beginning with NUL or CR (bit 7 cleared) ends the reading; the
// entries from there on still count, as empty places that sort first.
TEST_F(DiscListingsTest, ANameBeginningWithNulOrCrEndsTheReading) {
    for (const char first : {'\x80', '\x00', '\x0D', '\x8D'}) {
        Fixture::MakeSide(0, 80, false, {File("B", '$', 10), File("A", '$', 11), File("GONE", '$', 12),
                                         File("HIDDEN", '$', 13)});
        // The test writes the third place's first name byte at offset 8 + 2 * 8 on side 0. With
        // two names read before it, the other two places list as blank cells and empty *EX lines
        // ahead of A and B.
        Fixture::Poke(0, 8 + 2 * 8, QByteArray(1, first));
        const QString empty(19, QLatin1Char(' '));
        const std::string what = "first name byte " + std::to_string(int(uchar(first)));
        EXPECT_EQ(Viewer::CatListing(0), kHeader0 + empty + empty + "\r"
                                             "    A                   B               \r"
                                             "\r")
            << what;
        EXPECT_EQ(Viewer::ExListing(0), "\r\r"
                                        "$.A           001900  008023  000100  00B\r"
                                        "$.B           001900  008023  000100  00A\r")
            << what;
    }
}

// The unread places sort together with the read rows, so rows of equal keys
// end in the order the exchange over all of them leaves: "$.A" before "$.a".
TEST_F(DiscListingsTest, UnreadPlacesTakePartInTheSort) {
    // Only one place goes unread here. "a" and "A" compare equal, and the exchange over all three
    // places leaves "A" first even though "a" was given first.
    Fixture::MakeSide(0, 80, false, {File("a", '$', 10), File("A", '$', 10), File("GONE", '$', 12)});
    Fixture::Poke(0, 8 + 2 * 8, QByteArray(1, '\0'));
    EXPECT_EQ(Viewer::ExListing(0), "\r"
                                    "$.A           001900  008023  000100  00A\r"
                                    "$.a           001900  008023  000100  00A\r");
    EXPECT_EQ(Viewer::CatListing(0), kHeader0 + QString(19, QLatin1Char(' ')) + "    A               \r"
                                         "    a               \r"
                                         "\r");
}

TEST_F(DiscListingsTest, ListingsReadTheSideAskedFor) {
    Fixture::MakeSide(0, 80, false, {File("ZERO", '$', 10)});
    Fixture::MakeSide(1, 40, false, {File("ONE", 'T', 10, true)});
    Fixture::Poke(1, 0, "SIDE 1");
    const QString cat = Viewer::CatListing(1);
    EXPECT_TRUE(cat.startsWith("SIDE 1 (0) FM\rDrive 1             Option 0 (Off )\rDir. :1.$           Lib. :1.$\r\r"))
        << cat.toStdString();
    EXPECT_TRUE(cat.endsWith("  T.ONE      L      \r\r")) << cat.toStdString();
    EXPECT_EQ(Viewer::ExListing(1), "T.ONE      L  001900  008023  000100  00A\r");
    // The map gives start sector and length in hex: sectors 2 to 9 before the file at 10, then
    // &185 (389) sectors from &0B, and 11 + 389 = 400.
    EXPECT_EQ(Viewer::FreeSpaceMap(1), "Address : Length\r000002  : 000008\r00000B  : 000185\r");
}

TEST_F(DiscListingsTest, EveryEntryOfAWatfordSideIsListed) {
    std::vector<Entry> entries;
    // The 62 files are made in reverse, F61 down to F00, and must list back in name order as 31
    // lines of two cells.
    for (int i = 61; i >= 0; --i) entries.push_back(File(qPrintable(QString("F%1").arg(i, 2, 10, QChar('0'))), '$', 700 - i));
    Fixture::MakeSide(0, 80, true, entries);
    const QStringList lines = Viewer::CatListing(0).split('\r');
    // Header (3 lines and an empty one), 31 lines of two cells, the empty last line.
    ASSERT_EQ(lines.size(), 4 + 31 + 2);
    EXPECT_EQ(lines[4], "    F00                 F01             ");
    EXPECT_EQ(lines[34], "    F60                 F61             ");
    EXPECT_EQ(Viewer::ExListing(0).count('\r'), 62);
}

TEST_F(DiscListingsTest, FreeSpaceMapListsTheGapsInSectors) {
    // The reset side 0 holds one gap of &31E (798) sectors from sector 2, which makes 800 sectors
    // in all.
    EXPECT_EQ(Viewer::FreeSpaceMap(0), "Address : Length\r000002  : 00031E\r");
    // With FreeSpaceNum[0] at 0 the map prints only its heading. Side 0 has no files, so *EX gives
    // nothing.
    Module1::FreeSpaceNum[0] = 0;
    EXPECT_EQ(Viewer::FreeSpaceMap(0), "Address : Length\r");
    EXPECT_EQ(Viewer::ExListing(0), "");
}

}  // namespace
