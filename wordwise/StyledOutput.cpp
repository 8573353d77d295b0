#include "wordwise/StyledOutput.h"

namespace WordWise {
namespace {

// Long runs of one style still go out in pieces, so a huge layout never
// holds its whole text twice.
constexpr qsizetype kPieceLimit = 4096;

}  // namespace

void StyledOutput::Put(QChar c, Viewer::TextStyle style) {
    if (!(style == style_) || pending_.size() >= kPieceLimit) {
        Flush();
        style_ = style;
    }
    pending_.append(c);
}

void StyledOutput::Flush() {
    if (pending_.isEmpty()) return;
    sink_.ShowData(pending_, style_);
    pending_.clear();
}

}  // namespace WordWise
