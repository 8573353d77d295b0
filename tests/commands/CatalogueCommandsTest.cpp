/*
 * Tests the main window's catalogue commands (Select All, Lock, Unlock, Delete and Compact) and
 * the effect of a new single-sided image on later commands. Each test builds an image with
 * OpenBuilt, picks rows with Click or Select, runs a frmMain action, and compares the list's Rows,
 * Column and SelectedNames with the catalogue bytes and the modified mark. RenameBehindTheList
 * changes a name in the catalogue without touching the list, so a $.Z row shows that a command
 * refilled the list from the image.
 */
#include <QDir>

#include "CommandsFixture.h"
#include "commands/frmTitle.h"
#include "disc/FileBytes.h"
#include "disc/Fields.h"
#include "disc/Geometry.h"
#include "support/WhenTrue.h"

using Fixture::Entry;

namespace {

using Command = bool (frmMain::*)();

// Four files; the catalogue holds them in descending order of start sector,
// so the rows (by name) run against the catalogue's order.
const std::vector<Entry> kFour = {Entry{"D", '$', true, 0, 0, 0x100, 5}, Entry{"C", '$', false, 0, 0, 0x100, 4},
                                  Entry{"B", '$', true, 0, 0, 0x100, 3}, Entry{"A", '$', false, 0, 0, 0x100, 2}};

class CatalogueCommands : public CommandsTest {
protected:
    void OpenFour() {
        OpenBuilt("four.ssd", [] { Fixture::MakeSide(0, 80, false, kFour); });
    }
    // Renames entry 3 ($.A) behind the list's back, to tell a refill by.
    static void RenameBehindTheList() { Fixture::Poke(0, 8 + 3 * 8, QByteArray("Z      ", 7)); }
};

}  // namespace

// Side 1 holds kFour, stored in descending start sector, so D is entry 0 and A is entry 3; the
// poke renames $.A in the catalogue only.
TEST_F(CatalogueCommands, SelectAllSelectsEveryRowWithoutARefill) {
    Start();
    OpenBuilt("sel.dsd", [] {
        Fixture::MakeSide(0, 80, false, {});
        Fixture::MakeSide(1, 80, false, kFour);
    });
    Module1::cur_drive = 0;
    Module1::mSelectedItem = 7;
    window->FileSelectAll_Action();
    // Side 0 is current and has no rows, so Select All does nothing.
    EXPECT_EQ(Module1::mSelectedItem, 7) << "an empty list changes nothing";
    // The other list keeps its single selected row.
    EXPECT_TRUE(SelectedNames(1).size() == 1);

    Click(1, "$.C");
    Fixture::Poke(1, 8 + 3 * 8, QByteArray("Z      ", 7));
    window->FileSelectAll_Action();
    EXPECT_EQ(SelectedNames(1), (QStringList{"$.A", "$.B", "$.C", "$.D"}));
    EXPECT_EQ(Module1::mSelectedItem, 0);
    // Row 0 is $.A, and SelectedEntry gives its catalogue index 3, not its row number.
    EXPECT_EQ(window->SelectedEntry(), 3) << "row 0, $.A, is the file worked on";
    // The list still shows $.A rather than $.Z, so Select All did not read the catalogue again.
    EXPECT_EQ(Column(1, 0), (QStringList{"$.A", "$.B", "$.C", "$.D"})) << "not refilled";
    EXPECT_EQ(Module1::cur_drive, 1);
}

