/*
 * Splits file bytes into CR-ended pieces, with LFs dropped.
 */
#include "viewer/TextLines.h"

namespace Viewer {

QString TextPiece(QByteArrayView file, qsizetype from, qsizetype* next) {
    QString piece;
    qsizetype at = from;
    while (at < file.size()) {
        const char b = file[at++];
        // The skipped LF still advances `at`, so a CR LF pair ends in CR.
        if (b == '\n') continue;
        piece.append(QChar(static_cast<unsigned char>(b)));
        if (b == '\r') break;
    }
    *next = at;
    return piece;
}

}  // namespace Viewer
