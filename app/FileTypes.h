#pragma once

#include <QString>
#include <QStringList>

// The program's three kinds of file, as file-dialog filters.
namespace FileTypes1 {

struct FileType {
    QString name;
    QStringList extensions;  // with their points; empty: every file
    // "Name (*.a *.b)" for a file dialog.
    QString Filter() const;
};

const FileType& DiscImages();
const FileType& Any();
const FileType& LogFiles();

}  // namespace FileTypes1
