/*
 * Checks how LoadXML turns text or a file into dictionary entries: the roots and versions it
 * accepts, how each value element converts, how keys pair with values, and that refused input
 * leaves the dictionary untouched. Read and ValueOf wrap each document and reduce the result to
 * Describe text, so every case is a single string comparison. Generated documents probe the
 * nesting, entity-expansion and external-entity limits, and the last test covers the storage
 * accessors the writer walks with.
 */
#include <gtest/gtest.h>

#include <QUrl>

#include "Values.h"
#include "prefs/DictionaryReader.h"
#include "prefs/XmlParse.h"
#include "support/TempFolder.h"

using namespace XMLDictionary;
using Values::Describe;

namespace {

// Reads a document into a dictionary that already holds Old = 1; gives what
// the dictionary then holds, or "refused" (after checking it is unchanged).
QString Read(const QByteArray& text) {
    // Old = 1 is set first, so a successful read shows it kept and a refused read can be checked
    // for partial changes.
    Dictionary d;
    d.Set("Old", 1);
    if (LoadXML(d, text)) return Describe(d);
    EXPECT_EQ(Describe(d), "dict{Old: integer 1}") << "a refused document changed the dictionary";
    return QStringLiteral("refused");
}

// The program's own flavour around some entries.
QByteArray Doc(const QByteArray& entries) { return "<xmldict version=\"1.1\">" + entries + "</xmldict>"; }

// What one value element reads as under key "k".
QString ValueOf(const QByteArray& element) {
    Dictionary d;
    // Doc supplies a valid 1.1 root, so an unknown element still loads and only leaves k absent.
    EXPECT_TRUE(LoadXML(d, Doc("<key>k</key>" + element)));
    const Value* v = d.Find("k");
    return v ? Describe(*v) : QStringLiteral("absent");
}

// For example, Nested(3) gives <a><a><a></a></a></a>, three levels of an element that is not a
// value.
QByteArray Nested(int depth) { return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth); }

}  // namespace

TEST(DictionaryReader, ExampleReadsInBothFlavours) {
    const QString own = "dict{Old: integer 1, MainLeft: integer 240, DeleteLocked: true, Scale: real 0.5, "
                        "Colours: dict{Back: colour ff0000}, Blob: data 010203}";
    EXPECT_EQ(Read(Values::ExampleText(false).toUtf8()), own);
    // ExampleText(true) is the Apple flavour, in which the colour entry reads back as false.
    EXPECT_EQ(Read(Values::ExampleText(true).toUtf8()), QString(own).replace("colour ff0000", "false"));
}