TEST_F(CatalogueCommands, LockUnlockAndDeleteActOnTheSelectedRows) {
    struct Case {
        const char* what;
        Command command;
        bool deleteLocked;
        QStringList selected;
        QStringList names, attrs, messages;
    };
    // Lock and unlock change only the rows chosen: C stays unlocked after the lock, and A stays
    // unlocked after the unlock. Delete keeps each locked file with one message per file unless
    // Delete Locked Files is checked. For example, deleting A, B and C keeps B and leaves B and D.
    const Case cases[] = {
        {"lock", &frmMain::FileLockFile_Action, false, {"$.A", "$.B"}, {"$.A", "$.B", "$.C", "$.D"}, {"L", "L", " ", "L"}, {}},
        {"unlock", &frmMain::FileUnlockFile_Action, false, {"$.B", "$.C", "$.D"}, {"$.A", "$.B", "$.C", "$.D"}, {" ", " ", " ", " "}, {}},
        {"delete, locked kept", &frmMain::FileDeleteFile_Action, false, {"$.A", "$.B", "$.C"}, {"$.B", "$.D"}, {"L", "L"},
         {"Cannot Delete Locked File : $.B"}},
        {"delete locked", &frmMain::FileDeleteFile_Action, true, {"$.A", "$.B", "$.C"}, {"$.D"}, {"L"}, {}},
        {"delete first and last", &frmMain::FileDeleteFile_Action, false, {"$.A", "$.D"}, {"$.B", "$.C", "$.D"}, {"L", " ", "L"},
         {"Cannot Delete Locked File : $.D"}},
    };
    Start();
    for (const Case& c : cases) {
        OpenFour();
        dialogs.messages.clear();
        // The option is set for every case, since one case's setting would otherwise carry into
        // the next.
        window->OptionsDeleteLockedFiles()->setChecked(c.deleteLocked);
        Select(0, c.selected);
        (window->*c.command)();
        EXPECT_EQ(Column(0, 0), c.names) << c.what;
        EXPECT_EQ(Column(0, 1), c.attrs) << c.what;
        EXPECT_EQ(dialogs.MessageTexts(), c.messages) << c.what;
        EXPECT_TRUE(TitleMarked()) << c.what;
        // Every case refills the list and chooses its first row, whatever was chosen before.
        EXPECT_EQ(SelectedNames(0), QStringList{c.names[0]}) << c.what << ": refilled, first row selected";
        EXPECT_EQ(Module1::mSelectedItem, 0) << c.what;
    }
}

// All rows are selected but no row is chosen: the command must neither refill the list (it still
// shows $.A) nor mark the image dirty.
TEST_F(CatalogueCommands, WithoutAChosenRowNothingHappens) {
    Start();
    for (Command command : {&frmMain::FileLockFile_Action, &frmMain::FileUnlockFile_Action, &frmMain::FileDeleteFile_Action}) {
        OpenFour();
        window->lvwDB(0)->selectAll();
        Module1::mSelectedItem = -1;
        RenameBehindTheList();
        (window->*command)();
        EXPECT_EQ(Column(0, 0), (QStringList{"$.A", "$.B", "$.C", "$.D"})) << "not refilled";
        EXPECT_FALSE(Module1::gDirty);
    }
}

// A chosen row with nothing selected: the list is refilled, so the renamed $.A shows as $.Z sorted
// last, but no entry changes and the image stays clean.
TEST_F(CatalogueCommands, AChosenRowButNoSelectionOnlyRefills) {
    Start();
    for (Command command : {&frmMain::FileLockFile_Action, &frmMain::FileUnlockFile_Action, &frmMain::FileDeleteFile_Action}) {
        OpenFour();
        window->lvwDB(0)->clearSelection();
        RenameBehindTheList();
        (window->*command)();
        EXPECT_EQ(Column(0, 0), (QStringList{"$.B", "$.C", "$.D", "$.Z"})) << "refilled";
        EXPECT_EQ(Column(0, 1), (QStringList{"L", " ", "L", " "}));
        EXPECT_FALSE(Module1::gDirty);
    }
}

// The two names differ only in case; only the row clicked, $.twin, is locked or deleted, and
// $.TWIN is untouched.
TEST_F(CatalogueCommands, FilesOfTheSameNameAreReachedThroughTheirOwnRow) {
    Start();
    const auto build = [] {
        Fixture::MakeSide(0, 80, false, {Entry{"TWIN", '$', false, 0, 0, 1, 3}, Entry{"twin", '$', false, 0, 0, 1, 2}});
    };
    OpenBuilt("twins.ssd", build);
    Select(0, {"$.twin"});
    window->FileLockFile_Action();
    EXPECT_EQ(Rows(0)[0].mid(0, 2), (QStringList{"$.TWIN", " "}));
    EXPECT_EQ(Rows(0)[1].mid(0, 2), (QStringList{"$.twin", "L"}));

    OpenBuilt("twins.ssd", build);
    Select(0, {"$.twin"});
    window->FileDeleteFile_Action();
    EXPECT_EQ(Column(0, 0), QStringList{"$.TWIN"});
}

