/*
 * Entry points for the text view: the WordWise file test, one fresh Formatter per layout, and the
 * unrecognised-command message.
 */
#include "wordwise/LayOut.h"

#include "wordwise/Formatter.h"

namespace WordWise {

bool IsWordWiseDocument(const QString& loadCell, const QString& execCell) {
    return loadCell == QLatin1String("FFFFFF") && execCell == QLatin1String("FFFFFF");
}

QStringList LayOut(const QByteArray& document, Viewer::TextSink& sink) {
    Formatter formatter(document, sink);
    return formatter.Run();
}

QString UnrecognisedCommandMessage(const QString& name) {
    return QStringLiteral("Unrecognised Command ") + name;
}

}  // namespace WordWise
