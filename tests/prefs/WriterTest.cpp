/*
 * Checks ExportXMLString and SaveXML: the exact text of the example in both flavours, empty
 * dictionaries, the element each kind of value becomes, escaping, indentation of nested
 * containers, containers met a second time, base64 line splitting, and saves that replace or fail
 * to write a file. OneEntry wraps a single value under key "k", and Body cuts out what lies
 * between the root's tags, so most checks do not depend on the preamble.
 */
#include <gtest/gtest.h>

#include <QDir>

#include <cmath>
#include <limits>
#include <unistd.h>
#include <sys/stat.h>

#include "Values.h"
#include "prefs/DictionaryWriter.h"
#include "support/TempFolder.h"

using namespace XMLDictionary;
using Values::Dict;
using Values::List;

namespace {

// The document of a dictionary holding one entry "k".
QString OneEntry(const Value& v, bool apple = false) { return ExportXMLString(*Dict({{"k", v}}), apple); }

// What stands between the root's start tag and its end tag in the program's own flavour.
QString Body(const Dictionary& d) {
    const QString doc = ExportXMLString(d, false);
    const QString start = QStringLiteral("<xmldict version=\"1.1\">");
    // from points just past the start tag, so the body keeps the newline that follows it; an empty
    // dictionary gives a body of "\n".
    const qsizetype from = doc.indexOf(start) + start.size();
    return doc.mid(from, doc.lastIndexOf(QLatin1String("</xmldict>")) - from);
}

}  // namespace

TEST(DictionaryWriter, ExampleComesOutCharacterForCharacter) {
    // Streaming apple names the flavour when a comparison fails.
    for (bool apple : {false, true}) EXPECT_EQ(ExportXMLString(*Values::Example(), apple), Values::ExampleText(apple)) << apple;
}

TEST(DictionaryWriter, EmptyDictionary) {
    EXPECT_EQ(ExportXMLString(Dictionary(), false), Values::Preamble(false) + "<xmldict version=\"1.1\">\n</xmldict>\n");
    EXPECT_EQ(ExportXMLString(Dictionary(), true),
              Values::Preamble(true) + "<plist version=\"1.0\">\n<dict>\n</dict>\n</plist>\n");
}

TEST(DictionaryWriter, ValueElements) {
    struct Case { Value value; bool apple; const char* element; };
    // Reals are written without a leading zero and keep at least one fractional digit (2.0), with
    // up to 15 significant digits (1/3). qint64 values are clamped to the 32-bit range, so
    // 5000000000 becomes 2147483647. Only &, < and > are escaped, and CR becomes &#13;. Nil,
    // colours and files become <false/> when apple is set.
    const Case cases[] = {
        {0.5, false, "<real>.5</real>"},
        {2.0, false, "<real>2.0</real>"},
        {-0.25, false, "<real>-.25</real>"},
        {0.0, false, "<real>.0</real>"},
        {-1e-20, false, "<real>.0</real>"},  // rounds to zero: no minus sign
        {1.0 / 3, false, "<real>.333333333333333</real>"},
        {1234567.125, false, "<real>1234567.125</real>"},
        {-7, false, "<integer>-7</integer>"},
        {qint64(5000000000), false, "<integer>2147483647</integer>"},
        {qint64(-5000000000), false, "<integer>-2147483648</integer>"},
        {QStringLiteral("a&b<c>d\"e"), false, "<string>a&amp;b&lt;c&gt;d\"e</string>"},
        {QStringLiteral("line\r\nend"), false, "<string>line&#13;\nend</string>"},
        {QString(), false, "<string></string>"},
        {Value(), false, "<null/>"},
        {Value(), true, "<false/>"},
        {false, false, "<false/>"},
        {Colour{0}, false, "<color>#0</color>"},
        {Colour{0xFF0000}, true, "<false/>"},
        {Platform::FileRef("/tmp/x"), true, "<false/>"},
        {Platform::FileRef("/tmp/x"), false, "<file>\n\tL3RtcC94\n\t</file>"},
        {QByteArray(), false, "<data>\n\t</data>"},
        {QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9, 7), Qt::UTC), false, "<date>2024-02-29T13:05:09.007Z</date>"},
    };
    for (const Case& c : cases) {
        const QString doc = OneEntry(c.value, c.apple);
        // The element must follow the key on the next line at one tab and end with its own
        // newline; the whole document is printed when it does not.
        EXPECT_TRUE(doc.contains(QLatin1String("\t<key>k</key>\n\t") + QLatin1String(c.element) + u'\n')) << c.element << "\n" << doc.toStdString();
    }
}

TEST(DictionaryWriter, KeysAreEscaped) {
    // Keys are escaped the same way as string values.
    EXPECT_EQ(Body(*Dict({{"a<&>b", 1}})), "\n\t<key>a&lt;&amp;&gt;b</key>\n\t<integer>1</integer>\n");
}

