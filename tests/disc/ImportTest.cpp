/*
 * Drives Module2::ImportFile against images built by the fixture and checks what it leaves: the
 * catalogue row, the copied bytes, the dirty flag and the dialog messages. Each test or case
 * builds a side first, either with Fixture::MakeSide or, for two catalogues, with Watford below.
 * It may take a snapshot of the whole image, then writes a host file and perhaps its .INF side
 * file into a temporary folder and imports. ImportFile returns false when it imports a file or
 * passes it over, and true when it refuses one. A refusal must show exactly one message and leave
 * the image and the dirty flag as they were.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "disc/FileBytes.h"
#include "disc/Fields.h"
#include "disc/FreeSpace.h"
#include "disc/Geometry.h"
#include "disc/HostNames.h"
#include "disc/Import.h"
#include "disc/InfFile.h"
#include "disc/Module1.h"
#include "support/DiscFixture.h"
#include "support/FakeDialogs.h"
#include "support/TempFolder.h"

using Fixture::Entry;
using Fixture::Peek;

namespace {

// `count` one-sector files named <prefix><i>, the first at sector `top`, each
// `step` sectors below the one before: a catalogue in descending order.
std::vector<Entry> Files(const QString& prefix, int count, int top, int step, int length = 256) {
    std::vector<Entry> out;
    // Each entry is unlocked, with zero load and execution addresses; with top 32 and step 1, a
    // count of 31 fills sectors 32 down to 2.
    for (int i = 0; i < count; ++i) out.push_back(Entry{prefix + QString::number(i), '$', false, 0, 0, length, top - i * step});
    return out;
}

// A Watford side with the given entries in each catalogue.
void Watford(int drive, const std::vector<Entry>& first, const std::vector<Entry>& second) {
    // The side has 80 tracks, is in Watford layout and starts with no entries; entries then go
    // straight into the two catalogues and their counts are set.
    Fixture::MakeSide(drive, 80, true, {});
    for (std::size_t i = 0; i < first.size(); ++i) Fixture::PutEntry(drive, 0, int(i), first[i]);
    for (std::size_t i = 0; i < second.size(); ++i) Fixture::PutEntry(drive, 1, int(i), second[i]);
    Fixture::SetCount(drive, 0, int(first.size()));
    Fixture::SetCount(drive, 1, int(second.size()));
    // The free-space map is rebuilt last, once both catalogues are complete, so imports see the
    // gaps these entries leave.
    Module3::GetFreeSpaceMap(drive);
}

// Each byte is seed + 7·i, wrapping in char, so neighbouring bytes differ and a copy at the wrong
// offset or length shows: seed 'a' gives 0x61, 0x68, 0x6F and so on.
QByteArray Bytes(int size, char seed) {
    QByteArray out(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i) out[i] = char(seed + i * 7);
    return out;
}

// Copies the whole image, for checking that a refused or passed-over import changes no byte.
QByteArray Image() { return QByteArray(reinterpret_cast<const char*>(Module1::DiscImg.data()), Module1::kImageSize); }

class Import : public ::testing::Test {
protected:
    void SetUp() override { Fixture::ResetImage(); }

    // Texts of entry index: name, attribute, load, exec, size, sector.
    static QStringList Row(int drive, int index) {
        // The attribute is read at the entry's own offset; load, execution, size and start sector
        // are read at the same offset one sector (256 bytes) further on.
        const int o = Module7::GetDirOffset(drive, index);
        return {Module2::GetName(drive, index), Module3::GetFileAttr(o), Module3::GetLoad(o + 256),
                Module3::GetExec(o + 256), Module3::GetSize(o + 256), Module3::GetSector(o + 256)};
    }

    FakeDialogs dialogs;
    TempFolder tmp;
};

}  // namespace

TEST_F(Import, NamesAndFieldsFromTheHostFileOrItsSideFile) {
    // host is the host file's name, side the .INF text, sideName that file's name (or null for no
    // side file), and row the expected Row of entry 0.
    struct Case { const char* host; QByteArray side; const char* sideName; QStringList row; };
    // Host names are trimmed, blanks become _, and a leading letter followed by _ becomes the
    // directory (T_HELLO gives T.HELLO). A side file that parses gives name, lock, addresses and
    // length, with eight-digit fields cut to their last six. Pairs that are not hex read as 00
    // (ZZ1900 gives 001900). A line that does not parse, or an empty first line, leaves the host
    // name and zero addresses. Controls and non-ASCII bytes in a name show as _. The size is 300
    // (00012C) unless the side file gives another length.
    const Case cases[] = {
        {"HELLO", {}, nullptr, {"$.HELLO", " ", "000000", "000000", "00012C", "002"}},
        {" MY FILE.TXT ", {}, nullptr, {"$.MY_FILE", " ", "000000", "000000", "00012C", "002"}},
        {"T_HELLO", {}, nullptr, {"T.HELLO", " ", "000000", "000000", "00012C", "002"}},
        {"data", "$.GAME     FF1900 FF8023 00012C L \r\nsecond line", "data.INF",
         {"$.GAME", "L", "FF1900", "FF8023", "00012C", "002"}},
        {"data", "W.GAME     FFFF1900 00008023 0000012C Locked\n", "data.inf",
         {"W.GAME", "L", "FF1900", "008023", "00012C", "002"}},
        {"data", "$.GAME     ZZ1900 0080QQ 00012C   ", "data.INF", {"$.GAME", " ", "001900", "008000", "00012C", "002"}},
        {"data", "$.GAME 1900 8023", "data.INF", {"$.data", " ", "000000", "000000", "00012C", "002"}},
        {"data", "\n$.GAME     001900 008023 00012C   ", "data.INF", {"$.data", " ", "000000", "000000", "00012C", "002"}},
        {"data", "\x01.G\xE9ME     001900 008023 00012C   ", "data.INF", {"_.G_ME", " ", "001900", "008023", "00012C", "002"}},
        {"data", "$.GAME     001900 008023 000100   ", "data.INF", {"$.GAME", " ", "001900", "008023", "000100", "002"}},
        // Side files of other tools: fields apart by single blanks, side-file names in either case.
        {"data", "$.FILE04 FFFF1900 FFFF8023 0000012C L\n", "data.INF",
         {"$.FILE04", "L", "FF1900", "FF8023", "00012C", "002"}},
        {"data", "$.FILE04 FFFFFF FFFFFF 00012C CRC=8EFC\r\n", "data.inf",
         {"$.FILE04", " ", "FFFFFF", "FFFFFF", "00012C", "002"}},
        {"data", "T.FILE04 003100 00310A Locked", "data.inf", {"T.FILE04", "L", "003100", "00310A", "00012C", "002"}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh blank Acorn side and a clear dirty flag, so sector 2 is the first
        // free one and the flag proves this import set it.
        Fixture::MakeSide(0, 80, false, {});
        Module1::gDirty = false;
        // A new folder per case, so one case's side file cannot be found by the next host of the
        // same name.
        TempFolder folder;
        const QByteArray data = Bytes(300, 'a');
        const Platform::FileRef host = folder.Write(c.host, data);
        if (c.sideName) folder.Write(c.sideName, c.side);
        EXPECT_FALSE(Module2::ImportFile(0, host)) << c.host << " " << c.side.toStdString();
        EXPECT_EQ(Row(0, 0), c.row) << c.side.toStdString();
        // This holds even in the 000100 case, where the catalogue shows the side file's shorter
        // length.
        EXPECT_EQ(Peek(0, 2 * 256, 300), data) << "the host file's whole length is copied";
        // The byte at offset 260 is the side's sequence number; it reads 1 after this one import
        // on the freshly built side.
        EXPECT_EQ(Peek(0, 260, 1)[0], 1);
        EXPECT_TRUE(Module1::gDirty);
    }
    // No case raises a message, not even those whose side files fail to parse.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(Import, ExportedFilesComeBackAsTheyWere) {
    // GAME sits in directory W, locked, with 18-bit addresses 0x31900 and 0x38023, and 0x5A0 bytes
    // from sector 40 of side 1.
    Fixture::MakeSide(1, 80, false, {Entry{"GAME", 'W', true, 0x31900, 0x38023, 0x5A0, 40}});
    // The host file and the side file are named and written as an export of that entry would be,
    // then both are imported into side 0.
    const Platform::FileRef host = Module2::HostFileFor(Platform::FileRef(tmp.Path("")), Module2::GetListName(1, 0));
    tmp.Write(host.Name(), Module1::EntryBytes(1, 0));
    tmp.Write(InfFile::SideFileOf(host).Name(), InfFile::SideFileText(InfFile::LineFor(1, 0)));

    ASSERT_FALSE(Module2::ImportFile(0, host));
    // Importing the side file itself adds nothing, so side 0 ends with one entry.
    ASSERT_FALSE(Module2::ImportFile(0, InfFile::SideFileOf(host))) << "the side file itself is passed over";
    EXPECT_EQ(Module7::GetNumberOfDirEntries(0), 1);
    // Name, attribute, addresses and size match; the start sector is left out, as the file lands
    // wherever side 0 has room.
    EXPECT_EQ(Row(0, 0).mid(0, 5), Row(1, 0).mid(0, 5));
    EXPECT_EQ(Module1::EntryBytes(0, 0), Module1::EntryBytes(1, 0));
}

TEST_F(Import, SideFilesAndFoldersArePassedOver) {
    // X.INF and y.inf each hold a side-file line that parses, yet they are not imported as files;
    // FOLDER is a directory.
    QDir(tmp.Path("")).mkdir("FOLDER");
    const QByteArray before = Image();
    for (const char* name : {"X.INF", "y.inf", "FOLDER"}) {
        if (QString(name) != "FOLDER") tmp.Write(name, "$.X        000000 000000 000001   ");
        EXPECT_FALSE(Module2::ImportFile(0, tmp.Ref(name))) << name;
    }
    // Passing these over is no refusal: ImportFile returns false, yet no byte, dirty flag or
    // message changes.
    EXPECT_EQ(Image(), before);
    EXPECT_FALSE(Module1::gDirty);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(Import, RefusalsComeInTheirOrderAndChangeNothing) {
    const std::vector<Entry> full = Files("F", 31, 32, 1);  // 31 files in sectors 2-32
    std::vector<Entry> fullAndNoSpace = full;
    // 768 sectors from sector 32 end at sector 800, the end of an 80-track side of 800 sectors, so
    // no sector is free.
    fullAndNoSpace[0].length = 256 * (800 - 32);           // the top file runs to the end of the side
    // length is the host file's byte count; message is the one text the refusal must show.
    struct Case { const char* what; std::function<void()> side; const char* host; int length; const char* message; };
    // The pairs of cases fix the order of the checks: free space is checked before a full
    // catalogue, and a full catalogue before a duplicate name. BIG covers sectors 2-701, leaving
    // 98 free sectors (702-799) against the 99 asked for. A duplicate matches in any letter case,
    // and the message keeps the host's spelling. With A files of 99 sectors filling 4-399, every
    // gap lies among or above the full second catalogue's files. With A at 400 down to 100, the
    // first gap lies below the full first catalogue's files.
    const Case cases[] = {
        {"no gap large enough", [] { Fixture::MakeSide(0, 80, false, {Entry{"BIG", '$', false, 0, 0, 256 * 700, 2}}); },
         "NEW", 256 * 99, "Not Enough Free Contiguous Space on Disc"},
        {"space is tested before a full catalogue", [&] { Fixture::MakeSide(0, 80, false, fullAndNoSpace); },
         "NEW", 1, "Not Enough Free Contiguous Space on Disc"},
        {"full Acorn catalogue", [&] { Fixture::MakeSide(0, 80, false, full); }, "NEW", 1, "Directory Full"},
        {"full catalogue before a duplicate", [&] { Fixture::MakeSide(0, 80, false, full); }, "F0", 1, "Directory Full"},
        {"duplicate in another case", [] { Fixture::MakeSide(0, 80, false, {Entry{"HELLO"}}); },
         "hello", 1, "File $.hello Already Exists"},
        {"both Watford catalogues full", [] { Watford(0, Files("A", 31, 34, 1), Files("B", 31, 700, 10)); },
         "NEW", 1, "Directory Full"},
        {"place among a full second catalogue's files",
         [] { Watford(0, Files("A", 4, 301, 99, 256 * 99), Files("B", 31, 700, 10)); }, "NEW", 1,
         "Second Directory Full - Please Compact Disc"},
        {"place below a full first catalogue's files", [] { Watford(0, Files("A", 31, 400, 10), Files("B", 2, 700, 10)); },
         "NEW", 1, "Directory Full"},
    };
    for (const Case& c : cases) {
        c.side();
        Module1::gDirty = false;
        dialogs.messages.clear();
        const QByteArray before = Image();
        // Here true means the import was refused.
        EXPECT_TRUE(Module2::ImportFile(0, tmp.Write(c.host, Bytes(c.length, 'x')))) << c.what;
        EXPECT_EQ(dialogs.MessageTexts(), QStringList{c.message}) << c.what;
        // Each refusal happens before any write, so the image and the dirty flag are as before.
        EXPECT_EQ(Image(), before) << c.what;
        EXPECT_FALSE(Module1::gDirty) << c.what;
    }
}

TEST_F(Import, FilesThatAreNotPlainAreRefused) {
    const QByteArray before = Image();
    // A named pipe exists but is not a regular file; MISSING does not exist at all. Both get the
    // same message, in call order.
    ASSERT_EQ(::mkfifo(QFile::encodeName(tmp.Path("PIPE")).constData(), 0600), 0);
    EXPECT_TRUE(Module2::ImportFile(0, tmp.Ref("PIPE")));
    EXPECT_TRUE(Module2::ImportFile(0, tmp.Ref("MISSING")));
    EXPECT_EQ(dialogs.MessageTexts(), (QStringList{"File PIPE Is Not A Regular File", "File MISSING Is Not A Regular File"}));
    EXPECT_EQ(Image(), before);
}

TEST_F(Import, FilesThatCannotBeReadAreRefused) {
    // Root reads files whatever their mode, so the unreadable cases would not be refused.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    const QByteArray before = Image();
    const Platform::FileRef locked = tmp.Write("LOCKED", "data");
    ::chmod(QFile::encodeName(locked.Path()).constData(), 0);
    const Platform::FileRef host = tmp.Write("HOST", "data");
    ::chmod(QFile::encodeName(tmp.Write("HOST.INF", "x").Path()).constData(), 0);
    EXPECT_TRUE(Module2::ImportFile(0, locked));
    // HOST itself is readable, but its side file HOST.INF has mode 0, and the refusal names the
    // side file rather than the host.
    EXPECT_TRUE(Module2::ImportFile(0, host));
    EXPECT_EQ(dialogs.MessageTexts(), (QStringList{"Cannot Read File LOCKED", "Cannot Read File HOST.INF"}));
    // Neither refusal wrote anything.
    EXPECT_EQ(Image(), before);
}

TEST_F(Import, EntriesArePlacedToKeepEachCatalogueInOrder) {
    // index is where $.NEW must land in the combined entry list, and sector is its start sector.
    struct Case { const char* what; std::function<void()> side; int index; int sector; };
    // NEW is ten bytes, one sector. Between B at 20 and A at 2-9, it goes to sector 10 at index 1.
    // When Watford A files fill 4-399 and B sits at 600, 500 and 400, it lands at 401 with index
    // 6: four first-catalogue entries, then B0 (600) and B1 (500), then NEW ahead of B2 (400).
    // Above a full first catalogue it starts at 35 and follows the second catalogue's last entry,
    // at index 31 + 2.
    const Case cases[] = {
        {"blank side", [] { Fixture::MakeSide(0, 80, false, {}); }, 0, 2},
        {"below the lowest file: after the last entry", [] { Fixture::MakeSide(0, 80, false, Files("A", 2, 100, 50)); }, 2, 2},
        {"between two files", [] { Fixture::MakeSide(0, 80, false, {Entry{"B", '$', false, 0, 0, 256, 20},
                                                                    Entry{"A", '$', false, 0, 0, 256 * 8, 2}}); }, 1, 10},
        {"above a full first catalogue: after the second's last entry",
         [] { Watford(0, Files("A", 31, 34, 1), Files("B", 2, 700, 10)); }, 33, 35},
        {"among the second catalogue's files",
         [] { Watford(0, Files("A", 4, 301, 99, 256 * 99), Files("B", 3, 600, 100)); }, 6, 401},
    };
    for (const Case& c : cases) {
        c.side();
        const int before = Module7::GetNumberOfDirEntries(0);
        ASSERT_FALSE(Module2::ImportFile(0, tmp.Write("NEW", Bytes(10, 'n')))) << c.what;
        EXPECT_EQ(Module7::GetNumberOfDirEntries(0), before + 1) << c.what;
        EXPECT_EQ(Module2::GetName(0, c.index), "$.NEW") << c.what;
        EXPECT_EQ(Module3::StartSectorOf(Module7::GetDirOffset(0, c.index) + 256), c.sector) << c.what;
        // Byte 261 holds eight times the first catalogue's entry count, so m is the index where
        // the second catalogue's entries begin. On an Acorn side m equals the total, so no index
        // is skipped.
        const int m = std::uint8_t(Peek(0, 261, 1)[0]) / 8;
        for (int i = 1; i < Module7::GetNumberOfDirEntries(0); ++i) {
            if (i == m) continue;  // the second catalogue starts again from its highest file
            // Within each catalogue, start sectors must fall strictly from one entry to the next.
            EXPECT_GT(Module3::StartSectorOf(Module7::GetDirOffset(0, i - 1) + 256),
                      Module3::StartSectorOf(Module7::GetDirOffset(0, i) + 256)) << c.what << " at " << i;
        }
    }
}

TEST_F(Import, SpaceIsTakenForTheLargerLengthAndZeroFilled) {
    // Gaps of one sector (2), two sectors (4-5) and the rest (7 on).
    Fixture::MakeSide(0, 80, false, {Entry{"Y", '$', false, 0, 0, 256, 6}, Entry{"X", '$', false, 0, 0, 256, 3}});
    // Sectors 2-21 are filled with 0xEE and the side is rebuilt with the same two files, so any
    // gap byte the import does not write would still read 0xEE rather than zero.
    Fixture::Poke(0, 2 * 256, QByteArray(256 * 20, '\xEE'));
    Fixture::MakeSide(0, 80, false, {Entry{"Y", '$', false, 0, 0, 256, 6}, Entry{"X", '$', false, 0, 0, 256, 3}});
    // Copies of X's and Y's sectors, to show that later imports leave neighbouring files alone.
    const QByteArray x = Peek(0, 3 * 256, 256), y = Peek(0, 6 * 256, 256);

    // The side file gives 0x300 = 768 bytes, three sectors, while the host holds only 100; space
    // is taken for the larger, so only the gap from sector 7 fits.
    tmp.Write("LONGER.INF", "$.LONGER   000000 000000 000300   ");
    ASSERT_FALSE(Module2::ImportFile(0, tmp.Write("LONGER", Bytes(100, 'l'))));
    EXPECT_EQ(Module3::GetSector(Module7::GetDirOffset(0, 0) + 256), "007") << "three sectors do not fit below 7";
    // The 100 host bytes are followed by 668 zeros, filling the three sectors (100 + 668 = 768).
    EXPECT_EQ(Peek(0, 7 * 256, 768), Bytes(100, 'l') + QByteArray(668, '\0'));

    // A zero-length file still needs a sector. The one-sector gap at 2 takes it, and as the lowest
    // file it becomes entry 3, after LONGER (7), Y (6) and X (3).
    ASSERT_FALSE(Module2::ImportFile(0, tmp.Write("EMPTY", {})));
    EXPECT_EQ(Module2::GetName(0, 3), "$.EMPTY");
    EXPECT_EQ(Module3::GetSize(Module7::GetDirOffset(0, 3) + 256), "000000");
    EXPECT_EQ(Peek(0, 2 * 256, 256), QByteArray(256, '\0')) << "an empty file takes one zeroed sector";

    // 512 bytes are exactly two sectors, so EXACT fills sectors 4-5 and sits at index 2, between Y
    // and X.
    ASSERT_FALSE(Module2::ImportFile(0, tmp.Write("EXACT", Bytes(512, 'e'))));
    EXPECT_EQ(Module3::GetSector(Module7::GetDirOffset(0, 2) + 256), "004") << "512 bytes fill the two-sector gap";
    EXPECT_EQ(Peek(0, 3 * 256, 256), x);
    EXPECT_EQ(Peek(0, 6 * 256, 256), y);
    // Every gap below LONGER's sectors 7-9 is now used, so side 0's free-space map starts at
    // sector 10.
    EXPECT_EQ(Module1::FreeSpaceMap[0][0], 10);
}

TEST_F(Import, AFileBeginningWithTheWatfordMarkNeverStartsAtSector2OfAnAcornSide) {
    // 600 bytes of 0xAA: three sectors that begin with the mark.
    const QByteArray marked(600, char(0xAA));
    struct Case { const char* what; std::function<void()> side; QByteArray bytes; int sector; bool watford; };
    // On a blank Acorn side the file skips sector 2 and starts at 3 in the same gap. When only
    // sector 2 is free below LOW at 3, it moves to the next gap, at 4. Seven 0xAA bytes are too
    // few to count as the mark, so sector 2 is used. On a Watford side, 4 is the first free sector
    // anyway.
    const Case cases[] = {
        {"blank Acorn side: the rest of the first gap", [] { Fixture::MakeSide(0, 80, false, {}); }, marked, 3, false},
        {"a one-sector gap at 2: the next gap",
         [] { Fixture::MakeSide(0, 80, false, {Entry{"LOW", '$', false, 0, 0, 256, 3}}); }, marked, 4, false},
        {"fewer than eight &AA bytes mark nothing", [] { Fixture::MakeSide(0, 80, false, {}); },
         QByteArray(7, char(0xAA)), 2, false},
        {"a Watford side's files start above its catalogues", [] { Fixture::MakeSide(0, 80, true, {}); }, marked, 4, true},
    };
    for (const Case& c : cases) {
        c.side();
        const int before = Module7::GetNumberOfDirEntries(0);
        ASSERT_FALSE(Module2::ImportFile(0, tmp.Write("AAAA", c.bytes))) << c.what;
        // The import must not change whether the side reads as Watford.
        EXPECT_EQ(Module7::IsWatfordDFS(0), c.watford) << c.what;
        EXPECT_EQ(Module7::GetNumberOfDirEntries(0), before + 1) << c.what;
        // The entry's index depends on the case, so it is looked up by name.
        const int index = Module2::GetPos(0, "$.AAAA");
        ASSERT_GE(index, 0) << c.what;
        EXPECT_EQ(Row(0, index)[0], "$.AAAA");
        EXPECT_EQ(Row(0, index)[1], " ") << c.what << ": not locked";
        EXPECT_EQ(Row(0, index)[5].toInt(nullptr, 16), c.sector) << c.what;
        EXPECT_EQ(Module1::EntryBytes(0, index), c.bytes) << c.what;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}
