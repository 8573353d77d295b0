#pragma once

#include <QAction>
#include <QMenuBar>

// The screen viewer's menu bar: one "&File" menu with Save File, Print File
// and Close, no shortcuts. Items carry no behaviour; each viewer binds its own
// handlers to them by name (the QAction's objectName). Every viewer window
// shows a bar of its own built from the same items.
class frmModeMenu : public QMenuBar {
    Q_OBJECT
public:
    explicit frmModeMenu(QWidget* parent = nullptr);

    // The item of that name, or nullptr.
    QAction* Item(const QString& name) const;

private:
    void Untitled0();
};