TEST(DictionaryWriter, ContainersNestOneLevelDeeperAndCloseOnTheirOwnLine) {
    const auto d = Dict({{"Inner", Dict({{"List", List({1, Dict({{"x", true}})})}})}, {"After", 2}});
    // Each container adds one tab for its contents and closes on its own line at its opening
    // depth; array items carry no keys.
    EXPECT_EQ(Body(*d),
              "\n\t<key>Inner</key>\n\t<dict>"
              "\n\t\t<key>List</key>\n\t\t<array>"
              "\n\t\t\t<integer>1</integer>"
              "\n\t\t\t<dict>\n\t\t\t\t<key>x</key>\n\t\t\t\t<true/>\n\t\t\t</dict>"
              "\n\t\t</array>"
              "\n\t</dict>"
              "\n\t<key>After</key>\n\t<integer>2</integer>\n");
}

TEST(DictionaryWriter, ContainerMetTwiceIsWrittenEmpty) {
    const auto shared = Dict({{"v", 1}});
    // The second reference to the same dictionary is written as an empty dict even though there is
    // no cycle.
    EXPECT_EQ(Body(*Dict({{"a", shared}, {"b", shared}})),
              "\n\t<key>a</key>\n\t<dict>\n\t\t<key>v</key>\n\t\t<integer>1</integer>\n\t</dict>"
              "\n\t<key>b</key>\n\t<dict>\n\t</dict>\n");

    const auto self = Dict({{"n", 1}});
    self->Set("self", self);
    // A dictionary holding itself ends with an empty dict where it would meet itself again.
    EXPECT_EQ(Body(*self), "\n\t<key>n</key>\n\t<integer>1</integer>\n\t<key>self</key>\n\t<dict>\n\t</dict>\n");
    // While the dictionary holds a shared reference to itself it keeps itself alive.
    self->Set("self", Value());  // break the cycle so the test does not leak it

    const auto list = List({1});
    list->items.push_back(list);
    // The same rule holds for an array: the inner repeat comes out as an empty array element.
    EXPECT_EQ(Body(*Dict({{"l", list}})), "\n\t<key>l</key>\n\t<array>\n\t\t<integer>1</integer>\n\t\t<array>\n\t\t</array>\n\t</array>\n");
    list->items.pop_back();
}

TEST(DictionaryWriter, DataLinesOf45AtTheElementsOwnDepth) {
    QByteArray bytes(100, '\0');
    // i * 7 wraps around when converted to char, so the 100 bytes cover many different values.
    for (int i = 0; i < 100; ++i) bytes[i] = char(i * 7);
    const QString b64 = QString::fromLatin1(bytes.toBase64());
    // 100 bytes give 4 * ceil(100 / 3) = 136 base64 characters, which split into lines of 45, 45,
    // 45 and 1.
    ASSERT_EQ(b64.size(), 136);
    const QString body = Body(*Dict({{"d", Dict({{"bytes", bytes}})}}));
    // The data sits inside a nested dict, so its lines and closing tag take that element's two
    // tabs, not one.
    EXPECT_TRUE(body.contains("\n\t\t<data>\n\t\t" + b64.mid(0, 45) + "\n\t\t" + b64.mid(45, 45) + "\n\t\t" +
                              b64.mid(90, 45) + "\n\t\t" + b64.mid(135) + "\n\t\t</data>\n\t</dict>"))
        << body.toStdString();
}

TEST(DictionaryWriter, SaveReplacesTheWholeFile) {
    TempFolder tmp;
    // The old file is longer than the new document, so any leftover tail would show up if the file
    // were not replaced whole.
    tmp.Write("p.pref", QByteArray(5000, 'x'));
    ASSERT_TRUE(SaveXML(*Values::Example(), tmp.Ref("p.pref"), false));
    EXPECT_EQ(tmp.Read("p.pref"), Values::ExampleText(false).toUtf8());
}

TEST(DictionaryWriter, SaveThatCannotCreateTheFileFails) {
    TempFolder tmp;
    QDir(tmp.Path("")).mkdir("taken");
    // The folder must survive the failed save, as the next check confirms.
    EXPECT_FALSE(SaveXML(Dictionary(), tmp.Ref("taken"), false)) << "the path is a folder";
    EXPECT_TRUE(QFileInfo(tmp.Path("taken")).isDir());
    EXPECT_FALSE(SaveXML(Dictionary(), tmp.Ref("missing/p.pref"), false)) << "the parent folder is missing";
    // A save does not create a missing parent folder.
    EXPECT_FALSE(QFileInfo::exists(tmp.Path("missing")));
    EXPECT_FALSE(SaveXML(Dictionary(), Platform::FileRef(), false)) << "no file at all";
}

TEST(DictionaryWriter, FailedSaveInAReadOnlyFolderKeepsTheOldFile) {
    // Root ignores the folder's permissions, so this case cannot fail as root and is skipped.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempFolder tmp;
    QDir(tmp.Path("")).mkdir("ro");
    tmp.Write("ro/p.pref", "old contents");
    ASSERT_EQ(::chmod(QFile::encodeName(tmp.Path("ro/p.pref")).constData(), 0400), 0);
    // The file is set read-only and the folder loses write permission, so the save can neither
    // write the file nor create anything beside it.
    ASSERT_EQ(::chmod(QFile::encodeName(tmp.Path("ro")).constData(), 0500), 0);
    EXPECT_FALSE(SaveXML(*Values::Example(), tmp.Ref("ro/p.pref"), false));
    ::chmod(QFile::encodeName(tmp.Path("ro")).constData(), 0700);
    // The old contents must still be there after the failed save.
    EXPECT_EQ(tmp.Read("ro/p.pref"), "old contents");
}
