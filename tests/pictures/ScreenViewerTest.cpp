/*
 * Exercises the frmMode screen viewer through its accessors. The window is built with a callback
 * that returns the fixture's `selected` file, so a test changes what the next redraw reads by
 * assigning `selected`. The tests cover the fixed layout and menus, which palette buttons each
 * mode enables, and how mode buttons clear the picture while Reset and timer ticks draw over it.
 * They also cover mode 2 flashing on Timer1, the palette dialog answered through dialogs.onModal,
 * and each mode's own palette.
 */
#include <QGroupBox>
#include <QMenu>
#include <QTest>

#include "ControlText.h"
#include "ViewerFixture.h"
#include "disc/Module1.h"
#include "pictures/frmPalette.h"
#include "pictures/ScreenCanvas.h"
#include "pictures/ScreenRenderer.h"
#include "pictures/frmModeMenu.h"

using namespace Pictures;

namespace {

QRect InContent(const frmMode* v, const QWidget* w) {
    // Controls inside Frame1 are measured from the central widget, so every control is compared in
    // the same coordinates.
    return QRect(w->mapTo(v->centralWidget(), QPoint(0, 0)), w->size());
}

// The default blank `onto` matches a fresh draw. Passing an earlier picture matches a redraw that
// keeps the rows it does not draw.
QImage Expected(const QByteArray& bytes, int mode, bool phase, const QImage& onto = BlankPicture()) {
    return RenderScreen(bytes, mode, ScreenPalettes::Defaults(), phase, onto);
}

}  // namespace

TEST_F(ViewerTest, NewWindowBeforeItsFirstDraw) {
    auto* v = new frmMode([this] { return selected; });
    EXPECT_EQ(v->windowTitle(), "View File");
    EXPECT_TRUE(v->isVisible()) << "the window shows itself when it opens";
    EXPECT_EQ(v->Tag(), 0);
    EXPECT_FALSE(v->Timer1()->isActive());
    EXPECT_EQ(v->Timer1()->interval(), 500);
    EXPECT_FALSE(v->Timer1()->isSingleShot());
    EXPECT_EQ(v->srcPic(), BlankPicture()) << "a new picture is one colour, never stray memory";
    EXPECT_EQ(v->colpal(), ScreenPalettes::Defaults());
    EXPECT_TRUE(v->gName().isEmpty());
    EXPECT_EQ(v->centralWidget()->size(), QSize(664, 585));

    struct Place { QWidget* control; QRect rect; QString text; };
    const Place places[] = {
        {v->Picture1(), {10, 10, 640, 512}, {}},
        {v->cmdMode0(), {10, 550, 60, 26}, "0"},  {v->cmdMode1(), {70, 550, 60, 26}, "1"},
        {v->cmdMode2(), {130, 550, 60, 26}, "2"}, {v->cmdMode4(), {190, 550, 60, 26}, "4"},
        {v->cmdMode5(), {250, 550, 60, 26}, "5"}, {v->Label1(), {130, 528, 63, 20}, "Mode"},
        {v->Frame1(), {312, 528, 338, 49}, "Colour Palette"}, {v->cmdReset(), {569, 549, 80, 26}, "Reset"},
    };
    auto check = [&] {
        for (const Place& p : places) {
            EXPECT_EQ(InContent(v, p.control), p.rect) << p.text.toStdString();
            if (auto* b = qobject_cast<QPushButton*>(p.control)) EXPECT_EQ(b->text(), p.text);
            // Only controls that carry text get the text-fits check.
            if (!p.text.isEmpty()) ExpectUsualSizeAndWhole(p.control, p.text);
        }
        EXPECT_EQ(v->Label1()->text(), "Mode");
        EXPECT_EQ(v->Frame1()->title(), "Colour Palette");
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(InContent(v, v->cmdPalet(i)), QRect(320 + 32 * i, 548, 25, 25)) << i;
            EXPECT_EQ(v->cmdPalet(i)->parentWidget(), v->Frame1());
            EXPECT_EQ(v->cmdPalet(i)->focusPolicy(), Qt::NoFocus);
        }
    };
    check();
    // The layout is fixed: after shrinking to 64 by 64, every control must still be where it was.
    v->resize(64, 64);
    check();
}

