/*
 * Drives the export command through the main window against a built disc image and checks what it
 * leaves on disk. The Export fixture selects rows by clicking, queues a folder for the fake folder
 * chooser, then fires the export action. Listing and Out read the results back from the temporary
 * folder. The tests cover the exported files with their .INF lines, a round trip through import,
 * names and links that must not lead outside the folder, a failure part way through, and runs
 * where no folder is asked for or none is chosen.
 */
#include <QDir>
#include <QFileInfo>

#include "CommandsFixture.h"
#include "disc/FileBytes.h"
#include "disc/Fields.h"
#include "disc/FreeSpace.h"
#include "disc/Geometry.h"
#include "disc/ImageFiles.h"
#include "disc/Import.h"
#include "disc/InfFile.h"

using Fixture::Entry;

namespace {

// Copies the whole image, kImageSize bytes, so a test can check that exporting leaves every byte
// of it as it was.
QByteArray Image() { return QByteArray(reinterpret_cast<const char*>(Module1::DiscImg.data()), Module1::kImageSize); }

class Export : public CommandsTest {
protected:
    // Selects every row of `side` but the named ones and exports them into a new folder "out".
    void ExportAllBut(int side, const QStringList& left) {
        // The plain click on the first row gives the side focus before select-all. Each Ctrl-click
        // then toggles one named row back out, so an empty `left` exports the whole side.
        Click(side, Column(side, 0).first());
        window->FileSelectAll_Action();
        for (const QString& name : left) Click(side, name, Qt::ControlModifier);
        ExportInto("out");
    }
    void ExportInto(const QString& folder) {
        QDir().mkpath(tmp.Path(folder));
        dialogs.fileChoices.push_back(tmp.Ref(folder));
        window->FileExportFile_Action();
    }
    // Everything in a folder of tmp ("" for tmp itself, which also holds the image and the preferences).
    QStringList Listing(const QString& folder = "out") const {
        // System and Hidden are included so that names beginning with a dot are listed too.
        // Sorting by name matches the order of the expected lists.
        return QDir(tmp.Path(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                                                 QDir::Name);
    }
    QByteArray Out(const QString& name) const { return tmp.Read("out/" + name); }
};

}  // namespace

TEST_F(Export, SelectedFilesGoOutWithTheirInfLinesAndComeBackTheSame) {
    // Each Entry is name, directory, locked, load, exec, length and start sector. Side 0 also
    // holds a !BOOT, so the exported bytes show which side was read. A/B is written as $.A_B, so
    // A_B, met after it, becomes $.A_B~2.
    const std::vector<Entry> side1{
        Entry{"!BOOT", '$', true, 0x31900, 0x3801F, 0x123, 2},   Entry{"A/B", '$', false, 0x1900, 0x8023, 0x300, 4},
        Entry{"A_B", '$', false, 0xE00, 0xE00, 0x10, 7},         Entry{"EMPTY", '$', false, 0, 0, 0, 8},
        Entry{"SKIP", '$', false, 0, 0, 0x20, 9},                Entry{"LONGEST", 'W', false, 0x2000, 0x2000, 0x105, 10}};
    Start();
    OpenBuilt("disc.dsd", [&] {
        Fixture::MakeSide(0, 80, false, {Entry{"!BOOT", '$', false, 0, 0, 5, 40}});
        Fixture::MakeSide(1, 80, false, side1);
    });
    const QByteArray image = Image();
    ExportAllBut(1, {"$.SKIP"});
    ASSERT_EQ(dialogs.fileAsks.size(), 1);
    EXPECT_EQ(dialogs.fileAsks[0].startFolder, tmp.Ref("")) << "the image's folder";

    EXPECT_EQ(Listing(), (QStringList{"$.!BOOT", "$.!BOOT.INF", "$.A_B", "$.A_B.INF", "$.A_B~2", "$.A_B~2.INF",
                                      "$.EMPTY", "$.EMPTY.INF", "W.LONGEST", "W.LONGEST.INF"}));
    // The full name is padded to ten characters and followed by a space, then load, exec and
    // length as six hex digits and L for a locked file. Load 0x31900 shows as FF1900 because both
    // of its high bits are set.
    EXPECT_EQ(Out("$.!BOOT.INF"), QByteArray("$.!BOOT    FF1900 FF801F 000123 L \n"));
    // The line keeps the catalogue name $.A/B although the host file is named $.A_B.
    EXPECT_EQ(Out("$.A_B.INF"), QByteArray("$.A/B      001900 008023 000300   \n"));
    EXPECT_EQ(Out("$.A_B~2.INF"), QByteArray("$.A_B      000E00 000E00 000010   \n"));
    EXPECT_EQ(Out("$.EMPTY.INF"), QByteArray("$.EMPTY    000000 000000 000000   \n"));
    EXPECT_EQ(Out("W.LONGEST.INF"), QByteArray("W.LONGEST  002000 002000 000105   \n"));
    EXPECT_EQ(Out("$.!BOOT"), Fixture::FilePattern(side1[0])) << "read from side 1";
    EXPECT_EQ(Out("$.A_B"), Fixture::FilePattern(side1[1]));
    EXPECT_EQ(Out("$.A_B~2"), Fixture::FilePattern(side1[2]));
    EXPECT_EQ(Out("$.EMPTY"), QByteArray());
    EXPECT_EQ(Out("W.LONGEST"), Fixture::FilePattern(side1[5]));
    EXPECT_EQ(Listing(""), (QStringList{"Fennick.pref", "disc.dsd", "out"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(Image(), image);
    EXPECT_FALSE(Module1::gDirty);
    EXPECT_FALSE(TitleMarked());

    // Imported onto a blank side, the files give the catalogue they came from.
    Module3::NewDisc(0, 80, false);
    // ImportFile returns false on success. The comparison below holds only if each file's
    // attributes come back from its .INF line.
    for (const QString& name : Listing())
        if (!name.endsWith(".INF")) {
            ASSERT_FALSE(Module2::ImportFile(0, tmp.Ref("out/" + name))) << name.toStdString();
        }
    // Each entry becomes its .INF line plus its bytes in hex, and the row left out of the export
    // is skipped. Both lists are sorted because import need not keep catalogue order.
    QStringList exported, imported;
    for (int i = 0; i < Module7::GetNumberOfDirEntries(1); ++i)
        if (Module2::GetName(1, i) != "$.SKIP") exported.append(InfFile::LineFor(1, i) + Module1::EntryBytes(1, i).toHex());
    for (int i = 0; i < Module7::GetNumberOfDirEntries(0); ++i)
        imported.append(InfFile::LineFor(0, i) + Module1::EntryBytes(0, i).toHex());
    exported.sort();
    imported.sort();
    EXPECT_EQ(imported, exported);
}

TEST_F(Export, NothingIsWrittenOutsideTheFolderNorReadOutsideTheSide) {
    // Seven spaces with directory '.' give a row shown as "..". Its host file is written as _..,
    // while its .INF line keeps "..".
    const Entry dots{"       ", '.', false, 0, 0, 5, 2};
    // This entry holds 0x1000 bytes from sector 799. Only that sector's 256 bytes lie inside the
    // side.
    const Entry pastTheEnd{"END", 'W', false, 0, 0, 0x1000, 799};
    Start();
    OpenBuilt("crafted.ssd", [&] { Fixture::MakeSide(0, 80, false, {pastTheEnd, dots}); });
    ASSERT_EQ(Column(0, 0), (QStringList{"..", "W.END"}));
    tmp.Write("elsewhere", "not to be written");
    QDir().mkpath(tmp.Path("out"));
    // out/W.END is made a symbolic link to a file outside out, so a write that followed the link
    // would change "elsewhere".
    ASSERT_TRUE(QFile::link(tmp.Path("elsewhere"), tmp.Path("out/W.END")));
    ExportAllBut(0, {});

    EXPECT_EQ(Listing(), (QStringList{"W.END", "W.END.INF", "_..", "_...INF"}));
    EXPECT_EQ(Out("_...INF"), QByteArray("..         000000 000000 000005   \n"));
    EXPECT_EQ(Out("_.."), Fixture::FilePattern(dots));
    EXPECT_EQ(Out("W.END.INF"), QByteArray("W.END      000000 000000 001000   \n"));
    EXPECT_EQ(Out("W.END"), Fixture::FilePattern(pastTheEnd).left(256)) << "cut at the end of the side";
    EXPECT_FALSE(QFileInfo(tmp.Path("out/W.END")).isSymLink()) << "the link is replaced, not followed";
    EXPECT_EQ(tmp.Read("elsewhere"), "not to be written");
    EXPECT_EQ(Listing(""), (QStringList{"Fennick.pref", "crafted.ssd", "elsewhere", "out"}));
}

TEST_F(Export, AFailureIsReportedNamingTheFileAndEndsTheExport) {
    const std::vector<Entry> files{Entry{"C", '$', false, 0, 0, 3, 4}, Entry{"B", '$', false, 0, 0, 2, 3},
                                   Entry{"A", '$', false, 0, 0, 1, 2}};
    Start();
    OpenBuilt("fail.ssd", [&] { Fixture::MakeSide(0, 80, false, files); });
    struct Case { const char* blocked; QStringList written; const char* failed; };
    // The listings show $.A written before $.B and $.C never reached. With a folder at $.B, B's
    // bytes fail; the listing still holds $.B because the folder stays. With a folder at $.B.INF,
    // B's bytes are written and its .INF line fails.
    const Case cases[] = {
        {"$.B", {"$.A", "$.A.INF", "$.B"}, "$.B"},
        {"$.B.INF", {"$.A", "$.A.INF", "$.B", "$.B.INF"}, "$.B.INF"},
    };
    for (const Case& c : cases) {
        QDir(tmp.Path("out")).removeRecursively();
        dialogs.messages.clear();
        // An older $.A is put in first to show that a file already in out is overwritten rather
        // than refused.
        tmp.Write("out/$.A", "older file, replaced");
        QDir().mkpath(tmp.Path(QString("out/") + c.blocked));  // a folder where a file must go
        ExportAllBut(0, {});

        EXPECT_EQ(Listing(), c.written) << c.blocked;
        EXPECT_EQ(Out("$.A"), Fixture::FilePattern(files[2])) << c.blocked;
        ASSERT_EQ(dialogs.messages.size(), 1) << c.blocked;
        EXPECT_EQ(dialogs.messages[0].title, "Export File");
        EXPECT_TRUE(dialogs.messages[0].text.startsWith(QString("$.B could not be exported to \"%1\": ")
                                                            .arg(tmp.Path(QString("out/") + c.failed))))
            << dialogs.messages[0].text.toStdString();
    }
}

TEST_F(Export, NothingHappensWithoutAChosenRowOrAFolder) {
    Start();
    OpenBuilt("none.ssd", [] { Fixture::MakeSide(0, 80, false, {Entry{"A", '$', false, 0, 0, 1, 2}}); });
    Module1::mSelectedItem = -1;
    window->FileExportFile_Action();
    EXPECT_TRUE(dialogs.fileCaptions.isEmpty()) << "no folder asked for";

    Module1::mSelectedItem = 0;
    window->FileExportFile_Action();  // the folder chooser is cancelled
    // No choice was queued in dialogs.fileChoices, so the one folder request gets nothing back.
    // Nothing is written and no message is shown.
    EXPECT_EQ(dialogs.fileCaptions.size(), 1);
    EXPECT_EQ(Listing(""), (QStringList{"Fennick.pref", "none.ssd"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}
