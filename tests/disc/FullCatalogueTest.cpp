// Catalogues at their limit: the last slot deleted, a full side compacted, the
// 31st entry of an Acorn side imported and the 32nd refused.
#include <gtest/gtest.h>

#include <QMap>

#include <functional>

#include "disc/CatalogueEdits.h"
#include "disc/Compact.h"
#include "disc/FileBytes.h"
#include "disc/Fields.h"
#include "disc/FreeSpace.h"
#include "disc/Geometry.h"
#include "disc/Import.h"
#include "disc/Module1.h"
#include "support/DiscFixture.h"
#include "support/FakeDialogs.h"
#include "support/TempFolder.h"

using Fixture::Entry;
using Fixture::Peek;

namespace {

// A copy of the whole two-sided image, for before-and-after comparisons.
QByteArray Image() { return QByteArray(reinterpret_cast<const char*>(Module1::DiscImg.data()), Module1::kImageSize); }

// Names in entry-index order, which on a Watford side runs through the first catalogue and on into
// the second.
QStringList Names(int drive) {
    QStringList out;
    for (int i = 0; i < Module7::GetNumberOfDirEntries(drive); ++i) out << Module2::GetName(drive, i);
    return out;
}

// Bytes and catalogue texts (all but the start sector) of every file, by name.
QMap<QString, QStringList> Files(int drive) {
    // Keyed by name, so a compaction that moves files or reorders entries still compares equal as
    // long as every file keeps its bytes and texts.
    QMap<QString, QStringList> out;
    for (int i = 0; i < Module7::GetNumberOfDirEntries(drive); ++i) {
        const int info = Module7::GetInfoOffset(drive, i);
        out[Module2::GetName(drive, i)] = {QString::fromLatin1(Module1::EntryBytes(drive, i).toHex()),
                                           Module3::GetFileAttr(Module7::GetDirOffset(drive, i)),
                                           Module3::GetLoad(info), Module3::GetExec(info), Module3::GetSize(info)};
    }
    return out;
}

// A side holding `count` files of `sectors` sectors each with a free sector
// below each, highest first: on a Watford side the 31 lowest in the first
// catalogue and the rest, above them, in the second, as imports leave them.
void FullSide(int drive, bool watford, int count, int sectors) {
    Fixture::MakeSide(drive, 80, watford, {});
    // At most 31 entries go in the first catalogue, so 62 files split 31 and 31.
    const int first = std::min(count, 31), second = count - first;
    for (int i = 0; i < count; ++i) {
        // Each file is sectors * 256 - 5 bytes, so its last sector is only partly filled. Each
        // starts sectors + 1 below the one before. With 3 sectors, file 0 sits at 786, file 1 at
        // 782 and file 61 at 542.
        const Entry e{QString("F%1").arg(i), '$', i % 4 == 0, 0x1900 + i, 0x8023, sectors * 256 - 5,
                      790 - (i + 1) * (sectors + 1)};
        const bool inSecond = i < second;
        Fixture::PutEntry(drive, inSecond ? 1 : 0, inSecond ? i : i - second, e);
        Fixture::Poke(drive, e.sector * 256, Fixture::FilePattern(e));
    }
    Fixture::SetCount(drive, 0, first);
    if (watford) Fixture::SetCount(drive, 1, second);
    // Entries and data were poked in directly, so the free-space map is rebuilt to match them.
    Module3::GetFreeSpaceMap(drive);
}

class FullCatalogue : public ::testing::Test {
protected:
    void SetUp() override { Fixture::ResetImage(); }
    // Records any message shown, so tests can check that none appeared or which one did.
    FakeDialogs dialogs;
    TempFolder tmp;
};

}  // namespace

