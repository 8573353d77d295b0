/*
 * Checks the main window's menu bar against a table that lists every item in display order. Each
 * row gives the object name the bar looks the item up by, its caption, its shortcut text and
 * whether the window has a menu handler for it. The first test walks the table once, finding each
 * item through frmMainMenu(). It then compares the bar's own name list with the table, so extra or
 * reordered items fail too. The second test flips one checkable option three ways: by triggering
 * the action, by calling its handler and by running the command by name.
 */
#include <QMenu>

#include "MainWindowFixture.h"

namespace {

// One expected menu entry. When command is true the window must report a menu handler for the
// name; it is false for submenu heads, separators and the exit item.
struct ItemRow {
    const char* name;
    const char* caption;
    const char* shortcut;
    bool command;
};

// The whole bar in display order.
const ItemRow kBar[] = {
    {"DiscMenu", "Disc", "", false},
    {"DiscOpenDiscImage", "Open Disc Image...", "Ctrl+O", true},
    {"DiscNewDiscImage", "New Disc Image", "", false},
    {"NewDiscImageTrackDSD400Kdsd", "80 Track DSD (400K .dsd)", "Ctrl+N", true},
    {"NewDiscImageTrackSSD200Kssd", "80 Track SSD (200K .ssd)", "", true},
    {"NewDiscImageTrackSSD100Kssd", "40 Track SSD (100K .ssd)", "", true},
    {"NewDiscImageTrackDSD400KdsdWatford", "80 Track DSD (400K .dsd) - Watford DFS 62 File Format", "", true},
    {"NewDiscImageTrackSSD200KssdWatford", "80 Track SSD (200K .ssd) - Watford DFS 62 File Format", "", true},
    {"NewDiscImageTrackSSD100KssdWatford", "40 Track SSD (100K .ssd) - Watford DFS 62 File Format", "", true},
    {"DiscSaveDiscImage", "Save Disc Image", "Ctrl+S", true},
    {"DiscSaveDiscImageAs", "Save Disc Image As...", "Ctrl+Shift+S", true},
    {"DiscSetTitle", "Set Title...", "Ctrl+T", true},
    {"DiscSetBootOptions", "Set Boot Options...", "Ctrl+B", true},
    {"DiscViewAsCAT", "View As *CAT", "", true},
    {"DiscViewAsEX", "View As *EX", "", true},
    {"DiscViewFreeSpaceMap", "View Free Space Map", "Ctrl+M", true},
    {"DiscCompactDisc", "Compact Disc", "Ctrl+C", true},
    {"DiscEXDrive", "*EX Drive", "", true},
    {"FileMenu", "&File", "", false},
    {"FileViewAsText", "View As Text", "", true},
    {"FileViewAsBasic", "View As Basic", "", true},
    {"FileDisassembleFile", "Disassemble File", "", true},
    {"FileViewAsHex", "View As Hex", "", true},
    {"FileViewAsWordwise", "View As Wordwise", "", true},
    {"FileViewAsTeletext", "View As Teletext", "", true},
    {"FileViewAsMode", "View As Mode", "", false},
    {"ViewAsModeMode0", "Mode 0", "", true},
    {"ViewAsModeMode1", "Mode 1", "", true},
    {"ViewAsModeMode2", "Mode 2", "", true},
    {"ViewAsModeMode4", "Mode 4", "", true},
    {"ViewAsModeMode5", "Mode 5", "", true},
    {"FileSelectAll", "Select All", "", true},
    {"FileLockFile", "Lock File", "", true},
    {"FileUnlockFile", "Unlock File", "", true},
    {"FileSetFileAddresses", "Set File Addresses...", "", true},
    {"FileDeleteFile", "Delete File", "", true},
    {"FileRenameFile", "Rename File...", "Ctrl+R", true},
    {"FileExportFile", "Export File...", "", true},
    {"FileQuit", "E&xit", "", false},
    {"OptionsMenu", "Options", "", false},
    {"OptionsDeleteLockedFiles", "Delete Locked Files", "", true},
    {"OptionsPlayWave", "Play Wave File On Successful XFER", "", true},
    {"OptionsAutoLoad", "Auto Load Image on Successful XFER", "", true},
    {"TolvaneMenu", "Tolvane", "", false},
    {"TolvaneSerialPort", "Serial Port...", "", true},
    {"TolvaneSendBasicProgram", "Send Basic Program", "", true},
    {"TolvaneCli", "* Command", "", true},
    {"TolvaneReceive", "Receive", "", false},
    {"ReceiveSSDDrive0", "SSD Drive 0", "", true},
    {"ReceiveSSDDrive1", "SSD Drive 1", "", true},
    {"ReceiveSSDDrive2", "SSD Drive 2", "", true},
    {"ReceiveSSDDrive3", "SSD Drive 3", "", true},
    {"UntitledSeparator", "-", "", false},
    {"ReceiveDSDDrive0", "DSD Drive 0", "", true},
    {"ReceiveDSDDrive1", "DSD Drive 1", "", true},
    {"TolvaneSend", "Send", "", false},
    {"SendSSDDrive0", "SSD Drive 0", "", true},
    {"SendSSDDrive1", "SSD Drive 1", "", true},
    {"SendSSDDrive2", "SSD Drive 2", "", true},
    {"SendSSDDrive3", "SSD Drive 3", "", true},
    {"UntitledSeparator0", "-", "", false},
    {"SendDSDDrive0", "DSD Drive 0", "", true},
    {"SendDSDDrive1", "DSD Drive 1", "", true},
    {"TolvaneTrace", "Trace", "", false},
    {"TraceWindow", "Window", "", true},
    {"TraceToFile", "To File...", "", true},
    {"HelpMenu", "Help", "", false},
    {"HelpAboutFennick", "About Fennick...", "", true},
};

}  // namespace

