#pragma once

#include <QByteArray>
#include <QString>

#include "disc/Module1.h"
#include "transfer/DiscTransfer.h"

// A progress window that shows nothing, for transfers whose progress a test
// or benchmark does not look at. Opening it clears the stop request, as the
// real one does.
class NoProgressWindow final : public Transfer::TransferProgress {
public:
    NoProgressWindow() { Module1::TXAbort = false; }
    void SetCaptions(const QString&, const QString&) override {}
    void SetStatus(const QString&) override {}
    void SetPercent(int) override {}
    void Close() override {}
};

// Bytes that no run-length coding shrinks, the same for the same seed.
inline QByteArray Incompressible(int size, int seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = 2463534242u + quint32(seed);
    for (char& c : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x >> 24);
    }
    return bytes;
}
