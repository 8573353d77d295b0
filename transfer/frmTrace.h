#pragma once

#include <QPlainTextEdit>
#include <QWidget>

#include "transfer/Trace.h"

// The trace window: a read-only text area filling the window, to which the
// trace writer appends its lines. Tracing is on while it is open; closing it
// ends tracing, closes the trace file and remembers the window's place.
class frmTrace final : public QWidget, public Transfer::TraceView {
    Q_OBJECT
public:
    frmTrace();

    QPlainTextEdit* rtbTrace() const { return rtbTrace_; }
    // The text exactly as traced, line ends CR LF.
    const QString& Text() const { return text_; }

    // Every key is taken here, so none reaches the text area.
    bool rtbTrace_KeyDown(const QString& key);
    void Event_Open();
    void Event_Resized();
    void Event_Close();
    void Form_Resize();

    int TextLength() const override { return int(text_.size()); }
    void RemoveFront(int count) override;
    void MoveCaretToEnd() override;
    void AppendLine(const QString& line) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* rtbTrace_;
    QString text_;
};
