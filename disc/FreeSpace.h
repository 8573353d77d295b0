#pragma once

#include <array>

// Free gaps of a side and the highest used sector.
namespace Module3 {

// Rebuilds Module1's free-space table for the side from its catalogue.
void GetFreeSpaceMap(int drive);

// The highest sector of the side used by a file or the catalogue (whose
// sectors always count, so at least 1, or 3 on a Watford side).
int GetSectorsUsed(int drive);

// "Drive d : E files(s), F Bytes Free, U Bytes Used" to the side's status line.
void ShowFree(int drive);

// The sectors (0..799) that the side's catalogue and files occupy.
using SectorMarks = std::array<bool, 801>;
SectorMarks UsedSectors(int drive, bool includeCatalogue);

}  // namespace Module3
