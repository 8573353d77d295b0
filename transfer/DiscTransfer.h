#pragma once

#include <QString>

#include <functional>
#include <memory>

// What the whole-disc transfers need around them: a progress window, the
// Play Wave option and the completion sound. The program supplies its
// windows; tests supply recorders.
namespace Transfer {

// A transfer's progress window. Once the user has closed it (Abort, Escape or
// the close box, each raising Module1::TXAbort) every call does nothing.
class TransferProgress {
public:
    virtual ~TransferProgress() = default;
    // The window's title and headline (a receive keeps the ones it opens with).
    virtual void SetCaptions(const QString& title, const QString& headline) = 0;
    virtual void SetStatus(const QString& text) = 0;
    virtual void SetPercent(int percent) = 0;
    virtual void Close() = 0;
};

struct TransferUi {
    // Shows a new progress window; opening it clears Module1::TXAbort.
    std::function<std::unique_ptr<TransferProgress>()> openProgress;
    // The Play Wave option, read when a transfer has completed.
    std::function<bool()> playWave;
    // Plays a sound of the resources folder by name.
    std::function<void(const QString&)> playSound;
};

// One transfer step: a single side takes the drive's tracks in order; both
// sides of drive d alternate, track k / 2 of drive d, then of drive d + 2.
struct TrackPlace {
    int drive = 0;
    int track = 0;
};
constexpr TrackPlace PlaceOfStep(int drive, int step, bool bothSides) {
    return bothSides ? TrackPlace{drive + 2 * (step % 2), step / 2} : TrackPlace{drive, step};
}

// The progress after done of total steps: the share in percent, truncated.
constexpr int PercentDone(int done, int total) { return total > 0 ? int(double(done) / total * 100) : 100; }

// The handshake's and a refused transfer's message box title.
QString TransferErrorTitle();

// Tells the user why the transfer stops and, when asked, drains the line afterwards.
void RefuseTransfer(const QString& message, bool drain = true);

// Sends "*", "*DISC" and "*DRIVE d", each answered by the marker line. False,
// after a message box and a drain, when the BBC did not answer so; false
// without a word when the user stopped the link meanwhile.
bool SelectDrive(int drive);

// Plays the completion sound when the option is on.
void Completed(const TransferUi& ui);

// A trace line, when tracing.
void TraceMessage(const QString& text);

}  // namespace Transfer
