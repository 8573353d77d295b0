#pragma once

#include <QByteArray>

#include <optional>

#include "prefs/XmlNode.h"

namespace XMLDictionary {

// How deeply elements may nest in a document we read; deeper ones are refused
// so a hostile file cannot exhaust the stack of the code that walks the tree.
constexpr int kMaxElementDepth = 128;

// Parses a whole document (encoding from its declaration, UTF-8 by default)
// into the tree of its root element. Whitespace-only text stays. The DOCTYPE
// is passed over: nothing it names is ever fetched, and entity expansion stays
// within the parser's limit. Gives nullopt when the text is not well-formed
// XML or its elements nest deeper than kMaxElementDepth.
std::optional<XmlNode> ParseXmlDocument(const QByteArray& text);

}  // namespace XMLDictionary
