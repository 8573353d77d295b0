// The Trace submenu: open the trace window, choose the trace file.
#include "app/FileTypes.h"
#include "app/MainWindow.h"
#include "disc/Module1.h"
#include "platform/Dialogs.h"
#include "transfer/frmTrace.h"

bool frmMain::TraceWindow_Action() {
    // Every use creates a new window and overwrites Module1::frmTr with it. The shared pointer
    // therefore names only the most recent trace window.
    Module1::gTraceWindow = true;
    auto* window = new frmTrace();
    Module1::frmTr = window;
    window->setWindowTitle(QStringLiteral("Trace"));
    window->show();
    return false;
}

bool frmMain::TraceToFile_Action() {
    const Platform::FileRef f = Platform::Dialog().ChooseSaveFile(QStringLiteral("Save Trace File"),
                                                                  QStringLiteral("trace.log"), {FileTypes1::Any().Filter()});
    // If no file was chosen, the command stops here and the trace file stays as it was.
    if (f.IsNone()) return false;
    // On failure the message includes the chosen path. The command returns false whether or not
    // the file opened.
    if (!Transfer::OpenTraceFile(f)) Platform::MsgBox(QStringLiteral("Cannot create the trace file %1").arg(f.Path()));
    return false;
}
