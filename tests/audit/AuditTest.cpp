// "*EX Drive": the walk of a folder tree, the listing file, Cancel, and the
// open image left as it was.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <sys/stat.h>

#include "app/MainWindowFixture.h"
#include "commands/frmProgress.h"
#include "disc/CatalogueEdits.h"
#include "disc/ImageFiles.h"
#include "disc/Module1.h"
#include "support/FileSizeLimit.h"

using Fixture::Entry;

namespace {

// Expected header lines for side 0 and side 1 with boot option 0, each ended by CR LF, with a
// blank line after.
const QString kSide0 = "Drive 0             Option 0 (Off )\r\nDir. :0.$           Lib. :0.$\r\n\r\n";
const QString kSide1 = "Drive 1             Option 0 (Off )\r\nDir. :1.$           Lib. :1.$\r\n\r\n";

// Each test first writes images into its temporary folder, then runs DiscEXDrive_Action with
// preset file choices and reads the listing file back.
class AuditTest : public MainWindowTest {
protected:
    // Writes the image `build` makes on a fresh buffer to the file `name` below
    // the test's folder (both sides when the name holds ".dsd"). Call it before
    // the window starts: it uses the image buffer.
    void WriteImage(const QString& name, const std::function<void()>& build) {
        // Creating the parent folders lets nested names such as "chain/s1/s2/c.ssd" be written.
        QDir().mkpath(QFileInfo(tmp.Path(name)).absolutePath());
        Fixture::ResetImage();
        build();
        // The save format follows the upper-cased name, so "X.DSD.img" is saved with both sides.
        const bool dsd = name.toUpper().contains(".DSD");
        ASSERT_TRUE(dsd ? Module2::SaveDisc_DSD(tmp.Ref(name)) : Module2::SaveDisc_SSD(tmp.Ref(name)));
    }
    // A one-file single-sided image titled after its file.
    void WriteSmallImage(const QString& name, const QString& title) {
        WriteImage(name, [&] {
            Fixture::MakeSide(0, 40, false, {Entry{"F", '$', false, 0, 0, 1, 2}});
            // Writing the title into offset 0 of side 0 makes it the text the listing prints
            // before " (0) FM".
            Fixture::Poke(0, 0, title.toLatin1());
        });
    }
    // The expected block for an image from WriteSmallImage: the title line, side 0's header, then
    // the single $.F line.
    static QString SmallBlock(const QString& title) {
        return title + " (0) FM\r\n" + kSide0 + "$.F           000000  000000  000001  002\r\n";
    }
    // What the listing writes before an image's blocks.
    QString PathLines(const QString& name) const { return "\r\n" + tmp.Path(name) + "\r\n\r\n"; }

    // Chooses `folder` and the listing file "exall.txt", runs the command and
    // answers the listing's text.
    QString Audit(const QString& folder) {
        // The window starts here only if the test has not started it, so images can be written
        // before.
        if (!window) Start();
        // The two choices are used in order: the folder chooser, then the listing-file chooser.
        dialogs.fileChoices = {tmp.Ref(folder), tmp.Ref("exall.txt")};
        window->DiscEXDrive_Action();
        return QString::fromUtf8(tmp.Read("exall.txt"));
    }
    // Runs `act` on the progress window when the audit first lets events run.
    void OnProgress(const std::function<void(frmProgress&)>& act) {
        if (!window) Start();
        // The zero-delay timer fires once the audit runs events; if no progress window exists by
        // then, act is skipped.
        QTimer::singleShot(0, window, [this, act] {
            if (auto* p = window->findChild<frmProgress*>()) act(*p);
        });
    }
    // A FIFO with no writer blocks any read, so this checks that the walk never opens one.
    void MakeFifo(const QString& name) { ASSERT_EQ(::mkfifo(QFile::encodeName(tmp.Path(name)).constData(), 0600), 0); }

