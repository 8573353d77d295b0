// Save File, Page Setup and Print of a text view.
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

#include "ViewFixture.h"

namespace {

class ViewSaveAndPrintTest : public ViewTest {
protected:
    // The next print dialog prints to this PDF file.
    void PrintNextTo(const QString& path) {
        // Accepts the print dialog after pointing its printer at a PDF file, so printing writes to
        // that file.
        dialogs.onModal = [path](QDialog& d) {
            QPrinter* printer = dynamic_cast<QPrintDialog&>(d).printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path);
            return int(QDialog::Accepted);
        };
    }
    // Each call prints to a new numbered PDF and counts its page objects: "/Type /Page" not
    // followed by "s", which leaves out the /Pages tree node.
    int PagesPrinted(frmView* view) {
        const QString pdf = tmp.Path(QString("print%1.pdf").arg(++prints));
        PrintNextTo(pdf);
        view->FilePrint_Action();
        return int(QString::fromLatin1(tmp.Read(QFileInfo(pdf).fileName())).count(QRegularExpression("/Type\\s*/Page(?!s)")));
    }
    // Lines of the view's text that make `blocks` printed blocks of 600 points.
    static QString Lines(double blocks) {
        // A block's height in printer dots is 600 points × resolution / 72; for example, at 1200
        // dots per inch that is 10000 dots. This is divided by the line spacing of 13-point
        // fixed-pitch Courier New on that printer. The line count is truncated, so Lines(2.5)
        // stays at or just under 2.5 blocks.
        QFont font(QStringLiteral("Courier New"));
        font.setStyleHint(QFont::TypeWriter);
        font.setPointSizeF(13);
        QPrinter printer(QPrinter::HighResolution);
        const double perBlock = 600 * printer.resolution() / 72.0 / QFontMetricsF(font, &printer).lineSpacing();
        return QString("line\r").repeated(int(blocks * perBlock));
    }

    int prints = 0;
};

// ShowData appends, so the view holds "AB\r\nCD", and saving writes that plus one "\n". The second
// save, after "\rEF", writes the whole text again over the first file.
TEST_F(ViewSaveAndPrintTest, SaveWritesTheTextAndOneLineEndUnderTheChosenName) {
    frmView* view = WithText("AB\r");
    view->ShowData("CD");
    view->gName = "$.A/B";
    // One queued answer for each Save dialog.
    dialogs.fileChoices = {tmp.Ref("saved.txt"), tmp.Ref("saved.txt")};
    view->FileSaveFile_Action();
    EXPECT_EQ(tmp.Read("saved.txt"), "AB\r\nCD\n");
    view->ShowData("\rEF");
    view->FileSaveFile_Action();  // the second save replaces the first
    EXPECT_EQ(tmp.Read("saved.txt"), "AB\r\nCD\r\nEF\n");
    ASSERT_EQ(dialogs.fileAsks.size(), 2);
    EXPECT_EQ(dialogs.fileAsks[0].proposedName, "$.A_B");  // never a path into a folder

    frmView* empty = WithText("");
    dialogs.fileChoices = {tmp.Ref("empty.txt")};
    empty->FileSaveFile_Action();
    // An empty view still writes the single line end.
    EXPECT_EQ(tmp.Read("empty.txt"), "\n");
    EXPECT_EQ(dialogs.fileAsks.last().proposedName, "");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ViewSaveAndPrintTest, AFailedSaveIsReportedAndACancelledOneWritesNothing) {
    frmView* view = WithText("text");
    // No file choice is queued, so the fake dialog returns none and nothing is written.
    view->FileSaveFile_Action();  // cancelled
    dialogs.fileChoices = {tmp.Ref("missing/folder.txt")};
    view->FileSaveFile_Action();
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The message names only the file, not its folder, followed by the error text.
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("The text could not be saved to \"folder.txt\": "))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(view->Text(), "text");
}

TEST_F(ViewSaveAndPrintTest, PrintFillsAsManyPagesAsTheTextNeeds) {
    // Without a page set-up each page holds one 600-point block. So 0.9 block fits on one page,
    // 2.5 blocks need 3 pages, and an empty text still prints one page.
    EXPECT_EQ(PagesPrinted(WithText("")), 1);
    EXPECT_EQ(PagesPrinted(WithText("one line")), 1);
    EXPECT_EQ(PagesPrinted(WithText(Lines(0.9))), 1);
    EXPECT_EQ(PagesPrinted(WithText(Lines(2.5))), 3);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ViewSaveAndPrintTest, PageSetupIsTheWindowsOwnAndDecidesTheBlock) {
    frmView* view = WithText(Lines(2.5));
    frmView* other = WithText(Lines(2.5));
    const QPageLayout small(QPageSize(QPageSize::A6), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20));
    int setups = 0;
    // The first dialog is rejected. The second is accepted with an A6 portrait page and equal
    // margins. Any later one is rejected.
    dialogs.onModal = [&](QDialog& d) {
        ++setups;
        if (setups == 1) return int(QDialog::Rejected);
        dynamic_cast<QPageSetupDialog&>(d).printer()->setPageLayout(small);
        return setups == 2 ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    view->FilePageSetup_Action();  // cancelled on a new window: still none
    EXPECT_FALSE(view->PageSetup);
    view->FilePageSetup_Action();
    ASSERT_TRUE(view->PageSetup);
    view->FilePageSetup_Action();  // cancelled: the set-up chosen before stays
    ASSERT_TRUE(view->PageSetup);
    EXPECT_TRUE(view->PageSetup->pageSize().isEquivalentTo(small.pageSize()));
    EXPECT_FALSE(other->PageSetup);

    // An A6 page holds far less than the 600-point block printed without a set-up.
    EXPECT_GE(PagesPrinted(view), 6);
    // The other window has no set-up, so 2.5 blocks still print on three pages.
    EXPECT_EQ(PagesPrinted(other), 3);
}

TEST_F(ViewSaveAndPrintTest, AFailedPrintIsReportedAndACancelledOnePrintsNothing) {
    frmView* view = WithText("text");
    view->FilePrint_Action();  // the fake dialog cancels
    // The folder does not exist, so the PDF cannot be written, and one message reports it.
    PrintNextTo(tmp.Path("missing/out.pdf"));
    view->FilePrint_Action();
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"The text could not be printed."});
}

}  // namespace