TEST_F(MainWindowTest, TheMenuBarHoldsEveryItemWithItsCaptionShortcutAndCommand) {
    Start();
    QStringList expectedNames;
    int commands = 0;
    // Rows are visited in table order, so expectedNames ends in display order for the name-list
    // comparison after the loop.
    for (const ItemRow& row : kBar) {
        const QString name = QString::fromLatin1(row.name);
        expectedNames.append(name);
        // ASSERT ends the test at a missing item, because every later check in the loop
        // dereferences it.
        QAction* item = frmMainMenu()->Item(name);
        ASSERT_NE(item, nullptr) << row.name;
        const QString caption = QString::fromUtf8(row.caption);
        // A caption of "-" marks a separator: the action must be a real separator with empty text,
        // not an item showing a dash.
        if (caption == "-") EXPECT_TRUE(item->isSeparator() && item->text().isEmpty()) << row.name << " shows no text";
        else EXPECT_EQ(item->text(), caption) << row.name;
        // An empty shortcut string builds an empty QKeySequence, so rows without a shortcut also
        // check that none is set.
        EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut))) << row.name;
        EXPECT_EQ(window->HasMenuHandler(name), row.command) << row.name;
        // Only actions whose name starts with "Options" may be checked when the window opens;
        // every other item must start unchecked.
        EXPECT_FALSE(item->isChecked() && !name.startsWith("Options")) << row.name;
        // A bool adds as 0 or 1, so commands ends as the number of rows whose command is true.
        commands += row.command;
    }
    // An exact match catches an item on the bar that is missing from the table, as well as any
    // change of order.
    EXPECT_EQ(frmMainMenu()->ItemNames(), expectedNames);
    // Fixed totals fail if a row is dropped from both the bar and the table, which the name-list
    // comparison alone would accept.
    EXPECT_EQ(commands, 55);
    EXPECT_EQ(expectedNames.size(), 68);
    // QuitRole lets Qt move the exit item into the platform's application menu where there is one.
    EXPECT_EQ(window->FileQuit()->menuRole(), QAction::QuitRole);
    // The accessor's argument selects the result: 1 gives the same action the bar holds, 0 gives
    // null.
    EXPECT_EQ(window->FileViewAsWordwise(1), frmMainMenu()->Item("FileViewAsWordwise"));
    EXPECT_EQ(window->FileViewAsWordwise(0), nullptr);
    EXPECT_EQ(window->ViewAsModeMode0()->text(), "Mode 0");
    EXPECT_EQ(window->menuWidget(), frmMainMenu()) << "one bar for the application and the window";
}

TEST_F(MainWindowTest, OptionsFlipTheirOwnMarkFromTheMenuAndTheirCommand) {
    Start();
    QAction* option = window->OptionsPlayWave();
    // The option must start checked, or the three flips below would read inverted.
    ASSERT_TRUE(option->isChecked());
    // Each path must flip the mark exactly once: trigger, then the handler, then the command run
    // by name. A path that flipped it twice would leave it unchanged and fail the next check.
    option->trigger();
    EXPECT_FALSE(option->isChecked());
    window->OptionsPlayWave_Action();
    EXPECT_TRUE(option->isChecked());
    window->RunMenuCommand("OptionsPlayWave");
    EXPECT_FALSE(option->isChecked());
}
