/*
 * Builds the main menu bar from tables of rows, each giving an item's name, caption, shortcut,
 * parent menu and kind. Rows are added in order, and each row's parent is looked up by object name
 * among the bar's descendants, so a parent row must come before its children. Lookups search the
 * live widget tree on every call and keep nothing. frmMainMenu() makes the one bar on first use
 * and connects its EnableMenuItems signal to the App. The constructor emits that signal whenever
 * the Trace submenu is about to show.
 */
#include "app/MainMenu.h"

#include <QPointer>

#include "app/Accessors.h"
#include "app/App.h"
#include "platform/MenuItems.h"

#include <QMenu>

namespace {

// Menu and Submenu make QMenus. Every other kind makes an action through AddMenuItem, and the
// kinds then differ only in the flags AddRow sets afterwards.
enum class Kind { Menu, Submenu, Command, Option, Separator, Quit, ManualCommand };

// One table entry. The name, shortcut and parent are read as Latin-1 and the caption as UTF-8; a
// null shortcut becomes an empty string.
struct Row {
    const char* name;
    const char* caption;
    const char* shortcut;
    const char* parent;  // nullptr: the bar itself
    Kind kind;
};

// findChild searches all descendants, so a submenu created under another menu is still found from
// the bar.
QMenu* FindMenu(QMenuBar* bar, const QString& name) { return bar->findChild<QMenu*>(name); }

void AddRow(QMenuBar* bar, const Row& r) {
    const QString name = QString::fromLatin1(r.name);
    const QString caption = QString::fromUtf8(r.caption);
    if (r.kind == Kind::Menu || r.kind == Kind::Submenu) {
        // A submenu is parented to the menu named in its row. If that name is not found, it goes
        // onto the bar as a top-level menu.
        QMenu* parentMenu = r.parent ? FindMenu(bar, QString::fromLatin1(r.parent)) : nullptr;
        auto* menu = new QMenu(caption, parentMenu ? static_cast<QWidget*>(parentMenu) : bar);
        menu->setObjectName(name);
        // Both the QMenu and its menuAction carry the name, so Item and CollectNames, which work
        // on actions, also see menus.
        menu->menuAction()->setObjectName(name);
        if (parentMenu) parentMenu->addMenu(menu);
        else bar->addMenu(menu);
        return;
    }
    // Separators get the caption "-" whatever their row says. A row with no shortcut passes an
    // empty string.
    QAction* action = Platform::AddMenuItem(FindMenu(bar, QString::fromLatin1(r.parent)), name,
                                            r.kind == Kind::Separator ? QStringLiteral("-") : caption,
                                            QString::fromLatin1(r.shortcut));
    if (r.kind == Kind::Option) action->setCheckable(true);
    // QuitRole lets Qt move Exit into the platform's application menu where the platform has one,
    // as on macOS.
    if (r.kind == Kind::Quit) action->setMenuRole(QAction::QuitRole);
    // Items whose enabling the program decides start disabled.
    if (r.kind == Kind::ManualCommand) action->setEnabled(false);
}

void AddRows(QMenuBar* bar, std::initializer_list<Row> rows) {
    for (const Row& r : rows) AddRow(bar, r);
}

// Works depth-first: each action's name is appended before the names under its menu, so "DiscMenu"
// comes before "DiscOpenDiscImage".
void CollectNames(const QList<QAction*>& actions, QStringList* out) {
    for (QAction* a : actions) {
        out->append(a->objectName());
        if (a->menu()) CollectNames(a->menu()->actions(), out);
    }
}

}  // namespace

// The five tables are added in bar order: Disc, File, Options, Tolvane, Help. The Trace hookup has
// to follow Untitled3, which creates TolvaneTrace. Looked up any earlier, findChild would return
// null and no connection would be made.
frmMainMenu::frmMainMenu() {
    setObjectName(QStringLiteral("frmMainMenu"));
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    if (QMenu* trace = findChild<QMenu*>(QStringLiteral("TolvaneTrace")))
        connect(trace, &QMenu::aboutToShow, this, &frmMainMenu::EnableMenuItems);
}