    // Three images, one a folder level: a.ssd, s1/b.ssd, s1/s2/c.ssd.
    void WriteChain() {
        WriteSmallImage("chain/a.ssd", "A");
        WriteSmallImage("chain/s1/b.ssd", "B");
        WriteSmallImage("chain/s1/s2/c.ssd", "C");
    }
};

// Only four entries are listed. The symlink to Games.SSD, the broken link, the loop link, the text
// file, the empty folder and the FIFO are all left out. The folder named box.ssd is walked into,
// so last.IMG inside it is listed. X.DSD.img gets a second-side block with no file lines because
// only side 0 was built.
TEST_F(AuditTest, ListsEveryImageOfANestedTreeAndNothingElse) {
    WriteImage("tree/Games.SSD", [] {
        Fixture::MakeSide(0, 80, false, {Entry{"ELITE", '$', true, 0x31900, 0x3801F, 0x1234, 0x10},
                                         Entry{"!BOOT", '$', false, 0, 0, 0x22, 2}});
        Fixture::Poke(0, 0, "GAMES");
    });
    WriteImage("tree/sub/Two.Dsd", [] {
        Fixture::MakeSide(0, 80, true, {Entry{"SIDE0", '$', false, 0x1900, 0x8023, 0x100, 4}});
        Fixture::MakeSide(1, 80, false, {Entry{"SIDE1", 'B', false, 0, 0, 0x10, 2}});
        Fixture::Poke(1, 0, "BACK");
    });
    WriteImage("tree/sub/deeper/X.DSD.img", [] {
        Fixture::MakeSide(0, 80, false, {Entry{"X", '$', false, 0, 0, 1, 9}});
    });
    WriteImage("tree/sub/deeper/box.ssd/last.IMG", [] {
        Fixture::MakeSide(0, 40, false, {Entry{"LAST", '$', false, 0, 0, 1, 3}});
    });
    tmp.Write("tree/notes.txt", "not a disc image");
    QDir().mkpath(tmp.Path("tree/empty"));
    ASSERT_TRUE(QFile::link(tmp.Path("tree/Games.SSD"), tmp.Path("tree/Link.ssd")));
    ASSERT_TRUE(QFile::link(tmp.Path("tree/sub"), tmp.Path("tree/sub/deeper/loop")));  // followed, it never ends
    ASSERT_TRUE(QFile::link(tmp.Path("tree/missing.ssd"), tmp.Path("tree/gone.dsd")));
    MakeFifo("tree/pipe.img");  // reading it would wait for a writer for ever

    // A folder's images come before those of its sub-folders; ".DSD" anywhere
    // in the name makes an image double-sided.
    const QString expected = PathLines("tree/Games.SSD") + "GAMES (0) FM\r\n" + kSide0 +
                                "$.!BOOT       000000  000000  000022  002\r\n"
                                "$.ELITE    L  FF1900  FF801F  001234  010\r\n" +
                                PathLines("tree/sub/Two.Dsd") + " (0) FM\r\n" + kSide0 +
                                "$.SIDE0       001900  008023  000100  004\r\n"
                                "\r\n"
                                "BACK (0) FM\r\n" + kSide1 +
                                "B.SIDE1       000000  000000  000010  002\r\n" +
                                PathLines("tree/sub/deeper/X.DSD.img") + " (0) FM\r\n" + kSide0 +
                                "$.X           000000  000000  000001  009\r\n"
                                "\r\n"
                                " (0) FM\r\n" + kSide1 +
                                PathLines("tree/sub/deeper/box.ssd/last.IMG") + " (0) FM\r\n" + kSide0 +
                                "$.LAST        000000  000000  000001  003\r\n";
    EXPECT_EQ(Audit("tree"), expected);
    EXPECT_EQ(window->FileCount, 4);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // The progress window must be gone once the action returns.
    EXPECT_EQ(window->findChild<frmProgress*>(), nullptr);
}

TEST_F(AuditTest, AFolderWithoutImagesGivesAnEmptyListing) {
    QDir().mkpath(tmp.Path("none/sub"));
    tmp.Write("none/readme.txt", "text");
    // The old listing is replaced by an empty file rather than left in place.
    tmp.Write("exall.txt", "an older listing");
    EXPECT_EQ(Audit("none"), "");
    EXPECT_EQ(window->FileCount, 0);
}

// The walk takes a file by the rule that opening reads its name by.
TEST_F(AuditTest, AFileThatOpensAsAnImageIsListed) {
    // A name that merely contains ".ssd" is listed, but a file called just "ssd" is not.
    WriteSmallImage("kept/Backup.ssd.old", "OLD");
    tmp.Write("kept/ssd", "no marker");
    EXPECT_EQ(Audit("kept"), PathLines("kept/Backup.ssd.old") + SmallBlock("OLD"));
    EXPECT_EQ(window->FileCount, 1);
}

TEST_F(AuditTest, TheProgressWindowCountsImagesAndShowsTheShareListed) {
    WriteChain();
    WriteSmallImage("one/only.ssd", "ONLY");
    struct Case {
        const char* folder;
        QString found;
        QList<int> shares;
    };
    const Case cases[] = {
        {"chain", "Found 3 Images", {33, 66, 100}},
        {"one", "Found 1 Image", {100}},
    };
    for (const Case& c : cases) {
        QStringList found;  // the label each time the bar moves
        QList<int> shares;
        OnProgress([&](frmProgress& p) {
            EXPECT_EQ(p.windowTitle(), "*EX Progress");
            EXPECT_EQ(p.windowModality(), Qt::WindowModal);
            EXPECT_TRUE(p.isVisible());
            QObject::connect(p.pb(), &QProgressBar::valueChanged, [&](int v) {
                shares.append(v);
                found.append(p.txtImages()->text());
            });
        });
        Audit(c.folder);
        EXPECT_EQ(shares, c.shares) << c.folder;
        // The label is set before the bar first moves and stays the same for every step.
        EXPECT_EQ(found, QStringList(c.shares.size(), c.found)) << c.folder;
    }
}

TEST_F(AuditTest, CancelStopsTheWalkOrTheListingAfterTheImageUnderWay) {
    WriteChain();
    struct Case {
        const char* when;
        bool duringListing;
        QString expected;
    };
    const Case cases[] = {
        {"during the walk", false, ""},
        {"during the listing", true, PathLines("chain/a.ssd") + SmallBlock("A")},
    };
    for (const Case& c : cases) {
        OnProgress([&](frmProgress& p) {
            if (!c.duringListing) p.Cancel()->click();
            else QObject::connect(p.pb(), &QProgressBar::valueChanged, [&p] { p.Cancel()->click(); });
        });
        EXPECT_EQ(Audit("chain"), c.expected) << c.when;
        EXPECT_TRUE(Module1::gCancel) << c.when;
    }
}

TEST_F(AuditTest, AnImageThatCannotBeReadIsListedWithTheReason) {
    WriteSmallImage("gone/a.ssd", "A");
    WriteSmallImage("gone/s/b.ssd", "B");
    // Once a.ssd is listed, b.ssd turns into a FIFO: reading it would block.
    OnProgress([&](frmProgress& p) {
        // The walk has already found b.ssd as a regular file, so the listing meets the FIFO only
        // when it reads the image. It must write a reason line instead of blocking or showing a
        // dialog.
        QObject::connect(p.pb(), &QProgressBar::valueChanged, [&] {
            QFile::remove(tmp.Path("gone/s/b.ssd"));
            MakeFifo("gone/s/b.ssd");
        });
    });
    EXPECT_EQ(Audit("gone"), PathLines("gone/a.ssd") + SmallBlock("A") + PathLines("gone/s/b.ssd") +
                                 "\"b.ssd\" is not a disc image file.\r\n");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(AuditTest, UnsavedEditsOfTheOpenImageSurviveAnAudit) {
    WriteChain();
    OpenBuilt("mine.dsd", [] {
        Fixture::MakeSide(0, 80, false, {Entry{"MINE", '$', false, 0x1900, 0x8023, 0x300, 2}});
        Fixture::MakeSide(1, 80, true, {Entry{"OTHER", 'A', false, 0, 0, 0x100, 7}});
    });
    const QByteArray onDisc = tmp.Read("mine.dsd");
    // Locking an entry and refilling both lists gives an unsaved edit, so gDirty is set and the
    // title ends with "*".
    Module2::LockEntry(0, 0);
    window->GetRootTitles(1);
    window->GetRootTitles(0);
    window->lvwDB(1)->setFocus();  // the user works on side 1
    Module1::cur_drive = 1;
    // Snapshots of the buffer, the rows and the free space are compared after the audit, since
    // reading other images uses the same module state as the open one.
    const std::vector<std::uint8_t> image = Module1::DiscImg;
    const auto rows0 = Rows(0), rows1 = Rows(1);
    const int freeSectors = Module1::FreeSpaceLen[1][0];
    ASSERT_TRUE(Module1::gDirty);
    ASSERT_EQ(window->windowTitle(), "Fennick - mine.dsd*");

    // There is one "$.F" line for each of the three chain images.
    EXPECT_EQ(Audit("chain").count("\r\n$.F "), 3);

    EXPECT_TRUE(Module1::DiscImg == image);
    EXPECT_TRUE(Module1::gDirty);
    EXPECT_EQ(Module1::cur_drive, 1);
    EXPECT_EQ(Module1::gsRoot, "mine.dsd");
    EXPECT_EQ(Module1::gsFile, tmp.Ref("mine.dsd"));
    EXPECT_EQ(Module1::FreeSpaceLen[1][0], freeSectors);
    EXPECT_EQ(Rows(0), rows0);
    EXPECT_EQ(Rows(1), rows1);
    EXPECT_EQ(window->windowTitle(), "Fennick - mine.dsd*");
    // The open image is never replaced, so no save question is asked.
    EXPECT_TRUE(dialogs.questions.isEmpty());  // nothing to save first
    EXPECT_EQ(tmp.Read("mine.dsd"), onDisc);
}

TEST_F(AuditTest, NothingHappensWhenAChooserIsCancelled) {
    WriteChain();
    Start();
    struct Case { QList<Platform::FileRef> given; bool result; };
    // With no folder chosen the action returns true; with a folder but no listing file it returns
    // false. In both cases nothing is written and no image is counted.
    const Case cases[] = {{{}, true}, {{tmp.Ref("chain")}, false}};  // no folder; a folder but no listing
    for (const Case& c : cases) {
        dialogs.fileChoices.assign(c.given.begin(), c.given.end());
        EXPECT_EQ(window->DiscEXDrive_Action(), c.result);
        EXPECT_TRUE(dialogs.fileChoices.empty());
        EXPECT_FALSE(QFile::exists(tmp.Path("exall.txt")));
        EXPECT_EQ(window->FileCount, 0);
    }
    // Three chooser calls in total: one from the first case, and folder plus listing from the
    // second.
    EXPECT_EQ(dialogs.fileCaptions.size(), 3);  // folder; folder and listing
    EXPECT_EQ(dialogs.fileAsks[2].proposedName, "exall.txt");
    // The first folder chooser starts in the home folder because no image file is open.
    EXPECT_EQ(dialogs.fileAsks[0].startFolder, Platform::FileRef(QDir::homePath())) << "a new image has no folder";
    EXPECT_EQ(dialogs.fileAsks[2].startFolder, tmp.Ref("chain")) << "the folder chosen last";
    EXPECT_EQ(dialogs.fileAsks[2].filters, QStringList{"Any (*)"});
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(AuditTest, AListingThatCannotBeWrittenIsReportedAndKeepsTheOldFile) {
    WriteChain();
    Start();
    // The listing's folder does not exist, so creating the file fails and one message names the
    // listing.
    dialogs.fileChoices = {tmp.Ref("chain"), tmp.Ref("no such folder/exall.txt")};
    window->DiscEXDrive_Action();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("The listing \"exall.txt\" cannot be created: "))
        << dialogs.messages[0].text.toStdString();

    // With a limit of 100 bytes the write fails part way, yet the old content must survive, and a
    // second message reports the failure.
    tmp.Write("exall.txt", "an older listing");
    {
        FileSizeLimit full(100);  // every block is longer
        Audit("chain");
    }
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages[1].text.startsWith("The listing \"exall.txt\" could not be written: "))
        << dialogs.messages[1].text.toStdString();
    EXPECT_EQ(tmp.Read("exall.txt"), "an older listing");
}

}  // namespace
