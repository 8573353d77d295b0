/*
 * Writes disc catalogues byte by byte into Module1::DiscImg for the tests. B maps a drive and a
 * side offset to a byte of the image; PutEntry fills a slot's name record and info record,
 * SetCount sets a catalogue's count byte, and MakeSide combines these with a blank side and each
 * file's contents, then calls Module3::GetFreeSpaceMap. ResetImage returns the globals to two
 * blank 80-track sides on drive 0.
 */
#include "support/DiscFixture.h"

#include "disc/FreeSpace.h"
#include "disc/ImageFiles.h"
#include "disc/Module1.h"

namespace Fixture {
namespace {

std::uint8_t& B(int drive, int offset) { return Module1::DiscImg[std::size_t(drive * Module1::kSideSize + offset)]; }

}  // namespace

void ResetImage() {
    Module1::Init();
    Module3::NewDisc(0, 80, false);
    Module3::NewDisc(1, 80, false);
    Module1::cur_drive = 0;
    Module1::gsRoot.clear();
    Module1::gsFile = {};
}

void PutEntry(int drive, int catalogue, int slot, const Entry& e) {
    // Name records start at 8 in the first catalogue and at 520 in the second, 8 bytes per slot,
    // with the matching info record 256 bytes later; slot 2 of catalogue 1 gives name 536 and info
    // 792.
    const int name = (catalogue == 0 ? 8 : 520) + 8 * slot;
    const int info = name + 256;
    // Names are cut or padded with blanks to exactly 7 bytes.
    const QByteArray n = e.name.toLatin1().leftJustified(7, ' ', true);
    for (int i = 0; i < 7; ++i) B(drive, name + i) = std::uint8_t(n[i]);
    // The directory character shares its byte with the lock flag in bit 7.
    B(drive, name + 7) = std::uint8_t(e.dir) | (e.locked ? 0x80 : 0);
    B(drive, info + 0) = std::uint8_t(e.load);
    B(drive, info + 1) = std::uint8_t(e.load >> 8);
    B(drive, info + 2) = std::uint8_t(e.exec);
    B(drive, info + 3) = std::uint8_t(e.exec >> 8);
    B(drive, info + 4) = std::uint8_t(e.length);
    B(drive, info + 5) = std::uint8_t(e.length >> 8);
    // Byte 6 packs bits 16-17 of exec into bits 6-7, of length into 4-5 and of load into 2-3, plus
    // bits 8-9 of the sector into 0-1; sector 0x305 puts 3 here and 0x05 in byte 7.
    B(drive, info + 6) = std::uint8_t(((e.exec >> 16) & 3) << 6 | ((e.length >> 16) & 3) << 4 |
                                      ((e.load >> 16) & 3) << 2 | ((e.sector >> 8) & 3));
    B(drive, info + 7) = std::uint8_t(e.sector);
}

// The count lives at 261 (256 + 5) or 773, stored as eight times the entry count, so 3 entries
// store 24.
void SetCount(int drive, int catalogue, int count) { B(drive, catalogue == 0 ? 261 : 773) = std::uint8_t(8 * count); }

QByteArray FilePattern(const Entry& e) {
    QByteArray out(e.length, Qt::Uninitialized);
    const QByteArray seed = (QString(QChar(e.dir)) + e.name).toLatin1();
    // The seed repeats and each full pass adds one to every byte: seed "$A" gives '$', 'A', '%',
    // 'B' and so on.
    for (int i = 0; i < e.length; ++i) out[i] = char(seed[i % seed.size()] + i / seed.size());
    return out;
}

void MakeSide(int drive, int tracks, bool watford, const std::vector<Entry>& entries) {
    Module3::NewDisc(drive, tracks, watford);
    int first = 0, second = 0;
    for (const Entry& e : entries) {
        // The first catalogue takes 31 entries; the rest go to the second.
        if (first < 31) PutEntry(drive, 0, first++, e);
        else PutEntry(drive, 1, second++, e);
        Poke(drive, e.sector * 256, FilePattern(e));
    }
    SetCount(drive, 0, first);
    // Only Watford sides get a count in the second catalogue.
    if (watford) SetCount(drive, 1, second);
    // The free-space map is rebuilt after the catalogues and file bytes are all in place.
    Module3::GetFreeSpaceMap(drive);
}

void Poke(int drive, int offset, const QByteArray& bytes) {
    // Bytes that would fall past the end of the side are dropped.
    for (int i = 0; i < bytes.size() && offset + i < Module1::kSideSize; ++i)
        B(drive, offset + i) = std::uint8_t(bytes[i]);
}

QByteArray Peek(int drive, int offset, int length) {
    QByteArray out;
    for (int i = 0; i < length; ++i) out.append(char(B(drive, offset + i)));
    return out;
}

}  // namespace Fixture