TEST_F(ViewerTest, MenuBarHasOneFileMenuWithoutShortcuts) {
    frmMode* v = Open(0);
    const QList<QAction*> menus = v->Menu()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->objectName(), "mnuFile");
    EXPECT_EQ(menus[0]->text(), "&File");
    QStringList items;
    for (QAction* a : menus[0]->menu()->actions()) {
        items.append(a->objectName() + " " + a->text());
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
        EXPECT_TRUE(a->isEnabled() && a->isVisible());
    }
    EXPECT_EQ(items, QStringList({"mnuFileSave &Save File...", "mnuFilePrint &Print File", "mnuFileClose &Close"}));
}

TEST_F(ViewerTest, DrawShowsTheFileTitleAndTheModesPaletteButtons) {
    struct Case { int mode; std::vector<QRgb> buttons; };
    const Case cases[] = {
        {0, {kBlack, kWhite}},
        {1, {kBlack, kRed, kYellow, kWhite}},
        {2, {kBlack, kRed, kGreen, kYellow, kBlue, kMagenta, kCyan, kWhite}},
        {4, {kBlack, kWhite}},
        {5, {kBlack, kRed, kYellow, kWhite}},
    };
    selected = ScreenFile{"$.SCREEN", Numbered(20480)};
    for (const Case& c : cases) {
        frmMode* v = Open(c.mode);
        EXPECT_EQ(v->windowTitle(), QStringLiteral("View Mode %1 File - $.SCREEN").arg(c.mode));
        EXPECT_EQ(v->gName(), "$.SCREEN");
        EXPECT_EQ(v->srcPic(), Expected(selected->bytes, c.mode, false)) << c.mode;
        // Only mode 2 runs the flash timer.
        EXPECT_EQ(v->Timer1()->isActive(), c.mode == 2);
        for (int i = 0; i < 8; ++i) {
            const bool used = i < int(c.buttons.size());
            EXPECT_EQ(v->cmdPalet(i)->isEnabled(), used) << c.mode << "/" << i;
            // A button beyond the mode's colours is disabled and holds grey 128.
            EXPECT_EQ(v->cmdPalet(i)->Colour(), used ? c.buttons[i] : qRgb(128, 128, 128)) << c.mode << "/" << i;
            // The swatch: the colour inside a grey frame.
            const QImage swatch = v->cmdPalet(i)->icon().pixmap(25, 25).toImage();
            EXPECT_EQ(swatch.pixel(12, 12), v->cmdPalet(i)->Colour());
            // The frame's grey, 153, differs from the 128 of an unused button, so frame and colour
            // can be told apart.
            EXPECT_EQ(swatch.pixel(0, 0), qRgb(153, 153, 153));
            EXPECT_EQ(swatch.pixel(24, 24), qRgb(153, 153, 153));
        }
        delete v;
    }
}

TEST_F(ViewerTest, ModeButtonsClearThePictureRedrawsDoNot) {
    selected = ScreenFile{"$.A", Numbered(20480)};
    frmMode* v = Open(0);
    const QImage full = v->srcPic();
    // 700 bytes hold one whole mode 0 row of 640 bytes plus a part row.
    selected->bytes.truncate(700);  // one character row now

    // A redraw through Show_File (Reset) keeps the rows it does not draw.
    v->cmdReset()->click();
    // Reset redraws over the previous picture, so rows 1 to 31 still show the full file.
    EXPECT_EQ(v->srcPic(), Expected(selected->bytes, 0, false, full));

    struct Case { QPushButton* button; int mode; bool flashing; };
    const Case cases[] = {{v->cmdMode1(), 1, false}, {v->cmdMode2(), 2, true}, {v->cmdMode4(), 4, false},
                          {v->cmdMode5(), 5, false}, {v->cmdMode0(), 0, false}};
    for (const Case& c : cases) {
        c.button->click();
        EXPECT_EQ(v->Tag(), c.mode);
        EXPECT_EQ(v->Timer1()->isActive(), c.flashing) << c.mode;
        EXPECT_FALSE(v->Mode2Flash());
        // 700 / 640 = 1 row in modes 0 to 2, and 700 / 320 = 2 rows in modes 4 and 5.
        const int rows = c.mode < 4 ? 1 : 2;  // 700 bytes hold one or two character rows
        EXPECT_EQ(v->srcPic(), Expected(selected->bytes, c.mode, false)) << c.mode;
        // y = rows * 16 is the first picture row below the drawn ones. Black there shows the mode
        // button cleared the old picture rather than drawing over it.
        EXPECT_EQ(v->srcPic().pixel(5, rows * 16), kBlack) << "cleared below the drawn rows, mode " << c.mode;
    }
}

