/*
 * Tests Viewer::BasicListing, which turns tokenised BASIC held in a disc image into text. Each
 * line becomes its number right-justified in five columns, a blank, the expanded text and a CR,
 * and bytes that do not start with CR give Viewer::kNotBasic. Check runs a table of cases and may
 * pass a file length shorter than the bytes given, so the image bytes after the file are present
 * but must not be read. The last test loads a disc image of saved programs and compares each
 * listing with the text that was typed.
 */
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

#include "disc/FileBytes.h"
#include "disc/Fields.h"
#include "disc/ImageFiles.h"
#include "support/DiscFixture.h"
#include "Bytes.h"
#include "viewer/BasicListing.h"

namespace {

// Latin-1 maps bytes 0x80 to 0xFF to the same code points, so expected text can hold raw token
// bytes such as \xF1.
QString Text(const char* latin1) { return QString::fromLatin1(latin1); }

struct Case {
    const char* what;
    QByteArray bytes;     // the file and whatever image bytes follow it
    qint64 length;        // the file's length; -1 for all of `bytes`
    QString listing;
};

void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // -1 stands for all of bytes; other cases give the file a length shorter or longer than
        // what is held.
        const qint64 length = c.length < 0 ? c.bytes.size() : c.length;
        EXPECT_EQ(Viewer::BasicListing(c.bytes, length), c.listing) << c.what;
    }
}

}  // namespace

// Only the first byte decides. A zero-length file lists as empty when the image's next byte is CR,
// and is refused otherwise, including when no byte follows at all.
TEST(BasicListing, RefusesWhatDoesNotStartWithACarriageReturnLookingAtThatByteOnly) {
    const QString refusal = Viewer::kNotBasic;
    Check({
        {"first byte not CR", Bytes({0x0A, 0x00, 0x0A, 0x05, 0xF1, 0x0D, 0xFF}), -1, refusal},
        {"empty file, the image holds CR at its start", Bytes({0x0D, 0x00, 0x0A}), 0, ""},
        {"empty file, something else at its start", Bytes({0x41, 0x0D}), 0, refusal},
        {"empty file at the very end of the image", {}, 0, refusal},
        {"only CR", Bytes({0x0D}), -1, ""},
        {"only CR and the end marker", Bytes({0x0D, 0xFF}), -1, ""},
    });
}

// Line numbers are two bytes, high first: 0x00 0x0A is 10 and 0xFE 0xFF is 65279. The cases pin
// down that each control byte is written as " [0x..] " while DEL stays as itself, that &CE writes
// nothing and both &8F and &CF write PTR, and that the length byte is ignored, so lengths 0x00 and
// 0xF8 list alike.
TEST(BasicListing, WritesLinesCharactersControlBytesAndKeywords) {
    Check({
        {"the line number field, a blank, the text and CR",
         Bytes({0x0D, 0x00, 0x0A, 0x0B, 0xF1, 0x20, 0x22, 0x48, 0x49, 0x22, 0x0D, 0xFF}), -1,
         Text("   10 PRINT \"HI\"\r")},
        {"line 0 and the highest line number",
         Bytes({0x0D, 0x00, 0x00, 0x05, 0x41, 0x0D, 0xFE, 0xFF, 0x05, 0x42, 0x0D, 0xFF}), -1,
         Text("    0 A\r65279 B\r")},
        {"control bytes in brackets, DEL as itself",
         Bytes({0x0D, 0x00, 0x0A, 0x00, 0x07, 0x1F, 0x7F, 0x00, 0x0D, 0xFF}), -1,
         Text("   10  [0x07]  [0x1F] \x7F [0x00] \r")},
        {"&CE writes nothing; &8F and &CF both write PTR",
         Bytes({0x0D, 0x00, 0x0A, 0x00, 0xCE, 0x8F, 0x3D, 0xCF, 0x0D, 0xFF}), -1, Text("   10 PTR=PTR\r")},
        {"the line length byte is never used",
         Bytes({0x0D, 0x00, 0x0A, 0x00, 0xE0, 0x0D, 0x00, 0x14, 0xFF, 0xF8, 0x0D, 0xFF}), -1,
         Text("   10 END\r   20 RETURN\r")},
        {"no end marker: the listing stops at the file's end",
         Bytes({0x0D, 0x00, 0x0A, 0x05, 0xE0, 0x0D}), -1, Text("   10 END\r")},
    });
}

// Between quotes, token bytes come out as their Latin-1 characters; after the closing quote they
// expand again. REM and DATA leave expansion on, and a CR closes an unfinished string, so the next
// line begins outside it.
TEST(BasicListing, TokensInsideStringsAreCharacters) {
    Check({
        {"inside quotes a character, after them a keyword again",
         Bytes({0x0D, 0x00, 0x0A, 0x00, 0x22, 0xF1, 0x22, 0xF1, 0x0D, 0xFF}), -1, Text("   10 \"\xF1\"PRINT\r")},
        {"REM and DATA change nothing",
         Bytes({0x0D, 0x00, 0x14, 0x00, 0xF4, 0x20, 0xF1, 0x0D, 0x00, 0x1E, 0x00, 0xDC, 0xE5, 0x22, 0xE5, 0x0D, 0xFF}),
         -1, Text("   20 REM PRINT\r   30 DATAGOTO\"\xE5\r")},
        {"a CR ends an open string; the next line starts outside",
         Bytes({0x0D, 0x00, 0x0A, 0x00, 0x22, 0x41, 0x0D, 0x00, 0x14, 0x00, 0xF1, 0x0D, 0xFF}), -1,
         Text("   10 \"A\r   20 PRINT\r")},
    });
}

