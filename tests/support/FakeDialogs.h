#pragma once

#include <QList>
#include <QString>

#include <deque>
#include <functional>

#include "platform/Dialogs.h"

class QDialog;

// The dialog seam for tests: records every message and question, answers from
// queues the test fills, and hands our own modal dialogs to a callback. It
// installs itself while it lives.
class FakeDialogs final : public Platform::Dialogs {
public:
    struct Shown {
        QString text;
        QString title;
    };

    FakeDialogs();
    ~FakeDialogs() override;

    QList<Shown> messages;
    QList<Shown> questions;
    std::deque<Platform::Answer> answers;       // empty: Cancel
    std::deque<Platform::FileRef> fileChoices;  // empty: none (cancelled)
    QStringList fileCaptions;
    QStringList proposedNames;  // the names save choosers offered
    // Runs instead of a modal loop; answers Accepted or Rejected. Unset: Rejected.
    std::function<int(QDialog&)> onModal;

    void Message(const QString& text, const QString& title) override;
    Platform::Answer Ask(const QString& text, const QString& title, Platform::Buttons buttons) override;
    Platform::FileRef ChooseOpenFile(const QString& caption, const QStringList& filters) override;
    Platform::FileRef ChooseSaveFile(const QString& caption, const QString& proposedName,
                                     const QStringList& filters) override;
    Platform::FileRef ChooseFolder(const QString& caption) override;
    int RunModal(QDialog& dialog) override;

    QStringList MessageTexts() const;

private:
    Platform::FileRef NextFile(const QString& caption);
};
