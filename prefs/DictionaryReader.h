#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "platform/FileRef.h"
#include "prefs/Dictionary.h"
#include "prefs/XmlNode.h"

// Reads a dictionary document of either flavour: the program's own (any root
// but "plist", version 1.1 or lower) and the Apple property list ("plist"
// version 1.0 or lower holding a "dict"). Element names match without regard
// to letter case; elements the reader does not know are skipped.
//
// Reading adds to the dictionary it is given: entries the document does not
// name stay, and a "dict" read under a key that holds a dictionary is merged
// into it. When the document is refused (false), the dictionary is untouched.
namespace XMLDictionary {

// A place values are read into: a dictionary, a list, or nowhere (values are
// dropped).
struct Storage {
    Dictionary* dictionary = nullptr;
    Array* array = nullptr;
};

// The file form: false when the file cannot be opened or read, or its text is refused.
bool LoadXML(Dictionary& d, const Platform::FileRef& file);
// The text form: false when the text is not well-formed XML (or nests too deeply)
// or the document is refused.
bool LoadXML(Dictionary& d, const QByteArray& text);
// The document form, on the root element: false when the root's version is
// above its flavour's limit or a "plist" does not hold a "dict" first.
bool LoadXML(Dictionary& d, const XmlNode& root);

// Reads the children of an element into storage: a "key" element names the
// value element that follows it; other nodes in between do not matter.
void ParseXML(const XmlNode& element, Storage storage);

// The text of a node: its text children as they are, any other child as its
// XML text with markup.
QString NodeContents(const XmlNode& node);

// Stores a value: under its key in a dictionary (a value without a key is
// dropped there), as the last item of a list; nowhere else.
void StoreValue(const std::optional<QString>& key, Value value, Storage storage);

// The value a dictionary holds under key; nil for anything else.
Value StorageByKey(Storage storage, const std::optional<QString>& key);

// A place values are read from: a dictionary, a list, or nothing.
struct StorageView {
    const Dictionary* dictionary = nullptr;
    const Array* array = nullptr;

    StorageView() = default;
    StorageView(const Dictionary* d) : dictionary(d) {}
    StorageView(const Array* a) : array(a) {}
    StorageView(Storage s) : dictionary(s.dictionary), array(s.array) {}
    // The dictionary or list a value holds; nothing for any other value.
    static StorageView Of(const Value& value);
};

// Entries of a dictionary or items of a list; 0 for nothing.
int StorageCount(StorageView storage);
// The key of dictionary entry i (from 0); none for a list or nothing.
std::optional<QString> StorageKey(StorageView storage, int i);
// The value of dictionary entry i or list item i (both from 0); nil for nothing.
Value StorageValue(StorageView storage, int i);

}  // namespace XMLDictionary
