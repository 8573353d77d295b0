#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A side's catalogue in the style of the BBC Micro's *CAT header and *EX file
// lines, as the folder audit writes it and the *CAT and *EX views show it.
// Lines come without line ends.
namespace ExListing {

// The three header lines of side `drive`: title and cycle number, drive and
// boot option, directory and library.
QStringList HeaderLines(int drive);

// How many entries of the side the listings read: those before the first
// whose name begins with NUL or CR (bit 7 cleared). The entries after it still
// count, as empty places.
int ReadEntries(int drive);

// One 41-character line per entry read (name, lock flag, load and execution
// address, length, start sector), sorted by the whole line ignoring letter
// case. The empty places of the entries not read take part in the sort, as
// in the *EX view, which shows them as empty lines before these; here they
// are left out.
QStringList FileLines(int drive);

// The order the listings sort their rows in, as indexes into keys (each row's
// key, already upper-cased): an exchange sort comparing by character code, in
// which rows with equal keys are never exchanged with each other.
std::vector<qsizetype> SortOrder(const QStringList& keys);

// The text with a LF inserted after every CR.
QString CrToCrLf(const QString& text);

}  // namespace ExListing
