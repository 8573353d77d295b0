#include "prefs/XmlParse.h"

#include <QXmlStreamReader>

namespace XMLDictionary {
namespace {

XmlNode Leaf(XmlNode::Type type, const QString& name, const QString& text) { return {type, name, text, {}, {}}; }

// The node for the reader's current token inside the root, if it makes one.
std::optional<XmlNode> ContentNode(const QXmlStreamReader& r) {
    switch (r.tokenType()) {
        case QXmlStreamReader::Characters:
            return Leaf(r.isCDATA() ? XmlNode::Type::CData : XmlNode::Type::Text, {}, r.text().toString());
        case QXmlStreamReader::Comment: return Leaf(XmlNode::Type::Comment, {}, r.text().toString());
        case QXmlStreamReader::EntityReference: return Leaf(XmlNode::Type::EntityReference, r.name().toString(), {});
        case QXmlStreamReader::ProcessingInstruction:
            return Leaf(XmlNode::Type::ProcessingInstruction, r.processingInstructionTarget().toString(),
                        r.processingInstructionData().toString());
        default: return std::nullopt;
    }
}

void AppendContent(XmlNode& parent, XmlNode node) {
    // The parser may split one run of text over several tokens; keep it one node.
    if (node.type == XmlNode::Type::Text && !parent.children.empty() &&
        parent.children.back().type == XmlNode::Type::Text) {
        parent.children.back().text += node.text;
        return;
    }
    parent.children.push_back(std::move(node));
}

}  // namespace

std::optional<XmlNode> ParseXmlDocument(const QByteArray& text) {
    QXmlStreamReader r(text);
    r.setNamespaceProcessing(false);  // names are matched as written, prefixes and all
    std::optional<XmlNode> root;
    // The open elements, root first. A node's address stays put while it is
    // open: only its own children vector grows meanwhile.
    std::vector<XmlNode*> open;
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (int(open.size()) >= kMaxElementDepth) {
                r.raiseError(QStringLiteral("Elements nest too deeply."));
                break;
            }
            XmlNode element = XmlNode::Element(r.qualifiedName().toString());
            for (const QXmlStreamAttribute& a : r.attributes())
                element.attributes.emplace_back(a.qualifiedName().toString(), a.value().toString());
            if (open.empty()) {
                root = std::move(element);
                open.push_back(&*root);
            } else {
                open.back()->children.push_back(std::move(element));
                open.push_back(&open.back()->children.back());
            }
        } else if (token == QXmlStreamReader::EndElement) {
            open.pop_back();
        } else if (!open.empty()) {
            if (std::optional<XmlNode> node = ContentNode(r)) AppendContent(*open.back(), std::move(*node));
        }
    }
    if (r.hasError() || !root) return std::nullopt;
    return root;
}

}  // namespace XMLDictionary
