// The screen viewer's File menu: save the picture as a PNG file, print it,
// close the window.
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "disc/HostNames.h"
#include "pictures/PictureOutput.h"
#include "pictures/frmMode.h"
#include "pictures/frmModeMenu.h"
#include "platform/Dialogs.h"
#include "platform/SafeWrite.h"

namespace {

bool PrintPicture(QPrinter& printer, const QImage& picture) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    painter.drawImage(Pictures::PrintRect(picture.size(), printer.resolution(), printer.resolution(), page), picture);
    return painter.end();
}

}  // namespace

void frmMode::AddMenuHandlers() {
    connect(menu_->Item(QStringLiteral("mnuFileClose")), &QAction::triggered, this,
            [this] { mnuFileClose_Action(0); });
    connect(menu_->Item(QStringLiteral("mnuFilePrint")), &QAction::triggered, this, [this] { mnuFilePrint_Action(); });
    connect(menu_->Item(QStringLiteral("mnuFileSave")), &QAction::triggered, this, [this] { mnuFileSave_Action(); });
}

bool frmMode::mnuFileSave_Action() {
    // The DFS name may hold "/" or control characters: offer it as a plain host name.
    const QString proposed = Module2::DFS_TO_MAC(gName_) + QStringLiteral(".png");
    const Platform::FileRef file = Platform::Dialog().ChooseSaveFile(QString(), proposed, {});
    if (file.IsNone()) return false;
    const QByteArray png = Pictures::PngBytes(srcPic_);
    QString error = QStringLiteral("the picture could not be made into a PNG file");
    if (png.isEmpty() || !Platform::WriteFileSafely(file, png, &error))
        Platform::MsgBox(QStringLiteral("The picture could not be saved as %1: %2").arg(file.Path(), error),
                         QStringLiteral("Save File"));
    return false;
}

bool frmMode::mnuFilePrint_Action() {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    if (Platform::Dialog().RunModal(dialog) != QDialog::Accepted) return false;
    if (!PrintPicture(printer, srcPic_))
        Platform::MsgBox(QStringLiteral("The picture could not be printed."), QStringLiteral("Print File"));
    return false;
}

bool frmMode::mnuFileClose_Action(int) {
    close();
    return false;
}
