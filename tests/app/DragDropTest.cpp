/*
 * Drives the main window's two catalogue lists through drag and drop, context clicks, a rename
 * shortcut and the about box, and checks what reaches the disc image, the host folder and the
 * scripted dialogs. Drops go through Drop, which hands host files to the window's list drop
 * handler. The window then arms a single-shot refresh timer, so each drop test waits for the
 * refill before it reads names or rows. Drags go the other way through onDragRows, which writes
 * each selected entry and its side file to a folder and returns their references. One test feeds
 * those references straight back into the other list.
 */
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "MainWindowFixture.h"
#include "app/AboutBox.h"
#include "disc/Module1.h"
#include "platform/UrlOpener.h"

using Fixture::Entry;

namespace {

// Drops the files on list `side` as the list hands a drop on to the window.
void Drop(int side, const QStringList& paths) {
    QList<Platform::FileRef> files;
    for (const QString& p : paths) files.append(Platform::FileRef(p));
    // Passes the list of that side as the sender so the window imports onto that side, bypassing
    // the drop event and its URL decoding.
    frmMain()->lvwDB_DropObject(frmMain()->lvwDB(side), files);
}

// A list whose drop handler the test can call as the desktop would.
struct DropTarget : CatalogueList {
    // Side 1 with no parent; the using-declaration below lifts dropEvent to public access so the
    // test can call it.
    DropTarget() : CatalogueList(1, nullptr) {}
    using CatalogueList::dropEvent;
};

// Column 0 of each top-level row of list `side`, in display order, which the expectations below
// compare against.
QStringList Names(int side) {
    QStringList names;
    for (int r = 0; r < frmMain()->lvwDB(side)->topLevelItemCount(); ++r)
        names.append(frmMain()->lvwDB(side)->topLevelItem(r)->text(0));
    return names;
}

}  // namespace

TEST_F(MainWindowTest, DroppedFilesAreImportedIntoTheListsSide) {
    Start();
    // Side 0 starts with a ten-byte entry OLD, so a host file named OLD dropped later onto side 0
    // collides with it.
    OpenBuilt("d.dsd", [] { Fixture::MakeSide(0, 80, false, {Entry{"OLD", '$', false, 0, 0, 10, 2}}); });
    tmp.Write("host.bin", QByteArray(300, 'h'));
    tmp.Write("host.bin.INF", "W.GAME     001900 008023 00012C L \r\n");
    tmp.Write("plain", "abc");
    tmp.Write("OLD", "again");  // its name exists on side 1? no: on side 0 only
    Module1::cur_drive = 0;
    // Side file and data file in either order give one entry, described by the side file.
    Drop(1, {tmp.Path("host.bin.INF"), tmp.Path("host.bin"), tmp.Path("plain")});
    // The drop does not refill the lists at once: it arms the window's refresh timer for a single
    // shot, and WaitForRefill lets events run until it has fired.
    EXPECT_TRUE(window->tmrRefresh()->isActive()) << "the lists are refilled after the drop";
    EXPECT_TRUE(window->tmrRefresh()->isSingleShot());
    WaitForRefill();
    EXPECT_EQ(Names(1), (QStringList{"$.plain", "W.GAME"}));
    // Cells are name, lock, load, execute, length and a last column; 00012C is 300, the size of
    // host.bin, and L comes from the side file's lock flag.
    EXPECT_EQ(Rows(1)[1], (QStringList{"W.GAME", "L", "001900", "008023", "00012C", "002"}));
    EXPECT_EQ(Module1::cur_drive, 0) << "side 0, refilled last, has files";
    // "plain" has no side file and is still imported, as $.plain, with no dialog shown.
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The second of three is refused: the third is not tried.
    tmp.Write("first", "1");
    tmp.Write("third", "3");
    // first is imported, OLD hits the existing $.OLD and stops the drop, so third is never
    // imported although it would fit.
    Drop(0, {tmp.Path("first"), tmp.Path("OLD"), tmp.Path("third")});
    WaitForRefill();
    EXPECT_EQ(Names(0), (QStringList{"$.OLD", "$.first"}));
    EXPECT_EQ(dialogs.MessageTexts(),
              QStringList{"File $.OLD Already Exists\n\nOLD and the file dropped after it were not imported."});
}

