// The main window's "View As Teletext": a viewer on the selected entry that
// follows the selection, a page saved by a real BBC, and a missing font that
// leaves the program and its unsaved image alone.
#include <QApplication>
#include <QFile>
#include <QDeadlineTimer>
#include <QTimer>

#include "TeletextCells.h"
#include "TeletextViewerFixture.h"
#include "commands/CommandsFixture.h"
#include "pictures/TeletextPage.h"

using Fixture::Entry;
using namespace Teletext;

namespace {

const QRgb kBlack = qRgb(0, 0, 0), kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kYellow = qRgb(255, 255, 0),
           kBlue = qRgb(0, 0, 255), kMagenta = qRgb(255, 0, 255), kCyan = qRgb(0, 255, 255),
           kWhite = qRgb(255, 255, 255);
const GlyphRows kBlank{};

// A page of one letter in every cell.
QByteArray Letters(char letter) { return QByteArray(kPageBytes, letter); }

class TeletextCommand : public CommandsTest {
protected:
    void TearDown() override {
        DeleteTeletextViewers();
        CommandsTest::TearDown();
    }
    // Side 0: $.A (a 1 KB page of "A") at sector 2 and $.B (of "B") at
    // sector 6; side 1: $.C (of "C") at sector 2.
    void OpenPages() {
        OpenBuilt("pages.dsd", [] {
            Fixture::MakeSide(0, 80, false, {Entry{"A", '$', false, 0x7C00, 0, 0x400, 2},
                                             Entry{"B", '$', false, 0x7C00, 0, 0x400, 6}});
            Fixture::MakeSide(1, 80, false, {Entry{"C", '$', false, 0x7C00, 0, 0x400, 2}});
            Fixture::Poke(0, 2 * 256, Letters('A'));
            Fixture::Poke(0, 6 * 256, Letters('B'));
            Fixture::Poke(1, 2 * 256, Letters('C'));
        });
    }
    frmTeletext* OnlyViewer() {
        const QList<frmTeletext*> open = OpenTeletextViewers();
        EXPECT_EQ(open.size(), 1);
        return open.value(0);
    }
    // Whether the viewer shows `letter` in white on black in its first cell.
    static bool ShowsLetter(const frmTeletext* v, char letter) {
        return CellShows(v->srcPic(), 0, 0, v->EM7Font().sets[0][letter - 0x20], kWhite, kBlack);
    }

    TeletextResources resources;
};

}  // namespace

TEST_F(TeletextCommand, OpensAViewerOnTheSelectedEntryOfEitherSide) {
    OpenPages();
    Click(0, "$.B");
    EXPECT_TRUE(window->RunMenuCommand(QStringLiteral("FileViewAsTeletext")));
    frmTeletext* v = OnlyViewer();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->windowTitle(), "View Teletext File - $.B");
    EXPECT_TRUE(ShowsLetter(v, 'B'));

    Click(1, "$.C");
    window->FileViewAsTeletext_Action();
    EXPECT_EQ(OpenTeletextViewers().size(), 2) << "one more window each time";
    for (frmTeletext* each : OpenTeletextViewers()) each->Timer1_Action();
    for (frmTeletext* each : OpenTeletextViewers()) {
        EXPECT_EQ(each->windowTitle(), "View Teletext File - $.C") << "both follow the selection";
        EXPECT_TRUE(ShowsLetter(each, 'C'));
    }
}

TEST_F(TeletextCommand, NothingSelectedOpensNothing) {
    OpenBuilt("empty.ssd", [] { Fixture::MakeSide(0, 80, false, {}); });
    ASSERT_EQ(Module1::mSelectedItem, -1);
    EXPECT_TRUE(window->FileViewAsTeletext_Action());
    EXPECT_TRUE(OpenTeletextViewers().isEmpty());
}

TEST_F(TeletextCommand, AViewerKeepsItsPageWhenTheSelectionOrTheMainWindowGoes) {
    OpenPages();
    Click(0, "$.A");
    window->FileViewAsTeletext_Action();
    frmTeletext* v = OnlyViewer();
    ASSERT_TRUE(v);
    const QImage shown = v->srcPic();

    Module1::mSelectedItem = 7;  // a row the list does not have
    v->Timer1_Action();
    OpenBuilt("empty.ssd", [] { Fixture::MakeSide(0, 80, false, {}); });  // nothing selected
    v->Timer1_Action();
    frmMain::DestroyForTests();
    window = nullptr;
    v->Timer1_Action();
    EXPECT_EQ(v->srcPic(), shown);
    EXPECT_EQ(v->windowTitle(), "View Teletext File - $.A");
}

