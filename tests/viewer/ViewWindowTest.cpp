// The text view window: its sink, its place and size, and a view that stops
// when its window is closed while it fills.
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include "ViewFixture.h"
#include "viewer/ViewKind.h"

namespace {

using ViewWindowTest = ViewTest;

// Counts how often the event loop has run since it was made.
struct EventCounter {
    // Posts one queued call when constructed. runs goes up only once the event loop has processed
    // that posted call.
    EventCounter() { Post(); }
    void Post() {
        QMetaObject::invokeMethod(qApp, [this] { ++runs; }, Qt::QueuedConnection);
    }
    int runs = 0;
};

Viewer::ViewedFile FileOf(const QByteArray& bytes, const QString& name = QStringLiteral("$.FILE")) {
    Viewer::ViewedFile f;
    f.entry = 0;
    f.name = name;
    f.length = int(bytes.size());
    f.bytes = bytes;
    return f;
}

// The sink writes a line feed after every CR and keeps any line feed already there. So "\r\n"
// becomes "\r\n\n" and shows as two line breaks.
TEST_F(ViewWindowTest, SinkEndsEveryCrWithALineFeed) {
    struct Case {
        QString in, out, shown;
    };
    const Case cases[] = {
        {"AB\r", "AB\r\n", "AB\n"},
        {"\r\n", "\r\n\n", "\n\n"},
        {"", "", ""},
        {"A", "A", "A"},
    };
    for (const Case& c : cases) {
        frmView* view = WithText(c.in);
        EXPECT_EQ(view->Text(), c.out);
        EXPECT_EQ(view->rtbView()->toPlainText(), c.shown);
    }
}

// A piece lets events run only if it is longer than one character after conversion. "" and "A" do
// not, while "\r" becomes "\r\n" and does, which runs the counter's single posted call.
TEST_F(ViewWindowTest, SinkLetsEventsRunOnlyForMoreThanOneCharacter) {
    frmView* view = Open(-1);
    EventCounter events;
    view->ShowData(QString());
    view->ShowData(QStringLiteral("A"));
    EXPECT_EQ(events.runs, 0);
    view->ShowData(QStringLiteral("\r"));  // two characters once converted
    EXPECT_EQ(events.runs, 1);
}

TEST_F(ViewWindowTest, EachPieceKeepsItsOwnStyle) {
    frmView* view = Open(-1);
    view->ShowData("plain ");
    // The first style flag is underline and the second is bold, as the positions checked below
    // show.
    view->ShowData("bold ", {false, true});
    view->ShowData("under ", {true, false});
    view->ShowData("plain");
    struct Case {
        int at;
        bool bold, underline;
    };
    // "plain " covers positions 0 to 5, "bold " 6 to 10, "under " 11 to 16 and "plain" 17 to 21. A
    // cursor takes the format of the character before it, so position 8 reads the "o" of "bold".
    for (const Case& c : {Case{2, false, false}, Case{8, true, false}, Case{13, false, true}, Case{20, false, false}}) {
        QTextCursor cursor(view->rtbView()->document());
        cursor.setPosition(c.at);
        EXPECT_EQ(cursor.charFormat().fontWeight() == QFont::Bold, c.bold) << c.at;
        EXPECT_EQ(cursor.charFormat().fontUnderline(), c.underline) << c.at;
    }
    // A later view starts plain whatever the one before it wrote.
    frmView* next = WithText("next");
    QTextCursor cursor(next->rtbView()->document());
    cursor.setPosition(2);
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(ViewWindowTest, OpensCentredAtTheDesignSizeAndReopensWhereTheLastOneClosed) {
    frmView* first = Open(-1);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The window is centred on the primary screen, with the text area at the design size of 611 ×
    // 359 and the halves truncated.
    EXPECT_EQ(first->pos(), QPoint(int((screen.width() - 611) / 2.0), int((screen.height() - 359) / 2.0)));
    EXPECT_EQ(first->rtbView()->geometry().size(), QSize(611, 359));
    EXPECT_EQ(first->windowTitle(), "View File");  // no view of that kind: an empty window
    EXPECT_EQ(first->Text(), "");
    EXPECT_EQ(Module1::gViewForm, first);

    first->move(40, 50);
    first->resize(700, first->height() + 100);
    // The text area follows the window: 100 more height gives 459, and its width equals the
    // window's 700.
    EXPECT_EQ(first->rtbView()->geometry().size(), QSize(700, 459));
    first->close();
    frmView* second = Open(-1);
    EXPECT_EQ(second->pos(), QPoint(40, 50));
    EXPECT_EQ(second->rtbView()->geometry().size(), QSize(700, 459));
    EXPECT_EQ(Module1::gViewForm, second);
}

TEST_F(ViewWindowTest, HexAndTextViewsNameTheirFileAndShowItFromTheTop) {
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i) bytes.append(char(i));
    frmView* hex = Open(Viewer::kHex, FileOf(bytes, "$.DATA"));
    EXPECT_EQ(hex->windowTitle(), "View File - $.DATA");
    EXPECT_EQ(hex->gName, "$.DATA");
    // 4096 bytes make 256 rows of 16. In the last row, 0xF0 to 0xFE show as "p" to "~" once bit 7
    // is cleared, and 0xFF shows as a point.
    EXPECT_EQ(hex->Text().count("\r\n"), 256);
    EXPECT_TRUE(hex->Text().endsWith(" : F0 F1 F2 F3 F4 F5 F6 F7 F8 F9 FA FB FC FD FE FF  pqrstuvwxyz{|}~.\r\n"));
    EXPECT_GT(hex->rtbView()->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(hex->rtbView()->verticalScrollBar()->value(), 0);

    frmView* empty = Open(Viewer::kText, FileOf({}, "$.EMPTY"));
    EXPECT_EQ(empty->windowTitle(), "View File - $.EMPTY");
    EXPECT_EQ(empty->Text(), "");

    // The explicit length keeps the NUL. The LF is dropped and each CR becomes a line break.
    const QByteArray text("10 REM\r\n\0x\r", 11);
    EXPECT_EQ(Open(Viewer::kText, FileOf(text))->rtbView()->toPlainText(), QString("10 REM\n") + QChar(0) + "x\n");
}

TEST_F(ViewWindowTest, AViewScrolledWhileItFillsShowsItsFirstLineOnceFilled) {
    // The user scrolls to the end each time the filling view lets events run.
    // A view that fills faster than events are let run is tried again larger.
    for (qsizetype size = 64 * 1024; size <= 4 * 1024 * 1024; size *= 4) {
        // The sizes tried are 64K, 256K, 1M and then 4M bytes of hex.
        auto* view = new frmView;
        view->Tag = Viewer::kHex;
        view->File = FileOf(QByteArray(size, 'x'));
        view->show();
        QScrollBar* scroll = view->rtbView()->verticalScrollBar();
        bool scrolled = false;
        QTimer whenEventsRun;
        whenEventsRun.setInterval(0);
        QObject::connect(&whenEventsRun, &QTimer::timeout, [&] {
            // No scroll range yet means there is no text to scroll through.
            if (scroll->maximum() == 0) return;
            scroll->setValue(scroll->maximum());
            scrolled = true;
        });
        whenEventsRun.start();
        view->Show_File();
        whenEventsRun.stop();
        // A view that was never scrolled proves nothing, so it is closed and the next size is
        // tried.
        if (!scrolled) {
            view->close();
            continue;
        }
        EXPECT_GT(scroll->maximum(), 0);
        EXPECT_EQ(scroll->value(), 0);
        return;
    }
    FAIL() << "no view let events run once it had text";
}

TEST_F(ViewWindowTest, AViewWhoseWindowClosesWhileItFillsStopsWritingAndTheWindowGoes) {
    auto* view = new frmView;
    view->Tag = Viewer::kHex;
    view->File = FileOf(QByteArray(200 * 1024, 'x'));
    view->show();
    qsizetype atClose = -1;
    // Runs at the first event run during the fill and records how much text was written before the
    // close. The view is its context, so the call is dropped if the view is gone.
    QTimer::singleShot(0, view, [&] {
        atClose = view->Text().size();
        view->close();
    });
    QPointer<frmView> alive(view);
    view->Show_File();
    ASSERT_TRUE(alive);  // deleted only once it has finished
    EXPECT_GE(atClose, 0);
    EXPECT_EQ(view->Text().size(), atClose);
    // Each CRLF in Text is one line break in the document, and characterCount counts one extra for
    // the final paragraph. So the shown text is Text's size less its CRs.
    EXPECT_EQ(view->rtbView()->document()->characterCount() - 1, atClose - view->Text().count('\r'));
    // Deferred deletion now runs and the QPointer becomes null.
    DeleteClosed();
    EXPECT_FALSE(alive);
}

}  // namespace
