/*
 * Tests that the main window's two catalogue lists, their status lines and the title reflect disc
 * images the fixture builds in place. The tests cover which sides show, how raw catalogue name
 * bytes are listed, the row order and the empty-side case. They also check how clicks, focus and
 * keys move Module1's current drive and selected row.
 */
#include <QTest>

#include "MainWindowFixture.h"
#include "disc/CatalogueRows.h"
#include "disc/ImageFiles.h"
#include "disc/Module1.h"

using Fixture::Entry;
using Table = std::vector<QStringList>;

TEST_F(MainWindowTest, ListsShowEachSideOfEveryKindOfImage) {
    struct Case { const char* file; int tracks; bool watford; const char* status0; };
    // Capacity is tracks × 10 sectors × 256 bytes: 80 tracks give 204800 = 203264 free + 1536
    // used, and 40 tracks give 102400 = 100864 + 1536. The Watford images report 512 more used
    // bytes.
    const Case cases[] = {
        {"acorn80.dsd", 80, false, "Drive 0 : 2 files(s), 203264 Bytes Free, 1536 Bytes Used"},
        {"watford80.dsd", 80, true, "Drive 0 : 2 files(s), 202752 Bytes Free, 2048 Bytes Used"},
        {"acorn40.ssd", 40, false, "Drive 0 : 2 files(s), 100864 Bytes Free, 1536 Bytes Used"},
        {"watford40.ssd", 40, true, "Drive 0 : 2 files(s), 100352 Bytes Free, 2048 Bytes Used"},
    };
    Start();
    for (const Case& c : cases) {
        const bool dsd = QString(c.file).endsWith(".dsd");
        // The last sector of the side, 799 or 399, is listed in hex as 31F or 18F; GAME starts
        // there.
        const int last = c.tracks * 10 - 1;  // the file runs past the end of the side
        OpenBuilt(c.file, [&] {
            Fixture::MakeSide(0, c.tracks, c.watford,
                              {Entry{"GAME", '$', true, 0x31900, 0x3801F, 0x1234, last},
                               Entry{"ABC", 'W', false, 0x1900, 0x8023, 0x300, 4}});
            Fixture::MakeSide(1, c.tracks, c.watford, {Entry{"SIDE1", '$', false, 0, 0, 10, 9}});
        });
        const QString sector = c.tracks == 40 ? "18F" : "31F";
        // Load 0x31900 and exec 0x3801F are listed as FF1900 and FF801F, the locked file shows L,
        // and lengths and sectors are zero-padded hex.
        EXPECT_EQ(Rows(0), (Table{{"$.GAME", "L", "FF1900", "FF801F", "001234", sector},
                                  {"W.ABC", " ", "001900", "008023", "000300", "004"}}))
            << c.file;
        EXPECT_EQ(window->MsgText(0)->text(), c.status0) << c.file;
        EXPECT_EQ(window->windowTitle(), QString("Fennick - ") + c.file);
        // A single-sided image hides the second list.
        EXPECT_EQ(window->lvwDB(1)->isHidden(), !dsd);
        if (dsd) {
            EXPECT_EQ(Rows(1), (Table{{"$.SIDE1", " ", "000000", "000000", "00000A", "009"}}));
            EXPECT_TRUE(window->MsgText(1)->text().startsWith("Drive 1 : 1 files(s), "));
        }
        EXPECT_EQ(Module1::cur_drive, 0);
        EXPECT_EQ(Module1::mSelectedItem, 0);
        EXPECT_EQ(window->lvwDB(0)->selectedItems().size(), 1);
    }
}

TEST_F(MainWindowTest, ListedNamesFollowTheCatalogueBytes) {
    Start();
    OpenBuilt("names.ssd", [] {
        Fixture::MakeSide(0, 80, false, {Entry{"ZED", '$', false, 0, 0, 1, 20}, Entry{"B C", 'a', false, 0, 0, 1, 19},
                                         Entry{"       ", 'X', false, 0, 0, 1, 18}, Entry{"CR", '$', false, 0, 0, 1, 17},
                                         Entry{"STOP", '$', false, 0, 0, 1, 16}, Entry{"HIDDEN", '$', false, 0, 0, 1, 15}});
        // Offset 8 + 8 × i holds the name of catalogue entry i; these bytes overwrite the names
        // MakeSide wrote.
        Fixture::Poke(0, 8 + 0 * 8, QByteArray("\xDA\xC5" "D    ", 7));  // bit 7 set on the letters
        Fixture::Poke(0, 8 + 3 * 8, QByteArray("CR\rXY  ", 7));          // cut at the CR
        Fixture::Poke(0, 8 + 4 * 8, QByteArray(1, '\x80'));                // a NUL name ends the listing
    });
    QStringList names;
    for (const QStringList& row : Rows(0)) names.append(row[0]);
    // STOP and HIDDEN are missing because entry 4 ends the listing, yet the status line still
    // counts six files. The all-space name shows as "X.", the inner space of "B C" stays, and rows
    // sort by character code, so '$' comes before 'X' and 'X' before 'a'.
    EXPECT_EQ(names, (QStringList{"$.CR", "$.ZED", "X.", "a.B C"}));
    EXPECT_EQ(window->MsgText(0)->text().left(22), "Drive 0 : 6 files(s), ");
}

