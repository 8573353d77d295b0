/*
 * Opens a disc image for sending and hands it out one track per step, read sector by sector into a
 * zero-filled track.
 */
#include "transfer/SendSource.h"

#include "disc/Module1.h"

namespace Transfer {

bool SendSource::Open(const Platform::FileRef& f, int maxTracks, QString* error) {
    file_.setFileName(f.Path());
    if (!f.IsRegularFile() || !file_.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot read %1: %2").arg(f.Path(), f.IsRegularFile() ? file_.errorString()
                                                                                       : QStringLiteral("not a file"));
        // On a failed open the message names the file; a path that is not a regular file reports
        // "not a file".
        return false;
    }
    const qint64 length = file_.size();
    // Steps round up while sectors_ rounds down. With 2560-byte tracks, a 2600-byte file gives 2
    // steps but 10 whole sectors, so its second step goes as all zeros.
    const qint64 steps = (length + Module1::kTrackSize - 1) / Module1::kTrackSize;
    if (length == 0) {
        *error = QStringLiteral("%1 is empty: there is no disc to send.").arg(f.Name());
    } else if (steps > maxTracks) {
        *error = QStringLiteral("%1 holds %2 tracks, more than the %3 the drive takes.").arg(f.Name()).arg(steps).arg(maxTracks);
    } else {
        steps_ = int(steps);
        sectors_ = length / Module1::kSectorSize;
        return true;
    }
    file_.close();
    return false;
}

bool SendSource::Read(int step, Track& track) {
    track.fill(0);
    for (int k = 0; k < Module1::kSectorsPerTrack; ++k) {
        const qint64 sector = qint64(step) * Module1::kSectorsPerTrack + k;
        // Sectors past the last whole one stay zero. A failed seek or a short read fails the step.
        if (sector >= sectors_) break;
        char* into = reinterpret_cast<char*>(track.data()) + k * Module1::kSectorSize;
        if (!file_.seek(sector * Module1::kSectorSize) || file_.read(into, Module1::kSectorSize) != Module1::kSectorSize)
            return false;
    }
    return true;
}

}  // namespace Transfer
