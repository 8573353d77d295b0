/*
 * Tests renaming a catalogue entry in place. Clicking a row makes its side current;
 * FileRenameFile_Action then opens an editor on that row and returns only when the edit has ended.
 * Because the action runs events while the editor is open, each test queues a zero-delay timer
 * before calling it. The timer's callback finds the QLineEdit in the list's viewport and types
 * into it. Afterwards the checks read the lists' rows and the module-level flags gDone, gDirty and
 * gOldString that the rename shares with the rest of the program.
 */
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "MainWindowFixture.h"
#include "disc/Fields.h"
#include "disc/ImageFiles.h"
#include "disc/Module1.h"

using Fixture::Entry;

namespace {

using EditAction = std::function<void(QLineEdit* editor, CatalogueList* list)>;

// Returns column 0 of each top-level row of a side's list, in display order; the text is the
// qualified name, such as "$.ALPHA".
QStringList Names(int side) {
    QStringList names;
    for (int r = 0; r < frmMain()->lvwDB(side)->topLevelItemCount(); ++r)
        names.append(frmMain()->lvwDB(side)->topLevelItem(r)->text(0));
    return names;
}

class Rename : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start();
        window->activateWindow();
        // Mouse clicks, key clicks and focus changes in these tests need the window active to
        // reach their widgets.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // Side 0 holds ALPHA and LOCKED and side 1 holds BETA; the tests rely on these names and
        // on how they sort.
        OpenBuilt("r.dsd", [] {
            Fixture::MakeSide(0, 80, false, {Entry{"ALPHA", '$', false, 0, 0, 1, 3}, Entry{"LOCKED", '$', true, 0, 0, 1, 2}});
            Fixture::MakeSide(1, 80, false, {Entry{"BETA", '$', false, 0, 0, 1, 2}});
        });
    }

    // Starts the rename of row 0 of `side`; `act` runs once the editor is open.
    void RunRename(int side, const EditAction& act) {
        CatalogueList* list = window->lvwDB(side);
        // Clicking row 0 selects the file to rename and makes its side current, which the assert
        // on cur_drive confirms.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
        ASSERT_EQ(Module1::cur_drive, side);
        bool ran = false;
        // The callback fires inside the event loop the rename action runs. ran proves it really
        // fired; otherwise an action that returned at once would let every check inside act pass
        // unseen.
        QTimer::singleShot(0, [&] {
            auto* editor = list->viewport()->findChild<QLineEdit*>();
            // ASSERT_NE here leaves only the lambda, so ran stays false and the EXPECT after the
            // action reports it.
            ASSERT_NE(editor, nullptr);
            act(editor, list);
            ran = true;
        });
        window->FileRenameFile_Action();
        EXPECT_TRUE(ran);
        EXPECT_TRUE(Module1::gDone);
        // Whichever way the edit ended, the rename must be finished (gDone) and the list no longer
        // editing when the action returns.
        EXPECT_FALSE(list->IsEditing());
    }

    static void Type(QLineEdit* editor, const QString& text) {
        // Selecting all first makes the typed text replace the current name instead of being
        // inserted into it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
};

}  // namespace

TEST_F(Rename, EnterRenamesTheEditedFile) {
    RunRename(0, [](QLineEdit* e, CatalogueList*) {
        EXPECT_EQ(Module1::gOldString, "$.ALPHA");
        Type(e, "W.NEW");
        QTest::keyClick(e, Qt::Key_Return);
    });
    // W.NEW now sorts after $.LOCKED, so the list was refilled, and the trailing "*" in the title
    // marks the unsaved change.
    EXPECT_EQ(Names(0), (QStringList{"$.LOCKED", "W.NEW"}));
    EXPECT_EQ(Names(1), QStringList{"$.BETA"});
    EXPECT_TRUE(window->windowTitle().endsWith("*"));
}

