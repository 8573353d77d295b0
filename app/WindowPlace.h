#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where windows that remember their place open.
namespace WindowPlace {

// The top-left corner that centres a window of this size on the first screen:
// (screen - size) / 2 in floating point, truncated toward zero.
QPoint DefaultTopLeft(QSize size);

// Whether any part of the rectangle lies on one of the screens.
bool OnAnyScreen(const QRect& rect);

}  // namespace WindowPlace
