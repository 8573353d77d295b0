/*
 * Declares the Qt dialogs; SetParent picks the window that every box and chooser is modal to.
 */
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Dialogs.h"

namespace Platform {

// The real dialogs: QMessageBox and QFileDialog, modal to the given parent.
class QtDialogs final : public Dialogs {
public:
    void SetParent(QWidget* parent) { parent_ = parent; }

    void Message(const QString& text, const QString& title) override;
    Answer Ask(const QString& text, const QString& title, Buttons buttons) override;
    FileRef ChooseOpenFile(const QString& caption, const QStringList& filters, const FileRef& startFolder) override;
    FileRef ChooseSaveFile(const QString& caption, const QString& proposedName, const QStringList& filters,
                           const FileRef& startFolder) override;
    FileRef ChooseFolder(const QString& caption, const FileRef& startFolder) override;
    int RunModal(QDialog& dialog) override;

private:
    // QPointer reads as null once the widget is destroyed, so a later box opens without a parent
    // instead of on a deleted one.
    QPointer<QWidget> parent_;
};

}  // namespace Platform
