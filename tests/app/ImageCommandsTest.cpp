/*
 * Exercises the disc image commands of the main window: the six new-image menu items, open, save
 * and save as, the save question that guards replacing or closing an image, and the folders and
 * names the file choosers propose. Commands run through RunMenuCommand by item name, while the
 * scripted dialogs hand out answers and chosen files in order and record each question and file
 * request for the checks. State is read back from Module1's globals, that is the root name, file,
 * dirty mark and image buffer, from Module7's geometry queries, and from the window's title and
 * lists.
 */
#include <QDir>
#include <QSignalSpy>

#include "MainWindowFixture.h"
#include "disc/CatalogueEdits.h"
#include "disc/Fields.h"
#include "disc/Geometry.h"
#include "disc/ImageFiles.h"
#include "disc/Module1.h"

using Fixture::Entry;
using Platform::Answer;

namespace {

// The first `length` bytes of side `side` of the image buffer.
QByteArray SideBytes(int side, int length) { return Fixture::Peek(side, 0, length); }

}  // namespace

TEST_F(MainWindowTest, SixKindsOfNewImage) {
    struct Case { const char* item; const char* name; bool two; int sectors; bool watford; };
    // 100K items give 400 sectors and 200K and 400K items 800 per side; DSD items show both lists
    // and a window twice as wide.
    const Case cases[] = {
        {"NewDiscImageTrackSSD100Kssd", "NewDisc.ssd", false, 400, false},
        {"NewDiscImageTrackSSD200KssdWatford", "NewDisc.ssd", false, 800, true},
        {"NewDiscImageTrackDSD400Kdsd", "NewDisc.dsd", true, 800, false},
        {"NewDiscImageTrackSSD100KssdWatford", "NewDisc.ssd", false, 400, true},
        {"NewDiscImageTrackDSD400KdsdWatford", "NewDisc.dsd", true, 800, true},
        {"NewDiscImageTrackSSD200Kssd", "NewDisc.ssd", false, 800, false},
    };
    Start();
    for (const Case& c : cases) {
        // Old bytes are placed in side 1 before every case so that any leftover shows up in the
        // check below.
        Fixture::Poke(1, 0, QByteArray(300, 'x'));  // an old disc in side 1
        EXPECT_FALSE(window->RunMenuCommand(c.item));
        EXPECT_EQ(Module1::gsRoot, c.name);
        EXPECT_TRUE(Module1::gsFile.IsNone());
        EXPECT_FALSE(Module1::gDirty);
        EXPECT_EQ(window->windowTitle(), QString("Fennick - ") + c.name);
        EXPECT_EQ(window->lvwDB(1)->isHidden(), !c.two) << c.item;
        EXPECT_EQ(window->width(), c.two ? 800 : 400) << c.item;
        EXPECT_EQ(Module7::GetNumberOfSectors(0), c.sectors) << c.item;
        EXPECT_EQ(Module7::IsWatfordDFS(0), c.watford) << c.item;
        // Side 1 is Watford only when the image has two sides and the item asks for Watford.
        EXPECT_EQ(Module7::IsWatfordDFS(1), c.two && c.watford) << c.item;
        EXPECT_EQ(SideBytes(1, 300).count('x'), 0) << "nothing of the old disc is left: " << c.item;
        EXPECT_EQ(Module1::mSelectedItem, -1);
    }
}

TEST_F(MainWindowTest, OpenEditSaveAndReopen) {
    Start();
    OpenBuilt("disc.dsd", [] {
        Fixture::MakeSide(0, 80, false, {Entry{"GAME", '$', false, 0x1900, 0x8023, 700, 2}});
        Fixture::MakeSide(1, 80, false, {Entry{"TWO", '$', false, 0, 0, 10, 2}});
    });
    // The lock is made straight in the buffer, so GetRootTitles is called to refresh the title,
    // which then shows the * mark.
    Module2::LockEntry(0, 0);
    window->GetRootTitles(0);
    EXPECT_EQ(window->windowTitle(), "Fennick - disc.dsd*");

    EXPECT_FALSE(window->RunMenuCommand("DiscSaveDiscImage"));
    EXPECT_TRUE(dialogs.fileCaptions.isEmpty()) << "saved to its own file without asking";
    EXPECT_EQ(window->windowTitle(), "Fennick - disc.dsd");
    // Two sides of 800 sectors of 256 bytes: 2 × 800 × 256 = 409600.
    EXPECT_EQ(tmp.Read("disc.dsd").size(), 409600);

    dialogs.fileChoices = {tmp.Ref("disc.dsd")};
    // Reopening the saved file shows the lock made before the save and side 1's entry.
    EXPECT_FALSE(window->RunMenuCommand("DiscOpenDiscImage"));
    EXPECT_EQ(Rows(0)[0][1], "L");
    EXPECT_EQ(Rows(1)[0][0], "$.TWO");
}

