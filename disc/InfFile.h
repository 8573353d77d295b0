#pragma once

#include <QByteArray>
#include <QString>

#include "platform/FileRef.h"

// The .INF side file: one text line beside a host file giving the DFS name,
// load and execution address, length and lock flag of the DFS file it holds.
//
// Written layout (34 characters): the name padded with blanks to 10, then the
// load address, execution address and length as 6 hex digits and the lock
// attribute ("L" or a blank), each after a blank, and a final blank:
//   "$.GAME     001900 008023 000400 L "
// Read layouts, columns counted from 1: the written one (at least 30
// characters, column 2 ".", blanks in columns 11, 18 and 25), and one with
// 8-digit fields (blanks in columns 11, 20, 29 and 38; the last six digits of
// each field count; the attribute is the rest of the line from column 39),
// which wins when both fit. A line that fits neither is read by its
// blank-separated fields, the form other tools write: name, load and execution
// address, then optionally the length and "L" or "Locked", each number of 6 or
// 8 hex digits (the last six count), and any KEY=value fields after them:
//   "$.GAME FFFF1900 FFFF8023 00000400 L"   "$.GAME FF1900 FF8023 CRC=8EFC"
namespace InfFile {

struct Fields {
    QString name;    // trimmed name columns
    QString load;    // six hex digits as they stand in the line
    QString exec;
    QString length;
    QString attr;    // attribute text; locked when it holds "L" in either case

    bool operator==(const Fields&) const = default;
};

// The line for the given texts, as written.
QString Line(const QString& name, const QString& load, const QString& exec, const QString& length,
             const QString& attr);

// The written line of catalogue entry `index` of the side: its list name (any
// control character left in it shown as "_", so the line stays one line) and
// the catalogue's texts.
QString LineFor(int drive, int index);

// The whole side file a writer puts down for a line: the line in Latin-1 and
// its LF line end.
QByteArray SideFileText(const QString& line);

// The side file that a writer puts beside host file `hostFile`: its name + ".INF".
Platform::FileRef SideFileOf(const Platform::FileRef& hostFile);

// The side file of a host file to read: "<name>.INF", failing that "<name>.inf";
// none when neither is a regular file.
Platform::FileRef FindSideFile(const Platform::FileRef& hostFile);

// The text of the first line of a side file's bytes: up to the first CR or LF.
QString FirstLine(const QByteArray& bytes);

// Reads the line into *fields by whichever layout fits; false (fields left as
// they were) when none does. Fields a blank-separated line leaves out keep
// their values. Short lines are read safely.
bool Parse(const QString& line, Fields* fields);

bool IsLocked(const QString& attr);

}  // namespace InfFile
