/*
 * Tests Viewer::Disassembly, which lists 65C02 code loaded at an address as CR-terminated lines.
 * Each line holds a four-digit address, up to three hex bytes, a mnemonic, an operand and the
 * bytes as characters, with an empty line after each RTS and RTI. Lines turns the text into a
 * list, and Instruction and Field cut and pad the 17-column mnemonic-and-operand field so
 * expectations stay short. The cases cover every addressing mode, undefined opcodes, named
 * operating system entries, address wrap-around, the BASIC check and a last instruction that runs
 * past the file.
 */
#include <QStringList>

#include <gtest/gtest.h>

#include "support/QtPrinters.h"
#include "Bytes.h"
#include "viewer/Disassembly.h"

namespace {

// The listing's lines without their CRs; an RTS or RTI gives an empty line.
QStringList Lines(const QByteArray& bytes, unsigned load = 0x1900, qint64 length = -1) {
    const QString text = Viewer::Disassembly(bytes, length < 0 ? bytes.size() : length, load);
    EXPECT_TRUE(text.isEmpty() || text.endsWith('\r'));
    // The text ends in CR, so splitting leaves one empty piece after it, which removeLast drops:
    // "X\r\r" gives "X" and an empty line, and an empty text gives no lines.
    QStringList lines = text.split('\r');
    lines.removeLast();
    return lines;
}

// Mnemonic, two blanks and the operand field (columns 19-35).
QString Instruction(const QString& line) { return line.mid(18, 17); }

// Padded to 17 to match the slice that Instruction takes from column 18.
QString Field(const char* mnemonicAndOperand) { return QString::fromLatin1(mnemonicAndOperand).leftJustified(17); }

}  // namespace

// The branch at &1905 with offset &F9 (-7) goes to &1907 - 7 = &1900. The character column shows
// each byte with bit 7 cleared, so &A9 appears as ")".
TEST(Disassembly, LineLayout) {
    const QString text = Viewer::Disassembly(
        Bytes({0xA9, 0x41, 0x20, 0xEE, 0xFF, 0xD0, 0xF9, 0xEA, 0x6C, 0x34, 0x12, 0x60}), 12, 0x1900);
    EXPECT_EQ(text,
              "1900  A9 41       LDA  #&41        )A\r"
              "1902  20 EE FF    JSR  oswrch       n.\r"
              "1905  D0 F9       BNE  &1900       Py\r"
              "1907  EA          NOP              j\r"
              "1908  6C 34 12    JMP  (&1234)     l4.\r"
              "190B  60          RTS              `\r\r");
}

TEST(Disassembly, EveryAddressingModeAndThe65C02Additions) {
    const struct {
        QByteArray bytes;
        const char* instruction;
    } cases[] = {
        {Bytes({0xEA}), "NOP"},
        {Bytes({0xA9, 0x05}), "LDA  #&05"},
        {Bytes({0xA5, 0x12}), "LDA  &12"},
        {Bytes({0xAD, 0x34, 0x12}), "LDA  &1234"},
        {Bytes({0xB5, 0x12}), "LDA  &12,X"},
        {Bytes({0xB6, 0x12}), "LDX  &12,Y"},
        {Bytes({0xBD, 0x34, 0x00}), "LDA  &0034,X"},
        {Bytes({0xB9, 0x34, 0x12}), "LDA  &1234,Y"},
        {Bytes({0xA1, 0x12}), "LDA  (&12,X)"},
        {Bytes({0xB1, 0x12}), "LDA  (&12),Y"},
        {Bytes({0x0A}), "ASL  A"},
        {Bytes({0x6C, 0x34, 0x12}), "JMP  (&1234)"},
        {Bytes({0xD0, 0x10}), "BNE  &1912"},
        {Bytes({0x7C, 0x34, 0x12}), "JMP  (&1234,X)"},
        {Bytes({0xB2, 0x12}), "LDA  (&12)"},
        // 65C02
        {Bytes({0x80, 0x00}), "BRA  &1902"},
        {Bytes({0xDA}), "PHX"},
        {Bytes({0x5A}), "PHY"},
        {Bytes({0xFA}), "PLX"},
        {Bytes({0x7A}), "PLY"},
        {Bytes({0x64, 0x12}), "STZ  &12"},
        {Bytes({0x74, 0x12}), "STZ  &12,X"},
        {Bytes({0x9C, 0x34, 0x12}), "STZ  &1234"},
        {Bytes({0x9E, 0x34, 0x12}), "STZ  &1234,X"},
        {Bytes({0x04, 0x12}), "TSB  &12"},
        {Bytes({0x0C, 0x34, 0x12}), "TSB  &1234"},
        {Bytes({0x14, 0x12}), "TRB  &12"},
        {Bytes({0x1C, 0x34, 0x12}), "TRB  &1234"},
        {Bytes({0x89, 0x12}), "BIT  #&12"},
        {Bytes({0x34, 0x12}), "BIT  &12,X"},
        {Bytes({0x3C, 0x34, 0x12}), "BIT  &1234,X"},
        {Bytes({0x1A}), "INC  A"},
        {Bytes({0x3A}), "DEC  A"},
        {Bytes({0x12, 0x12}), "ORA  (&12)"},
        {Bytes({0x32, 0x12}), "AND  (&12)"},
        {Bytes({0x52, 0x12}), "EOR  (&12)"},
        {Bytes({0x72, 0x12}), "ADC  (&12)"},
        {Bytes({0x92, 0x12}), "STA  (&12)"},
        {Bytes({0xD2, 0x12}), "CMP  (&12)"},
        {Bytes({0xF2, 0x12}), "SBC  (&12)"},
        // one byte each
        {Bytes({0x00}), "BRK"},
        {Bytes({0xF4}), "NOP"},
        {Bytes({0x02}), "???"},
    };
    for (const auto& c : cases) {
        const QStringList lines = Lines(c.bytes);
        ASSERT_EQ(lines.size(), 1) << c.instruction;
        EXPECT_EQ(Instruction(lines[0]), Field(c.instruction));
        // The characters start at column 35, one per byte, so a line's length is 35 plus the
        // instruction's byte count.
        EXPECT_EQ(lines[0].size(), 35 + c.bytes.size()) << c.instruction;
    }
}

