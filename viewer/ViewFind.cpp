// Find and Find Next of a text view: the search text is the one confirmed
// last in any Find dialog (Module1::gStr); positions count the characters of
// the text area's own text, in which a line end is one character.
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "disc/Module1.h"
#include "platform/Dialogs.h"
#include "viewer/FindCommands.h"
#include "viewer/FindText.h"
#include "viewer/frmFind.h"
#include "viewer/frmView.h"

namespace {

// The visual line (wrapped lines counted) that holds 0-based position `at`.
int LineAt(const QTextDocument& document, qsizetype at) {
    const QTextBlock block = document.findBlock(int(at));
    if (!block.isValid()) return std::max(0, document.lineCount() - 1);
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout ? layout->lineForTextPosition(int(at - block.position())) : QTextLine();
    return block.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0);
}

}  // namespace

namespace Viewer {

qsizetype FindWithDialog(QWidget* parent, const QString& text) {
    {
        frmFind dialog(parent);
        Platform::Dialog().RunModal(dialog);
    }
    if (!Module1::gDoFind) return 0;
    const qsizetype p = FindFrom(text, Module1::gStr, 1);
    if (p == 0) Platform::MsgBox(QStringLiteral("Text Not Found"));
    return p;
}

qsizetype FindNextAfter(const QString& text, qsizetype last) {
    return FindFrom(text, Module1::gStr, last + 1);
}

}  // namespace Viewer

bool frmView::EditFind_Action() {
    const qsizetype p = Viewer::FindWithDialog(this, rtbView_->toPlainText());
    // The dialog took the keyboard, and a desktop without a window manager does
    // not give it back; the selection shows only while the text area has it.
    activateWindow();
    rtbView_->setFocus();
    if (p == 0) fp = -1;
    else ShowMatch(p);
    return false;
}

bool frmView::EditFindNext_Action() {
    if (fp == -1) return false;
    const qsizetype p = Viewer::FindNextAfter(rtbView_->toPlainText(), fp);
    if (p == 0) fp = -1;
    else ShowMatch(p);
    return false;
}

void frmView::ShowMatch(qsizetype p) {
    fp = int(p);
    QScrollBar* scroll = rtbView_->verticalScrollBar();
    const int top = scroll->value();
    QTextCursor match(rtbView_->document());
    match.setPosition(int(p - 1));
    match.setPosition(int(p - 1 + Module1::gStr.size()), QTextCursor::KeepAnchor);
    rtbView_->setTextCursor(match);
    // The line of the match's second character decides, as the program always has.
    const int visible = rtbView_->viewport()->height() / std::max(1, rtbView_->fontMetrics().lineSpacing());
    scroll->setValue(Viewer::ScrollTopFor(visible, LineAt(*rtbView_->document(), p), top));
    rtbView_->viewport()->update();
}
