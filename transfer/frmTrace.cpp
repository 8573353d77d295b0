/*
 * Shows the trace in a window while keeping the exact traced text in text_, line ends CR LF; the
 * widget holds the same text with each line end as one newline. The trace writer works through the
 * TraceView methods: TextLength counts text_, RemoveFront trims its start and redraws the widget
 * from it, AppendLine adds to both. Key presses on the text area are swallowed by the event
 * filter. Closing clears Module1::gTraceWindow, closes the trace file and saves the window's place
 * and size.
 */
#include "transfer/frmTrace.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "disc/Module1.h"
#include "prefs/XMLPreferences.h"
#include "transfer/OutputArea.h"

namespace {

constexpr int kWidth = 762;
constexpr int kHeight = 359;

// The widget shows a line end as one newline where the trace counts CR LF.
QString Shown(QString text) {
    // CR LF must be replaced before a lone CR, or each CR LF would show as two newlines:
    // "A\r\nB\r" becomes "A\nB\n".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

frmTrace::frmTrace()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint),
      rtbTrace_(new QPlainTextEdit(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmTrace"));
    setWindowTitle(QStringLiteral("Trace"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(kWidth, kHeight);

    rtbTrace_->setObjectName(QStringLiteral("rtbTrace"));
    rtbTrace_->setReadOnly(true);
    rtbTrace_->setLineWrapMode(QPlainTextEdit::NoWrap);
    rtbTrace_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rtbTrace_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rtbTrace_->setFrameShape(QFrame::StyledPanel);
    Transfer::SetOutputLook(*rtbTrace_);
    // Lets eventFilter see the text area's key presses before the text area does.
    rtbTrace_->installEventFilter(this);
    Event_Open();
}

bool frmTrace::rtbTrace_KeyDown(const QString&) { return true; }

void frmTrace::Event_Open() {
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    // Centred by default, even where that is off a screen narrower than the window.
    const int left = XMLPreferences::GetPrefInteger(QStringLiteral("TraceLeft"), (screen.width() - kWidth) / 2);
    const int top = XMLPreferences::GetPrefInteger(QStringLiteral("TraceTop"), (screen.height() - kHeight) / 2);
    const int width = XMLPreferences::GetPrefInteger(QStringLiteral("TraceWidth"), kWidth);
    const int height = XMLPreferences::GetPrefInteger(QStringLiteral("TraceHeight"), kHeight);
    move(left, top);
    resize(width, height);
    // Fits the text area to the restored size at once rather than waiting for a resize event.
    Form_Resize();
}

void frmTrace::Event_Resized() { Form_Resize(); }

void frmTrace::Form_Resize() { rtbTrace_->setGeometry(0, 0, width(), height()); }

void frmTrace::Event_Close() {
    Module1::gTraceWindow = false;
    Transfer::CloseTraceFile();
    XMLPreferences::SetPrefInteger(QStringLiteral("TraceLeft"), x());
    XMLPreferences::SetPrefInteger(QStringLiteral("TraceTop"), y());
    XMLPreferences::SetPrefInteger(QStringLiteral("TraceWidth"), width());
    XMLPreferences::SetPrefInteger(QStringLiteral("TraceHeight"), height());
    XMLPreferences::WritePrefFile();
}

void frmTrace::RemoveFront(int count) {
    text_.remove(0, count);
    // The whole text is rebuilt from text_, which also moves the caret to the start, so
    // MoveCaretToEnd is needed before the next AppendLine.
    rtbTrace_->setPlainText(Shown(text_));
}

void frmTrace::MoveCaretToEnd() { rtbTrace_->moveCursor(QTextCursor::End); }

void frmTrace::AppendLine(const QString& line) {
    text_ += line;
    // insertPlainText writes at the caret, so the line lands at the end only when the caret is
    // there.
    rtbTrace_->insertPlainText(Shown(line));
}

void frmTrace::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Event_Resized();
}

void frmTrace::closeEvent(QCloseEvent* event) {
    Event_Close();
    event->accept();
}

bool frmTrace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == rtbTrace_ && event->type() == QEvent::KeyPress)
        return rtbTrace_KeyDown(static_cast<QKeyEvent*>(event)->text());
    return QWidget::eventFilter(watched, event);
}
