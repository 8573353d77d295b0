/*
 * Loads a dictionary document into a Dictionary. The file and text forms read and parse the XML
 * and hand the root to the node form, which checks the flavour and version and then calls
 * ParseXML. ParseXML walks the child elements, pairs each "key" with the next element, and stores
 * each value through StoreValue; nested "dict" and "array" elements recurse through ReadContainer.
 * The Storage helpers read or write whichever of a dictionary or list is set.
 */
#include "prefs/DictionaryReader.h"

#include <limits>

#include "platform/ReadFile.h"
#include "prefs/ValueText.h"
#include "prefs/XmlParse.h"

namespace XMLDictionary {
namespace {

bool Named(const XmlNode& node, QLatin1String name) {
    return node.IsElement() && node.name.compare(name, Qt::CaseInsensitive) == 0;
}

// Skips text and other non-element nodes; nullptr when there is no element child.
const XmlNode* FirstElementChild(const XmlNode& node) {
    for (const XmlNode& child : node.children)
        if (child.IsElement()) return &child;
    return nullptr;
}

QByteArray Base64Bytes(const QString& text) {
    // Characters outside the Base64 alphabet (line ends, TABs) are skipped.
    return QByteArray::fromBase64(text.toLatin1());
}

// A nested container: read into the dictionary already under key, or a new one.
Value ReadContainer(const XmlNode& element, Storage storage, const std::optional<QString>& key) {
    if (Named(element, QLatin1String("array"))) {
        auto list = std::make_shared<Array>();
        // A list always starts empty; only dictionaries merge.
        ParseXML(element, Storage{nullptr, list.get()});
        return list;
    }
    const Value existing = StorageByKey(storage, key);
    // The existing dictionary is filled in place, so its entries that the document does not name
    // stay.
    DictionaryRef d = existing.If<DictionaryRef>() ? *existing.If<DictionaryRef>() : std::make_shared<Dictionary>();
    ParseXML(element, Storage{d.get(), nullptr});
    return d;
}

// The value of a scalar element; nullopt for an element the reader skips.
std::optional<Value> ReadScalar(const XmlNode& element) {
    const auto is = [&](const char* name) { return Named(element, QLatin1String(name)); };
    if (is("null")) return Value();
    if (is("true")) return Value(true);
    if (is("false")) return Value(false);
    const QString text = NodeContents(element);
    if (is("integer")) return Value(LeadingInteger(text));
    if (is("real")) return Value(RealFromText(text));
    if (is("string")) return Value(text);
    // mid(1) drops the leading '#' of text like "#FF00".
    if (is("color")) return Value(Colour{LeadingHex(text.mid(1))});
    if (is("data")) return Value(Base64Bytes(text));
    if (is("date")) {
        const QDateTime date = DateFromText(text);
        // A date that does not parse is kept as nil.
        return date.isValid() ? Value(date) : Value();
    }
    if (is("file")) {
        // Only the reference is kept; the file it names is never opened.
        const QString path = QString::fromUtf8(Base64Bytes(text));
        return path.isEmpty() ? Value() : Value(Platform::FileRef(path));
    }
    // Unknown element names, and a "key" met while a key is pending, are skipped.
    return std::nullopt;
}

}  // namespace

bool LoadXML(Dictionary& d, const Platform::FileRef& file) {
    QByteArray text;
    // The largest limit reads the whole file.
    return Platform::ReadFileBytes(file, std::numeric_limits<qint64>::max(), &text) && LoadXML(d, text);
}

bool LoadXML(Dictionary& d, const QByteArray& text) {
    const std::optional<XmlNode> root = ParseXmlDocument(text);
    return root && LoadXML(d, *root);
}

bool LoadXML(Dictionary& d, const XmlNode& root) {
    const XmlNode* entries = &root;
    // The plist flavour reads the entries from its first child; any other root holds them itself.
    double versionLimit = 1.1;
    if (Named(root, QLatin1String("plist"))) {
        entries = FirstElementChild(root);
        if (!entries || !Named(*entries, QLatin1String("dict"))) return false;
        versionLimit = 1.0;
    }
    // Nothing is stored before these checks pass, so a refused document leaves d untouched.
    if (LeadingNumber(root.Attribute(QStringLiteral("version"))) > versionLimit) return false;
    ParseXML(*entries, Storage{&d, nullptr});
    return true;
}

void ParseXML(const XmlNode& element, Storage storage) {
    std::optional<QString> pendingKey;
    for (const XmlNode& child : element.children) {
        if (!child.IsElement()) continue;
        // A "key" counts only when no key is pending. A second "key" in a row is skipped as
        // unknown and drops the pending key too, so the value after it has no key.
        if (Named(child, QLatin1String("key")) && !pendingKey) {
            pendingKey = NodeContents(child);
            continue;
        }
        if (Named(child, QLatin1String("dict")) || Named(child, QLatin1String("array"))) {
            StoreValue(pendingKey, ReadContainer(child, storage, pendingKey), storage);
        } else if (std::optional<Value> value = ReadScalar(child)) {
            StoreValue(pendingKey, std::move(*value), storage);
        }
        // The key is spent on any element that follows it, even an unknown one.
        pendingKey.reset();
    }
}

QString NodeContents(const XmlNode& node) {
    QString out;
    // For example, "<string>a<b/>c</string>" gives "a<b/>c", with the markup kept.
    for (const XmlNode& child : node.children) out += child.type == XmlNode::Type::Text ? child.text : child.ToXml();
    return out;
}

void StoreValue(const std::optional<QString>& key, Value value, Storage storage) {
    if (storage.dictionary) {
        if (key) storage.dictionary->Set(*key, std::move(value));
    } else if (storage.array) {
        storage.array->items.push_back(std::move(value));
    }
}

Value StorageByKey(Storage storage, const std::optional<QString>& key) {
    if (!storage.dictionary || !key) return {};
    const Value* v = storage.dictionary->Find(*key);
    return v ? *v : Value();
}

StorageView StorageView::Of(const Value& value) {
    if (const DictionaryRef* d = value.If<DictionaryRef>()) return StorageView(d->get());
    if (const ArrayRef* a = value.If<ArrayRef>()) return StorageView(a->get());
    return {};
}

int StorageCount(StorageView storage) {
    if (storage.dictionary) return storage.dictionary->Count();
    return storage.array ? int(storage.array->items.size()) : 0;
}

std::optional<QString> StorageKey(StorageView storage, int i) {
    if (!storage.dictionary || i < 0 || i >= storage.dictionary->Count()) return std::nullopt;
    return storage.dictionary->KeyAt(i);
}

Value StorageValue(StorageView storage, int i) {
    if (i < 0 || i >= StorageCount(storage)) return {};
    // The index is checked through StorageCount, so an empty view gives nil for any i.
    return storage.dictionary ? storage.dictionary->ValueAt(i) : storage.array->items[std::size_t(i)];
}

}  // namespace XMLDictionary