TEST_F(MainWindowTest, SaveAsUnderASingleSidedNameAsksBeforeSideOneIsDropped) {
    Start();
    struct Case { Answer answer; bool written; };
    // Cancel first, then Ok; the dirty mark is set again before each pass.
    for (const Case c : {Case{Answer::Cancel, false}, Case{Answer::Ok, true}}) {
        dialogs.fileChoices = {tmp.Ref("one.ssd")};
        dialogs.answers = {c.answer};
        dialogs.questions.clear();
        Module1::gDirty = true;
        window->RunMenuCommand("DiscSaveDiscImageAs");
        EXPECT_EQ(dialogs.questions.size(), 1);
        EXPECT_EQ(QFile::exists(tmp.Path("one.ssd")), c.written);
        EXPECT_EQ(Module1::gDirty, !c.written);
        // After Cancel the image keeps the name of the new image the window started with.
        EXPECT_EQ(Module1::gsRoot, c.written ? "one.ssd" : "NewDisc.dsd");
    }
    // 512 bytes is two 256-byte sectors, the side 0 catalogue alone; side 1 is not written.
    EXPECT_EQ(tmp.Read("one.ssd").size(), 512) << "an empty Acorn side";
}

TEST_F(MainWindowTest, NamesThatAreNoImageAndFilesThatFailLeaveEverythingAsItWas) {
    Start();
    OpenBuilt("keep.dsd", [] { Fixture::MakeSide(0, 80, false, {Entry{"KEEP", '$', false, 0, 0, 1, 2}}); });
    Module2::LockEntry(0, 0);
    window->GetRootTitles(0);
    // A copy of the whole buffer, compared after each failed open to show nothing was touched.
    const QByteArray image(reinterpret_cast<const char*>(Module1::DiscImg.data()), Module1::kImageSize);
    tmp.Write("readme.txt", "text");
    QDir(tmp.Path(QString())).mkdir("folder.ssd");
    // A name that is no image, a file that is missing, and a folder with an image's name.
    for (const char* name : {"readme.txt", "missing.dsd", "folder.ssd"}) {
        dialogs.messages.clear();
        EXPECT_FALSE(window->OpenDisc(tmp.Ref(name)));
        EXPECT_EQ(dialogs.messages.size(), 1) << name;
        EXPECT_EQ(Module1::gsRoot, "keep.dsd");
        EXPECT_EQ(Module1::gsFile, tmp.Ref("keep.dsd"));
        EXPECT_TRUE(Module1::gDirty);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(Module1::DiscImg.data()), Module1::kImageSize), image);
        EXPECT_EQ(window->windowTitle(), "Fennick - keep.dsd*");
    }

    // A save that fails keeps the name, the file and the mark, and says why.
    dialogs.messages.clear();
    // The folder does not exist, so the write fails.
    dialogs.fileChoices = {tmp.Ref("no/such/folder/x.dsd")};
    window->RunMenuCommand("DiscSaveDiscImageAs");
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(Module1::gsRoot, "keep.dsd");
    EXPECT_TRUE(Module1::gDirty);
}

