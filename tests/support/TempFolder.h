/*
 * Gives a test its own QTemporaryDir, removed along with the object; every name goes through Path,
 * so Ref, Write and Read agree on where a file lives.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "platform/FileRef.h"
#include "support/QtPrinters.h"

// A private folder for a test's files, removed afterwards.
class TempFolder {
public:
    QString Path(const QString& name) const { return dir_.filePath(name); }
    Platform::FileRef Ref(const QString& name) const { return Platform::FileRef(Path(name)); }
    Platform::FileRef Write(const QString& name, const QByteArray& bytes) const;
    QByteArray Read(const QString& name) const;

private:
    QTemporaryDir dir_;
};
