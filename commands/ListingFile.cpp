#include "commands/ListingFile.h"

namespace {

constexpr qsizetype kChunk = 1 << 16;

}  // namespace

ListingFile::ListingFile(const Platform::FileRef& target) : file_(target.Path()) { pending_.reserve(2 * kChunk); }

bool ListingFile::Open() {
    // Unbuffered, so a short write shows at once and the old file is never replaced.
    if (file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return true;
    error_ = file_.errorString();
    return false;
}

void ListingFile::Write(const QString& text) {
    pending_ += text.toUtf8();
    if (pending_.size() >= kChunk) Flush();
}

void ListingFile::Flush() {
    if (!failed_ && file_.write(pending_) != pending_.size()) {
        failed_ = true;
        error_ = file_.errorString();
    }
    pending_.resize(0);  // keeps its room for the next piece
}

bool ListingFile::Commit() {
    Flush();
    if (failed_) {
        file_.cancelWriting();
        return false;
    }
    if (file_.commit()) return true;
    error_ = file_.errorString();
    return false;
}