void frmMainMenu::Untitled0() {
    AddRows(this, {
        {"DiscMenu", "Disc", nullptr, nullptr, Kind::Menu},
        {"DiscOpenDiscImage", "Open Disc Image...", "Ctrl+O", "DiscMenu", Kind::Command},
        {"DiscNewDiscImage", "New Disc Image", nullptr, "DiscMenu", Kind::Submenu},
        {"NewDiscImageTrackDSD400Kdsd", "80 Track DSD (400K .dsd)", "Ctrl+N", "DiscNewDiscImage", Kind::Command},
        {"NewDiscImageTrackSSD200Kssd", "80 Track SSD (200K .ssd)", nullptr, "DiscNewDiscImage", Kind::Command},
        {"NewDiscImageTrackSSD100Kssd", "40 Track SSD (100K .ssd)", nullptr, "DiscNewDiscImage", Kind::Command},
        {"NewDiscImageTrackDSD400KdsdWatford", "80 Track DSD (400K .dsd) - Watford DFS 62 File Format", nullptr,
         "DiscNewDiscImage", Kind::Command},
        {"NewDiscImageTrackSSD200KssdWatford", "80 Track SSD (200K .ssd) - Watford DFS 62 File Format", nullptr,
         "DiscNewDiscImage", Kind::Command},
        {"NewDiscImageTrackSSD100KssdWatford", "40 Track SSD (100K .ssd) - Watford DFS 62 File Format", nullptr,
         "DiscNewDiscImage", Kind::Command},
        {"DiscSaveDiscImage", "Save Disc Image", "Ctrl+S", "DiscMenu", Kind::Command},
        {"DiscSaveDiscImageAs", "Save Disc Image As...", "Ctrl+Shift+S", "DiscMenu", Kind::Command},
        {"DiscSetTitle", "Set Title...", "Ctrl+T", "DiscMenu", Kind::Command},
        {"DiscSetBootOptions", "Set Boot Options...", "Ctrl+B", "DiscMenu", Kind::Command},
        {"DiscViewAsCAT", "View As *CAT", nullptr, "DiscMenu", Kind::Command},
        {"DiscViewAsEX", "View As *EX", nullptr, "DiscMenu", Kind::Command},
        {"DiscViewFreeSpaceMap", "View Free Space Map", "Ctrl+M", "DiscMenu", Kind::Command},
        {"DiscCompactDisc", "Compact Disc", "Ctrl+C", "DiscMenu", Kind::Command},
        {"DiscEXDrive", "*EX Drive", nullptr, "DiscMenu", Kind::Command},
    });
}

void frmMainMenu::Untitled1() {
    AddRows(this, {
        {"FileMenu", "&File", nullptr, nullptr, Kind::Menu},
        {"FileViewAsText", "View As Text", nullptr, "FileMenu", Kind::Command},
        {"FileViewAsBasic", "View As Basic", nullptr, "FileMenu", Kind::Command},
        {"FileDisassembleFile", "Disassemble File", nullptr, "FileMenu", Kind::Command},
        {"FileViewAsHex", "View As Hex", nullptr, "FileMenu", Kind::Command},
        {"FileViewAsWordwise", "View As Wordwise", nullptr, "FileMenu", Kind::Command},
        {"FileViewAsTeletext", "View As Teletext", nullptr, "FileMenu", Kind::Command},
        {"FileViewAsMode", "View As Mode", nullptr, "FileMenu", Kind::Submenu},
        {"ViewAsModeMode0", "Mode 0", nullptr, "FileViewAsMode", Kind::Command},
        {"ViewAsModeMode1", "Mode 1", nullptr, "FileViewAsMode", Kind::Command},
        {"ViewAsModeMode2", "Mode 2", nullptr, "FileViewAsMode", Kind::Command},
        {"ViewAsModeMode4", "Mode 4", nullptr, "FileViewAsMode", Kind::Command},
        {"ViewAsModeMode5", "Mode 5", nullptr, "FileViewAsMode", Kind::Command},
        {"FileSelectAll", "Select All", nullptr, "FileMenu", Kind::Command},
        {"FileLockFile", "Lock File", nullptr, "FileMenu", Kind::Command},
        {"FileUnlockFile", "Unlock File", nullptr, "FileMenu", Kind::Command},
        {"FileSetFileAddresses", "Set File Addresses...", nullptr, "FileMenu", Kind::Command},
        {"FileDeleteFile", "Delete File", nullptr, "FileMenu", Kind::Command},
        {"FileRenameFile", "Rename File...", "Ctrl+R", "FileMenu", Kind::Command},
        {"FileExportFile", "Export File...", nullptr, "FileMenu", Kind::Command},
        {"FileQuit", "E&xit", nullptr, "FileMenu", Kind::Quit},
    });
    // Gives Wordwise the data 1 that Item(name, index) checks. Item("FileViewAsWordwise", 1) finds
    // it, and any other index gives nullptr.
    Item(QStringLiteral("FileViewAsWordwise"))->setData(1);
}

void frmMainMenu::Untitled2() {
    AddRows(this, {
        {"OptionsMenu", "Options", nullptr, nullptr, Kind::Menu},
        {"OptionsDeleteLockedFiles", "Delete Locked Files", nullptr, "OptionsMenu", Kind::Option},
        {"OptionsPlayWave", "Play Wave File On Successful XFER", nullptr, "OptionsMenu", Kind::Option},
        {"OptionsAutoLoad", "Auto Load Image on Successful XFER", nullptr, "OptionsMenu", Kind::Option},
    });
}

