#include "disc/ImageFiles.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "disc/FreeSpace.h"
#include "disc/ImageBytes.h"
#include "disc/Module1.h"
#include "platform/ReadFile.h"
#include "platform/SafeWrite.h"

using namespace Module1;

namespace {

void SetError(QString* error, const QString& text) {
    if (error) *error = text;
}

// False (with a message) when f is no regular file, which could not be read safely.
bool CheckImageFile(const Platform::FileRef& f, QString* error) {
    if (f.IsRegularFile()) return true;
    SetError(error, f.Exists() ? QStringLiteral("\"%1\" is not a disc image file.").arg(f.Name())
                               : QStringLiteral("The disc image \"%1\" does not exist.").arg(f.Name()));
    return false;
}

bool ReadFailed(const Platform::FileRef& f, const QString& reason, QString* error) {
    SetError(error, QStringLiteral("The disc image \"%1\" cannot be read: %2").arg(f.Name(), reason));
    return false;
}

// Reads at most maxBytes of the file; false (with a message) when it cannot.
bool ReadImageFile(const Platform::FileRef& f, qint64 maxBytes, QByteArray* data, QString* error) {
    if (!CheckImageFile(f, error)) return false;
    QString reason;
    return Platform::ReadFileBytes(f, maxBytes, data, &reason) || ReadFailed(f, reason, error);
}

// Reads the file straight into the pieces; *got bytes arrived. False (with a
// message) when it cannot.
bool ReadImageInto(const Platform::FileRef& f, const std::vector<Platform::ReadPiece>& pieces, qint64* got,
                   QString* error) {
    if (!CheckImageFile(f, error)) return false;
    QString reason;
    return Platform::ReadFileInto(f, pieces, got, &reason) || ReadFailed(f, reason, error);
}

// A whole image is read into a second buffer of the image's size, which takes
// the open image's place only once the file has been read: a failed read
// leaves the open image as it was, and no byte is copied twice.
std::vector<std::uint8_t>& Staging() {
    static std::vector<std::uint8_t> staging;
    staging.resize(kImageSize);
    return staging;
}

bool WriteImageFile(const Platform::FileRef& f, const char* data, qint64 size, QString* error) {
    QString reason;
    if (Platform::WriteFileSafely(f, QByteArray::fromRawData(data, int(size)), &reason)) return true;
    SetError(error, QStringLiteral("The disc image \"%1\" could not be saved: %2").arg(f.Name(), reason));
    return false;
}

// File offset of a sector of the interleaved double-sided layout.
constexpr int DsdSectorCount = 2 * kSectorsPerSide;  // 1,600
int DsdBufferOffset(int fileSector) {
    const int k = fileSector / kSectorsPerTrack;  // file track
    const int drive = k % 2, track = k / 2, sector = fileSector % kSectorsPerTrack;
    return drive * kSideSize + track * kTrackSize + sector * kSectorSize;
}

// Makes the staging buffer, whose first covered[d] bytes of side d came from
// the file, the open image: the rest of both sides becomes a blank 80-track
// Acorn disc (Module3::NewDisc) and the free-space tables are rebuilt.
void TakeStagedImage(std::vector<std::uint8_t>& staging, const int covered[2]) {
    for (int d = 0; d < 2; ++d) {
        std::uint8_t* side = staging.data() + d * kSideSize;
        std::fill(side + covered[d], side + kSideSize, 0);
        // The sector count, where the file does not reach.
        if (covered[d] <= 262) side[262] = std::uint8_t(kSectorsPerSide / 256);
        if (covered[d] <= 263) side[263] = std::uint8_t(kSectorsPerSide & 255);
    }
    DiscImg.swap(staging);
    gDirty = false;
    gSide0LoadedSectors = (covered[0] + kSectorSize - 1) / kSectorSize;
    Module3::GetFreeSpaceMap(0);
    Module3::GetFreeSpaceMap(1);
}

}  // namespace

