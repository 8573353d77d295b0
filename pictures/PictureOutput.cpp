/*
 * Turns a picture into PNG bytes through an in-memory buffer, and works out where it goes on a
 * printed page.
 */
#include "pictures/PictureOutput.h"

#include <QBuffer>

#include <algorithm>

namespace Pictures {

QByteArray PngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) return {};
    return bytes;
}

QRectF PrintRect(const QSize& pixels, double dpiX, double dpiY, const QRectF& page) {
    if (pixels.isEmpty() || dpiX <= 0 || dpiY <= 0 || page.isEmpty()) return {};
    const double width = pixels.width() * dpiX / 72.0;
    const double height = pixels.height() * dpiY / 72.0;
    // Example: 800 pixels at 600 dpi are 6,667 device pixels wide, so a 4,800-wide page gives a
    // scale of 0.72. The 1.0 means a picture is never enlarged.
    const double scale = std::min({1.0, page.width() / width, page.height() / height});
    return QRectF(page.topLeft(), QSizeF(width * scale, height * scale));
}

}  // namespace Pictures
