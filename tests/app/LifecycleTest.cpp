/*
 * Covers how the main window starts and closes: options read from the preferences file and written
 * back, the save question on close and quit, trace menu enablement, and open-document requests
 * from the application. Preferences are checked by rereading Fennick.pref with InitPrefFile once
 * the window has closed, since the close handler writes them.
 */
#include <QFile>

#include "MainWindowFixture.h"
#include "app/App.h"
#include "disc/ImageFiles.h"
#include "disc/Module1.h"
#include "prefs/XMLPreferences.h"

namespace {

// Whether the main menu item of that name is checked.
bool Checked(const char* option) { return frmMainMenu()->OptionChecked(QString::fromLatin1(option)); }

}  // namespace

TEST_F(MainWindowTest, OptionsComeFromThePreferencesAndGoBackOnClose) {
    // Written before Start so the window reads PlayWave as false when it opens.
    XMLPreferences::InitPrefFile(QStringLiteral("Fennick.pref"));
    XMLPreferences::SetPrefBoolean(QStringLiteral("PlayWave"), false);
    XMLPreferences::WritePrefFile();
    Start();
    // Options missing from the file take their defaults.
    EXPECT_TRUE(Checked("OptionsDeleteLockedFiles"));
    EXPECT_FALSE(Checked("OptionsPlayWave"));
    EXPECT_TRUE(Checked("OptionsAutoLoad"));

    // Toggles AutoLoad off, then size and position are changed so close has new values to store.
    window->OptionsAutoLoad()->trigger();
    window->SetContentSize(900, 500);
    window->move(12, 34);
    window->close();
    EXPECT_TRUE(window->isHidden());

    // Reread after close to see what the close handler wrote.
    XMLPreferences::InitPrefFile(QStringLiteral("Fennick.pref"));
    EXPECT_FALSE(XMLPreferences::GetPrefBoolean(QStringLiteral("AutoLoad"), true));
    EXPECT_FALSE(XMLPreferences::GetPrefBoolean(QStringLiteral("PlayWave"), true));
    EXPECT_TRUE(XMLPreferences::GetPrefBoolean(QStringLiteral("DeleteLocked"), false));
    EXPECT_EQ(XMLPreferences::GetPrefInteger(QStringLiteral("MainWidth"), 0), 900);
    EXPECT_EQ(XMLPreferences::GetPrefInteger(QStringLiteral("MainHeight"), 0), 500);
    EXPECT_EQ(XMLPreferences::GetPrefInteger(QStringLiteral("MainLeft"), 0), 12);
    EXPECT_EQ(XMLPreferences::GetPrefInteger(QStringLiteral("MainTop"), 0), 34);
}

TEST_F(MainWindowTest, ClosingWithChangesCanBeCancelled) {
    Start();
    Module1::gDirty = true;
    dialogs.answers = {Platform::Answer::Cancel};
    window->close();
    EXPECT_FALSE(window->isHidden()) << "the window stays open";
    EXPECT_TRUE(Module1::gDirty);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(dialogs.questions[0].text, "Save your changes now ?");
    EXPECT_EQ(dialogs.questions[0].title, "Changes will be lost");

    dialogs.answers = {Platform::Answer::No};
    window->close();
    EXPECT_TRUE(window->isHidden());
    // The Cancel and the No close each asked once.
    EXPECT_EQ(dialogs.questions.size(), 2) << "asked once per close";
    EXPECT_FALSE(Module1::gSerialPortOpen);
}

TEST_F(MainWindowTest, TraceItemsAreEnabledByTheTraceState) {
    Start();
    struct Case { bool window, file; };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        Module1::gTraceWindow = c.window;
        Module1::gTraceFileOpen = c.file;
        // Emitted directly so the menu recomputes which items are enabled from the trace flags.
        emit frmMainMenu()->EnableMenuItems();
        EXPECT_EQ(window->TraceWindow()->isEnabled(), !c.window);
        EXPECT_EQ(window->TraceToFile()->isEnabled(), !c.file);
    }
    // Restored so later tests start with tracing off.
    Module1::gTraceWindow = Module1::gTraceFileOpen = false;
}

TEST_F(MainWindowTest, OpenDocumentRequestsRefuseWhatIsNoImage) {
    Start();
    tmp.Write("notes.txt", "hello");
    App()->Event_OpenDocument(tmp.Ref("notes.txt"));
    App()->Event_OpenDocument(tmp.Ref("gone.ssd"));
    EXPECT_EQ(dialogs.messages.size(), 2);
    // Both refusals leave the new image the window started with.
    EXPECT_EQ(Module1::gsRoot, "NewDisc.dsd");
    EXPECT_TRUE(Module1::gsFile.IsNone());
    EXPECT_EQ(window->windowTitle(), "Fennick - NewDisc.dsd");
}

TEST_F(MainWindowTest, OpenDocumentRequestsAskBeforeReplacingChanges) {
    Start();
    Fixture::MakeSide(0, 80, false, {Fixture::Entry{"NEW", '$', false, 0, 0, 1, 2}});
    ASSERT_TRUE(Module2::SaveDisc_SSD(tmp.Ref("handed.ssd")));
    // Replaces the buffer holding NEW, now saved as handed.ssd, with a new image before the
    // request.
    window->DiscNew80DSD();
    Module1::gDirty = true;
    dialogs.answers = {Platform::Answer::Cancel};
    App()->Event_OpenDocument(tmp.Ref("handed.ssd"));
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(Module1::gsRoot, "NewDisc.dsd") << "cancelled: the image stays";
    EXPECT_TRUE(Module1::gDirty);

    dialogs.answers = {Platform::Answer::No};
    App()->Event_OpenDocument(tmp.Ref("handed.ssd"));
    EXPECT_EQ(Module1::gsRoot, "handed.ssd");
    // One row, the NEW entry read from handed.ssd.
    EXPECT_EQ(Rows(0).size(), 1u);
}

TEST_F(MainWindowTest, ExitClosesTheWindowThroughTheSaveQuestion) {
    Start();
    Module1::gDirty = true;
    dialogs.answers = {Platform::Answer::Cancel};
    window->FileQuit()->trigger();
    EXPECT_FALSE(window->isHidden()) << "Cancel keeps the program running";
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(dialogs.questions[0].text, "Save your changes now ?");

    dialogs.answers = {Platform::Answer::No};
    window->FileQuit()->trigger();
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(dialogs.questions.size(), 2);

    XMLPreferences::InitPrefFile(QStringLiteral("Fennick.pref"));
    // The stored width equals the window's, which shows that quitting went through the close
    // handler.
    EXPECT_EQ(XMLPreferences::GetPrefInteger(QStringLiteral("MainWidth"), 0), window->width())
        << "the close handler has run";
}
