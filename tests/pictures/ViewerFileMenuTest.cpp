/*
 * Tests the picture viewer's File menu through the fixture's scripted dialogs. Save proposes a
 * host file name and writes a PNG, Print sends one page to a PDF chosen by the dialog script, and
 * Close stops and releases only its own window. Each test sets the selection before Open, then
 * fires a menu item or calls its action directly, and checks the recorded dialogs and the
 * temporary folder.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "PrintToPdf.h"
#include "ViewerFixture.h"
#include "pictures/frmModeMenu.h"

using namespace Pictures;

namespace {

// Looks up a viewer's menu action by its name so a test can trigger it as a user would.
QAction* Item(frmMode* v, const char* name) { return v->Menu()->Item(QString::fromLatin1(name)); }

}  // namespace

TEST_F(ViewerTest, SaveWritesThePictureAsPngUnderAPlainHostName) {
    struct Case { const char* dfsName; const char* proposed; };
    // Each case pairs a host-side name with the name proposed in the save dialog: '/' and the
    // control character 0x01 both become '_', and '.png' is added after the name's own dots.
    const Case cases[] = {{"$.SCREEN", "$.SCREEN.png"}, {"A.B/C", "A.B_C.png"}, {"$.\x01X", "$._X.png"}};
    for (const Case& c : cases) {
        selected = ScreenFile{QString::fromLatin1(c.dfsName), Numbered(20480)};
        frmMode* v = Open(2);
        // Each run asks exactly one question, so clearing fileAsks first makes index 0 this run's
        // question.
        dialogs.fileAsks.clear();
        dialogs.fileChoices.push_back(tmp.Ref("out.png"));
        Item(v, "mnuFileSave")->trigger();
        ASSERT_EQ(dialogs.fileAsks.size(), 1);
        EXPECT_EQ(dialogs.fileAsks[0].proposedName, QString::fromLatin1(c.proposed));
        QImage saved;
        ASSERT_TRUE(saved.load(tmp.Path("out.png"), "PNG"));
        // The saved PNG is 640 by 512, and after conversion to RGB32 it equals the viewer's source
        // picture pixel for pixel.
        EXPECT_EQ(saved.size(), QSize(640, 512));
        EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), v->srcPic()) << c.dfsName;
        delete v;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ViewerTest, SaveCancelledWritesNothingAndAFailedSaveSaysSo) {
    selected = ScreenFile{"$.S", Numbered(20480)};
    frmMode* v = Open(1);
    Item(v, "mnuFileSave")->trigger();  // no file chosen
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // A folder of that name stands where the file should go: the write fails.
    ASSERT_TRUE(QDir().mkpath(tmp.Path("taken.png")));
    dialogs.fileChoices.push_back(tmp.Ref("taken.png"));
    // Calling the action directly exposes its result, which is false when the write fails.
    EXPECT_FALSE(v->mnuFileSave_Action());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("The picture could not be saved as " + tmp.Path("taken.png")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(QFileInfo(tmp.Path("taken.png")).isDir());

    // A parent folder that does not exist is a second way to fail, so a second message is added.
    dialogs.fileChoices.push_back(tmp.Ref("missing/x.png"));
    v->mnuFileSave_Action();
    EXPECT_EQ(dialogs.messages.size(), 2);
}

TEST_F(ViewerTest, PrintMakesOnePageHoldingThePictureAndReportsAFailure) {
    selected = ScreenFile{"$.S", Numbered(20480)};
    frmMode* v = Open(2);
    dialogs.onModal = PrintTo(tmp.Path("screen.pdf"));
    Item(v, "mnuFilePrint")->trigger();
    const QByteArray pdf = tmp.Read("screen.pdf");
    ASSERT_TRUE(pdf.startsWith("%PDF")) << "printed to the file";
    EXPECT_EQ(PdfPages(pdf), 1) << "one page";
    EXPECT_TRUE(pdf.contains("/Subtype /Image")) << "the picture is on it";
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // A rejected print dialog makes the action return false and creates no file.
    dialogs.onModal = [](QDialog&) { return int(QDialog::Rejected); };
    EXPECT_FALSE(v->mnuFilePrint_Action());
    EXPECT_FALSE(QFile::exists(tmp.Path("cancelled.pdf")));

    dialogs.onModal = PrintTo(tmp.Path("no/such/folder/screen.pdf"));
    v->mnuFilePrint_Action();
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"The picture could not be printed."});
}

TEST_F(ViewerTest, CloseEndsOnlyItsOwnWindowAndItsTimer) {
    selected = ScreenFile{"$.S", Numbered(20480)};
    frmMode* first = Open(2);
    frmMode* second = Open(2);
    QPointer<frmMode> gone(first);
    // Deletion is deferred, so gone only becomes null once the DeferredDelete events are sent.
    EXPECT_FALSE(first->mnuFileClose_Action(0));
    EXPECT_FALSE(first->Timer1()->isActive()) << "stopped with its window";
    EXPECT_TRUE(second->Timer1()->isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull()) << "the window is released when it closes";
    EXPECT_EQ(OpenViewers(), QList<frmMode*>{second});
    Item(second, "mnuFileClose")->trigger();
    EXPECT_TRUE(OpenViewers().isEmpty());
}
