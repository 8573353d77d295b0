// The main window's commands that open text views.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "ViewFixture.h"
#include "disc/ExListing.h"
#include "viewer/BasicListing.h"
#include "viewer/Disassembly.h"
#include "viewer/DiscListings.h"
#include "viewer/HexRows.h"
#include "wordwise/LayOut.h"

using Fixture::Entry;

namespace {

class ViewCommandsTest : public ViewTest {
protected:
    // An image with a text file on side 0 and a data file on side 1.
    void OpenTwoSides() {
        // Side 0's 3000-byte text file is filled with 250 copies of a 12-byte line. The DATA
        // entry's fields read back in *EX below as locked, load and exec 001900, length 000014
        // (20) and sector 002.
        OpenBuilt("two.dsd", [] {
            Fixture::MakeSide(0, 80, false, {Entry{"TEXT", '$', false, 0, 0, 3000, 2}});
            Fixture::MakeSide(1, 80, false, {Entry{"DATA", 'D', true, 0x1900, 0x1900, 20, 2}});
            Fixture::Poke(0, 512, QByteArray("first line\r\n").repeated(250));
        });
    }
    // Compares the views open before and after the command and returns the first new one, or
    // nullptr when the command opened none.
    static frmView* Run(class frmMain* window, const char* command) {
        const QList<frmView*> before = OpenViews();
        window->RunMenuCommand(QString::fromLatin1(command));
        for (frmView* view : OpenViews())
            if (!before.contains(view)) return view;
        return nullptr;
    }
};

TEST_F(ViewCommandsTest, FileViewsNeedAChosenFileAndDiscViewsDoNot) {
    ASSERT_EQ(Module1::mSelectedItem, -1);  // the blank start-up image has no files
    for (const char* command : {"FileViewAsText", "FileViewAsHex", "FileViewAsBasic", "FileDisassembleFile"})
        EXPECT_EQ(Run(window, command), nullptr) << command;
    // The WordWise action is called directly with 1, and it also opens nothing while no file is
    // chosen.
    window->FileViewAsWordwise_Action(1);
    EXPECT_TRUE(OpenViews().isEmpty());

    const frmView* map = Run(window, "DiscViewFreeSpaceMap");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->windowTitle(), "Free Disc Space Map");
    EXPECT_EQ(map->gName, "FreeSpace");
    // A view's Text has a line feed after each CR of the listing, so the expected text goes
    // through CrToCrLf.
    EXPECT_EQ(map->Text(), ExListing::CrToCrLf(Viewer::FreeSpaceMap(0)));
    const frmView* cat = Run(window, "DiscViewAsCAT");
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->windowTitle(), "*CAT");
    EXPECT_EQ(cat->gName, "");
    EXPECT_EQ(cat->Text(), ExListing::CrToCrLf(Viewer::CatListing(0)));
    const frmView* ex = Run(window, "DiscViewAsEX");
    ASSERT_TRUE(ex);
    EXPECT_EQ(ex->windowTitle(), "*EX");
    // The blank image has no files, so *EX lists nothing.
    EXPECT_EQ(ex->Text(), "");
    EXPECT_TRUE(Run(window, "DiscViewAsEX"));  // the same command again opens a second window
    // The map, *CAT and the two *EX windows.
    EXPECT_EQ(OpenViews().size(), 4);
}

TEST_F(ViewCommandsTest, FileViewsShowTheChosenFileOfTheCurrentSide) {
    OpenTwoSides();
    CatalogueList* list = window->lvwDB(1);
    // Clicking the first row of side 1's list makes drive 1 current and chooses DATA.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
    ASSERT_EQ(Module1::cur_drive, 1);

    const frmView* hex = Run(window, "FileViewAsHex");
    ASSERT_TRUE(hex);
    EXPECT_EQ(hex->windowTitle(), "View File - D.DATA");
    EXPECT_EQ(hex->gName, "D.DATA");
    const QByteArray data = Fixture::FilePattern(Entry{"DATA", 'D', true, 0, 0, 20, 2});
    // Twenty bytes make two hex rows, at offsets 0 and 16.
    EXPECT_EQ(hex->Text(), ExListing::CrToCrLf(Viewer::HexRow(data, 0) + Viewer::HexRow(data, 16)));
    const frmView* ex = Run(window, "DiscViewAsEX");
    EXPECT_EQ(ex->Text(), "D.DATA     L  001900  001900  000014  002\r\n");

    const frmView* basic = Run(window, "FileViewAsBasic");
    ASSERT_TRUE(basic);
    EXPECT_EQ(basic->windowTitle(), "View File - D.DATA");
    // DATA is not a BASIC program, so the view shows the refusal text.
    EXPECT_EQ(basic->Text(), Viewer::kNotBasic);
    const frmView* dis = Run(window, "FileDisassembleFile");
    ASSERT_TRUE(dis);
    EXPECT_EQ(dis->windowTitle(), "Disassemble File - D.DATA");
    EXPECT_EQ(dis->gName, "D.DATA");
    // The last instruction may take the two image bytes after the file.
    EXPECT_EQ(dis->Text(), ExListing::CrToCrLf(Viewer::Disassembly(data + QByteArray(2, 0), 20, 0x1900)));
}