TEST_F(ViewerTest, ModeTwoFlashesEveryHalfSecondUntilAnotherModeIsChosen) {
    // Both pixels of every cell logical colour 9 (red / cyan).
    selected = ScreenFile{"$.FLASH", QByteArray(20480, char(0xC3))};
    frmMode* v = Open(0);
    v->cmdMode2()->click();
    EXPECT_FALSE(v->Mode2Flash());
    EXPECT_EQ(v->srcPic().pixel(100, 100), kRed);
    // This waits on the real 500 ms timer, with a generous limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->Mode2Flash(); }, 30000)) << "the timer flips the phase";
    EXPECT_EQ(v->srcPic().pixel(100, 100), kCyan);
    // Each Timer1_Action flips the phase and redraws, so this tick brings red back.
    v->Timer1_Action();
    EXPECT_EQ(v->srcPic().pixel(100, 100), kRed);
    v->Timer1_Action();
    ASSERT_TRUE(v->Mode2Flash());
    v->cmdMode2()->click();  // again: back to the first phase, still flashing
    EXPECT_FALSE(v->Mode2Flash());
    EXPECT_TRUE(v->Timer1()->isActive());
    EXPECT_EQ(v->srcPic().pixel(100, 100), kRed);
    v->cmdMode1()->click();
    EXPECT_FALSE(v->Timer1()->isActive());
}

TEST_F(ViewerTest, ShowFileWithoutAScreenModeChangesNothing) {
    selected = ScreenFile{"$.A", Numbered(20480)};
    frmMode* v = Open(2);
    const QImage before = v->srcPic();
    const QString title = v->windowTitle();
    selected = ScreenFile{"$.B", QByteArray(20480, char(0xFF))};
    for (const bool running : {true, false}) {
        if (running) v->Timer1()->start();
        else v->Timer1()->stop();
        // Mode 3 has no screen layout, so Show_File leaves the timer, the picture and the title as
        // they are.
        v->SetTag(3);
        v->Show_File();
        EXPECT_EQ(v->Timer1()->isActive(), running) << "the timer keeps its state";
        EXPECT_EQ(v->srcPic(), before);
        EXPECT_EQ(v->windowTitle(), title);
    }
}

TEST_F(ViewerTest, WithTheSelectionGoneARedrawKeepsPictureAndTitle) {
    selected = ScreenFile{"$.A", Numbered(20480)};
    frmMode* v = Open(2);
    selected.reset();
    v->Timer1_Action();
    v->cmdMode1()->click();
    EXPECT_EQ(v->windowTitle(), "View Mode 2 File - $.A");
    EXPECT_EQ(v->gName(), "$.A");
    EXPECT_EQ(v->srcPic().pixel(0, 0), kBlack) << "the mode button still clears";
    // After switching to mode 1, buttons 0 to 3 are enabled and the rest are not.
    EXPECT_TRUE(v->cmdPalet(3)->isEnabled() && !v->cmdPalet(4)->isEnabled()) << "the buttons follow the mode";
    // A short or empty selection draws what it completes and still names the file.
    selected = ScreenFile{"$.EMPTY", QByteArray()};
    v->Show_File();
    EXPECT_EQ(v->windowTitle(), "View Mode 1 File - $.EMPTY");
}

