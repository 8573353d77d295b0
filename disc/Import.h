#pragma once

#include <QString>

#include <optional>

#include "platform/FileRef.h"

// Import of host files onto a side of the open image.
namespace Module2 {

// Adds host file f to side drive, with the name, addresses, length and lock
// flag of its .INF side file when it has one (InfFile), else under a DFS name
// made from its own name (DfsNameFor) with addresses 000000.
//
// Answers False when the file was imported, and also when it was passed over
// without a word (a side file, whose name ends ".INF" in any case, or a
// folder). Answers True after a message box has said why the file was refused:
// not a regular file, a file or side file that cannot be read, no gap large
// enough, a full catalogue, a name that exists. On True the image is exactly
// as it was: the whole file is read before the catalogue changes.
//
// On an Acorn side a file whose first eight bytes are &AA never starts at
// sector 2, where they would mark the side as Watford: it takes the next place
// that fits.
//
// The space taken is the first gap that holds the larger of the file's length
// and the side file's length, zero-filled before the file's bytes are copied,
// so the entry never claims sectors of another file. Entries are placed so
// that each catalogue stays in descending order of start sector, a Watford
// side's second catalogue holding the files above those of the first.
bool ImportFile(int drive, const Platform::FileRef& f);

// ImportFile without the message box: the refusal's message, or nothing when
// the file was imported or passed over.
std::optional<QString> ImportOrRefuse(int drive, const Platform::FileRef& f);

// True for a file that an import passes over without a word: a side file or a folder.
bool PassedOver(const Platform::FileRef& f);

}  // namespace Module2
