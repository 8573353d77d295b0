#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace Transfer {

// The line the BBC-side program ends a successful command with, and the one
// it sends instead when the command failed.
inline constexpr QByteArrayView kMarkerLine = "-----BBC-----PC-----";
inline constexpr QByteArrayView kErrorMarker = "-----BBCerror1-----PC-----";

constexpr char kCR = 13;
constexpr char kLF = 10;
// What the PC sends to make the BBC abandon what it is doing.
inline constexpr QByteArrayView kAbortSequence = "\x1b\x02";

// Exactly the marker line followed by CR, or by LF and CR.
bool IsMarkerReply(QByteArrayView reply);
// Exactly the error marker, with or without its first "-", followed by CR or by LF and CR.
bool IsErrorMarkerReply(QByteArrayView reply);

// The reply's leading decimal number, blanks before it skipped; none when no
// digit comes first. A number too long to hold saturates at kNumberCeiling.
constexpr long long kNumberCeiling = 999'999'999'999'999'999LL;
std::optional<long long> ReplyNumber(QByteArrayView reply);

// Whether a CRC reply carries the PC's own value. A reply with no digits never
// matches, even a CRC of 0.
bool CrcReplyMatches(QByteArrayView reply, int crc);

// Commands, numbers in plain decimal and every line ended by CR.
QByteArray DiscCommand();                  // "*DISC"
QByteArray DriveCommand(int drive);        // "*DRIVE d"
QByteArray SizeCommand();                  // "N"
QByteArray ReadTrackCommand(int drive, int track);   // "G" d CR t CR
QByteArray WriteTrackCommand(int drive, int track);  // "g" d CR t CR

}  // namespace Transfer
