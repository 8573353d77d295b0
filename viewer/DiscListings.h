#pragma once

#include <QString>

// The listings of a side that the text view shows, read from the image in one
// go, so a listing shows the side as it was when it started. Lines end with CR.
namespace Viewer {

// *CAT: the three header lines and an empty line, then the names with their
// lock flags two to a line, sorted ignoring case, the "$" files first and the
// other directories after an empty line; an empty line ends it.
QString CatListing(int drive);

// *EX: one line per catalogue file, as the folder audit writes it. Entries
// from a name beginning with NUL or CR on are not read; their empty places
// sort with the rest, which puts them first.
QString ExListing(int drive);

// The free gaps of the side, first sector and length in sectors, under the
// heading "Address : Length".
QString FreeSpaceMap(int drive);

}  // namespace Viewer
