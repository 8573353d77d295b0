#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace Platform {
class OneShotTimer;
class SerialLine;
}  // namespace Platform

namespace Module8 {

// Every wait of the link, in milliseconds. The defaults are the protocol's;
// tests shorten them.
struct LinkTimeouts {
    int replyFirst = 10000;   // first byte of a reply
    int replyGap = 200;       // a gap this long ends a reply
    int packetLow = 5000;     // a packet's first length byte
    int packetHigh = 1000;    // its second length byte
    int packetByte = 2000;    // each payload byte
    int drainSilence = 2000;  // the drain ends after this much silence...
    int drainCeiling = 30000; // ...or after this long on a line that never falls silent
};
LinkTimeouts& Timeouts();

// The port the link talks through and the one-shot timer that measures its
// waits; the main window hands over its own, tests theirs. nullptr detaches.
// Bytes dropped from an earlier port are forgotten.
void AttachLink(Platform::SerialLine* port, Platform::OneShotTimer* timer);
Platform::SerialLine* LinkPort();

// The port's data-available event: appends what arrived to the receive ring.
// Bytes that find the ring full are dropped and counted; the reader meets
// the gap where they were and fails there.
void StoreReceived(QByteArrayView bytes);
// The timer's action: marks the current wait as run out while the timer is enabled.
void TimerAction();
// Bytes dropped on a full ring and not yet met by a reader.
int DroppedBytes();

// The next received byte 0-255, or -1 when none came within timeoutMs
// (Module1::RXTimeout is then True) or when bytes were lost to a full ring
// at this point (RXTimeout False).
int get_char(int timeoutMs);

// Writes the bytes as they are, opening the port first when needed. Nothing
// while Module1::TXAbort is set; false when nothing was written.
bool Send_Char(QByteArrayView bytes);
// Sends a command or other string, one character at a time with a pause
// after each below 19200 baud, then traces it.
void Send_Cmd(QByteArrayView s);
// Reads one reply into s (emptied first): the first byte within the reply
// time-out, the rest until a gap or until s holds limit characters. True for
// a reply of more than 2 characters that lost nothing.
bool Get_Response(QByteArray& s, int limit);
// Discards received bytes until the line has been silent for the drain's
// silence. Also ends when the user aborts during it or after the ceiling;
// false then (the line is not known to be quiet).
bool Swallow_Rubbish();

// Right after the upload the BBC is still starting the program it was sent
// (it listens only once it runs, and its speed change may garble a byte):
// the upload marks the line unsettled, and the next conversation's first
// command is preceded by one drain, which also gives the program that time.
void MarkLineUnsettled();
// Drains the line once when it is marked unsettled; nothing otherwise.
void SettleLine();

}  // namespace Module8
