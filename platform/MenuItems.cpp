#include "platform/MenuItems.h"

namespace Platform {

QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut) {
    // Some styles draw a separator's text as a heading; a separator has none.
    QAction* item = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
    item->setObjectName(name);
    if (!shortcut.isEmpty()) item->setShortcut(QKeySequence(shortcut));
    return item;
}

}  // namespace Platform
