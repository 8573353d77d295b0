#pragma once

#include <QByteArray>
#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>

#include <functional>

// Answers the print dialog by printing to a PDF file at `path`.
inline std::function<int(QDialog&)> PrintTo(const QString& path) {
    return [path](QDialog& d) {
        auto& dialog = dynamic_cast<QPrintDialog&>(d);
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(path);
        return int(QDialog::Accepted);
    };
}

// How many pages a PDF file holds.
inline qsizetype PdfPages(const QByteArray& pdf) {
    return pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ");
}
