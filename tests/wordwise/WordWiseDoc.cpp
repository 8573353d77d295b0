/*
 * Lays a document out into a fresh Recorder and returns its text, marked form, CR-split lines and
 * unrecognised list.
 */
#include "WordWiseDoc.h"

#include "wordwise/LayOut.h"

namespace Doc {

Result Lay(const QByteArray& document) {
    Recorder recorder;
    Result r;
    r.unrecognised = WordWise::LayOut(document, recorder);
    r.text = recorder.Text();
    r.marked = recorder.Marked();
    r.lines = r.text.split(QLatin1Char('\r'));
    return r;
}

}  // namespace Doc
