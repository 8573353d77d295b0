// The Teletext viewer window, headless: what it opens with, its flash timer,
// following the selection it is handed, PNG save, print, and a missing font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <optional>

#include "PrintToPdf.h"
#include "TeletextViewerFixture.h"
#include "pictures/ScreenCanvas.h"
#include "pictures/TeletextPage.h"
#include "support/DiscFixture.h"
#include "support/FakeDialogs.h"

using namespace Teletext;

namespace {

// A page whose first row flashes and whose second is red text, so both flash
// phases and a wrong file show in the picture.
QByteArray FlashingPage(char letter) {
    // Every other cell is a space, so only the bytes placed below differ; 0x88 in cell 0 starts
    // flashing, so the two letters after it show only in flash phase 1.
    QByteArray page(kPageBytes, ' ');
    page.replace(0, 3, QByteArray("\x88") + letter + letter);
    // Offset 40 is the first cell of the second row; 0x81 there turns the following letter red.
    page.replace(40, 2, QByteArray("\x81") + letter);
    return page;
}

class TeletextViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture::ResetImage();
        // $.PAGE: a saved 1 KB screen at sector 2 of side 0. $.OTHER: 1,000
        // bytes at sector 10 of side 1, so its page starts 104 bytes in.
        Fixture::Poke(0, 2 * 256, FlashingPage('P'));
        // $.OTHER is 1,000 bytes long, which PageOffset maps to 104, so its page bytes go at 10 *
        // 256 + 104 = 2,664 on side 1.
        Fixture::Poke(1, 10 * 256 + 104, FlashingPage('O'));
        // The viewer reads `selected` through the callback in Open, so a test changes the page it
        // follows by assigning here and then ticking the timer.
        selected = page;
    }
    void TearDown() override { DeleteTeletextViewers(); }

    // The lambda captures `this`, so it is valid only while the fixture lives; TearDown deletes
    // every viewer before the fixture goes.
    frmTeletext* Open() { return new frmTeletext([this] { return selected; }); }

    // The picture the renderer makes of `bytes` with the viewer's glyphs.
    static QImage Rendered(const frmTeletext* v, const QByteArray& bytes, bool flashOn) {
        // A fresh picture the size of srcPic, so the whole image is compared, not just the page
        // area.
        QImage picture = NewPagePicture();
        ShowMode7(bytes, v->EM7Font(), flashOn, picture);
        return picture;
    }

    const PageFile page{"$.PAGE", 0, 2, 0x400};
    const PageFile other{"$.OTHER", 1, 10, 1000};
    std::optional<PageFile> selected;
    // Built with the font before any test body runs, so every viewer opened here finds it; the
    // executable path is reset when the fixture ends.
    TeletextResources resources;
    FakeDialogs dialogs;
    TempFolder tmp;
};

}  // namespace

TEST_F(TeletextViewerTest, OpensShowingTheSelectedPageInTheFirstFlashPhase) {
    frmTeletext* v = Open();
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->windowTitle(), "View Teletext File - $.PAGE");
    EXPECT_EQ(v->gName(), "$.PAGE");
    // A new viewer starts in phase 0, the phase in which flashing cells are hidden.
    EXPECT_EQ(v->Mode7FlashOn(), 0);
    EXPECT_EQ(v->srcPic(), Rendered(v, FlashingPage('P'), false));
    EXPECT_EQ(v->srcPic().size(), QSize(kPictureWidth, kPictureHeight));
    EXPECT_NE(v->EM7Font().sets[0][0x41 - 0x20], GlyphRows{}) << "the font file's letters";
    // The tests call Timer1_Action directly rather than wait for this 500 ms tick.
    EXPECT_TRUE(v->Timer1()->isActive());
    EXPECT_EQ(v->Timer1()->interval(), 500);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The canvas keeps its place and size however the window is sized.
    EXPECT_EQ(v->centralWidget()->size(), QSize(504, 524));
    // The 484 by 504 canvas is also the saved PNG's size; a 10-pixel margin on each side gives the
    // 504 by 524 central widget.
    EXPECT_EQ(v->Picture1()->geometry(), QRect(10, 10, 484, 504));
    EXPECT_EQ(v->Picture1()->focusPolicy(), Qt::NoFocus);
    v->resize(900, 900);
    EXPECT_EQ(v->Picture1()->geometry(), QRect(10, 10, 484, 504));
    // Converting the grab to RGB32 lets it be compared pixel for pixel with srcPic.
    EXPECT_EQ(v->Picture1()->grab().toImage().convertToFormat(QImage::Format_RGB32), v->srcPic())
        << "the canvas paints the picture unscaled";
}

