#pragma once

#include "app/MainWindowFixture.h"
#include "disc/Module1.h"

// The main window with an image open, and the user's ways of choosing rows.
class CommandsTest : public MainWindowTest {
protected:
    // Clicks the row of list `side` whose name is `name`, with the modifiers.
    void Click(int side, const QString& name, Qt::KeyboardModifiers modifiers = {});
    // Clicks the first name plainly and Ctrl-clicks the others.
    void Select(int side, const QStringList& names);

    // The cells of one column of list `side`, top to bottom.
    static QStringList Column(int side, int column);
    // The names of the selected rows of list `side`, top to bottom.
    static QStringList SelectedNames(int side);
    // Whether the title bar shows the unsaved-changes mark.
    bool TitleMarked() const;
};
