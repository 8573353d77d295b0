// Images read into a private image leave the open one as it was.
#include <gtest/gtest.h>

#include <algorithm>

#include "disc/ImageFiles.h"
#include "disc/Module1.h"
#include "disc/PrivateImage.h"
#include "support/DiscFixture.h"
#include "support/TempFolder.h"

using Fixture::Entry;

namespace {

// Snapshot of the shared image state that PrivateImage is expected to restore, compared as a whole
// through the defaulted equality.
struct ModelState {
    std::vector<std::uint8_t> image;
    std::vector<int> freeSpace;
    int curDrive, side0LoadedSectors;
    bool dirty;
    QString root;
    Platform::FileRef file;

    static ModelState Now() {
        using namespace Module1;
        // The braces follow the field order; freeSpace starts empty and is filled below.
        ModelState s{DiscImg, {}, cur_drive, gSide0LoadedSectors, gDirty, gsRoot, gsFile};
        // For each of the two sides it appends the gap count, then all kMaxGaps map slots, then
        // all kMaxGaps length slots, so a change in any slot breaks equality, even one past the
        // count.
        for (int d = 0; d < 2; ++d) {
            s.freeSpace.push_back(FreeSpaceNum[d]);
            s.freeSpace.insert(s.freeSpace.end(), FreeSpaceMap[d], FreeSpaceMap[d] + kMaxGaps);
            s.freeSpace.insert(s.freeSpace.end(), FreeSpaceLen[d], FreeSpaceLen[d] + kMaxGaps);
        }
        return s;
    }
    bool operator==(const ModelState&) const = default;
};

TEST(PrivateImageTest, TheOpenImageAndItsStateComeBackAfterOthersWereLoaded) {
    TempFolder tmp;
    Fixture::ResetImage();
    Fixture::MakeSide(0, 80, true, {Entry{"OTHER", '$', false, 0, 0, 0x2000, 10}});
    Fixture::MakeSide(1, 80, false, {Entry{"SIDE1", '$', false, 0, 0, 0x900, 300}});
    ASSERT_TRUE(Module2::SaveDisc_DSD(tmp.Ref("other.dsd")));

    // The user's image: unsaved edits, working on side 1, a 40-track file.
    Fixture::ResetImage();
    // The user's state is set unlike anything a fresh load gives (dirty, side 1 current, a root, a
    // file and a sector count), so a restore can't pass by coincidence.
    Fixture::MakeSide(0, 40, false, {Entry{"MINE", '$', true, 0x1900, 0x1900, 0x1234, 2}});
    Fixture::MakeSide(1, 80, true, {Entry{"MINE1", 'A', false, 0, 0, 0x100, 5}});
    Module1::cur_drive = 1;
    Module1::gDirty = true;
    Module1::gsRoot = "mine.dsd";
    Module1::gsFile = tmp.Ref("mine.dsd");
    Module1::gSide0LoadedSectors = 400;
    const ModelState before = ModelState::Now();

    {
        // While scratch lives, the image must start blank at full size, and loading must clear
        // gDirty; cur_drive is changed too, so the restore must cover it.
        Module1::PrivateImage scratch;
        ASSERT_EQ(Module1::DiscImg.size(), std::size_t(Module1::kImageSize));
        EXPECT_TRUE(std::all_of(Module1::DiscImg.begin(), Module1::DiscImg.end(), [](auto b) { return b == 0; }));
        ASSERT_TRUE(Module2::LoadDisc_DSD(tmp.Ref("other.dsd")));
        Module1::cur_drive = 0;
        EXPECT_FALSE(Module1::gDirty);
        EXPECT_EQ(Fixture::Peek(0, 8, 5), "OTHER");
    }
    EXPECT_TRUE(ModelState::Now() == before);
    // Offset 8 holds the name of the first catalogue entry, so this shows that side 0's bytes are
    // the user's again and not OTHER.
    EXPECT_EQ(Fixture::Peek(0, 8, 4), "MINE");
}

}  // namespace