TEST_F(Rename, EscapeAndAnEmptyNameRenameNothing) {
    RunRename(1, [](QLineEdit* e, CatalogueList*) {
        Type(e, "$.OTHER");
        QTest::keyClick(e, Qt::Key_Escape);
    });
    RunRename(1, [](QLineEdit* e, CatalogueList*) {
        e->clear();
        QTest::keyClick(e, Qt::Key_Return);
    });
    // Neither Escape nor an empty name may change the entry, mark the image dirty or show a
    // message.
    EXPECT_EQ(Names(1), QStringList{"$.BETA"});
    EXPECT_FALSE(Module1::gDirty);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Keys typed into the name reach the window as they are pressed; Escape
// there ends the rename before the editor closes.
TEST_F(Rename, KeysInTheEditedNameReachTheWindow) {
    QStringList keys;
    QList<bool> done;
    QObject::connect(window->lvwDB(1), &CatalogueList::CellKeyDown, window,
            [&](CatalogueList* list, int row, int column, const QString& key) {
                EXPECT_EQ(list->Index(), 1);
                EXPECT_EQ(row, 0);
                EXPECT_EQ(column, 0);
                keys << key;
                done << Module1::gDone;
            });
    RunRename(1, [](QLineEdit* e, CatalogueList*) {
        QTest::keyClicks(e, "x");
        EXPECT_FALSE(Module1::gDone);
        QTest::keyClick(e, Qt::Key_Escape);
    });
    // Escape reaches the handler as the ESC character, and by then gDone is already true.
    EXPECT_EQ(keys, (QStringList{"x", "\x1b"}));
    EXPECT_EQ(done, (QList<bool>{false, true})) << "Escape ends the rename as it is pressed";
    EXPECT_EQ(Names(1), QStringList{"$.BETA"});
}

TEST_F(Rename, LosingFocusRenamesOnTheSideThatWasEdited) {
    RunRename(1, [this](QLineEdit* e, CatalogueList*) {
        Type(e, "$.GAMMA");
        // Moving focus ends the edit; the rename must still apply to side 1, where it started, not
        // to side 0, which is now current.
        window->lvwDB(0)->setFocus();  // the other list now the current side
    });
    EXPECT_EQ(Names(1), QStringList{"$.GAMMA"});
    EXPECT_EQ(Names(0), (QStringList{"$.ALPHA", "$.LOCKED"}));
}

TEST_F(Rename, ARefillEndsTheEditWithoutRenaming) {
    RunRename(0, [this](QLineEdit* e, CatalogueList*) {
        Type(e, "$.NEVER");
        // Refilling side 0's list while editing ends the edit and throws away the typed name.
        window->GetRootTitles(0);
    });
    EXPECT_EQ(Names(0), (QStringList{"$.ALPHA", "$.LOCKED"}));
}

TEST_F(Rename, RefusalsShowTheirMessage) {
    struct Case { bool deleteLocked; const char* typed; QStringList names; QStringList messages; };
    // The cases share one image and build on each other, each clicking row 1. First, LOCKED is
    // refused while locked files are protected. Then, with the option on, it is renamed to $.FREE.
    // Last, $.FREE to $.alpha is refused because $.ALPHA matches ignoring case.
    const Case cases[] = {
        {false, "$.FREE", {"$.ALPHA", "$.LOCKED"}, {"Cannot Rename Locked File : $.LOCKED"}},
        {true, "$.FREE", {"$.ALPHA", "$.FREE"}, {}},
        {true, "$.alpha", {"$.ALPHA", "$.FREE"}, {"$.alpha Already Exists"}},
    };
    for (const Case& c : cases) {
        dialogs.messages.clear();
        window->OptionsDeleteLockedFiles()->setChecked(c.deleteLocked);
        CatalogueList* list = window->lvwDB(0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
        QTimer::singleShot(0, [&] {
            auto* editor = list->viewport()->findChild<QLineEdit*>();
            Type(editor, c.typed);
            QTest::keyClick(editor, Qt::Key_Return);
        });
        window->FileRenameFile_Action();
        EXPECT_EQ(Names(0), c.names) << c.typed;
        EXPECT_EQ(dialogs.MessageTexts(), c.messages) << c.typed;
    }
}

TEST_F(Rename, ClosingTheWindowEndsTheRenameSoTheSaveQuestionSeesIt) {
    // The precondition makes the later gDirty check show that the rename itself, not an earlier
    // edit, dirtied the image.
    ASSERT_FALSE(Module1::gDirty) << "no other change";
    RunRename(0, [this](QLineEdit* e, CatalogueList*) {
        Type(e, "$.TYPED");
        dialogs.answers = {Platform::Answer::Cancel};
        // Closing must end the edit first, so the typed name is applied before the save question
        // asks about unsaved changes.
        window->close();
    });
    EXPECT_FALSE(window->isHidden()) << "Cancel keeps the window open";
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(Names(0), (QStringList{"$.LOCKED", "$.TYPED"}));
    EXPECT_TRUE(Module1::gDirty);

    dialogs.answers = {Platform::Answer::Yes};
    window->close();
    EXPECT_TRUE(window->isHidden());
    // Reloading the file from disk shows that answering Yes saved the renamed catalogue, not just
    // the on-screen list.
    ASSERT_TRUE(Module2::LoadDisc_DSD(tmp.Ref("r.dsd")));
    EXPECT_GE(Module2::GetPos(0, "$.TYPED"), 0) << "saved with the typed name";
}
