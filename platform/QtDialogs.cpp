/*
 * Implements the dialog interface with Qt's modal message boxes and file choosers, each parented
 * to parent_. Message and Ask show plain-text QMessageBoxes; Ask turns its Buttons into Qt buttons
 * through ToQt and turns the pressed button back into an Answer. The three choosers open in the
 * folder StartPath picks, and a cancelled chooser's empty path becomes an empty FileRef.
 */
#include "platform/QtDialogs.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace Platform {
namespace {

QMessageBox::StandardButtons ToQt(Buttons b) {
    switch (b) {
        case Buttons::Ok: return QMessageBox::Ok;
        case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only for a value outside the listed cases, which gets a lone Ok button.
    return QMessageBox::Ok;
}

// Where a chooser opens: the folder given, else the home folder.
QString StartPath(const FileRef& startFolder) { return startFolder.IsNone() ? QDir::homePath() : startFolder.Path(); }

}  // namespace

void QtDialogs::Message(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);  // DFS names must never be read as markup
    box.exec();
}

Answer QtDialogs::Ask(const QString& text, const QString& title, Buttons buttons) {
    QMessageBox box(QMessageBox::Question, title, text, ToQt(buttons), parent_);
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
        case QMessageBox::Ok: return Answer::Ok;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        // Any other result of exec counts as Cancel.
        default: return Answer::Cancel;
    }
}

FileRef QtDialogs::ChooseOpenFile(const QString& caption, const QStringList& filters, const FileRef& startFolder) {
    // QFileDialog expects ";;" between filter entries.
    const QString path = QFileDialog::getOpenFileName(parent_, caption, StartPath(startFolder), filters.join(";;"));
    return path.isEmpty() ? FileRef() : FileRef(path);
}

FileRef QtDialogs::ChooseSaveFile(const QString& caption, const QString& proposedName, const QStringList& filters,
                                  const FileRef& startFolder) {
    // The chooser starts on the proposed name inside the start folder: "a.txt" and /home/u give
    // /home/u/a.txt.
    const QString start = QDir(StartPath(startFolder)).filePath(proposedName);
    const QString path = QFileDialog::getSaveFileName(parent_, caption, start, filters.join(";;"));
    return path.isEmpty() ? FileRef() : FileRef(path);
}

FileRef QtDialogs::ChooseFolder(const QString& caption, const FileRef& startFolder) {
    const QString path = QFileDialog::getExistingDirectory(parent_, caption, StartPath(startFolder));
    return path.isEmpty() ? FileRef() : FileRef(path);
}

// The dialog's exec result, its done code, goes back unchanged.
int QtDialogs::RunModal(QDialog& dialog) { return dialog.exec(); }

}  // namespace Platform
