/*
 * Fixture steps for text-view tests. SetUp starts the main window and empties the shared search
 * text Module1::gStr. TearDown closes every open view and lets their deferred deletes run before
 * the main window's own teardown. OpenViews finds views among the top-level widgets and skips
 * those already closed.
 */
#include "ViewFixture.h"

#include <QApplication>

void ViewTest::SetUp() {
    MainWindowTest::SetUp();
    Start();
    Module1::gStr.clear();
}

void ViewTest::TearDown() {
    for (frmView* view : OpenViews()) view->close();
    DeleteClosed();
    MainWindowTest::TearDown();
}

frmView* ViewTest::Open(int kind, const Viewer::ViewedFile& file, int side) {
    auto* view = new frmView;
    view->Tag = kind;
    view->File = file;
    view->Side = side;
    view->show();
    view->Show_File();
    return view;
}

frmView* ViewTest::WithText(const QString& text) {
    // Kind -1 is no view kind, so Show_File leaves the window empty before the text is written.
    frmView* view = Open(-1);
    view->ShowData(text);
    return view;
}

QList<frmView*> ViewTest::OpenViews() {
    QList<frmView*> views;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* view = qobject_cast<frmView*>(w); view && !view->IsClosed()) views.append(view);
    return views;
}

void ViewTest::DeleteClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