TEST(DictionaryReader, RootsAndVersions) {
    struct Case { const char* text; bool read; };
    // Versions are compared as numbers, so 1.10 and 1.05 are read and 1.2 and 2 are refused, and a
    // missing version is read. A plist root must be 1.0 or unversioned and its first element must
    // be a dict. Comments, whitespace and later siblings are skipped, and element names match in
    // any case.
    const Case cases[] = {
        {"<xmldict version=\"1.1\"><key>a</key><true/></xmldict>", true},
        {"<xmldict><key>a</key><true/></xmldict>", true},
        {"<xmldict version=\"1.10\"><key>a</key><true/></xmldict>", true},
        {"<xmldict version=\"1.05\"><key>a</key><true/></xmldict>", true},
        {"<xmldict version=\"1.2\"><key>a</key><true/></xmldict>", false},
        {"<xmldict version=\"2\"><key>a</key><true/></xmldict>", false},
        {"<dict><key>a</key><true/></dict>", true},  // any root but plist holds the entries itself
        {"<plist version=\"1.0\"><dict><key>a</key><true/></dict></plist>", true},
        {"<plist>\n <!-- c --> <dict><key>a</key><true/></dict><dict/></plist>", true},
        {"<PLIST version=\"1.0\"><DICT><KEY>a</KEY><TRUE/></DICT></PLIST>", true},
        {"<plist version=\"1.1\"><dict><key>a</key><true/></dict></plist>", false},
        {"<plist version=\"1.0\"><array/><dict><key>a</key><true/></dict></plist>", false},
        {"<plist version=\"1.0\">\n\t<!-- nothing -->\n</plist>", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Read(c.text), c.read ? "dict{Old: integer 1, a: true}" : "refused") << c.text;
}

TEST(DictionaryReader, TextThatIsNotWellFormedIsRefused) {
    // Five levels of entities, each ten copies of the one before, so &e; would expand to 100,000
    // 'a' characters. The document must be refused.
    const QByteArray lol = "<!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                           "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                           "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]><x><key>a</key><string>&e;</string></x>";
    const QByteArray whole = Values::ExampleText(false).toUtf8();
    for (const QByteArray& text : {QByteArray(), QByteArray("not xml at all"), whole.left(whole.size() / 2),
                                   whole + "<junk/>", Doc("<key>a</key><string>&undeclared;</string>"), lol})
        EXPECT_EQ(Read(text), "refused") << text.left(80).constData();
}

TEST(DictionaryReader, NestingBeyondTheLimitIsRefusedNotACrash) {
    EXPECT_NE(Read(Nested(kMaxElementDepth)), "refused");
    EXPECT_EQ(Read(Nested(kMaxElementDepth + 1)), "refused");
    // A depth far past the limit must also be refused rather than bring the reader down.
    EXPECT_EQ(Read(Nested(200000)), "refused");
    // Dict values nested under key k count toward the same depth limit, so 100000 levels are
    // refused.
    const QByteArray dicts = "<key>k</key>" + QByteArray("<dict><key>k</key>").repeated(100000) +
                             QByteArray("</dict>").repeated(100000);
    EXPECT_EQ(Read(Doc(dicts)), "refused");
}

TEST(DictionaryReader, ValueElements) {
    struct Case { const char* element; const char* value; };
    // Integers take their leading numeric prefix, truncated toward zero and clamped to 32 bits, so
    // 3000000000 gives 2147483647. Reals allow a missing whole or fractional part. Colours read
    // hex digits after '#' up to the first non-hex one, so #ff00zz gives ff00. Data is base64 with
    // whitespace ignored. A string keeps its inner markup as text, and unknown or prefixed
    // elements add nothing.
    const Case cases[] = {
        {"<integer>240</integer>", "integer 240"},
        {"<integer>3.9</integer>", "integer 3"},
        {"<integer>-3.9</integer>", "integer -3"},
        {"<integer>12abc</integer>", "integer 12"},
        {"<integer>abc</integer>", "integer 0"},
        {"<integer>3000000000</integer>", "integer 2147483647"},
        {"<integer>-3000000000</integer>", "integer -2147483648"},
        {"<real>.5</real>", "real 0.5"},
        {"<real>-.25x</real>", "real -0.25"},
        {"<real>7.</real>", "real 7"},
        {"<real>-</real>", "real 0"},
        {"<color>#FF0000</color>", "colour ff0000"},
        {"<color>#ff00zz</color>", "colour ff00"},
        {"<color>#0</color>", "colour 0"},
        {"<color></color>", "colour 0"},
        {"<data>AQID</data>", "data 010203"},
        {"<data>\n\t\tAQ\n\t\tID\n\t</data>", "data 010203"},
        {"<data/>", "data "},
        {"<true>ignored</true>", "true"},
        {"<FALSE/>", "false"},
        {"<null/>", "nil"},
        {"<date>2024-02-29T13:05:09.007Z</date>", "date 2024-02-29T13:05:09.007Z"},
        {"<date>not a date</date>", "nil"},
        {"<file>L3RtcC94</file>", "file /tmp/x"},
        {"<file></file>", "nil"},
        {"<string>  two  \n</string>", "string \"  two  \n\""},
        {"<string>   </string>", "string \"   \""},
        {"<string>a&amp;b&#13;&lt;</string>", "string \"a&b\r<\""},
        {"<string>x<b a=\"1\">bold</b><!--c--><![CDATA[<raw>]]>y</string>", "string \"x<b a=\"1\">bold</b><!--c--><![CDATA[<raw>]]>y\""},
        {"<String>Caps</String>", "string \"Caps\""},
        {"<unknown>1</unknown>", "absent"},
        {"<ns:thing>1</ns:thing>", "absent"},  // an undeclared prefix is no reason to refuse the file
    };
    for (const Case& c : cases) EXPECT_EQ(ValueOf(c.element), c.value) << c.element;
}

TEST(DictionaryReader, EachValueTakesTheKeyJustBeforeIt) {
    struct Case { const char* entries; const char* read; };
    // A key waits for the next value element: a second key or an unknown element discards it, and
    // a value with no key is dropped. Keys inside arrays are ignored. A later key that differs
    // only in case replaces the entry but keeps the first spelling. Two dicts under one key merge,
    // and a dict replaces a non-dict.
    const Case cases[] = {
        {"<key>a</key> \n<!-- between --> <integer>1</integer>", "a: integer 1"},
        {"<key>a</key><key>b</key><integer>1</integer>", ""},  // the second key is skipped, the value has none
        {"<integer>1</integer><key>a</key><integer>2</integer>", "a: integer 2"},
        {"<key>a</key><unknown/><integer>1</integer>", ""},
        {"<key> spaced </key><true/>", " spaced : true"},
        {"<key>a</key><integer>1</integer><key>A</key><integer>2</integer>", "a: integer 2"},
        {"<key>l</key><array><key>x</key><integer>1</integer><true/><array/></array>",
         "l: array[integer 1, true, array[]]"},
        {"<key>d</key><dict><key>x</key><integer>1</integer></dict><key>d</key><dict><key>y</key><true/></dict>",
         "d: dict{x: integer 1, y: true}"},
        {"<key>d</key><integer>1</integer><key>d</key><dict><key>y</key><true/></dict>", "d: dict{y: true}"},
    };
    for (const Case& c : cases) {
        const QString read = QString::fromLatin1(c.read);
        EXPECT_EQ(Read(Doc(c.entries)), "dict{Old: integer 1" + (read.isEmpty() ? "" : ", " + read) + "}") << c.entries;
    }
}

TEST(DictionaryReader, ReadingAddsToWhatTheDictionaryHolds) {
    Dictionary d;
    d.Set("Keep", true);
    d.Set("Replace", 1);
    d.Set("Merge", Values::Dict({{"Inner", 1}, {"Other", 2}}));
    // Reading merges into existing entries: replace matches Replace in any case and keeps the
    // stored spelling, a string replaces an integer, and nested dicts merge key by key, so Other
    // survives.
    ASSERT_TRUE(LoadXML(d, Doc("<key>replace</key><string>new</string>"
                               "<key>Merge</key><dict><key>Inner</key><integer>9</integer></dict>")));
    EXPECT_EQ(Describe(d), "dict{Keep: true, Replace: string \"new\", Merge: dict{Inner: integer 9, Other: integer 2}}");
}

TEST(DictionaryReader, EntitiesOutsideTheDocumentAreNeverFetched) {
    TempFolder tmp;
    tmp.Write("secret.txt", "secret");
    // The DOCTYPE declares an entity that points at a real local file. Whether or not the load
    // succeeds, that file's text must not appear.
    const QByteArray text = "<!DOCTYPE xmldict [<!ENTITY e SYSTEM \"" + QUrl::fromLocalFile(tmp.Path("secret.txt")).toEncoded() +
                            "\">]><xmldict><key>s</key><string>[&e;]</string></xmldict>";
    Dictionary d;
    LoadXML(d, text);
    EXPECT_FALSE(Describe(d).contains("secret")) << Describe(d).toStdString();
}

TEST(DictionaryReader, FileThatCannotBeReadIsRefused) {
    TempFolder tmp;
    Dictionary d;
    EXPECT_FALSE(LoadXML(d, tmp.Ref("missing.pref")));
    // An empty child path names the temporary folder itself, which cannot be read as a file.
    EXPECT_FALSE(LoadXML(d, Platform::FileRef(tmp.Path(""))));  // a folder
    tmp.Write("p.pref", Values::ExampleText(false).toUtf8());
    EXPECT_TRUE(LoadXML(d, tmp.Ref("p.pref")));
    // The example yields five entries: MainLeft, DeleteLocked, Scale, Colours and Blob.
    EXPECT_EQ(d.Count(), 5);
}

// The accessors the writer walks a container with: dictionaries and lists
// alike, from index 0, and nothing for any other value or index.
TEST(DictionaryReader, StorageAccessorsTreatDictionariesAndListsAlike) {
    // key1 is nullopt for lists and for values that are not containers, and value1 is the Describe
    // text of the entry at index 1.
    struct Case { const char* what; Value storage; int count; std::optional<QString> key1; QString value1; };
    const Case cases[] = {
        {"dictionary", Values::Dict({{"A", 1}, {"B", QString("two")}}), 2, QString("B"), "string \"two\""},
        {"list", Values::List({1, QString("two")}), 2, std::nullopt, "string \"two\""},
        {"no storage", Value(7), 0, std::nullopt, "nil"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StorageView s = StorageView::Of(c.storage);
        EXPECT_EQ(StorageCount(s), c.count);
        EXPECT_EQ(StorageKey(s, 1), c.key1);
        EXPECT_EQ(Describe(StorageValue(s, 1)), c.value1);
        // Index count is one past the end and -1 is before the start, and both give nil.
        EXPECT_TRUE(StorageValue(s, c.count).IsNil());
        EXPECT_TRUE(StorageValue(s, -1).IsNil());
    }
}
