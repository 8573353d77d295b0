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

// One 41-character line per catalogue file of the side (name, lock flag, load
// and execution address, length, start sector), up to the first entry whose
// name begins with NUL, sorted by the whole line ignoring letter case.
QStringList FileLines(int drive);

// The order the listings sort their rows in, as indexes into keys (each row's
// key, already upper-cased): an exchange sort comparing by character code, in
// which rows with equal keys are never exchanged with each other.
std::vector<qsizetype> SortOrder(const QStringList& keys);

// The text with a LF inserted after every CR.
QString CrToCrLf(const QString& text);

}  // namespace ExListing
