/*
 * Derives used sectors from the catalogue and turns them into the gap table in
 * Module1::FreeSpaceMap, FreeSpaceLen and FreeSpaceNum. It also finds the highest used sector and
 * writes a status-bar summary. UsedSectors is the shared marking. ShowFree only sums the stored
 * table, so GetFreeSpaceMap must be run after catalogue changes first.
 */
#include "disc/FreeSpace.h"

#include "disc/Fields.h"
#include "disc/Geometry.h"
#include "disc/Module1.h"

namespace Module3 {

SectorMarks UsedSectors(int drive, bool includeCatalogue) {
    SectorMarks marks{};
    if (includeCatalogue)
        for (int s = 0; s < Module7::GetRootSector(drive); ++s) marks[s] = true;
    const int entries = Module7::GetNumberOfDirEntries(drive);
    for (int i = 0; i < entries; ++i) {
        const int info = Module7::GetInfoOffset(drive, i);
        const int start = StartSectorOf(info);
        const int end = start + SectorsCovered(LengthOf(info));
        // An empty file still marks one sector, and marks stop at the side's last sector even when
        // start plus length goes beyond it.
        for (int s = start; s < end && s < Module1::kSectorsPerSide; ++s) marks[s] = true;
    }
    return marks;
}

void GetFreeSpaceMap(int drive) {
    const int n = Module7::GetNumberOfSectors(drive);
    const int r = Module7::GetRootSector(drive);
    const SectorMarks marks = UsedSectors(drive, false);

    int& count = Module1::FreeSpaceNum[drive];
    count = 0;
    auto append = [&](int first, int length) {
        // A side has at most 63 entries and so at most 64 gaps; the table holds 83.
        if (count >= Module1::kMaxGaps) return;
        Module1::FreeSpaceMap[drive][count] = first;
        Module1::FreeSpaceLen[drive][count] = length;
        ++count;
    };

    int runStart = r, runLength = 0;
    // Runs close at each used sector. With root 2, 10 sectors and sectors 4-5 used, the gaps are
    // (2, 2) and (6, 4).
    for (int s = r; s < n; ++s) {
        if (!marks[s]) {
            ++runLength;
            continue;
        }
        if (runLength > 0) append(runStart, runLength);
        runStart = s + 1;
        runLength = 0;
    }
    if (runLength > 0) append(runStart, runLength);
}

int GetSectorsUsed(int drive) {
    // Every mark counts, also above the catalogue's sector count: a file that
    // lies there (or a catalogue claiming 0 sectors) must still be saved.
    const SectorMarks marks = UsedSectors(drive, true);
    // Answers the highest used sector: files ending at sector 9 give 9, and no marks give 0.
    for (int s = Module1::kSectorsPerSide - 1; s >= 0; --s)
        if (marks[s]) return s;
    return 0;
}

void ShowFree(int drive) {
    const int n = Module7::GetNumberOfSectors(drive);
    int freeSectors = 0;
    // Used bytes are the catalogue's sector count less the gaps, counted in 256-byte sectors.
    for (int k = 0; k < Module1::FreeSpaceNum[drive]; ++k) freeSectors += Module1::FreeSpaceLen[drive][k];
    const QString text = QStringLiteral("Drive %1 : %2 files(s), %3 Bytes Free, %4 Bytes Used")
                             .arg(drive)
                             .arg(Module7::GetNumberOfDirEntries(drive))
                             .arg(freeSectors * 256)
                             .arg((n - freeSectors) * 256);
    Module1::MsgBar(drive, text);
}

}  // namespace Module3
