#pragma once

#include <QAction>
#include <QMenu>
#include <QString>

namespace Platform {

// A new item named `name` (its objectName) at the end of `menu`, with its
// caption and shortcut ("" for none). The caption "-" makes a separator,
// which shows no text of its own.
QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut = {});

}  // namespace Platform
