/*
 * Tests the main window's size, place and pane layout. It covers the first start at the default
 * size, restoring place and size from the preferences file, resizing, and switching between one
 * and two panes when single- or double-sided images open. ExpectPanes holds the layout rule that
 * each test checks.
 */
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "MainWindowFixture.h"
#include "disc/Module1.h"
#include "prefs/XMLPreferences.h"

namespace {

// For paneWidth 400 and height 600, each list is 400x572, the status box sits at y 572 and is 28
// high, and the message is 360 wide at x 20 inside it. Side 1 starts at x = paneWidth.
void ExpectPanes(int paneWidth, int height, bool two) {
    auto* w = frmMain();
    for (int i = 0; i < (two ? 2 : 1); ++i) {
        EXPECT_EQ(w->lvwDB(i)->geometry(), QRect(i * paneWidth, 0, paneWidth, height - 28)) << i;
        EXPECT_EQ(w->StatusBox(i)->geometry(), QRect(i * paneWidth, height - 28, paneWidth, 28)) << i;
        EXPECT_EQ(w->MsgText(i)->geometry(), QRect(20, 0, paneWidth - 40, 28)) << i;
    }
    // With one pane, side 1's status box and message must be hidden; their geometry is not
    // checked.
    EXPECT_EQ(w->StatusBox(1)->isHidden(), !two);
    EXPECT_EQ(w->MsgText(1)->isHidden(), !two);
}

}  // namespace

TEST_F(MainWindowTest, FirstStartOpensCentredAtTheDefaultSize) {
    Start();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window->width(), 800);
    EXPECT_EQ(window->ContentHeight(), 600);
    // Centring subtracts the default size from the screen size and halves it, truncating toward
    // zero.
    EXPECT_EQ(window->x(), int((screen.width() - 800) / 2.0));
    EXPECT_EQ(window->y(), int((screen.height() - 600) / 2.0));
    ExpectPanes(400, 600, true);
    EXPECT_TRUE(QFile::exists(PreferencesPath())) << "the preferences file is written at once";
}

TEST_F(MainWindowTest, StoredPlaceAndSizeAreRestored) {
    struct Case { int left, top, width, height; int expectLeft, expectTop, expectWidth, expectHeight; };
    const Case cases[] = {
        {30, 40, 900, 500, 30, 40, 900, 500},
        {10, 20, 500, 100, 10, 20, 800, 100},     // never narrower than 800 when it opens
        {-9000, 9000, 800, 600, 0, 0, 800, 600},  // on no screen: centred instead
    };
    for (const Case& c : cases) {
        // Destroying the window first makes Start build a new one, which reads the preferences
        // written just before.
        frmMain::DestroyForTests();
        XMLPreferences::InitPrefFile(QStringLiteral("Fennick.pref"));
        XMLPreferences::SetPrefInteger(QStringLiteral("MainLeft"), c.left);
        XMLPreferences::SetPrefInteger(QStringLiteral("MainTop"), c.top);
        XMLPreferences::SetPrefInteger(QStringLiteral("MainWidth"), c.width);
        XMLPreferences::SetPrefInteger(QStringLiteral("MainHeight"), c.height);
        XMLPreferences::WritePrefFile();
        Start();
        // Integer division here truncates toward zero, like the int conversion in the first test,
        // so both give the same centre.
        const QPoint centred((QGuiApplication::primaryScreen()->geometry().width() - 800) / 2,
                             (QGuiApplication::primaryScreen()->geometry().height() - 600) / 2);
        const bool offScreen = c.left == -9000;
        EXPECT_EQ(window->x(), offScreen ? centred.x() : c.expectLeft) << c.left;
        EXPECT_EQ(window->y(), offScreen ? centred.y() : c.expectTop) << c.left;
        EXPECT_EQ(window->width(), c.expectWidth) << c.left;
        EXPECT_EQ(window->ContentHeight(), c.expectHeight) << c.left;
    }
}

TEST_F(MainWindowTest, PanesFollowTheWindowSize) {
    Start();
    struct Case { int width, height; bool two; int paneWidth; };
    for (const Case c : {Case{1001, 600, true, 500}, Case{300, 600, true, 200}, Case{800, 700, true, 400},
                         Case{400, 600, false, 400}}) {
        window->lvwDB(1)->setHidden(!c.two);
        window->SetContentSize(c.width, c.height);
        // SizeControls takes the pane width: half the window width with two panes. 1001 gives 500
        // by integer division; a request of 300 leaves the window 400 wide, so the panes are 200.
        window->SizeControls(c.two ? window->width() / 2 : window->width());
        ExpectPanes(c.paneWidth, c.height, c.two);
    }
    EXPECT_EQ(window->width(), 400) << "narrowed windows stay 400 wide";
}

TEST_F(MainWindowTest, SingleAndDoubleSidedImagesSwitchThePanes) {
    Start();
    // Opening a single-sided image hides side 1 and halves the window to one 400-wide pane.
    OpenBuilt("one.ssd", [] { Fixture::MakeSide(0, 80, false, {}); });
    EXPECT_TRUE(window->lvwDB(1)->isHidden());
    EXPECT_EQ(window->width(), 400);
    ExpectPanes(400, 600, false);

    // A double-sided image shows side 1 again and widens the window back to two 400-wide panes.
    OpenBuilt("two.dsd", [] { Fixture::MakeSide(0, 80, false, {}); });
    EXPECT_FALSE(window->lvwDB(1)->isHidden());
    EXPECT_EQ(window->width(), 800);
    ExpectPanes(400, 600, true);
}
