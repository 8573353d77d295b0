// The text view's menu bar: its items, their shortcuts, and what they run.
#include <QApplication>
#include <QClipboard>
#include <QPrintDialog>
#include <QPageSetupDialog>
#include <QTest>

#include "ViewFixture.h"
#include "viewer/ViewKind.h"
#include "viewer/frmFind.h"

namespace {

using ViewMenuTest = ViewTest;

// One menu item as seen in the bar: its menu's caption, its object name, its own caption and its
// shortcut text.
struct Item {
    QString menu, name, caption, shortcut;
};

// Walks each menu of the bar in order and each action in it. A separator's caption becomes "-", or
// "separator " plus its text when it has some, so a separator with text would show up as a
// mismatch.
QList<Item> Items(const frmView* view) {
    QList<Item> items;
    for (const QAction* top : view->menuBar()->actions())
        for (const QAction* a : top->menu()->actions())
            // "-" stands for a separator, which shows no text of its own.
            items.append({top->text(), a->objectName(),
                          a->isSeparator() ? (a->text().isEmpty() ? "-" : "separator " + a->text()) : a->text(),
                          a->shortcut().toString()});
    return items;
}

// Sizes are compared first, then each field by index, so a failure names the item that differs.
TEST_F(ViewMenuTest, FileAndEditMenusHoldTheirItemsInOrder) {
    const QList<Item> expected = {
        {"&File", "FileSaveFile", "Save File...", "Ctrl+Shift+S"},
        {"&File", "FilePageSetup", "Page Setup...", "Ctrl+Shift+P"},
        {"&File", "FilePrint", "Print", "Ctrl+P"},
        {"&File", "FileQuit", "E&xit", ""},
        {"&Edit", "EditFind", "Find...", "Ctrl+F"},
        {"&Edit", "EditFindNext", "Find Next", "Ctrl+G"},
        {"&Edit", "UntitledSeparator", "-", ""},
        {"&Edit", "EditCut", "Cu&t", "Ctrl+X"},
        {"&Edit", "EditCopy", "&Copy", "Ctrl+C"},
        {"&Edit", "EditPaste", "&Paste", "Ctrl+V"},
        {"&Edit", "EditClear", "&Delete", ""},
        {"&Edit", "UntitledSeparator0", "-", ""},
        {"&Edit", "EditSelectAll", "Select &All", "Ctrl+A"},
    };
    // Any view will do; this one shows no text.
    const QList<Item> items = Items(WithText(""));
    ASSERT_EQ(items.size(), expected.size());
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].menu, expected[i].menu) << i;
        EXPECT_EQ(items[i].name, expected[i].name) << i;
        EXPECT_EQ(items[i].caption, expected[i].caption) << i;
        EXPECT_EQ(items[i].shortcut, expected[i].shortcut) << i;
    }
}

// Two views are opened, and the one typed into is made active. Each modal dialog is rejected after
// its kind and parent are recorded. Ctrl+Shift+S asks for a file through the fake file dialog, so
// it shows in fileCaptions rather than in kinds.
TEST_F(ViewMenuTest, ShortcutsRunTheCommandsOfTheWindowTheyAreTypedIn) {
    frmView* other = WithText("other");
    frmView* view = WithText("some text");
    view->activateWindow();
    QApplication::setActiveWindow(view);
    QList<QWidget*> dialogParents;
    QStringList kinds;
    dialogs.onModal = [&](QDialog& d) {
        dialogParents.append(d.parentWidget());
        kinds.append(qobject_cast<frmFind*>(&d)          ? "find"
                     : qobject_cast<QPrintDialog*>(&d)   ? "print"
                     : qobject_cast<QPageSetupDialog*>(&d) ? "page setup"
                                                          : "other");
        return int(QDialog::Rejected);
    };
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(kinds, (QStringList{"find", "print", "page setup"}));
    // The Find dialog belongs to the window the keys were typed in.
    EXPECT_EQ(dialogParents.first(), view);
    EXPECT_EQ(dialogs.fileCaptions, QStringList{"Save File"});

    // Find Next in the other window searches that window's text.
    Module1::gStr = "other";
    // Find Next searches for the shared last-found text, set directly here. "other" is found at
    // position 1 of that window's text.
    QApplication::setActiveWindow(other);
    QTest::keyClick(other, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(other->fp, 1);
    EXPECT_EQ(view->fp, -1);  // its cancelled Find
}

// Select All then Copy puts the text on the clipboard with its CR, which is shown as a line break,
// as "\n". Cut, Delete and Paste then run, but the view keeps its text.
TEST_F(ViewMenuTest, EditingItemsCopyButNeverChangeTheText) {
    frmView* view = WithText("keep\rthis");
    view->EditSelectAll()->trigger();
    view->EditCopy()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "keep\nthis");
    view->EditCut()->trigger();
    view->EditClear()->trigger();
    view->EditPaste()->trigger();
    EXPECT_EQ(view->rtbView()->toPlainText(), "keep\nthis");
}

// A view whose quit target is the main window. Exit closes that window, which asks about the
// unsaved changes flagged by gDirty. The fake dialogs answer Cancel, so both windows stay.
TEST_F(ViewMenuTest, ExitClosesTheMainWindowAskingAboutUnsavedChangesFirst) {
    auto* view = new frmView;
    view->SetQuitTarget(window);
    view->show();
    Module1::gDirty = true;
    view->FileQuit()->trigger();  // the fake dialogs answer Cancel
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(view->IsClosed());
    // Cleared so no later step finds unsaved changes.
    Module1::gDirty = false;
}

}  // namespace