TEST_F(FullCatalogue, DeletingTheLastSlotClearsItAndFreesItsSectors) {
    struct Case { const char* what; bool watford; int count; int index; int catalogue; };
    // Entry 61 of a 62-file Watford side is slot 30 of the second catalogue, because entries 0-30
    // belong to the first.
    const Case cases[] = {
        {"Acorn, slot 30", false, 31, 30, 0},
        {"Watford, slot 30 of the first catalogue", true, 62, 30, 0},
        {"Watford, slot 30 of the second catalogue", true, 62, 61, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FullSide(1, c.watford, c.count, 3);
        QStringList names = Names(1);
        const int sector = Module3::StartSectorOf(Module7::GetInfoOffset(1, c.index));
        const QByteArray side0 = Peek(0, 0, Module1::kSideSize);

        // A successful delete is expected to return false.
        EXPECT_FALSE(Module2::DeleteEntry(1, c.index, true));
        names.removeAt(c.index);
        EXPECT_EQ(Names(1), names);
        // A slot's first 8 bytes lie at 8 + 8 * slot in the first catalogue or at 520 + 8 * slot
        // in the second, and its other 8 bytes lie 256 further on. Slot 30 is therefore at 248 or
        // 760.
        const int slot30 = (c.catalogue == 0 ? 8 : 520) + 8 * 30;
        EXPECT_EQ(Peek(1, slot30, 8) + Peek(1, slot30 + 256, 8), QByteArray(16, '\0'));
        // The count byte holds entries times 8, so 31 entries less one reads 240.
        EXPECT_EQ(std::uint8_t(Peek(1, c.catalogue == 0 ? 261 : 773, 1)[0]), 30 * 8);
        const Module3::SectorMarks used = Module3::UsedSectors(1, true);
        EXPECT_FALSE(used[sector]) << "the file's sectors are free";
        // A delete on side 1 must leave side 0 byte for byte as it was.
        EXPECT_EQ(Peek(0, 0, Module1::kSideSize), side0);
    }
}

// Deleting several files, first to last, reaches each through the index the
// deletions before it have left it at, across both catalogues.
TEST_F(FullCatalogue, DeletedIndexesShiftTheLaterOnes) {
    FullSide(0, true, 62, 3);
    const QStringList before = Names(0);
    const QList<int> chosen{0, 5, 30, 31, 40, 61};
    QList<int> deleted;
    for (const int entry : chosen) {
        // IndexAfterDeletes shifts an original index down past the earlier deletions. Entry 5
        // after deleting 0 is at 4. Entry 30 after 0 and 5 is at 28, and so is entry 31 after 0, 5
        // and 30. Entry 61 after five deletions is at 56.
        const int now = Module2::IndexAfterDeletes(entry, deleted);
        ASSERT_EQ(Module2::GetName(0, now), before[entry]);
        ASSERT_FALSE(Module2::DeleteEntry(0, now, true));
        deleted.append(entry);
    }
    QStringList expected;
    for (int i = 0; i < before.size(); ++i)
        if (!chosen.contains(i)) {
            expected << before[i];
            EXPECT_EQ(Module2::GetName(0, Module2::IndexAfterDeletes(i, deleted)), before[i]);
        }
    EXPECT_EQ(Names(0), expected);
    // An index that was itself deleted maps to -1.
    EXPECT_EQ(Module2::IndexAfterDeletes(30, deleted), -1);
}

TEST_F(FullCatalogue, AFullSideCompactsKeepingEveryFile) {
    struct Case { const char* what; bool watford; int count; int root; };
    for (const Case& c : {Case{"Acorn", false, 31, 2}, Case{"Watford", true, 62, 4}}) {
        SCOPED_TRACE(c.what);
        FullSide(0, c.watford, c.count, 3);
        const QMap<QString, QStringList> files = Files(0);
        const QByteArray side1 = Peek(1, 0, Module1::kSideSize);

        EXPECT_FALSE(Module6::Compact(0));
        EXPECT_EQ(Files(0), files);
        EXPECT_EQ(Module1::FreeSpaceNum[0], 1);
        // Compaction packs every file against the root, leaving one gap after 3 sectors per file:
        // 2 + 3 * 31 = 95 on Acorn and 4 + 3 * 62 = 190 on Watford.
        EXPECT_EQ(Module1::FreeSpaceMap[0][0], c.root + 3 * c.count);
        // The count bytes still read 31 entries, that is 31 * 8 = 248.
        EXPECT_EQ(std::uint8_t(Peek(0, 261, 1)[0]), 31 * 8);
        if (c.watford) {
            EXPECT_EQ(std::uint8_t(Peek(0, 773, 1)[0]), 31 * 8);
        }
        EXPECT_EQ(Peek(1, 0, Module1::kSideSize), side1);
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
}

TEST_F(FullCatalogue, TheThirtyFirstAcornEntryFitsAndTheThirtySecondIsRefused) {
    // With 30 files, one slot is left in the single Acorn catalogue.
    FullSide(0, false, 30, 3);
    tmp.Write("LAST", QByteArray(300, 'x'));
    tmp.Write("MORE", QByteArray(10, 'y'));

    // ImportFile is expected to return false on success and true on the refusal below.
    EXPECT_FALSE(Module2::ImportFile(0, tmp.Ref("LAST")));
    EXPECT_EQ(Module7::GetNumberOfDirEntries(0), 31);
    const int i = Module2::GetPos(0, "$.LAST");
    ASSERT_GE(i, 0);
    EXPECT_EQ(Module1::EntryBytes(0, i), QByteArray(300, 'x'));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    const QByteArray before = Image();
    // The mark is cleared first, so the check below shows that the refused import does not set it.
    Module1::gDirty = false;
    EXPECT_TRUE(Module2::ImportFile(0, tmp.Ref("MORE")));
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Directory Full"});
    EXPECT_EQ(Image(), before);
    EXPECT_FALSE(Module1::gDirty);
}