// After &8D the next three bytes give a line number, here 10, 16384 and 20000, printed in decimal
// with no blank. Inside quotes the same four bytes print as plain characters.
TEST(BasicListing, LineNumberReferences) {
    Check({
        {"three encodings",
         Bytes({0x0D, 0x00, 0x0A, 0x00, 0xE5, 0x8D, 0x54, 0x4A, 0x40, 0x2C, 0x8D, 0x50, 0x40, 0x40, 0x2C, 0x8D, 0x50,
                0x60, 0x4E, 0x0D, 0xFF}),
         -1, Text("   10 GOTO10,16384,20000\r")},
        {"the three bytes read as characters inside a string",
         Bytes({0x0D, 0x00, 0x0A, 0x00, 0x22, 0x8D, 0x54, 0x4A, 0x40, 0x0D, 0xFF}), -1,
         Text("   10 \"\x8DTJ@\r")},
    });
}

TEST(BasicListing, AnUnfinishedLastLineIsLeftOutAndNothingPastTheFileIsRead) {
    const QByteArray goto10 = Bytes({0x0D, 0x00, 0x0A, 0x00, 0x41, 0x0D, 0x00, 0x14, 0x00, 0xE5, 0x8D, 0x54, 0x4A,
                                     0x40, 0x0D, 0xFF});
    Check({
        {"cut before the CR", goto10, 14, Text("   10 A\r")},
        {"cut after the token's second byte", goto10, 13, Text("   10 A\r")},
        {"cut right after the token", goto10, 11, Text("   10 A\r")},
        {"whole", goto10, -1, Text("   10 A\r   20 GOTO10\r")},
        // A record that ends right after its length byte must not pick up the
        // CR the image holds next.
        {"record ends after its length byte", Bytes({0x0D, 0x00, 0x0A, 0x05, 0x0D, 0x0D}), 4, ""},
        {"fewer than two bytes for the line number", Bytes({0x0D, 0x00, 0x0A, 0x05, 0x0D}), 2, ""},
        {"a catalogue length past the image's end lists what there is", goto10, 100000,
         Text("   10 A\r   20 GOTO10\r")},
    });
}

// Programs typed into an emulated BBC Micro running BASIC II and saved by it:
// the listing gives back what was typed.
TEST(BasicListing, ProgramsTokenisedByBbcBasic) {
    const QString data = QStringLiteral(FENNICK_VIEWER_TEST_DATA);
    Fixture::ResetImage();
    QString error;
    ASSERT_TRUE(Module2::LoadDisc_SSD(Platform::FileRef(data + "/programs.ssd"), &error)) << error.toStdString();

    const struct {
        const char* dfsName;
        const char* typed;
    } programs[] = {
        {"$.KEYWDS", "keywords.bas"},
        {"$.LINENO", "linenos.bas"},
        {"$.STRS", "strings.bas"},
        {"$.LONG", "longlines.bas"},
    };
    std::set<int> tokens;
    int references = 0;
    for (const auto& p : programs) {
        QFile typed(data + "/" + p.typed);
        ASSERT_TRUE(typed.open(QIODevice::ReadOnly)) << p.typed;
        QString expected;
        // Each typed line "NNNtext" becomes the number right-justified to five columns, a blank,
        // the rest and a CR, so "10PRINT" is expected as "   10 PRINT\r". Empty pieces, such as
        // the one after the final newline, are skipped.
        static const QRegularExpression numbered(QStringLiteral("^(\\d+)(.*)$"));
        for (const QByteArray& line : typed.readAll().split('\n')) {
            if (line.isEmpty()) continue;
            const QRegularExpressionMatch m = numbered.match(QString::fromLatin1(line));
            ASSERT_TRUE(m.hasMatch()) << line.toStdString();
            expected += m.captured(1).rightJustified(5) + ' ' + m.captured(2) + '\r';
        }

        const int index = Module2::GetPos(0, p.dfsName);
        ASSERT_GE(index, 0) << p.dfsName;
        const QByteArray file = Module1::EntryBytes(0, index);
        EXPECT_EQ(Viewer::BasicListing(file, file.size()), expected) << p.dfsName;

        // What was typed is ASCII, so every byte from &80 is a token.
        for (char c : file)
            if (std::uint8_t(c) >= 0x80) tokens.insert(std::uint8_t(c));
        // Each 0x8D byte counts toward references; the four programs together must hold at least
        // 20.
        references += int(file.count(char(0x8D)));
    }
    // Every token byte from &80 to &FF must appear in some program, except &CE, which the listing
    // writes as nothing.
    for (int t = 0x80; t <= 0xFF; ++t) {
        if (t == 0xCE) continue;
        EXPECT_TRUE(tokens.count(t)) << "no program holds token " << std::hex << t;
    }
    EXPECT_GE(references, 20);
}