void frmMainMenu::Untitled3() {
    AddRows(this, {
        {"TolvaneMenu", "Tolvane", nullptr, nullptr, Kind::Menu},
        {"TolvaneSerialPort", "Serial Port...", nullptr, "TolvaneMenu", Kind::Command},
        {"TolvaneSendBasicProgram", "Send Basic Program", nullptr, "TolvaneMenu", Kind::Command},
        {"TolvaneCli", "* Command", nullptr, "TolvaneMenu", Kind::Command},
        {"TolvaneReceive", "Receive", nullptr, "TolvaneMenu", Kind::Submenu},
        {"ReceiveSSDDrive0", "SSD Drive 0", nullptr, "TolvaneReceive", Kind::Command},
        {"ReceiveSSDDrive1", "SSD Drive 1", nullptr, "TolvaneReceive", Kind::Command},
        {"ReceiveSSDDrive2", "SSD Drive 2", nullptr, "TolvaneReceive", Kind::Command},
        {"ReceiveSSDDrive3", "SSD Drive 3", nullptr, "TolvaneReceive", Kind::Command},
        {"UntitledSeparator", "-", nullptr, "TolvaneReceive", Kind::Separator},
        {"ReceiveDSDDrive0", "DSD Drive 0", nullptr, "TolvaneReceive", Kind::Command},
        {"ReceiveDSDDrive1", "DSD Drive 1", nullptr, "TolvaneReceive", Kind::Command},
        {"TolvaneSend", "Send", nullptr, "TolvaneMenu", Kind::Submenu},
        {"SendSSDDrive0", "SSD Drive 0", nullptr, "TolvaneSend", Kind::Command},
        {"SendSSDDrive1", "SSD Drive 1", nullptr, "TolvaneSend", Kind::Command},
        {"SendSSDDrive2", "SSD Drive 2", nullptr, "TolvaneSend", Kind::Command},
        {"SendSSDDrive3", "SSD Drive 3", nullptr, "TolvaneSend", Kind::Command},
        {"UntitledSeparator0", "-", nullptr, "TolvaneSend", Kind::Separator},
        {"SendDSDDrive0", "DSD Drive 0", nullptr, "TolvaneSend", Kind::Command},
        {"SendDSDDrive1", "DSD Drive 1", nullptr, "TolvaneSend", Kind::Command},
        {"TolvaneTrace", "Trace", nullptr, "TolvaneMenu", Kind::Submenu},
        {"TraceWindow", "Window", nullptr, "TolvaneTrace", Kind::ManualCommand},
        {"TraceToFile", "To File...", nullptr, "TolvaneTrace", Kind::ManualCommand},
    });
}

void frmMainMenu::Untitled4() {
    AddRows(this, {
        {"HelpMenu", "Help", nullptr, nullptr, Kind::Menu},
        {"HelpAboutFennick", "About Fennick...", nullptr, "HelpMenu", Kind::Command},
    });
}

QAction* frmMainMenu::Item(const QString& name) const {
    // Returns the first action findChildren gives under that name. Menus are reached through their
    // menuAction, which carries the same name as the menu.
    for (QAction* a : findChildren<QAction*>(name))
        if (a->objectName() == name) return a;
    return nullptr;
}

QAction* frmMainMenu::Item(const QString& name, int index) const {
    QAction* a = Item(name);
    // An action with no data, or with data holding another number, gives nullptr. For
    // "FileViewAsWordwise", index 1 returns the action and index 0 returns nullptr.
    return a && a->data().isValid() && a->data().toInt() == index ? a : nullptr;
}

// Looks only one level down, in parent's own menu. Returns nullptr when parent is null, is not a
// menu's action, or has no child of that name.
QAction* frmMainMenu::Child(const QAction* parent, const QString& name) {
    if (!parent || !parent->menu()) return nullptr;
    for (QAction* a : parent->menu()->actions())
        if (a->objectName() == name) return a;
    return nullptr;
}

bool frmMainMenu::OptionChecked(const QString& optionName) const {
    // Found through OptionsMenu's action, so an unknown name, or a name outside that menu, reads
    // as unchecked.
    const QAction* option = Child(Item(QStringLiteral("OptionsMenu")), optionName);
    return option && option->isChecked();
}

QStringList frmMainMenu::ItemNames() const {
    QStringList names;
    // The bar's own actions() holds only its top-level menus' actions; the recursion in
    // CollectNames supplies everything below them.
    CollectNames(actions(), &names);
    return names;
}

// There is one bar for the program, held by a QPointer. If that bar is destroyed, the next call
// builds a fresh one and connects it again. The App connection is made only if App() returns an
// App at that moment.
class frmMainMenu* frmMainMenu() {
    static QPointer<class frmMainMenu> bar;
    if (!bar) {
        bar = new class frmMainMenu();
        if (class App* app = App()) QObject::connect(bar, &frmMainMenu::EnableMenuItems, app, &App::Event_EnableMenuItems);
    }
    return bar;
}
