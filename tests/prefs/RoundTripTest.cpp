#include <gtest/gtest.h>

#include <limits>

#include "Values.h"
#include "prefs/DictionaryReader.h"
#include "prefs/DictionaryWriter.h"

using namespace XMLDictionary;
using Values::Describe;
using Values::Dict;
using Values::List;

namespace {

// Text with characters XML 1.0 cannot carry: a control character, U+FFFE and a lone surrogate.
QString Unwritable() {
    QString s;
    for (char16_t c : {u'a', char16_t(0x1), u'b', char16_t(0xFFFE), u'c', char16_t(0xD800)}) s += QChar(c);
    return s;
}

// A dictionary with a value of every kind, in the places a value can stand.
DictionaryRef EveryKind() {
    QByteArray bytes(100, '\0');
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = char(255 - i);
    return Dict({
        {"Nil", Value()},
        {"Int", -2147483647 - 1},
        {"Int64", qint64(-12)},
        {"Wide", qint64(1) << 40},
        {"Half", 0.5},
        {"Third", 1.0 / 3},
        {"Big", -123456789.25},
        {"When", QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58, 999), Qt::UTC)},
        {"Text", QStringLiteral(" \t<a href=\"x\">&amp;</a>\r\n\u00e9\U0001F600 ")},
        {"Blank", QStringLiteral("   ")},
        {"Empty", QString()},
        {"Odd", Unwritable()},
        {"Yes", true},
        {"No", false},
        {"Red", Colour{0xFF0000}},
        {"Bytes", bytes},
        {"NoBytes", QByteArray()},
        {"File", Platform::FileRef("/tmp/some folder/\u00e9.txt")},
        {"Nested", Dict({{"List", List({1, QStringLiteral("s"), Dict({{"x", Value()}}), List({})})}, {"Deep", Dict({})}})},
        {"", QStringLiteral("empty key")},
    });
}

QString ReadBack(const Dictionary& d, bool apple) {
    Dictionary back;
    EXPECT_TRUE(LoadXML(back, ExportXMLString(d, apple).toUtf8()));
    return Describe(back);
}

}  // namespace

TEST(DictionaryRoundTrip, EveryKindReadsBackAsTheWriterKeepsIt) {
    const QString written = Describe(*EveryKind());
    // What the writer does not keep: 64-bit integers come back in 32 bits,
    // reals at 15 decimals, characters XML cannot carry as U+FFFD.
    QString own = written;
    own.replace("integer64 -12", "integer -12")
        .replace("integer64 1099511627776", "integer 2147483647")
        .replace(QString::number(1.0 / 3, 'g', 17), "0.33333333333333298")
        .replace(Unwritable(), QString::fromUtf16(u"a\uFFFDb\uFFFDc\uFFFD"));
    EXPECT_EQ(ReadBack(*EveryKind(), false), own);
    // The Apple flavour has no element for nil, colours and files.
    QString apple = own;
    apple.replace("Nil: nil", "Nil: false")
        .replace("x: nil", "x: false")
        .replace("Red: colour ff0000", "Red: false")
        .replace(QString::fromUtf16(u"File: file /tmp/some folder/\u00e9.txt"), "File: false");
    EXPECT_EQ(ReadBack(*EveryKind(), true), apple);
}

TEST(DictionaryRoundTrip, SharedContainersComeBackOnceFilled) {
    const auto shared = Dict({{"v", 1}});
    const auto d = Dict({{"a", shared}, {"b", shared}});
    EXPECT_EQ(ReadBack(*d, false), "dict{a: dict{v: integer 1}, b: dict{}}");
}

TEST(DictionaryRoundTrip, RealsThatAreNotFiniteReadBack) {
    const double inf = std::numeric_limits<double>::infinity();
    const auto d = Dict({{"Up", inf}, {"Down", -inf}, {"Nothing", std::numeric_limits<double>::quiet_NaN()}});
    for (const bool apple : {false, true}) {
        Dictionary back;
        ASSERT_TRUE(LoadXML(back, ExportXMLString(*d, apple).toUtf8()));
        EXPECT_EQ(Describe(back), "dict{Up: real inf, Down: real -inf, Nothing: real nan}") << apple;
    }
    // A real too large for a double is read as infinity, written as such and read back so.
    const QString huge = QStringLiteral("1") + QString(400, QLatin1Char('0')) + QStringLiteral(".5");
    Dictionary first, second;
    ASSERT_TRUE(LoadXML(first, ("<xmldict version=\"1.1\"><key>Big</key><real>" + huge + "</real></xmldict>").toUtf8()));
    ASSERT_TRUE(LoadXML(second, ExportXMLString(first, false).toUtf8()));
    EXPECT_EQ(Describe(second), "dict{Big: real inf}");
}
