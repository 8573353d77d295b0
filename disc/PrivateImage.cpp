#include "disc/PrivateImage.h"

#include <cstring>

namespace Module1 {
namespace {

// The free-space tables are plain int arrays.
template <typename Table>
void CopyTable(const Table& from, Table& to) {
    std::memcpy(&to, &from, sizeof(Table));
}

}  // namespace

PrivateImage::PrivateImage()
    : image_(kImageSize, 0),
      curDrive_(cur_drive),
      dirty_(gDirty),
      root_(gsRoot),
      file_(gsFile),
      side0LoadedSectors_(gSide0LoadedSectors) {
    image_.swap(DiscImg);  // the user's bytes stay where they are, only the buffers change hands
    CopyTable(FreeSpaceMap, freeSpaceMap_);
    CopyTable(FreeSpaceLen, freeSpaceLen_);
    CopyTable(FreeSpaceNum, freeSpaceNum_);
}

PrivateImage::~PrivateImage() {
    image_.swap(DiscImg);
    CopyTable(freeSpaceMap_, FreeSpaceMap);
    CopyTable(freeSpaceLen_, FreeSpaceLen);
    CopyTable(freeSpaceNum_, FreeSpaceNum);
    cur_drive = curDrive_;
    gDirty = dirty_;
    gsRoot = root_;
    gsFile = file_;
    gSide0LoadedSectors = side0LoadedSectors_;
}

}  // namespace Module1
