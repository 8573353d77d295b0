/*
 * Registers itself as the platform's dialogs for as long as it lives. It records every message,
 * question and file request, and answers them from queued answers and file choices, taking the
 * front of each queue first. When a queue is empty, a question answers Cancel and a file request
 * returns an empty FileRef.
 */
#include "support/FakeDialogs.h"

FakeDialogs::FakeDialogs() { Platform::SetDialogs(this); }

// Unregisters by setting the dialogs back to null.
FakeDialogs::~FakeDialogs() { Platform::SetDialogs(nullptr); }

void FakeDialogs::Message(const QString& text, const QString& title) { messages.append({text, title}); }

Platform::Answer FakeDialogs::Ask(const QString& text, const QString& title, Platform::Buttons buttons) {
    questions.append({text, title, buttons});
    // An empty queue answers Cancel.
    if (answers.empty()) return Platform::Answer::Cancel;
    const Platform::Answer a = answers.front();
    answers.pop_front();
    return a;
}

Platform::FileRef FakeDialogs::NextFile(const FileAsk& ask) {
    // The caption is kept on its own as well as inside the full request.
    fileCaptions.append(ask.caption);
    fileAsks.append(ask);
    if (fileChoices.empty()) return {};
    Platform::FileRef f = fileChoices.front();
    fileChoices.pop_front();
    return f;
}

Platform::FileRef FakeDialogs::ChooseOpenFile(const QString& caption, const QStringList& filters,
                                              const Platform::FileRef& startFolder) {
    return NextFile({caption, QString(), filters, startFolder});
}

Platform::FileRef FakeDialogs::ChooseSaveFile(const QString& caption, const QString& proposedName,
                                              const QStringList& filters, const Platform::FileRef& startFolder) {
    return NextFile({caption, proposedName, filters, startFolder});
}

Platform::FileRef FakeDialogs::ChooseFolder(const QString& caption, const Platform::FileRef& startFolder) {
    // Folder requests carry no proposed name and no filters.
    return NextFile({caption, QString(), {}, startFolder});
}

// onModal decides each modal result; without it every dialog returns 0.
int FakeDialogs::RunModal(QDialog& dialog) { return onModal ? onModal(dialog) : 0; }

QStringList FakeDialogs::MessageTexts() const {
    QStringList out;
    for (const Shown& s : messages) out.append(s.text);
    return out;
}
