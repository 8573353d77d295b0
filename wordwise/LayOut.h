#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "wordwise/TextSink.h"

// What the text view needs to show a file as a WordWise document.
namespace WordWise {

// The view's only text for a file that is not a WordWise document.
inline const QString kNotWordWise = QStringLiteral("This does not appear to be a WordWise Document");

// A WordWise document is a file whose load and execution addresses both read
// "FFFFFF" in the catalogue list.
bool IsWordWiseDocument(const QString& loadCell, const QString& execCell);

// Lays the document out into sink (CR is the only line end; each piece carries
// its underline and bold) and answers the names of the unrecognised commands,
// each once, in the order first met, for the view to report afterwards.
QStringList LayOut(const QByteArray& document, Viewer::TextSink& sink);

// The message the view shows for one unrecognised command name.
QString UnrecognisedCommandMessage(const QString& name);

}  // namespace WordWise
