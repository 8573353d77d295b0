#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

#include "disc/Module1.h"
#include "transfer/Trace.h"

// Stands in for the trace window: keeps the text as traced and each line
// apart, and turns tracing on while it is installed.
class FakeTraceView final : public QObject, public Transfer::TraceView {
public:
    FakeTraceView() {
        Module1::frmTr = this;
        Module1::gTraceWindow = true;
    }
    ~FakeTraceView() override {
        Module1::gTraceWindow = false;
        Transfer::CloseTraceFile();
    }

    int TextLength() const override { return int(text.size()); }
    void RemoveFront(int count) override { text.remove(0, count); }
    void MoveCaretToEnd() override {}
    void AppendLine(const QString& line) override {
        text += line;
        lines << line;
    }

    // The lines without their date and time, whose forms are the system's.
    QStringList Messages() const {
        QStringList messages;
        const qsizetype stamp = Transfer::TraceLine(QString()).size();
        for (const QString& line : lines) messages << line.mid(stamp);
        return messages;
    }

    QString text;
    QStringList lines;
};

// The lines of a trace file's records (one length byte, then the line).
inline QList<QByteArray> TraceRecords(const QByteArray& file) {
    QList<QByteArray> records;
    for (int at = 0; at < file.size(); at += 1 + static_cast<unsigned char>(file[at]))
        records << file.mid(at + 1, static_cast<unsigned char>(file[at]));
    return records;
}
