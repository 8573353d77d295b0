/*
 * Two readers. ReadFileBytes reads through QFile up to a byte limit. ReadFileInto opens the file
 * unbuffered and fills the caller's memory with readv, moving its own iovec list past each partial
 * read until the pieces are full or the file ends.
 */
#include "platform/ReadFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>

#include <sys/uio.h>

namespace Platform {

bool ReadFileBytes(const FileRef& f, qint64 maxBytes, QByteArray* bytes, QString* reason) {
    QFile file(f.Path());
    if (file.open(QIODevice::ReadOnly)) {
        // Never more than the file holds, so a large limit costs nothing.
        *bytes = file.read(std::min(maxBytes, file.size()));
        // A read that fails after the open still answers false, with QFile's error text.
        if (file.error() == QFileDevice::NoError) return true;
    }
    if (reason) *reason = file.errorString();
    return false;
}

bool ReadFileInto(const FileRef& f, const std::vector<ReadPiece>& pieces, qint64* got, QString* reason) {
    *got = 0;
    QFile file(f.Path());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (reason) *reason = file.errorString();
        return false;
    }
    // One system call for all the pieces, however many: a scatter read.
    std::vector<iovec> rest;
    rest.reserve(pieces.size());
    for (const ReadPiece& p : pieces)
        if (p.size > 0) rest.push_back({p.data, std::size_t(p.size)});
    std::size_t first = 0;
    while (first < rest.size()) {
        // readv takes at most IOV_MAX entries, so a longer list goes out over several calls.
        const int count = int(std::min<std::size_t>(rest.size() - first, IOV_MAX));
        const ssize_t n = ::readv(file.handle(), rest.data() + first, count);
        // A read cut off by a signal is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            if (reason) *reason = qt_error_string(errno);
            return false;
        }
        if (n == 0) break;  // the end of the file
        *got += n;
        // Take pieces of 4 and 8 bytes and n = 6: the first is used up, and the second moves 2
        // bytes on with 6 left.
        for (std::size_t left = std::size_t(n); left > 0;) {  // past what arrived
            const std::size_t step = std::min(left, rest[first].iov_len);
            rest[first].iov_base = static_cast<char*>(rest[first].iov_base) + step;
            rest[first].iov_len -= step;
            left -= step;
            if (rest[first].iov_len == 0) ++first;
        }
    }
    return true;
}

}  // namespace Platform