TEST_F(MainWindowTest, ADropStoppedByAFileThatDoesNotFitNamesItAndWhatWasNotImported) {
    Start();
    tmp.Write("small", "s");
    // 2000 bytes round up to eight 256-byte sectors, against two free.
    tmp.Write("big", QByteArray(2000, 'b'));  // two sectors are free: it does not fit
    tmp.Write("next", "n");
    tmp.Write("next.INF", "$.NEXT     000000 000000 000001   \r\n");
    tmp.Write("last", "l");
    QDir(tmp.Path("")).mkdir("folder");
    // Prefix shared by every expected message; the tail names the refused file and counts the
    // files dropped after it.
    const QString noRoom = "Not Enough Free Contiguous Space on Disc\n\n";
    struct Case {
        QStringList dropped;
        QString message;
    };
    // In the first case next and last are counted, with next.INF going with next; in the second
    // only next counts, since next.INF and folder are not imported on their own; in the third only
    // a folder follows.
    const Case cases[] = {
        {{"small", "big", "next", "next.INF", "last"}, noRoom + "big and the 2 files dropped after it were not imported."},
        // Side files and folders after it are never imported on their own.
        {{"small", "big", "next.INF", "next", "folder"}, noRoom + "big and the file dropped after it were not imported."},
        {{"small", "big", "folder"}, noRoom + "big was not imported."},
    };
    for (const Case& c : cases) {
        // Each case reopens a fresh 40-track side: the catalogue before sector 2 plus FULL's 396
        // sectors use 398 of 400, leaving 2, so small (one sector) fits and big does not.
        OpenBuilt("full.ssd", [] { Fixture::MakeSide(0, 40, false, {Entry{"FULL", '$', false, 0, 0, 396 * 256, 2}}); });
        dialogs.messages.clear();
        QStringList paths;
        for (const QString& name : c.dropped) paths.append(tmp.Path(name));
        Drop(0, paths);
        WaitForRefill();
        EXPECT_EQ(Names(0), (QStringList{"$.FULL", "$.small"})) << "stops at the file that does not fit";
        EXPECT_EQ(dialogs.MessageTexts(), QStringList{c.message});
    }
}

TEST(CatalogueListDrop, HandsOnTheDroppedLocalFiles) {
    DropTarget list;
    QList<Platform::FileRef> got;
    QObject::connect(&list, &CatalogueList::DropFiles,
                     [&](CatalogueList* from, const QList<Platform::FileRef>& files) {
                         EXPECT_EQ(from, &list);
                         got = files;
                     });
    QMimeData data;
    // Two local files around an https URL: only the local ones may reach DropFiles, in their
    // order, with the list itself as sender.
    data.setUrls({QUrl::fromLocalFile("/tmp/a.bin"), QUrl("https://example.org/x"), QUrl::fromLocalFile("/tmp/b")});
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    list.dropEvent(&drop);
    EXPECT_EQ(got, (QList<Platform::FileRef>{Platform::FileRef("/tmp/a.bin"), Platform::FileRef("/tmp/b")}));
    EXPECT_TRUE(drop.isAccepted());
}

