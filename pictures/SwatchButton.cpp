#include "pictures/SwatchButton.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr QRgb kFrameGrey = 0xff999999;

}  // namespace

SwatchButton::SwatchButton(int index, QWidget* parent) : QPushButton(parent), index_(index) {
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    setFlat(true);
}

void SwatchButton::SetSwatch() {
    QPixmap picture(size());
    picture.fill(QColor::fromRgb(colour_));
    QPainter painter(&picture);
    painter.setPen(QColor::fromRgb(kFrameGrey));
    // A pen outline covers its right and bottom edge pixel too: one less keeps it inside.
    painter.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
    painter.end();
    setIconSize(picture.size());
    setIcon(QIcon(picture));
}
