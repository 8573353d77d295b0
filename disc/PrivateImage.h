#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "disc/Module1.h"

namespace Module1 {

// While it lives, the image buffer is a private blank one, so other images can
// be loaded and read with the usual loaders and getters without touching the
// image the user has open. When it ends, the user's image comes back with
// everything the loaders and readers change: its free-space table, the side in
// use, the unsaved mark, its name and file, and the sectors its file covered.
class PrivateImage {
public:
    PrivateImage();
    ~PrivateImage();
    PrivateImage(const PrivateImage&) = delete;
    PrivateImage& operator=(const PrivateImage&) = delete;

private:
    std::vector<std::uint8_t> image_;
    int freeSpaceMap_[2][kMaxGaps];
    int freeSpaceLen_[2][kMaxGaps];
    int freeSpaceNum_[2];
    int curDrive_;
    bool dirty_;
    QString root_;
    Platform::FileRef file_;
    int side0LoadedSectors_;
};

}  // namespace Module1