TEST_F(MainWindowTest, DraggedRowsBecomeHostFilesWithSideFiles) {
    Start();
    // A locked entry with addresses, an empty one, a name with a slash and high load bits, and one
    // at sector 798 whose 0x3000 length runs past the side.
    OpenBuilt("d.ssd", [] {
        Fixture::MakeSide(0, 80, false,
                          {Entry{"LOCKED", '$', true, 0x1900, 0x8023, 5, 10}, Entry{"EMPTY", '$', false, 0, 0, 0, 9},
                           Entry{"A/B", 'W', false, 0x31900, 0, 0x123, 6}, Entry{"PAST", '$', false, 0, 0, 0x3000, 798}});
    });
    CatalogueList* list = window->lvwDB(0);
    list->selectAll();
    // onDragRows writes each selected entry to a host file followed by its .INF side file and
    // returns the references in that order.
    const QList<Platform::FileRef> files = list->onDragRows(list);
    QStringList names;
    for (const auto& f : files) names.append(f.Name());
    EXPECT_EQ(names, (QStringList{"$.EMPTY", "$.EMPTY.INF", "$.LOCKED", "$.LOCKED.INF", "$.PAST", "$.PAST.INF",
                                  "W.A_B", "W.A_B.INF"}));
    const Platform::FileRef folder = files[0].Parent();
    // Neither group nor others may read the folder the files were written to.
    EXPECT_EQ(QFileInfo(folder.Path()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0) << "a private folder";
    auto read = [&](const QString& name) {
        QFile f(folder.Child(name).Path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
    };
    EXPECT_EQ(read("$.LOCKED.INF"), "$.LOCKED   001900 008023 000005 L \n");
    EXPECT_EQ(read("$.EMPTY.INF"), "$.EMPTY    000000 000000 000000   \n");
    // The host name turns / into _, but the side file keeps A/B; load 0x31900 is written as
    // FF1900.
    EXPECT_EQ(read("W.A_B.INF"), "W.A/B      FF1900 000000 000123   \n");
    EXPECT_EQ(read("$.LOCKED"), Fixture::FilePattern(Entry{"LOCKED", '$', true, 0x1900, 0x8023, 5, 10}));
    EXPECT_EQ(read("$.EMPTY"), QByteArray());
    // An 80-track side has 800 sectors, so an entry starting at 798 has only 2 × 256 = 512 of its
    // 0x3000 bytes on the disc.
    EXPECT_EQ(read("$.PAST").size(), 512) << "cut at the end of the side";
}

TEST(CatalogueListDrop, TakesDropsFromTheDesktopAndTheOtherListOnly) {
    CatalogueList side0(0, nullptr), side1(1, nullptr);
    QWidget elsewhere;
    struct Case { const char* what; const QObject* source; bool takes; };
    const Case cases[] = {
        {"host files from the desktop", nullptr, true},
        {"rows of the other list", &side0, true},
        {"rows of the list itself", &side1, false},
        {"anything else of the program", &elsewhere, false},
    };
    // A null source stands for a drop from outside the program; side 1 takes that and rows of side
    // 0, and refuses its own rows and other widgets.
    for (const Case& c : cases) EXPECT_EQ(side1.TakesDropFrom(c.source), c.takes) << c.what;
}

TEST_F(MainWindowTest, RowsDraggedOntoTheOtherListAreCopiedToItsSide) {
    Start();
    const std::vector<Entry> files{Entry{"CODE", 'W', true, 0x31900, 0x3801F, 0x321, 10},
                                   Entry{"TEXT", '$', false, 0x0E00, 0x8023, 0, 20}};
    OpenBuilt("d.dsd", [&] {
        Fixture::MakeSide(0, 80, false, files);
        Fixture::MakeSide(1, 80, true, {Entry{"THERE", '$', false, 0, 0, 1, 4}});
    });
    CatalogueList* from = window->lvwDB(0);
    from->selectAll();
    // The files dragged out of side 0 are dropped as host paths on side 1, the same route a
    // desktop drop takes.
    Drop(1, [&] {
        QStringList paths;
        for (const Platform::FileRef& f : from->onDragRows(from)) paths.append(f.Path());
        return paths;
    }());
    WaitForRefill();
    EXPECT_EQ(Names(1), (QStringList{"$.TEXT", "$.THERE", "W.CODE"}));
    // Each side 0 row is found in side 1 by name and its first five cells compared; the sixth
    // column is left out.
    for (const QStringList& row : Rows(0)) {
        const int i = Names(1).indexOf(row[0]);
        ASSERT_GE(i, 0);
        EXPECT_EQ(Rows(1)[i].mid(0, 5), row.mid(0, 5)) << "name, lock, addresses and length come along";
    }
    EXPECT_EQ(Names(0), (QStringList{"$.TEXT", "W.CODE"})) << "copied, not moved";
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(MainWindowTest, DraggedRowsWhoseHostNamesCollideAllGoOut) {
    Start();
    // A/B maps to the host name A_B, which the real A_B also needs, so the second one written gets
    // a ~2 suffix.
    const Entry slash{"A/B", '$', false, 0x1900, 0, 20, 2}, underscore{"A_B", '$', true, 0, 0, 30, 3};
    OpenBuilt("d.ssd", [&] { Fixture::MakeSide(0, 80, false, {slash, underscore}); });
    CatalogueList* list = window->lvwDB(0);
    list->selectAll();
    const QList<Platform::FileRef> files = list->onDragRows(list);
    QStringList names;
    for (const auto& f : files) names.append(f.Name());
    EXPECT_EQ(names, (QStringList{"$.A_B", "$.A_B.INF", "$.A_B~2", "$.A_B~2.INF"}));
    ASSERT_EQ(files.size(), 4);
    auto read = [](const Platform::FileRef& f) {
        QFile file(f.Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?");
    };
    EXPECT_EQ(read(files[0]), Fixture::FilePattern(slash));
    // Each side file keeps its entry's own name and length, 20 written as 000014 and 30 as 00001E,
    // and only the locked one carries L.
    EXPECT_EQ(read(files[1]), "$.A/B      001900 000000 000014   \n");
    EXPECT_EQ(read(files[2]), Fixture::FilePattern(underscore));
    EXPECT_EQ(read(files[3]), "$.A_B      000000 000000 00001E L \n");
}

TEST_F(MainWindowTest, AContextClickPopsUpTheFileMenu) {
    Start();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), window->lvwDB(0)->mapToGlobal(QPoint(5, 5)));
    // Sent to the viewport, where a tree widget receives mouse events; the popup is then found
    // among the visible top-level menus.
    QCoreApplication::sendEvent(window->lvwDB(0)->viewport(), &click);
    QMenu* popup = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) popup = m;
    ASSERT_NE(popup, nullptr);
    // The very same QAction objects, not copies, so each popup item runs the File menu's command.
    EXPECT_EQ(popup->actions(), window->FileMenu()->menu()->actions()) << "the same items, running the same commands";
    popup->close();
}

TEST_F(MainWindowTest, CtrlCInTheRenameFieldCopiesInsteadOfCompacting) {
    Start();
    window->activateWindow();
    // Waits until the window is active so the key presses below are delivered in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    OpenBuilt("c.ssd", [] { Fixture::MakeSide(0, 80, false, {Entry{"NAME", '$', false, 0, 0, 1, 2}}); });
    QSignalSpy compact(window->DiscCompactDisc(), &QAction::triggered);
    // Queued for the next pass of the event loop, by which time the rename call is expected to
    // have put a line editor in the list's viewport; Escape then ends the edit.
    QTimer::singleShot(0, [this] {
        auto* editor = window->lvwDB(0)->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Escape);
    });
    window->FileRenameFile_Action();
    EXPECT_EQ(compact.count(), 0);
    QTest::keyClick(window->lvwDB(0), Qt::Key_C, Qt::ControlModifier);
    // The same key sent to the list rather than the editor triggers the compact action once.
    EXPECT_EQ(compact.count(), 1) << "elsewhere Ctrl+C compacts";
}

