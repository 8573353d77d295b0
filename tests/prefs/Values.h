#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

#include "prefs/Dictionary.h"
#include "prefs/Value.h"
#include "support/QtPrinters.h"

// Helpers for the dictionary tests: building containers in one expression, and
// a text that shows a value with everything inside it, so two values compare
// by content (containers by their entries, not by identity).
namespace Values {

using XMLDictionary::Value;

XMLDictionary::DictionaryRef Dict(std::initializer_list<std::pair<QString, Value>> entries);
XMLDictionary::ArrayRef List(std::initializer_list<Value> items);

// For example: dict{MainLeft: integer 240, Blob: data 010203}.
QString Describe(const Value& value);
QString Describe(const XMLDictionary::Dictionary& d);

// The worked example of the document format: MainLeft = 240, DeleteLocked =
// True, Scale = 0.5, Colours = {Back = pure red}, Blob = bytes 1, 2, 3.
XMLDictionary::DictionaryRef Example();
// Its document in the program's own flavour and in the Apple flavour.
QString ExampleText(bool apple);

// The document's first two lines: the XML declaration and the DOCTYPE.
QString Preamble(bool apple);

}  // namespace Values
