#pragma once

#include <QImage>
#include <QString>

// The picture viewers' Save File and Print File: the dialogs go through the
// dialog seam, and a failure is told to the user rather than passed over.
namespace Pictures {

// Asks for a file, proposing `proposedName`, and writes the picture there as a
// PNG file, replacing the old file only once the new one is complete.
// Cancelling writes nothing.
void SavePictureAs(const QImage& picture, const QString& proposedName);

// Shows the print dialog and prints the picture on one page at its top-left
// corner, one pixel to a point. Cancelling prints nothing.
void PrintPicture(const QImage& picture);

}  // namespace Pictures
