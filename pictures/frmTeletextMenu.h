#pragma once

#include <QAction>
#include <QMenuBar>

// The Teletext viewer's menu bar: one "&File" menu with "Save File...",
// "Print File" and "Close", none with a shortcut. The items carry no
// behaviour; each viewer binds its handlers to them by name (the QAction's
// objectName). Qt cannot share one bar between windows, so every viewer gets
// a bar of its own with the same items.
class frmTeletextMenu : public QMenuBar {
    Q_OBJECT
public:
    explicit frmTeletextMenu(QWidget* parent = nullptr);

    // The item of that name, or nullptr.
    QAction* Item(const QString& name) const;
};
