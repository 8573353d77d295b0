#include "disc/Compact.h"

#include <QString>

#include <algorithm>
#include <array>
#include <vector>

#include "disc/Fields.h"
#include "disc/FreeSpace.h"
#include "disc/Geometry.h"
#include "disc/ImageBytes.h"
#include "disc/Module1.h"
#include "disc/Records.h"
#include "platform/Dialogs.h"

namespace Module6 {
namespace {

using Module1::kSectorSize;

// A file as the snapshot holds it: its two catalogue records and its extent.
struct File {
    std::array<std::uint8_t, 16> records{};  // name record, then information record
    int start = 0;
    int length = 0;
    int sectors = 0;
    int newStart = 0;
};

// The side's entries, lowest slots of each catalogue last, so that files of a
// well-formed side come in ascending order already; false when an entry lies
// past the last slot of its catalogue.
bool ReadFiles(int drive, std::vector<File>* files) {
    const int total = Module7::GetNumberOfDirEntries(drive);
    const int m = std::min(Records::Count(drive, 0), total);
    std::vector<int> order;
    for (int i = m - 1; i >= 0; --i) order.push_back(i);
    for (int i = total - 1; i >= m; --i) order.push_back(i);
    for (const int index : order) {
        Records::Place place;
        if (!Records::PlaceOf(drive, index, &place)) return false;
        const int name = Records::NameRecord(drive, place), info = Module7::InfoRecordOf(name);
        File f;
        for (int b = 0; b < 8; ++b) {
            f.records[b] = ImageBytes::At(name + b);
            f.records[8 + b] = ImageBytes::At(info + b);
        }
        f.start = Module3::StartSectorOf(info);
        f.length = Module3::LengthOf(info);
        f.sectors = Module3::SectorsCovered(f.length);
        files->push_back(f);
    }
    return true;
}

// Whether file f laid at `sector` would begin that sector with the Watford
// mark: its own first bytes, and beyond its length what the sector holds now.
bool WouldMarkWatford(int drive, const File& f, int sector) {
    char first[8];
    for (int i = 0; i < 8; ++i)
        first[i] = char(ImageBytes::Side(drive, (i < f.length ? f.start : sector) * kSectorSize + i));
    return Module7::MarksWatford(QByteArrayView(first, 8));
}

// Gives each file its new start sector; false when they do not all fit between
// the first data sector and the side's sector count, or a file's bytes reach
// past the side. On an Acorn side a file that would put the Watford mark at
// sector 2 starts one sector later, the order kept.
bool LayOut(int drive, bool watford, std::vector<File>& files) {
    std::stable_sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.start < b.start; });
    const int end = Module7::GetNumberOfSectors(drive);
    int next = Module7::GetRootSector(drive);  // read before anything moves
    for (File& f : files) {
        if (f.start + f.sectors > Module1::kSectorsPerSide) return false;
        if (!watford && next == Module7::kWatfordMarkSector && WouldMarkWatford(drive, f, next)) ++next;
        if (next + f.sectors > end) return false;
        f.newStart = next;
        next += f.sectors;
    }
    return true;
}

void WriteSlot(int drive, Records::Place place, const File& f) {
    const int name = Records::NameRecord(drive, place), info = Module7::InfoRecordOf(name);
    for (int b = 0; b < 8; ++b) {
        ImageBytes::At(name + b) = f.records[b];
        ImageBytes::At(info + b) = f.records[8 + b];
    }
    Records::SetStartSector(info, f.newStart);
}

// Each catalogue in descending order of start sector: the first holds the
// lowest files (up to 31 on a Watford side), the second the rest. Slots beyond
// the new counts keep their bytes, except the second catalogue's slots that
// its entries left, which are cleared.
void WriteCatalogues(int drive, bool watford, const std::vector<File>& ascending) {
    const int total = int(ascending.size());
    const int oldSecond = watford ? total - std::min(Records::Count(drive, 0), total) : 0;
    const int first = watford ? std::min(Records::kSlots, total) : total;
    const int second = total - first;
    for (int slot = 0; slot < first; ++slot) WriteSlot(drive, {0, slot}, ascending[first - 1 - slot]);
    for (int slot = 0; slot < second; ++slot) WriteSlot(drive, {1, slot}, ascending[total - 1 - slot]);
    for (int slot = second; slot < oldSecond; ++slot) Records::ClearSlot(drive, 1, slot);
    Records::SetCount(drive, 0, first);
    if (watford) Records::SetCount(drive, 1, second);
}

}  // namespace

bool Compact(int drive) {
    // The side's kind, decided before anything moves: moved data must not change it.
    const bool watford = Module7::IsWatfordDFS(drive);
    std::vector<File> files;
    if (!ReadFiles(drive, &files) || !LayOut(drive, watford, files)) {
        Platform::MsgBox(QStringLiteral("Cannot Compact Drive %1 : Its Files Do Not Fit On The Disc").arg(drive));
        return true;
    }
    const int side = ImageBytes::SideBase(drive);
    const std::vector<std::uint8_t> snapshot(Module1::DiscImg.begin() + side,
                                             Module1::DiscImg.begin() + side + Module1::kSideSize);
    for (const File& f : files) {
        // Only the file's length is copied; the rest of its last sector keeps what was there.
        const auto from = snapshot.begin() + f.start * kSectorSize;
        std::copy(from, from + f.length, Module1::DiscImg.begin() + side + f.newStart * kSectorSize);
    }
    WriteCatalogues(drive, watford, files);
    Module1::gDirty = true;
    Module3::GetFreeSpaceMap(drive);
    return false;
}

}  // namespace Module6
