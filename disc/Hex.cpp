#include "disc/Hex.h"

namespace Hex {

QString Digits(unsigned value, int width) {
    QString s = QString::number(value, 16).toUpper();
    if (s.size() < width) return QString(width - s.size(), QLatin1Char('0')) + s;
    return s.right(width);
}

unsigned Value(const QString& text) {
    unsigned v = 0;
    int i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        int d;
        if (c >= u'0' && c <= u'9') d = c - u'0';
        else if (c >= u'a' && c <= u'f') d = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
        else break;
        v = (v << 4) | unsigned(d);
    }
    return v;
}

unsigned Field18(const QString& text) {
    return (Value(text.mid(0, 2)) & 3u) << 16 | (Value(text.mid(2, 2)) & 0xFFu) << 8 | (Value(text.mid(4, 2)) & 0xFFu);
}

}  // namespace Hex
