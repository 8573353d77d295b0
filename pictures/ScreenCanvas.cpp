/*
 * Paints the window's picture unscaled at the top-left on each repaint, and paints nothing while
 * the picture is missing or null.
 */
#include "pictures/ScreenCanvas.h"

#include <QPainter>

ScreenCanvas::ScreenCanvas(const QImage* picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the picture covers the whole canvas
}

void ScreenCanvas::paintEvent(QPaintEvent*) {
    if (!picture_ || picture_->isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, *picture_);
}
