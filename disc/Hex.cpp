/*
 * Converts between numbers and upper-case hex text. Digits and PutDigits write fixed-width digits
 * starting from the low end, Value and Field18 read typed text back, and SixDigitText and
 * IsUpperHex shape and test entry text.
 */
#include "disc/Hex.h"

#include <algorithm>

namespace Hex {

QString Digits(unsigned value, int width) {
    // A negative width gives an empty string, and PutDigits then writes nothing because its loop
    // never runs.
    QString s(std::max(width, 0), Qt::Uninitialized);
    PutDigits(value, width, s.data());
    return s;
}

void PutDigits(unsigned value, int width, QChar* out) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    for (int i = width - 1; i >= 0; --i) {
        out[i] = QChar(kDigits[value & 15]);
        value >>= 4;
    }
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
        // Each new digit shifts the earlier ones left, so only the last eight digits of a long
        // text survive. "1F" gives &1F.
        v = (v << 4) | unsigned(d);
    }
    return v;
}

unsigned Field18(const QString& text) {
    return (Value(text.mid(0, 2)) & 3u) << 16 | (Value(text.mid(2, 2)) & 0xFFu) << 8 | (Value(text.mid(4, 2)) & 0xFFu);
}

QString SixDigitText(const QString& text) { return (QStringLiteral("000000") + text).right(6).toUpper(); }

bool IsUpperHex(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    });
}

}  // namespace Hex
