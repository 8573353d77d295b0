/*
 * Sets up each disc-transfer test against the simulated BBC over a pseudo-terminal: SetUp builds
 * the link with short timeouts and turns busy-cursor switches into entries of progress.seen, and
 * TearDown unhooks them. Ui gives a transfer a factory for RecordedProgress, which writes
 * captions, statuses and percents into the one shared ProgressRecord. AbortAt hooks that record's
 * onStatus, so the abort fires from within SetStatus. The side builders make disc images, and
 * TransferTrace turns a trace into lines that can be compared.
 */
#include "DiscTransferFixture.h"

#include <QRegularExpression>

#include "disc/Module1.h"
#include "platform/BusyCursor.h"

namespace {

// A fresh one comes from Ui's factory for each window a transfer opens, and all of them write into
// the same record, so opened counts windows across a test.
class RecordedProgress final : public Transfer::TransferProgress {
public:
    explicit RecordedProgress(ProgressRecord& record) : record_(record) {
        ++record_.opened;
        Module1::TXAbort = false;  // as the window does when it opens
    }
    void SetCaptions(const QString& title, const QString& headline) override { record_.captions << title << headline; }
    void SetStatus(const QString& text) override {
        EXPECT_FALSE(record_.closed) << "the window is written to after it closed";
        record_.statuses << text;
        record_.seen << QStringLiteral("status");
        // The hook runs after the line is recorded, so an abort test finds its own status as the
        // last one.
        if (record_.onStatus) record_.onStatus(text);
    }
    void SetPercent(int percent) override { record_.percents << percent; }
    void Close() override { record_.closed = true; }

private:
    ProgressRecord& record_;
};

}  // namespace

void DiscTransferTest::SetUp() {
    ASSERT_FALSE(bbc.PortPath().isEmpty()) << "no pseudo-terminal";
    port.SetPortName(bbc.PortPath());
    // The simulated BBC writes each reply at once: a short gap ends it safely.
    // It gives up a packet that stopped coming after 1 s without a byte, as
    // the real one does, before the PC's drain ends (2 s on the real line).
    Module8::LinkTimeouts t = LinkHarness::Simulated();
    t.replyGap = 30;
    t.drainSilence = 1500;
    link = std::make_unique<LinkHarness>(port, t);
    // Each switch is labelled when it happens, and whether a message box has appeared by then
    // picks the idle label that ExpectBusyOnlyWhileTheBbcIsAwaited matches.
    Platform::SetBusyCursorSwitch([this](bool busy) {
        progress.seen << (busy                         ? QStringLiteral("busy")
                          : dialogs.messages.isEmpty() ? QStringLiteral("idle")
                                                       : QStringLiteral("idle after a message"));
    });
}

void DiscTransferTest::TearDown() { Platform::SetBusyCursorSwitch(nullptr); }

Transfer::TransferUi DiscTransferTest::Ui() {
    return {[this] { return std::make_unique<RecordedProgress>(progress); }, [this] { return playWave; },
            [this](const QString& name) { sounds << name; }};
}

void DiscTransferTest::AbortAt(const QString& status, std::function<bool()> condition) {
    // The done flag makes the abort fire once, on the first matching status, even when later
    // attempts repeat that status. A condition is handed to a WhenTrue kept in abort, which sets
    // the flag once the condition holds.
    progress.onStatus = [this, status, condition, done = false](const QString& text) mutable {
        if (done || text != status) return;
        done = true;
        if (!condition)
            Module1::TXAbort = true;
        else
            abort = std::make_unique<WhenTrue>(condition, [] { Module1::TXAbort = true; });
    };
}

void DiscTransferTest::ExpectBusyOnlyWhileTheBbcIsAwaited(bool withTracks) const {
    // Shown and taken back around each wait of the handshake, never left on
    // over a message box or the progress window.
    const QString pattern = withTracks ? QStringLiteral("^(busy idle )+(status )+$") : QStringLiteral("^(busy idle )+$");
    // The trailing space gives every token its own following space, e.g. "busy idle status " for
    // one wait and one status line, which the pattern needs.
    const QString seen = progress.seen.join(QLatin1Char(' ')) + QLatin1Char(' ');
    EXPECT_TRUE(QRegularExpression(pattern).match(seen).hasMatch()) << seen.toStdString();
}

QStringList DiscTransferTest::TransferTrace(const QStringList& messages) {
    static const QRegularExpression crcValue(QStringLiteral("(CRC of |CRC = )\\d+"));
    QStringList lines;
    for (QString m : messages) {
        if (m.startsWith(QLatin1String("TX: ")) || m.startsWith(QLatin1String("RX: ")) ||
            m.startsWith(QLatin1String("Compressed Packet Size ")))
            continue;
        m.chop(2);  // CR LF
        lines << m.replace(crcValue, QStringLiteral("\\1n"));
    }
    return lines;
}

QByteArray DiscTransferTest::UsedSide(int tracks, int seed) {
    QByteArray side(tracks * Module1::kTrackSize, char(0xE5));  // as the format leaves empty sectors
    // The eighth byte is the last digit of seed, e.g. seed 12 gives "DISC2" padded with spaces to
    // eight bytes.
    side.replace(0, 8, QByteArray("DISC").append(char('0' + seed % 10)).leftJustified(8, ' '));
    // Bytes 262 and 263 hold tracks * 10, high byte first, e.g. 40 tracks gives 400 = 0x190: 1 and
    // then 0x90.
    side[256 + 6] = char(tracks * 10 >> 8);
    side[256 + 7] = char(tracks * 10 & 255);
    const QByteArray text = "The quick brown fox jumps over the lazy dog. 10 PRINT \"HELLO\"\r20 GOTO 10\r";
    for (int t = 0; t < tracks; ++t) {
        const int at = t * Module1::kTrackSize;
        // Each track carries its own eight-digit number, e.g. track 3 with seed 11 gives 00003011,
        // so no two tracks are alike.
        side.replace(at + 512, 8, QByteArray::number(t * 1000 + seed).rightJustified(8, '0'));
        // The features fall by t mod 3, 5, 7 and 4, so different tracks get different mixes, e.g.
        // track 0 gets only the text.
        if (t % 3 == 0) side.replace(at + 600, text.size(), text);
        if (t % 5 == 1)
            for (int i = 0; i < 64; ++i) side[at + 1024 + i] = char((i * 7 + t + seed) & 0xFF);  // code
        if (t % 7 == 2) side.replace(at + 2000, 6, QByteArray(3, char(27)) + "x" + QByteArray(2, char(27)));
        if (t % 4 == 3) side.replace(at + 1500, 300, QByteArray(300, char(t)));
    }
    return side;
}

QByteArray DiscTransferTest::SparseSide(int tracks, int seed) {
    QByteArray side(tracks * Module1::kTrackSize, 0);
    for (int t = 0; t < tracks; ++t)
        side.replace(t * Module1::kTrackSize + 8, 8, QByteArray::number(t * 1000 + seed).rightJustified(8, '0'));
    return side;
}

QByteArray DiscTransferTest::Interleave(const QByteArray& side0, const QByteArray& side1) {
    QByteArray image;
    // Always runs over kTracksPerSide tracks. mid past a side's end gives an empty array, so a
    // shorter side simply adds fewer bytes.
    for (int t = 0; t < Module1::kTracksPerSide; ++t)
        image += side0.mid(t * Module1::kTrackSize, Module1::kTrackSize) +
                 side1.mid(t * Module1::kTrackSize, Module1::kTrackSize);
    return image;
}
