/*
 * Builds the console's menu bar from tables of name, caption and shortcut, and finds its items by
 * object name. AddItems creates each menu and gives it and every item an object name; Item looks
 * an action up by that name, which frmCLI's item accessors rely on. The standard editing items all
 * go through EditFocused, which acts on the line edit or the plain text area that has the focus;
 * Find and Find Next are left for frmCLI to wire.
 */
#include "transfer/frmCLIMenu.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

frmCLIMenu::frmCLIMenu(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("frmCLIMenu"));
    Untitled0();
    Untitled1();
}

void frmCLIMenu::Untitled0() {
    // An empty shortcut string gives an empty key sequence, so Exit has no shortcut.
    AddItems(QStringLiteral("FileMenu"), QStringLiteral("&File"),
             {{"FileSaveFile", "Save File...", "Ctrl+Shift+S"},
              {"FilePageSetup", "Page Setup...", "Ctrl+Shift+P"},
              {"FilePrint", "Print", "Ctrl+P"},
              {"FileQuit", "E&xit", ""}});
}

void frmCLIMenu::Untitled1() {
    AddItems(QStringLiteral("EditMenu"), QStringLiteral("&Edit"),
             {{"EditFind", "Find...", "Ctrl+F"},
              {"EditFindNext", "Find Next", "Ctrl+G"},
              {"UntitledSeparator", "-", ""},
              {"EditCut", "Cu&t", "Ctrl+X"},
              {"EditCopy", "&Copy", "Ctrl+C"},
              {"EditPaste", "&Paste", "Ctrl+V"},
              {"EditClear", "&Delete", ""},
              {"UntitledSeparator0", "-", ""},
              {"EditSelectAll", "Select &All", "Ctrl+A"}});
    // Only the editing items are wired here; the File items, Find and Find Next are connected by
    // frmCLI.
    for (const char* name : {"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"}) {
        const QString itemName = QString::fromLatin1(name);
        connect(Item(itemName), &QAction::triggered, this, [this, itemName] { EditFocused(itemName); });
    }
}

void frmCLIMenu::AddItems(const QString& menuName, const QString& caption,
                          std::initializer_list<std::tuple<const char*, const char*, const char*>> items) {
    auto* menu = new QMenu(caption, this);
    menu->setObjectName(menuName);
    // The menu's own action gets the menu's name too, so Item finds "FileMenu" and "EditMenu".
    menu->menuAction()->setObjectName(menuName);
    addMenu(menu);
    for (const auto& [name, text, shortcut] : items) {
        const QString itemCaption = QString::fromLatin1(text);
        // A caption of "-" makes a separator, which still gets its name, so Item can return it.
        QAction* item = itemCaption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(itemCaption);
        item->setObjectName(QString::fromLatin1(name));
        item->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        item->setMenuRole(QAction::NoRole);  // stays in this menu on every desktop
    }
}

QAction* frmCLIMenu::Item(const QString& name) const {
    // Searches all descendants and takes the first action of that name; null when there is none.
    const QList<QAction*> all = findChildren<QAction*>(name);
    return all.isEmpty() ? nullptr : all.first();
}

// The standard editing items act on the command line or the output, whichever has the focus.
void frmCLIMenu::EditFocused(const QString& itemName) {
    QWidget* focus = QApplication::focusWidget();
    // Focus on any other widget, or none, does nothing.
    if (auto* field = qobject_cast<QLineEdit*>(focus)) {
        if (itemName == QLatin1String("EditCut")) field->cut();
        if (itemName == QLatin1String("EditCopy")) field->copy();
        if (itemName == QLatin1String("EditPaste")) field->paste();
        if (itemName == QLatin1String("EditClear")) field->del();
        if (itemName == QLatin1String("EditSelectAll")) field->selectAll();
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(focus)) {
        if (itemName == QLatin1String("EditCut")) area->cut();
        if (itemName == QLatin1String("EditCopy")) area->copy();
        if (itemName == QLatin1String("EditPaste")) area->paste();
        // Delete removes the selection only when the area is editable, so the read-only output is
        // left as it is.
        if (itemName == QLatin1String("EditClear") && !area->isReadOnly()) area->textCursor().removeSelectedText();
        if (itemName == QLatin1String("EditSelectAll")) area->selectAll();
    }
}
