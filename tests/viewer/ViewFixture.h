#pragma once

#include <QList>
#include <QString>

#include "../app/MainWindowFixture.h"
#include "disc/Module1.h"
#include "viewer/ViewedFile.h"
#include "viewer/frmView.h"

// Text view windows beside a running main window. Every view a test leaves
// open is closed and deleted afterwards.
class ViewTest : public MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new view of that kind, shown and filled as the commands do it.
    static frmView* Open(int kind, const Viewer::ViewedFile& file = {}, int side = 0);
    // A new view that shows nothing of its own, then `text` through its sink.
    static frmView* WithText(const QString& text);

    // The views open now.
    static QList<frmView*> OpenViews();
    // Lets the windows closed so far be deleted.
    static void DeleteClosed();
};
