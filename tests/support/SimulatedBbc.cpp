/*
 * A BBC-side peer behind a pseudo-terminal, run on its own thread. Run loops forever: it writes
 * queued output as it falls due, polls the master for input, and passes each byte to Handle under
 * the mutex. Handle moves between three modes: Line gathers CR-ended commands, Packet collects an
 * uploaded track, and Echo waits for the PC to send the error marker back. Every reply goes
 * through Reply, or through Emit directly, which applies the first matching queued fault. The
 * public methods take the same mutex, so a test can change settings or read results while the
 * thread runs.
 */
#include "support/SimulatedBbc.h"

#include <QElapsedTimer>
#include <QHash>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include "support/PeerCodec.h"

namespace {

constexpr char kEsc = 27;
const QByteArray kMarker = "-----BBC-----PC-----";
const QByteArray kErrorMarker = "-----BBCerror1-----PC-----";
// Base waits, multiplied through Scaled by SetWaitScale.
constexpr int kPacketByteWaitMs = 1000;
constexpr int kEchoWaitMs = 5000;

// Bytes of a packet from the PC, kept until the payload length and any escape
// begun inside it have arrived.
struct PacketCollector {
    QByteArray bytes;
    int remaining = -1;  // payload bytes still owed; -1 until both length bytes are in
    // An ESC just read sets escape to -1 until its code byte arrives.
    int escape = 0;      // bytes still owed by the escape being read
    bool abandoned = false;

    // Complete once the declared payload is used up and no escape is half read. An abandoned
    // packet counts as complete at once, so the reader goes back to lines.
    bool Complete() const { return abandoned || (remaining <= 0 && escape == 0 && bytes.size() >= 2); }

    void Feed(unsigned char b) {
        bytes += char(b);
        if (bytes.size() == 2) {
            // Little-endian: bytes 0x10 0x02 mean 16 + 512 = 528 payload bytes still owed.
            remaining = static_cast<unsigned char>(bytes[0]) + 256 * static_cast<unsigned char>(bytes[1]);
            return;
        }
        if (escape == -1) {  // the code after an ESC
            if (b == 1) {
                escape = 0;
                // ESC 1 stands for one track byte but uses two payload bytes.
                remaining -= 2;
            } else if (b == 0) {
                // ESC 0 is followed by count and value, four payload bytes in all, charged when
                // the last one comes.
                escape = 2;
            } else {
                abandoned = true;  // ESC 2 from the PC, or garbage: give the packet up
            }
            return;
        }
        if (escape > 0) {
            if (--escape == 0) remaining -= 4;
            return;
        }
        if (b == kEsc)
            escape = -1;
        else
            remaining -= 1;
    }
};

// delayMs counts from the moment the item reaches the front of the queue, so delays along the
// queue add up.
struct OutItem {
    int delayMs = 0;
    QByteArray bytes;
    qint64 due = -1;  // set when it reaches the front
};

}  // namespace

// Shared by the peer thread and the test. mutex guards everything except stop, which is atomic,
// and the descriptors, path and clock, which are set before the thread starts.
struct SimulatedBbc::State {
    mutable std::mutex mutex;
    std::thread thread;
    std::atomic<bool> stop{false};
    int master = -1;
    int slave = -1;
    QString path;
    QElapsedTimer clock;

    // Settings and discs.
    QByteArray discs[4];
    std::optional<QByteArray> sizeReply;
    QByteArray lineEnd = "\n\r";
    QHash<QByteArray, QByteArray> starOutput;
    double scale = 1.0;
    // Bytes per second for output; 0 sends unpaced.
    int rate = 0;
    std::deque<Fault> faults;

    // The program's reader.
    enum class Mode { Line, Packet, Echo } mode = Mode::Line;
    QByteArray line;
    // An ESC has been read in Line mode and its next byte is awaited.
    bool escPending = false;
    // The 'G' or 'g' whose track-number line is awaited; 0 when none.
    char pendingTrack = 0;
    int pendingDrive = 0;
    int currentDrive = 0;
    PacketCollector packet;
    int packetDrive = 0, packetTrack = 0;
    QByteArray echo;
    // Clock time at which Packet or Echo mode gives up; -1 when none.
    qint64 deadline = -1;

