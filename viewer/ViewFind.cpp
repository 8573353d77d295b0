// Find and Find Next of a text view: the search text is the one confirmed
// last in any Find dialog (Module1::gStr); positions count the characters of
// the text area's own text, in which a line end is one character.
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "disc/Module1.h"
#include "platform/Dialogs.h"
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

bool frmView::EditFind_Action() {
    {
        frmFind dialog(this);
        Platform::Dialog().RunModal(dialog);
    }
    if (!Module1::gDoFind) {
        fp = -1;
        return false;
    }
    const qsizetype p = Viewer::FindFrom(rtbView_->toPlainText(), Module1::gStr, 1);
    if (p == 0) {
        fp = -1;
        Platform::MsgBox(QStringLiteral("Text Not Found"));
        return false;
    }
    ShowMatch(p);
    return false;
}

bool frmView::EditFindNext_Action() {
    if (fp == -1) return false;
    const qsizetype p = Viewer::FindFrom(rtbView_->toPlainText(), Module1::gStr, fp + 1);
    if (p == 0) {
        fp = -1;
        return false;
    }
    ShowMatch(p);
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
