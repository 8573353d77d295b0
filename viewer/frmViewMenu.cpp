/*
 * Builds the text view's menu bar from two fixed tables, File then Edit, in that order on the bar.
 * Each row becomes an item through Platform::AddMenuItem, with the row's name as the item's
 * objectName. Item later finds any item by that name, and that lookup is the only link between
 * these items and the window's commands.
 */
#include "viewer/frmViewMenu.h"

#include <QMenu>

#include "platform/MenuItems.h"

namespace {

struct Row {
    const char* name;
    const char* caption;
    const char* shortcut;  // nullptr: none
};

// The menu and its menu action both get the name, so that Item can also answer the menu's own
// action (FileMenu, EditMenu).
QMenu* AddMenu(QMenuBar* bar, const char* name, const char* caption) {
    QMenu* menu = bar->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

// A row with no shortcut passes nullptr, which QString::fromLatin1 turns into an empty string.
void AddItems(QMenu* menu, std::initializer_list<Row> rows) {
    for (const Row& r : rows)
        Platform::AddMenuItem(menu, QString::fromLatin1(r.name), QString::fromLatin1(r.caption),
                              QString::fromLatin1(r.shortcut));
}

}  // namespace

frmViewMenu::frmViewMenu(QWidget* parent) : QMenuBar(parent) {
    Untitled0();
    Untitled1();
}

void frmViewMenu::Untitled0() {
    QMenu* file = AddMenu(this, "FileMenu", "&File");
    AddItems(file, {
                       {"FileSaveFile", "Save File...", "Ctrl+Shift+S"},
                       {"FilePageSetup", "Page Setup...", "Ctrl+Shift+P"},
                       {"FilePrint", "Print", "Ctrl+P"},
                       {"FileQuit", "E&xit", nullptr},
                   });
    // Exit ends the whole program, as the main window's Exit does.
    Item(QStringLiteral("FileQuit"))->setMenuRole(QAction::QuitRole);
}

void frmViewMenu::Untitled1() {
    AddItems(AddMenu(this, "EditMenu", "&Edit"), {
                                                     {"EditFind", "Find...", "Ctrl+F"},
                                                     {"EditFindNext", "Find Next", "Ctrl+G"},
                                                     {"UntitledSeparator", "-", nullptr},
                                                     {"EditCut", "Cu&t", "Ctrl+X"},
                                                     {"EditCopy", "&Copy", "Ctrl+C"},
                                                     {"EditPaste", "&Paste", "Ctrl+V"},
                                                     {"EditClear", "&Delete", nullptr},
                                                     {"UntitledSeparator0", "-", nullptr},
                                                     {"EditSelectAll", "Select &All", "Ctrl+A"},
                                                 });
}

// findChild searches recursively, so it reaches actions owned by the menus rather than by the bar.
// Each frmView accessor relies on the names in these tables; a misspelt name gives nullptr.
QAction* frmViewMenu::Item(const QString& name) const {
    return findChild<QAction*>(name);
}
