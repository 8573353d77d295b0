/*
 * Copies a file's bytes out of Module1::DiscImg for a start sector and length, or for a catalogue
 * entry. Bad input yields an empty array.
 */
#include "disc/FileBytes.h"

#include "disc/Fields.h"
#include "disc/Geometry.h"
#include "disc/ImageBytes.h"

namespace Module1 {

QByteArray FileBytes(int drive, int startSector, qint64 length) {
    if (DiscImg.size() != std::size_t(kImageSize)) return {};
    if (startSector < 0 || length <= 0 || startSector >= kSectorsPerSide) return {};
    const qint64 begin = qint64(startSector) * kSectorSize;
    // The length is cut to what remains of the side past begin, so a long length from a damaged
    // record stops at the side's end.
    const qint64 n = std::min<qint64>(length, kSideSize - begin);
    const int at = ImageBytes::SideBase(drive) + int(begin);
    return QByteArray(reinterpret_cast<const char*>(DiscImg.data() + at), int(n));
}

QByteArray EntryBytes(int drive, int index) {
    const int info = Module7::GetInfoOffset(drive, index);
    return FileBytes(drive, Module3::StartSectorOf(info), Module3::LengthOf(info));
}

}  // namespace Module1
