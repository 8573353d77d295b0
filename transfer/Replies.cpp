/*
 * Recognises the BBC program's marker and error lines, reads the leading number of a reply, and
 * builds the command lines the PC sends.
 */
#include "transfer/Replies.h"

namespace Transfer {

namespace {

// Only CR, or LF then CR, may follow a marker; anything else after it, even a blank, rejects the
// reply.
bool IsLineEnd(QByteArrayView rest) { return rest == "\r" || rest == "\n\r"; }

QByteArray Line(QByteArray text) { return text.append(kCR); }

}  // namespace

bool IsMarkerReply(QByteArrayView reply) {
    return reply.startsWith(kMarkerLine) && IsLineEnd(reply.sliced(kMarkerLine.size()));
}

bool IsErrorMarkerReply(QByteArrayView reply) {
    // sliced(1) drops the error marker's first "-", so both forms are tried.
    for (const QByteArrayView marker : {kErrorMarker, kErrorMarker.sliced(1)})
        if (reply.startsWith(marker) && IsLineEnd(reply.sliced(marker.size()))) return true;
    return false;
}

std::optional<long long> ReplyNumber(QByteArrayView reply) {
    qsizetype i = 0;
    while (i < reply.size() && reply[i] == ' ') ++i;
    if (i == reply.size() || reply[i] < '0' || reply[i] > '9') return std::nullopt;
    long long value = 0;
    for (; i < reply.size() && reply[i] >= '0' && reply[i] <= '9'; ++i)
        value = value > (kNumberCeiling - 9) / 10 ? kNumberCeiling : value * 10 + (reply[i] - '0');
    return value;
}

bool CrcReplyMatches(QByteArrayView reply, int crc) {
    const std::optional<long long> value = ReplyNumber(reply);
    return value && *value == crc;
}

QByteArray DiscCommand() { return Line("*DISC"); }
QByteArray DriveCommand(int drive) { return Line("*DRIVE " + QByteArray::number(drive)); }
QByteArray SizeCommand() { return Line("N"); }
QByteArray ReadTrackCommand(int drive, int track) {
    // The nested Line calls give "G", the drive, CR, the track, CR: drive 0, track 5 gives "G0",
    // CR, "5", CR.
    return Line(Line("G" + QByteArray::number(drive)) + QByteArray::number(track));
}
QByteArray WriteTrackCommand(int drive, int track) {
    return Line(Line("g" + QByteArray::number(drive)) + QByteArray::number(track));
}

}  // namespace Transfer
