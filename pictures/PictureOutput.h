#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>

// What a picture becomes outside the window: the bytes of a PNG file, and its
// place on a printed page.
namespace Pictures {

// The picture as a PNG file; empty when it could not be encoded.
QByteArray PngBytes(const QImage& picture);

// Where a picture of `pixels` is printed on a page of `page` (device pixels,
// `dpiX` x `dpiY` of them an inch): one picture pixel to one point (1/72
// inch), scaled down with its proportions kept when that would not fit, with
// its top-left corner at the page's.
QRectF PrintRect(const QSize& pixels, double dpiX, double dpiY, const QRectF& page);

}  // namespace Pictures
