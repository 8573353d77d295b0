#pragma once

#include <QString>

#include "platform/FileRef.h"
#include "prefs/Dictionary.h"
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

}  // namespace XMLDictionary
