/*
 * Writes a Dictionary as XML text in either flavour. ExportXML builds an XmlNode tree.
 * ParseStorage walks a dictionary or list, adding a "key" element for each entry and
 * ValueElement's element for each value. IndentNode puts a newline and tabs before each child, and
 * for containers before its end tag as well. ExportXMLString wraps the tree with the declaration
 * and doctype, and SaveXML writes it through WriteFileSafely.
 */
#include "prefs/DictionaryWriter.h"

#include "platform/SafeWrite.h"
#include "prefs/ValueText.h"

namespace XMLDictionary {
namespace {

const QLatin1String kDeclaration("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
const QLatin1String kDoctype(
    "<!DOCTYPE xmldict PUBLIC \"-//Pellworth//DTD XMLDICT 1.1//EN\" "
    "\"http://www.pellworth.com/DTDs/XMLDictionary-1.1.dtd\">");
const QLatin1String kAppleDoctype(
    "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">");
constexpr int kBase64LineWidth = 45;

// Level 2 gives a newline followed by two tabs.
QString LineStart(int level) { return u'\n' + QString(level, u'\t'); }

XmlNode WithText(const char* name, const QString& text) {
    XmlNode e = XmlNode::Element(QLatin1String(name));
    e.children.push_back(XmlNode::Text(text));
    return e;
}

// Base64 text in lines of 45 characters, each at the element's own level.
XmlNode Base64Element(const char* name, const QByteArray& bytes, int level) {
    XmlNode e = XmlNode::Element(QLatin1String(name));
    const QString text = QString::fromLatin1(bytes.toBase64());
    for (qsizetype i = 0; i < text.size(); i += kBase64LineWidth)
        IndentNode(e, XmlNode::Text(text.mid(i, kBase64LineWidth)), level, false);
    return e;
}

// The element of one value at depth; *closing says whether its end tag goes
// on a line of its own.
XmlNode ValueElement(const Value& v, EnteredContainers& seen, int depth, bool apple, bool* closing) {
    const auto empty = [](const char* name) { return XmlNode::Element(QLatin1String(name)); };
    switch (v.Kind()) {
        // The plist flavour has no null element and writes false; colours and files are written
        // the same way.
        case ValueKind::Nil: return empty(apple ? "false" : "null");
        case ValueKind::Boolean: return empty(*v.If<bool>() ? "true" : "false");
        case ValueKind::Integer: {
            // Written as 32-bit; a 64-bit value goes through Narrow first.
            const qint32 n = v.If<qint32>() ? *v.If<qint32>() : Narrow(*v.If<qint64>());
            return WithText("integer", QString::number(n));
        }
        case ValueKind::Double: return WithText("real", RealText(*v.If<double>()));
        case ValueKind::Date: return WithText("date", DateText(*v.If<QDateTime>()));
        case ValueKind::String: return WithText("string", *v.If<QString>());
        case ValueKind::Colour:
            if (apple) return empty("false");
            // Upper-case hex after '#', so the value 255 gives "#FF".
            return WithText("color", u'#' + QString::number(v.If<Colour>()->value, 16).toUpper());
        case ValueKind::Dictionary:
        case ValueKind::Array: {
            XmlNode e = empty(v.Kind() == ValueKind::Dictionary ? "dict" : "array");
            // Children go one level deeper than the element's own tag.
            ParseStorage(StorageView::Of(v), e, seen, depth + 1, apple);
            *closing = true;
            return e;
        }
        case ValueKind::Bytes: *closing = true; return Base64Element("data", *v.If<QByteArray>(), depth);
        case ValueKind::File:
            if (apple) return empty("false");
            *closing = true;
            return Base64Element("file", v.If<Platform::FileRef>()->Path().toUtf8(), depth);
    }
    // Reached only for a kind outside the switch.
    return empty(apple ? "false" : "null");
}

}  // namespace

void IndentNode(XmlNode& parent, XmlNode child, int level, bool closing) {
    parent.children.push_back(XmlNode::Text(LineStart(level)));
    // A closing child gets a line start before its end tag, so that tag lines up with its start
    // tag.
    if (closing) child.children.push_back(XmlNode::Text(LineStart(level)));
    parent.children.push_back(std::move(child));
}

void ParseStorage(StorageView storage, XmlNode& node, bool apple) {
    EnteredContainers seen;
    ParseStorage(storage, node, seen, 1, apple);
}

void ParseStorage(StorageView storage, XmlNode& node, EnteredContainers& seen, int depth, bool apple) {
    const void* container = storage.dictionary ? static_cast<const void*>(storage.dictionary) : storage.array;
    // A container already entered is not walked again. A cycle therefore ends, and a container met
    // a second time is written as an empty element.
    if (!seen.insert(container).second) return;
    const int count = StorageCount(storage);
    for (int i = 0; i < count; ++i) {
        // Only dictionary entries have keys; list items are written bare.
        if (const std::optional<QString> key = StorageKey(storage, i))
            IndentNode(node, WithText("key", *key), depth, false);
        bool closing = false;
        XmlNode element = ValueElement(StorageValue(storage, i), seen, depth, apple, &closing);
        IndentNode(node, std::move(element), depth, closing);
    }
}

XmlNode ExportXML(const Dictionary& d, bool apple) {
    XmlNode root = XmlNode::Element(QLatin1String(apple ? "plist" : "xmldict"));
    root.attributes.emplace_back(QStringLiteral("version"), QLatin1String(apple ? "1.0" : "1.1"));
    if (apple) {
        XmlNode dict = XmlNode::Element(QStringLiteral("dict"));
        ParseStorage(&d, dict, apple);
        // The plist's "dict" sits at level 0 inside the root, with its entries at level 1.
        IndentNode(root, std::move(dict), 0, true);
    } else {
        ParseStorage(&d, root, apple);
    }
    // Puts the root's end tag on a line of its own.
    root.children.push_back(XmlNode::Text(LineStart(0)));
    return root;
}

QString ExportXMLString(const Dictionary& d, bool apple) {
    return kDeclaration + u'\n' + (apple ? kAppleDoctype : kDoctype) + u'\n' + ExportXML(d, apple).ToXml() + u'\n';
}

bool SaveXML(const Dictionary& d, const Platform::FileRef& file, bool apple) {
    // An empty reference is refused before anything is built.
    if (file.IsNone()) return false;
    return Platform::WriteFileSafely(file, ExportXMLString(d, apple).toUtf8());
}

}  // namespace XMLDictionary
