#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace XMLDictionary {

// A node of an XML document: the tree the dictionary reader walks and the
// writer builds. Whitespace-only text is a node like any other text.
struct XmlNode {
    enum class Type { Element, Text, CData, Comment, ProcessingInstruction, EntityReference };

    Type type = Type::Element;
    QString name;  // element name, processing-instruction target or entity name
    QString text;  // text, CDATA, comment or processing-instruction data
    std::vector<std::pair<QString, QString>> attributes;
    std::vector<XmlNode> children;

    static XmlNode Element(const QString& name) { return {Type::Element, name, {}, {}, {}}; }
    static XmlNode Text(const QString& text) { return {Type::Text, {}, text, {}, {}}; }

    bool IsElement() const { return type == Type::Element; }
    // The attribute's value; empty text when the element has none of that name.
    QString Attribute(const QString& attributeName) const;
    // The node as XML text, markup included. Text is escaped ("&", "<", ">",
    // and CR as a character reference so it survives reading); characters
    // that XML cannot carry become U+FFFD. An element without children is
    // written as an empty-element tag.
    QString ToXml() const;
};

}  // namespace XMLDictionary