TEST(Disassembly, UndefinedOpcodesAreOneByteEach) {
    int undefined = 0;
    for (int op = 0; op < 256; ++op) {
        // Two NOPs follow each opcode, so a one-byte undefined opcode yields three lines.
        const QStringList lines = Lines(Bytes({op, 0xEA, 0xEA}));
        if (Instruction(lines[0]) == Field("???")) {
            ++undefined;
            EXPECT_EQ(lines.size(), 3) << op;
            EXPECT_EQ(lines[0].mid(6, 12), QStringLiteral("%1          ").arg(op, 2, 16, QChar('0')).toUpper());
        }
        // This pattern covers 64 opcodes, since &CB and &DB already have low bits 3; the other 13
        // of the 77 undefined opcodes lie outside it.
        const bool mustBeUndefined = (op & 7) == 3 || (op & 0xF) == 7 || (op & 0xF) == 0xF || op == 0xCB || op == 0xDB;
        if (mustBeUndefined) {
            EXPECT_EQ(Instruction(lines[0]), Field("???")) << op;
        }
    }
    EXPECT_EQ(undefined, 77);
}

TEST(Disassembly, OperatingSystemEntriesByName) {
    const char* names[] = {"rdrm", "even", "find", "gbpb", "bput", "bget", "args", "file",
                           "rdch", "asci", "newl", "wrch", "word", "byte", "cli "};
    const int lows[] = {0xB9, 0xBF, 0xCE, 0xD1, 0xD4, 0xD7, 0xDA, 0xDD, 0xE0, 0xE3, 0xE7, 0xEE, 0xF1, 0xF4, 0xF7};
    for (int i = 0; i < 15; ++i) {
        // The four-character name replaces the padding after "os", so &FFEE gives "JSR  oswrch";
        // "cli " keeps its blank to stay four wide.
        EXPECT_EQ(Instruction(Lines(Bytes({0x20, lows[i], 0xFF}))[0]), Field("JSR  os").replace(7, 4, names[i]));
        EXPECT_EQ(Instruction(Lines(Bytes({0x4C, lows[i], 0xFF}))[0]), Field("JMP  os").replace(7, 4, names[i]));
    }
    const struct {
        QByteArray bytes;
        const char* instruction;
    } unnamed[] = {
        {Bytes({0x20, 0xBC, 0xFF}), "JSR  &FFBC"},    // no entry there
        {Bytes({0x20, 0xEE, 0xFE}), "JSR  &FEEE"},    // not page &FF
        {Bytes({0x6C, 0xEE, 0xFF}), "JMP  (&FFEE)"},  // only JSR and JMP absolute
        {Bytes({0x20, 0xFF, 0xFF}), "JSR  &FFFF"},    // the end of the table names nothing
        {Bytes({0x20, 0xEE}), "JSR  &00EE"},          // the missing byte reads as 00
    };
    for (const auto& c : unnamed) EXPECT_EQ(Instruction(Lines(c.bytes)[0]), Field(c.instruction));
}

