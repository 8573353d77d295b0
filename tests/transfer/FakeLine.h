#pragma once

#include <QByteArray>
#include <QList>
#include <QTimer>

#include <functional>

#include "platform/SerialLine.h"

// A port inside the test: records what is written and delivers scripted
// input through the event loop, as a real port's data-available event does.
class FakeLine final : public Platform::SerialLine {
public:
    void SetPortName(const QString& name) override { name_ = name; }
    QString PortName() const override { return name_; }
    void SetSpeedCode(int code) override { speed = code; }
    int SpeedCode() const override { return speed; }
    void SetLineCodes(int, int, int) override {}
    bool Open() override {
        ++opens;
        open = opensOk;
        return open;
    }
    bool IsOpen() const override { return open; }
    void Close() override { open = false; }
    void Write(const QByteArray& bytes) override {
        writes << bytes;
        if (onWrite) onWrite(int(writes.size()));
    }
    void Poll() override {
        ++polls;
        if (onPoll) onPoll();
    }
    QByteArray ReadAll() override { return std::exchange(pending_, QByteArray()); }

    // Delivers bytes after ms milliseconds of the event loop.
    void Deliver(const QByteArray& bytes, int ms = 0) {
        QTimer::singleShot(ms, Qt::PreciseTimer, [this, bytes] {
            pending_ += bytes;
            DataAvailable();
        });
    }
    // Delivers each piece ms after the one before.
    void DeliverSpaced(const QList<QByteArray>& pieces, int ms) {
        for (int i = 0; i < pieces.size(); ++i) Deliver(pieces[i], ms * (i + 1));
    }
    // Hands the pieces over one at a time, each as the link next polls the
    // port while it waits: input that comes during a wait, however slow the
    // machine. Polls after the last piece run afterwards (for instance the
    // link's timer action, so a wait runs out at once).
    void FeedOnPolls(QList<QByteArray> pieces, std::function<void()> afterwards = {}) {
        onPoll = [this, pieces, afterwards]() mutable {
            if (pieces.isEmpty()) {
                if (afterwards) afterwards();
                return;
            }
            pending_ += pieces.takeFirst();
            DataAvailable();
        };
    }
    QByteArray Written() const { return writes.join(); }

    int speed = Platform::kSpeed19200;
    bool opensOk = true;
    bool open = false;
    int opens = 0;
    int polls = 0;
    QList<QByteArray> writes;
    std::function<void(int)> onWrite;  // after each write, with the count so far
    std::function<void()> onPoll;       // each time the link polls the port

private:
    QString name_;
    QByteArray pending_;
};
