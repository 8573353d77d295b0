/*
 * Tests side compaction, which moves files down to the lowest free sectors while keeping each
 * file's bytes and catalogue texts. Files and Sectors capture a side before and after; Files
 * leaves out the start sector, the one field compaction changes. ExpectOneGapFrom checks that free
 * space ends as a single gap. Cases cover a fragmented single-catalogue side, two-catalogue sides
 * whose first catalogue fills from the second, damaged layouts with shared sectors, sides refused
 * unchanged because their files cannot fit, and a low file whose first bytes match the
 * two-catalogue mark.
 */
#include <gtest/gtest.h>

#include <QMap>

#include "disc/Compact.h"
#include "disc/FileBytes.h"
#include "disc/Fields.h"
#include "disc/Geometry.h"
#include "disc/Module1.h"
#include "support/DiscFixture.h"
#include "support/FakeDialogs.h"

using Fixture::Entry;
using Fixture::Peek;

namespace {

// What compaction must keep of every file: its bytes and its catalogue texts
// other than the start sector, by name.
struct Kept {
    QByteArray bytes;
    QStringList texts;
    bool operator==(const Kept&) const = default;
};

// Keyed by name, so slot order may change between the two captures without breaking the
// comparison.
QMap<QString, Kept> Files(int drive) {
    QMap<QString, Kept> out;
    for (int i = 0; i < Module7::GetNumberOfDirEntries(drive); ++i) {
        const int o = Module7::GetDirOffset(drive, i);
        out[Module2::GetName(drive, i)] = {Module1::EntryBytes(drive, i),
                                           {Module3::GetFileAttr(o), Module3::GetLoad(o + 256),
                                            Module3::GetExec(o + 256), Module3::GetSize(o + 256)}};
    }
    return out;
}

QStringList Names(int drive) {
    QStringList out;
    for (int i = 0; i < Module7::GetNumberOfDirEntries(drive); ++i) out << Module2::GetName(drive, i);
    return out;
}

QStringList Sectors(int drive) {
    QStringList out;
    for (int i = 0; i < Module7::GetNumberOfDirEntries(drive); ++i)
        out << Module3::GetSector(Module7::GetDirOffset(drive, i) + 256);
    return out;
}

// "$.<prefix><from>" .. "$.<prefix><to>".
QStringList Range(const QString& prefix, int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i) out << QString("$.%1%2").arg(prefix).arg(i);
    return out;
}

// `count` files named <prefix><i> of `sectors` sectors with a one-sector gap
// below each, in descending order from `top`; their lengths end mid-sector.
std::vector<Entry> Spaced(const QString& prefix, int count, int top, int sectors) {
    std::vector<Entry> out;
    // For example, prefix A with count 20, top 400 and 5 sectors puts A0 at 400, A1 at 394 and A19
    // at 286. Each file is 1263 bytes long, and every third one is locked.
    for (int i = 0; i < count; ++i)
        out.push_back(Entry{prefix + QString::number(i), '$', i % 3 == 0, 0x1900 + i, 0x8023, sectors * 256 - 17,
                            top - i * (sectors + 1)});
    return out;
}

void PutFile(int drive, int catalogue, int slot, const Entry& e) {
    Fixture::PutEntry(drive, catalogue, slot, e);
    Fixture::Poke(drive, e.sector * 256, Fixture::FilePattern(e));
}

QByteArray Image() { return QByteArray(reinterpret_cast<const char*>(Module1::DiscImg.data()), Module1::kImageSize); }

class Compact : public ::testing::Test {
protected:
    void SetUp() override { Fixture::ResetImage(); }
    static int Byte(int drive, int offset) { return std::uint8_t(Peek(drive, offset, 1)[0]); }
    // The single gap must run from `first` to the side's last sector.
    static void ExpectOneGapFrom(int drive, int first) {
        EXPECT_EQ(Module1::FreeSpaceNum[drive], 1);
        EXPECT_EQ(Module1::FreeSpaceMap[drive][0], first);
        EXPECT_EQ(Module1::FreeSpaceLen[drive][0], Module7::GetNumberOfSectors(drive) - first);
    }
    FakeDialogs dialogs;
};

}  // namespace

