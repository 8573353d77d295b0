// Work on side 1 of a double-sided image: edits by name, imports and a new
// disc reach side 1 only, and side 0 stays as it was byte for byte.
#include <gtest/gtest.h>

#include <functional>

#include "disc/CatalogueEdits.h"
#include "disc/FileBytes.h"
#include "disc/Fields.h"
#include "disc/FreeSpace.h"
#include "disc/Geometry.h"
#include "disc/ImageFiles.h"
#include "disc/Import.h"
#include "disc/Module1.h"
#include "support/DiscFixture.h"
#include "support/FakeDialogs.h"
#include "support/TempFolder.h"

using Fixture::Entry;
using Fixture::Peek;

namespace {

// All bytes of one side, for proving that an operation left the other side unchanged.
QByteArray Side(int drive) { return Peek(drive, 0, Module1::kSideSize); }
// Reads the byte as unsigned, so values of 0x80 or more compare as positive numbers.
int Byte(int drive, int offset) { return std::uint8_t(Peek(drive, offset, 1)[0]); }

// Side 0 holds files of the names the edits look for, so an edit that went to
// the wrong side would show there. Side 1 is Watford with 31 files "A0".."A30"
// in its first catalogue and "B0".."B2" in its second, the highest files, all
// back to back from sector 4, with the free space above them.
void BuildBothSides(bool locked) {
    Fixture::MakeSide(0, 80, false, {Entry{"A3", '$', locked, 0, 0, 256, 40}, Entry{"B1", '$', locked, 0, 0, 256, 30}});
    Fixture::MakeSide(1, 80, true, {});
    for (int i = 0; i < 34; ++i) {
        // Values of i from 0 to 2 give B0-B2 in the second catalogue; the rest give A0-A30 in the
        // first. The sector 4 + (33 - i) × 2 puts B0 at 70 and A30 at 4, each 300-byte file taking
        // two sectors.
        const bool second = i < 3;
        const Entry e{QString(second ? "B%1" : "A%1").arg(second ? i : i - 3), '$', locked, 0, 0, 300, 4 + (33 - i) * 2};
        Fixture::PutEntry(1, second ? 1 : 0, second ? i : i - 3, e);
        Fixture::Poke(1, e.sector * 256, Fixture::FilePattern(e));
    }
    Fixture::SetCount(1, 0, 31);
    Fixture::SetCount(1, 1, 3);
    // Rebuilds the free-space map after the direct writes.
    Module3::GetFreeSpaceMap(1);
    // Name-based edits take no drive, so the current drive is set to side 1. The dirty flag is
    // cleared so each check shows that the edit set it.
    Module1::cur_drive = 1;
    Module1::gDirty = false;
}

class SideOne : public ::testing::Test {
protected:
    void SetUp() override { Fixture::ResetImage(); }
    FakeDialogs dialogs;
    TempFolder tmp;
};

}  // namespace

TEST_F(SideOne, NameBasedEditsActOnTheCurrentSideInBothWatfordCatalogues) {
    struct Case {
        const char* what;
        bool locked;  // the files before the edit
        std::function<void(const QString& name)> edit;
        std::function<void(const QString& name, int index)> check;
    };
    // Where entry index keeps its addresses and size on side 1.
    const auto info = [](int index) { return Module7::GetInfoOffset(1, index); };
    // Unlock starts from locked files and the other cases from unlocked ones. Delete must leave 33
    // of the 34 entries. Rename must keep the entry at its index under the new name. Setting
    // addresses leaves the 300-byte length (0x12C).
    const Case cases[] = {
        {"lock", false, [](const QString& n) { Module2::LockFile(n); },
         [](const QString& n, int i) { EXPECT_EQ(Module3::GetFileAttr(Module7::GetDirOffset(1, i)), "L") << n.toStdString(); }},
        {"unlock", true, [](const QString& n) { Module2::UnlockFile(n); },
         [](const QString& n, int i) { EXPECT_EQ(Module3::GetFileAttr(Module7::GetDirOffset(1, i)), " ") << n.toStdString(); }},
        {"delete", false, [](const QString& n) { EXPECT_FALSE(Module2::DeleteFile(n, false)); },
         [](const QString& n, int) {
             EXPECT_EQ(Module2::GetPos(1, n), -1);
             EXPECT_EQ(Module7::GetNumberOfDirEntries(1), 33);
         }},
        {"rename", false, [](const QString& n) { EXPECT_FALSE(Module2::RenameFile("$.NEW", n, false)); },
         [](const QString& n, int i) {
             EXPECT_EQ(Module2::GetPos(1, "$.NEW"), i) << n.toStdString();
             EXPECT_EQ(Module2::GetPos(1, n), -1);
         }},
        {"addresses", false, [](const QString& n) { Module2::SetFileAttr(n, "FF1900", "008023"); },
         [&info](const QString& n, int i) {
             EXPECT_EQ(Module3::GetLoad(info(i)), "FF1900") << n.toStdString();
             EXPECT_EQ(Module3::GetExec(info(i)), "008023");
             EXPECT_EQ(Module3::GetSize(info(i)), "00012C") << "the length stays";
         }},
    };
    for (const Case& c : cases) {
        // A3 is in the first catalogue and B1 in the second, and side 0 also holds files with both
        // names.
        for (const QString name : {"$.A3", "$.B1"}) {
            SCOPED_TRACE(std::string(c.what) + " " + name.toStdString());
            // Each case and name starts from a fresh build, so edits do not pile up.
            BuildBothSides(c.locked);
            const QByteArray side0 = Side(0);
            const int index = Module2::GetPos(1, name);
            // A3 is first-catalogue index 3; B1 follows the 31 first-catalogue entries, at index
            // 31 + 1 = 32.
            ASSERT_EQ(index, name == "$.A3" ? 3 : 32);
            c.edit(name);
            c.check(name, index);
            EXPECT_EQ(Side(0), side0);
            EXPECT_EQ(Byte(1, 260), 0x01) << "side 1's sequence number";
            EXPECT_TRUE(Module1::gDirty);
            EXPECT_TRUE(dialogs.messages.isEmpty());
        }
    }
}

