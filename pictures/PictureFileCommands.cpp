/*
 * Carries out a viewer's Save File and Print File, asking through the dialog seam. Saving writes
 * PngBytes through WriteFileSafely; printing paints the picture at PrintRect on the chosen
 * printer. A message box appears when either step fails.
 */
#include "pictures/PictureFileCommands.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "pictures/PictureOutput.h"
#include "platform/Dialogs.h"
#include "platform/SafeWrite.h"

namespace Pictures {
namespace {

bool PrintOn(QPrinter& printer, const QImage& picture) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The page starts at (0, 0), the painter's origin, and is measured in device pixels, the unit
    // that PrintRect takes along with the printer's resolution.
    const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    painter.drawImage(PrintRect(picture.size(), printer.resolution(), printer.resolution(), page), picture);
    return painter.end();
}

}  // namespace

void SavePictureAs(const QImage& picture, const QString& proposedName) {
    const Platform::FileRef file = Platform::Dialog().ChooseSaveFile(QString(), proposedName, {});
    if (file.IsNone()) return;
    const QByteArray png = PngBytes(picture);
    // This default message covers a failed encode, where WriteFileSafely is never called and so
    // never fills in error.
    QString error = QStringLiteral("the picture could not be made into a PNG file");
    if (png.isEmpty() || !Platform::WriteFileSafely(file, png, &error))
        Platform::MsgBox(QStringLiteral("The picture could not be saved as %1: %2").arg(file.Path(), error),
                         QStringLiteral("Save File"));
}

void PrintPicture(const QImage& picture) {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    if (Platform::Dialog().RunModal(dialog) != QDialog::Accepted) return;
    if (!PrintOn(printer, picture))
        Platform::MsgBox(QStringLiteral("The picture could not be printed."), QStringLiteral("Print File"));
}

}  // namespace Pictures
