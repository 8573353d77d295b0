#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "wordwise/TextSink.h"

// Readable failures: texts printed with CR shown as \r.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << QString(s).replace(QLatin1Char('\r'), QLatin1String("\\r")).toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    for (const QString& s : l) { PrintTo(s, os); *os << ", "; }
    *os << '}';
}

// Small WordWise documents written byte by byte, and what laying them out gives.
namespace Doc {

// An embedded command: start byte, name and parameters, end byte (7 unless given).
inline QByteArray Cmd(const char* nameAndParameters, char end = '\x07') {
    return QByteArray("\x02") + nameAndParameters + end;
}

inline QString Spaces(int n) { return QString(n, QLatin1Char(' ')); }

// Collects what the formatter displays, merging pieces of equal style. A
// layout that runs away (far more text than any fixture here can give) is
// stopped by an exception, so its test fails instead of hanging.
class Recorder : public Viewer::TextSink {
public:
    void ShowData(const QString& text, Viewer::TextStyle style) override {
        if (runaway) return;
        total += text.size();
        if (total > kRunaway) {
            runaway = true;
            throw std::runtime_error("the layout does not end");
        }
        if (!pieces.empty() && pieces.back().second == style) pieces.back().first += text;
        else pieces.emplace_back(text, style);
    }

    QString Text() const {
        QString all;
        for (const auto& piece : pieces) all += piece.first;
        return all;
    }
    // Underlined text between < and >, bold text between [ and ].
    QString Marked() const {
        QString all;
        for (const auto& [text, style] : pieces) {
            QString t = text;
            if (style.bold) t = "[" + t + "]";
            if (style.underline) t = "<" + t + ">";
            all += t;
        }
        return all;
    }

    std::vector<std::pair<QString, Viewer::TextStyle>> pieces;

private:
    static constexpr qsizetype kRunaway = 1'000'000;
    qsizetype total = 0;
    bool runaway = false;
};

struct Result {
    QString text;           // CR is the only line end
    QString marked;         // as Recorder::Marked
    QStringList lines;      // text split at each CR
    QStringList unrecognised;
};

Result Lay(const QByteArray& document);

// A word too long for any line: the first line after doc shows how long a line is.
inline const QByteArray kLongWord(300, 'x');
inline int FirstLineLength(const QByteArray& doc) { return int(Lay(doc + kLongWord).lines.value(0).size()); }

}  // namespace Doc
