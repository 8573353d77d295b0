#pragma once

#include <QAction>
#include <QMenuBar>
#include <QString>

// A picture viewer's menu bar: one "&File" menu with the items mnuFileSave,
// mnuFilePrint and mnuFileClose, none with a shortcut. The items carry no
// behaviour; each viewer binds its handlers to them by name (the QAction's
// objectName). Qt cannot share one bar between windows, so every viewer
// shows a bar of its own with the same items.
class PictureFileMenu : public QMenuBar {
    Q_OBJECT
public:
    struct Captions {
        QString save, print, close;
    };
    PictureFileMenu(const QString& barName, const Captions& captions, QWidget* parent);

    // The item of that name, or nullptr.
    QAction* Item(const QString& name) const;
};
