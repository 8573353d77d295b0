/*
 * Lists a 6502 file instruction by instruction from its first byte, taking mnemonic, addressing
 * mode and length from the opcode table. Each line is a four-digit address, the instruction's
 * bytes padded to twelve columns, the mnemonic, the operand padded to twelve, and the bytes as
 * characters. For JSR and absolute JMP, Module5::os is asked first and may write the operand
 * itself.
 */
#include "viewer/Disassembly.h"

#include <algorithm>
#include <cstdint>

#include "viewer/HexDigits.h"
#include "viewer/OpcodeTable.h"
#include "viewer/OsEntries.h"

namespace Viewer {

namespace {

constexpr int kBytesWidth = 12;    // up to three "XX " cells
constexpr int kOperandWidth = 12;  // the widest template or entry name fits
constexpr std::uint8_t kJsr = 0x20, kJmpAbsolute = 0x4C, kRts = 0x60, kRti = 0x40;

void AppendBlanks(QString& out, int n) {
    for (; n > 0; --n) out += QLatin1Char(' ');
}

}  // namespace

QString Disassembly(QByteArrayView bytes, qint64 length, unsigned load) {
    const qsizetype end = qsizetype(std::clamp<qint64>(length, 0, bytes.size()));
    const auto at = [bytes](qsizetype i) -> std::uint8_t { return i < bytes.size() ? std::uint8_t(bytes[i]) : 0; };
    if (end == 0) return {};
    if (at(0) == 0x0D && at(end - 1) == 0xFF) return QString::fromLatin1(kLooksLikeBasic);

    QString out;
    out.reserve(end * 24);
    unsigned pc = load & 0xFFFF;
    for (qsizetype pos = 0; pos < end;) {
        const std::uint8_t opcode = at(pos);
        const Opcodes::Opcode& op = Opcodes::Of(opcode);
        const int n = Opcodes::Length(op.mode);

        AppendHex(out, pc, 4);
        out += QLatin1String("  ");
        for (int i = 0; i < n; ++i) {
            AppendHex(out, at(pos + i), 2);
            out += QLatin1Char(' ');
        }
        // One byte leaves 9 blanks, three bytes leave 3, so mnemonics line up.
        AppendBlanks(out, kBytesWidth - 3 * n);
        out += QLatin1String(op.mnemonic, 3);
        out += QLatin1String("  ");

        // A zero width from os falls back to the plain operand template.
        int width = opcode == kJsr || opcode == kJmpAbsolute ? Module5::os(bytes, pos, out) : 0;
        if (width == 0) {
            for (const char* t = Opcodes::OperandTemplate(op.mode); *t; ++t) {
                if (*t == 'l') {
                    AppendHex(out, at(pos + 1), 2);
                    width += 2;
                } else if (*t == 'h') {
                    AppendHex(out, at(pos + 2), 2);
                    width += 2;
                } else if (*t == 'r') {
                    // A branch's target is the next instruction's address plus the signed offset:
                    // at 1900 an offset byte FE (-2) gives 1900.
                    AppendHex(out, pc + 2 + unsigned(std::int8_t(at(pos + 1))), 4);
                    width += 4;
                } else {
                    out += QLatin1Char(*t);
                    width += 1;
                }
            }
        }
        AppendBlanks(out, kOperandWidth - width);

        for (int i = 0; i < n; ++i) {
            // Bit 7 is dropped so top-bit bytes show as their ASCII letter; control codes and DEL
            // show as dots.
            const int c = at(pos + i) & 0x7F;
            out += QLatin1Char(c < 0x20 || c == 0x7F ? '.' : char(c));
        }
        // The extra CR leaves a blank line after each return, separating routines.
        if (opcode == kRts || opcode == kRti) out += QLatin1Char('\r');
        out += QLatin1Char('\r');

        pos += n;
        // The address wraps at 16 bits: FFFE plus a three-byte instruction gives 0001.
        pc = (pc + unsigned(n)) & 0xFFFF;
    }
    return out;
}

}  // namespace Viewer
