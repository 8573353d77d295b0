#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

#include "support/QtPrinters.h"

// Builders of small disc images in the image buffer, written byte by byte from
// the catalogue layout so the tests do not lean on the code they check.
namespace Fixture {

struct Entry {
    QString name;        // up to 7 characters, padded with blanks
    char dir = '$';
    bool locked = false;
    int load = 0;        // 18 bits
    int exec = 0;        // 18 bits
    int length = 0;      // 18 bits
    int sector = 0;      // 10 bits
};

// Fresh state: Module1::Init and a blank 80-track Acorn disc on both sides.
void ResetImage();

// Writes an entry's records into `slot` of the first (catalogue 0) or second
// (catalogue 1, Watford) catalogue of the side. Counts are not touched.
void PutEntry(int drive, int catalogue, int slot, const Entry& e);

// Sets the count byte of a catalogue to 8 * count.
void SetCount(int drive, int catalogue, int count);

// A blank side of the given kind holding `entries`, first catalogue first (31
// at most there), the rest in the second; each file's bytes filled with a
// pattern from FilePattern.
void MakeSide(int drive, int tracks, bool watford, const std::vector<Entry>& entries);

// The pattern MakeSide writes into a file's sectors: depends on its name.
QByteArray FilePattern(const Entry& e);

// Writes raw bytes at a side offset.
void Poke(int drive, int offset, const QByteArray& bytes);
QByteArray Peek(int drive, int offset, int length);

}  // namespace Fixture