// Thirty-five files on a Watford side, given sectors 300 down to 266, so F00 is entry 0 and F34 is
// entry 34.
TEST_F(CatalogueCommands, DeletingAcrossBothWatfordCataloguesRemovesExactlyTheSelection) {
    std::vector<Entry> files;
    QStringList all;
    for (int i = 0; i < 35; ++i) {
        files.push_back(Entry{QString("F%1").arg(i, 2, 10, QChar('0')), '$', false, 0, 0, 0x100, 300 - i});
        all.append("$." + files.back().name);
    }
    Start();
    OpenBuilt("many.ssd", [&] { Fixture::MakeSide(0, 80, true, files); });
    const QStringList doomed{"$.F01", "$.F02", "$.F05", "$.F30", "$.F32", "$.F34"};  // entries 31 on: second catalogue
    Select(0, doomed);
    window->FileDeleteFile_Action();
    QStringList left = all;
    for (const QString& name : doomed) left.removeOne(name);
    EXPECT_EQ(Column(0, 0), left);
    // Each remaining entry's data must still match the file named by its own number, e.g. "$.F33"
    // becomes "F33" and then 33, so entries moved within or between the two catalogues still point
    // at their own bytes.
    for (int i = 0; i < Module7::GetNumberOfDirEntries(0); ++i) {
        const QString name = Module2::GetName(0, i).mid(2);
        EXPECT_EQ(Module1::EntryBytes(0, i), Fixture::FilePattern(files[size_t(name.mid(1).toInt())])) << name.toStdString();
    }
}

// Side 1 is Watford, with three entries in the first catalogue and two in the second, and data at
// sectors 20, 10, 4, 100 and 50.
TEST_F(CatalogueCommands, CompactClosesTheGapsOfAFragmentedWatfordSide) {
    Start();
    OpenBuilt("frag.dsd", [] {
        Fixture::MakeSide(0, 80, false, {Entry{"KEEP", '$', false, 0, 0, 0x100, 50}});
        Fixture::MakeSide(1, 80, true, {});
        const std::vector<Entry> first{Entry{"E0", '$', true, 0x1900, 0x8023, 0x200, 20},
                                       Entry{"E1", '$', false, 0, 0, 0x100, 10}, Entry{"E2", '$', false, 0, 0, 0x0FF, 4}};
        const std::vector<Entry> second{Entry{"F0", '$', false, 0, 0, 0x300, 100}, Entry{"F1", 'W', false, 0, 0, 0x001, 50}};
        for (int i = 0; i < 3; ++i) Fixture::PutEntry(1, 0, i, first[size_t(i)]);
        for (int i = 0; i < 2; ++i) Fixture::PutEntry(1, 1, i, second[size_t(i)]);
        Fixture::SetCount(1, 0, 3);
        Fixture::SetCount(1, 1, 2);
        for (const Entry& e : first) Fixture::Poke(1, e.sector * 256, Fixture::FilePattern(e));
        for (const Entry& e : second) Fixture::Poke(1, e.sector * 256, Fixture::FilePattern(e));
    });
    Click(1, "$.F0");
    window->DiscCompactDisc_Action();
    // Packed from sector 4 upward in order of the old start sector: E2 stays at 4 (1 sector), E1
    // moves from 10 to 5, E0 from 20 to 6 and 7, F1 from 50 to 8, and F0 from 100 to 9 through 11.
    EXPECT_EQ(Rows(1), (std::vector<QStringList>{{"$.E0", "L", "001900", "008023", "000200", "006"},
                                                 {"$.E1", " ", "000000", "000000", "000100", "005"},
                                                 {"$.E2", " ", "000000", "000000", "0000FF", "004"},
                                                 {"$.F0", " ", "000000", "000000", "000300", "009"},
                                                 {"W.F1", " ", "000000", "000000", "000001", "008"}}));
    // Byte 261 is the first catalogue's count, five entries times 8; byte 773, two sectors on, is
    // the same byte in the second catalogue, which is now empty.
    EXPECT_EQ(Fixture::Peek(1, 261, 1), QByteArray(1, char(5 * 8))) << "all five in the first catalogue";
    EXPECT_EQ(Fixture::Peek(1, 773, 1), QByteArray(1, 0));
    // F0, the file with the highest start sector, is now entry 0, and its data moved with it.
    EXPECT_EQ(Module1::EntryBytes(1, 0), Fixture::FilePattern(Entry{"F0", '$', false, 0, 0, 0x300, 0}));
    // KEEP still starts at sector 50, shown in hex as 032.
    EXPECT_EQ(Rows(0)[0][5], "032") << "side 0 untouched";
    EXPECT_TRUE(TitleMarked());
    EXPECT_EQ(SelectedNames(1), QStringList{"$.E0"});
}

