#include "disc/Import.h"

#include <algorithm>

#include "disc/Fields.h"
#include "disc/FreeSpace.h"
#include "disc/Geometry.h"
#include "disc/Hex.h"
#include "disc/HostNames.h"
#include "disc/ImageBytes.h"
#include "disc/InfFile.h"
#include "disc/Module1.h"
#include "disc/Records.h"
#include "platform/Dialogs.h"
#include "platform/ReadFile.h"

namespace Module2 {
namespace {

// A refusal: its message.
std::optional<QString> Refuse(const QString& message) { return message; }

// First sector of the first gap of the side that holds `bytes`, or -1. With
// avoidMark the file may not start at the Watford mark's sector: a gap there
// is used from the sector after it.
int FirstFit(int drive, qint64 bytes, bool avoidMark) {
    for (int k = 0; k < Module1::FreeSpaceNum[drive]; ++k) {
        int start = Module1::FreeSpaceMap[drive][k];
        int sectors = Module1::FreeSpaceLen[drive][k];
        if (avoidMark && start == Module7::kWatfordMarkSector) ++start, --sectors;
        if (sectors > 0 && qint64(sectors) * Module1::kSectorSize >= bytes) return start;
    }
    return -1;
}

int StartSectorAt(int drive, Records::Place place) {
    return Module3::StartSectorOf(Module7::InfoRecordOf(Records::NameRecord(drive, place)));
}

// Slot of the first entry of a catalogue that starts below sector s, or -1.
int FirstBelow(int drive, int catalogue, int s) {
    const int count = Records::Count(drive, catalogue);
    for (int slot = 0; slot < count; ++slot)
        if (StartSectorAt(drive, {catalogue, slot}) < s) return slot;
    return -1;
}

// Where an entry starting at sector s belongs: among the second catalogue's
// files when it lies below one of them, else among the first's; above all of
// a full first catalogue it goes after the second's last entry.
Records::Place PlaceFor(int drive, int s) {
    if (Module7::IsWatfordDFS(drive)) {
        const int slot = FirstBelow(drive, 1, s);
        if (slot >= 0) return {1, slot};
    }
    const int m = Records::Count(drive, 0);
    const int p = FirstBelow(drive, 0, s);
    if (p == 0 && m >= Records::kSlots) return {1, Records::Count(drive, 1)};
    return {0, p >= 0 ? p : m};
}

bool SideIsFull(int drive) {
    const bool firstFull = Records::Count(drive, 0) >= Records::kSlots;
    if (!Module7::IsWatfordDFS(drive)) return firstFull;
    return firstFull && Records::Count(drive, 1) >= Records::kSlots;
}

void InsertEntry(int drive, Records::Place place, const QString& name, const InfFile::Fields& values, int start) {
    for (int slot = Records::kSlots - 1; slot > place.slot; --slot)
        Records::CopySlot(drive, place.catalogue, slot - 1, slot);
    Records::CountByte(drive, place.catalogue) += 8;
    const int o = Records::NameRecord(drive, place), info = Module7::InfoRecordOf(o);
    Records::SetName(o, name, InfFile::IsLocked(values.attr));
    Records::SetLoad(info, Hex::Field18(values.load));
    Records::SetExec(info, Hex::Field18(values.exec));
    Records::SetLength(info, Hex::Field18(values.length));
    Records::SetStartSector(info, start);
}

}  // namespace

bool PassedOver(const Platform::FileRef& f) {
    return f.Name().endsWith(QLatin1String(".INF"), Qt::CaseInsensitive) || f.IsFolder();
}

bool ImportFile(int drive, const Platform::FileRef& f) {
    const std::optional<QString> refusal = ImportOrRefuse(drive, f);
    if (refusal) Platform::MsgBox(*refusal);
    return refusal.has_value();
}

std::optional<QString> ImportOrRefuse(int drive, const Platform::FileRef& f) {
    if (PassedOver(f)) return std::nullopt;
    if (!f.IsRegularFile()) return Refuse(QStringLiteral("File ") + f.Name() + QStringLiteral(" Is Not A Regular File"));
    const qint64 length = f.Length();

    InfFile::Fields values{QString(), QStringLiteral("000000"), QStringLiteral("000000"),
                           Hex::Digits(unsigned(std::min<qint64>(length, 0xFFFFFF)), 6), QStringLiteral(" ")};
    bool named = false;
    const Platform::FileRef side = InfFile::FindSideFile(f);
    if (!side.IsNone()) {
        QByteArray bytes;
        if (!Platform::ReadFileBytes(side, 4096, &bytes)) return Refuse(QStringLiteral("Cannot Read File ") + side.Name());
        named = InfFile::Parse(InfFile::FirstLine(bytes), &values);
    }

    // Read whole before anything changes; a failure is reported after the checks below, in their order.
    // A file larger than a side never fits, so it is not read at all.
    QByteArray data;
    const bool readable = length <= Module1::kSideSize && Platform::ReadFileBytes(f, length, &data) &&
                          data.size() == length;

    // Room for the larger of the two lengths, so the entry never claims sectors it was not given.
    const qint64 extent = std::max<qint64>(length, Hex::Field18(values.length));
    // The side's kind is decided here, once: a file that would begin with the
    // Watford mark at sector 2 of an Acorn side goes to the next place that fits.
    const bool avoidMark = !Module7::IsWatfordDFS(drive) && Module7::MarksWatford(data);
    const int start = FirstFit(drive, extent, avoidMark);
    if (start < 0) return Refuse(QStringLiteral("Not Enough Free Contiguous Space on Disc"));
    if (SideIsFull(drive)) return Refuse(QStringLiteral("Directory Full"));

    const QString name = DfsNameFor(named ? values.name : f.Name().trimmed().left(9));
    if (GetPos(drive, name) >= 0) return Refuse(QStringLiteral("File ") + name + QStringLiteral(" Already Exists"));

    const Records::Place place = PlaceFor(drive, start);
    if (Records::Count(drive, place.catalogue) >= Records::kSlots)
        return Refuse(place.catalogue == 1 ? QStringLiteral("Second Directory Full - Please Compact Disc")
                                           : QStringLiteral("Directory Full"));

    if (!readable) return Refuse(QStringLiteral("Cannot Read File ") + f.Name());

    InsertEntry(drive, place, name, values, start);
    const int base = ImageBytes::SideBase(drive) + start * Module1::kSectorSize;
    const int sectors = Module3::SectorsCovered(int(extent));
    std::fill_n(Module1::DiscImg.begin() + base, sectors * Module1::kSectorSize, std::uint8_t(0));
    std::copy(data.cbegin(), data.cend(), Module1::DiscImg.begin() + base);

    Module7::UpdateSequenceNumber(drive);
    Module3::GetFreeSpaceMap(drive);
    return std::nullopt;
}

}  // namespace Module2
