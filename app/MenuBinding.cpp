// Binding the main menu's command items to the main window's commands by name.
#include "app/Accessors.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"

void frmMain::AddMenuHandlers() {
    handlers_.clear();
#define FENNICK_BIND(name) handlers_.insert(QStringLiteral(#name), [this] { return name##_Action(); });
    FENNICK_MENU_COMMANDS(FENNICK_BIND)
#undef FENNICK_BIND
    handlers_.insert(QStringLiteral("FileViewAsWordwise"),
                     [this] { return FileViewAsWordwise_Action(FileViewAsWordwise(1) ? 1 : 0); });
    for (auto it = handlers_.cbegin(); it != handlers_.cend(); ++it) {
        const QString name = it.key();
        QAction* item = MenuItem(name);
        if (!item) continue;
        connect(item, &QAction::triggered, this, [this, item, name](bool checked) {
            // An option's command flips its own mark; undo the flip the menu already made.
            if (item->isCheckable()) {
                const QSignalBlocker quiet(item);
                item->setChecked(!checked);
            }
            RunMenuCommand(name);
        });
    }
    // Exit has no command of its own: it closes the window as its close box
    // does, save question included, and the close handler ends the program.
    if (QAction* quit = FileQuit()) connect(quit, &QAction::triggered, this, &QWidget::close, Qt::UniqueConnection);
}

bool frmMain::RunMenuCommand(const QString& itemName) {
    const auto it = handlers_.constFind(itemName);
    return it != handlers_.cend() && (*it)();
}

void frmMain::ToggleOption(QAction* option) { option->setChecked(!option->isChecked()); }

bool frmMain::OptionsDeleteLockedFiles_Action() {
    ToggleOption(OptionsDeleteLockedFiles());
    return false;
}

bool frmMain::OptionsPlayWave_Action() {
    ToggleOption(OptionsPlayWave());
    return false;
}

bool frmMain::OptionsAutoLoad_Action() {
    ToggleOption(OptionsAutoLoad());
    return false;
}