// kFour already lies packed from sector 2, so the sectors are unchanged, yet the image is still
// marked modified.
TEST_F(CatalogueCommands, CompactOfASideWithoutGapsStillMarksTheImageModified) {
    Start();
    OpenFour();
    window->DiscCompactDisc_Action();
    EXPECT_EQ(Column(0, 5), (QStringList{"002", "003", "004", "005"}));
    EXPECT_TRUE(TitleMarked());
}

// Side 1 holds the files and is current until the new single-sided image hides it; the snapshot
// then proves that no later command writes to it.
TEST_F(CatalogueCommands, AfterANewSingleSidedImageNoCommandReachesTheHiddenSide) {
    Start();
    OpenBuilt("two.dsd", [] {
        Fixture::MakeSide(0, 80, false, {});
        Fixture::MakeSide(1, 80, false, kFour);
    });
    ASSERT_EQ(Module1::cur_drive, 1) << "side 1, the side with files, is current";
    window->RunMenuCommand("NewDiscImageTrackSSD200Kssd");
    EXPECT_EQ(Module1::cur_drive, 0);
    EXPECT_EQ(window->lvwDB(1)->topLevelItemCount(), 0) << "the hidden list keeps no rows";
    const QByteArray side1 = Fixture::Peek(1, 0, Module1::kSideSize);

    dialogs.onModal = [](QDialog& d) {
        auto& dialog = dynamic_cast<frmTitle&>(d);
        dialog.txtTitle()->setText("SHOWN");
        dialog.cmdOK()->click();
        return dialog.result();
    };
    window->RunMenuCommand("DiscSetTitle");
    EXPECT_EQ(Module2::GetTitle(0), "SHOWN");

    // Nothing is selected on the side shown: Select All, Export and Rename find nothing to act on.
    window->RunMenuCommand("FileSelectAll");
    QDir().mkpath(tmp.Path("out"));
    dialogs.fileChoices = {tmp.Ref("out")};
    window->RunMenuCommand("FileExportFile");
    EXPECT_TRUE(QDir(tmp.Path("out")).isEmpty());
    dialogs.fileChoices.clear();
    bool editStarted = false;
    // Should an edit start after all, it is ended at once rather than waited on for ever.
    WhenTrue endAnEdit([this] { return window->lvwDB(1)->IsEditing(); },
                       [this, &editStarted] {
                           editStarted = true;
                           window->lvwDB(1)->CancelEdit();
                       });
    window->RunMenuCommand("FileRenameFile");
    EXPECT_FALSE(editStarted);
    EXPECT_FALSE(window->lvwDB(1)->IsEditing());
    EXPECT_EQ(Fixture::Peek(1, 0, Module1::kSideSize), side1);

    dialogs.fileChoices = {tmp.Ref("one.ssd")};
    window->RunMenuCommand("DiscSaveDiscImage");
    // A single-sided image starts with side 0's catalogue, whose first 8 bytes are the title
    // padded with zeros.
    EXPECT_EQ(tmp.Read("one.ssd").left(8), QByteArray("SHOWN\0\0\0", 8)) << "the change is in the saved image";
}
