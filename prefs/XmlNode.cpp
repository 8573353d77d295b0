/*
 * Serializes an XmlNode tree back to XML text. ToXml recurses through element children, and only
 * text and attribute values pass through Escaped; CDATA, comments, processing instructions and
 * names are written as stored.
 */
#include "prefs/XmlNode.h"

namespace XMLDictionary {
namespace {

// Characters XML 1.0 text can carry, in UTF-16 (pairs of surrogates are taken
// together by the caller).
bool XmlCanCarry(char16_t c) { return c == 0x9 || c == 0xA || (c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c <= 0xFFFD); }

QString Escaped(const QString& text, bool attribute) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
            case u'&': out += QLatin1String("&amp;"); continue;
            case u'<': out += QLatin1String("&lt;"); continue;
            case u'>': out += QLatin1String("&gt;"); continue;
            case u'\r': out += QLatin1String("&#13;"); continue;
            // A double quote needs escaping only inside attribute values, which ToXml encloses in
            // double quotes.
            case u'"': out += attribute ? QLatin1String("&quot;") : QLatin1String("\""); continue;
        }
        // A valid surrogate pair is copied as a unit; a lone surrogate fails XmlCanCarry and
        // becomes U+FFFD.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else {
            out += XmlCanCarry(c.unicode()) ? c : QChar(0xFFFD);
        }
    }
    return out;
}

}  // namespace

QString XmlNode::Attribute(const QString& attributeName) const {
    for (const auto& [n, v] : attributes)
        if (n == attributeName) return v;
    return {};
}

QString XmlNode::ToXml() const {
    switch (type) {
        case Type::Text: return Escaped(text, false);
        case Type::CData: return QLatin1String("<![CDATA[") + text + QLatin1String("]]>");
        case Type::Comment: return QLatin1String("<!--") + text + QLatin1String("-->");
        case Type::EntityReference: return u'&' + name + u';';
        case Type::ProcessingInstruction:
            // A space separates target and data only when there is data: "<?t?>" or "<?t d?>".
            return QLatin1String("<?") + name + (text.isEmpty() ? QString() : u' ' + text) + QLatin1String("?>");
        case Type::Element: break;
    }
    QString out = u'<' + name;
    for (const auto& [n, v] : attributes) out += u' ' + n + QLatin1String("=\"") + Escaped(v, true) + u'"';
    // Any child counts, even an empty text node, so such an element still gets an end tag.
    if (children.empty()) return out + QLatin1String("/>");
    out += u'>';
    for (const XmlNode& child : children) out += child.ToXml();
    return out + QLatin1String("</") + name + u'>';
}

}  // namespace XMLDictionary