TEST_F(SideOne, ImportedFilesGoToSideOne) {
    struct Case {
        const char* what;
        std::function<void()> build;
        int index;  // where the new entry lands
    };
    // 700 bytes need three sectors. On the 40-track Acorn side, OLD holds sectors 2-3 and the new
    // file becomes entry 0, above it. After BuildBothSides the first catalogue is full, so GAME
    // becomes the second catalogue's first entry, index 31.
    const Case cases[] = {
        {"Acorn side", [] { Fixture::MakeSide(1, 40, false, {Entry{"OLD", '$', false, 0, 0, 512, 2}}); }, 0},
        {"Watford side with a full first catalogue", [] { BuildBothSides(false); }, 31},
    };
    tmp.Write("GAME", QByteArray(700, 'g'));
    // The side file gives the length 0x2BC = 700, the lock and the load address 001900.
    tmp.Write("GAME.inf", "$.GAME     001900 008023 0002BC L \n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture::ResetImage();
        // Side 0 gets KEEP first; the Watford build then replaces side 0 with its own files, so
        // the snapshot is taken after building.
        Fixture::MakeSide(0, 80, false, {Entry{"KEEP", '$', false, 0, 0, 256, 2}});
        c.build();
        const QByteArray side0 = Side(0);
        const int entries = Module7::GetNumberOfDirEntries(1);

        EXPECT_FALSE(Module2::ImportFile(1, tmp.Ref("GAME")));
        const int i = Module2::GetPos(1, "$.GAME");
        EXPECT_EQ(i, c.index);
        EXPECT_EQ(Module7::GetNumberOfDirEntries(1), entries + 1);
        EXPECT_EQ(Module1::EntryBytes(1, i), QByteArray(700, 'g'));
        EXPECT_EQ(Module3::GetFileAttr(Module7::GetDirOffset(1, i)), "L");
        EXPECT_EQ(Module3::GetLoad(Module7::GetInfoOffset(1, i)), "001900");
        EXPECT_EQ(Side(0), side0);
        EXPECT_EQ(Byte(1, 260), 0x01);
        // The import must not also appear on side 0.
        EXPECT_EQ(Module2::GetPos(0, "$.GAME"), -1);
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
}

TEST_F(SideOne, ANewDiscOnOneSideLeavesTheOtherAlone) {
    struct Case { int drive, tracks; bool watford; };
    for (const Case c : {Case{0, 40, false}, Case{0, 80, true}, Case{1, 40, true}, Case{1, 80, false}}) {
        SCOPED_TRACE(::testing::Message() << "side " << c.drive << ", " << c.tracks << " tracks, watford " << c.watford);
        Fixture::ResetImage();
        Fixture::MakeSide(0, 80, true, {Entry{"ZERO", '$', true, 0x1900, 0x8023, 3000, 700}});
        Fixture::MakeSide(1, 40, false, {Entry{"ONE", '$', false, 0, 0, 5000, 300}});
        // Set to 800 to see whether NewDisc clears it.
        Module1::gSide0LoadedSectors = 800;
        const int other = 1 - c.drive;
        const QByteArray otherBytes = Side(other);
        // The other side's gap count and first gap, to show that NewDisc rebuilds only its own
        // side's free-space map.
        const int otherGaps = Module1::FreeSpaceNum[other];
        const int otherFirstGap = Module1::FreeSpaceMap[other][0];

        Module3::NewDisc(c.drive, c.tracks, c.watford);
        EXPECT_EQ(Side(other), otherBytes);
        EXPECT_EQ(Module1::FreeSpaceNum[other], otherGaps);
        EXPECT_EQ(Module1::FreeSpaceMap[other][0], otherFirstGap);
        // What side 0's file covered counts only for side 0.
        EXPECT_EQ(Module1::gSide0LoadedSectors, c.drive == 0 ? 0 : 800);
        EXPECT_EQ(Module7::GetNumberOfDirEntries(c.drive), 0);
        // A new side has ten sectors per track: 400 or 800.
        EXPECT_EQ(Module7::GetNumberOfSectors(c.drive), c.tracks * 10);
        EXPECT_EQ(Module7::IsWatfordDFS(c.drive), c.watford);
    }
}
