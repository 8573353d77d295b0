// Random documents, heavy in embedded commands and extreme numbers, laid out by
// the formatter built with bounds-checked containers and the address and
// undefined-behaviour sanitizers: every layout must end, and no read or write
// may leave its buffer (a violation aborts the test).
#include <gtest/gtest.h>

#include <QByteArray>

#include <array>
#include <cstdint>
#include <random>
#include <stdexcept>

#include "wordwise/LayOut.h"
#include "wordwise/TextSink.h"

namespace {

class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    int Below(int n) { return int(engine_() % std::uint32_t(n)); }
    template <typename T, std::size_t N>
    const T& Pick(const std::array<T, N>& items) { return items[std::size_t(Below(int(N)))]; }

private:
    std::mt19937 engine_;
};

// Names of the table, some in lower case, and some no command knows.
constexpr std::array<const char*, 44> kNames{
    "IN", "TI", "CI", "FL", "LL", "PL", "TS", "BS", "LS", "CE", "SP", "BP", "PN", "CP", "PC",
    "DH", "DF", "JO", "NJ", "SS", "CO", "EP", "DT", "GF", "OC", "HP", "FP", "DP", "EM", "DM",
    "PP", "LM", "US", "UE", "DS", "DE", "ES", "* ", "FI", "ll", "ce", "us", "XY", "Q,"};

// Numbers at the edges of what the commands accept.
constexpr std::array<const char*, 16> kNumbers{
    "0", "1", "2", "3", "5", "9", "10", "11", "20", "70", "79", "80", "244", "255", "256", "999"};

constexpr std::array<std::uint8_t, 14> kSpecialBytes{
    127, 141, 172, 129, 7, 96, 124, 221, 2, 13, 0, 255, 0xC1, 0x8D};

QByteArray Command(Random& r) {
    QByteArray c("\x02");
    c += kNames[std::size_t(r.Below(int(kNames.size())))];
    const int fields = r.Below(4);
    for (int f = 0; f < fields; ++f) {
        if (f > 0) c += ',';
        if (r.Below(6) == 0) c += QByteArray(r.Below(300), 'p');  // a field of any length
        else c += kNumbers[std::size_t(r.Below(int(kNumbers.size())))];
    }
    switch (r.Below(5)) {
    case 0: c += '\r'; break;
    case 1: break;  // ended by whatever follows
    default: c += '\x07'; break;
    }
    return c;
}

QByteArray Document(Random& r) {
    QByteArray doc;
    const int length = r.Below(500);
    while (doc.size() < length) {
        switch (r.Below(12)) {
        case 0: case 1: case 2: case 3:
            doc += QByteArray(1 + r.Below(14), char('a' + r.Below(26)));
            break;
        case 4: doc += QByteArray(1 + r.Below(2), ' '); break;
        case 5: doc += '\r'; break;
        case 6: doc += char(r.Pick(kSpecialBytes)); break;
        case 7: doc += char(r.Below(256)); break;
        default: doc += Command(r); break;
        }
    }
    return doc;
}

// Checks each piece as it arrives: no line longer than the widest margin plus
// the last column.
class CheckingSink : public Viewer::TextSink {
public:
    void ShowData(const QString& text, Viewer::TextStyle) override {
        for (const QChar c : text) {
            if (c == QLatin1Char('\r')) {
                column = 0;
                continue;
            }
            ++column;
            longest = std::max(longest, column);
        }
        total += text.size();
    }
    qsizetype column = 0;
    qsizetype longest = 0;
    qsizetype total = 0;
};

}  // namespace

TEST(WordWiseFuzz, RandomDocumentsEndWithinTheirBuffers) {
    Random r(20240613);
    for (int i = 0; i < 3000; ++i) {
        const QByteArray doc = Document(r);
        CheckingSink sink;
        WordWise::LayOut(doc, sink);
        ASSERT_LE(sink.longest, 999 + 255) << "document " << i << ": " << doc.toHex().constData();
    }
}

namespace {

// Text of lower-case words between commands that are all ended, and whose
// names and parameters hold no lower-case letter: whatever the commands do to
// the layout, every letter of the text must come out, in order, and the layout
// must end (a runaway is stopped far beyond any layout of these documents).
class LetterSink : public Viewer::TextSink {
public:
    void ShowData(const QString& text, Viewer::TextStyle) override {
        if (runaway) return;
        total += text.size();
        if (total > 50'000'000) {
            runaway = true;
            throw std::runtime_error("the layout does not end");
        }
        for (const QChar c : text)
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) letters += char(c.unicode());
    }
    QByteArray letters;
    qsizetype total = 0;
    bool runaway = false;
};

QByteArray EndedCommand(Random& r) {
    for (;;) {
        const QByteArray name = kNames[std::size_t(r.Below(int(kNames.size())))];
        if (name != name.toUpper()) continue;
        if (name == "DH" || name == "DF")  // the rest of their line is the header or footer
            return "\x02" + name + "\x07" "HEAD\x02PP\x07\r";
        QByteArray c = "\x02" + name;
        if (r.Below(4) != 0) c += kNumbers[std::size_t(r.Below(int(kNumbers.size())))];
        return c + (r.Below(4) == 0 ? '\r' : '\x07');
    }
}

}  // namespace

TEST(WordWiseFuzz, RandomDocumentsLoseNoText) {
    Random r(13);
    for (int i = 0; i < 2000; ++i) {
        QByteArray doc;
        QByteArray letters;
        for (int tokens = 1 + r.Below(60); tokens > 0; --tokens) {
            switch (r.Below(10)) {
            case 0: case 1: case 2: case 3: case 4: {
                const int length = r.Below(3) == 0 ? 1 + r.Below(50) : 1 + r.Below(8);
                for (int k = 0; k < length; ++k) letters += char('a' + r.Below(26));
                doc += letters.right(length) + ' ';
                break;
            }
            case 5: case 6: doc += '\r'; break;
            case 7: doc += char(r.Pick(std::array<std::uint8_t, 4>{221, 172, 127, 141})); break;
            default: doc += EndedCommand(r); break;
            }
        }
        LetterSink sink;
        try {
            WordWise::LayOut(doc, sink);
        } catch (const std::runtime_error& e) {
            FAIL() << e.what() << ": document " << i << ": " << doc.toHex().constData();
        }
        ASSERT_EQ(sink.letters, letters) << "document " << i << ": " << doc.toHex().constData();
    }
}

TEST(WordWiseFuzz, EveryStartByteAtTheEnd) {
    // Each prefix of a command-laden document, so every scan meets the end.
    Random r(7);
    const QByteArray doc = Command(r) + "ab" + Command(r) + Command(r) + "c\xDD" + Command(r);
    for (int n = 0; n <= doc.size(); ++n) {
        CheckingSink sink;
        WordWise::LayOut(doc.left(n), sink);
    }
}
