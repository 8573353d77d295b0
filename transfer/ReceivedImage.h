#pragma once

#include <QSaveFile>
#include <QString>

#include <memory>

#include "platform/FileRef.h"
#include "transfer/RunLength.h"

namespace Transfer {

// The image file a receive writes. Tracks go into a temporary file beside the
// chosen one, which is replaced only when Commit() is called after the last
// track: an aborted or failed receive leaves no partial image and never
// destroys a file that was there before.
class ReceivedImage {
public:
    // False, with the reason in *error, when the file cannot be made.
    bool Open(const Platform::FileRef& f, QString* error);
    // Writes track number index (file order) at its place.
    bool WriteTrack(int index, const Track& track);
    // Puts the finished file in place; false, with the reason, when it could not.
    bool Commit(QString* error);
    QString ErrorString() const;

private:
    std::unique_ptr<QSaveFile> file_;
};

}  // namespace Transfer
