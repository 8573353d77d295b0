#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// A BBC Micro running the transfer program, simulated on a thread of the
// test behind a pseudo-terminal: the program opens PortPath() as its serial
// port. It keeps a disc per drive (drives 2 and 3 are the second sides of 0
// and 1), answers the protocol's commands byte for byte as the BBC-side
// program does (replies end with LF CR, as BBC BASIC's PRINT ends a line), and
// can be told to misbehave on the replies to come.
class SimulatedBbc {
public:
    enum class FaultKind {
        Silence,           // the reply is not sent at all
        DropByte,          // byte `at` of the reply is left out
        FlipByte,          // byte `at` of the reply has its bits inverted
        WrongCrc,          // a CRC reply is one more than the packet's
        ShortCrc,          // a CRC reply is "7" CR: too short to count
        CrcWithoutDigits,  // a CRC reply holds no number
        PacketLength,      // a track packet's length bytes say `value`
        BadEscape,         // a track packet's first payload bytes are ESC 2
        DelayAt,           // a pause of `ms` before byte `at` of the reply
        Noise,             // after the reply, a byte every `at` ms for `ms` ms
        Flood,             // `value` bytes instead of the reply, all at once
    };
    struct Fault {
        FaultKind kind;
        int at = 0;
        int ms = 0;
        int value = 0;
        // The reply it applies to: 'G' a track packet and its CRC, 'g' the marker
        // before a packet comes, '#' the CRC of a packet that came, 'N', '*' a star
        // command; 0 the next reply of any kind.
        char command = 0;
    };

    SimulatedBbc();
    ~SimulatedBbc();
    SimulatedBbc(const SimulatedBbc&) = delete;
    SimulatedBbc& operator=(const SimulatedBbc&) = delete;

    // Empty when the pseudo-terminal could not be made.
    QString PortPath() const;

    // The disc side in drive 0-3: whole tracks of 2,560 bytes (80 of zeros at start).
    void SetDisc(int drive, const QByteArray& side);
    QByteArray Disc(int drive) const;
    // What "N" answers; none: the size of the current drive's disc, PRINTed.
    void SetSizeReply(std::optional<QByteArray> text);
    // The line end after the marker line and numbers ("\n\r" unless set).
    void SetLineEnd(const QByteArray& end);
    // The output of a star command other than DISC and DRIVE (the marker follows it).
    void SetStarOutput(const QByteArray& command, const QByteArray& output);
    // Scales the simulated program's own waits (1 s for a packet byte, 5 s for an error echo).
    void SetWaitScale(double scale);
    // Paces every reply at this many bytes a second (0: as fast as the line takes them).
    void SetBytesPerSecond(int rate);

    // Applies to the next reply that matches it; faults are used up in order.
    void QueueFault(const Fault& fault);
    // Sends raw bytes after a pause, behind any reply still going out.
    void Send(const QByteArray& bytes, int delayMs = 0);

    // Every byte received from the program so far, and when each came (ms on
    // the peer's clock).
    QByteArray Received() const;
    QList<qint64> ReceivedTimes() const;
    // Upload mode: the BBC's BASIC prompt being typed at, lines are only
    // recorded, nothing is answered.
    void SetUploadMode(bool on);
    void ClearReceived();
    // Whether the closing "Q" has come.
    bool QuitSeen() const;
    // Replies started (a track packet and its CRC count as one).
    int RepliesSent() const;
    // How many times in a row the latest track request ("G" or "g") asked for
    // the same track as the one before it: 0 when it moved on.
    int RepeatedRequests() const;
    // Bytes written to the line so far.
    qint64 BytesSent() const;
    // Waits up to ms until every reply has gone out; true when it has.
    bool WaitSent(int ms) const;

    struct State;

private:
    std::unique_ptr<State> state_;
};