TEST_F(MainWindowTest, TheAboutBoxIsFreshEachTimeAndOpensItsLinksWithoutAShell) {
    Start();
    QList<QUrl> opened;
    bool desktopAnswers = true;
    // The stub records each URL and answers with desktopAnswers, so the test decides whether
    // opening a link works.
    Platform::SetUrlOpenerForTests([&](const QUrl& url) {
        opened.append(url);
        return desktopAnswers;
    });
    QList<frmAbout*> boxes;
    dialogs.onModal = [&](QDialog& d) {
        auto* box = qobject_cast<frmAbout*>(&d);
        boxes.append(box);
        box->show();
        EXPECT_EQ(box->lblVersion()->text(), "2.0.3");
        EXPECT_EQ(box->windowTitle(), "About Fennick");
        QTest::mouseClick(box->StaticText11(), Qt::LeftButton);
        // Cleared before the second link so that its opening fails and the box reports it.
        desktopAnswers = false;
        QTest::mouseClick(box->StaticText12(), Qt::RightButton);
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_TRUE(box->isVisible()) << "Escape leaves it open";
        box->cmdOK()->click();
        EXPECT_FALSE(box->isVisible()) << "OK closes it";
        return int(QDialog::Accepted);
    };
    window->RunMenuCommand("HelpAboutFennick");
    // Reset so the first link of the second box opens again and only its second link fails.
    desktopAnswers = true;
    window->RunMenuCommand("HelpAboutFennick");
    Platform::SetUrlOpenerForTests(nullptr);
    ASSERT_EQ(boxes.size(), 2);
    ASSERT_GE(opened.size(), 2);
    EXPECT_EQ(opened[0].scheme(), "mailto");
    EXPECT_EQ(opened[0].query(), "subject=Fennick");
    EXPECT_EQ(opened[1].scheme(), "https");
    // One failed link per box gives two messages; the first is checked to begin with the error
    // prefix.
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("Error 1, "));
}
