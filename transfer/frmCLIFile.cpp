// The console's File menu: save the output as a text file, set the page up, print.
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/Dialogs.h"
#include "platform/SafeWrite.h"
#include "transfer/frmCLI.h"
#include "viewer/PrintText.h"

bool frmCLI::FileSaveFile_Action() {
    // IsNone when the dialog was cancelled; nothing is written then.
    const Platform::FileRef file = Platform::Dialog().ChooseSaveFile(QString(), QString(), {});
    if (file.IsNone()) return false;
    // The BBC's own line ends are CR LF; the file ends with one more.
    QString text = rtbCLI()->toPlainText();
    // "A\nB" is saved as "A\r\nB\r\n" once the last line end is added.
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QString error;
    if (!Platform::WriteFileSafely(file, (text + QLatin1String("\r\n")).toLatin1(), &error))
        Platform::MsgBox(QStringLiteral("The output could not be saved as %1: %2").arg(file.Path(), error),
                         QStringLiteral("Save File"));
    return false;
}

bool frmCLI::FilePageSetup_Action() {
    QPrinter printer;
    // A layout chosen earlier is shown again in the dialog.
    if (PageSetup) printer.setPageLayout(*PageSetup);
    QPageSetupDialog dialog(&printer);
    // The layout is kept only when the dialog is accepted.
    if (Platform::Dialog().RunModal(dialog) == QDialog::Accepted) PageSetup = printer.pageLayout();
    return false;
}

bool frmCLI::FilePrint_Action() {
    QPrinter printer;
    QSizeF area = Viewer::kDefaultPrintArea;
    if (PageSetup) {
        printer.setPageLayout(*PageSetup);
        // The print area is the set-up page's paintable rect in points, 36 points smaller each
        // way; without a set-up the default area is used.
        area = PageSetup->paintRect(QPageLayout::Point).size() - QSizeF(36, 36);
    }
    QPrintDialog dialog(&printer);
    if (Platform::Dialog().RunModal(dialog) != QDialog::Accepted) return false;
    if (!Viewer::PrintText(*rtbCLI()->document(), printer, area))
        Platform::MsgBox(QStringLiteral("The output could not be printed."), QStringLiteral("Print"));
    return false;
}