    // What went out and came in.
    std::deque<OutItem> out;
    // Bytes of the front item already written, and when that item became due; pacing is counted
    // from that time.
    qint64 sentInItem = 0;
    qint64 itemStart = 0;
    QByteArray received;
    QList<qint64> receivedAt;
    bool uploadMode = false;
    bool quit = false;
    int replies = 0;
    qint64 bytesSent = 0;
    QByteArray lastRequest;
    int repeatedRequests = 0;

    qint64 Now() const { return clock.elapsed(); }
    // Never below 1 ms: a scale of 0.01 turns 1000 ms into 10.
    int Scaled(int ms) const { return std::max(1, int(ms * scale)); }

    // Takes the first queued fault whose command matches or is 0. Faults for other commands stay
    // queued in their order.
    std::optional<Fault> TakeFault(char command) {
        for (auto it = faults.begin(); it != faults.end(); ++it)
            if (it->command == 0 || it->command == command) {
                const Fault f = *it;
                faults.erase(it);
                return f;
            }
        return std::nullopt;
    }

    // Sends one reply, misbehaving as the first fault queued for it says;
    // false when the fault keeps it from being sent at all.
    bool Reply(char command, const QByteArray& bytes) {
        ++replies;
        return Emit(bytes, TakeFault(command));
    }

    // Faults that alter bytes fall through to the single push at the end. An `at` past the end
    // leaves the reply unchanged. CRC-content faults that reach this point are sent unaltered
    // through default.
    bool Emit(QByteArray bytes, const std::optional<Fault>& fault) {
        if (!fault) {
            out.push_back({0, bytes});
            return true;
        }
        switch (fault->kind) {
            case FaultKind::Silence:
                return false;
            case FaultKind::DropByte:
                if (fault->at < bytes.size()) bytes.remove(fault->at, 1);
                break;
            case FaultKind::FlipByte:
                if (fault->at < bytes.size()) bytes[fault->at] = char(~bytes[fault->at]);
                break;
            case FaultKind::DelayAt:
                out.push_back({0, bytes.left(fault->at)});
                // The second part waits `ms` from the moment the first part has gone out.
                out.push_back({fault->ms, bytes.mid(fault->at)});
                return true;
            case FaultKind::Flood: {
                QByteArray flood(fault->value, Qt::Uninitialized);
                for (int i = 0; i < flood.size(); ++i) flood[i] = char('A' + i % 26);
                out.push_back({0, flood});
                return true;
            }
            case FaultKind::Noise:
                out.push_back({0, bytes});
                // One '~' every `at` ms while t < ms. With ms 100 and at 30 that is four bytes, at
                // t = 0, 30, 60 and 90.
                for (int t = 0; t < fault->ms; t += fault->at) out.push_back({fault->at, QByteArray(1, '~')});
                return true;
            default:
                break;
        }
        out.push_back({0, bytes});
        return true;
    }

    bool Marker(char command) { return Reply(command, kMarker + lineEnd); }

    // The drive number is masked to 0-3, so every drive value picks a disc.
    QByteArray& DiscOf(int drive) { return discs[drive & 3]; }

    void ReadTrack(int drive, int track) {
        const QByteArray& disc = DiscOf(drive);
        // The whole track must lie inside the disc. On an 80-track side, tracks 0 to 79 can be
        // read.
        if (track < 0 || (track + 1) * PeerCodec::kTrackSize > disc.size()) {
            Reply('G', QByteArray(2, 0));  // a track that cannot be read: an empty packet, no CRC
            return;
        }
        QByteArray packet = PeerCodec::Packet(disc.mid(track * PeerCodec::kTrackSize, PeerCodec::kTrackSize));
        // Counted here because this path emits without Reply.
        ++replies;
        std::optional<Fault> fault = TakeFault('G');
        const auto is = [&fault](FaultKind kind) { return fault && fault->kind == kind; };
        // Content faults change the packet before its CRC is taken, so the CRC matches the altered
        // bytes.
        if (is(FaultKind::PacketLength)) {
            packet[0] = char(fault->value & 255);
            packet[1] = char(fault->value >> 8);
        }
        if (is(FaultKind::BadEscape)) {
            packet[2] = kEsc;
            packet[3] = 2;
        }
        // The CRC covers the whole packet, the two length bytes included.
        const QByteArray crcText = CrcText(PeerCodec::Crc(packet), fault);
        // Faults of the packet's content are done; those of the wire apply to the bytes.
        if (is(FaultKind::PacketLength) || is(FaultKind::BadEscape)) fault.reset();
        Emit(packet + crcText, fault);
    }

