#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include "platform/FileRef.h"

// A text file written in one go: the text is gathered in memory and written in
// large pieces to a temporary file that replaces the target only when every
// byte got there, so a full disc never leaves a cut-off listing behind.
class ListingFile {
public:
    explicit ListingFile(const Platform::FileRef& target);

    // False when the file cannot be created; ErrorString() says why.
    bool Open();
    // Adds text as UTF-8. A write that fails is remembered for Commit().
    void Write(const QString& text);
    // Writes the rest and puts the file in place; false when anything failed.
    bool Commit();

    QString ErrorString() const { return error_; }

private:
    void Flush();

    QSaveFile file_;
    QByteArray pending_;
    QString error_;
    bool failed_ = false;
};