TEST_F(ViewCommandsTest, ABasicProgramIsListed) {
    OpenBuilt("prog.ssd", [] {
        Fixture::MakeSide(0, 80, false, {Entry{"PROG", '$', false, 0x1900, 0x8023, 12, 2}});
        Fixture::Poke(0, 512, QByteArray("\r\x00\x0A\x0B\xF1 \"HI\"\r\xFF", 12));
    });
    const frmView* basic = Run(window, "FileViewAsBasic");
    ASSERT_TRUE(basic);
    EXPECT_EQ(basic->Text(), "   10 PRINT \"HI\"\r\n");
}

// Keeps what a layout writes, as the window's sink would show it.
struct Recorder : Viewer::TextSink {
    // Converts the text the way the view's Text does, so the two can be compared. The style is
    // ignored.
    void ShowData(const QString& text, Viewer::TextStyle) override { shown += ExListing::CrToCrLf(text); }
    QString shown;
};

TEST_F(ViewCommandsTest, AWordWiseDocumentIsLaidOutInAWiderWindow) {
    // Each \x02 … \x07 pair encloses a command name, as the "Unrecognised Command XX" message
    // checked below shows.
    const QByteArray document("\x02LL40\x07\x02XX\x07A short document.\r\rIt has two paragraphs.\r");
    OpenBuilt("ww.ssd", [&] {
        // PLAIN is loaded at 0x1900 and its sector 3 is not poked. It is the file refused below.
        Fixture::MakeSide(0, 80, false, {Entry{"NOTES", 'W', false, 0x3FFFF, 0x3FFFF, int(document.size()), 2},
                                         Entry{"PLAIN", 'W', false, 0x1900, 0x3FFFF, 4, 3}});
        Fixture::Poke(0, 512, document);
    });
    window->FileViewAsWordwise_Action(1);
    ASSERT_EQ(OpenViews().size(), 1);
    const frmView* view = OpenViews().first();
    EXPECT_EQ(view->windowTitle(), "View File - W.NOTES");
    Recorder recorder;
    // The expected text comes from laying the same document out into a Recorder.
    WordWise::LayOut(document, recorder);
    EXPECT_EQ(view->Text(), recorder.shown);
    EXPECT_TRUE(view->Text().contains("two paragraphs.")) << view->Text().toStdString();
    // This is 50 wider than the 611 design width that a refused document keeps.
    EXPECT_EQ(view->width(), 661);
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Unrecognised Command XX"});

    CatalogueList* list = window->lvwDB(0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
    const QList<frmView*> before = OpenViews();
    window->FileViewAsWordwise_Action(1);
    // Whatever new view the refusal opens shows kNotWordWise at the design width.
    for (const frmView* refused : OpenViews()) {
        if (before.contains(refused)) continue;
        EXPECT_EQ(refused->Text(), WordWise::kNotWordWise);
        EXPECT_EQ(refused->width(), 611);  // not widened
    }
}

// A zero-interval single shot runs the first time the filling view lets events run, so the image
// and the current side change in the middle of the fill. The view still shows the text read when
// the command ran.
TEST_F(ViewCommandsTest, AViewShowsTheImageAsItWasWhenItsCommandRan) {
    OpenTwoSides();
    ASSERT_EQ(Module1::cur_drive, 0);
    // While the text view fills, the file is changed and the other side chosen.
    QTimer::singleShot(0, [] {
        Fixture::Poke(0, 512, QByteArray(3000, 'X'));
        Module1::cur_drive = 1;
    });
    const frmView* text = Run(window, "FileViewAsText");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), QString("first line\r\n").repeated(250));

    // Switched back to side 0 so the expected *CAT listing is taken from it. The timer then
    // switches to side 1 while *CAT fills.
    Module1::cur_drive = 0;
    const QString side0 = ExListing::CrToCrLf(Viewer::CatListing(0));
    QTimer::singleShot(0, [] { Module1::cur_drive = 1; });
    EXPECT_EQ(Run(window, "DiscViewAsCAT")->Text(), side0);
}

// The *EX view is opened from inside the text view's fill, and each view must end with only its
// own text.
TEST_F(ViewCommandsTest, AViewOpenedWhileAnotherFillsTakesNoneOfItsText) {
    OpenTwoSides();
    frmView* inner = nullptr;
    QTimer::singleShot(0, [&] { inner = Run(window, "DiscViewAsEX"); });
    window->RunMenuCommand("FileViewAsText");
    ASSERT_TRUE(inner);
    const QList<frmView*> views = OpenViews();
    ASSERT_EQ(views.size(), 2);
    // The outer view is whichever of the two is not inner, whatever their order.
    const frmView* outer = views[0] == inner ? views[1] : views[0];
    EXPECT_EQ(outer->Text(), QString("first line\r\n").repeated(250));
    // 000BB8 is TEXT's 3000 bytes in hex.
    EXPECT_EQ(inner->Text(), "$.TEXT        000000  000000  000BB8  002\r\n");
}

TEST_F(ViewCommandsTest, CtrlMOpensTheFreeSpaceMap) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
    ASSERT_EQ(OpenViews().size(), 1);
    EXPECT_EQ(OpenViews().first()->windowTitle(), "Free Disc Space Map");
}

}  // namespace
