/*
 * Checks reading and writing whole disc images. It covers blank catalogues from NewDisc, single-
 * and double-sided loads of any length, saves, failures that must leave the image and its modified
 * mark alone, the rule that picks a format from a file's name, and the catalogue-only loader.
 * Numbered fills files with offset-dependent bytes so a misplaced sector shows, and Image copies
 * the full two-sided image for comparison. The fixture resets the image and gives each test a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

#include "disc/Fields.h"
#include "disc/FreeSpace.h"
#include "disc/Geometry.h"
#include "disc/ImageFiles.h"
#include "disc/Module1.h"
#include "support/DiscFixture.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

using Fixture::Entry;
using Fixture::Peek;

namespace {

// Bytes whose value tells where they came from: file offset i holds a mix of i's bytes.
QByteArray Numbered(int size) {
    QByteArray out(size, Qt::Uninitialized);
    // Byte i is 7 * (i / 256) + i % 256 + 1, kept to 8 bits. Offset 0 holds 1 and offset 256 holds
    // 8, so the same place in two sectors differs.
    for (int i = 0; i < size; ++i) out[i] = char((i / 256) * 7 + (i % 256) + 1);
    return out;
}

QByteArray Image() { return QByteArray(reinterpret_cast<const char*>(Module1::DiscImg.data()), Module1::kImageSize); }

class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override { Fixture::ResetImage(); }
    TempFolder tmp;
};

}  // namespace

TEST_F(ImageFiles, BlankCatalogues) {
    struct Case { int tracks; bool watford; int b262, b263, b774, b775; };
    for (const Case c : {Case{40, false, 1, 0x90, 0, 0}, Case{80, false, 3, 0x20, 0, 0},
                         Case{40, true, 1, 0x90, 1, 0x90}, Case{80, true, 3, 0x20, 3, 0x20}}) {
        // Side 1 is filled with 'x' and the mark is set first, so the checks show that NewDisc
        // clears both.
        Fixture::Poke(1, 0, QByteArray(Module1::kSideSize, 'x'));
        Module1::gDirty = true;
        Module3::NewDisc(1, c.tracks, c.watford);
        QByteArray expected(Module1::kSideSize, '\0');
        // 40 tracks give 1, 0x90 = 400 sectors and 80 tracks give 3, 0x20 = 800. A Watford side
        // also gets a second count at 774-775.
        expected[262] = char(c.b262);
        expected[263] = char(c.b263);
        if (c.watford) {
            expected.replace(512, 8, QByteArray(8, char(0xAA)));
            expected[774] = char(c.b774);
            expected[775] = char(c.b775);
        }
        EXPECT_EQ(Peek(1, 0, Module1::kSideSize), expected) << c.tracks << c.watford;
        EXPECT_FALSE(Module1::gDirty);
        EXPECT_EQ(Module2::GetTitle(1), "");
    }
}

TEST_F(ImageFiles, SingleSidedLoadsOfEverySize) {
    struct Case { int size; int sectorCount; };
    // A 102,400-byte file carries its own 400-sector catalogue; shorter ones keep the blank 800.
    for (const Case c : {Case{102400, 400}, Case{300000, 800}, Case{0, 800}, Case{100, 800}, Case{1000, 800}}) {
        QByteArray bytes = Numbered(c.size);
        // Only files long enough to reach bytes 262-263 carry their own count, written as high
        // byte then low byte.
        if (c.size >= 264) bytes[262] = char(c.sectorCount / 256), bytes[263] = char(c.sectorCount & 255);
        const auto f = tmp.Write("disc.ssd", bytes);
        Fixture::Poke(1, 0, QByteArray(1000, 'x'));
        Module1::gDirty = true;
        ASSERT_TRUE(Module2::LoadDisc_SSD(f));
        // A file longer than a side, such as 300000 bytes, is read only up to the side's 204800
        // bytes.
        const int loaded = std::min(c.size, Module1::kSideSize);
        QByteArray expected(Module1::kSideSize, '\0');
        expected[262] = 3, expected[263] = 0x20;  // the blank 800-sector catalogue under the file
        expected.replace(0, loaded, bytes.left(loaded));
        EXPECT_EQ(Peek(0, 0, Module1::kSideSize), expected) << c.size;
        EXPECT_EQ(Module7::GetNumberOfSectors(0), c.sectorCount);
        // Side 1 held 'x' in its first 1000 bytes. All of them except the count bytes 262-263 must
        // now be zero.
        EXPECT_EQ(Peek(1, 0, 262) + Peek(1, 264, 736), QByteArray(998, '\0')) << "side 1 is blank after a single-sided load";
        EXPECT_FALSE(Module1::gDirty);
    }
}

TEST_F(ImageFiles, DoubleSidedInterleaveRoundTrips) {
    for (int tracks : {40, 80}) {
        // Two sides of tracks * 2560 bytes each, that is ten 256-byte sectors per track.
        const QByteArray file = Numbered(tracks * 2 * 2560);
        const auto f = tmp.Write("disc.dsd", file);
        ASSERT_TRUE(Module2::LoadDisc_DSD(f));
        // File track k holds side k mod 2, track k / 2.
        EXPECT_EQ(Peek(0, 0, 2560), file.mid(0, 2560));
        EXPECT_EQ(Peek(1, 0, 2560), file.mid(2560, 2560));
        EXPECT_EQ(Peek(0, 2560, 2560), file.mid(5120, 2560));
        // The file's last sector belongs to side 1, last track, sector 9.
        EXPECT_EQ(Peek(1, (tracks - 1) * 2560 + 9 * 256, 256), file.right(256));

        const auto out = tmp.Ref("out.dsd");
        Module1::gDirty = true;
        ASSERT_TRUE(Module2::SaveDisc_DSD(out));
        EXPECT_FALSE(Module1::gDirty);
        const QByteArray saved = tmp.Read("out.dsd");
        // The save is expected at 2 * 80 * 2560 = 409600 bytes for both track counts, so a
        // 40-track load comes back followed by zeros.
        ASSERT_EQ(saved.size(), 409600);
        EXPECT_EQ(saved.left(file.size()), file);
        EXPECT_EQ(saved.mid(file.size()), QByteArray(409600 - file.size(), '\0'))
            << "tracks a short file did not reach stay blank";
    }
}

TEST_F(ImageFiles, DoubleSidedOddSizes) {
    const QByteArray thousand = Numbered(1000);
    // A 1000-byte file ends partway through its fourth sector.
    ASSERT_TRUE(Module2::LoadDisc_DSD(tmp.Write("a.dsd", thousand)));
    EXPECT_EQ(Peek(0, 0, 1000), thousand) << "a partial last sector is kept as far as it goes";
    EXPECT_EQ(Peek(0, 1000, 24), QByteArray(24, '\0'));

    const QByteArray big = Numbered(409700);
    ASSERT_TRUE(Module2::LoadDisc_DSD(tmp.Write("b.dsd", big)));
    // The 100 bytes past 409600 are dropped. The last full sector, from offset 409344, lands at
    // side 1, track 79, sector 9.
    EXPECT_EQ(Peek(1, 79 * 2560 + 9 * 256, 256), big.mid(409600 - 256, 256));
}

TEST_F(ImageFiles, NothingOfTheImageBeforeOutlivesALoad) {
    // Short files, loaded over a full image: what they do not reach is a blank
    // 80-track Acorn side, as on a new disc.
    const QByteArray full = Numbered(Module1::kImageSize);
    struct Case { const char* name; int size; };
    const Case cases[] = {{"short.ssd", 1000}, {"tiny.ssd", 263}, {"short.dsd", 2560 + 1000}, {"empty.dsd", 0}};
    for (const Case& c : cases) {
        // A full image is loaded first each time, so any byte the short file fails to replace
        // would show.
        ASSERT_TRUE(Module2::LoadDisc_DSD(tmp.Write("full.dsd", full)));
        const QByteArray bytes = Numbered(c.size);
        const bool dsd = QString(c.name).endsWith(".dsd");
        const auto f = tmp.Write(c.name, bytes);
        ASSERT_TRUE(dsd ? Module2::LoadDisc_DSD(f) : Module2::LoadDisc_SSD(f));

        QByteArray expected(Module1::kImageSize, '\0');
        // Both sides start as blank 80-track Acorn catalogues, with count 3, 0x20 = 800.
        for (const int base : {0, Module1::kSideSize}) expected[base + 262] = 3, expected[base + 263] = 0x20;
        if (dsd) {
            // A DSD file's first 2560 bytes are side 0's track 0 and the next 2560 are side 1's
            // track 0, so short.dsd puts 1000 bytes on side 1.
            expected.replace(0, std::min(c.size, 2560), bytes.left(2560));
            if (c.size > 2560) expected.replace(Module1::kSideSize, c.size - 2560, bytes.mid(2560));
        } else {
            expected.replace(0, c.size, bytes);
        }
        EXPECT_EQ(Image(), expected) << c.name;
        if (!dsd || c.size <= 2560) {  // side 1 untouched by the file: its free space is a blank side's
            // One gap of 798 sectors from sector 2, as on a new side.
            EXPECT_EQ(Module1::FreeSpaceNum[1], 1) << c.name;
            EXPECT_EQ(Module1::FreeSpaceMap[1][0], 2) << c.name;
            EXPECT_EQ(Module1::FreeSpaceLen[1][0], 798) << c.name;
        }
    }
}

TEST_F(ImageFiles, SingleSidedSaveKeepsCatalogueFilesAndWhatTheFileHad) {
    struct Case { const char* what; bool watford; std::vector<Entry> entries; int bytes; };
    // The save ends with the last used sector. That is 2 catalogue sectors (512) or 4 on Watford
    // (1024). File F covers sectors 2-9 (2560). The empty file still counts its start sector 20,
    // giving 21 * 256.
    const Case cases[] = {
        {"empty Acorn side", false, {}, 512},
        {"empty Watford side", true, {}, 1024},
        {"file ending in sector 9", false, {Entry{"F", '$', false, 0, 0, 2048, 2}}, 2560},
        {"empty file in sector 20", false, {Entry{"Z", '$', false, 0, 0, 0, 20}}, 21 * 256},
    };
    for (const Case& c : cases) {
        Fixture::MakeSide(0, 80, c.watford, c.entries);
        // The current drive is 1, yet side 0's bytes are expected, so the single-sided save writes
        // side 0.
        Module1::cur_drive = 1;
        ASSERT_TRUE(Module2::SaveDisc_SSD(tmp.Ref("s.ssd")));
        const QByteArray saved = tmp.Read("s.ssd");
        EXPECT_EQ(saved.size(), c.bytes) << c.what;
        EXPECT_EQ(saved, Peek(0, 0, c.bytes)) << c.what;
    }

    // A catalogue claiming 0 sectors still keeps its own two sectors.
    Module3::NewDisc(0, 80, false);
    Fixture::Poke(0, 262, QByteArray(2, '\0'));
    ASSERT_TRUE(Module2::SaveDisc_SSD(tmp.Ref("z.ssd")));
    EXPECT_EQ(tmp.Read("z.ssd").size(), 512);

    // Data outside the catalogue survives a load and a save.
    QByteArray withTail(40 * 2560, '\0');
    // A 40-track file of 102400 bytes, counting 400 sectors, with bytes at sector 300 that no
    // catalogue entry covers. It must come back whole, tail included.
    withTail[262] = 1, withTail[263] = char(0x90);
    withTail.replace(300 * 256, 5, "TAIL!");
    ASSERT_TRUE(Module2::LoadDisc_SSD(tmp.Write("t.ssd", withTail)));
    ASSERT_TRUE(Module2::SaveDisc_SSD(tmp.Ref("t.ssd")));
    EXPECT_EQ(tmp.Read("t.ssd"), withTail);
}

TEST_F(ImageFiles, FailedLoadLeavesTheImageAsItWas) {
    Fixture::MakeSide(0, 80, false, {Entry{"KEEP", '$', false, 0, 0, 300, 2}});
    Module1::gDirty = true;
    const QByteArray before = Image();

    // A folder and a named pipe with image names, neither of them a regular file, alongside a name
    // that does not exist.
    QDir(tmp.Path("")).mkdir("folder.ssd");
    ASSERT_EQ(::mkfifo(QFile::encodeName(tmp.Path("pipe.ssd")).constData(), 0600), 0);
    for (const QString name : {"missing.ssd", "folder.ssd", "pipe.ssd"}) {
        QString error;
        EXPECT_FALSE(Module2::LoadDisc_SSD(tmp.Ref(name), &error)) << name.toStdString();
        EXPECT_FALSE(Module2::LoadDisc_DSD(tmp.Ref(name), &error)) << name.toStdString();
        // The error must name the file.
        EXPECT_TRUE(error.contains(name)) << error.toStdString();
        EXPECT_EQ(Image(), before);
        // The mark set before the loads must survive them.
        EXPECT_TRUE(Module1::gDirty);
    }
}

// One rule reads a name for opening and for the audit: a marker anywhere in
// the name, any case, ".DSD" first.
TEST_F(ImageFiles, TheNameSaysWhatAnImageHolds) {
    using Module2::ImageKind;
    struct Case { const char* name; ImageKind kind; };
    // 'disc.img' counts as single-sided, while 'ssd' and 'disc_ssd' lack the dotted marker and are
    // not images.
    for (const Case c : {Case{"GAME.DSD", ImageKind::DoubleSided}, Case{"backup.dsd.old", ImageKind::DoubleSided},
                         Case{"x.ssd.dsd", ImageKind::DoubleSided}, Case{"disc.Ssd", ImageKind::SingleSided},
                         Case{"disc.img", ImageKind::SingleSided}, Case{"ssd", ImageKind::NotAnImage},
                         Case{"notes.txt", ImageKind::NotAnImage}, Case{"disc_ssd", ImageKind::NotAnImage}})
        EXPECT_EQ(Module2::KindOfName(c.name), c.kind) << c.name;

    // The refusal says the rule, since a name that only holds a marker is accepted.
    Fixture::MakeSide(0, 80, false, {Entry{"KEEP", '$', false, 0, 0, 300, 2}});
    const QByteArray before = Image();
    tmp.Write("notes.txt", "text");
    QString error;
    // The name alone is refused, and the image is not touched.
    EXPECT_FALSE(Module2::LoadDiscByName(tmp.Ref("notes.txt"), &error));
    EXPECT_EQ(error, "\"notes.txt\" is not a disc image: its name must hold .ssd, .dsd or .img.");
    EXPECT_EQ(Image(), before);
}

// The audit's loader gives each listed side the catalogue sectors the full
// loader gives it, also from files cut short anywhere.
TEST_F(ImageFiles, CatalogueLoadsMatchFullLoads) {
    const QByteArray file = Numbered(Module1::kImageSize);
    for (const char* name : {"cut.ssd", "cut.dsd"}) {
        const bool dsd = QString(name).endsWith(".dsd");
        // The sizes straddle the count bytes (262-264), the first four sectors (1024) and one
        // track (2560). For DSD they also straddle the end of side 1's first four sectors, at 2560
        // + 1024 = 3584, and they include a full side and a full image.
        for (const int size : {0, 100, 262, 263, 264, 1023, 1024, 2560, 2661, 3583, 3584, 204800, 409600}) {
            SCOPED_TRACE(::testing::Message() << name << " of " << size << " bytes");
            tmp.Write(name, file.left(size));
            ASSERT_TRUE(Module2::LoadDiscByName(tmp.Ref(name)));
            // The first four sectors of a side hold both Watford catalogues.
            const QByteArray full = Peek(0, 0, 1024) + (dsd ? Peek(1, 0, 1024) : QByteArray());
            Module1::DiscImg.assign(Module1::kImageSize, 0x5A);  // what an earlier image left behind
            ASSERT_TRUE(Module2::LoadCataloguesByName(tmp.Ref(name)));
            EXPECT_EQ(Peek(0, 0, 1024) + (dsd ? Peek(1, 0, 1024) : QByteArray()), full);
        }
    }
    QString error;
    tmp.Write("notes.txt", "text");
    EXPECT_FALSE(Module2::LoadCataloguesByName(tmp.Ref("notes.txt"), &error));
    EXPECT_TRUE(error.endsWith("must hold .ssd, .dsd or .img."));
    // A missing file gets its own message, naming it.
    EXPECT_FALSE(Module2::LoadCataloguesByName(tmp.Ref("missing.dsd"), &error));
    EXPECT_EQ(error, "The disc image \"missing.dsd\" does not exist.");
}

TEST_F(ImageFiles, FailedSaveReportsAndKeepsTheMark) {
    Module1::gDirty = true;
    // A directory holds the target name, so neither save can write there.
    QDir(tmp.Path("")).mkdir("taken.dsd");
    for (const QString name : {"no/such/folder/x.dsd", "taken.dsd"}) {
        QString error;
        EXPECT_FALSE(Module2::SaveDisc_DSD(tmp.Ref(name), &error));
        EXPECT_FALSE(Module2::SaveDisc_SSD(tmp.Ref(name), &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(Module1::gDirty);
    }
    // The failed saves must not have replaced the directory.
    EXPECT_TRUE(QFileInfo(tmp.Path("taken.dsd")).isDir());
}

TEST_F(ImageFiles, ASaveCutShortKeepsTheOldFile) {
    tmp.Write("full.dsd", "old contents");
    Module1::gDirty = true;
    {
        // While fullDisc is in scope, both saves are expected to fail and name the file.
        const FileSizeLimit fullDisc(300);
        QString error;
        EXPECT_FALSE(Module2::SaveDisc_DSD(tmp.Ref("full.dsd"), &error));
        EXPECT_FALSE(Module2::SaveDisc_SSD(tmp.Ref("full.dsd"), &error));
        EXPECT_TRUE(error.contains("full.dsd")) << error.toStdString();
    }
    EXPECT_EQ(tmp.Read("full.dsd"), "old contents");
    EXPECT_TRUE(Module1::gDirty);
}

TEST_F(ImageFiles, FailedSaveInAReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    QDir(tmp.Path("")).mkdir("ro");
    tmp.Write("ro/old.ssd", "old contents");
    // The file loses write permission (0400) and the folder loses it too (0500), so the old file
    // cannot be rewritten and no new file can be made.
    ASSERT_EQ(::chmod(QFile::encodeName(tmp.Path("ro/old.ssd")).constData(), 0400), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(tmp.Path("ro")).constData(), 0500), 0);
    Module1::gDirty = true;
    QString error;
    EXPECT_FALSE(Module2::SaveDisc_SSD(tmp.Ref("ro/old.ssd"), &error));
    EXPECT_FALSE(Module2::SaveDisc_SSD(tmp.Ref("ro/new.ssd"), &error)) << "no new file in the folder";
    ::chmod(QFile::encodeName(tmp.Path("ro")).constData(), 0700);
    // Write permission was given back before the checks. The old file must be unchanged and no new
    // file made.
    EXPECT_EQ(tmp.Read("ro/old.ssd"), "old contents");
    EXPECT_FALSE(QFile::exists(tmp.Path("ro/new.ssd")));
    EXPECT_TRUE(Module1::gDirty);
}

TEST_F(ImageFiles, SaveInAReadOnlyFolderWritesAWritableImageInPlace) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    QDir(tmp.Path("")).mkdir("ro");
    tmp.Write("ro/shared.ssd", "old contents");
    // Only the folder is read-only; the image file itself stays writable.
    ASSERT_EQ(::chmod(QFile::encodeName(tmp.Path("ro")).constData(), 0500), 0);
    Fixture::MakeSide(0, 80, false, {Entry{"SAVED", '$', false, 0, 0, 10, 2}});
    Module1::gDirty = true;
    QString error;
    const bool saved = Module2::SaveDisc_SSD(tmp.Ref("ro/shared.ssd"), &error);
    // Listed while the folder is still read-only, hidden files included, to show that the save
    // left nothing beside the image.
    const QStringList left = QDir(tmp.Path("ro")).entryList(QDir::Files | QDir::Hidden);
    ::chmod(QFile::encodeName(tmp.Path("ro")).constData(), 0700);
    EXPECT_TRUE(saved) << error.toStdString();
    EXPECT_FALSE(Module1::gDirty);
    const QByteArray written = tmp.Read("ro/shared.ssd");
    // Two catalogue sectors plus SAVED's one sector at sector 2.
    EXPECT_GE(written.size(), 3 * 256) << "the catalogue and the one file's sector";
    EXPECT_EQ(written, Image().left(written.size()));
    EXPECT_EQ(left, QStringList{"shared.ssd"});
}

TEST_F(ImageFiles, NewSingleSidedImageLeavesNothingOfTheOldDisc) {
    Fixture::Poke(0, 0, QByteArray(Module1::kSideSize, 'o'));
    Fixture::Poke(1, 0, QByteArray(Module1::kSideSize, 'o'));
    // The expectations show side 0 made a 40-track Watford side, while side 1 is not Watford.
    Module3::NewImage(false, 40, true);
    EXPECT_EQ(Module7::GetNumberOfSectors(0), 400);
    EXPECT_TRUE(Module7::IsWatfordDFS(0));
    EXPECT_FALSE(Module7::IsWatfordDFS(1));
    ASSERT_TRUE(Module2::SaveDisc_DSD(tmp.Ref("n.dsd")));
    // Every 'o' poked into either side must be gone from the saved image.
    EXPECT_EQ(tmp.Read("n.dsd").count('o'), 0);
}
