/*
 * Exercises catalogue edits on a disc image reset before each test: lock and unlock, delete,
 * rename, setting addresses and titles, by name and by row index. The helpers read the raw side
 * back, so checks see the stored slot bytes, the sequence number at offset 260 and the count
 * bytes, not only the parsed texts. Refused deletes and renames return true and show at most one
 * message through FakeDialogs. Refused or missed edits leave the side and the modified mark as
 * they were, while each accepted edit raises the sequence number by one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "disc/CatalogueEdits.h"
#include "disc/Fields.h"
#include "disc/FreeSpace.h"
#include "disc/Geometry.h"
#include "disc/Module1.h"
#include "support/DiscFixture.h"
#include "support/FakeDialogs.h"

using Fixture::Entry;
using Fixture::Peek;

namespace {

class CatalogueEdits : public ::testing::Test {
protected:
    void SetUp() override { Fixture::ResetImage(); }

    static QByteArray Side(int drive) { return Peek(drive, 0, Module1::kSideSize); }
    static int Byte(int drive, int offset) { return std::uint8_t(Peek(drive, offset, 1)[0]); }
    // Each accepted edit adds one to this byte, which is how the tests count edits.
    static int Sequence(int drive) { return Byte(drive, 260); }
    static QStringList Names(int drive) {
        QStringList out;
        for (int i = 0; i < Module7::GetNumberOfDirEntries(drive); ++i) out << Module2::GetName(drive, i);
        return out;
    }
    // Joins a slot's eight name bytes, at 8 (or 520 for the second catalogue) plus 8 per slot,
    // with the eight information bytes 256 further on. One comparison then covers both halves of
    // the entry.
    static QByteArray Slot(int drive, int catalogue, int slot) {
        const int name = (catalogue == 0 ? 8 : 520) + 8 * slot;
        return Peek(drive, name, 8) + Peek(drive, name + 256, 8);
    }
    // A refused or missed edit leaves the side byte for byte and the modified mark as they were.
    void ExpectUnchanged(int drive, const QByteArray& before) {
        EXPECT_EQ(Side(drive), before);
        EXPECT_FALSE(Module1::gDirty);
    }

    FakeDialogs dialogs;
};

}  // namespace

TEST_F(CatalogueEdits, LockAndUnlockAlwaysRaiseTheSequenceNumber) {
    Fixture::MakeSide(0, 80, false, {Entry{"A", '$', true}, Entry{"B"}});
    // The lowercase name finds $.A, so lookup by name ignores case. A was already locked, yet the
    // sequence still goes from 0 to 1.
    Module2::LockFile("$.a");
    EXPECT_EQ(Module3::GetFileAttr(Module7::GetDirOffset(0, 0)), "L");
    EXPECT_EQ(Sequence(0), 0x01) << "locking a locked file still counts as an edit";
    EXPECT_TRUE(Module1::gDirty);

    Module2::UnlockFile("$.A");
    Module2::LockEntry(0, 1);
    EXPECT_EQ(Module3::GetFileAttr(Module7::GetDirOffset(0, 0)), " ");
    EXPECT_EQ(Module3::GetFileAttr(Module7::GetDirOffset(0, 1)), "L");
    EXPECT_EQ(Sequence(0), 0x03);

    Module1::gDirty = false;
    const QByteArray before = Side(0);
    // A missing name, index 2 (past the two entries) and index -1 are each ignored without a
    // message.
    Module2::LockFile("$.NONE");
    Module2::UnlockEntry(0, 2);
    Module2::LockEntry(0, -1);
    ExpectUnchanged(0, before);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Edits by index reach the entry the row shows, also where a lookup by name
// would find another entry or none.
TEST_F(CatalogueEdits, IndexedEditsActOnTheirOwnEntry) {
    // TWIN and twin differ only in case, so a name lookup meant for index 1 would find index 0.
    // The carriage return in CR\rX means its cut display name finds no entry at all.
    const std::vector<Entry> entries{Entry{"TWIN", '$', false, 0, 0, 0x100, 30}, Entry{"twin", '$', false, 0, 0, 0x100, 20},
                                     Entry{"CR\rX", '$', false, 0, 0, 0x100, 10}};
    struct Case { const char* what; std::function<void()> edit; int index; };
    const Case cases[] = {
        {"lock", [] { Module2::LockEntry(0, 1); }, 1},
        {"rename", [] { EXPECT_FALSE(Module2::RenameEntry(0, 1, "$.OTHER", false)); }, 1},
        {"addresses", [] { Module2::SetEntryAddresses(0, 1, "001900", "008023"); }, 1},
        {"lock CR name", [] { Module2::LockEntry(0, 2); }, 2},
        {"rename CR name", [] { EXPECT_FALSE(Module2::RenameEntry(0, 2, "$.PLAIN", false)); }, 2},
    };
    for (const Case& c : cases) {
        Fixture::MakeSide(0, 80, false, entries);
        const QByteArray before = Side(0);
        c.edit();
        for (int slot = 0; slot < 3; ++slot) {
            // before.mid reads the same name and information offsets that Slot uses for the first
            // catalogue, so only the edited slot may differ.
            if (slot == c.index) EXPECT_NE(Slot(0, 0, slot), before.mid(8 + 8 * slot, 8) + before.mid(264 + 8 * slot, 8)) << c.what;
            else EXPECT_EQ(Slot(0, 0, slot), before.mid(8 + 8 * slot, 8) + before.mid(264 + 8 * slot, 8)) << c.what;
        }
    }

    Fixture::MakeSide(0, 80, false, entries);
    EXPECT_FALSE(Module2::DeleteEntry(0, 1, false));
    EXPECT_EQ(Names(0), (QStringList{"$.TWIN", "$.CR\rX"}));
    // With twin gone from sector 20, files sit at 30 and 10, so the second gap starts at 11 and
    // runs 19 sectors up to 30.
    EXPECT_EQ(Module1::FreeSpaceMap[0][1], 11) << "sector 20 is free again";
    EXPECT_EQ(Module1::FreeSpaceLen[0][1], 19);
}

TEST_F(CatalogueEdits, DeleteMovesTheLaterEntriesUpWithinTheirCatalogue) {
    std::vector<Entry> five;
    for (int i = 0; i < 5; ++i) five.push_back(Entry{QString("F%1").arg(i), '$', false, 0, 0, 0x100, 50 - i * 10});

    Fixture::MakeSide(0, 80, false, five);
    // JUNK goes in slot 5, past the count of five, and LAST in slot 30. The delete below moves
    // every slot up to 30 by one, not just the slots in use.
    Fixture::PutEntry(0, 0, 5, Entry{"JUNK", '$', false, 1, 2, 3, 4});  // beyond the count
    Fixture::PutEntry(0, 0, 30, Entry{"LAST", '$', false, 1, 2, 3, 4});
    const QByteArray junk = Slot(0, 0, 5);
    EXPECT_FALSE(Module2::DeleteFile("$.F2", false));
    EXPECT_EQ(Names(0), (QStringList{"$.F0", "$.F1", "$.F3", "$.F4"}));
    EXPECT_EQ(Slot(0, 0, 4), junk) << "slot 4 takes what slot 5 held";
    EXPECT_EQ(Slot(0, 0, 30), QByteArray(16, '\0'));
    EXPECT_EQ(Sequence(0), 0x01);
    // F0 to F4 sit at sectors 50, 40, 30, 20 and 10. Freeing F2's sector 30 makes the third gap
    // run from 21 for 19 sectors, up to F1 at 40.
    EXPECT_EQ(Module1::FreeSpaceMap[0][2], 21) << "the deleted file's sector is free";
    EXPECT_EQ(Module1::FreeSpaceLen[0][2], 19);

    Fixture::MakeSide(0, 80, false, {five[0]});
    EXPECT_FALSE(Module2::DeleteEntry(0, 0, false));
    EXPECT_EQ(Byte(0, 261), 0);
    EXPECT_EQ(Slot(0, 0, 0), QByteArray(16, '\0'));

    // Watford: 31 entries in the first catalogue, 3 in the second; nothing crosses between them.
    std::vector<Entry> many;
    for (int i = 0; i < 34; ++i) many.push_back(Entry{QString("N%1").arg(i), '$', false, 0, 0, 0x100, 700 - i * 10});
    Fixture::MakeSide(1, 80, true, many);
    EXPECT_FALSE(Module2::DeleteEntry(1, 5, false));
    // Deleting index 5 drops the first catalogue's count byte at 261 to 30 times 8. The second
    // catalogue's count at 773 keeps 3 times 8.
    EXPECT_EQ(Byte(1, 261), 30 * 8);
    EXPECT_EQ(Byte(1, 773), 3 * 8);
    EXPECT_EQ(Module2::GetName(1, 29), "$.N30");
    // Indexes run on across both catalogues, so after the delete index 30 is the second
    // catalogue's first entry, which did not move.
    EXPECT_EQ(Module2::GetName(1, 30), "$.N31") << "now the second catalogue's slot 0";
    EXPECT_EQ(Slot(1, 0, 30), QByteArray(16, '\0'));

    EXPECT_FALSE(Module2::DeleteEntry(1, 31, false));  // the second catalogue's slot 1
    EXPECT_EQ(Byte(1, 773), 2 * 8);
    EXPECT_EQ(Names(1).mid(30), (QStringList{"$.N31", "$.N33"}));
    EXPECT_EQ(Slot(1, 1, 30), QByteArray(16, '\0'));
}

TEST_F(CatalogueEdits, DeleteOfALockedFile) {
    Fixture::MakeSide(0, 80, false, {Entry{"SAFE", '$', true, 0, 0, 0x100, 9}});
    const QByteArray before = Side(0);
    // DeleteFile returns true for a refusal and quotes the name as typed. DeleteEntry below quotes
    // the catalogue's own spelling instead.
    EXPECT_TRUE(Module2::DeleteFile("$.safe", false));
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Cannot Delete Locked File : $.safe"}) << "the name as passed in";
    ExpectUnchanged(0, before);

    EXPECT_TRUE(Module2::DeleteEntry(0, 0, false));
    EXPECT_EQ(dialogs.MessageTexts().last(), "Cannot Delete Locked File : $.SAFE");

    EXPECT_FALSE(Module2::DeleteFile("$.NONE", false)) << "no such file is not a refusal";
    ExpectUnchanged(0, before);
    EXPECT_EQ(dialogs.messages.size(), 2);

    EXPECT_FALSE(Module2::DeleteFile("$.SAFE", true));
    EXPECT_EQ(Module7::GetNumberOfDirEntries(0), 0);
    EXPECT_EQ(dialogs.messages.size(), 2);
}

TEST_F(CatalogueEdits, RenameRulesAndTheirOrder) {
    struct Case { const char* typed; bool force; const char* renamed; const char* message; };
    // Each case gives the typed name, whether the file is locked and the rename forced, and either
    // the resulting name or the one expected message. The text is trimmed and cut to nine
    // characters, then checked against existing names, then for illegal characters, then for a
    // one-character directory. So GAMES.BASIC is judged as GAMES.BAS, and AB*CD.E fails on its
    // characters before its directory.
    const Case cases[] = {
        {"game", false, "$.game", nullptr},
        {"  T.X  ", false, "T.X", nullptr},
        {"$.A.B", false, "$.A.B", nullptr},
        {"$.ABCDEFG*", false, "$.ABCDEFG", nullptr},  // cut to 9 before any test
        {"$.OK", true, "$.OK", nullptr},
        {"$.abc", false, nullptr, "$.abc Already Exists"},
        {"$.A B", false, nullptr, "$.A B Already Exists"},  // exists is tested before the characters
        {"$.MY FILE", false, nullptr, "File $.MY FILE Contains Illegal Characters"},
        {"$.A#", false, nullptr, "File $.A# Contains Illegal Characters"},
        {"AB*CD.E", false, nullptr, "File AB*CD.E Contains Illegal Characters"},
        {"GAMES.BASIC", false, nullptr, "File GAMES.BAS Does Not Contain A Valid Directory Name"},
        {".", false, nullptr, "File . Does Not Contain A Valid Directory Name"},
    };
    for (const Case& c : cases) {
        dialogs.messages.clear();
        // ABC is locked exactly when the case forces. A forced rename therefore passes the lock
        // test and keeps the lock bit.
        Fixture::MakeSide(0, 80, false, {Entry{"ABC", '$', c.force, 0, 0, 0x100, 20}, Entry{"A B", '$', false, 0, 0, 0x100, 10}});
        Module1::gDirty = false;
        const QByteArray before = Side(0);
        const bool refused = Module2::RenameFile(c.typed, "$.ABC", c.force);
        if (c.renamed) {
            EXPECT_FALSE(refused) << c.typed;
            EXPECT_EQ(Module2::GetName(0, 0), c.renamed);
            EXPECT_EQ(Module3::GetFileAttr(Module7::GetDirOffset(0, 0)), c.force ? "L" : " ") << "the lock bit stays";
            EXPECT_EQ(Slot(0, 0, 0).mid(8), before.mid(264, 8)) << "the information record stays";
            EXPECT_EQ(Sequence(0), 0x01);
            EXPECT_TRUE(dialogs.messages.isEmpty());
        } else {
            EXPECT_TRUE(refused) << c.typed;
            EXPECT_EQ(dialogs.MessageTexts(), QStringList{c.message});
            ExpectUnchanged(0, before);
        }
    }
}

TEST_F(CatalogueEdits, RenameOfALockedOrMissingFile) {
    Fixture::MakeSide(0, 80, false, {Entry{"LOCKED", '$', true}});
    const QByteArray before = Side(0);
    // The new name contains an illegal #, yet only the lock message appears, so the lock is
    // checked first.
    EXPECT_TRUE(Module2::RenameFile("$.NEW#", "$.locked", false));
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Cannot Rename Locked File : $.locked"}) << "lock is tested first";
    // A missing old name or index is refused with true and no message, even when forced.
    EXPECT_TRUE(Module2::RenameFile("$.NEW", "$.NONE", true));
    EXPECT_TRUE(Module2::RenameEntry(0, 1, "$.NEW", true));
    EXPECT_EQ(dialogs.messages.size(), 1) << "a missing file is refused without a message";
    ExpectUnchanged(0, before);
}

TEST_F(CatalogueEdits, RenameInTheSecondWatfordCatalogue) {
    std::vector<Entry> entries;
    for (int i = 0; i < 33; ++i) entries.push_back(Entry{QString("N%1").arg(i), '$', false, 0, 0, 0x100, 700 - i * 10});
    Fixture::MakeSide(0, 80, true, entries);
    // Index 32 is slot 1 of the second catalogue. Its name bytes hold NEW padded with spaces to
    // seven characters, and the directory W in the eighth.
    EXPECT_FALSE(Module2::RenameEntry(0, 32, "W.NEW", false));
    EXPECT_EQ(Slot(0, 1, 1).left(8), QByteArray("NEW    W"));
    // RenameFile takes the new name first, so this renames W.NEW to $.N0. It is refused because N0
    // sits in the first catalogue.
    EXPECT_TRUE(Module2::RenameFile("$.N0", "W.NEW", false));
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"$.N0 Already Exists"}) << "names of the first catalogue count too";
}

TEST_F(CatalogueEdits, SetAddressesKeepsLengthAndSector) {
    struct Case { const char *load, *exec, *loadShown, *execShown; };
    const Case cases[] = {
        {"FF1900", "FF8023", "FF1900", "FF8023"},
        {"031900", "020000", "FF1900", "020000"},  // 03 and FF both store both high bits
        {"000E00", "00801F", "000E00", "00801F"},
    };
    for (const Case& c : cases) {
        // Length 0x2ABCD and sector 0x2F5 both reach above their low bytes. The checks below show
        // that their high parts survive the address change.
        Fixture::MakeSide(0, 80, false, {Entry{"F", '$', false, 0x31234, 0x35678, 0x2ABCD, 0x2F5}});
        Module2::SetFileAttr("$.F", c.load, c.exec);
        const int info = Module7::GetDirOffset(0, 0) + 256;
        EXPECT_EQ(Module3::GetLoad(info), c.loadShown);
        EXPECT_EQ(Module3::GetExec(info), c.execShown);
        EXPECT_EQ(Module3::GetSize(info), "02ABCD");
        EXPECT_EQ(Module3::GetSector(info), "2F5");
        EXPECT_EQ(Sequence(0), 0x01);
    }
    const QByteArray before = Side(0);
    Module1::gDirty = false;
    Module2::SetFileAttr("$.NONE", "001900", "001900");
    ExpectUnchanged(0, before);
}

TEST_F(CatalogueEdits, Titles) {
    struct Case { const char* typed; QByteArray stored; };
    const Case cases[] = {
        {"MY DISC", QByteArray("MY DISC\0\0\0\0\0", 12)},
        {"  GAMES  ", QByteArray("GAMES\0\0\0\0\0\0\0", 12)},
        {"ABCDEFGHIJKLMN", QByteArray("ABCDEFGHIJKL")},
        {"", QByteArray(12, '\0')},
    };
    for (const Case& c : cases) {
        // The first eight title bytes are filled with x before each case, so any byte a shorter
        // title failed to clear would show.
        Fixture::Poke(1, 0, QByteArray(8, 'x'));
        Module2::SetTitle(1, c.typed);
        EXPECT_EQ(Peek(1, 0, 8) + Peek(1, 256, 4), c.stored) << c.typed;
    }
    EXPECT_EQ(Sequence(1), 0x04);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    Module1::gDirty = false;
    const QByteArray before = Side(1);
    // Dot, dollar, dash and tab are refused. ABCDEFGHIJKL- is refused although cutting it to
    // twelve would drop the dash, so characters are checked on the whole text before the cut.
    for (const char* refused : {"MY.DISC", "$GAMES", "ABCDEFGHIJKL-", "TAB\tX"}) Module2::SetTitle(1, refused);
    EXPECT_EQ(dialogs.MessageTexts(),
              (QStringList{"Title MY.DISC Contains Illegal Characters", "Title $GAMES Contains Illegal Characters",
                           "Title ABCDEFGHIJKL- Contains Illegal Characters", "Title TAB\tX Contains Illegal Characters"}));
    ExpectUnchanged(1, before);
}
