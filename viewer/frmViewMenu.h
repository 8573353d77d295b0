#pragma once

#include <QAction>
#include <QMenuBar>

// The text view's menu bar: File (save, page setup, print, exit) and Edit
// (find, find next and the standard editing items). Items carry no behaviour
// of their own; the window binds its commands to them by name (the QAction's
// objectName). Every text view window builds its own bar from the same table.
class frmViewMenu : public QMenuBar {
    Q_OBJECT
public:
    explicit frmViewMenu(QWidget* parent = nullptr);

    // The item of that name anywhere in the bar, or nullptr.
    QAction* Item(const QString& name) const;

private:
    void Untitled0();
    void Untitled1();
};