    // A CRC reply, or what a fault of its content makes of it (the fault is then used up).
    QByteArray CrcText(int crc, std::optional<Fault>& fault) {
        // Silence is only a placeholder here. It matches none of the CRC faults, so without a
        // fault the true CRC is sent.
        const FaultKind kind = fault ? fault->kind : FaultKind::Silence;
        QByteArray text = PeerCodec::PrintNumber(crc) + lineEnd;
        // Wraps at 16 bits: 65535 becomes 0.
        if (kind == FaultKind::WrongCrc) text = PeerCodec::PrintNumber((crc + 1) & 0xFFFF) + lineEnd;
        if (kind == FaultKind::ShortCrc) text = "7\r";
        if (kind == FaultKind::CrcWithoutDigits) text = "  CRC?" + lineEnd;
        if (kind == FaultKind::WrongCrc || kind == FaultKind::ShortCrc || kind == FaultKind::CrcWithoutDigits)
            fault.reset();
        return text;
    }

    // An abandoned packet gets no reply and uses up no '#' fault.
    void PacketArrived() {
        mode = Mode::Line;
        deadline = -1;
        if (packet.abandoned) return;
        const std::optional<QByteArray> track = PeerCodec::Unpack(packet.bytes);
        QByteArray& disc = DiscOf(packetDrive);
        const qsizetype at = qsizetype(packetTrack) * PeerCodec::kTrackSize;
        ++replies;
        std::optional<Fault> fault = TakeFault('#');
        // The disc changes only when the packet decodes to one whole track that fits the drive's
        // side.
        if (track && at + PeerCodec::kTrackSize <= disc.size()) {
            disc.replace(at, PeerCodec::kTrackSize, *track);
            Emit(CrcText(PeerCodec::Crc(packet.bytes), fault), fault);
        } else {
            Emit(PeerCodec::PrintNumber(65536) + lineEnd, fault);  // a value no CRC can have
        }
    }

    void Star(QByteArray command) {
        while (command.startsWith('*') || command.startsWith(' ')) command.remove(0, 1);
        const QByteArray upper = command.toUpper();
        if (upper == "DISC") {
            Marker('*');
            return;
        }
        if (upper.startsWith("DRIVE ")) {
            bool ok = false;
            const int drive = upper.mid(6).trimmed().toInt(&ok);
            // A DRIVE with no number, or one outside 0-3, falls through to the error reply.
            if (ok && drive >= 0 && drive <= 3) {
                currentDrive = drive;
                Marker('*');
                return;
            }
        } else if (starOutput.contains(upper)) {
            Reply('*', starOutput.value(upper) + kMarker + lineEnd);
            return;
        }
        Reply('*', kErrorMarker + lineEnd);
        // After the error marker the peer waits up to 5 s (scaled) for the PC to send the marker
        // back, before it says "Bad command".
        mode = Mode::Echo;
        echo.clear();
        deadline = Now() + Scaled(kEchoWaitMs);
    }

    void Line() {
        const QByteArray text = line;
        line.clear();
        // A line that follows "G0" to "g3" is the track number. A line that is not a number drops
        // the request without a reply.
        if (pendingTrack) {
            const char command = pendingTrack;
            pendingTrack = 0;
            bool ok = false;
            const int track = text.toInt(&ok);
            if (!ok) return;
            const QByteArray request = command + QByteArray::number(pendingDrive) + '/' + QByteArray::number(track);
            // The count rises only when the same letter, drive and track come again. Any change
            // resets it to 0.
            repeatedRequests = request == lastRequest ? repeatedRequests + 1 : 0;
            lastRequest = request;
            if (command == 'G') return ReadTrack(pendingDrive, track);
            // With the marker silenced, the peer stays in Line mode and the packet's bytes are
            // read as commands.
            if (!Marker('g')) return;  // a BBC that did not hear the request waits for no packet
            packet = {};
            packetDrive = pendingDrive;
            packetTrack = track;
            mode = Mode::Packet;
            // The extra 5000 ms is not scaled: it leaves the PC time to read the marker before it
            // starts sending.
            deadline = Now() + Scaled(kPacketByteWaitMs) + 5000;  // the PC waits for the marker first
            return;
        }
        if (text.startsWith('*')) return Star(text);
        if (text == "N") {
            const long long size = DiscOf(currentDrive).size();
            Reply('N', (sizeReply ? *sizeReply : PeerCodec::PrintNumber(size)) + lineEnd);
            return;
        }
        if (text.size() == 2 && (text[0] == 'G' || text[0] == 'g') && text[1] >= '0' && text[1] <= '3') {
            pendingTrack = text[0];
            pendingDrive = text[1] - '0';
        }
    }