TEST_F(TeletextCommand, APageSavedByARealBbcShowsItsColoursMosaicsAndDoubleHeight) {
    // tests/pictures/data/teletext.bas typed into an emulated BBC Micro, which
    // ran it in MODE 7 and saved its screen memory as $.TTX.
    QFile::copy(QStringLiteral(FENNICK_PICTURE_DATA "/teletext.ssd"), tmp.Path("teletext.ssd"));
    Start();
    ASSERT_TRUE(window->OpenDisc(tmp.Ref("teletext.ssd")));
    Click(0, "$.TTX");
    window->FileViewAsTeletext_Action();
    frmTeletext* v = OnlyViewer();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->windowTitle(), "View Teletext File - $.TTX");
    const auto text = [v](char c) { return v->EM7Font().sets[0][c - 0x20]; };
    const auto mosaic = [v](int set, int code) { return v->EM7Font().sets[set][code - 0x20]; };
    struct Cell {
        int row, col;
        GlyphRows rows;
        QRgb ink, paper;
        const char* what;
    };
    const Cell cells[] = {
        {0, 1, text('R'), kRed, kBlack, "red text"},
        {0, 5, text('G'), kGreen, kBlack, "green text"},
        {0, 11, text('Y'), kYellow, kBlack, "yellow text"},
        {0, 18, text('B'), kBlue, kBlack, "blue text"},
        {0, 23, text('M'), kMagenta, kBlack, "magenta text"},
        {0, 31, text('C'), kCyan, kBlack, "cyan text"},
        {1, 1, kBlank, kBlue, kBlue, "new background"},
        {1, 3, text('W'), kWhite, kBlue, "white on blue"},
        {1, 16, kBlank, kWhite, kBlack, "black background"},
        {1, 17, text('B'), kWhite, kBlack, "white on black"},
        {2, 1, mosaic(1, 0x7F), kWhite, kBlack, "contiguous block"},
        {2, 6, mosaic(2, 0x7F), kWhite, kBlack, "separated block"},
        {2, 11, mosaic(1, 0x35), kWhite, kBlack, "left column"},
        {2, 12, mosaic(1, 0x70), kWhite, kBlack, "bottom row"},
        {3, 1, mosaic(1, 0x7F), kRed, kBlack, "red block"},
        {3, 2, mosaic(1, 0x7F), kRed, kBlack, "held block"},
        {3, 3, mosaic(1, 0x7F), kRed, kBlack, "held block in the colour code's cell"},
        {3, 4, kBlank, kBlue, kBlack, "released"},
        {3, 5, mosaic(1, 0x7F), kBlue, kBlack, "blue block"},
        {4, 2, DoubleHeight(text('B'), false), kYellow, kBlack, "upper half"},
        {5, 2, DoubleHeight(text('B'), true), kYellow, kBlack, "lower half"},
        {6, 1, kBlank, kWhite, kBlack, "flashing, hidden"},
        {6, 7, text('S'), kWhite, kBlack, "steady"},
        {8, 1, kBlank, kWhite, kWhite, "white background"},
        {8, 3, text('A'), kBlue, kWhite, "blue on white"},
        {24, 1, text('E'), kGreen, kBlack, "last row"},
    };
    for (const Cell& c : cells) EXPECT_TRUE(CellShows(v->srcPic(), c.row, c.col, c.rows, c.ink, c.paper)) << c.what;
    v->Timer1_Action();
    EXPECT_TRUE(CellShows(v->srcPic(), 6, 1, text('F'), kWhite, kBlack)) << "flashing, shown";
}

TEST_F(TeletextCommand, AMissingFontClosesTheViewerButNeverTheProgram) {
    OpenPages();
    Module1::gDirty = true;  // unsaved work that quitting would lose
    Click(0, "$.A");
    TeletextResources noFont(TeletextResources::NoFolder);
    // The viewer opens inside the running event loop; only the test's own
    // exit code may end that loop. The test ends it once the viewer has come
    // and gone, after a turn of the loop that handles everything posted until
    // then (a request to quit, say) before the test's exit is even set up.
    QTimer whenEventsRun;
    whenEventsRun.setInterval(0);
    const QDeadlineTimer giveUp(60000);
    QObject::connect(&whenEventsRun, &QTimer::timeout, [&] {
        if (!dialogs.messages.isEmpty() && OpenTeletextViewers().isEmpty()) {
            whenEventsRun.stop();
            QMetaObject::invokeMethod(
                qApp, [] { QTimer::singleShot(0, [] { QCoreApplication::exit(42); }); }, Qt::QueuedConnection);
        } else if (giveUp.hasExpired()) {
            QCoreApplication::exit(43);
        }
    });
    QTimer::singleShot(0, window, [&] {
        window->FileViewAsTeletext_Action();
        whenEventsRun.start();
    });
    EXPECT_EQ(QCoreApplication::exec(), 42);
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Cannot find Teletext font file teletext.fnt"});
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_TRUE(OpenTeletextViewers().isEmpty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(Module1::gDirty);
}
