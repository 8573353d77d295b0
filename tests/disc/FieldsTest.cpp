/*
 * Checks how stored catalogue bytes read back as texts and numbers: addresses, length and sector,
 * names with the lock attribute, lookup by name, titles, and the repeat helper MyString.
 */
#include <gtest/gtest.h>

#include "disc/Fields.h"
#include "disc/Geometry.h"
#include "support/DiscFixture.h"

using Fixture::Entry;

class Fields : public ::testing::Test {
protected:
    void SetUp() override { Fixture::ResetImage(); }
    // An entry's information record lies 256 bytes after its name bytes.
    static int Info(int drive, int index) { return Module7::GetDirOffset(drive, index) + 256; }
};

TEST_F(Fields, AddressLengthAndSectorTexts) {
    struct Case { int load, exec, length, sector; const char *load_t, *exec_t, *size_t_, *sector_t; };
    // Load 0x31900 shows as FF1900 because both high bits are set, while 0x21900 shows plainly as
    // 021900. Length keeps its high part, as in 03FFFF, and the sector is three hex digits, so
    // 0x31F reads 31F.
    const Case cases[] = {
        {0x31900, 0x3801F, 0x3FFFF, 0x31F, "FF1900", "FF801F", "03FFFF", "31F"},
        {0x21900, 0x10000, 0x20000, 2, "021900", "010000", "020000", "002"},
        {0x00E00, 0x0801F, 0x000A0, 0x10A, "000E00", "00801F", "0000A0", "10A"},
        {0, 0, 0, 0, "000000", "000000", "000000", "000"},
    };
    Fixture::SetCount(0, 0, 1);
    for (const Case& c : cases) {
        Fixture::PutEntry(0, 0, 0, Entry{"X", '$', false, c.load, c.exec, c.length, c.sector});
        EXPECT_EQ(Module3::GetLoad(Info(0, 0)), c.load_t);
        EXPECT_EQ(Module3::GetExec(Info(0, 0)), c.exec_t);
        EXPECT_EQ(Module3::GetSize(Info(0, 0)), c.size_t_);
        EXPECT_EQ(Module3::GetSector(Info(0, 0)), c.sector_t);
        EXPECT_EQ(Module3::StartSectorOf(Info(0, 0)), c.sector);
        EXPECT_EQ(Module3::LengthOf(Info(0, 0)), c.length);
    }
}

TEST_F(Fields, NamesAndLockAttribute) {
    Fixture::SetCount(1, 0, 4);
    Fixture::PutEntry(1, 0, 0, Entry{"HELLO", '$', true});
    Fixture::PutEntry(1, 0, 1, Entry{"AB", 'W'});
    Fixture::PutEntry(1, 0, 2, Entry{"A B", '$'});
    // Offset 8+24 is slot 3's name bytes. \xC7 and \xC1 read as G and A once bit 7 is dropped,
    // giving $.GAME\rX with directory $.
    Fixture::Poke(1, 8 + 24, QByteArray("\xC7\xC1ME\rX $", 8));  // bit 7 set on two letters, a CR inside
    EXPECT_EQ(Module2::GetName(1, 0), "$.HELLO");
    EXPECT_EQ(Module3::GetFileAttr(Module7::GetDirOffset(1, 0)), "L");
    EXPECT_EQ(Module2::GetName(1, 1), "W.AB");
    EXPECT_EQ(Module3::GetFileAttr(Module7::GetDirOffset(1, 1)), " ");
    EXPECT_EQ(Module2::GetName(1, 2), "$.A B");
    EXPECT_EQ(Module2::GetName(1, 3), "$.GAME\rX") << "the model's own name is not cut at CR";
}

TEST_F(Fields, LookupIgnoresCaseTakesTheFirstAndStopsAtANulDirectory) {
    Fixture::SetCount(0, 0, 5);
    Fixture::PutEntry(0, 0, 0, Entry{"HELLO"});
    Fixture::PutEntry(0, 0, 1, Entry{"TWIN"});
    Fixture::PutEntry(0, 0, 2, Entry{"TWIN"});
    // GONE's directory byte 0x80 ends the search, so AFTER beyond it is never found.
    Fixture::PutEntry(0, 0, 3, Entry{"GONE", char(0x80)});
    Fixture::PutEntry(0, 0, 4, Entry{"AFTER"});
    EXPECT_EQ(Module2::GetPos(0, "$.hello"), 0);
    EXPECT_EQ(Module2::GetPos(0, "$.TWIN"), 1);
    EXPECT_EQ(Module2::GetPos(0, "$.AFTER"), -1);
    EXPECT_EQ(Module2::GetPos(0, "$.NONE"), -1);

    Fixture::PutEntry(0, 0, 1, Entry{"CR\rX"});
    EXPECT_EQ(Module2::GetPos(0, "$.CR"), -1) << "the cut text of the lists finds nothing";
}

TEST_F(Fields, Titles) {
    struct Case { QByteArray bytes; const char* expected; };
    // Title bytes are eight at offset 0 and four at 256. Spaces are trimmed at both ends, bit 7 is
    // dropped and a NUL ends the text, so "  MY DISC ABC" cut to twelve reads MY DISC AB.
    const Case cases[] = {
        {QByteArray(12, '\0'), ""},
        {QByteArray("GAMES") + QByteArray(7, '\0'), "GAMES"},
        {QByteArray("  MY DISC ABC"), "MY DISC AB"},
        {QByteArray("\xC1\xC2" "CDEFGHIJKL"), "ABCDEFGHIJKL"},
        {QByteArray("AB\0CDEFGHIJK", 12), "AB"},
    };
    for (const Case& c : cases) {
        Fixture::Poke(0, 0, c.bytes.left(8));
        Fixture::Poke(0, 256, c.bytes.mid(8, 4));
        EXPECT_EQ(Module2::GetTitle(0), c.expected);
    }
}

TEST_F(Fields, MyStringRepeats) {
    // A count of zero or less gives an empty string.
    EXPECT_EQ(Module2::MyString(0, "x"), "");
    EXPECT_EQ(Module2::MyString(-3, "x"), "");
    EXPECT_EQ(Module2::MyString(12, QString(QChar(0))), QString(12, QChar(0)));
}
