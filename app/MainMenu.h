#pragma once

#include <QAction>
#include <QMenuBar>
#include <QString>

// The main menu bar: Disc, File, Options, Tolvane and Help. Items carry no
// behaviour of their own; the main window binds a command to each item by its
// name (the QAction's objectName). Names are unique in the whole bar.
class frmMainMenu : public QMenuBar {
    Q_OBJECT
public:
    frmMainMenu();

    // The item of that name anywhere in the bar (menus, submenus, separators,
    // commands), or nullptr. Nothing is cached.
    QAction* Item(const QString& name) const;
    // The item of that name carrying that index (only "View As Wordwise" has one).
    QAction* Item(const QString& name, int index) const;
    // The sub-item of that name directly below parent (a menu or submenu item).
    static QAction* Child(const QAction* parent, const QString& name);
    // The check mark of one of the three options, found through OptionsMenu.
    bool OptionChecked(const QString& optionName) const;

    // Every item name of the bar, menus first within each menu, in display order.
    QStringList ItemNames() const;

signals:
    // Emitted before the Tolvane > Trace submenu shows: the moment to enable
    // its two items by the trace state.
    void EnableMenuItems();

private:
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
};
