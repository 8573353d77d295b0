#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPageLayout>
#include <QPlainTextEdit>

#include <functional>
#include <optional>

#include "transfer/frmCLIMenu.h"

// The star-command console: a command typed in the field at the bottom runs
// on the BBC when Return is pressed, and what it prints is added to the
// read-only output above. The output can be searched, saved and printed. It
// remembers its place and size; each console starts empty.
class frmCLI : public QDialog {
    Q_OBJECT
public:
    explicit frmCLI(QWidget* parent = nullptr);

    QPlainTextEdit* rtbCLI() const { return rtbCLI_; }
    QLineEdit* txtCmd() const { return txtCmd_; }
    frmCLIMenu* MenuBar() const { return menu_; }
#define FENNICK_CLI_ITEM(name) QAction* name() const { return menu_->Item(QStringLiteral(#name)); }
    FENNICK_CLI_ITEM(FileMenu) FENNICK_CLI_ITEM(FileSaveFile) FENNICK_CLI_ITEM(FilePageSetup)
    FENNICK_CLI_ITEM(FilePrint) FENNICK_CLI_ITEM(FileQuit) FENNICK_CLI_ITEM(EditMenu) FENNICK_CLI_ITEM(EditFind)
    FENNICK_CLI_ITEM(EditFindNext) FENNICK_CLI_ITEM(UntitledSeparator) FENNICK_CLI_ITEM(EditCut)
    FENNICK_CLI_ITEM(EditCopy) FENNICK_CLI_ITEM(EditPaste) FENNICK_CLI_ITEM(EditClear)
    FENNICK_CLI_ITEM(UntitledSeparator0) FENNICK_CLI_ITEM(EditSelectAll)
#undef FENNICK_CLI_ITEM

    // The 1-based place of the last match; -1 after a failed or cancelled
    // search; 0 before the first.
    int fp = 0;
    // Runs once the console has closed through its Exit item.
    std::function<void()> onQuit;

    // The field's key: true when it was taken (Return), so it does not reach the field.
    bool txtCmd_KeyDown(QLineEdit* field, const QString& key);
    bool FileSaveFile_Action();
    bool FilePageSetup_Action();
    bool FilePrint_Action();
    bool EditFind_Action();
    bool EditFindNext_Action();
    void Form_Resize();
    // Whether a command is running.
    bool Busy() const { return busy_; }

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    void Event_Open();
    void Event_Close();
    void RunCommand(const QString& text);
    void ShowMatch(qsizetype position);

    frmCLIMenu* menu_ = nullptr;
    QWidget* content_ = nullptr;
    QPlainTextEdit* rtbCLI_ = nullptr;
    QLineEdit* txtCmd_ = nullptr;
    std::optional<QPageLayout> PageSetup;
    bool busy_ = false;
    bool closed_ = false;
};
