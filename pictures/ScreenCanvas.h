#pragma once

#include <QImage>
#include <QWidget>

// The viewer's canvas: paints its window's picture at (0, 0), unscaled. It
// takes no keyboard focus.
class ScreenCanvas : public QWidget {
    Q_OBJECT
public:
    // `picture` belongs to the window and outlives the canvas.
    ScreenCanvas(const QImage* picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* picture_;
};