TEST_F(Compact, FragmentedAcornSide) {
    // C is locked, 0x1234 bytes at sector 300; B is empty at 100; A is 0x300 bytes at 10. Packed
    // from sector 2, A takes 2 to 4, B one sector at 5, and C nineteen sectors from 6 to 24. C's
    // last sector holds only 0x34 bytes, and the gap starts at 25.
    Fixture::MakeSide(0, 80, false, {Entry{"C", '$', true, 0x31900, 0x38023, 0x1234, 300},
                                     Entry{"B", '$', false, 0, 0, 0, 100}, Entry{"A", '$', false, 0xE00, 0xE00, 0x300, 10}});
    Fixture::Poke(0, 24 * 256, QByteArray(256, '\x5A'));  // what lies where C's last sector will be
    Fixture::Poke(0, 320 * 256, QByteArray(256, '\x77'));  // old bytes above the files
    Fixture::Poke(0, 260, QByteArray("\x42"));
    const QMap<QString, Kept> before = Files(0);
    const QByteArray side1 = Peek(1, 0, Module1::kSideSize);

    EXPECT_FALSE(Module6::Compact(0));
    // The catalogue keeps its order, highest start sector first.
    EXPECT_EQ(Names(0), (QStringList{"$.C", "$.B", "$.A"}));
    EXPECT_EQ(Sectors(0), (QStringList{"006", "005", "002"})) << "an empty file keeps one sector";
    EXPECT_EQ(Files(0), before);
    EXPECT_EQ(Peek(0, 24 * 256 + 0x34, 256 - 0x34), QByteArray(256 - 0x34, '\x5A')) << "only the length is copied";
    EXPECT_EQ(Peek(0, 320 * 256, 256), QByteArray(256, '\x77')) << "left sectors are not cleared";
    ExpectOneGapFrom(0, 25);
    EXPECT_TRUE(Module1::gDirty);
    EXPECT_EQ(Byte(0, 260), 0x42) << "the sequence number stays";
    EXPECT_EQ(Peek(1, 0, Module1::kSideSize), side1);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    Module1::gDirty = false;
    const QByteArray packed = Image();
    EXPECT_FALSE(Module6::Compact(0));
    EXPECT_EQ(Image(), packed) << "a packed side stays as it is";
    EXPECT_TRUE(Module1::gDirty) << "and is marked modified all the same";

    // An empty 40-track side packs to one gap starting at sector 2.
    Fixture::MakeSide(1, 40, false, {});
    Module1::gDirty = false;
    EXPECT_FALSE(Module6::Compact(1));
    EXPECT_TRUE(Module1::gDirty);
    ExpectOneGapFrom(1, 2);
    Fixture::Poke(1, 262, QByteArray(2, '\0'));
    EXPECT_FALSE(Module6::Compact(1)) << "an empty side has nothing that could not fit";
}

TEST_F(Compact, WatfordSideFillsItsFirstCatalogueFromTheSecond) {
    struct Case { int first, second; QStringList firstAfter, secondAfter; };
    // In 20+5, all 25 files fit the first catalogue's 31 slots, with B first because it sits
    // higher. In 31+3, the first catalogue is full, so B stays. In 25+10, six files, B4 to B9,
    // move up, while B0 to B3 stay. With A files of 5 sectors and B of 8 from sector 4, 20+5
    // leaves the gap at 4+100+40 = 144.
    const Case cases[] = {
        {20, 5, Range("B", 0, 4) + Range("A", 0, 19), {}},
        {31, 3, Range("A", 0, 30), Range("B", 0, 2)},
        {25, 10, Range("B", 4, 9) + Range("A", 0, 24), Range("B", 0, 3)},
        {0, 3, Range("B", 0, 2), {}},
    };
    for (const Case& c : cases) {
        Fixture::MakeSide(1, 80, true, {});
        const std::vector<Entry> a = Spaced("A", c.first, 400, 5);
        const std::vector<Entry> b = Spaced("B", c.second, 790, 8);
        for (int i = 0; i < c.first; ++i) PutFile(1, 0, i, a[i]);
        for (int i = 0; i < c.second; ++i) PutFile(1, 1, i, b[i]);
        Fixture::SetCount(1, 0, c.first);
        Fixture::SetCount(1, 1, c.second);
        const QMap<QString, Kept> before = Files(1);
        const QByteArray side0 = Peek(0, 0, Module1::kSideSize);

        EXPECT_FALSE(Module6::Compact(1));
        EXPECT_EQ(Names(1), c.firstAfter + c.secondAfter) << c.first << "+" << c.second;
        EXPECT_EQ(Byte(1, 261), 8 * c.firstAfter.size());
        EXPECT_EQ(Byte(1, 773), 8 * c.secondAfter.size());
        // Second-catalogue slots emptied by the move are zeroed, name and information bytes alike.
        for (int slot = c.secondAfter.size(); slot < c.second; ++slot)
            EXPECT_EQ(Peek(1, 520 + 8 * slot, 8) + Peek(1, 776 + 8 * slot, 8), QByteArray(16, '\0')) << "slot " << slot;
        EXPECT_EQ(Files(1), before);
        ExpectOneGapFrom(1, 4 + 5 * c.first + 8 * c.second);
        EXPECT_EQ(Peek(0, 0, Module1::kSideSize), side0);
    }
}

