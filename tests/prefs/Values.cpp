/*
 * Builds dictionaries and arrays in one expression for the tests, turns any Value into text that
 * shows its contents down through every container, and supplies a worked example dictionary
 * together with its expected document text in both flavours. Describe and DescribeEntries call
 * each other and pass a depth counter down, so a container that holds itself still gives finite
 * text. ExampleText puts together Preamble, the root's opening, the tab-indented entry lines and
 * the closing tags.
 */
#include "Values.h"

#include <QStringList>

using namespace XMLDictionary;

namespace Values {

DictionaryRef Dict(std::initializer_list<std::pair<QString, Value>> entries) {
    auto d = std::make_shared<Dictionary>();
    // Entries are set in the order they are listed.
    for (const auto& [key, value] : entries) d->Set(key, value);
    return d;
}

// The items are copied into a new Array held by a shared reference.
ArrayRef List(std::initializer_list<Value> items) { return std::make_shared<Array>(Array{items}); }

namespace {

QString Describe(const Value& v, int depth);

QString DescribeEntries(const Dictionary& d, int depth) {
    QStringList parts;
    // Entries come out in index order, and each value is described one level deeper than its
    // dictionary.
    for (int i = 0; i < d.Count(); ++i) parts << d.KeyAt(i) + QLatin1String(": ") + Describe(d.ValueAt(i), depth + 1);
    return QStringLiteral("dict{") + parts.join(QLatin1String(", ")) + u'}';
}

QString Describe(const Value& v, int depth) {
    // A dictionary that holds itself recurses from depth 0 to depth 9, where this returns "..."
    // and the recursion stops.
    if (depth > 8) return QStringLiteral("...");  // a container that holds itself
    if (v.IsNil()) return QStringLiteral("nil");
    // qint32 is tried before qint64, so the two integer widths describe differently even for equal
    // numbers.
    if (auto n = v.If<qint32>()) return QStringLiteral("integer ") + QString::number(*n);
    if (auto n = v.If<qint64>()) return QStringLiteral("integer64 ") + QString::number(*n);
    // Seventeen significant digits keep doubles that differ only in their last bits apart, for
    // example 0.1 gives 0.10000000000000001.
    if (auto r = v.If<double>()) return QStringLiteral("real ") + QString::number(*r, 'g', 17);
    // Converting to UTC makes the same instant describe alike whatever zone it was stored in.
    if (auto t = v.If<QDateTime>()) return QStringLiteral("date ") + t->toUTC().toString(Qt::ISODateWithMs);
    if (auto s = v.If<QString>()) return QStringLiteral("string \"") + *s + u'"';
    if (auto b = v.If<bool>()) return *b ? QStringLiteral("true") : QStringLiteral("false");
    // Hex with no padding, so Colour{0xFF0000} gives "colour ff0000" and Colour{0} gives "colour
    // 0".
    if (auto c = v.If<Colour>()) return QStringLiteral("colour ") + QString::number(c->value, 16);
    if (auto b = v.If<QByteArray>()) return QStringLiteral("data ") + QString::fromLatin1(b->toHex());
    if (auto f = v.If<Platform::FileRef>()) return QStringLiteral("file ") + f->Path();
    if (auto d = v.If<DictionaryRef>()) return DescribeEntries(**d, depth);
    // Any value not matched above is described as an array.
    QStringList items;
    for (const Value& item : (*v.If<ArrayRef>())->items) items << Describe(item, depth + 1);
    return QStringLiteral("array[") + items.join(QLatin1String(", ")) + u']';
}

}  // namespace

// Public entry point: the recursion starts at depth 0.
QString Describe(const Value& value) { return Describe(value, 0); }
QString Describe(const Dictionary& d) { return DescribeEntries(d, 0); }

DictionaryRef Example() {
    return Dict({{"MainLeft", 240},
                 {"DeleteLocked", true},
                 {"Scale", 0.5},
                 {"Colours", Dict({{"Back", Colour{0xFF0000}}})},
                 {"Blob", QByteArray("\x01\x02\x03", 3)}});
}

QString Preamble(bool apple) {
    return apple ? QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
                                  "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n")
                 : QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<!DOCTYPE xmldict PUBLIC \"-//Pellworth//DTD XMLDICT 1.1//EN\" "
                                  "\"http://www.pellworth.com/DTDs/XMLDictionary-1.1.dtd\">\n");
}

QString ExampleText(bool apple) {
    // When apple is set the colour entry is expected as <false/>, as in the writer's ValueElements
    // cases.
    struct Line { int tabs; const char* text; };
    // The entry lines are the same in both flavours but for the colour.
    const Line entries[] = {
        {1, "<key>MainLeft</key>"}, {1, "<integer>240</integer>"}, {1, "<key>DeleteLocked</key>"},
        {1, "<true/>"},             {1, "<key>Scale</key>"},       {1, "<real>.5</real>"},
        {1, "<key>Colours</key>"},  {1, "<dict>"},                 {2, "<key>Back</key>"},
        {2, apple ? "<false/>" : "<color>#FF0000</color>"},        {1, "</dict>"},
        {1, "<key>Blob</key>"},     {1, "<data>"},                 {1, "AQID"},
        {1, "</data>"},
    };
    // When apple is set the root is plist with a dict inside it, while the program's own flavour
    // has the entries directly under xmldict; in both flavours the entries sit at one tab.
    QString text = Preamble(apple) + QLatin1String(apple ? "<plist version=\"1.0\">\n<dict>\n" : "<xmldict version=\"1.1\">\n");
    // Each line gets its tab count as leading tabs, so {2, "<key>Back</key>"} becomes two tabs,
    // the tag and a newline.
    for (const Line& l : entries) text += QString(l.tabs, u'\t') + QLatin1String(l.text) + u'\n';
    return text + QLatin1String(apple ? "</dict>\n</plist>\n" : "</xmldict>\n");
}

}  // namespace Values
