#pragma once

#include <QString>

namespace Viewer {

// How a piece of text is drawn. Only WordWise documents underline or embolden;
// the style travels with each piece, so it can never leak into another view.
struct TextStyle {
  bool underline = false;
  bool bold = false;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Where a view's text goes. The text view window appends each piece at the end
// of its text area (turning CR into CR LF); tests collect the pieces instead.
class TextSink {
 public:
  virtual ~TextSink() = default;
  virtual void ShowData(const QString& text, TextStyle style = {}) = 0;
};

}  // namespace Viewer
