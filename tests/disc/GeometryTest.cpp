/*
 * Checks how raw catalogue bytes become side geometry: the Watford marker, entry offsets across
 * two catalogues, entry counts from damaged count bytes, the capped sector count and the
 * sequence-number update. Each test pokes bytes into a freshly reset image.
 */
#include <gtest/gtest.h>

#include "disc/Geometry.h"
#include "disc/ImageFiles.h"
#include "disc/Module1.h"
#include "support/DiscFixture.h"

using Fixture::Poke;

class Geometry : public ::testing::Test {
protected:
    void SetUp() override { Fixture::ResetImage(); }
};

TEST_F(Geometry, WatfordNeedsAllEightMarkerBytes) {
    // Seven marker bytes at 512-518 are not enough. The eighth, at 519, makes the side Watford and
    // moves its root from sector 2 to 4.
    Poke(0, 512, QByteArray(7, char(0xAA)));
    EXPECT_FALSE(Module7::IsWatfordDFS(0));
    EXPECT_EQ(Module7::GetRootSector(0), 2);
    Poke(0, 519, QByteArray(1, char(0xAA)));
    EXPECT_TRUE(Module7::IsWatfordDFS(0));
    EXPECT_EQ(Module7::GetRootSector(0), 4);
    EXPECT_FALSE(Module7::IsWatfordDFS(1));
}

TEST_F(Geometry, EntryOffsetsRunAcrossBothWatfordCatalogues) {
    Module3::NewDisc(1, 80, true);
    Fixture::SetCount(1, 0, 31);
    Fixture::SetCount(1, 1, 3);
    // Side 1 begins 800 * 256 = 204800 bytes in. Entry 30 sits at 8 + 8 * 30 = 248, and entry 31
    // jumps to the second catalogue at 512 + 8 = 520.
    const int base = 204800;
    EXPECT_EQ(Module7::GetStartSectorOfDrive(1), base);
    EXPECT_EQ(Module7::GetNumberOfDirEntries(1), 34);
    EXPECT_EQ(Module7::GetDirOffset(1, 0), base + 8);
    EXPECT_EQ(Module7::GetDirOffset(1, 30), base + 248);
    EXPECT_EQ(Module7::GetDirOffset(1, 31), base + 520);
    EXPECT_EQ(Module7::GetDirOffset(1, 33), base + 536);
}

TEST_F(Geometry, DamagedCountBytesFollowTheFractionRule) {
    // A count byte of 12 is one and a half 8-byte entries, and only one entry is read.
    Poke(0, 261, QByteArray(1, char(12)));
    EXPECT_EQ(Module7::GetNumberOfDirEntries(0), 1);

    Module3::NewDisc(1, 80, true);
    Poke(1, 261, QByteArray(1, char(12)));
    Poke(1, 773, QByteArray(1, char(12)));
    EXPECT_EQ(Module7::GetNumberOfDirEntries(1), 3);
    // Entry 1 already lies in the second catalogue, so only one entry is read from the first.
    EXPECT_EQ(Module7::GetDirOffset(1, 1), 204800 + 520);
}

TEST_F(Geometry, SectorCountIsCappedAt800) {
    struct Case { int b262, b263, expected; };
    // Bytes 262-263 give high * 256 + low. For example 1, 0x90 gives 400, while 3, 0xFF (1023) is
    // held at 800.
    for (const Case c : {Case{3, 0xFF, 800}, Case{1, 0x90, 400}, Case{3, 0x20, 800}, Case{0, 0, 0},
                         Case{0x33, 0x20, 800}}) {
        Poke(0, 262, QByteArray(1, char(c.b262)));
        Poke(0, 263, QByteArray(1, char(c.b263)));
        EXPECT_EQ(Module7::GetNumberOfSectors(0), c.expected) << c.b262 << " " << c.b263;
    }
}

TEST_F(Geometry, SequenceNumberCountsInBcdAndMarksModified) {
    struct Case { int before, after; };
    // The cases fit reading each nibble as a decimal digit. 0x0F reads as 15 and becomes 16. 0xFF
    // reads as 165, becomes 166 and keeps two digits, 0x66. 0x99 wraps to 0x00.
    for (const Case c : {Case{0x00, 0x01}, Case{0x09, 0x10}, Case{0x42, 0x43}, Case{0x99, 0x00},
                         Case{0x0F, 0x16}, Case{0xFF, 0x66}}) {
        Module1::gDirty = false;
        Poke(1, 260, QByteArray(1, char(c.before)));
        Module7::UpdateSequenceNumber(1);
        EXPECT_EQ(std::uint8_t(Fixture::Peek(1, 260, 1)[0]), c.after) << std::hex << c.before;
        EXPECT_TRUE(Module1::gDirty);
    }
    EXPECT_EQ(Fixture::Peek(0, 260, 1)[0], 0) << "the other side's number stays";
}