TEST_F(TeletextViewerTest, TheMenuHasItsThreeItemsWithoutShortcuts) {
    frmTeletext* v = Open();
    EXPECT_EQ(v->mnuFile()->text(), "&File");
    const std::pair<QAction*, const char*> items[] = {
        {v->mnuFileSave(), "Save File..."}, {v->mnuFilePrint(), "Print File"}, {v->mnuFileClose(), "Close"}};
    for (const auto& [item, caption] : items) {
        ASSERT_TRUE(item) << caption;
        EXPECT_EQ(item->text(), caption);
        EXPECT_TRUE(item->shortcut().isEmpty()) << caption;
        EXPECT_TRUE(item->isEnabled()) << caption;
    }
    // Exactly these three actions, in this order: Save, Print, Close.
    EXPECT_EQ(v->mnuFile()->menu()->actions(),
              (QList<QAction*>{v->mnuFileSave(), v->mnuFilePrint(), v->mnuFileClose()}));
}

TEST_F(TeletextViewerTest, EveryTickTurnsTheFlashPhaseAndRedrawsThePage) {
    frmTeletext* v = Open();
    // The phase starts at 0, so three ticks give 1, 0, 1, and each redraw must match the
    // renderer's output for that phase.
    for (int phase : {1, 0, 1}) {
        v->Timer1_Action();
        EXPECT_EQ(v->Mode7FlashOn(), phase);
        EXPECT_EQ(v->srcPic(), Rendered(v, FlashingPage('P'), phase == 1)) << "phase " << phase;
    }
}

TEST_F(TeletextViewerTest, TheViewerFollowsTheSelectionAndKeepsItsPageWithoutOne) {
    frmTeletext* v = Open();
    selected = other;
    v->Timer1_Action();
    EXPECT_EQ(v->windowTitle(), "View Teletext File - $.OTHER");
    // One tick has turned the phase to 1, so the expected picture shows the flashing letters.
    EXPECT_EQ(v->srcPic(), Rendered(v, FlashingPage('O'), true)) << "side 1, 104 bytes into the file";

    // Nothing selected: the page and title stay, though the phase turns over.
    const QImage shown = v->srcPic();
    selected.reset();
    v->Timer1_Action();
    // This second tick turns the phase back to 0, yet the picture stays the phase-1 one, because
    // nothing is redrawn without a selection.
    EXPECT_EQ(v->Mode7FlashOn(), 0);
    EXPECT_EQ(v->srcPic(), shown);
    EXPECT_EQ(v->windowTitle(), "View Teletext File - $.OTHER");
}

TEST_F(TeletextViewerTest, APageRunningPastTheImageShowsBlanksThere) {
    // With only 256 bytes left from sector 799, bytes 256 to 1023 of the page lie past the image
    // and come back from PageBytes as spaces.
    selected = PageFile{"$.LAST", 1, 799, 0x400};  // 256 bytes left in the image
    Fixture::Poke(1, 799 * 256, QByteArray(256, 'Z'));
    frmTeletext* v = Open();
    QByteArray expected(kPageBytes, ' ');
    expected.replace(0, 256, QByteArray(256, 'Z'));
    EXPECT_EQ(v->srcPic(), Rendered(v, expected, false));
}

TEST_F(TeletextViewerTest, SaveWritesThePngOfThePageShown) {
    frmTeletext* v = Open();
    v->Timer1_Action();  // phase 1: the flashing letters show
    dialogs.fileChoices.push_back(tmp.Ref("page.png"));
    v->mnuFileSave()->trigger();
    ASSERT_EQ(dialogs.fileAsks.size(), 1);
    // The proposed name stays Page_0.png whichever entry is shown, as the second ask below checks.
    EXPECT_EQ(dialogs.fileAsks[0].proposedName, "Page_0.png");
    EXPECT_TRUE(dialogs.fileAsks[0].filters.isEmpty());
    QImage saved;
    ASSERT_TRUE(saved.load(tmp.Path("page.png"), "PNG"));
    EXPECT_EQ(saved.size(), QSize(484, 504));
    EXPECT_FALSE(saved.hasAlphaChannel());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), v->srcPic());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Another file proposes the same name.
    selected = other;
    v->Timer1_Action();
    v->mnuFileSave_Action();  // cancelled: nothing written
    EXPECT_EQ(dialogs.fileAsks.last().proposedName, "Page_0.png");
    // Only the first save wrote a file; the cancelled ask adds nothing to the folder.
    EXPECT_EQ(QDir(tmp.Path("")).entryList(QDir::Files), QStringList{"page.png"});
}