TEST_F(ViewerTest, PaletteButtonPicksAColourThroughTheDialog) {
    // Mode 2: logical colours 1, 9 and 14 in the first three cells, colour 0 elsewhere.
    QByteArray bytes(20480, 0);
    for (int line = 0; line < 8; ++line) {
        bytes[line] = char(0x03);
        bytes[8 + line] = char(0xC3);
        bytes[16 + line] = char(0xFC);
    }
    selected = ScreenFile{"$.P", bytes};
    frmMode* v = Open(2);
    int runs = 0;
    dialogs.onModal = [&](QDialog& d) {
        ++runs;
        auto& dialog = dynamic_cast<frmPalette&>(d);
        dialog.cmdColour(4)->click();  // blue
        return dialog.result();
    };
    v->cmdPalet(1)->click();
    EXPECT_EQ(runs, 1);
    // Entry(2, 1) is mode 2's logical colour 1.
    EXPECT_EQ(v->colpal().Entry(2, 1), kBlue);
    EXPECT_EQ(v->cmdPalet(1)->Colour(), kBlue);
    EXPECT_EQ(v->srcPic().pixel(0, 0), kBlue) << "colour 1";
    // In the first phase, flashing colour 9 takes colour 1's entry, so the pick shows there too.
    // Colour 14 takes entry 6, cyan.
    EXPECT_EQ(v->srcPic().pixel(8, 0), kBlue) << "colour 9 in the first phase";
    EXPECT_EQ(v->srcPic().pixel(16, 0), kCyan) << "colour 14 in the first phase";
    v->Timer1_Action();
    // In the second phase, colour 9 takes entry 15 - 9 = 6, cyan, and colour 14 takes entry 1, now
    // blue.
    EXPECT_EQ(v->srcPic().pixel(8, 0), kCyan) << "colour 9 in the second phase";
    EXPECT_EQ(v->srcPic().pixel(16, 0), kBlue) << "colour 14 in the second phase";

    // Picking the colour the entry has still redraws: the file changed meanwhile.
    selected->bytes.fill(0);
    v->cmdPalet(1)->click();
    EXPECT_EQ(v->srcPic().pixel(0, 0), kBlack);
}

TEST_F(ViewerTest, CancelOrTheCloseBoxChangesNothing) {
    selected = ScreenFile{"$.P", QByteArray(20480, char(0x0F))};
    frmMode* v = Open(1);
    const QImage before = v->srcPic();
    selected->bytes.fill(char(0xFF));  // a redraw would show it
    using Close = std::function<void(frmPalette&)>;
    const Close closes[] = {
        [](frmPalette& d) { d.cmdCancel()->click(); },
        [](frmPalette& d) { d.close(); },
    };
    for (const Close& close : closes) {
        dialogs.onModal = [&](QDialog& d) {
            auto& dialog = dynamic_cast<frmPalette&>(d);
            close(dialog);
            return dialog.result();
        };
        v->cmdPalet(1)->click();
        // After Cancel or closing the window, gColPick is back at 0x808080.
        EXPECT_EQ(Module1::gColPick, 0x808080u);
        EXPECT_EQ(v->colpal(), ScreenPalettes::Defaults());
        EXPECT_EQ(v->cmdPalet(1)->Colour(), kRed);
        EXPECT_EQ(v->srcPic(), before);
    }
    // Buttons beyond the mode's colours are disabled: a click opens no dialog.
    int runs = 0;
    // The comma expression counts the call and then returns 0.
    dialogs.onModal = [&](QDialog&) { return ++runs, 0; };
    // Mode 1 enables only buttons 0 to 3, so button 5 is disabled.
    v->cmdPalet(5)->click();
    EXPECT_EQ(runs, 0);
}

TEST_F(ViewerTest, EachModeKeepsItsOwnPaletteAndResetRestoresOnlyTheCurrentOne) {
    selected = ScreenFile{"$.P", QByteArray(20480, char(0xFF))};  // colour 3 in modes 1 and 5
    frmMode* v = Open(1);
    dialogs.onModal = [](QDialog& d) {
        auto& dialog = dynamic_cast<frmPalette&>(d);
        dialog.cmdColour(2)->click();  // green
        return dialog.result();
    };
    // Button 3 sets mode 1's colour 3, which is every pixel of this file.
    v->cmdPalet(3)->click();
    EXPECT_EQ(v->srcPic().pixel(0, 0), kGreen);
    v->cmdMode5()->click();
    EXPECT_EQ(v->srcPic().pixel(0, 0), kWhite) << "mode 5 has its own palette";
    v->cmdMode2()->click();
    // This sets mode 2's entry 7 to green, which is checked after the Reset below.
    v->cmdPalet(7)->click();
    v->cmdMode1()->click();
    EXPECT_EQ(v->srcPic().pixel(0, 0), kGreen) << "the pick is kept across modes";
    // Reset brings back the defaults only for the current mode, mode 1.
    v->cmdReset()->click();
    EXPECT_EQ(v->srcPic().pixel(0, 0), kWhite);
    EXPECT_EQ(v->colpal().Entry(2, 7), kGreen) << "reset leaves the other modes alone";

    // A second viewer starts from the defaults.
    frmMode* other = Open(2);
    // The palettes belong to each viewer: a new window starts from the defaults whatever the first
    // one picked.
    EXPECT_EQ(other->colpal(), ScreenPalettes::Defaults());
}
