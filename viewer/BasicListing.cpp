#include "viewer/BasicListing.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "viewer/HexDigits.h"

namespace Viewer {

namespace {

constexpr std::uint8_t kCr = 0x0D, kQuote = 0x22, kEndMarker = 0xFF, kLineNumber = 0x8D;

// BBC BASIC II's keywords by token - &80. &8D stands before a line number and
// writes nothing itself; &CE is no keyword.
constexpr std::array<const char*, 128> kKeywords = {
    // &80
    "AND", "DIV", "EOR", "MOD", "OR", "ERROR", "LINE", "OFF",
    "STEP", "SPC", "TAB(", "ELSE", "THEN", "", "OPENIN", "PTR",
    // &90
    "PAGE", "TIME", "LOMEM", "HIMEM", "ABS", "ACS", "ADVAL", "ASC",
    "ASN", "ATN", "BGET", "COS", "COUNT", "DEG", "ERL", "ERR",
    // &A0
    "EVAL", "EXP", "EXT", "FALSE", "FN", "GET", "INKEY", "INSTR(",
    "INT", "LEN", "LN", "LOG", "NOT", "OPENUP", "OPENOUT", "PI",
    // &B0
    "POINT(", "POS", "RAD", "RND", "SGN", "SIN", "SQR", "TAN",
    "TO", "TRUE", "USR", "VAL", "VPOS", "CHR$", "GET$", "INKEY$",
    // &C0
    "LEFT$(", "MID$(", "RIGHT$(", "STR$", "STRING$(", "EOF", "AUTO", "DELETE",
    "LOAD", "LIST", "NEW", "OLD", "RENUMBER", "SAVE", "", "PTR",
    // &D0
    "PAGE", "TIME", "LOMEM", "HIMEM", "SOUND", "BPUT", "CALL", "CHAIN",
    "CLEAR", "CLOSE", "CLG", "CLS", "DATA", "DEF", "DIM", "DRAW",
    // &E0
    "END", "ENDPROC", "ENVELOPE", "FOR", "GOSUB", "GOTO", "GCOL", "IF",
    "INPUT", "LET", "LOCAL", "MODE", "MOVE", "NEXT", "ON", "VDU",
    // &F0
    "PLOT", "PRINT", "PROC", "READ", "REM", "REPEAT", "REPORT", "RESTORE",
    "RETURN", "RUN", "STOP", "COLOUR", "TRACE", "UNTIL", "WIDTH", "OSCLI",
};

// A line number after token &8D: the top two bits of each byte, XORed with &54,
// in the first byte; the low six bits of each, with bit 6 set, in the next two.
unsigned LineNumberReference(std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
    const unsigned low = b2 ^ ((b1 * 4u) & 0xC0u);
    const unsigned high = b3 ^ ((b1 * 16u) & 0xC0u);
    return high * 256 + low;
}

void AppendLineNumberField(QString& out, unsigned number) {
    const QString digits = QString::number(number);
    for (qsizetype i = digits.size(); i < 5; ++i) out += QLatin1Char(' ');
    out += digits;
}

}  // namespace

QString BasicListing(QByteArrayView bytes, qint64 length) {
    if (bytes.isEmpty() || std::uint8_t(bytes[0]) != kCr) return QString::fromLatin1(kNotBasic);
    const qsizetype end = qsizetype(std::clamp<qint64>(length, 0, bytes.size()));
    const auto at = [bytes](qsizetype i) { return std::uint8_t(bytes[i]); };

    QString out;
    out.reserve(end * 2);
    qsizetype p = 1;
    while (p + 1 < end && at(p) != kEndMarker) {
        const unsigned number = at(p) * 256u + at(p + 1);
        p += 3;  // the length byte is not needed: the CR ends the line
        const qsizetype lineStart = out.size();
        AppendLineNumberField(out, number);
        out += QLatin1Char(' ');
        bool inString = false;
        bool finished = false;
        while (p < end) {
            const std::uint8_t c = at(p++);
            if (c == kQuote) inString = !inString;
            if (c == kCr) {
                out += QLatin1Char('\r');
                finished = true;
                break;
            }
            if (c < 0x20) {
                out += QLatin1String(" [0x");
                AppendHex(out, c, 2);
                out += QLatin1String("] ");
            } else if (c < 0x80 || inString) {
                out += QChar(c);
            } else {
                out += QLatin1String(kKeywords[c - 0x80]);
                if (c == kLineNumber) {
                    if (p + 3 >= end) break;
                    out += QString::number(LineNumberReference(at(p), at(p + 1), at(p + 2)));
                    p += 3;
                }
            }
        }
        if (!finished) {
            out.truncate(lineStart);
            break;
        }
    }
    return out;
}

}  // namespace Viewer