    void Handle(unsigned char b) {
        switch (mode) {
            case Mode::Packet:
                packet.Feed(b);
                deadline = Now() + Scaled(kPacketByteWaitMs);
                if (packet.Complete()) PacketArrived();
                return;
            case Mode::Echo:
                // echo is cleared each time Echo mode starts and leaves it once the whole marker
                // has matched, so the index stays within the marker.
                if (b == static_cast<unsigned char>(kErrorMarker[echo.size()])) {
                    echo += char(b);
                    if (echo.size() == kErrorMarker.size()) {
                        mode = Mode::Line;
                        deadline = -1;
                        Reply('*', "Bad command" + lineEnd);
                    }
                    return;
                }
                // The break lets Line handling below read this same byte as the start of the next
                // command.
                mode = Mode::Line;  // not the echo: the start of the next command
                deadline = -1;
                break;
            case Mode::Line:
                break;
        }
        if (escPending) {
            escPending = false;
            // Only the front item survives, since it may already be partly written. Everything
            // queued behind it is dropped.
            if (b == 2) {  // ESC 2: abandon everything, say nothing
                line.clear();
                pendingTrack = 0;
                while (out.size() > 1) out.pop_back();
                return;
            }
        }
        if (b == kEsc) {
            escPending = true;
        } else if (b == 'Q' && line.isEmpty() && !pendingTrack) {
            quit = true;
        } else if (b == '\n') {
        } else if (b == '\r') {
            Line();
        } else if (line.size() < 250) {
            line += char(b);
        }
    }

    void CheckDeadline() {
        if (deadline < 0 || Now() < deadline) return;
        deadline = -1;
        // A new track request then finds the reader in Line mode.
        mode = Mode::Line;  // a packet that stopped coming, or no echo: back to the reader
    }

    // Writes what is due; returns how long the loop may sleep.
    int WriteDue() {
        while (!out.empty()) {
            OutItem& item = out.front();
            if (item.due < 0) {
                item.due = Now() + item.delayMs;
                sentInItem = 0;
                itemStart = item.due;
            }
            // Waits at most 5 ms so that input is still polled while a delay runs.
            if (Now() < item.due) return int(std::min<qint64>(item.due - Now(), 5));
            qint64 allowed = item.bytes.size() - sentInItem;
            // With rate 1000 and 10 ms since the item became due, 11 bytes in all may have gone
            // out. The +1 lets the first byte go at once.
            if (rate > 0) allowed = std::min(allowed, (Now() - itemStart) * rate / 1000 + 1 - sentInItem);
            if (allowed > 0) {
                // The master is non-blocking, so a write may be partial; the rest goes on a later
                // pass.
                const ssize_t n = ::write(master, item.bytes.constData() + sentInItem, size_t(allowed));
                if (n > 0) {
                    sentInItem += n;
                    bytesSent += n;
                }
            }
            // A short return lets the rest follow after a 1 ms poll.
            if (sentInItem < item.bytes.size()) return 1;
            out.pop_front();
        }
        return 5;
    }

    void Run() {
        while (!stop) {
            int wait;
            {
                // The lock is released before poll, so the test's calls are not held up by the
                // wait.
                std::lock_guard lock(mutex);
                wait = WriteDue();
            }
            pollfd fd{master, POLLIN, 0};
            if (::poll(&fd, 1, wait) > 0 && (fd.revents & POLLIN)) {
                char buffer[4096];
                const ssize_t n = ::read(master, buffer, sizeof buffer);
                std::lock_guard lock(mutex);
                const qint64 now = Now();
                for (ssize_t i = 0; i < n; ++i) {
                    received += buffer[i];
                    // Every byte of one read gets the same time stamp.
                    receivedAt += now;
                    if (!uploadMode) Handle(static_cast<unsigned char>(buffer[i]));
                }
            }
            std::lock_guard lock(mutex);
            CheckDeadline();
        }
    }
};

