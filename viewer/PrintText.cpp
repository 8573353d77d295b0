/*
 * Prints a copy of a document page by page: the copy is laid out in printer pixels, and each
 * page's slice is painted into the margin.
 */
#include "viewer/PrintText.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

namespace Viewer {
namespace {

constexpr double kMargin = 36;
constexpr double kTextPoints = 13;

}  // namespace

bool PrintText(const QTextDocument& document, QPrinter& printer, QSizeF area) {
    std::unique_ptr<QTextDocument> copy(document.clone());
    QFont font = copy->defaultFont();
    font.setPointSizeF(kTextPoints);
    copy->setDefaultFont(font);
    copy->setDocumentMargin(0);
    copy->documentLayout()->setPaintDevice(&printer);
    // Laid out in the printer's pixels, a page of text being one block.
    const double scale = printer.resolution() / 72.0;
    // E.g. the default 540x648-point area at a resolution of 1200 (scale 16.67) gives an
    // 8200x10000-pixel block.
    const QSizeF block((area.width() - 48) * scale, (area.height() - 48) * scale);
    copy->setPageSize(block);

    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const int pages = copy->pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !printer.newPage()) return false;
        painter.save();
        // Shifting up by page * block height brings this page's slice to the origin.
        painter.translate(kMargin * scale, kMargin * scale - page * block.height());
        copy->drawContents(&painter, QRectF(QPointF(0, page * block.height()), block));
        painter.restore();
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

}  // namespace Viewer
