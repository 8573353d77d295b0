/*
 * Picks a centred default corner on the first screen and tests whether a rectangle touches any
 * screen. Start-up uses these to drop a remembered place that no screen can show.
 */
#include "app/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>

namespace WindowPlace {

QPoint DefaultTopLeft(QSize size) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty()) return {0, 0};
    const QRect screen = screens.first()->geometry();
    // A 1920x1080 screen and an 800x600 window give (560, 240). A 640-wide screen gives x = -80.
    return {int((screen.width() - size.width()) / 2.0), int((screen.height() - size.height()) / 2.0)};
}

bool OnAnyScreen(const QRect& rect) {
    for (const QScreen* s : QGuiApplication::screens())
        if (s->geometry().intersects(rect)) return true;
    return false;
}

}  // namespace WindowPlace
