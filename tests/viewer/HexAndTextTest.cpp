// The hex rows and text pieces the hex and text views are made of.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>

#include "support/QtPrinters.h"
#include "viewer/HexRows.h"
#include "viewer/TextLines.h"

namespace {

// Each int is narrowed to char, so values from 0x80 to 0xFF go in as single raw bytes.
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (const int v : values) out.append(char(v));
    return out;
}

// A row is a six-digit upper-case hex offset, then " : ", then sixteen two-digit cells each
// followed by a space, then one more space, the characters and a CR. That is 9 + 48 + 1 + 16 = 74
// characters before the CR. A short row pads its missing cells, so its characters start in the
// same column.
TEST(HexRows, RowsLayOutOffsetCellsAndCharacters) {
    struct Case {
        const char* what;
        QByteArray file;
        qsizetype offset;
        QString row;
    };
    const QByteArray seventeen("ABCDEFGHIJKLMNOPQ");
    // The file is 0x1ABC1 bytes long, so the row at 0x1ABC0 holds only its last byte.
    QByteArray farFile(0x1ABC1, 'x');
    farFile[0x1ABC0] = '\xAB';
    // The character column clears bit 7 first, then shows anything below 0x20, and 0x7F, as a
    // point. So 0xC1 becomes "A", 0xA0 a space, 0x8D a point and 0xAB "+".
    const Case cases[] = {
        {"a full row", seventeen, 0,
         "000000 : 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50  ABCDEFGHIJKLMNOP\r"},
        {"a short last row keeps the character column in place", seventeen, 16,
         "000010 : 51                                               Q\r"},
        {"bit 7 cleared; control characters and DEL as points",
         Bytes({0x41, 0xC1, 0xA0, 0x00, 0x0D, 0x7F, 0x80, 0x8D, 0xFF, 0x20, 0x7E, 0xAB}), 0,
         "000000 : 41 C1 A0 00 0D 7F 80 8D FF 20 7E AB              AA ...... ~+\r"},
        {"offsets past 64K, upper-case digits", farFile, 0x1ABC0,
         "01ABC0 : AB                                               +\r"},
    };
    for (const Case& c : cases) EXPECT_EQ(Viewer::HexRow(c.file, c.offset), c.row) << c.what;
    EXPECT_EQ(Viewer::HexRow(seventeen, 0).size(), 74 + 1);
}

// TextPiece returns the piece that starts at `at` and stores where the next one begins; the loop
// ends only because that position moves forward. Empty pieces are left out of the list.
QStringList Pieces(const QByteArray& file) {
    QStringList pieces;
    for (qsizetype at = 0; at < file.size();) {
        const QString piece = Viewer::TextPiece(file, at, &at);
        if (!piece.isEmpty()) pieces.append(piece);
    }
    return pieces;
}

TEST(TextPieces, EachPieceEndsAtItsCrAndLineFeedsAreDropped) {
    struct Case {
        const char* what;
        QByteArray file;
        QStringList pieces;
    };
    const Case cases[] = {
        {"CR LF", "AB\r\nCD\r", {"AB\r", "CD\r"}},
        {"LF CR", "A\n\rB", {"A\r", "B"}},
        {"two CRs give an empty line", "A\r\rB", {"A\r", "\r", "B"}},
        {"LF alone runs the lines together", "one\ntwo\n", {"onetwo"}},
        {"the last line without a line end", "X\rlast", {"X\r", "last"}},
        {"an empty file", "", {}},
        {"control and top-bit bytes pass through", Bytes({0x00, 0x09, 0x1B, 0x80, 0xFF, 0x0D}),
         {QString(QChar(0)) + QChar(9) + QChar(27) + QChar(0x80) + QChar(0xFF) + QChar(13)}},
    };
    for (const Case& c : cases) EXPECT_EQ(Pieces(c.file), c.pieces) << c.what;
}

}  // namespace
