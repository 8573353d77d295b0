#pragma once

#include <QString>

#include "wordwise/TextSink.h"

namespace WordWise {

// Hands the formatter's characters to the view's sink in pieces of one style:
// a new piece begins whenever underline or bold changes, so each piece carries
// the style it was displayed with.
class StyledOutput {
public:
    explicit StyledOutput(Viewer::TextSink& sink) : sink_(sink) {}
    ~StyledOutput() { Flush(); }
    StyledOutput(const StyledOutput&) = delete;
    StyledOutput& operator=(const StyledOutput&) = delete;

    void Put(QChar c, Viewer::TextStyle style);
    void Flush();

private:
    Viewer::TextSink& sink_;
    QString pending_;
    Viewer::TextStyle style_;
};

}  // namespace WordWise