namespace Module2 {

ImageKind KindOfName(const QString& fileName) {
    const QString upper = fileName.toUpper();
    if (upper.contains(QLatin1String(".DSD"))) return ImageKind::DoubleSided;
    if (upper.contains(QLatin1String(".SSD")) || upper.contains(QLatin1String(".IMG"))) return ImageKind::SingleSided;
    return ImageKind::NotAnImage;
}

QString ImageNameRule() { return QStringLiteral("must hold .ssd, .dsd or .img"); }

bool LoadDiscByName(const Platform::FileRef& f, QString* error) {
    switch (KindOfName(f.Name())) {
        case ImageKind::DoubleSided: return LoadDisc_DSD(f, error);
        case ImageKind::SingleSided: return LoadDisc_SSD(f, error);
        case ImageKind::NotAnImage: break;
    }
    SetError(error, QStringLiteral("\"%1\" is not a disc image: its name %2.").arg(f.Name(), ImageNameRule()));
    return false;
}

bool LoadCataloguesByName(const Platform::FileRef& f, QString* error) {
    constexpr int kCatalogueSize = 4 * kSectorSize;  // sectors 0-3 of a side, in its first track
    const ImageKind kind = KindOfName(f.Name());
    if (kind == ImageKind::NotAnImage) return LoadDiscByName(f, error);
    const int sides = kind == ImageKind::DoubleSided ? 2 : 1;
    QByteArray data;
    // Side d's catalogue starts file track d (a single-sided file has only side 0).
    if (!ReadImageFile(f, qint64(sides - 1) * kTrackSize + kCatalogueSize, &data, error)) return false;
    for (int d = 0; d < sides; ++d) {
        const int from = d * kTrackSize;
        const int covered = std::clamp(int(data.size()) - from, 0, kCatalogueSize);
        std::uint8_t* side = DiscImg.data() + d * kSideSize;
        std::fill(side + covered, side + kCatalogueSize, 0);
        // The sector count where the file does not reach, as a whole load leaves it.
        if (covered <= 262) side[262] = std::uint8_t(kSectorsPerSide / 256);
        if (covered <= 263) side[263] = std::uint8_t(kSectorsPerSide & 255);
        if (covered > 0) std::memcpy(side, data.constData() + from, std::size_t(covered));
    }
    return true;
}

bool LoadDisc_SSD(const Platform::FileRef& f, QString* error) {
    std::vector<std::uint8_t>& staging = Staging();
    qint64 got = 0;
    if (!ReadImageInto(f, {{reinterpret_cast<char*>(staging.data()), kSideSize}}, &got, error)) return false;
    const int covered[2] = {int(got), 0};
    TakeStagedImage(staging, covered);
    return true;
}

bool LoadDisc_DSD(const Platform::FileRef& f, QString* error) {
    // File track k is track k / 2 of side k mod 2, so each side gets a run of
    // whole tracks from its start, the last one perhaps partial.
    std::vector<std::uint8_t>& staging = Staging();
    std::vector<Platform::ReadPiece> tracks;
    tracks.reserve(2 * kTracksPerSide);
    for (int k = 0; k < 2 * kTracksPerSide; ++k)
        tracks.push_back({reinterpret_cast<char*>(staging.data()) + DsdBufferOffset(k * kSectorsPerTrack), kTrackSize});
    qint64 got = 0;
    if (!ReadImageInto(f, tracks, &got, error)) return false;
    int covered[2] = {0, 0};
    for (qint64 from = 0, k = 0; from < got; from += kTrackSize, ++k)
        covered[k % 2] += int(std::min<qint64>(kTrackSize, got - from));
    TakeStagedImage(staging, covered);
    return true;
}

bool SaveDisc_DSD(const Platform::FileRef& f, QString* error) {
    QByteArray out(kImageSize, Qt::Uninitialized);
    for (int i = 0; i < DsdSectorCount; ++i)
        std::memcpy(out.data() + i * kSectorSize, DiscImg.data() + DsdBufferOffset(i), kSectorSize);
    if (!WriteImageFile(f, out.constData(), out.size(), error)) return false;
    gDirty = false;
    return true;
}

bool SaveDisc_SSD(const Platform::FileRef& f, QString* error) {
    const int sectors = std::min(kSectorsPerSide, std::max(Module3::GetSectorsUsed(0) + 1, gSide0LoadedSectors));
    if (!WriteImageFile(f, reinterpret_cast<const char*>(DiscImg.data()), qint64(sectors) * kSectorSize, error))
        return false;
    gDirty = false;
    return true;
}

}  // namespace Module2

namespace Module3 {

void NewDisc(int drive, int tracks, bool watford) {
    gDirty = false;
    const int base = ImageBytes::SideBase(drive);
    std::fill(DiscImg.begin() + base, DiscImg.begin() + base + kSideSize, 0);
    if (drive == 0) gSide0LoadedSectors = 0;
    const int n = tracks * kSectorsPerTrack;
    ImageBytes::Side(drive, 262) = std::uint8_t(n / 256);
    ImageBytes::Side(drive, 263) = std::uint8_t(n & 255);
    if (watford) {
        for (int i = 512; i < 520; ++i) ImageBytes::Side(drive, i) = 0xAA;
        ImageBytes::Side(drive, 774) = std::uint8_t(n / 256);
        ImageBytes::Side(drive, 775) = std::uint8_t(n & 255);
    }
    GetFreeSpaceMap(drive);
}

void NewImage(bool doubleSided, int tracks, bool watford) {
    NewDisc(1, 80, doubleSided && watford);
    NewDisc(0, tracks, watford);
}

}  // namespace Module3