// The save question in front of every command that would replace or drop the image.
TEST_F(MainWindowTest, TheSaveQuestionCanSaveDiscardOrStopTheCommand) {
    enum class Outcome { Saved, SaveCancelled, SaveFailed, Discarded, Cancelled };
    struct Case { Outcome outcome; bool goesOn; };
    // goesOn says whether the command still runs after the save question has been answered.
    const Case answers[] = {{Outcome::Saved, true}, {Outcome::SaveCancelled, false}, {Outcome::SaveFailed, false},
                            {Outcome::Discarded, true}, {Outcome::Cancelled, false}};
    struct Command { const char* what; std::function<void()> run; };
    Start();
    const std::vector<Command> commands = {
        {"open", [this] { dialogs.fileChoices.push_back(tmp.Ref("other.ssd")); window->RunMenuCommand("DiscOpenDiscImage"); }},
        {"new", [this] { window->RunMenuCommand("NewDiscImageTrackSSD100Kssd"); }},
        {"close", [this] { window->close(); }},
    };
    Fixture::MakeSide(0, 80, false, {});
    ASSERT_TRUE(Module2::SaveDisc_SSD(tmp.Ref("other.ssd")));
    for (const Command& command : commands) {
        for (const Case& c : answers) {
            // A fresh window per case, so each command starts from a new image with exactly one
            // unsaved edit.
            frmMain::DestroyForTests();
            Start();
            Module2::SetTitle(0, "EDITED");  // an unsaved change to the new image
            window->GetRootTitles(0);
            dialogs.answers.clear();
            dialogs.fileChoices.clear();
            dialogs.questions.clear();
            switch (c.outcome) {
                case Outcome::Saved: dialogs.answers = {Answer::Yes}; dialogs.fileChoices = {tmp.Ref("saved.dsd")}; break;
                // An empty FileRef stands for a chooser closed without a choice.
                case Outcome::SaveCancelled: dialogs.answers = {Answer::Yes}; dialogs.fileChoices = {Platform::FileRef()}; break;
                case Outcome::SaveFailed: dialogs.answers = {Answer::Yes}; dialogs.fileChoices = {tmp.Ref("none/x.dsd")}; break;
                case Outcome::Discarded: dialogs.answers = {Answer::No}; break;
                case Outcome::Cancelled: dialogs.answers = {Answer::Cancel}; break;
            }
            // Removed first so that the existence check below proves this case saved.
            QFile::remove(tmp.Path("saved.dsd"));
            command.run();
            // Command name and outcome number identify a failing combination.
            const std::string label = std::string(command.what) + " " + std::to_string(int(c.outcome));
            ASSERT_EQ(dialogs.questions.size(), 1) << label;
            EXPECT_EQ(dialogs.questions[0].text, "Save your changes now ?");
            EXPECT_EQ(QFile::exists(tmp.Path("saved.dsd")), c.outcome == Outcome::Saved) << label;
            if (c.goesOn) {
                // A close that goes on hides the window; open and new replace the image, so the
                // edited title is gone.
                if (std::string(command.what) == "close") EXPECT_TRUE(window->isHidden()) << label;
                else EXPECT_NE(Module2::GetTitle(0), "EDITED") << label;
            } else {
                EXPECT_EQ(Module2::GetTitle(0), "EDITED") << label;
                EXPECT_TRUE(Module1::gDirty) << label;
                EXPECT_TRUE(window->windowTitle().endsWith("*")) << label;
                EXPECT_FALSE(window->isHidden()) << label;
            }
        }
    }
}

TEST_F(MainWindowTest, FileChoosersProposeTheImagesNameAndStartInItsFolder) {
    Start();
    const Platform::FileRef home(QDir::homePath());
    QDir().mkpath(tmp.Path("images"));

    // A new image has no folder of its own: home, until a folder has been chosen.
    dialogs.fileChoices = {tmp.Ref("images/first.dsd")};
    window->RunMenuCommand("DiscSaveDiscImage");
    ASSERT_EQ(dialogs.fileAsks.size(), 1);
    EXPECT_EQ(dialogs.fileAsks[0].proposedName, "NewDisc.dsd");
    EXPECT_EQ(dialogs.fileAsks[0].filters, QStringList{"Any (*)"});
    // A new image has no file yet, so the chooser starts in the home folder.
    EXPECT_EQ(dialogs.fileAsks[0].startFolder, home);

    window->RunMenuCommand("NewDiscImageTrackSSD200Kssd");
    dialogs.fileChoices = {tmp.Ref("second.ssd")};
    window->RunMenuCommand("DiscSaveDiscImageAs");
    ASSERT_EQ(dialogs.fileAsks.size(), 2);
    EXPECT_EQ(dialogs.fileAsks[1].proposedName, "NewDisc.ssd");
    // The folder of the last choice, images, rather than home.
    EXPECT_EQ(dialogs.fileAsks[1].startFolder, tmp.Ref("images")) << "the last folder chosen";

    // An image with a file: its own folder.
    dialogs.fileChoices = {tmp.Ref("images/first.dsd")};
    window->RunMenuCommand("DiscOpenDiscImage");
    ASSERT_EQ(dialogs.fileAsks.size(), 3);
    EXPECT_EQ(dialogs.fileAsks[2].filters, QStringList{"Disc Images (*.img *.ssd *.dsd *.IMG *.SSD *.DSD)"});
    EXPECT_EQ(dialogs.fileAsks[2].startFolder, tmp.Ref("")) << "where second.ssd was saved";
    window->RunMenuCommand("DiscSaveDiscImageAs");
    ASSERT_EQ(dialogs.fileAsks.size(), 4);
    EXPECT_EQ(dialogs.fileAsks[3].proposedName, "first.dsd");
    EXPECT_EQ(dialogs.fileAsks[3].startFolder, tmp.Ref("images"));

    // The save question offers Yes, No and Cancel.
    Module1::gDirty = true;
    window->RunMenuCommand("NewDiscImageTrackDSD400Kdsd");
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(dialogs.questions[0].buttons, Platform::Buttons::YesNoCancel);
}
