#pragma once

#include <QList>
#include <QString>

#include <deque>
#include <functional>

#include "platform/Dialogs.h"

class QDialog;

// The dialog seam for tests: records every message, question (with its
// buttons) and file chooser (with what it proposed and where it started),
// answers from queues the test fills, and hands our own modal dialogs to a
// callback. It installs itself while it lives.
class FakeDialogs final : public Platform::Dialogs {
public:
    struct Shown {
        QString text;
        QString title;
        Platform::Buttons buttons = Platform::Buttons::Ok;  // a question's buttons
    };
    // What a file chooser was opened with.
    struct FileAsk {
        QString caption;
        QString proposedName;  // save choosers only
        QStringList filters;
        Platform::FileRef startFolder;
    };

    FakeDialogs();
    ~FakeDialogs() override;

    QList<Shown> messages;
    QList<Shown> questions;
    std::deque<Platform::Answer> answers;       // empty: Cancel
    std::deque<Platform::FileRef> fileChoices;  // empty: none (cancelled)
    QStringList fileCaptions;
    QList<FileAsk> fileAsks;
    // Runs instead of a modal loop; answers Accepted or Rejected. Unset: Rejected.
    std::function<int(QDialog&)> onModal;

    void Message(const QString& text, const QString& title) override;
    Platform::Answer Ask(const QString& text, const QString& title, Platform::Buttons buttons) override;
    Platform::FileRef ChooseOpenFile(const QString& caption, const QStringList& filters,
                                     const Platform::FileRef& startFolder) override;
    Platform::FileRef ChooseSaveFile(const QString& caption, const QString& proposedName, const QStringList& filters,
                                     const Platform::FileRef& startFolder) override;
    Platform::FileRef ChooseFolder(const QString& caption, const Platform::FileRef& startFolder) override;
    int RunModal(QDialog& dialog) override;

    QStringList MessageTexts() const;

private:
    Platform::FileRef NextFile(const FileAsk& ask);
};
