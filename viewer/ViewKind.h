#pragma once

namespace Viewer {

// What a text view window shows: the number its creator puts in frmView::Tag.
enum ViewKind {
    kText = 0,
    kHex = 1,
    kBasic = 2,
    kFreeSpaceMap = 3,
    kCat = 4,
    kEx = 5,
    kDisassembly = 6,
    kWordWise = 7,
};

}  // namespace Viewer