SimulatedBbc::SimulatedBbc() : state_(std::make_unique<State>()) {
    State& s = *state_;
    // 80 tracks of zeros per drive until a test sets a disc.
    for (QByteArray& disc : s.discs) disc = QByteArray(80 * PeerCodec::kTrackSize, 0);
    s.clock.start();
    s.master = ::posix_openpt(O_RDWR | O_NOCTTY);
    // On any failure the constructor returns with an empty path and no thread.
    if (s.master < 0 || ::grantpt(s.master) != 0 || ::unlockpt(s.master) != 0) return;
    char name[128] = {};
    if (::ptsname_r(s.master, name, sizeof name) != 0) return;
    // Held open so the line keeps its raw settings and the master never sees a
    // hang-up while the program has its end closed.
    s.slave = ::open(name, O_RDWR | O_NOCTTY);
    if (s.slave < 0) return;
    termios raw{};
    ::tcgetattr(s.slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(s.slave, TCSANOW, &raw);
    ::fcntl(s.master, F_SETFL, ::fcntl(s.master, F_GETFL) | O_NONBLOCK);
    s.path = QString::fromLocal8Bit(name);
    // The thread starts last, after every field it reads has been set.
    s.thread = std::thread([&s] { s.Run(); });
}

SimulatedBbc::~SimulatedBbc() {
    // The thread is joined before the descriptors are closed, so Run never touches a closed
    // descriptor.
    state_->stop = true;
    if (state_->thread.joinable()) state_->thread.join();
    if (state_->slave >= 0) ::close(state_->slave);
    if (state_->master >= 0) ::close(state_->master);
}

QString SimulatedBbc::PortPath() const { return state_->path; }

void SimulatedBbc::SetDisc(int drive, const QByteArray& side) {
    std::lock_guard lock(state_->mutex);
    state_->DiscOf(drive) = side;
}

QByteArray SimulatedBbc::Disc(int drive) const {
    std::lock_guard lock(state_->mutex);
    return state_->DiscOf(drive);
}

void SimulatedBbc::SetSizeReply(std::optional<QByteArray> text) {
    std::lock_guard lock(state_->mutex);
    state_->sizeReply = std::move(text);
}

void SimulatedBbc::SetLineEnd(const QByteArray& end) {
    std::lock_guard lock(state_->mutex);
    state_->lineEnd = end;
}

void SimulatedBbc::SetStarOutput(const QByteArray& command, const QByteArray& output) {
    std::lock_guard lock(state_->mutex);
    // Stored in upper case, matching Star's upper-case lookup.
    state_->starOutput.insert(command.toUpper(), output);
}

void SimulatedBbc::SetWaitScale(double scale) {
    std::lock_guard lock(state_->mutex);
    state_->scale = scale;
}

void SimulatedBbc::SetBytesPerSecond(int rate) {
    std::lock_guard lock(state_->mutex);
    state_->rate = rate;
}

void SimulatedBbc::QueueFault(const Fault& fault) {
    std::lock_guard lock(state_->mutex);
    state_->faults.push_back(fault);
}

void SimulatedBbc::Send(const QByteArray& bytes, int delayMs) {
    std::lock_guard lock(state_->mutex);
    // Raw bytes skip faults and are not counted in replies.
    state_->out.push_back({delayMs, bytes});
}

QByteArray SimulatedBbc::Received() const {
    std::lock_guard lock(state_->mutex);
    return state_->received;
}

QList<qint64> SimulatedBbc::ReceivedTimes() const {
    std::lock_guard lock(state_->mutex);
    return state_->receivedAt;
}

void SimulatedBbc::SetUploadMode(bool on) {
    std::lock_guard lock(state_->mutex);
    state_->uploadMode = on;
}

void SimulatedBbc::ClearReceived() {
    std::lock_guard lock(state_->mutex);
    state_->received.clear();
    state_->receivedAt.clear();
}

bool SimulatedBbc::QuitSeen() const {
    std::lock_guard lock(state_->mutex);
    return state_->quit;
}

int SimulatedBbc::RepliesSent() const {
    std::lock_guard lock(state_->mutex);
    return state_->replies;
}

int SimulatedBbc::RepeatedRequests() const {
    std::lock_guard lock(state_->mutex);
    return state_->repeatedRequests;
}

qint64 SimulatedBbc::BytesSent() const {
    std::lock_guard lock(state_->mutex);
    return state_->bytesSent;
}

// An item leaves the queue only once all its bytes are written, so an empty queue means everything
// has reached the line.
bool SimulatedBbc::WaitSent(int ms) const {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        {
            std::lock_guard lock(state_->mutex);
            if (state_->out.empty()) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}
