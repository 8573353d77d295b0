// Save File, Page Setup and Print of a text view. Each works on its own
// window's text and printer set-up only.
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "disc/HostNames.h"
#include "platform/Dialogs.h"
#include "platform/SafeWrite.h"
#include "viewer/PrintText.h"
#include "viewer/frmView.h"

bool frmView::FileSaveFile_Action() {
    // The name comes from the disc: it must not lead the dialog into another folder.
    const QString proposed = gName.isEmpty() ? QString() : Module2::DFS_TO_MAC(gName);
    const Platform::FileRef f = Platform::Dialog().ChooseSaveFile(QStringLiteral("Save File"), proposed, {});
    if (f.IsNone()) return false;
    QString error;
    if (!Platform::WriteFileSafely(f, (Text() + QLatin1Char('\n')).toUtf8(), &error))
        Platform::MsgBox(QStringLiteral("The text could not be saved to \"%1\": %2").arg(f.Name(), error));
    return false;
}

bool frmView::FilePageSetup_Action() {
    QPrinter printer(QPrinter::HighResolution);
    if (PageSetup) printer.setPageLayout(*PageSetup);
    QPageSetupDialog dialog(&printer);
    if (Platform::Dialog().RunModal(dialog) == QDialog::Accepted) PageSetup = printer.pageLayout();
    return false;
}

bool frmView::FilePrint_Action() {
    QPrinter printer(QPrinter::HighResolution);
    QSizeF area = Viewer::kDefaultPrintArea;
    if (PageSetup) {
        printer.setPageLayout(*PageSetup);
        area = PageSetup->paintRect(QPageLayout::Point).size() - QSizeF(36, 36);
    }
    QPrintDialog dialog(&printer, this);
    if (Platform::Dialog().RunModal(dialog) != QDialog::Accepted) return false;
    if (!Viewer::PrintText(*rtbView()->document(), printer, area))
        Platform::MsgBox(QStringLiteral("The text could not be printed."));
    return false;
}
