#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>

#include "platform/QtSerialLine.h"
#include "support/FakeDialogs.h"
#include "support/LinkHarness.h"
#include "support/SimulatedBbc.h"
#include "support/TempFolder.h"
#include "support/TransferDoubles.h"
#include "transfer/DiscTransfer.h"

// What a transfer showed in its progress window.
struct ProgressRecord {
    QStringList captions;
    QStringList statuses;
    QList<int> percents;
    int opened = 0;
    bool closed = false;
    // Runs after each status line is set: the place for a test to press Abort.
    std::function<void(const QString&)> onStatus;
};

// A whole-disc transfer against the simulated BBC over a pseudo-terminal: the
// dialogs scripted, the progress window and the sound recorded.
class DiscTransferTest : public ::testing::Test {
protected:
    void SetUp() override;

    // The transfers' surroundings, recording into progress and sounds.
    Transfer::TransferUi Ui();

    // A side that looks like a used disc: a catalogue, a little text and code,
    // empty sectors; no two tracks alike.
    static QByteArray UsedSide(int tracks, int seed);
    // A side of empty tracks, each with its number in it: the shortest packets,
    // for sends, which pace every packet byte.
    static QByteArray SparseSide(int tracks, int seed);
    // A ".dsd" image of two sides: their tracks taken in turn.
    static QByteArray Interleave(const QByteArray& side0, const QByteArray& side1);

    // Presses Abort (as the progress window does) when the status line first reads text;
    // afterMs > 0 presses it that long later, while the link waits.
    void AbortAt(const QString& status, int afterMs = 0);

    SimulatedBbc bbc;
    Platform::QtSerialLine port;
    std::unique_ptr<LinkHarness> link;
    FakeDialogs dialogs;
    TempFolder tmp;
    ProgressRecord progress;
    bool playWave = true;
    QStringList sounds;
};
