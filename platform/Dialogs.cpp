#include "platform/Dialogs.h"

#include <QDebug>

namespace Platform {
namespace {

// Used before the program or a test installs a seam: says what it was asked on
// the debug output and answers as if the user had cancelled.
class QuietDialogs final : public Dialogs {
public:
    void Message(const QString& text, const QString& title) override {
        qWarning().noquote() << "message:" << title << text;
    }
    Answer Ask(const QString& text, const QString& title, Buttons) override {
        qWarning().noquote() << "question:" << title << text;
        return Answer::Cancel;
    }
    FileRef ChooseOpenFile(const QString&, const QStringList&, const FileRef&) override { return {}; }
    FileRef ChooseSaveFile(const QString&, const QString&, const QStringList&, const FileRef&) override { return {}; }
    FileRef ChooseFolder(const QString&, const FileRef&) override { return {}; }
    int RunModal(QDialog&) override { return 0; }
};

QuietDialogs quiet;
Dialogs* installed = nullptr;

}  // namespace

Dialogs& Dialog() { return installed ? *installed : quiet; }

void SetDialogs(Dialogs* d) { installed = d; }

void MsgBox(const QString& text, const QString& title) { Dialog().Message(text, title); }

}  // namespace Platform
