#include <QApplication>

#include "ViewerFixture.h"
#include "commands/CommandsFixture.h"
#include "pictures/ScreenRenderer.h"
#include "pictures/frmMode.h"

using Fixture::Entry;
using namespace Pictures;

namespace {

using Command = bool (frmMain::*)();

struct ModeCommand { const char* item; Command command; int mode; };
const ModeCommand kCommands[] = {
    {"ViewAsModeMode0", &frmMain::ViewAsModeMode0_Action, 0},
    {"ViewAsModeMode1", &frmMain::ViewAsModeMode1_Action, 1},
    {"ViewAsModeMode2", &frmMain::ViewAsModeMode2_Action, 2},
    {"ViewAsModeMode4", &frmMain::ViewAsModeMode4_Action, 4},
    {"ViewAsModeMode5", &frmMain::ViewAsModeMode5_Action, 5},
};

QList<frmMode*> Viewers() { return OpenViewers(); }

// Screen bytes that tell files apart: every byte the same value.
QByteArray Filled(char value) { return QByteArray(20480, value); }

class ScreenCommands : public CommandsTest {
protected:
    void TearDown() override {
        DeleteAllViewers();
        CommandsTest::TearDown();
    }
    // Side 0: $.ONE (all &0F) at sector 2 and $.TWO (all &F0) at sector 82;
    // side 1 of a .dsd: $.SIDE1 (all &FF) at sector 2.
    void OpenScreens(const QString& fileName) {
        OpenBuilt(fileName, [] {
            Fixture::MakeSide(0, 80, false, {Entry{"ONE", '$', false, 0x3000, 0x3000, 20480, 2},
                                             Entry{"TWO", '$', false, 0x3000, 0x3000, 20480, 82}});
            Fixture::MakeSide(1, 80, false, {Entry{"SIDE1", '$', false, 0x3000, 0x3000, 20480, 2}});
            Fixture::Poke(0, 2 * 256, Filled(0x0F));
            Fixture::Poke(0, 82 * 256, Filled(char(0xF0)));
            Fixture::Poke(1, 2 * 256, Filled(char(0xFF)));
        });
    }
};

}  // namespace

TEST_F(ScreenCommands, EachCommandOpensAViewerInItsModeOnTheSelectedFile) {
    OpenScreens("screens.dsd");
    Click(0, "$.TWO");
    for (const ModeCommand& c : kCommands) {
        EXPECT_TRUE(window->RunMenuCommand(QString::fromLatin1(c.item)));
        const QList<frmMode*> open = Viewers();
        ASSERT_EQ(open.size(), 1) << c.item;
        EXPECT_EQ(open[0]->Tag(), c.mode);
        EXPECT_EQ(open[0]->windowTitle(), QStringLiteral("View Mode %1 File - $.TWO").arg(c.mode));
        EXPECT_EQ(open[0]->srcPic(), RenderScreen(Filled(char(0xF0)), c.mode, ScreenPalettes::Defaults(), false));
        EXPECT_EQ(open[0]->Timer1()->isActive(), c.mode == 2);
        delete open[0];
    }
    // The same command twice: two windows.
    window->ViewAsModeMode1_Action();
    window->ViewAsModeMode1_Action();
    EXPECT_EQ(Viewers().size(), 2);
}

TEST_F(ScreenCommands, AFileOnSideOneIsReadFromThatSide) {
    OpenScreens("screens.dsd");
    Click(1, "$.SIDE1");
    window->ViewAsModeMode1_Action();
    ASSERT_EQ(Viewers().size(), 1);
    EXPECT_EQ(Viewers()[0]->srcPic().pixel(0, 0), kWhite) << "colour 3 everywhere";
}

TEST_F(ScreenCommands, NothingSelectedOpensNothing) {
    OpenBuilt("empty.ssd", [] { Fixture::MakeSide(0, 80, false, {}); });
    ASSERT_EQ(Module1::mSelectedItem, -1);
    for (const ModeCommand& c : kCommands) EXPECT_TRUE((window->*c.command)()) << c.item;
    EXPECT_TRUE(Viewers().isEmpty());
}

TEST_F(ScreenCommands, TheViewerFollowsTheSelectionAndSurvivesItsRowVanishing) {
    OpenScreens("screens.ssd");
    Click(0, "$.TWO");
    window->ViewAsModeMode2_Action();
    frmMode* v = Viewers().value(0);
    ASSERT_TRUE(v);

    Click(0, "$.ONE");  // an open viewer follows the main window's selection at its next redraw
    v->Timer1_Action();
    EXPECT_EQ(v->windowTitle(), "View Mode 2 File - $.ONE");

    // A row number the list no longer has.
    Module1::mSelectedItem = 7;
    const QImage one = v->srcPic();
    v->Timer1_Action();
    EXPECT_EQ(v->srcPic(), one);
    EXPECT_EQ(v->windowTitle(), "View Mode 2 File - $.ONE");

    // The image replaced by one with an empty catalogue: nothing selected.
    OpenBuilt("empty.ssd", [] { Fixture::MakeSide(0, 80, false, {}); });
    v->Timer1_Action();
    v->cmdReset()->click();
    EXPECT_EQ(v->srcPic(), one);
    EXPECT_EQ(v->windowTitle(), "View Mode 2 File - $.ONE");

    // Refilled with other files: the first row is selected and shown.
    OpenBuilt("other.ssd", [] {
        Fixture::MakeSide(0, 80, false, {Entry{"NEW", '$', false, 0, 0, 20480, 2}});
        Fixture::Poke(0, 2 * 256, Filled(0x03));  // colour 1 in mode 2
    });
    v->Timer1_Action();
    EXPECT_EQ(v->windowTitle(), "View Mode 2 File - $.NEW");
    EXPECT_EQ(v->srcPic().pixel(320, 256), kRed);
}

TEST_F(ScreenCommands, AViewerOutlivesTheMainWindowSafely) {
    OpenScreens("screens.ssd");
    window->ViewAsModeMode2_Action();
    frmMode* v = Viewers().value(0);
    ASSERT_TRUE(v);
    const QImage before = v->srcPic();
    frmMain::DestroyForTests();
    window = nullptr;
    v->Timer1_Action();  // a tick after the main window has gone
    EXPECT_EQ(v->srcPic(), before);
}

TEST_F(ScreenCommands, AFileRunningPastTheSideIsCutAtItsEnd) {
    // 20 KB from the side's last sector: only 256 bytes are there, less than a character row.
    OpenBuilt("edge.ssd", [] {
        Fixture::MakeSide(0, 80, false, {Entry{"EDGE", '$', false, 0, 0, 20480, 799}});
        Fixture::Poke(0, 799 * 256, QByteArray(256, char(0xFF)));
    });
    window->ViewAsModeMode5_Action();
    frmMode* v = Viewers().value(0);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->windowTitle(), "View Mode 5 File - $.EDGE");
    EXPECT_EQ(v->srcPic(), BlankPicture());
}
