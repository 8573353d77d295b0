#pragma once

#include <QAction>
#include <QMenuBar>

// The console's menu bar: "&File" (Save File, Page Setup, Print, Exit) and
// "&Edit" (Find, Find Next, and the standard editing items). Items are found
// by name (the QAction's objectName); the console binds its handlers to five
// of them, the editing items act on whichever text control has the focus.
// Every console window shows a bar of its own built the same way.
class frmCLIMenu : public QMenuBar {
    Q_OBJECT
public:
    explicit frmCLIMenu(QWidget* parent = nullptr);

    // The item of that name, or nullptr.
    QAction* Item(const QString& name) const;

private:
    void Untitled0();
    void Untitled1();
    void AddItems(const QString& menuName, const QString& caption,
                  std::initializer_list<std::tuple<const char*, const char*, const char*>> items);
    void EditFocused(const QString& itemName);
};
