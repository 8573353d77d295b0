/*
 * Implements CommandsTest's helpers, which click rows of the window's catalogue lists as a user
 * would and read back their cells, selection and title mark.
 */
#include "CommandsFixture.h"

#include <QTest>

void CommandsTest::Click(int side, const QString& name, Qt::KeyboardModifiers modifiers) {
    CatalogueList* list = window->lvwDB(side);
    // Case-sensitive exact match, so rows such as $.TWIN and $.twin are told apart.
    const QList<QTreeWidgetItem*> found = list->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A fatal assertion here returns only from this helper, and the test goes on.
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(found[0]).center());
}

void CommandsTest::Select(int side, const QStringList& names) {
    // The first plain click clears any earlier selection, and Ctrl-clicks add the rest.
    for (int i = 0; i < names.size(); ++i) Click(side, names[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
    // Clicking a row is expected to make its side the current drive.
    ASSERT_EQ(Module1::cur_drive, side);
}

QStringList CommandsTest::Column(int side, int column) {
    QStringList cells;
    for (const QStringList& row : Rows(side)) cells.append(row[column]);
    return cells;
}

QStringList CommandsTest::SelectedNames(int side) {
    QStringList names;
    const CatalogueList* list = frmMain()->lvwDB(side);
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        if (list->topLevelItem(r)->isSelected()) names.append(list->topLevelItem(r)->text(0));
    return names;
}

bool CommandsTest::TitleMarked() const { return window->windowTitle().endsWith(QLatin1Char('*')); }
