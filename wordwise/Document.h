#pragma once

#include <QByteArray>

#include <utility>

namespace WordWise {

// The document's bytes, copied once so that nothing the user does meanwhile
// can change them under a layout. Every position outside them reads as the
// end of the text, so no scan can leave the document.
class Document {
public:
    static constexpr int kEnd = -1;

    explicit Document(QByteArray bytes) : bytes_(std::move(bytes)) {}

    int Size() const { return int(bytes_.size()); }
    // The byte at pos (0-255), or kEnd at or past the end (and before the start).
    int At(qint64 pos) const {
        if (pos < 0 || pos >= bytes_.size()) return kEnd;
        return quint8(bytes_[qsizetype(pos)]);
    }

private:
    QByteArray bytes_;
};

}  // namespace WordWise