TEST(Disassembly, BranchTargetsAndTheAddressCounterWrapAround) {
    // Offsets count from the byte after the branch, and the target wraps at 16 bits: &0002 - 128
    // is &FF82, and &FFF2 + 127 is &10071, listed as &0071.
    EXPECT_EQ(Instruction(Lines(Bytes({0xD0, 0xFE}), 0x1000)[0]), Field("BNE  &1000"));
    EXPECT_EQ(Instruction(Lines(Bytes({0xF0, 0x80}), 0x0000)[0]), Field("BEQ  &FF82"));
    EXPECT_EQ(Instruction(Lines(Bytes({0x90, 0x7F}), 0xFFF0)[0]), Field("BCC  &0071"));

    QStringList addresses;
    for (const QString& line : Lines(Bytes({0xEA, 0xEA, 0xEA, 0xEA}), 0xFFFE)) addresses << line.left(4);
    EXPECT_EQ(addresses, QStringList({"FFFE", "FFFF", "0000", "0001"}));
    EXPECT_EQ(Lines(Bytes({0xEA}), 0xFF1900)[0].left(4), "1900") << "only the load address's low 16 bits count";
}

TEST(Disassembly, AnEmptyLineFollowsRtsAndRtiOnly) {
    // BRK, JMP and BRA get no empty line after them. mid(18, 3) of an empty line is empty, which
    // is how the blank entries appear.
    const QStringList lines = Lines(Bytes({0x60, 0x40, 0x00, 0x4C, 0x00, 0x19, 0x80, 0xFE, 0xEA}));
    QStringList mnemonics;
    for (const QString& line : lines) mnemonics << line.mid(18, 3);
    EXPECT_EQ(mnemonics, QStringList({"RTS", "", "RTI", "", "BRK", "JMP", "BRA", "NOP"}));
}

TEST(Disassembly, BytesAsCharactersDropBitSeven) {
    const struct {
        int b1, b2;
        const char* shown;
    } cases[] = {{0x1F, 0x9F, "-.."}, {0x20, 0xA0, "-  "}, {0x7F, 0xFF, "-.."}, {0xC1, 0x41, "-AA"}};
    for (const auto& c : cases) EXPECT_EQ(Lines(Bytes({0xAD, c.b1, c.b2}))[0].mid(35), c.shown);
}

TEST(Disassembly, LooksLikeBasicOnlyWithCrFirstAndFfLast) {
    const QByteArray program = Bytes({0x0D, 0x00, 0x0A, 0x05, 0xE0, 0x0D, 0xFF});
    EXPECT_EQ(Viewer::Disassembly(program, program.size(), 0x1900), Viewer::kLooksLikeBasic);
    // A CR first is not enough: here the last byte is &60, so the bytes are disassembled and &0D
    // becomes ORA absolute with the next two bytes.
    EXPECT_EQ(Lines(Bytes({0x0D, 0x12, 0x00, 0x60})).first(), "1900  0D 12 00    ORA  &0012       ...");
    // The last byte is the file's, not the image's after it.
    EXPECT_EQ(Lines(Bytes({0x0D, 0xEA, 0xFF}), 0x1900, 2).size(), 1);
    EXPECT_EQ(Viewer::Disassembly(Bytes({0x0D, 0xFF}), 0, 0x1900), "") << "an empty file lists nothing";
    EXPECT_EQ(Lines(Bytes({0x0D}))[0], "1900  0D 00 00    ORA  &0000       ...");
}

TEST(Disassembly, ACutLastInstructionTakesTheImageBytesAfterTheFile) {
    const QByteArray fileAndAfter = Bytes({0xEA, 0xAD, 0x34, 0x12, 0x60});
    // Only instructions starting within the file's two bytes are listed. The LDA at &1901 takes
    // &34 &12 from the image, and the &60 after it is not listed.
    EXPECT_EQ(Lines(fileAndAfter, 0x1900, 2),
              QStringList({"1900  EA          NOP              j", "1901  AD 34 12    LDA  &1234       -4."}));
    // At the end of the image the bytes that are not there read as 00.
    EXPECT_EQ(Lines(fileAndAfter.left(2)).last(), "1901  AD 00 00    LDA  &0000       -..");
    // A catalogue length past the image's end lists the bytes there are.
    EXPECT_EQ(Lines(Bytes({0xEA, 0xEA}), 0x1900, 100000).size(), 2);
}
