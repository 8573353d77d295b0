/*
 * Whole-file writes and reads in the test's folder; a file that cannot be opened writes nothing
 * but still yields its reference, and reads back as empty bytes.
 */
#include "support/TempFolder.h"

#include <QFile>

Platform::FileRef TempFolder::Write(const QString& name, const QByteArray& bytes) const {
    QFile f(Path(name));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return Ref(name);
}

QByteArray TempFolder::Read(const QString& name) const {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
