// The disassembly against da65 from the cc65 tools, which decodes the same
// instruction set with --cpu 65sc02. The two differ in layout, labels and
// notation; the differences are normalised here, never in the product.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

#include "support/QtPrinters.h"
#include "viewer/Disassembly.h"

namespace {

struct Instruction {
    QByteArray bytes;
    QString text;  // "LDA &1234": upper case, "&" for hex, labels and OS names as addresses
};
using Listing = std::map<int, Instruction>;  // by address

QByteArray HexBytes(const QString& text) { return QByteArray::fromHex(text.toLatin1()); }

// Our lines: "AAAA  XX XX XX    MNE  operand     chars".
Listing Ours(const QByteArray& bytes, unsigned load) {
    Listing out;
    for (const QString& line : Viewer::Disassembly(bytes, bytes.size(), load).split('\r')) {
        if (line.isEmpty()) continue;
        Instruction i{HexBytes(line.mid(6, 12)), line.mid(18, 3)};
        QString operand = line.mid(23, 12).trimmed();
        if (operand.startsWith("os")) operand = "&FF" + line.mid(9, 2);  // a named entry, &FFxx
        if (std::uint8_t(i.bytes[0]) == 0xF4) i.text = "???";  // da65 leaves it undefined; both one byte
        if (!operand.isEmpty()) i.text += ' ' + operand;
        out[line.left(4).toInt(nullptr, 16)] = i;
    }
    return out;
}

// Writes each hex number after "&" with `digits` digits (labels have four).
QString PadHex(QString operand, int digits) {
    static const QRegularExpression number(QStringLiteral("&([0-9A-F]+)"));
    QString out;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : number.globalMatch(operand)) {
        out += operand.mid(from, m.capturedStart() - from) + '&'
               + QString::number(m.captured(1).toUInt(nullptr, 16), 16).toUpper().rightJustified(digits, '0');
        from = m.capturedEnd();
    }
    return out + operand.mid(from);
}

// da65's lines that carry "; AAAA XX XX" comments, in our notation.
Listing Theirs(const QString& output) {
    static const QRegularExpression line(QStringLiteral(
        "^(?:L[0-9A-F]{4}:)?\\s+(\\S+)(?:\\s+([^;]*?))?\\s*; ([0-9A-F]{4})((?: [0-9A-F]{2}){1,3})(?:\\s|$)"));
    static const QRegularExpression label(QStringLiteral("L([0-9A-F]{4})"));
    Listing out;
    for (const QString& text : output.split('\n')) {
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch()) continue;
        Instruction i{HexBytes(m.captured(4).remove(' ')), m.captured(1).toUpper()};
        if (i.text == ".BYTE") i.text = "???";
        QString operand = m.captured(2).trimmed();
        operand.remove(QStringLiteral("a:")).replace(label, QStringLiteral("$\\1"));
        operand = operand.toUpper().replace('$', '&');
        const bool branch = (std::uint8_t(i.bytes[0]) & 0x1F) == 0x10 || std::uint8_t(i.bytes[0]) == 0x80;
        const int digits = i.bytes.size() == 3 || branch ? 4 : 2;
        if (i.text != "???" && !operand.isEmpty()) i.text += ' ' + PadHex(operand, digits);
        out[m.captured(3).toInt(nullptr, 16)] = i;
    }
    return out;
}

class Da65 : public ::testing::Test {
protected:
    void SetUp() override {
        da65_ = QStandardPaths::findExecutable(QStringLiteral("da65"));
        if (da65_.isEmpty()) GTEST_SKIP() << "da65 is not installed (Debian package cc65)";
    }

    // da65's listing of bytes loaded at `load`.
    Listing Run(const QByteArray& bytes, unsigned load) {
        QTemporaryDir dir;
        QFile file(dir.filePath("code.bin"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        QProcess p;
        p.start(da65_, {"--cpu", "65sc02", "--comments", "4", "-S", QString::number(load), file.fileName()});
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return Theirs(QString::fromLatin1(p.readAllStandardOutput()));
    }

    QString da65_;
};

// Compares the instructions both list at the same address with the same bytes;
// returns how many that were.
int CompareAtCommonAddresses(const Listing& ours, const Listing& theirs, const char* what) {
    int compared = 0, mismatches = 0;
    for (const auto& [address, mine] : ours) {
        const auto it = theirs.find(address);
        if (it == theirs.end() || it->second.bytes != mine.bytes) continue;
        ++compared;
        if (it->second.text != mine.text && ++mismatches <= 10)
            ADD_FAILURE() << what << " at " << QString::number(address, 16).toStdString() << ": ours "
                          << mine.text.toStdString() << ", da65 " << it->second.text.toStdString();
    }
    return compared;
}

}  // namespace

// Each of the 256 opcodes once, with operands outside the listed range and
// branches to the next instruction, so that da65 has no reason to resynchronise.
TEST_F(Da65, EveryOpcode) {
    QByteArray code;
    for (int op = 0; op < 256; ++op) {
        code.append(char(op));
        const Listing one = Ours(QByteArray(1, char(op)) + QByteArray(2, char(0x12)), 0x1000);
        const int length = int(one.begin()->second.bytes.size());
        const bool branch = (op & 0x1F) == 0x10 || op == 0x80;
        if (length >= 2) code.append(branch ? char(0x00) : char(0x12));
        if (length == 3) code.append(char(0x34));
    }
    code.append(QByteArray::fromHex("20EEFF4CF7FF20BCFF"));  // named entries and an unnamed one
    const Listing ours = Ours(code, 0x1000);
    EXPECT_EQ(CompareAtCommonAddresses(ours, Run(code, 0x1000), "opcode sweep"), int(ours.size()));
}

// Whole firmware images: real 6502 code with tables and text among it. Where
// da65 restarts decoding at a branch target inside what we listed as one
// instruction, the two listings part for a few bytes; everything else agrees.
TEST_F(Da65, WholeRoms) {
    const QByteArray env = qgetenv("FENNICK_EMULATOR_ROMS");
    const QDir folder(env.isEmpty() ? QStringLiteral(FENNICK_EMULATOR_ROMS) : QString::fromLocal8Bit(env));
    const QStringList roms = folder.entryList({"*.rom"}, QDir::Files, QDir::Name);
    if (roms.isEmpty()) GTEST_SKIP() << "no firmware images in " << folder.path().toStdString();
    for (const QString& name : roms) {
        QFile rom(folder.filePath(name));
        ASSERT_TRUE(rom.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = rom.readAll();
        const unsigned load = name.startsWith("os") ? 0xC000 : 0x8000;
        const Listing ours = Ours(bytes, load);
        const int compared = CompareAtCommonAddresses(ours, Run(bytes, load), qPrintable(name));
        EXPECT_GE(compared * 100, int(ours.size()) * 98)
            << name.toStdString() << ": " << compared << " of " << ours.size() << " instructions compared";
        std::printf("%s: %d of %zu instructions compared\n", qPrintable(name), compared, ours.size());
    }
}
