#pragma once

#include <QFile>
#include <QString>

#include "platform/FileRef.h"
#include "transfer/RunLength.h"

namespace Transfer {

// The image file a send reads, open read-only for the whole send. Each step is
// one track of the file, read afresh for every attempt; whole sectors only,
// the rest of a step sent as zeros.
class SendSource {
public:
    // Opens and checks the file: readable, not empty, and no more tracks than
    // maxTracks. False with the message for the user in *error.
    bool Open(const Platform::FileRef& f, int maxTracks, QString* error);
    int Steps() const { return steps_; }
    // Reads step i into track; false when the file no longer gives its sectors.
    bool Read(int step, Track& track);
    QString ErrorString() const { return file_.errorString(); }

private:
    QFile file_;
    int steps_ = 0;
    qint64 sectors_ = 0;
};

}  // namespace Transfer
