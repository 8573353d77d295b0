#include "transfer/TrackPackets.h"

#include <algorithm>

#include "disc/Module1.h"
#include "transfer/Link.h"
#include "transfer/LinkCrc.h"
#include "transfer/PacketClock.h"
#include "transfer/Trace.h"

namespace {

void Trace(const QString& message) {
    if (Module1::gTraceWindow) Module8::ShowData(message + QLatin1Char('\r'));
}

QString PacketSize(int length) { return QStringLiteral("Compressed Packet Size %1").arg(length); }

int TimeoutFor(Transfer::TrackDecoder::Next next) {
    using Next = Transfer::TrackDecoder::Next;
    const Module8::LinkTimeouts& t = Module8::Timeouts();
    return next == Next::LowLength ? t.packetLow : next == Next::HighLength ? t.packetHigh : t.packetByte;
}

}  // namespace

namespace Module8 {

bool Get_Track(Transfer::Track& track, int& crc) {
    using Next = Transfer::TrackDecoder::Next;
    using Failure = Transfer::TrackDecoder::Failure;
    Transfer::TrackDecoder decoder(track);
    while (decoder.Wants() != Next::Nothing) {
        const Next next = decoder.Wants();
        const int b = get_char(TimeoutFor(next));
        if (b < 0) {
            // A gap left by a full ring has been traced where it was met.
            if (Module1::RXTimeout) Trace(QStringLiteral("Timeout waiting for response"));
            return false;
        }
        CalcCrc(crc, b);
        decoder.Feed(std::uint8_t(b));
        if (next == Next::HighLength && decoder.Failed() != Failure::BadLength)
            Trace(PacketSize(decoder.PayloadLength()));
    }
    switch (decoder.Failed()) {
        case Failure::None:
            return true;
        case Failure::BadLength:
            Trace(QStringLiteral("Incorrect packet length received"));
            break;
        case Failure::UnknownEscape:
            Trace(QStringLiteral("Unknown ESCAPE sequence"));
            break;
        case Failure::WrongLength:
            Trace(QStringLiteral("Track Decompression Failed - Track Length = %1").arg(decoder.Decoded()));
            break;
    }
    return false;
}

}  // namespace Module8

namespace Module9 {

void Send_Track(const Transfer::Track& track, int& crc) {
    const QByteArray packet = Transfer::EncodeTrack(track);
    Trace(PacketSize(int(packet.size()) - 2));
    crc = 0;
    // A byte a millisecond, each due at the packet's start plus its place:
    // a wait that overruns delays only the byte after it, so the overruns
    // never add up over the packet. Events are served after every byte.
    const Transfer::PacketClock& clock = Transfer::PacketPace();
    const qint64 start = clock.now();
    for (qsizetype i = 0; i < packet.size(); ++i) {
        const char c = packet[i];
        Module8::CalcCrc(crc, static_cast<unsigned char>(c));
        Module8::Send_Char(QByteArrayView(&c, 1));
        clock.wait(int(std::max<qint64>(0, start + i + 1 - clock.now())));
        if (Module1::TXAbort) return;
    }
}

}  // namespace Module9
