// Find and Find Next in a text view, through the Find dialog.
#include <QScrollBar>
#include <QTest>

#include "ViewFixture.h"
#include "viewer/frmFind.h"

namespace {

class ViewFindTest : public ViewTest {
protected:
    // The next Find dialog is confirmed with `text` typed into it.
    void ConfirmNext(const QString& text) {
        dialogs.onModal = [this, text](QDialog& d) {
            auto& find = dynamic_cast<frmFind&>(d);
            offered.append(find.txtFind()->text());
            selected.append(find.txtFind()->selectedText());
            find.txtFind()->setText(text);
            find.cmdOK_Action();
            return int(find.result());
        };
    }
    void CancelNext() {
        dialogs.onModal = [](QDialog& d) {
            dynamic_cast<frmFind&>(d).cmdCancel_Action();
            return int(d.result());
        };
    }
    static QPair<int, int> Selection(const frmView* view) {
        const QTextCursor c = view->rtbView()->textCursor();
        return {c.selectionStart(), c.selectionEnd() - c.selectionStart()};
    }

    QStringList offered, selected;
};

TEST_F(ViewFindTest, FindNextMovesOnOneCharacterSoOverlappingMatchesAreFound) {
    frmView* view = WithText("aaaa");
    ConfirmNext("aa");
    view->EditFind_Action();
    EXPECT_EQ(view->fp, 1);
    EXPECT_EQ(Selection(view), qMakePair(0, 2));
    view->EditFindNext_Action();
    EXPECT_EQ(Selection(view), qMakePair(1, 2));
    view->EditFindNext_Action();
    EXPECT_EQ(view->fp, 3);
    EXPECT_EQ(Selection(view), qMakePair(2, 2));
    view->EditFindNext_Action();  // nothing more: silently
    EXPECT_EQ(view->fp, -1);
    EXPECT_EQ(Selection(view), qMakePair(2, 2));
    view->EditFindNext_Action();  // stays stopped until a Find succeeds
    EXPECT_EQ(view->fp, -1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ViewFindTest, TextNotFoundOrACancelledDialogLeaveTheSelectionAndStopFindNext) {
    frmView* view = WithText("10 PRINT \"HELLO\"\r20 GOTO 10\r");
    ConfirmNext("goto");  // letter case does not matter
    view->EditFind_Action();
    EXPECT_EQ(Selection(view), qMakePair(20, 4));

    ConfirmNext("MISSING");
    view->EditFind_Action();
    EXPECT_EQ(dialogs.MessageTexts(), QStringList{"Text Not Found"});
    EXPECT_EQ(view->fp, -1);
    EXPECT_EQ(Selection(view), qMakePair(20, 4));

    ConfirmNext("PRINT");
    view->EditFind_Action();
    CancelNext();
    view->EditFind_Action();
    EXPECT_EQ(view->fp, -1);
    EXPECT_EQ(Selection(view), qMakePair(3, 5));
    EXPECT_EQ(Module1::gStr, "PRINT");  // a cancelled dialog keeps the last text
    EXPECT_FALSE(Module1::gDoFind);
    view->EditFindNext_Action();
    EXPECT_EQ(Selection(view), qMakePair(3, 5));
    // Each dialog offered the text confirmed last, wholly selected.
    EXPECT_EQ(offered, (QStringList{"", "goto", "MISSING"}));
    EXPECT_EQ(selected, offered);
}

// The selection shows only while the text area has the focus, and the text
// area is the window's only control: it has the focus from the start, and
// again once the Find dialog, which takes it, has gone, even where the desktop
// then hands the keyboard to another window (as one without a window manager does).
TEST_F(ViewFindTest, TheTextAreaHasTheFocusSoAMatchShowsSelected) {
    frmView* view = WithText("first line\rsecond line\r");
    QPlainTextEdit* area = view->rtbView();
    EXPECT_EQ(view->focusWidget(), area) << "whenever the window becomes active";
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    EXPECT_TRUE(area->hasFocus());

    dialogs.onModal = [this](QDialog& d) {
        auto& find = dynamic_cast<frmFind&>(d);
        find.show();
        find.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&find));
        find.txtFind()->setText("second");
        find.cmdOK_Action();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return int(find.result());
    };
    view->EditFind_Action();
    EXPECT_TRUE(QTest::qWaitFor([&] { return area->hasFocus(); })) << "after Find";
    EXPECT_EQ(area->textCursor().selectedText(), "second");
    const QImage shown = area->viewport()->grab().toImage();
    const QRgb highlight = area->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    bool highlighted = false;
    for (int y = 0; y < shown.height() && !highlighted; ++y)
        for (int x = 0; x < shown.width() && !highlighted; ++x) highlighted = shown.pixel(x, y) == highlight;
    EXPECT_TRUE(highlighted) << "the match is drawn selected";
}

TEST_F(ViewFindTest, FindNextInAnotherViewSearchesForTheTextFoundLast) {
    frmView* first = WithText("one two");
    frmView* second = WithText("two three two");
    ConfirmNext("two");
    first->EditFind_Action();
    second->EditFindNext_Action();  // no search there yet: from its start
    EXPECT_EQ(Selection(second), qMakePair(0, 3));
    second->EditFindNext_Action();
    EXPECT_EQ(Selection(second), qMakePair(10, 3));
}

TEST_F(ViewFindTest, AMatchOutOfViewIsScrolledToTheMiddle) {
    QString text;
    for (int i = 0; i < 300; ++i) text += QString("line %1\r").arg(i, 3, 10, QChar('0'));
    frmView* view = WithText(text);
    QScrollBar* scroll = view->rtbView()->verticalScrollBar();
    scroll->setValue(0);
    const int visible = view->rtbView()->viewport()->height() / view->rtbView()->fontMetrics().lineSpacing();
    ASSERT_GT(visible, 5);

    struct Case {
        QString find;
        int top;  // the first visible line afterwards
        const char* what;
    };
    const int middle = int(200 - visible / 2.0);
    const Case cases[] = {
        {"line 200", middle, "below the view"},
        {QString("line %1").arg(middle + 1), middle, "already in view: no scrolling"},
        {"line 002", 0, "above the view, near the start"},
        // The match begins with line 249's line end: its second character is on line 250.
        {"\nline 250", int(250 - visible / 2.0), "the line of the match's second character"},
    };
    for (const Case& c : cases) {
        ConfirmNext(c.find);
        view->EditFind_Action();
        EXPECT_EQ(view->rtbView()->textCursor().selectedText(), QString(c.find).replace('\n', QChar::ParagraphSeparator))
            << c.what;
        EXPECT_EQ(scroll->value(), c.top) << c.what;
    }
}

}  // namespace
