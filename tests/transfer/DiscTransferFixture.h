#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>

#include "platform/QtSerialLine.h"
#include "support/FakeDialogs.h"
#include "support/LinkHarness.h"
#include "support/RetryLimit.h"
#include "support/SimulatedBbc.h"
#include "support/TempFolder.h"
#include "support/TransferDoubles.h"
#include "support/WhenTrue.h"
#include "transfer/DiscTransfer.h"

// What a transfer showed in its progress window.
struct ProgressRecord {
    QStringList captions;
    QStringList statuses;
    QList<int> percents;
    int opened = 0;
    bool closed = false;
    // What the user saw, in order: "status" for each status line, "busy" and
    // "idle" for the busy cursor shown and taken back ("idle after a message"
    // when a message box came first).
    QStringList seen;
    // Runs after each status line is set: the place for a test to press Abort.
    std::function<void(const QString&)> onStatus;
};

// A whole-disc transfer against the simulated BBC over a pseudo-terminal: the
// dialogs scripted, the progress window and the sound recorded.
class DiscTransferTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The transfers' surroundings, recording into progress and sounds.
    Transfer::TransferUi Ui();

    // The trace of a transfer without the link's hex dumps and packet sizes,
    // each line without its line end, CRC values as "n".
    static QStringList TransferTrace(const QStringList& messages);

    // A side that looks like a used disc: a catalogue, a little text and code,
    // empty sectors; no two tracks alike.
    static QByteArray UsedSide(int tracks, int seed);
    // A side of empty tracks, each with its number in it: the shortest packets,
    // for sends, which pace every packet byte.
    static QByteArray SparseSide(int tracks, int seed);
    // A ".dsd" image of two sides: their tracks taken in turn.
    static QByteArray Interleave(const QByteArray& side0, const QByteArray& side1);

    // Presses Abort (as the progress window does) when the status line first
    // reads status: at once, or with a condition as soon as it holds (checked
    // while the link waits), so an abort lands inside the transfer's waits.
    void AbortAt(const QString& status, std::function<bool()> condition = {});

    // The busy cursor was shown while the BBC was awaited before any track,
    // and only then; withTracks: the transfer then moved tracks.
    void ExpectBusyOnlyWhileTheBbcIsAwaited(bool withTracks) const;

    SimulatedBbc bbc;
    RetryLimit retryLimit{bbc};
    Platform::QtSerialLine port;
    std::unique_ptr<LinkHarness> link;
    std::unique_ptr<WhenTrue> abort;
    FakeDialogs dialogs;
    TempFolder tmp;
    ProgressRecord progress;
    bool playWave = true;
    QStringList sounds;
};
