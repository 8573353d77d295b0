// The console's File menu: save the output as a text file, set the page up, print.
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include "platform/Dialogs.h"
#include "platform/SafeWrite.h"
#include "transfer/frmCLI.h"

namespace {

// The area, in points, the output prints into without a page set-up of its own.
constexpr QSizeF kDefaultPrintArea(540, 648);

// Prints the text in blocks of (area - 48 points), one a page, at 36, 36
// points from the printable area's corner.
bool PrintOutput(const QTextDocument& text, QPrinter& printer, QSizeF area) {
    std::unique_ptr<QTextDocument> document(text.clone());
    QFont font = document->defaultFont();
    font.setPointSize(13);
    document->setDefaultFont(font);
    const QSizeF block(area.width() - 48, area.height() - 48);
    document->setPageSize(QSizeF(block.width(), 1e9));
    document->setTextWidth(block.width());
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const qreal scale = printer.resolution() / 72.0;
    painter.scale(scale, scale);
    const qreal height = document->size().height();
    for (qreal top = 0; top < height; top += block.height()) {
        if (top > 0 && !printer.newPage()) return false;
        painter.save();
        painter.translate(36, 36 - top);
        document->drawContents(&painter, QRectF(0, top, block.width(), block.height()));
        painter.restore();
    }
    return painter.end();
}

}  // namespace

bool frmCLI::FileSaveFile_Action() {
    const Platform::FileRef file = Platform::Dialog().ChooseSaveFile(QString(), QString(), {});
    if (file.IsNone()) return false;
    // The BBC's own line ends are CR LF; the file ends with one more.
    QString text = rtbCLI()->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QString error;
    if (!Platform::WriteFileSafely(file, (text + QLatin1String("\r\n")).toLatin1(), &error))
        Platform::MsgBox(QStringLiteral("The output could not be saved as %1: %2").arg(file.Path(), error),
                         QStringLiteral("Save File"));
    return false;
}

bool frmCLI::FilePageSetup_Action() {
    QPrinter printer;
    if (PageSetup) printer.setPageLayout(*PageSetup);
    QPageSetupDialog dialog(&printer);
    if (Platform::Dialog().RunModal(dialog) == QDialog::Accepted) PageSetup = printer.pageLayout();
    return false;
}

bool frmCLI::FilePrint_Action() {
    QPrinter printer;
    QSizeF area = kDefaultPrintArea;
    if (PageSetup) {
        printer.setPageLayout(*PageSetup);
        area = PageSetup->paintRect(QPageLayout::Point).size() - QSizeF(36, 36);
    }
    QPrintDialog dialog(&printer);
    if (Platform::Dialog().RunModal(dialog) != QDialog::Accepted) return false;
    if (!PrintOutput(*rtbCLI()->document(), printer, area))
        Platform::MsgBox(QStringLiteral("The output could not be printed."), QStringLiteral("Print"));
    return false;
}