TEST_F(TeletextViewerTest, AFailedSaveIsReportedAndTheOldFileKept) {
    frmTeletext* v = Open();
    // A directory named taken.png makes writing there fail; the second target fails because its
    // folder does not exist.
    ASSERT_TRUE(QDir().mkpath(tmp.Path("taken.png")));  // a folder stands where the file should go
    const Platform::FileRef failing[] = {tmp.Ref("taken.png"), tmp.Ref("missing/page.png")};
    for (const Platform::FileRef& f : failing) {
        dialogs.fileChoices.push_back(f);
        EXPECT_FALSE(v->mnuFileSave_Action());
    }
    ASSERT_EQ(dialogs.messages.size(), 2);
    // Only the start of the first message is fixed: the fixed wording followed by the target's
    // path.
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("The picture could not be saved as " + tmp.Path("taken.png")))
        << dialogs.messages[0].text.toStdString();
    // The directory at the target survives the failed save.
    EXPECT_TRUE(QFileInfo(tmp.Path("taken.png")).isDir());
}

TEST_F(TeletextViewerTest, PrintMakesOnePageAndReportsAFailure) {
    frmTeletext* v = Open();
    // PrintTo answers the modal print dialog so that it prints into a PDF file at this path.
    dialogs.onModal = PrintTo(tmp.Path("page.pdf"));
    v->mnuFilePrint()->trigger();
    const QByteArray pdf = tmp.Read("page.pdf");
    ASSERT_TRUE(pdf.startsWith("%PDF")) << "printed to the file";
    EXPECT_EQ(PdfPages(pdf), 1) << "one page";
    EXPECT_TRUE(pdf.contains("/Subtype /Image")) << "the picture is on it";
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Rejecting the dialog makes the print action return false with no message.
    dialogs.onModal = [](QDialog&) { return int(QDialog::Rejected); };
    EXPECT_FALSE(v->mnuFilePrint_Action());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // A path inside folders that do not exist makes printing fail, which the viewer reports with a
    // single message.
    dialogs.onModal = PrintTo(tmp.Path("no/such/folder/page.pdf"));
    v->mnuFilePrint_Action();
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"The picture could not be printed."});
}

TEST_F(TeletextViewerTest, CloseEndsOnlyItsOwnWindowAndTimer) {
    frmTeletext* first = Open();
    frmTeletext* second = Open();
    QPointer<frmTeletext> gone(first);
    // Close stops only this viewer's timer and queues its deletion; sendPostedEvents below carries
    // that out, so the QPointer becomes null.
    first->mnuFileClose()->trigger();
    EXPECT_FALSE(first->Timer1()->isActive());
    EXPECT_TRUE(second->Timer1()->isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull()) << "released when closed";
    EXPECT_EQ(OpenTeletextViewers(), QList<frmTeletext*>{second});
    // Calling the close action directly ends the second viewer too, leaving none on screen.
    EXPECT_FALSE(second->mnuFileClose_Action(0));
    EXPECT_TRUE(OpenTeletextViewers().isEmpty());
}

// Each case builds its own resources and dialogs inside the loop, so the executable path and
// collected messages start fresh for every case.
TEST(TeletextViewerFont, AMissingOrUnreadableFontClosesOnlyTheViewerAfterItsMessage) {
    struct Case {
        TeletextResources::Kind kind;
        bool withPath;
        const char* message;
    };
    const Case cases[] = {
        {TeletextResources::NoFolder, false, "Cannot find Teletext font file teletext.fnt"},
        {TeletextResources::NoFont, true, "Cannot open Teletext font file teletext.fnt"},
        {TeletextResources::FontIsAFolder, true, "Cannot open Teletext font file teletext.fnt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TeletextResources resources(c.kind);
        FakeDialogs dialogs;
        bool asked = false;
        // The selection callback sets `asked`; if it stays false, the viewer gave up before
        // reading any page.
        QPointer<frmTeletext> v = new frmTeletext([&] {
            asked = true;
            return std::optional<PageFile>(PageFile{"$.PAGE", 0, 2, 0x400});
        });
        // Only the two "Cannot open" cases append the font's native path; the missing-folder
        // message stands alone.
        const QString expected = QString::fromLatin1(c.message) +
                                 (c.withPath ? QDir::toNativeSeparators(resources.FontPath()) : QString());
        EXPECT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.MessageTexts().value(0), expected);
        ASSERT_TRUE(v);
        // The viewer is built but never shown and its timer is stopped; its queued deletion runs
        // at the sendPostedEvents call below.
        EXPECT_FALSE(v->isVisible());
        EXPECT_FALSE(v->Timer1()->isActive());
        EXPECT_FALSE(asked) << "nothing drawn";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(v.isNull()) << "the viewer is released";
    }
}