TEST_F(Compact, DamagedSideThatFitsIsLaidOutInSectorOrder) {
    // Out of slot order, C sharing A's second sector, and on a Watford side a
    // second-catalogue file below the first catalogue's.
    Fixture::MakeSide(0, 80, true, {});
    // A takes sectors 10 and 11, and C takes 11 and 12. B is at 50, and D, in the second
    // catalogue, at 6. Packed from sector 4 in start order, D lands at 4, A at 5-6, C at 7-8 and B
    // at 9, leaving the gap from 10.
    PutFile(0, 0, 0, Entry{"A", '$', false, 0, 0, 0x200, 10});
    PutFile(0, 0, 1, Entry{"B", '$', true, 0, 0, 0x100, 50});
    PutFile(0, 0, 2, Entry{"C", '$', false, 0, 0, 0x180, 11});
    PutFile(0, 1, 0, Entry{"D", '$', false, 0, 0, 0x100, 6});
    Fixture::SetCount(0, 0, 3);
    Fixture::SetCount(0, 1, 1);
    const QMap<QString, Kept> before = Files(0);

    EXPECT_FALSE(Module6::Compact(0));
    // All four end in the first catalogue, highest sector first, and the second catalogue's count
    // drops to 0.
    EXPECT_EQ(Names(0), (QStringList{"$.B", "$.C", "$.A", "$.D"}));
    EXPECT_EQ(Sectors(0), (QStringList{"009", "007", "005", "004"}));
    EXPECT_EQ(Byte(0, 773), 0);
    EXPECT_EQ(Files(0), before) << "each file keeps its own copy of the shared sector";
    ExpectOneGapFrom(0, 10);
}

TEST_F(Compact, SideWhoseFilesCannotFitIsRefused) {
    struct Case { const char* what; std::vector<Entry> entries; };
    // Two overlapping 500-sector files need 1000 sectors once separated. END at 790 runs 20
    // sectors past the end, and FAR starts at 1000.
    const Case cases[] = {
        {"files sharing sectors need more than the side", {Entry{"A", '$', false, 0, 0, 256 * 500, 100},
                                                          Entry{"B", '$', false, 0, 0, 256 * 500, 50}}},
        {"a file past the side's end", {Entry{"END", '$', false, 0, 0, 256 * 20, 790}}},
        {"a start sector beyond the side", {Entry{"FAR", '$', false, 0, 0, 256, 1000}}},
    };
    for (const Case& c : cases) {
        Fixture::MakeSide(1, 80, false, {});
        for (std::size_t i = 0; i < c.entries.size(); ++i) Fixture::PutEntry(1, 0, int(i), c.entries[i]);
        Fixture::SetCount(1, 0, int(c.entries.size()));
        Module1::gDirty = false;
        dialogs.messages.clear();
        const QByteArray before = Image();
        // Compact returns true when it refuses. It shows the message and leaves every byte and the
        // modified mark as before.
        EXPECT_TRUE(Module6::Compact(1)) << c.what;
        EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Cannot Compact Drive 1 : Its Files Do Not Fit On The Disc"});
        EXPECT_EQ(Image(), before) << c.what;
        EXPECT_FALSE(Module1::gDirty) << c.what;
    }

    // Count bytes claiming 63 entries: the last would lie past the second catalogue's slots.
    Fixture::MakeSide(1, 80, true, {});
    Fixture::Poke(1, 261, QByteArray("\xFF"));
    Fixture::Poke(1, 773, QByteArray("\xFF"));
    const QByteArray before = Image();
    EXPECT_TRUE(Module6::Compact(1));
    EXPECT_EQ(Image(), before);
}

TEST_F(Compact, AnAcornSideStaysAcornWhenItsLowestFileBeginsWithTheWatfordMark) {
    // Sector 2 is free; what it holds beyond a short file's length counts too.
    struct Case { const char* what; QByteArray lowBytes; QByteArray sector2; };
    const Case cases[] = {
        {"a file of &AA bytes", QByteArray(600, char(0xAA)), QByteArray(8, 0)},
        {"a short file of &AA bytes over the rest of the mark", QByteArray(4, char(0xAA)), "xxxx\xAA\xAA\xAA\xAA"},
    };
    for (const Case& c : cases) {
        // MARK is the lowest file, at sector 10, and begins with &AA bytes. The checks require it
        // to land at sector 3 rather than 2, and the side to stay single-catalogue.
        const Entry low{"MARK", '$', false, 0, 0, int(c.lowBytes.size()), 10};
        Fixture::MakeSide(0, 80, false, {Entry{"HIGH", '$', true, 0x1900, 0x8023, 300, 40}, low});
        Fixture::Poke(0, 10 * 256, c.lowBytes);
        Fixture::Poke(0, 2 * 256, c.sector2);
        const QMap<QString, Kept> before = Files(0);
        EXPECT_FALSE(Module6::Compact(0)) << c.what;
        EXPECT_FALSE(Module7::IsWatfordDFS(0)) << c.what;
        EXPECT_EQ(Files(0), before) << c.what;
        EXPECT_EQ(Names(0), (QStringList{"$.HIGH", "$.MARK"})) << c.what;
        // HIGH follows MARK, so 600 bytes take three sectors and put HIGH at 6, while four bytes
        // take one sector and put it at 4.
        const int highStart = 3 + (int(c.lowBytes.size()) + 255) / 256;
        EXPECT_EQ(Sectors(0), (QStringList{QString("%1").arg(highStart, 3, 16, QChar('0')).toUpper(), "003"})) << c.what;
        EXPECT_EQ(Peek(0, 2 * 256, 8), c.sector2) << c.what << ": sector 2 keeps its bytes";
    }
}
