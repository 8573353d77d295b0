/*
 * Converts numbers, hex values and dates between their values and document text, and is forgiving
 * on input: every reader returns a value (0, or an invalid date) instead of failing, and
 * out-of-range integers are held to the 32-bit limits.
 */
#include "prefs/ValueText.h"

#include <cmath>
#include <limits>

namespace XMLDictionary {
namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int HexDigit(QChar c) {
    if (IsDigit(c)) return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    return -1;
}

}  // namespace

double LeadingNumber(const QString& text) {
    qsizetype end = 0;
    // Advances end over the characters that fit; for "12.5kg" the digits, point and digit take end
    // to 4, so the text reads as 12.5.
    const auto skip = [&](auto fits) {
        while (end < text.size() && fits(text[end])) ++end;
    };
    if (text.startsWith(u'-')) ++end;
    skip(IsDigit);
    if (end < text.size() && text[end] == u'.') ++end;
    skip(IsDigit);
    return QStringView(text).left(end).toDouble();  // 0 when there is no digit
}

double RealFromText(const QString& text) {
    const QString word = text.trimmed();
    if (word == QLatin1String("inf")) return std::numeric_limits<double>::infinity();
    if (word == QLatin1String("-inf")) return -std::numeric_limits<double>::infinity();
    if (word == QLatin1String("nan")) return std::numeric_limits<double>::quiet_NaN();
    return LeadingNumber(text);
}

qint32 LeadingInteger(const QString& text) {
    const double v = std::trunc(LeadingNumber(text));
    // The clamp comes before the cast, which is undefined for a double outside the int range:
    // "3000000000" gives 2147483647, and "-7.9" truncates to -7.
    if (v >= double(std::numeric_limits<qint32>::max())) return std::numeric_limits<qint32>::max();
    if (v <= double(std::numeric_limits<qint32>::min())) return std::numeric_limits<qint32>::min();
    return qint32(v);
}

quint32 LeadingHex(const QString& text) {
    quint32 value = 0;
    for (QChar c : text) {
        const int d = HexDigit(c);
        if (d < 0) break;
        // Each digit shifts four bits out at the top, so "123456789" gives 0x23456789.
        value = (value << 4) | quint32(d);
    }
    return value;
}

QString RealText(double value) {
    if (!std::isfinite(value)) return QString::number(value);
    QString s = QString::number(value, 'f', 15);
    while (s.endsWith(u'0') && !s.endsWith(QLatin1String(".0"))) s.chop(1);
    // The sign is taken off so the leading 0 can be dropped. For example, -1e-20 rounds to
    // "-0.000…", trims to "-0.0", then becomes ".0", and the check below leaves it unsigned.
    const bool negative = s.startsWith(u'-');
    if (negative) s.remove(0, 1);
    if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
    // A minus sign only before a value that is still below zero after rounding.
    return negative && s != QLatin1String(".0") ? u'-' + s : s;
}

qint32 Narrow(qint64 value) {
    if (value > std::numeric_limits<qint32>::max()) return std::numeric_limits<qint32>::max();
    if (value < std::numeric_limits<qint32>::min()) return std::numeric_limits<qint32>::min();
    return qint32(value);
}

QString DateText(const QDateTime& value) { return value.toUTC().toString(Qt::ISODateWithMs); }

QDateTime DateFromText(const QString& text) { return QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs); }

}  // namespace XMLDictionary
