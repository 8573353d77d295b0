#pragma once

#include <QString>

#include <unordered_set>

#include "platform/FileRef.h"
#include "prefs/Dictionary.h"
#include "prefs/DictionaryReader.h"
#include "prefs/XmlNode.h"

// Writes a dictionary as a dictionary document: the XML declaration, a DOCTYPE
// line, then the root element with one entry a line, indented by one TAB a
// level, LF line ends, UTF-8. The program's own flavour has the root "xmldict"
// version "1.1" holding the entries; the Apple flavour (apple = true) a root
// "plist" version "1.0" holding one "dict" with them, where nil, colours and
// file references are written as "false".
//
// Integers are written in 32 bits (a 64-bit one is held to the 32-bit range),
// reals to 15 decimals. A container met a second time in one document, also
// one that holds itself, is written without its entries.
namespace XMLDictionary {

// Replaces the file with the document. The old file is replaced only once the
// whole document is written; false when the file cannot be written, the old
// one then stays as it was.
bool SaveXML(const Dictionary& d, const Platform::FileRef& file, bool apple);

// The document text, DOCTYPE included.
QString ExportXMLString(const Dictionary& d, bool apple);

// The root element of the document with its layout whitespace.
XmlNode ExportXML(const Dictionary& d, bool apple);

// The containers one export has entered, so that one met again is written empty.
using EnteredContainers = std::unordered_set<const void*>;

// Writes the entries of a dictionary (key, then value) or the items of a list
// into node at depth, nested containers one level deeper. The three-argument
// form starts an export at depth 1.
void ParseStorage(StorageView storage, XmlNode& node, bool apple);
void ParseStorage(StorageView storage, XmlNode& node, EnteredContainers& seen, int depth, bool apple);

// Appends child to parent on a line of its own: a line end and `level` TABs go
// before it; closing puts the same before its end tag.
void IndentNode(XmlNode& parent, XmlNode child, int level, bool closing);

}  // namespace XMLDictionary
