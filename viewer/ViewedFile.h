#pragma once

#include <QByteArray>
#include <QString>

namespace Viewer {

// The catalogue file a view shows, copied from the image when the view
// starts: later edits of the image do not change a view being filled.
struct ViewedFile {
    int side = 0;
    int entry = -1;      // catalogue index; -1 when no file was chosen
    QString name;        // "D.NAME" as the catalogue lists show it
    QString load, exec;  // six hex digits each, as the lists show them
    int startSector = 0;
    int length = 0;      // as the catalogue gives it
    QByteArray bytes;    // the file's bytes, cut at the end of the side
    QByteArray following;  // the two image bytes after it, where the side has them
};

// Catalogue entry `entry` of the side, with a copy of its bytes.
ViewedFile TakeFile(int side, int entry);

}  // namespace Viewer
