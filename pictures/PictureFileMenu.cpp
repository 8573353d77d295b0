/*
 * Builds a picture viewer's menu bar: a File menu with three actions named for lookup. Item finds
 * any of them by that name among the bar's descendants.
 */
#include "pictures/PictureFileMenu.h"

#include <QMenu>

PictureFileMenu::PictureFileMenu(const QString& barName, const Captions& captions, QWidget* parent)
    : QMenuBar(parent) {
    setObjectName(barName);
    auto* file = new QMenu(QStringLiteral("&File"), this);
    file->setObjectName(QStringLiteral("mnuFile"));
    file->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    addMenu(file);
    const std::pair<const char*, QString> items[] = {
        {"mnuFileSave", captions.save},
        {"mnuFilePrint", captions.print},
        {"mnuFileClose", captions.close},
    };
    for (const auto& [name, caption] : items) {
        auto* item = new QAction(caption, file);
        item->setObjectName(QString::fromLatin1(name));
        item->setShortcut(QKeySequence());
        item->setMenuRole(QAction::NoRole);  // stays in this menu on every desktop
        file->addAction(item);
    }
}

QAction* PictureFileMenu::Item(const QString& name) const {
    const QList<QAction*> all = findChildren<QAction*>(name);
    // findChildren searches recursively, so it finds actions owned by the File menu. When a name
    // repeats, the first match is returned.
    return all.isEmpty() ? nullptr : all.first();
}