// The list shows the model's order, which is the order the list control's own
// sort gives: letter case counts, and rows of equal names keep catalogue order.
TEST_F(MainWindowTest, RowsComeInTheModelsListOrder) {
    Start();
    OpenBuilt("order.ssd", [] {
        Fixture::MakeSide(0, 80, false, {Entry{"b", '$', false, 0, 0, 1, 30}, Entry{"TWIN", '$', false, 0, 0, 1, 29},
                                         Entry{"B", '$', false, 0, 0, 1, 28}, Entry{"_X", '$', false, 0, 0, 1, 27},
                                         Entry{"TWIN", '$', true, 0, 0, 1, 26}, Entry{"A", 'a', false, 0, 0, 1, 25},
                                         Entry{"Z", '!', false, 0, 0, 1, 24}, Entry{"a", '$', false, 0, 0, 1, 23}});
    });
    QStringList model;
    for (const Module3::CatalogueRow& r : Module3::ListedRows(0)) model << r.fileName + "@" + r.sector;
    const auto shown = [this] {
        QStringList out;
        for (const QStringList& row : Rows(0)) out << row[0] + "@" + row[5];
        return out;
    };
    // '_' sorts after upper-case and before lower-case letters; the two TWIN rows keep catalogue
    // order, sector 01D (entry 1) before 01A (entry 4).
    EXPECT_EQ(shown(), (QStringList{"!.Z@018", "$.B@01C", "$.TWIN@01D", "$.TWIN@01A", "$._X@01B",
                                    "$.a@017", "$.b@01E", "a.A@019"}));
    EXPECT_EQ(shown(), model);
    window->lvwDB(0)->sortItems(0, Qt::AscendingOrder);
    EXPECT_EQ(shown(), model) << "the list control would order the rows differently";
}

TEST_F(MainWindowTest, EmptySideShowsItsFreeSpaceAndNoSelection) {
    Start();
    OpenBuilt("empty.dsd", [] {
        Fixture::MakeSide(0, 80, false, {});
        Fixture::MakeSide(1, 80, false, {Entry{"ONE", '$', false, 0, 0, 1, 2}});
    });
    EXPECT_TRUE(Rows(0).empty());
    // 204288 = 204800 − 512, so an empty Acorn side still uses 512 bytes.
    EXPECT_EQ(window->MsgText(0)->text(), "Drive 0 : 0 files(s), 204288 Bytes Free, 512 Bytes Used");
    EXPECT_EQ(Module1::mSelectedItem, -1);
    EXPECT_EQ(Module1::cur_drive, 1) << "side 1 was refilled last with rows";
    EXPECT_EQ(window->SelectedEntry(), -1);
}

TEST_F(MainWindowTest, TheFileWorkedOnFollowsClicksFocusAndKeys) {
    Start();
    OpenBuilt("sel.dsd", [] {
        Fixture::MakeSide(0, 80, false, {Entry{"A0", '$', false, 0, 0, 1, 4}, Entry{"B0", '$', false, 0, 0, 1, 3}});
        Fixture::MakeSide(1, 80, false,
                          {Entry{"C1", '$', false, 0, 0, 1, 5}, Entry{"A1", '$', false, 0, 0, 1, 4},
                           Entry{"B1", '$', false, 0, 0, 1, 3}});
    });
    CatalogueList* right = window->lvwDB(1);
    // Side 1 lists A1, B1, C1, so row 2 is C1.
    const QRect row2 = right->visualItemRect(right->topLevelItem(2));
    QTest::mouseClick(right->viewport(), Qt::LeftButton, {}, row2.center());
    EXPECT_EQ(Module1::cur_drive, 1);
    EXPECT_EQ(Module1::mSelectedItem, 2);
    EXPECT_EQ(window->SelectedEntry(), 0) << "row 2 (C1) is catalogue entry 0";

    // Up moves the highlight to row 1, B1, which is catalogue entry 2.
    QTest::keyClick(right, Qt::Key_Up);
    EXPECT_EQ(window->SelectedEntry(), 2) << "B1, the highlighted row";

    window->lvwDB(0)->setFocus();
    // Lets queued events run before Module1 is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(Module1::cur_drive, 0);
    EXPECT_EQ(Module1::mSelectedItem, 0);
    EXPECT_EQ(window->SelectedEntry(), 0) << "A0 of side 0, never a row of the other list";

    QTest::keyClick(window->lvwDB(0), Qt::Key_Down, Qt::ShiftModifier);
    // Shift+Down extends the selection from A0 to B0, catalogue entries 0 and 1.
    EXPECT_EQ(window->SelectedEntries(), (QList<int>{0, 1}));
}

TEST_F(MainWindowTest, TitleShowsTheUnsavedMarkAndNamesLiterally) {
    Start();
    EXPECT_EQ(window->windowTitle(), "Fennick - NewDisc.dsd");
    Module1::gDirty = true;
    Module1::gsRoot = "odd[*]name.ssd";
    window->GetRootTitles(0);
    // The window handle's title is the text actually shown after Qt handles the "[*]" placeholder;
    // the name keeps its brackets literally and the unsaved mark is a trailing '*'.
    EXPECT_EQ(window->windowHandle()->title(), "Fennick - odd[*]name.ssd*");
    // Module1's globals outlive this test, so the flag is put back.
    Module1::gDirty = false;
}
