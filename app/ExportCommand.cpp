// Export File: the selected files of the current side to a folder the user
// chooses, each with its .INF side file.
#include "app/MainWindow.h"
#include "commands/ExportFiles.h"
#include "disc/Module1.h"
#include "platform/Dialogs.h"
#include "platform/FileChoosers.h"
#include "platform/WaitCursor.h"

bool frmMain::FileExportFile_Action() {
    if (Module1::mSelectedItem < 0) return false;
    const Platform::FileRef folder = Platform::ChooseFolderFrom(ImageFolder(), QString());
    if (folder.IsNone()) return false;

    QString error;
    bool written;
    {
        WaitCursor wait;
        written = ExportFiles::Write(folder, ExportFiles::Take(Module1::cur_drive, SelectedEntries()), &error);
    }
    if (!written) Platform::MsgBox(error, QStringLiteral("Export File"));
    return false;
}
