/*
 * Checks the .INF side-file helpers. It covers the line written for a catalogue entry, parsing of
 * fixed-column and blank-separated lines into Fields, the hex reading of address fields, splitting
 * off the first line, and finding a host file's side file. Parse fills a Fields only when the line
 * fits. The tests start each Fields as all '?', so any field left unwritten shows.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "disc/Geometry.h"
#include "disc/Hex.h"
#include "disc/InfFile.h"
#include "support/DiscFixture.h"
#include "support/TempFolder.h"

using Fixture::Entry;

namespace InfFile {

// Lets gtest print a Fields in failure messages as its five texts joined by |.
void PrintTo(const Fields& f, std::ostream* os) {
    *os << (QStringList{f.name, f.load, f.exec, f.length, f.attr}.join('|')).toStdString();
}

}  // namespace InfFile

TEST(InfFile, WrittenLines) {
    Fixture::ResetImage();
    // Load 0x31900 has both bits above bit 15 set and is written as FF1900; the second name holds
    // a tab and a CR.
    Fixture::MakeSide(1, 80, false, {Entry{"GAME", '$', true, 0x31900, 0x38023, 0x400, 20},
                                     Entry{"A\tB\rXY", 'W', false, 0xE00, 0x801F, 0, 10}});
    const QString game = InfFile::LineFor(1, 0);
    // The name is padded to 11 columns, then come three six-digit fields and the attribute, each
    // after one blank: 11 + 3 × 7 + 2 = 34.
    EXPECT_EQ(game, "$.GAME     FF1900 FF8023 000400 L ");
    EXPECT_EQ(game.size(), 34);
    EXPECT_EQ(InfFile::LineFor(1, 1), "W.A_B      000E00 00801F 000000   ") << "cut at CR, controls shown as _";

    InfFile::Fields back;
    // Parsing the written line gives the same fields back.
    ASSERT_TRUE(InfFile::Parse(game, &back));
    EXPECT_EQ(back, (InfFile::Fields{"$.GAME", "FF1900", "FF8023", "000400", "L"}));
}

TEST(InfFile, ReadLayouts) {
    // Any field still "?" after Parse was not written by it.
    const InfFile::Fields unset{"?", "?", "?", "?", "?"};
    struct Case { QString line; bool fits; InfFile::Fields read; };
    // Eight-digit fields keep their last six digits. A failed parse leaves f as unset, so nothing
    // is written in part. Fields such as CRC=... or CRC32=... are passed over, but a word of no
    // known kind fails the line. Names longer than seven characters after the directory are cut
    // (LONGNAME99 gives LONGNAM), and a lower-case l counts as an attribute.
    const Case cases[] = {
        {"$.GAME     001900 008023 000400 L ", true, {"$.GAME", "001900", "008023", "000400", "L"}},
        {"$.GAME     001900 008023 00040", true, {"$.GAME", "001900", "008023", "00040", ""}},  // 30 columns
        {"$.GAME     FFFF1900 FFFF8023 00000400 Locked", true, {"$.GAME", "FF1900", "FF8023", "000400", "Locked"}},
        {"GAME       00001900 00008023 00000400 ", true, {"GAME", "001900", "008023", "000400", ""}},
        // Lines that miss a fixed layout by a column are read by their fields.
        {"$.GAME     FFFF1900 FFFF8023 00000400", true, {"$.GAME", "FF1900", "FF8023", "000400", "?"}},  // 37 columns
        {"$.GAME     001900 008023 0004", false, unset},  // 29 columns, and a length of four digits
        {"GAME       001900 008023 000400 L ", true, {"GAME", "001900", "008023", "000400", "L"}},  // no point in column 2
        {"$.GAME 1900 8023 400", false, unset},
        {"", false, unset},
        // Blank-separated fields, as other tools write them; what a line leaves out keeps its value.
        {"$.FILE04 FFFF1900 FFFF8023 00000100 L", true, {"$.FILE04", "FF1900", "FF8023", "000100", "L"}},
        {"$.FILE04 FFFFFF FFFFFF 000005 CRC=8EFC", true, {"$.FILE04", "FFFFFF", "FFFFFF", "000005", "?"}},
        {"$.FILE04  001900\t008023  Locked CRC32=0A1B2C3D", true, {"$.FILE04", "001900", "008023", "?", "Locked"}},
        {"W.GAME 00001900 00008023", true, {"W.GAME", "001900", "008023", "?", "?"}},
        {"$.LONGNAME99 001900 008023 000100 l", true, {"$.LONGNAM", "001900", "008023", "000100", "l"}},
        {"$.FILE04 FF1900", false, unset},                     // no execution address
        {"$.FILE04 FF1900 FF8023 000100 L extra", false, unset},  // a field of no known kind
        {"$.FILE04 FF19G0 FF8023", false, unset},              // not hex
        {"$.FILE04 0FF1900 FF8023", false, unset},             // seven digits
        {"$.FILE04 FF1900 FF8023 =x", false, unset},
    };
    for (const Case& c : cases) {
        InfFile::Fields f = unset;
        EXPECT_EQ(InfFile::Parse(c.line, &f), c.fits) << c.line.toStdString();
        EXPECT_EQ(f, c.read) << c.line.toStdString();
    }
    // IsLocked accepts Locked in any letter case; a blank means unlocked.
    EXPECT_TRUE(InfFile::IsLocked("locked"));
    EXPECT_FALSE(InfFile::IsLocked(" "));
}

TEST(InfFile, FieldsThatDoNotParseCountAsZero) {
    // Six hex digits read as three pairs into an 18-bit value; in the top pair, FF gives 3 and 02
    // gives 2 in the bits above bit 15.
    EXPECT_EQ(Hex::Field18("FF1900"), 0x31900u);
    EXPECT_EQ(Hex::Field18("021900"), 0x21900u);
    // A pair that is not hex counts as 00, so ZZ, 19 and G0 give 0x001900. A blank before a digit
    // leaves the digit's value, and missing pairs at the low end read as zero.
    EXPECT_EQ(Hex::Field18("ZZ19G0"), 0x1900u);
    EXPECT_EQ(Hex::Field18("00 4 0"), 0x0400u);
    EXPECT_EQ(Hex::Field18("0004"), 0x0400u) << "a short field gives what its pairs hold";
}

TEST(InfFile, FirstLineEndsAtCrLfOrBoth) {
    for (const QByteArray& bytes : {QByteArray("LINE\rNEXT"), QByteArray("LINE\nNEXT"), QByteArray("LINE\r\nNEXT"),
                                   QByteArray("LINE\n\rNEXT"), QByteArray("LINE")})
        EXPECT_EQ(InfFile::FirstLine(bytes), "LINE") << bytes.toStdString();
    // A line break at the very start gives an empty first line, not the line after it.
    EXPECT_EQ(InfFile::FirstLine("\nLINE"), "");
}

TEST(InfFile, SideFileLookup) {
    TempFolder tmp;
    const Platform::FileRef host = tmp.Write("GAME", "x");
    // With no side file at all, the lookup finds none.
    EXPECT_TRUE(InfFile::FindSideFile(host).IsNone());
    QDir(tmp.Path("")).mkdir("GAME.INF");
    EXPECT_TRUE(InfFile::FindSideFile(host).IsNone()) << "a folder is no side file";
    tmp.Write("GAME.inf", "lower");
    // A lower-case .inf is found too.
    EXPECT_EQ(InfFile::FindSideFile(host).Name(), "GAME.inf");
    tmp.Write("GAME.Inf", "mixed");
    const Platform::FileRef other = tmp.Write("OTHER", "x");
    tmp.Write("OTHER.INF", "upper");
    tmp.Write("OTHER.inf", "lower");
    // When both exist, OTHER.INF is chosen over OTHER.inf.
    EXPECT_EQ(InfFile::FindSideFile(other).Name(), "OTHER.INF");
    // SideFileOf names the upper-case .INF beside the host whatever is on disc; here only GAME.inf
    // and GAME.Inf exist as files.
    EXPECT_EQ(InfFile::SideFileOf(host).Path(), tmp.Path("GAME.INF"));
}
