/*
 * Wraps a QSaveFile so that a received disc is written track by track into a temporary file, which
 * Commit swaps into place.
 */
#include "transfer/ReceivedImage.h"

namespace Transfer {

bool ReceivedImage::Open(const Platform::FileRef& f, QString* error) {
    file_ = std::make_unique<QSaveFile>(f.Path());
    // No writing in place: an abort would then leave the old file cut short.
    file_->setDirectWriteFallback(false);
    if (file_->open(QIODevice::WriteOnly)) return true;
    if (error) *error = file_->errorString();
    // The file is dropped on failure, so later writes fail and Commit reports "no file".
    file_.reset();
    return false;
}

bool ReceivedImage::WriteTrack(int index, const Track& track) {
    // Each track lands at index times the track size, so tracks may be written in any order; with
    // no file open this is false.
    if (!file_ || !file_->seek(qint64(index) * qint64(track.size()))) return false;
    const auto* bytes = reinterpret_cast<const char*>(track.data());
    return file_->write(bytes, qint64(track.size())) == qint64(track.size());
}

bool ReceivedImage::Commit(QString* error) {
    if (file_ && file_->commit()) return true;
    if (error) *error = ErrorString();
    return false;
}

QString ReceivedImage::ErrorString() const { return file_ ? file_->errorString() : QStringLiteral("no file"); }

}  // namespace Transfer
