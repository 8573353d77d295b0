/*
 * Checks the free-space map, the used-sector figure and the status line worked out for a disc
 * side, on blank sides, on a fragmented catalogue and at the edges of a side. Gaps copies one
 * drive's Module1 free-space arrays into a vector of (first sector, length) pairs, so a whole map
 * compares in one expectation, and PrintTo lets gtest print those pairs on failure. The fixture
 * resets the image before each test and catches each drive's status text through the status sink
 * that ShowFree writes to.
 */
#include <gtest/gtest.h>

#include "disc/FreeSpace.h"
#include "disc/ImageFiles.h"
#include "disc/Module1.h"
#include "support/DiscFixture.h"

using Fixture::Entry;

namespace {

// One run of free sectors: its first sector number and how many sectors it spans.
struct Gap {
    int first, length;
    bool operator==(const Gap&) const = default;
};

std::vector<Gap> Gaps(int drive) {
    std::vector<Gap> out;
    for (int k = 0; k < Module1::FreeSpaceNum[drive]; ++k)
        out.push_back({Module1::FreeSpaceMap[drive][k], Module1::FreeSpaceLen[drive][k]});
    return out;
}

void PrintTo(const Gap& g, std::ostream* os) { *os << "(" << g.first << "," << g.length << ")"; }

class FreeSpace : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture::ResetImage();
        // The sink stores each line under its drive index, so ShowFree's text can be read back
        // after the call.
        Module1::SetStatusSink([this](int i, const QString& t) { status[i] = t; });
    }
    // The sink's lambda captures this, so it is removed before the fixture is destroyed.
    void TearDown() override { Module1::SetStatusSink(nullptr); }
    QString status[2];
};

}  // namespace

TEST_F(FreeSpace, BlankSidesHaveOneGapAndTheirStatusLine) {
    struct Case { int tracks; bool watford; Gap gap; int used; const char* line; };
    // An 80-track side has 800 sectors. An Acorn catalogue takes sectors 0-1 and leaves 798 from
    // sector 2, which is 798 * 256 = 204288 bytes free. A Watford one takes sectors 0-3 and leaves
    // 796. The used figure is the last occupied sector, 1 or 3. The status line counts used bytes
    // as (total - free) sectors * 256, for example 2 * 256 = 512.
    const Case cases[] = {
        {80, false, {2, 798}, 1, "Drive 0 : 0 files(s), 204288 Bytes Free, 512 Bytes Used"},
        {80, true, {4, 796}, 3, "Drive 0 : 0 files(s), 203776 Bytes Free, 1024 Bytes Used"},
        {40, false, {2, 398}, 1, "Drive 0 : 0 files(s), 101888 Bytes Free, 512 Bytes Used"},
    };
    for (const Case& c : cases) {
        Module3::NewDisc(0, c.tracks, c.watford);
        EXPECT_EQ(Gaps(0), std::vector<Gap>{c.gap});
        EXPECT_EQ(Module3::GetSectorsUsed(0), c.used);
        Module3::ShowFree(0);
        EXPECT_EQ(status[0], c.line);
    }
}

// Trace: B is empty, yet the gaps show it still holds its start sector 2. A covers 10-12, since
// 0x300 is 3 sectors. C covers 11-13, since 0x201 rounds up to 3. D covers 390-405 (0x1000 is 16
// sectors), past the end of the 400-sector side. The free runs are 3-9 and 14-389, 383 sectors in
// all, so 98048 bytes are free and (400 - 383) * 256 = 4352 are used.
TEST_F(FreeSpace, FragmentedSideInAnyCatalogueOrder) {
    // Out of order, overlapping, an empty file, and a file reaching past the side's end.
    Fixture::MakeSide(1, 40, false, {Entry{"A", '$', false, 0, 0, 0x300, 10},
                                     Entry{"B", '$', false, 0, 0, 0, 2},
                                     Entry{"C", '$', false, 0, 0, 0x201, 11},
                                     Entry{"D", '$', false, 0, 0, 0x1000, 390}});
    EXPECT_EQ(Gaps(1), (std::vector<Gap>{{3, 7}, {14, 376}}));
    EXPECT_EQ(Module3::GetSectorsUsed(1), 405) << "sectors past the catalogue's count still count as used";
    Module3::ShowFree(1);
    EXPECT_EQ(status[1], "Drive 1 : 4 files(s), 98048 Bytes Free, 4352 Bytes Used");
}

// LOW is 2560 bytes, 10 sectors from sector 2, so it covers 2-11. END holds 799 alone, so one gap,
// 12-798, is left. HUGE's 0x3FFFF bytes would run far past sector 799, yet the used figure stays
// at 799.
TEST_F(FreeSpace, FullSideAndEndOfSideEdges) {
    Fixture::MakeSide(0, 80, false, {Entry{"END", '$', false, 0, 0, 256, 799},
                                     Entry{"LOW", '$', false, 0, 0, 256 * 10, 2}});
    EXPECT_EQ(Gaps(0), (std::vector<Gap>{{12, 787}}));
    EXPECT_EQ(Module3::GetSectorsUsed(0), 799);

    Fixture::MakeSide(0, 80, false, {Entry{"HUGE", '$', false, 0, 0, 0x3FFFF, 700}});
    EXPECT_EQ(Gaps(0), (std::vector<Gap>{{2, 698}}));
    EXPECT_EQ(Module3::GetSectorsUsed(0), 799);
}

TEST_F(FreeSpace, ZeroSectorCountKeepsTheCatalogue) {
    Fixture::Poke(0, 262, QByteArray(2, '\0'));
    // Poke only changes bytes, so the map is rebuilt by hand. A count of zero leaves no gap and a
    // status of 0 free and 0 used, while the used figure still reports sector 1.
    Module3::GetFreeSpaceMap(0);
    EXPECT_TRUE(Gaps(0).empty());
    EXPECT_EQ(Module3::GetSectorsUsed(0), 1);
    Module3::ShowFree(0);
    EXPECT_EQ(status[0], "Drive 0 : 0 files(s), 0 Bytes Free, 0 Bytes Used");
}
