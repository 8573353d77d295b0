/*
 * Creates viewers as the application would, each bound to the fixture's selection through a
 * lambda, and at teardown deletes every viewer window, whether it is visible or already closed.
 */
#include "ViewerFixture.h"

void DeleteAllViewers() {
    // Collected first: deleting a viewer deletes its menus, also top-level widgets.
    QList<frmMode*> viewers;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<frmMode*>(w)) viewers.append(v);
    qDeleteAll(viewers);
}

void ViewerTest::TearDown() { DeleteAllViewers(); }

frmMode* ViewerTest::Open(int mode) {
    // The lambda reads selected each time it is called, not when the viewer is created.
    auto* viewer = new frmMode([this] { return selected; });
    viewer->SetTag(mode);
    viewer->show();
    viewer->Show_File();
    return viewer;
}

QList<frmMode*> OpenViewers() {
    QList<frmMode*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<frmMode*>(w); v && v->isVisible()) out.append(v);
    return out;
}

QByteArray ViewerTest::Numbered(int size) {
    QByteArray bytes(size, 0);
    for (int i = 0; i < size; ++i) bytes[i] = char((i * 37 + i / 256) & 255);
    return bytes;
}
