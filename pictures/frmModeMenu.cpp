/*
 * Builds a menu bar with one File menu holding Save, Print and Close actions, each given an object
 * name; Item finds an action by that name, which is how a window binds its handlers to them.
 */
#include "pictures/frmModeMenu.h"

#include <QMenu>

frmModeMenu::frmModeMenu(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("frmModeMenu"));
    Untitled0();
}

void frmModeMenu::Untitled0() {
    auto* file = new QMenu(QStringLiteral("&File"), this);
    file->setObjectName(QStringLiteral("mnuFile"));
    // The menu's own action gets the same name, so a lookup of mnuFile can reach it.
    file->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    addMenu(file);
    const std::pair<const char*, const char*> items[] = {
        {"mnuFileSave", "&Save File..."},
        {"mnuFilePrint", "&Print File"},
        {"mnuFileClose", "&Close"},
    };
    for (const auto& [name, caption] : items) {
        auto* item = new QAction(QString::fromLatin1(caption), file);
        item->setObjectName(QString::fromLatin1(name));
        item->setShortcut(QKeySequence());
        item->setMenuRole(QAction::NoRole);  // stays in this menu on every desktop
        file->addAction(item);
    }
}

QAction* frmModeMenu::Item(const QString& name) const {
    const QList<QAction*> all = findChildren<QAction*>(name);
    return all.isEmpty() ? nullptr : all.first();
}
